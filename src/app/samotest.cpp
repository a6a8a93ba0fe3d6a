#include "app/samotest.h"

#include "app/hmotnost.h"
#include "app/nacitanie.h"
#include "app/okno.h"
#include "app/ukladanie.h"
#include "core/vynimky.h"
#include "core/zapis.h"
#include "preview/vykres_pdf.h"
#include "ui/edicia.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include <memory>
#include <stdexcept>

namespace app {

namespace {

[[noreturn]] void zlyhaj(const QString &sprava)
{
    throw std::runtime_error(sprava.toStdString());
}

} // namespace

int _samotest(QApplication &app, Okno &w, const QString &vystup, const QStringList &subory, const QString &tmp)
{
    QStringList riadky;
    int kod = 0;
    // the steps passed so far: the chain that the failure description shows
    QStringList kroky;
    try {
        kroky << QStringLiteral("settings detached");
        w._nast.reset();

        kroky << QStringLiteral("window shown off-screen");
        w.setAttribute(Qt::WA_DontShowOnScreen, true);
        w.show();
        app.processEvents();

        kroky << QStringLiteral("drawing chosen");
        QString vykres;
        for (const QString &s : subory)
            if (QFileInfo(s).isFile()) {
                vykres = s;
                break;
            }
        if (vykres.isEmpty())
            zlyhaj(QStringLiteral("samotest needs a DXF file"));

        kroky << QStringLiteral("drawing loaded: ") + vykres;
        QStringList chyby;
        registruj_typy();
        {
            Nacitanie n(QStringList{vykres});
            // no thread of its own: each signal reaches the window as it is sent
            QObject::connect(&n, &Nacitanie::cast, &w, &Okno::_nacitany_vykres, Qt::DirectConnection);
            QObject::connect(&n, &Nacitanie::hotovo, &w, &Okno::nacitane, Qt::DirectConnection);
            QObject::connect(
                &n, &Nacitanie::chyba, &w, [&chyby](const QString &t) { chyby << t; }, Qt::DirectConnection);
            n.run();
        }
        app.processEvents();
        if (!chyby.isEmpty() || w.diely.empty())
            zlyhaj(QStringLiteral("drawing not loaded: ") +
                   (chyby.isEmpty() ? QStringLiteral("no parts") : chyby.front()).left(200));

        kroky << QStringLiteral("part chosen");
        DielPtr d;
        for (const DielPtr &x : w.diely)
            if (x->podporovany() && x->stav() == STAV_OK && x->problemy().isEmpty()) {
                d = x;
                break;
            }
        if (!d)
            for (const DielPtr &x : w.diely)
                if (x->podporovany()) {
                    d = x;
                    break;
                }
        if (!d)
            zlyhaj(QStringLiteral("no part with NC1"));
        riadky << QStringLiteral("drawing: %1 parts").arg(w.diely.size());

        kroky << QStringLiteral("edition mark");
        if (w.windowTitle().contains(QStringLiteral("BETA")) != edicia::je_beta())
            zlyhaj(QStringLiteral("window title does not match edition ") + edicia::edicia() + QStringLiteral(": ") +
                   w.windowTitle());
        riadky << QStringLiteral("edition: ") + edicia::edicia() + QStringLiteral(", window title ok");

        kroky << QStringLiteral("catalogue and weights");
        riadky << samotest_hmotnost();

        kroky << QStringLiteral("painting");
        const QImage obraz = w.grab().toImage();
        if (obraz.isNull() || obraz.width() < 200)
            zlyhaj(QStringLiteral("window not painted"));

        kroky << QStringLiteral("PDF drawing");
        const QString pdf = QDir(tmp).filePath(QStringLiteral("samotest.pdf"));
        vykres_pdf::uloz_pdf(pdf, d->nc1(), w.chk_zozadu && w.chk_zozadu->isChecked(), d->vykres, std::nullopt,
                             ukladanie::rezim_kot(w));
        const qint64 velkost = QFileInfo(pdf).size();
        if (velkost < 1000)
            zlyhaj(QStringLiteral("PDF too small"));
        riadky << QStringLiteral("PDF %1 B").arg(velkost);

        kroky << QStringLiteral("NC1 saved");
        w.vystup = QDir(tmp).filePath(QStringLiteral("NC1"));
        const QString cesta = ukladanie::zapis(*d, w.vystup);
        const QFileInfo nc1(cesta);
        if (!nc1.isFile() || nc1.size() < 100)
            zlyhaj(QStringLiteral("NC1 not saved"));

        riadky << QStringLiteral("SAMOTEST OK");
    } catch (const std::exception &e) {
        QString popis = vynimky::typ(e) + QStringLiteral(" after the steps:\n  ") +
                        kroky.join(QStringLiteral("\n  ")) + QLatin1Char('\n') + QString::fromUtf8(e.what());
        riadky << popis.right(1500) << QStringLiteral("SAMOTEST CHYBA");
        kod = 1;
    }
    QString text = riadky.join(QLatin1Char('\n')) + QLatin1Char('\n');
#ifdef Q_OS_WIN
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
#endif
    zapis::zapis_subor(vystup, text.toUtf8());
    return kod;
}

} // namespace app
