// DWG input: the sale edition refuses before anything runs; the beta edition
// runs the converter program (a stand-in script here) with an argument list,
// a time limit and a temporary folder, and the worker reads its DXF.
#include "app/dwg_oda.h"
#include "app/dwg_vstup.h"
#include "app/nacitanie.h"
#include "pomocne.h"
#include "ui/dialogy.h"
#include "ui/edicia.h"
#include "ui/ui_tema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString SAMPLES = QStringLiteral(ZV_SOURCE_DIR "/samples/");
const QString ODMIETNUTIE = QStringLiteral(
    "DWG výkresy táto verzia neotvára — ulož výkres v CAD ako DXF (napr. AutoCAD: Uložiť ako → DXF)");

// A stand-in for the converter program: checks its arguments and "converts"
// every DWG of the input folder by copying it (the test's DWG files are DXF
// drawings under another name).
QString prevodnik(const QTemporaryDir &dir, const QString &telo = {})
{
    static int n = 0;
    const QString cesta = dir.filePath(QStringLiteral("prevodnik%1.sh").arg(++n));
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n");
    if (!telo.isEmpty())
        f.write(telo.toUtf8() + "\n");
    f.write("[ \"$#\" = 7 ] && [ \"$3\" = ACAD2018 ] && [ \"$4\" = DXF ] && [ \"$7\" = '*.dwg' ] || exit 3\n"
            "for f in \"$1\"/*.dwg; do cp \"$f\" \"$2/$(basename \"$f\" .dwg).dxf\" || exit 4; done\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return cesta;
}

QString dwg(const QTemporaryDir &dir, const QString &meno)
{
    const QString c = dir.filePath(meno);
    QFile::copy(SAMPLES + QStringLiteral("hicad_ipe.dxf"), c);
    return c;
}

// The settings store of one test: an INI file of its own.
struct Nastavenia
{
    QTemporaryDir dir;
    QByteArray stare = qgetenv("ZOLVIRT_NASTAVENIA");
    Nastavenia() { qputenv("ZOLVIRT_NASTAVENIA", dir.filePath(QStringLiteral("n.ini")).toUtf8()); }
    ~Nastavenia() { qputenv("ZOLVIRT_NASTAVENIA", stare); }
};

} // namespace

TEST(DwgVstup, JeDwg)
{
    for (const auto &[c, je] :
         {std::pair{QStringLiteral("PLAN.DWG"), true}, std::pair{QStringLiteral("/a/plan.dwg"), true},
          std::pair{QStringLiteral("plan.dxf"), false}, std::pair{QStringLiteral("plan.dwg.bak"), false},
          std::pair{QStringLiteral("plandwg"), false}})
        EXPECT_EQ(dwg_vstup::je_dwg(c), je) << c.toStdString();
}

TEST(DwgVstup, PredajOdmietneBezSpustenia)
{
    edicia::PrepniEdiciu e(QStringLiteral("predaj"));
    QTemporaryDir dir;
    const QString stopa = dir.filePath(QStringLiteral("spusteny"));
    Nastavenia n;
    ui_tema::nastavenia()->setValue(QStringLiteral("dwg_prevodnik"),
                                    prevodnik(dir, QStringLiteral("touch '%1'").arg(stopa)));
    try {
        dwg_vstup::dwg_na_dxf(QStringLiteral("/nikde/a.dwg"));
        ADD_FAILURE() << "no refusal";
    } catch (const dwg_vstup::DwgNepodporovane &chyba) {
        EXPECT_EQ(QString::fromUtf8(chyba.what()), QStringLiteral("a.dwg: ") + ODMIETNUTIE);
    }
    EXPECT_FALSE(QFile::exists(stopa));
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);
    EXPECT_FALSE(dwg_vstup::ukaz_chybu_prevodnika(nullptr, QStringLiteral("x ") + dwg_oda::ODA_CHYBA, {}));
    EXPECT_TRUE(z.poziadavky.empty());
}

TEST(DwgVstup, BetaPrevodnikomSozoznamomArgumentov)
{
    edicia::PrepniEdiciu e(QStringLiteral("beta"));
    QTemporaryDir dir;
    const QString program = prevodnik(dir);
    // a name that a shell would take apart
    const QString zdroj = dwg(dir, QStringLiteral("a b;touch x$(touch y).dwg"));
    const QString dxf = dwg_oda::detail::preved(zdroj, program, 20000);
    EXPECT_TRUE(QFileInfo(dxf).isFile());
    EXPECT_TRUE(dxf.endsWith(QStringLiteral(".dxf")));
    EXPECT_FALSE(QFileInfo(dxf).absolutePath().startsWith(dir.path())); // a temporary folder of its own
    EXPECT_FALSE(QFile::exists(QStringLiteral("x")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("y")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("y"))));

    struct Pripad
    {
        const char *nazov;
        QString program;
        int limit_ms;
        QString obsahuje;
    };
    const std::vector<Pripad> pripady = {
        {"chyba programu", prevodnik(dir, QStringLiteral("echo 'súbor je poškodený'; exit 1")), 20000,
         QStringLiteral("b.dwg: DWG sa nepodarilo previesť na DXF (súbor je poškodený)")},
        {"bez vystupu", prevodnik(dir, QStringLiteral("exit 0")), 20000,
         QStringLiteral("b.dwg: DWG sa nepodarilo previesť na DXF (program nevytvoril DXF súbor)")},
        {"casovy limit", prevodnik(dir, QStringLiteral("sleep 20")), 300,
         QStringLiteral("b.dwg: DWG sa nepodarilo previesť na DXF (prevod trval dlhšie ako 0.3 s)")},
        {"chyba program", QString(), 20000, QStringLiteral("b.dwg: ") + dwg_oda::ODA_CHYBA},
    };
    const QString b = dwg(dir, QStringLiteral("b.dwg"));
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazov);
        try {
            dwg_oda::detail::preved(b, p.program, p.limit_ms);
            ADD_FAILURE() << "no failure";
        } catch (const dwg_vstup::ChybaPrevodu &chyba) {
            EXPECT_TRUE(QString::fromUtf8(chyba.what()).startsWith(p.obsahuje)) << chyba.what();
        }
    }
    EXPECT_EQ(dwg_oda::detail::program(dir.filePath(QStringLiteral("nie.sh"))),
              dwg_oda::detail::program(QString())); // a missing file falls back to the PATH
}

TEST(DwgVstup, WorkerCitaPrevedenyVykresPodMenomDwg)
{
    edicia::PrepniEdiciu e(QStringLiteral("beta"));
    QTemporaryDir dir;
    Nastavenia n;
    ui_tema::nastavenia()->setValue(QStringLiteral("dwg_prevodnik"), prevodnik(dir));
    const QString zdroj = dwg(dir, QStringLiteral("B-12-3.dwg"));
    app::Nacitanie w({zdroj});
    app::Diely diely;
    QString info;
    QObject::connect(&w, &app::Nacitanie::cast, [&](const app::Diely &d, const QString &) { diely = d; });
    QObject::connect(&w, &app::Nacitanie::hotovo, [&](const app::Diely &, const QString &i) { info = i; });
    w.run();
    ASSERT_EQ(diely.size(), 1u);
    EXPECT_EQ(diely[0]->vykres, QStringLiteral("B-12-3"));
    EXPECT_EQ(diely[0]->original->zdroj, zdroj);
    EXPECT_TRUE(diely[0]->original->path.endsWith(QStringLiteral(".dxf")));
    EXPECT_NE(diely[0]->original->path, zdroj);
    EXPECT_EQ(app::zdroj_diela(*diely[0]), zdroj);
    EXPECT_EQ(info, QStringLiteral("B-12-3: 1 diel"));
}

TEST(DwgVstup, WorkerVPredajiBezProblemovehoVykresu)
{
    edicia::PrepniEdiciu e(QStringLiteral("predaj"));
    app::Nacitanie w({QStringLiteral("/x/a.dwg")});
    QStringList poradie;
    QString chyba;
    QObject::connect(&w, &app::Nacitanie::cast, [&] { poradie << QStringLiteral("cast"); });
    QObject::connect(&w, &app::Nacitanie::problemy, [&] { poradie << QStringLiteral("problemy"); });
    QObject::connect(&w, &app::Nacitanie::hotovo,
                     [&](const app::Diely &, const QString &i) { poradie << i; });
    QObject::connect(&w, &app::Nacitanie::chyba, [&](const QString &t) { chyba = t; });
    w.run();
    EXPECT_EQ(poradie, QStringList{QStringLiteral("nič")});
    EXPECT_EQ(chyba, QStringLiteral("a.dwg: ") + ODMIETNUTIE);
}

TEST(DwgVstup, BetaChybajuciPrevodnikUkazeVlastnyDialog)
{
    edicia::PrepniEdiciu e(QStringLiteral("beta"));
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);
    z.odpovede_volby.push_back(1); // "Zavrieť"
    EXPECT_FALSE(dwg_vstup::ukaz_chybu_prevodnika(nullptr, QStringLiteral("iná chyba")));
    EXPECT_TRUE(z.poziadavky.empty());
    const QString text = QStringLiteral("b.dwg: ") + dwg_oda::ODA_CHYBA;
    EXPECT_TRUE(dwg_vstup::ukaz_chybu_prevodnika(nullptr, text, QStringLiteral("/x/b.dwg")));
    ASSERT_EQ(z.typu(QStringLiteral("volba")).size(), 1u);
    EXPECT_TRUE(z.poziadavky[0].text.startsWith(text));
    EXPECT_EQ(z.poziadavky[0].tlacidla.size(), 2);
}
