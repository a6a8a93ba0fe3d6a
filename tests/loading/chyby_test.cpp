// Messages for drawings that the DXF library cannot read or draw.
#include "loading/dxf_chyby.h"
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"
#include "pomocne.h"

#include "dxf/dxf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

using dxf_chyby::je_chyba_vykresu;
using dxf_chyby::je_nie_dxf;
using dxf_chyby::sprava_poskodeny;

namespace {

std::filesystem::filesystem_error os_chyba(std::errc c, const char *text = "cannot read file status")
{
    return std::filesystem::filesystem_error(text, std::filesystem::path("/x/a.dxf"),
                                             std::make_error_code(c));
}

} // namespace

TEST(DxfChyby, MissingOrForbiddenFileIsNoDrawingError)
{
    const auto nenajdeny = os_chyba(std::errc::no_such_file_or_directory, "is not a DXF file");
    const auto zakazany = os_chyba(std::errc::permission_denied, "is not a DXF file");
    const dxf::DXFFileError kniznica(QStringLiteral("cannot open \"a.dxf\": No such file or directory"));
    for (const std::exception *e :
         {static_cast<const std::exception *>(&nenajdeny), static_cast<const std::exception *>(&zakazany),
          static_cast<const std::exception *>(&kniznica)}) {
        EXPECT_FALSE(je_nie_dxf(*e));
        EXPECT_FALSE(je_chyba_vykresu(*e));
        EXPECT_FALSE(sprava_poskodeny(QStringLiteral("C:\\v\\a.dxf"), *e).has_value());
    }
}

TEST(DxfChyby, OwnErrorsAndOtherErrorsGiveNothing)
{
    const dxf_poistka::ChybaZlozitosti z(QStringLiteral("príliš zložitý"));
    const std::runtime_error r("block definition for \"X\" does not exist");
    EXPECT_FALSE(sprava_poskodeny(QStringLiteral("a.dxf"), z).has_value());
    EXPECT_FALSE(sprava_poskodeny(QStringLiteral("a.dxf"), r).has_value());
    // the report of a refused drawing names the refusal by its own kind
    EXPECT_EQ(dxf_chyby::druh_chyby(z), QStringLiteral("ChybaZlozitosti"));
    EXPECT_EQ(dxf_chyby::druh_chyby(dxf_poistka::ChybaPrevodu(QStringLiteral("x"))),
              QStringLiteral("ChybaPrevodu"));
    EXPECT_EQ(dxf_chyby::druh_chyby(r), QStringLiteral("runtime_error"));
}

TEST(DxfChyby, NotDxfFile)
{
    const QString ocakavane =
        QStringLiteral("Súbor „výkres 1.dxf“ nie je výkres DXF (alebo je celý poškodený). "
                       "Otvorte ho v CAD programe a uložte znova ako DXF.");
    const dxf::NotDXFError kniznica(QStringLiteral("not a DXF file: no DXF sections found"));
    // an operating-system error that says so, in any letter case
    const auto os = os_chyba(std::errc::io_error, "File IS NOT A DXF FILE");
    for (const std::exception *e :
         {static_cast<const std::exception *>(&kniznica), static_cast<const std::exception *>(&os)}) {
        EXPECT_TRUE(je_nie_dxf(*e));
        EXPECT_TRUE(je_chyba_vykresu(*e));
        EXPECT_EQ(sprava_poskodeny(QStringLiteral("D:/zakazka/výkres 1.dxf"), *e), ocakavane);
        EXPECT_EQ(sprava_poskodeny(QStringLiteral("D:\\zakazka\\výkres 1.dxf"), *e), ocakavane);
    }
    const auto ine = os_chyba(std::errc::io_error, "disk failure");
    EXPECT_FALSE(je_nie_dxf(ine));
    EXPECT_FALSE(je_chyba_vykresu(ine));
}

TEST(DxfChyby, MissingBlock)
{
    const QString sablona = QStringLiteral(
        "Výkres „a.dxf“ je poškodený: odkazuje na blok „%1“, ktorý v ňom nie je definovaný. Otvorte výkres v "
        "CAD "
        "programe, opravte ho (príkazy AUDIT / PURGE) a uložte znova, alebo ho pošlite na spracovanie.");
    const dxf::DXFBlockDefinitionError blok(QStringLiteral("VIEW_1 \"x\""));
    EXPECT_EQ(sprava_poskodeny(QStringLiteral("a.dxf"), blok), sablona.arg(QStringLiteral("VIEW_1 \"x\"")));
    // across a line break and in another letter case
    const dxf::DXFStructureError struktura(
        QStringLiteral("drawing: BLOCK Definition For \"AB\nC\" does NOT exist"));
    EXPECT_EQ(sprava_poskodeny(QStringLiteral("a.dxf"), struktura), sablona.arg(QStringLiteral("AB\nC")));
    // a missing entry whose text names a missing block gets the block message
    const dxf::DXFTableEntryError zaznam(QStringLiteral("BLOCK_RECORD"),
                                         QStringLiteral("block definition for \"Q\" does not exist"));
    EXPECT_EQ(sprava_poskodeny(QStringLiteral("a.dxf"), zaznam), sablona.arg(QStringLiteral("Q")));
}

TEST(DxfChyby, MissingEntry)
{
    const QString sablona = QStringLiteral(
        "Výkres „%1“ je poškodený: odkazuje na záznam „%2“ (blok alebo štýl), ktorý v ňom nie je definovaný. "
        "Otvorte výkres v CAD programe, opravte ho (príkazy AUDIT / PURGE) a uložte znova, alebo ho pošlite "
        "na "
        "spracovanie.");
    const dxf::DXFTableEntryError styl(QStringLiteral("STYLE"), QStringLiteral("'\"Moj \"styl\"'\""));
    EXPECT_EQ(sprava_poskodeny(QStringLiteral("/a/b.dxf"), styl),
              sablona.arg(QStringLiteral("b.dxf"), QStringLiteral("Moj \"styl")));
    // no name: the message is still made
    EXPECT_EQ(sprava_poskodeny(QString(), styl), sablona.arg(QString(), QStringLiteral("Moj \"styl")));
}

TEST(DxfChyby, DamagedStructureCutTo200Characters)
{
    const QString dlhy = QString(300, QLatin1Char('z'));
    const dxf::DXFStructureError e(QStringLiteral("invalid group code ") + dlhy);
    const QString dovod = (QStringLiteral("DXFStructureError: invalid group code ") + dlhy).left(200);
    ASSERT_EQ(dovod.size(), 200);
    EXPECT_EQ(
        sprava_poskodeny(QStringLiteral("x.dxf"), e),
        QStringLiteral("Výkres „x.dxf“ má poškodenú štruktúru DXF (") + dovod +
            QStringLiteral("). Otvorte výkres v CAD programe, opravte ho (príkazy AUDIT / PURGE) a uložte "
                           "znova, alebo ho pošlite na spracovanie."));
}

TEST(DxfChyby, CutCountsCharactersNotHalves)
{
    // 190 letters from outside the basic plane; 181 fit after the kind's name
    QString dlhy;
    for (int i = 0; i < 190; ++i)
        dlhy += QString::fromUcs4(U"\U0001D400");
    const dxf::DXFStructureError e(dlhy);
    const QString sprava = *sprava_poskodeny(QStringLiteral("x.dxf"), e);
    const QString dovod = QStringLiteral("DXFStructureError: ") + dlhy.left(2 * (200 - 19));
    EXPECT_TRUE(sprava.contains(QStringLiteral("(") + dovod + QStringLiteral(")"))) << sprava.toStdString();
}

TEST(DxfChyby, FailuresOfTheLoaderBecomeMessages)
{
    for (const char *meno : {"nie_dxf.dxf", "prazdny.dxf"}) {
        const QString cesta = pomocne::fixture(QString::fromLatin1(meno));
        try {
            dxf_diely::nacitaj(cesta);
            ADD_FAILURE() << meno << " opened";
        } catch (const std::exception &e) {
            EXPECT_EQ(
                sprava_poskodeny(cesta, e),
                QStringLiteral("Súbor „%1“ nie je výkres DXF (alebo je celý poškodený). Otvorte ho v CAD "
                               "programe a uložte znova ako DXF.")
                    .arg(QString::fromLatin1(meno)));
        }
    }
    try {
        dxf_diely::nacitaj(pomocne::fixture(QStringLiteral("neexistuje.dxf")));
        ADD_FAILURE() << "a missing file opened";
    } catch (const std::exception &e) {
        EXPECT_FALSE(sprava_poskodeny(QStringLiteral("neexistuje.dxf"), e).has_value());
    }
    const auto doc = dxf::recover::readfile(pomocne::fixture(QStringLiteral("koty.dxf"))).doc;
    try {
        dxf_diely::detail::_texts(*doc, QStringLiteral("T_ZLY"));
        ADD_FAILURE() << "a missing block was read";
    } catch (const std::exception &e) {
        EXPECT_EQ(sprava_poskodeny(QStringLiteral("koty.dxf"), e),
                  QStringLiteral(
                      "Výkres „koty.dxf“ je poškodený: odkazuje na blok „NEEXISTUJE“, ktorý v ňom nie je "
                      "definovaný. Otvorte výkres v CAD programe, opravte ho (príkazy AUDIT / PURGE) a "
                      "uložte znova, alebo ho pošlite na spracovanie."));
    }
}
