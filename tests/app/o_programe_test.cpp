// Theme switching of the window (stored setting, pane colours, preview
// palette, status line) and the About box per edition.
#include "app/o_programe.h"
#include "app/okno.h"
#include "preview/paleta.h"
#include "ui/edicia.h"
#include "ui/ui_tema.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

TEST(Tema, PrepnutieDvakratAUlozenie)
{
    ui_tema::set_theme(QStringLiteral("light"));
    app::Okno w;
    const struct
    {
        QString tema, pozadie, stav;
    } kroky[] = {{QStringLiteral("dark"), QStringLiteral("#111827"), QStringLiteral("Tmavý režim")},
                 {QStringLiteral("light"), QStringLiteral("#FAF8F3"), QStringLiteral("Svetlý režim")}};
    for (const auto &k : kroky) {
        w.act_tema->trigger();
        EXPECT_EQ(ui_tema::current_theme(), k.tema);
        EXPECT_EQ(ui_tema::nastavenia()->value(QStringLiteral("tema")).toString(), k.tema);
        EXPECT_EQ(nc1_kreslenie::paleta().TMAVA, k.tema == QLatin1String("dark"));
        EXPECT_EQ(w.zoznam->styleSheet(), QStringLiteral("QListWidget{background:%1;color:%2}")
                                              .arg(k.pozadie, ui_tema::color(QStringLiteral("text"))));
        EXPECT_TRUE(w.lbl_diel->styleSheet().contains(k.pozadie));
        EXPECT_TRUE(w.spravy->styleSheet().contains(k.pozadie));
        EXPECT_EQ(w.statusBar()->currentMessage(), k.stav);
        EXPECT_FALSE(w.aktual); // nothing selected without parts
    }
}

TEST(OProgrameBox, PodlaEdicie)
{
    QString text, titulok;
    const auto stare = app::spusti_box;
    app::spusti_box = [&](QMessageBox &b) {
        text = b.text();
        titulok = b.windowTitle();
    };
    const struct
    {
        const char *edicia;
        bool beta;
    } pripady[] = {{"predaj", false}, {"beta", true}};
    for (const auto &p : pripady) {
        edicia::PrepniEdiciu g(QString::fromLatin1(p.edicia));
        app::Okno w;
        text.clear();
        w.act_o_programe->trigger();
        EXPECT_EQ(titulok, QStringLiteral("O programe"));
        EXPECT_EQ(text.contains(QStringLiteral("<b>") + app::_text_bety() + QStringLiteral("</b>")), p.beta) << p.edicia;
        EXPECT_EQ(text.contains(QStringLiteral("(DXF / DWG)")), p.beta);
        EXPECT_EQ(text.contains(QStringLiteral("(DXF) na DSTV")), !p.beta);
        EXPECT_TRUE(text.contains(QStringLiteral("LGPL")));
        EXPECT_TRUE(text.contains(QStringLiteral("The Qt Company Ltd.")));
        EXPECT_EQ(w.act_o_programe->shortcut(), QKeySequence(Qt::Key_F1));
    }
    const QString url = app::_licencie_url();
    EXPECT_TRUE(url.startsWith(QStringLiteral("file://")));
    EXPECT_TRUE(url.endsWith(QStringLiteral("/THIRD_PARTY_LICENSES.txt")));
    EXPECT_TRUE(app::_o_programe_html().contains(QStringLiteral("<a href=\"") + url + QStringLiteral("\">")));
    app::spusti_box = stare;
}

} // namespace
