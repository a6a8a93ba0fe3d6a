// Producing program of hand-made drawings of every kind the traces name.
#include "readers/common/zdroj_cad.h"

#include "tlac_qstring.h"

#include <gtest/gtest.h>

using zdroj_cad::zdroj;

namespace {

zdroj_cad::Zdroj z(const char *meno)
{
    auto doc = dxf::readfile(QStringLiteral(ZV_TEST_DIR "/vykresy/") + QLatin1String(meno));
    return zdroj(*doc);
}

} // namespace

TEST(ZdrojCad, ProgramPodlaStop)
{
    const std::vector<std::pair<const char *, const char *>> pripady = {
        {"z_bocad.dxf", "BOCAD-3D"},
        {"z_bocad_bez_vrstiev.dxf", "neznámy (AutoCAD/DWG)"},
        {"z_tekla.dxf", "Tekla Structures"},
        {"z_tekla_jeden.dxf", "neznámy (AutoCAD/DWG)"},
        {"z_tekla_bez_part.dxf", "neznámy (AutoCAD/DWG)"},
        {"z_tekla_male.dxf", "neznámy (AutoCAD/DWG)"},
        {"z_tekla_dwg.dxf", "Tekla Structures"},
        {"z_hicad_blok.dxf", "HiCAD"},
        {"z_hicad_vrstvy.dxf", "HiCAD"},
        {"z_hicad_jedna.dxf", "neznámy (AutoCAD/DWG)"},
        {"z_solidworks.dxf", "SolidWorks"},
        {"z_inventor.dxf", "Autodesk Inventor"},
        {"z_inventor_nie.dxf", "neznámy (AutoCAD/DWG)"},
        {"z_am.dxf", "AutoCAD Mechanical"},
        {"z_am_nie.dxf", "neznámy (AutoCAD/DWG)"},
        {"z_pdf_creo.dxf", "PDF → DWG (pôvodne PTC Creo)"},
        {"z_pdf.dxf", "PDF → DWG"},
        {"z_text_tekla.dxf", "Tekla Structures"},
        {"z_text_inventory.dxf", "neznámy (AutoCAD/DWG)"},
        {"z_text_proe.dxf", "PTC Creo"},
        {"z_text_sds.dxf", "SDS/2"},
        {"z_text_advance.dxf", "Autodesk Advance Steel"},
        {"z_text_blok_model.dxf", "neznámy (AutoCAD/DWG)"},
        {"z_text_blok_papier.dxf", "HiCAD"},
        {"z_text_mtext.dxf", "HiCAD"},
        {"z_vypal.dxf", "výpalok (CAM)"},
        {"z_vypal_nie.dxf", "neznámy (AutoCAD/DWG)"},
        {"z_vypal_kontur.dxf", "výpalok (CAM)"},
    };
    for (const auto &[meno, program] : pripady)
        EXPECT_EQ(z(meno).program, QString::fromUtf8(program)) << meno << " " << z(meno).dovod.toStdString();
}

TEST(ZdrojCad, Dovody)
{
    EXPECT_EQ(z("z_bocad.dxf").dovod,
              QStringLiteral("aplikácia BOCAD_DwgExport, hladiny 3_Teile / 97_Stücklisten"));
    EXPECT_EQ(z("z_tekla_dwg.dxf").dovod, QStringLiteral("vrstvy 'diel'/'kóta' (export Tekly do DWG)"));
    EXPECT_EQ(z("z_text_dlhy.dxf").dovod,
              QStringLiteral("text v pečiatke „Vytvorené programom Tekla Structures ver“"));
    EXPECT_EQ(z("z_text_mtext.dxf").dovod, QStringLiteral("text v pečiatke „{\\fArial|b1;HiCAD} 2024“"));
    EXPECT_EQ(z("z_nic.dxf").dovod,
              QStringLiteral("bez stôp programu; vrstvy ['0', 'Defpoints', 'KRESBA'], uložil jano"));
    const QString bez = z("z_nic_bez.dxf").dovod;
    EXPECT_TRUE(bez.startsWith(QStringLiteral("bez stôp programu; vrstvy ['0', 'Defpoints', 'A', 'B']")))
        << bez.toStdString();
}

TEST(ZdrojCad, TextyPeciatkyLimit)
{
    auto doc = dxf::readfile(QStringLiteral(ZV_TEST_DIR "/vykresy/texty.dxf"));
    EXPECT_EQ(zdroj_cad::_texty_peciatky(*doc).size(), 12);
    // the counter passes the limit after limit + 1 entities
    EXPECT_EQ(zdroj_cad::_texty_peciatky(*doc, 1).size(), 2);
}
