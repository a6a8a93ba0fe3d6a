#include "readers/tekla/tekla_zoznamy.h"

#include "pomocne.h"

#include <gtest/gtest.h>

using namespace tekla_dxf;

TEST(TeklaTabulky, RowsHeadersAndMode)
{
    const std::vector<BlokText> tx{{QStringLiteral("b"), 5, 9.2},
                                   {QStringLiteral("a"), 1, 10.0},
                                   {QStringLiteral("c"), 0, 8.6},
                                   {QStringLiteral("d"), 3, 9.0}};
    const auto rady = _rady_textov(tx);
    ASSERT_EQ(rady.size(), 2u);
    EXPECT_EQ(rady[0].size(), 3u); // 10.0, 9.2 and 9.0 against the anchor 10.0
    EXPECT_EQ(rady[0][0].t, QStringLiteral("a"));
    EXPECT_EQ(rady[0][1].t, QStringLiteral("d"));
    EXPECT_EQ(rady[1][0].t, QStringLiteral("c")); // 1.4 below the anchor though 0.4 below its neighbour

    struct Pripad
    {
        const char *hlavicka;
        const char *kluc;
    };
    for (const Pripad &p :
         {Pripad{"LENGTH [mm]", "LENGTH"}, Pripad{" length (mm) ", "LENGTH"}, Pripad{"Dĺžka(mm)", "DĹŽKA"},
          Pripad{"(mm)", ""}, Pripad{"POCET  KS", "POCET  KS"}})
        EXPECT_EQ(_stlpec(QString::fromUtf8(p.hlavicka)), QString::fromUtf8(p.kluc)) << p.hlavicka;
    EXPECT_FALSE(rola_stlpca(_stlpec(QStringLiteral("POCET  KS"))));

    EXPECT_EQ(collections_mode(std::vector<int>{2, 3, 3, 2}), 2);
    EXPECT_EQ(collections_mode(std::vector<int>{5}), 5);
    EXPECT_THROW(collections_mode(std::vector<int>{}), std::out_of_range);
}

TEST(TeklaTabulky, SingleTitlesScaleOfTheBeamSheet)
{
    auto doc = nacitaj_vykres("tekla_nosnik.dxf");
    const QStringList bloky = _bloky_tabuliek(*doc);
    ASSERT_FALSE(bloky.isEmpty());
    EXPECT_EQ(bloky.front(), QStringLiteral("workshop_part_list_1"));
    for (const QString &b : bloky)
        EXPECT_FALSE(b.startsWith(QLatin1String("Part-")) || b.startsWith(QLatin1String("Mark-")))
            << b.toStdString();

    const RiadokZoznamu tab = _tabulka(*doc);
    EXPECT_EQ(tab.value(QStringLiteral("MARK")), QStringLiteral("1001"));
    EXPECT_EQ(tab.value(QStringLiteral("PROFILE")), QStringLiteral("HEA200"));
    EXPECT_EQ(tab.value(QStringLiteral("MATERIAL")), QStringLiteral("S355"));
    EXPECT_EQ(tab.value(QStringLiteral("QUANTITY")), QStringLiteral("2"));
    EXPECT_EQ(tab.value(QStringLiteral("LENGTH")), QStringLiteral("2400"));

    const auto nadpisy = _nadpisy(*doc);
    ASSERT_EQ(nadpisy.size(), 1u);
    EXPECT_EQ(nadpisy[0], (std::pair<QString, qint64>{QStringLiteral("1001"), 4}));
    const auto poloha = _nadpisy_poloha(*doc);
    ASSERT_EQ(poloha.size(), 1u);
    EXPECT_EQ(poloha[0].second, (std::pair<double, double>{50.0, 100.0}));
    EXPECT_EQ(_mierka_vykresu(*doc), 10.0); // in a block nested in the title block

    EXPECT_TRUE(_kusovnik_zostavy(*doc).empty());
}

TEST(TeklaTabulky, AssemblyMaterialList)
{
    auto doc = nacitaj_vykres("tekla_zostava.dxf");
    const Kusovnik kus = _kusovnik_zostavy(*doc);
    QStringList pozicie;
    for (const auto &[p, r] : kus.riadky)
        pozicie << p;
    EXPECT_EQ(pozicie, (QStringList{"p1", "w1", "n1", "a1", "k1", "q1"}));
    EXPECT_EQ(kus.najdi(QStringLiteral("w1"))->value(QStringLiteral("QUANTITY")), QStringLiteral("4"));
    EXPECT_EQ(kus.najdi(QStringLiteral("k1"))->value(QStringLiteral("QUANTITY")), QStringLiteral("6"));
    EXPECT_EQ(kus.najdi(QStringLiteral("p1"))->value(QStringLiteral("LENGTH")), QStringLiteral("300"));
    EXPECT_EQ(kus.najdi(QStringLiteral("a1"))->value(QStringLiteral("PROFILE")),
              QStringLiteral("ANCHOR M20"));
    // a fractional count is left as written, not truncated
    EXPECT_EQ(kus.najdi(QStringLiteral("q1"))->value(QStringLiteral("QUANTITY")), QStringLiteral("2,5"));
    EXPECT_FALSE(kus.najdi(QStringLiteral("TOTAL")));
    EXPECT_FALSE(_mierka_vykresu(*doc));
    EXPECT_TRUE(_tabulka(*doc).isEmpty());
}

namespace {

TPohladPtr s_bloky(int dielov, int ine = 0)
{
    auto v = std::make_shared<TPohlad>(QString::number(dielov));
    for (int i = 0; i < dielov; ++i)
        v->bloky << QStringLiteral("Part-1-%1 - 1").arg(i);
    for (int i = 0; i < ine; ++i)
        v->bloky << QStringLiteral("part-1-%1 - 1").arg(i);
    return v;
}

} // namespace

TEST(TeklaTabulky, OwnDetailBeforeAssemblyViews)
{
    struct Pripad
    {
        std::vector<int> dielov;
        std::vector<int> ostane; // indexes kept
    };
    const Pripad pripady[] = {
        {{}, {}}, {{1, 4}, {0, 1}}, {{1, 5}, {0}}, {{5, 7}, {0, 1}}, {{1, 30, 3, 12}, {0, 2}}, {{30, 1}, {1}},
    };
    for (const Pripad &p : pripady) {
        std::vector<TPohladPtr> vs;
        for (int n : p.dielov)
            vs.push_back(s_bloky(n, 3));
        const auto out = bez_zostavnych(vs);
        ASSERT_EQ(out.size(), p.ostane.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(out[i], vs[std::size_t(p.ostane[i])]);
    }
}

TEST(TeklaTabulky, Extents)
{
    TPohlad v(QStringLiteral("1"));
    EXPECT_THROW(_bbox(v), std::invalid_argument);
    v.segs = {{10, 5, 0, 0, {}}};
    EXPECT_EQ(_bbox(v), (std::array<double, 4>{0, 0, 10, 5}));
    v.segs.push_back({5, -2, 5, 8, QStringLiteral("HIDDEN")});
    EXPECT_EQ(_bbox(v), (std::array<double, 4>{0, -2, 10, 8}));
}

namespace {

// Edge view of a washer 3 thick, outer 30, hole 17, drawn at 1:5.
TPohladPtr podlozka(double sirka = 0.6, double stred_posun = 0.0)
{
    auto v = std::make_shared<TPohlad>(QStringLiteral("6"));
    v->segs = {{0, 0, sirka, 0, {}},
               {sirka, 0, sirka, 6, {}},
               {sirka, 6, 0, 6, {}},
               {0, 6, 0, 0, {}},
               {0, 1.3 + stred_posun, sirka, 1.3 + stred_posun, QStringLiteral("HIDDEN")},
               {0, 4.7 + stred_posun, sirka, 4.7 + stred_posun, QStringLiteral("HIDDEN")}};
    v->koty = {Kota{3, {0, 0}, {sirka, 0}, true, 10, {}}};
    return v;
}

} // namespace

TEST(TeklaPodlozka, WasherFromItsEdgeView)
{
    dxf_diery::Vysledok r(QStringLiteral("w1"), 4, QStringLiteral("WASHER_M16"), 3.0);
    ASSERT_TRUE(_podlozka(r, {podlozka()}));
    EXPECT_EQ(r.kod, QStringLiteral("RO"));
    EXPECT_DOUBLE_EQ(r.h, 30.0);
    EXPECT_DOUBLE_EQ(r.tw, 6.5);
    EXPECT_EQ(r.varovania, QStringList{QStringLiteral(
                               "podložka Ø30/17 × 3 — nakupovaný diel; NC1 ako Tekla (rúra), na pílu nie")});

    struct Pripad
    {
        const char *nazov;
        TPohladPtr v;
        double dlzka;
    };
    auto bez_koty = podlozka();
    bez_koty->koty.clear();
    auto mimo_stredu = podlozka(0.6, 0.1);
    const Pripad zle[] = {{"bez koty hrubky", bez_koty, 3.0},
                          {"ina hrubka", podlozka(), 3.1},
                          {"mierka mimo 2 %", podlozka(0.65), 3.0},
                          {"otvor mimo stredu", mimo_stredu, 3.0}};
    for (const Pripad &p : zle) {
        dxf_diery::Vysledok q(QStringLiteral("w1"), 1, QStringLiteral("WASHER_M16"), p.dlzka);
        const dxf_diery::Vysledok pred = q;
        EXPECT_FALSE(_podlozka(q, {p.v})) << p.nazov;
        EXPECT_EQ(q, pred) << p.nazov;
    }
    dxf_diery::Vysledok q(QStringLiteral("w1"), 1, QStringLiteral("WASHER_M16"), 3.0);
    EXPECT_TRUE(_podlozka(q, {podlozka(0.61)}));
}

TEST(TeklaPlech, PlateCutOutOfTheAssemblyView)
{
    auto doc = nacitaj_vykres("tekla_zostava.dxf");
    const MapaPohladov views = nacitaj_pohlady(*doc);
    dxf_diery::Vysledok r(QStringLiteral("p1"), 2, QStringLiteral("PL10*200"), 300.0);
    r.h = 200.0;
    const auto mierka_10 = [](const TPohlad &, std::optional<double>) { return std::optional<double>(10.0); };
    const auto vysl = _plech_z_montaze(*doc, views, QStringLiteral("p1"), r, std::nullopt, mierka_10);
    ASSERT_EQ(vysl.pohlady.size(), 1u) << vysl.dovod.toStdString();
    const TPohlad &v = *vysl.pohlady[0];
    EXPECT_EQ(v.vid, QStringLiteral("5"));
    EXPECT_EQ(v.segs.size(), 4u);
    EXPECT_EQ(v.mierka_pevna, 10.0);
    EXPECT_TRUE(v.bolty.empty());

    struct Pripad
    {
        const char *nazov;
        MierkaPohladu mierka;
        double dlzka;
        const char *dovod;
    };
    const Pripad zle[] = {
        {"bez citaca mierky", {}, 300.0, "mierka pohľadu nezistená"},
        {"neštandardná mierka",
         [](const TPohlad &, std::optional<double>) { return std::optional<double>(22.0); }, 300.0,
         "mierka pohľadu nezistená"},
        {"iná dĺžka", mierka_10, 400.0, "len z hrany alebo šikmo (tvar plochy nevidno)"},
    };
    for (const Pripad &p : zle) {
        dxf_diery::Vysledok q = r;
        q.dlzka = p.dlzka;
        const auto z = _plech_z_montaze(*doc, views, QStringLiteral("p1"), q, std::nullopt, p.mierka);
        EXPECT_TRUE(z.pohlady.empty()) << p.nazov;
        EXPECT_EQ(z.dovod, QString::fromUtf8(p.dovod)) << p.nazov;
    }
    // the bolt of the assembly view lies in the other small plate
    dxf_diery::Vysledok q(QStringLiteral("x"), 1, QStringLiteral("PL10*200"), 300.0);
    EXPECT_EQ(_plech_z_montaze(*doc, views, QStringLiteral("nikde"), q, std::nullopt, mierka_10).dovod,
              QStringLiteral("jeho blok sa nedá jednoznačne určiť"));
}

namespace {

BlokText T(const char *t, double x, double y)
{
    return {QString::fromUtf8(t), x, y};
}

} // namespace

TEST(TeklaTabulkaDielu, ValueWindowAboveEachLabel)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<BlokText> tx;
        const char *mark; // "" none
    };
    const Pripad pripady[] = {
        {"7.9 nad", {T("MARK", 0, 0), T("12", 0, 7.9)}, "12"},
        {"presne 8 nad", {T("MARK", 0, 0), T("12", 0, 8.0)}, ""},
        {"v rovine", {T("MARK", 0, 0), T("12", 5, 0.0)}, ""},
        {"pod", {T("MARK", 0, 0), T("12", 0, -3)}, ""},
        {"11.9 vedla", {T("MARK", 0, 0), T("12", 11.9, 3)}, "12"},
        {"12 vedla", {T("MARK", 0, 0), T("12", 12.0, 3)}, ""},
        {"vyska rozhoduje pred stranou", {T("MARK", 0, 0), T("A", 10, 2), T("B", 0, 3)}, "A"},
        {"iny stitok je hodnota", {T("MARK", 0, 0), T("PROFILE", 5, 5)}, "PROFILE"},
        {"Mark nie je stitok", {T("Mark", 0, 0), T("12", 0, 3)}, ""},
        {"MARK: nie je stitok", {T("MARK:", 0, 0), T("12", 0, 3)}, ""},
        {"prvy z dvoch stitkov", {T("MARK", 0, 0), T("MARK", 100, 0), T("12", 100, 3)}, ""},
        {"prazdny text nie", {T("MARK", 0, 0), T("", 0, 1), T("12", 0, 3)}, "12"},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(detail::stitky_tabulky(p.tx).value(QStringLiteral("MARK")), QString::fromUtf8(p.mark))
            << p.nazov;
}

TEST(TeklaTabulkaDielu, WhichBlocksAreTheList)
{
    struct Pripad
    {
        const char *blok;
        RiadokZoznamu hodnoty;
        bool prijata;
    };
    const Pripad pripady[] = {
        {"X_PART_LIST_1", {{"LENGTH", "300"}}, true},
        {"workshop_part_list", {}, false},
        {"Unknown-1-2", {{"MARK", "a/12"}, {"PROFILE", "HEA200"}}, true},
        {"Unknown-1-2", {{"MARK", "a 12"}, {"PROFILE", "HEA200"}}, false},
        {"Unknown-1-2", {{"MARK", "a:12"}, {"PROFILE", "HEA200"}}, false},
        {"Unknown-1-2", {{"MARK", "abc"}, {"PROFILE", "HEA200"}}, false},
        {"Unknown-1-2", {{"MARK", "12"}}, false},
        {"Unknown-1-2", {{"MARK", "12"}, {"PROFILE", "NIC_TAKE"}}, false},
        {"Unknown-1-2", {{"MARK", "12"}, {"PROFILE", "LSP35"}}, true},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(detail::prijata_tabulka(QString::fromUtf8(p.blok), p.hodnoty), p.prijata)
            << p.blok << " " << p.hodnoty.value("MARK").toStdString();
}

namespace {

// A material list at y 100 (header), rows 4 units apart below, at unit 1.
std::vector<BlokText> zoznam(std::vector<std::vector<const char *>> riadky, const char *nadpis = nullptr)
{
    std::vector<BlokText> tx{T("POS", 10, 100), T("PROFILE", 30, 100), T("X", 60, 100), T("QTY", 80, 100),
                             T("LENGTH [mm]", 100, 100)};
    if (nadpis)
        tx.push_back(T(nadpis, 10, 110));
    const double xs[] = {10, 30, 60, 80, 100};
    for (std::size_t r = 0; r < riadky.size(); ++r)
        for (std::size_t i = 0; i < riadky[r].size(); ++i)
            if (riadky[r][i])
                tx.push_back(T(riadky[r][i], xs[i], 100 - 4.0 * double(r + 1)));
    return tx;
}

QString pocet(const std::optional<std::vector<std::pair<QString, RiadokZoznamu>>> &tab, const char *poz)
{
    for (const auto &[p, r] : *tab)
        if (p == QString::fromUtf8(poz))
            return r.value(QStringLiteral("QUANTITY"), QStringLiteral("-"));
    return QStringLiteral("chyba");
}

} // namespace

TEST(TeklaKusovnik, RowsCountsAndAssemblies)
{
    const auto tab = detail::tabulka_zostavy(QStringLiteral("Unknown-1-1"),
                                             zoznam({{"a1", "HEA200", nullptr, "2", "3000"},
                                                     {"a2", "HEA200", nullptr, "2,5", "100"},
                                                     {"a3", "HEA200", nullptr, nullptr, "100"},
                                                     {"a4", "HEA200", nullptr, "dva", "100"},
                                                     {"a1", "IPE100", nullptr, "1", "100"},
                                                     {"TOTAL", nullptr, nullptr, "9", nullptr},
                                                     {"1025", "HEA200", nullptr, "1", nullptr},
                                                     {"a 5", "HEA200", nullptr, "1", nullptr},
                                                     {"a6", "SPOLU:", nullptr, "1", nullptr}},
                                                    "ASSEMBLY : A1 : 3 - PCS"),
                                             {});
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->size(), 4u);
    EXPECT_EQ(pocet(tab, "a1"), QStringLiteral("9")); // 2 x 3 + 1 x 3, the first row's cells
    EXPECT_EQ((*tab)[0].second.value(QStringLiteral("PROFILE")), QStringLiteral("HEA200"));
    EXPECT_EQ(pocet(tab, "a2"), QStringLiteral("2,5"));
    EXPECT_EQ(pocet(tab, "a3"), QStringLiteral("3"));
    EXPECT_EQ(pocet(tab, "a4"), QStringLiteral("dva"));
    EXPECT_EQ((*tab)[0].second.value(QStringLiteral("LENGTH")), QStringLiteral("3000"));
}

TEST(TeklaKusovnik, ColumnsUnitsAndAcceptance)
{
    // a cell at x 65 falls under the header without a role and is dropped; x 27 goes to PROFILE
    auto tx = zoznam({{"b1", nullptr, nullptr, "1", nullptr}});
    tx.push_back(T("HEA200", 27, 96));
    tx.push_back(T("S355", 65, 96));
    auto tab = detail::tabulka_zostavy(QStringLiteral("Unknown-1-1"), tx, {});
    ASSERT_TRUE(tab);
    EXPECT_EQ((*tab)[0].second.value(QStringLiteral("PROFILE")), QStringLiteral("HEA200"));
    EXPECT_FALSE((*tab)[0].second.contains(QStringLiteral("MATERIAL")));

    // unknown profiles: only a part_list block is taken
    const auto nezname = zoznam({{"c1", "NIC_TAKE", nullptr, "1", nullptr}});
    EXPECT_FALSE(detail::tabulka_zostavy(QStringLiteral("Unknown-1-1"), nezname, {}));
    EXPECT_TRUE(detail::tabulka_zostavy(QStringLiteral("my_Part_List"), nezname, {}));

    // fewer than three headers or no mark column: no list
    EXPECT_FALSE(detail::tabulka_zostavy(QStringLiteral("x_part_list"),
                                         {T("PROFILE", 30, 100), T("QTY", 80, 100), T("LENGTH", 100, 100)},
                                         {}));

    // text heights of 5.0 make the unit 2: rows 4 apart are then one row apart of 2 units
    struct Pripad
    {
        std::vector<double> vysky;
        double km;
    };
    for (const Pripad &p : {Pripad{{2.5, 2.5}, 1.0}, Pripad{{5.0}, 2.0}, Pripad{{1.8, 1.8, 7.0}, 1.0},
                            Pripad{{2.0, 3.0, 10.0, 12.0}, 4.0}, Pripad{{}, 1.0}}) {
        // a row exactly 2 units below the header is no data row
        std::vector<BlokText> t{T("POS", 10, 100),
                                T("PROFILE", 30, 100),
                                T("QTY", 80, 100),
                                T("d1", 10, 100 - 2.0 * p.km),
                                T("HEA200", 30, 100 - 2.0 * p.km),
                                T("d2", 10, 100 - 2.0 * p.km - 3.0 * p.km),
                                T("HEA200", 30, 100 - 5.0 * p.km)};
        const auto r = detail::tabulka_zostavy(QStringLiteral("Unknown-1-1"), t, p.vysky);
        ASSERT_TRUE(r) << p.km;
        ASSERT_EQ(r->size(), 1u) << p.km;
        EXPECT_EQ(r->front().first, QStringLiteral("d2")) << p.km;
    }
}

TEST(TeklaKusovnik, HeadersTiedOnXAreOrderedByRole)
{
    // MARK and QUANTITY headers at one x: QUANTITY sorts last and takes the cell
    const std::vector<BlokText> tx{T("POS", 10, 100), T("QTY", 10, 100), T("PROFILE", 30, 100),
                                   T("a1", 10, 96), T("HEA200", 30, 96)};
    const auto tab = detail::tabulka_zostavy(QStringLiteral("x_part_list"), tx, {});
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->empty()); // the row has no mark cell
    // the same headers in the other input order give the same reading
    const std::vector<BlokText> tx2{T("QTY", 10, 100), T("POS", 10, 100), T("PROFILE", 30, 100),
                                    T("a1", 10, 96), T("HEA200", 30, 96)};
    EXPECT_TRUE(detail::tabulka_zostavy(QStringLiteral("x_part_list"), tx2, {})->empty());
}

TEST(TeklaTabulky, CandidateTableBlocksOfAllLayouts)
{
    const auto doc = nacitaj_vykres("tekla_skryte.dxf");
    EXPECT_EQ(_bloky_tabuliek(*doc), (QStringList{"Tab_PART_LIST", "Obal", "MarkupTable", "Unknown-1-3"}));
}
