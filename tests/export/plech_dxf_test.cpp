// The DXF drawing of one plate: layers with their colours, linetypes, plot
// flags and on/off state, geometry on its layers, texts on request (note
// groups, position label, wrapped warning lines), extents and the initial
// view. Every written file is read by python3-ezdxf (audit clean) and by our
// own DXF reader, and what they read is compared with the plate record.
#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/entities/entities_text.h"
#include "dxf/entities/reader.h"
#include "dxf/writing/writer.h"
#include "export/plech_export.h"
#include "ezdxf_pomoc.h"
#include "nc1_pomoc.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace plech_export;

namespace {

constexpr double PI = std::numbers::pi;

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

Plech obdlznik(double dx, double dy)
{
    Plech p;
    p.pozicia = "P1";
    p.akost = "S235JR";
    p.t = 10;
    p.obrysy = {{{0, 0, 0}, {dx, 0, 0}, {dx, dy, 0}, {0, dy, 0}}};
    return p;
}

// A plate with one of everything, its outline with arcs.
Plech plny()
{
    Plech p = obdlznik(300, 200);
    p.pozicia = u("Pé-7");
    p.obrysy[0] = {{0, 0, 0}, {300, 0, std::tan(PI / 8)}, {400, 100, 0}, {400, 200, 0}, {0, 200, -0.2}};
    p.otvory = {ovál(100, 100, 18, 40, 0)};
    p.kruhy = {{50, 50, 11}, {250, 150, 6.5}};
    p.ohyby = {{0, 180, 400, 180, 90, 2}};
    p.znacky = {{20, 20}, {380, 190}};
    p.poznamky = {{61, 61, u("závit %%c22")}, {63, 61, u("zahĺbenie %%c30")}, {63, 62, u("závit %%c22")},
                  {200, 180, u("ohyb 90%%d R2")}};
    p.varovania = {u("prevodník: priemer diery odhadnutý z krížika (2×) — over Ø ≈ 22"),
                   u("závit (1×): v DXF diera Ø z NC1 — over jadrový priemer")};
    p.z_prevodnika = {p.varovania[0]};
    return p;
}

QJsonObject hladina(const QJsonObject &subor, const QString &meno)
{
    for (const auto v : subor["layers"].toArray())
        if (v.toObject()["name"].toString() == meno)
            return v.toObject();
    return {};
}

// Layer names as ezdxf lists them; ezdxf adds its own "Defpoints" to every
// document it loads, which is not in the file.
QStringList mena_hladin(const QJsonObject &subor)
{
    QStringList out;
    for (const auto v : subor["layers"].toArray())
        out << v.toObject()["name"].toString();
    out.removeAll("Defpoints");
    return out;
}

std::vector<QJsonObject> entity(const QJsonObject &subor, const QString &typ)
{
    std::vector<QJsonObject> out;
    for (const auto v : subor["entities"].toArray())
        if (v.toObject()["type"].toString() == typ)
            out.push_back(v.toObject());
    return out;
}

double bod(const QJsonObject &o, const char *kluc, int i)
{
    return o[QLatin1String(kluc)].toArray()[i].toDouble();
}

} // namespace

TEST(PlechDxf, LayersAndGeometryReadByEzdxf)
{
    QTemporaryDir dir;
    const QString holy = dir.filePath("holy.dxf");
    const QString plny_subor = dir.filePath("plny.dxf");
    uloz_dxf(obdlznik(100, 50), holy);
    const Plech p = plny();
    uloz_dxf(p, plny_subor, true, true);
    EZDXF_CITAJ(ez, (QStringList{holy, plny_subor}));

    // Geometry only: OBRYS and OTVORY (besides the writer's layer "0").
    const QJsonObject &a = ez.subory[0];
    EXPECT_EQ(a["version"].toString(), "AC1015");
    EXPECT_EQ(mena_hladin(a), (QStringList{"0", "OBRYS", "OTVORY"}));
    ASSERT_EQ(a["entities"].toArray().size(), 1);
    const QJsonObject obrys = entity(a, "LWPOLYLINE").at(0);
    EXPECT_EQ(obrys["layer"].toString(), "OBRYS");
    EXPECT_TRUE(obrys["closed"].toBool());
    EXPECT_EQ(obrys["color"].toInt(), 256) << "colour by layer";
    EXPECT_EQ(obrys["linetype"].toString(), "BYLAYER");
    EXPECT_EQ(a["header"].toObject()["$INSUNITS"].toInt(), 4);
    EXPECT_EQ(a["header"].toObject()["$MEASUREMENT"].toInt(), 1);
    EXPECT_EQ(a["header"].toObject()["$LUNITS"].toInt(), 2);
    EXPECT_EQ(a["header"].toObject()["$EXTMIN"].toArray(), (QJsonArray{0.0, 0.0, 0.0}));
    EXPECT_EQ(a["header"].toObject()["$EXTMAX"].toArray(), (QJsonArray{100.0, 50.0, 0.0}));
    const QJsonObject dashed = a["dashed"].toObject();
    EXPECT_EQ(dashed["description"].toString(), "Dashed __ __ __");
    EXPECT_DOUBLE_EQ(dashed["length"].toDouble(), 19.05);
    EXPECT_EQ(dashed["pattern"].toArray(), (QJsonArray{12.7, -6.35}));
    EXPECT_DOUBLE_EQ(a["vport"].toObject()["height"].toDouble(), 60.0);
    EXPECT_EQ(a["vport"].toObject()["center"].toArray()[0].toDouble(), 50.0);
    EXPECT_EQ(a["vport"].toObject()["center"].toArray()[1].toDouble(), 25.0);

    // Everything, both flags.
    const QJsonObject &b = ez.subory[1];
    EXPECT_EQ(mena_hladin(b), (QStringList{"0", "OBRYS", "OTVORY", "OHYB", "POZNAMKY", "ZNACENIE", "POZICIA"}));
    struct Ocak
    {
        const char *meno;
        int farba;
        const char *typ;
        int plot;
        bool on;
    } ocak[] = {{"OBRYS", 7, "Continuous", 1, true},  {"OTVORY", 1, "Continuous", 1, true},
                {"OHYB", 5, "DASHED", 1, true},       {"POZNAMKY", 2, "Continuous", 0, true},
                {"ZNACENIE", 6, "Continuous", 1, true}, {"POZICIA", -3, "Continuous", 0, false}}; // off: colour stored negative
    for (const auto &o : ocak) {
        const QJsonObject l = hladina(b, o.meno);
        EXPECT_EQ(l["color"].toInt(), o.farba) << o.meno;
        EXPECT_EQ(l["linetype"].toString(), o.typ) << o.meno;
        EXPECT_EQ(l["plot"].toInt(), o.plot) << o.meno;
        EXPECT_EQ(l["on"].toBool(), o.on) << o.meno;
    }
    const auto poly = entity(b, "LWPOLYLINE");
    ASSERT_EQ(poly.size(), 2u);
    EXPECT_EQ(poly[0]["layer"].toString(), "OBRYS");
    EXPECT_EQ(poly[1]["layer"].toString(), "OTVORY");
    const QJsonArray body = poly[0]["points"].toArray();
    ASSERT_EQ(body.size(), int(p.obrysy[0].size()));
    for (int i = 0; i < body.size(); ++i) {
        EXPECT_DOUBLE_EQ(body[i].toArray()[0].toDouble(), p.obrysy[0][std::size_t(i)].x);
        EXPECT_DOUBLE_EQ(body[i].toArray()[1].toDouble(), p.obrysy[0][std::size_t(i)].y);
        EXPECT_DOUBLE_EQ(body[i].toArray()[2].toDouble(), p.obrysy[0][std::size_t(i)].bulge);
    }
    const auto kruhy = entity(b, "CIRCLE");
    ASSERT_EQ(kruhy.size(), 2u);
    EXPECT_EQ(kruhy[1]["layer"].toString(), "OTVORY");
    EXPECT_DOUBLE_EQ(kruhy[1]["radius"].toDouble(), 6.5);
    const auto ciary = entity(b, "LINE");
    ASSERT_EQ(ciary.size(), 1u);
    EXPECT_EQ(ciary[0]["layer"].toString(), "OHYB");
    EXPECT_EQ(entity(b, "POINT").size(), 2u);

    // Texts: notes merged, the label, the warning lines; all ASCII.
    const double vyska = 2.0 * 400 / 100; // 2 % of the longer side
    std::vector<QJsonObject> poznamky, pozicia;
    for (const QJsonObject &t : entity(b, "TEXT")) {
        for (const QChar c : t["text"].toString())
            EXPECT_LT(c.unicode(), 128) << t["text"].toString().toStdString();
        (t["layer"].toString() == "POZICIA" ? pozicia : poznamky).push_back(t);
    }
    ASSERT_EQ(pozicia.size(), 1u);
    EXPECT_EQ(pozicia[0]["text"].toString(), "Pe-7");
    EXPECT_EQ(pozicia[0]["halign"].toInt(), 1);
    EXPECT_EQ(pozicia[0]["valign"].toInt(), 2);
    EXPECT_DOUBLE_EQ(bod(pozicia[0], "align_point", 0), 200.0);
    EXPECT_DOUBLE_EQ(bod(pozicia[0], "align_point", 1), 100.0);
    EXPECT_DOUBLE_EQ(pozicia[0]["height"].toDouble(), 24.0); // 0.12 x 200
    const QStringList riadky = detail::_riadky_varovani(p);
    ASSERT_EQ(poznamky.size(), 2u + std::size_t(riadky.size()));
    EXPECT_EQ(poznamky[0]["text"].toString(), "zavit %%c22 / zahlbenie %%c30");
    EXPECT_EQ(poznamky[1]["text"].toString(), "ohyb 90%%d R2");
    EXPECT_DOUBLE_EQ(poznamky[0]["height"].toDouble(), vyska);
    EXPECT_EQ(riadky[0], "POZOR - NA KONTROLU, pred rezom over:");
    for (int i = 0; i < riadky.size(); ++i) {
        const QJsonObject &t = poznamky[2 + std::size_t(i)];
        EXPECT_EQ(t["text"].toString(), riadky[i]);
        EXPECT_DOUBLE_EQ(bod(t, "insert", 0), 0.0);
        EXPECT_DOUBLE_EQ(bod(t, "insert", 1), -(2.0 + 1.5 * i) * vyska);
    }
    const double dole = -(2.0 + 1.5 * (riadky.size() - 1)) * vyska;
    EXPECT_EQ(b["header"].toObject()["$EXTMIN"].toArray(), (QJsonArray{0.0, dole, 0.0}));
    const QJsonArray extmax = b["header"].toObject()["$EXTMAX"].toArray();
    EXPECT_NEAR(extmax[0].toDouble(), p.rozsah().x1, 1e-9);
    EXPECT_NEAR(extmax[1].toDouble(), p.rozsah().y1, 1e-9);
    EXPECT_NEAR(b["vport"].toObject()["height"].toDouble(), (p.rozsah().y1 - (dole - vyska)) * 1.2, 1e-9);
}

TEST(PlechDxf, LayersOnlyWhenUsed)
{
    struct Pripad
    {
        const char *meno;
        Plech p;
        bool pozicia, poznamky;
        QStringList hladiny;
        int texty;
    } pripady[] = {
        {"no openings still has OTVORY", obdlznik(60, 40), false, false, {"0", "OBRYS", "OTVORY"}, 0},
        {"notes asked, none there", obdlznik(60, 40), false, true, {"0", "OBRYS", "OTVORY"}, 0},
        {"warnings without the notes flag", [] { Plech p = obdlznik(60, 40); p.varovania << "w"; return p; }(), false,
         false, {"0", "OBRYS", "OTVORY"}, 0},
        {"warnings with the notes flag", [] { Plech p = obdlznik(60, 40); p.varovania << "w"; return p; }(), false,
         true, {"0", "OBRYS", "OTVORY", "POZNAMKY"}, 2},
        {"label", obdlznik(60, 40), true, false, {"0", "OBRYS", "OTVORY", "POZICIA"}, 1},
        {"marks", [] { Plech p = obdlznik(60, 40); p.znacky = {{1, 1}}; return p; }(), false, false,
         {"0", "OBRYS", "OTVORY", "ZNACENIE"}, 0},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.meno);
        const auto doc = dxf_dokument(c.p, c.pozicia, c.poznamky);
        QStringList mena;
        for (const dxf::Layer *l : doc->layers())
            mena << l->name;
        EXPECT_EQ(mena, c.hladiny);
        int texty = 0;
        for (const dxf::Entity *e : doc->modelspace().entities())
            texty += e->dxftype() == QLatin1String("TEXT");
        EXPECT_EQ(texty, c.texty);
        // Without warning lines the extents and view are the plate's own.
        if (!c.poznamky) {
            const dxf::HeaderValue *mn = doc->header_var("$EXTMIN");
            ASSERT_TRUE(mn);
            EXPECT_EQ(mn->to_point()->y, 0.0);
            EXPECT_DOUBLE_EQ(doc->active_view().height, 40 * 1.2);
        }
    }
}

TEST(PlechDxf, TextHeightsAndNoteGroups)
{
    struct Vyska
    {
        double dx, dy;
        QString pozicia;
        double poznamka, stitok;
    } vysky[] = {
        {2000, 1000, "P1", 20.0, 60.0}, {60, 40, "P1", 2.5, 4.8},   {200, 100, "P12", 4.0, 12.0},
        {5, 100, "ABCDEFGHIJ", 2.5, 0.7}, {5, 100, "", 2.5, 3.0}, {0.5, 0.2, "X", 2.5, 1.4},
    };
    for (const auto &v : vysky) {
        Plech p = obdlznik(v.dx, v.dy);
        p.pozicia = v.pozicia;
        p.poznamky = {{0, 0, "n"}};
        const auto doc = dxf_dokument(p, true, true);
        for (const dxf::Entity *e : doc->modelspace().entities()) {
            const auto *t = dynamic_cast<const dxf::Text *>(e);
            if (!t)
                continue;
            EXPECT_NEAR(t->height, t->layer == QLatin1String("POZICIA") ? v.stitok : v.poznamka, 1e-12)
                << v.dx << " x " << v.dy << " " << t->layer.toStdString();
        }
    }

    // Merge distance 2.5 x 2.5 = 6.25 mm, strictly closer.
    Plech p = obdlznik(100, 50);
    p.poznamky = {{0, 0, "a"}, {4, 0, "b"}, {6.24, 0, "a"}, {6.25, 0, "c"}, {0, 6.3, "d"}, {6.25, 0.1, "e"}};
    const auto doc = dxf_dokument(p, false, true);
    QStringList texty;
    std::vector<std::pair<double, double>> miesta;
    for (const dxf::Entity *e : doc->modelspace().entities())
        if (const auto *t = dynamic_cast<const dxf::Text *>(e)) {
            texty << t->text;
            miesta.emplace_back(t->insert.x, t->insert.y);
        }
    EXPECT_EQ(texty, (QStringList{"a / b", "c / e", "d"}));
    EXPECT_EQ(miesta, (std::vector<std::pair<double, double>>{{0, 0}, {6.25, 0}, {0, 6.3}}));
}

TEST(PlechDxf, WarningLines)
{
    Plech p = obdlznik(100, 50);
    EXPECT_TRUE(detail::_riadky_varovani(p).isEmpty());
    p.varovania = {u("krátke ≈ 5 × Ø 10 ✓"),
                   u("pozícia je vo viacerých výkresoch — počet sčítaný (Výkres-A-prízemie 3 ks, "
                     "Výkres-B-poschodie-strecha 2 ks, Výkres-C 1 ks)"),
                   QString(120, QLatin1Char('x')), u("   ")};
    const QStringList r = detail::_riadky_varovani(p);
    const QStringList ocak{
        "Poznamky k plechu:",
        "- kratke ~ 5 x %%c 10",
        "- pozicia je vo viacerych vykresoch - pocet scitany (Vykres-A-prizemie 3 ks,",
        "  Vykres-B-poschodie-strecha 2 ks, Vykres-C 1 ks)",
        "- " + QString(78, QLatin1Char('x')),
        "  " + QString(42, QLatin1Char('x')),
        "-",
    };
    EXPECT_EQ(r, ocak);
    for (const QString &l : r)
        EXPECT_LE(l.size(), 80);
    // A word with hyphens breaks after a hyphen between letters.
    p.varovania = {QString(70, QLatin1Char('y')) + " Vykres-poschodie"};
    EXPECT_EQ(detail::_riadky_varovani(p).mid(1),
              (QStringList{"- " + QString(70, QLatin1Char('y')) + " Vykres-", "  poschodie"}));
    p.z_prevodnika = {"m"};
    EXPECT_EQ(detail::_riadky_varovani(p).front(), "POZOR - NA KONTROLU, pred rezom over:");
}

// A plate read from an NC1 text of the project's writer, drawn, written,
// and read back with our own DXF reader: outline with its bulges, openings,
// circles, bend lines, label, net area and extents agree with the record.
TEST(PlechDxf, ReadBackAgreesWithThePlate)
{
    dxf_diery::Vysledok r = nc1_pomoc::plech("P5", 400, 250, 12, 3);
    r.ak["v"] = {{0, 0}, {340, 0, 60}, {400, 60}, {400, 250}, {0, 250}};
    r.ik["v"] = {{{100, 50}, {200, 50}, {200, 120}, {100, 120}}};
    r.diery = {dxf_diery::Diera("v", 50, 50, 22), dxf_diery::Diera("v", 300, 200, 13.5)};
    dxf_diery::Diera ovalna("v", 250, 80, 18);
    ovalna.slot = 40;
    r.diery.push_back(ovalna);
    const QString nc1 = nc1_pomoc::text(r);
    QString s = nc1;
    s.replace("EN\n", "KA\n  v 0 220 400 220 90 4\nEN\n");
    const Plech p = plech_z_nc1(s, "V1");
    ASSERT_TRUE(p.chyby.isEmpty()) << p.chyby.join("|").toStdString();
    ASSERT_EQ(p.obrysy.size(), 1u);
    ASSERT_EQ(p.otvory.size(), 2u) << "inner contour and oval";
    ASSERT_EQ(p.kruhy.size(), 2u);

    QTemporaryDir dir;
    const QString cesta = uloz_dxf(p, dir.filePath("P5.dxf"), true, false);
    const auto doc = dxf::readfile(cesta);
    const auto &msp = doc->modelspace();
    std::vector<Krivka> obrysy, otvory;
    for (const auto *l : msp.of_type<dxf::LWPolyline>()) {
        EXPECT_TRUE(l->closed());
        Krivka k;
        for (const dxf::LWVertex &v : l->vertices)
            k.push_back({v.x, v.y, v.bulge});
        (l->layer == QLatin1String("OBRYS") ? obrysy : otvory).push_back(k);
    }
    EXPECT_EQ(obrysy, p.obrysy);
    EXPECT_EQ(otvory, p.otvory);
    std::vector<Kruh> kruhy;
    for (const auto *c : msp.of_type<dxf::Circle>()) {
        EXPECT_EQ(c->layer, "OTVORY");
        kruhy.push_back({c->center.x, c->center.y, c->radius});
    }
    EXPECT_EQ(kruhy, p.kruhy);
    const auto ciary = msp.of_type<dxf::Line>();
    ASSERT_EQ(ciary.size(), 1u);
    EXPECT_EQ(ciary[0]->layer, "OHYB");
    EXPECT_EQ(ciary[0]->start.y, 220.0);
    const auto texty = msp.of_type<dxf::Text>();
    ASSERT_EQ(texty.size(), 1u);
    EXPECT_EQ(texty[0]->text, "P5");
    EXPECT_EQ(texty[0]->layer, "POZICIA");
    EXPECT_FALSE(doc->layers().get("POZICIA")->is_on());
    EXPECT_FALSE(doc->layers().get("POZICIA")->plot);

    // Net area from what was read, against the record and against the part.
    double A = 0.0;
    for (const Krivka &k : obrysy)
        A += std::abs(plocha(k));
    for (const Krivka &k : otvory)
        A -= std::abs(plocha(k));
    for (const Kruh &k : kruhy)
        A -= PI * k.r * k.r;
    EXPECT_NEAR(A, p.plocha(), 1e-6);
    const double rohy = 60 * 60 - PI * 60 * 60 / 4;
    const double cista = 400 * 250 - rohy - 100 * 70 - PI * 11 * 11 - PI * 6.75 * 6.75 - (40 * 18 + PI * 81);
    EXPECT_NEAR(A, cista, 0.05) << "NC1 rounds coordinates to 0.01 mm";
    const auto mn = doc->header_var("$EXTMIN")->to_point();
    const auto mx = doc->header_var("$EXTMAX")->to_point();
    EXPECT_EQ(mn->x, p.rozsah().x0);
    EXPECT_EQ(mn->y, p.rozsah().y0);
    EXPECT_EQ(mx->x, p.rozsah().x1);
    EXPECT_EQ(mx->y, p.rozsah().y1);
    EXPECT_NEAR(mx->x, 400, 1e-9);
    EXPECT_NEAR(mx->y, 250, 1e-9);

    EZDXF_CITAJ(ez, QStringList{cesta});
}
