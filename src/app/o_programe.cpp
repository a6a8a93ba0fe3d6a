#include "app/o_programe.h"

#include "app/app.h"
#include "app/okno.h"
#include "ui/edicia.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"
#include "ui/verzia.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>
#include <QMessageBox>
#include <QPixmap>
#include <QStatusBar>
#include <QUrl>

namespace app {

using ui_preklad::tr;

std::function<void(QMessageBox &)> spusti_box = [](QMessageBox &box) { box.exec(); };

void prepni_temu(Okno &w)
{
    const QString nova = ui_tema::current_theme() == QLatin1String("dark") ? QStringLiteral("light")
                                                                            : QStringLiteral("dark");
    ui_tema::set_theme(nova);
    ui_tema::apply_theme(qobject_cast<QApplication *>(QCoreApplication::instance()), nova);
    ui_tema::apply_native_titlebar(&w, nova);
    w._styl_temy();
    w.napln_zoznam();
    if (w.aktual && w.zoznam)
        w.vyber(w.zoznam->currentRow());
    w.statusBar()->showMessage(nova == QLatin1String("dark") ? tr(QStringLiteral("Tmavý režim"))
                                                             : tr(QStringLiteral("Svetlý režim")));
}

void _styl_panelov(Okno &w)
{
    const bool tmava = ui_tema::current_theme() == QLatin1String("dark");
    const QString pozadie = tmava ? QStringLiteral("#111827") : QStringLiteral("#FAF8F3");
    const QString okraj = tmava ? QStringLiteral("#334155") : QStringLiteral("#D5CFC2");
    const QString text = ui_tema::color(QStringLiteral("text"));
    if (w.zoznam)
        w.zoznam->setStyleSheet(QStringLiteral("QListWidget{background:%1;color:%2}").arg(pozadie, text));
    if (w.lbl_diel)
        w.lbl_diel->setStyleSheet(
            QStringLiteral("QLabel{background:%1;color:%2;border:1px solid %3;border-radius:4px;padding:4px 8px}")
                .arg(pozadie, text, okraj));
    if (w.spravy)
        w.spravy->setStyleSheet(
            QStringLiteral("QListWidget{background:%1;color:%2;border:1px solid %3}").arg(pozadie, text, okraj));
    for (QToolBar *tb : w.findChildren<QToolBar *>())
        tb->setStyleSheet(QStringLiteral("QToolButton{color:%1} QLabel{color:%1}").arg(text));
}

QString _licencie_url()
{
    return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral("THIRD_PARTY_LICENSES.txt")))
        .toString();
}

QString _o_programe_html()
{
    QString h = QStringLiteral("<h2>") + NAZOV + QStringLiteral("</h2><p>") + tr(QStringLiteral("Verzia")) +
                QLatin1Char(' ') + verzia::text() + QStringLiteral("</p>");
    if (edicia::je_beta())
        h += QStringLiteral("<p><b>") + _text_bety() + QStringLiteral("</b></p>");
    h += QStringLiteral("<p>") +
         (edicia::dwg_povolene()
              ? tr(QStringLiteral("Prevod dielenských výkresov (DXF / DWG) na DSTV NC1 pre pílky a vŕtačky."))
              : tr(QStringLiteral("Prevod dielenských výkresov (DXF) na DSTV NC1 pre pílky a vŕtačky.")));
    h += QStringLiteral("<br>") + tr(QStringLiteral("Výrobca: Dralquin s.r.o.")) + QStringLiteral("<br>");
    h += tr(QStringLiteral("Súčasť rodiny Dralquin — optimalizácia rezania a sklad.")) + QStringLiteral("</p><p><small>");
    h += tr(QStringLiteral(
        "Program používa Qt 6 (moduly Core, Gui, Widgets, DBus) pod licenciou GNU LGPL verzie 3 a ďalšie knižnice iných "
        "výrobcov (Eigen pod licenciou MPL 2.0). Qt je ochranná známka spoločnosti The Qt Company Ltd. Knižnice Qt sú "
        "samostatné súbory v priečinku programu a dajú sa nahradiť. Zdrojový kód Qt je na download.qt.io a code.qt.io, "
        "alebo na požiadanie u výrobcu programu."));
    h += QStringLiteral(" <a href=\"") + _licencie_url() + QStringLiteral("\">") +
         tr(QStringLiteral("Licencie tretích strán…")) + QStringLiteral("</a><br>");
    h += QStringLiteral("Portions of this software are copyright © The FreeType Project (www.freetype.org). "
                        "All rights reserved.</small></p>");
    return h;
}

void o_programe(Okno &w)
{
    QMessageBox box(&w);
    box.setWindowTitle(tr(QStringLiteral("O programe")));
    const QPixmap logo(_logo_cesta());
    if (!logo.isNull())
        box.setIconPixmap(logo.scaledToHeight(96, Qt::SmoothTransformation));
    box.setText(_o_programe_html());
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    box.setStandardButtons(QMessageBox::Ok);
    spusti_box(box);
}

} // namespace app
