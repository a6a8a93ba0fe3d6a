// Text records, the flat-drawing test, lone piece counts and the length after
// a profile.
#include "readers/common/plochy_dxf.h"

#include "tlac_qstring.h"
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace plochy_dxf;

namespace {

std::unique_ptr<dxf::Document> nacitaj(const char *meno)
{
    return dxf::readfile(QStringLiteral(ZV_TEST_DIR "/vykresy/") + QLatin1String(meno));
}

TextZaznam z(const char *t, double x, double y, double h = 2.5)
{
    return {QString::fromUtf8(t), x, y, 0, h};
}

} // namespace

TEST(Texty, ZaznamyModelspace)
{
    auto doc = nacitaj("texty.dxf");
    const Texty tx = _texty(*doc);
    auto najdi = [&](const char *t) -> const TextZaznam & {
        for (const auto &r : tx)
            if (r.t == QString::fromUtf8(t))
                return r;
        throw std::runtime_error(t);
    };
    ASSERT_EQ(tx.size(), 11u); // the blank text gives no record
    EXPECT_EQ(tx[0], (TextZaznam{QStringLiteral("%%c20"), 1.0, 2.0, 0, 3.5}));
    EXPECT_EQ(najdi("nula").hgt, 2.5);
    EXPECT_EQ(najdi("nula").rot, 90); // 89.5 -> 90
    EXPECT_EQ(najdi("pol").rot, 90);  // 90.5 -> 90
    EXPECT_EQ(najdi("minus").rot, 270);
    EXPECT_EQ(najdi("skoro").rot, 0);
    EXPECT_EQ(najdi("vela").rot, 90);
    EXPECT_EQ(najdi("Riadok 1\nRiadok 2").hgt, 2.0);
    EXPECT_EQ(najdi("hore").rot, 90);
    EXPECT_EQ(najdi("vlavo").rot, 180);
    EXPECT_EQ(najdi("dole").rot, 270);
    EXPECT_EQ(najdi("oboje").rot, 30);
    EXPECT_TRUE(_texty(*nacitaj("urovne_18.dxf")).empty());
}

TEST(Texty, Cislo)
{
    EXPECT_EQ(_cislo(QStringLiteral("12")), std::optional<double>(12.0));
    EXPECT_EQ(_cislo(QStringLiteral(" 4,5\u00a0")), std::optional<double>(4.5));
    for (const char *s : {"-3", "+3", ".5", "5.", "1.5.2", "1,5,2", "1e3", "1 000", "12 mm", ""})
        EXPECT_EQ(_cislo(QString::fromUtf8(s)), std::nullopt) << s;
}

TEST(Texty, Vedla)
{
    const Texty tx = {z("Echelle 1:20", 0, 0), z("Ech", 0, 50),    z("1:5", 30, 1.0), z("1:10", 20, -2.0),
                      z("Pozn:", 10, 0),       z("vlavo", -5, 50), z("tu", 0, 0)};
    EXPECT_EQ(_vedla(tx, QStringLiteral("ech")),
              QStringLiteral("1:10"));                            // window bound included; captions skipped
    EXPECT_EQ(_vedla(tx, QStringLiteral("Ech"), 0.5), QString()); // the caption itself is never taken
    EXPECT_EQ(_vedla(tx, QStringLiteral("nic")), QString());
    const Texty tx2 = {z("Ech", 0, 0), z("vlavo", -5, 0)};
    EXPECT_EQ(_vedla(tx2, QStringLiteral("Ech")), QString());
    const Texty tx3 = {z("Échelle", 0, 0), z("x", 5, 0)};
    EXPECT_EQ(_vedla(tx3, QStringLiteral("Ech")), QString()); // accents stay significant
}

TEST(Plochy, Rozhodnutie)
{
    const std::vector<std::pair<const char *, bool>> pripady = {
        {"plochy_prazdny.dxf", false},     {"plochy_1.dxf", false},         {"plochy_2.dxf", true},
        {"plochy_2_bez_textu.dxf", false}, {"plochy_osi.dxf", false},       {"plochy_insert_5.dxf", false},
        {"plochy_insert_8.dxf", true},     {"plochy_bez_hrubok.dxf", true}, {"plochy_urovne.dxf", true},
        {"urovne_18.dxf", false},
    };
    for (const auto &[meno, ano] : pripady)
        EXPECT_EQ(je_plochy(*nacitaj(meno)), ano) << meno;
}

TEST(PocetSamostatny, KotvyDosahDiery)
{
    const Texty tx = {z("HEA 200", 0, 0), z("2x", 10, 0), z("3x", 60, 0), z("4x", 200, 0), z("Ø14", 202, 0)};
    Hlavicka h;
    _pocet_samostatny(tx, h, &tx[0], QStringLiteral("A1"));
    EXPECT_EQ(h.pocet, 2);
    EXPECT_TRUE(h.pocet_z);
    EXPECT_EQ(h.pocet_text, std::optional<QString>(QStringLiteral("2x")));
    EXPECT_EQ(h.pocet_ine, std::optional<std::vector<int>>(std::vector<int>{3}));

    // an equal record that is not the same one is no anchor
    const TextZaznam kopia = tx[0];
    Hlavicka h2;
    _pocet_samostatny(tx, h2, &kopia, QStringLiteral("A1"));
    EXPECT_EQ(h2, Hlavicka());

    // the drawing name as anchor, in other case; reach of exactly 40 heights
    const Texty tx3 = {z(" a1 ", 0, 0), z("5x", 100, 0), z("6x", 100.5, 0)};
    Hlavicka h3;
    _pocet_samostatny(tx3, h3, nullptr, QStringLiteral("A1"));
    EXPECT_EQ(h3.pocet, 5);
    EXPECT_FALSE(h3.pocet_ine);

    // a count beside a hole note counts holes
    const Texty tx4 = {z("Pos. 3", 0, 0), z("4x", 5, 0), z("M12", 14, 0)};
    Hlavicka h4;
    _pocet_samostatny(tx4, h4, nullptr, QStringLiteral("x"));
    EXPECT_FALSE(h4.pocet_z);
}

TEST(DlzkaZaProfilom, Tvary)
{
    const std::vector<std::pair<const char *, std::optional<double>>> pripady = {
        {"L120x80x8 - 70,000 mm, Anz. 4x", 70.0},
        {"Ø 114,3 x 6,3 - 1407,34, Anz. 2x", 1407.34},
        {"Fl 100x6 - 180", 180.0},
        {"FL 100x6 - 200x10", std::nullopt},
        {"FL 100x6 - 1:10", std::nullopt},
        {"FL 100x6", std::nullopt},
        {"FL 100x6 L=5996", 5996.0},
        {"FL 100x6 L=5996:1", 5996.0},
    };
    for (const auto &[t, dl] : pripady) {
        const QString s = QString::fromUtf8(t);
        const QRegularExpressionMatch m = PROFIL_RE().match(s);
        ASSERT_TRUE(m.hasMatch()) << t;
        EXPECT_EQ(_dlzka_za_profilom(s, m), dl) << t;
    }
}
