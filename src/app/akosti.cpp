#include "app/akosti.h"

#include "app/okno.h"
#include "core/slovnik.h"
#include "ui/dialogy.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMap>
#include <QSignalBlocker>
#include <QStatusBar>

namespace akosti {

using ui_preklad::tr;

void napln_akosti(QComboBox *cb, const QStringList &vlastne)
{
    const QString text = cb->currentText();
    const QSignalBlocker b(cb);
    cb->clear();
    QStringList vlastne_raz;
    for (const QString &a : vlastne)
        if (!a.isEmpty() && !slovnik::AKOSTI().contains(a) && !vlastne_raz.contains(a))
            vlastne_raz << a;
    cb->addItems(vlastne_raz);
    cb->addItems(slovnik::AKOSTI());
    cb->setEditText(text);
}

QComboBox *combo_akosti(const QStringList &vlastne, const QString &text)
{
    auto *cb = new QComboBox;
    cb->setEditable(true);
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->setMaxVisibleItems(20);
    napln_akosti(cb, vlastne);
    auto *c = new QCompleter(cb->model(), cb);
    c->setCaseSensitivity(Qt::CaseInsensitive);
    c->setFilterMode(Qt::MatchContains);
    cb->setCompleter(c);
    cb->lineEdit()->setPlaceholderText(tr(QStringLiteral("vyber alebo napíš")));
    cb->setEditText(text);
    return cb;
}

QString akost_z_comba(const QComboBox *cb)
{
    return cb->currentText().simplified();
}

QStringList vlastne_akosti(const app::Okno &w)
{
    return w._nast ? ui_tema::kluc::akosti_vlastne(w._nast.get()) : QStringList();
}

void zapamataj_akost(app::Okno &w, const QString &akost)
{
    if (akost.isEmpty() || slovnik::AKOSTI().contains(akost) || !w._nast)
        return;
    QStringList nove{akost};
    for (const QString &a : vlastne_akosti(w))
        if (a != akost)
            nove << a;
    ui_tema::kluc::pridaj_vlastnu_akost(w._nast.get(), akost, slovnik::AKOSTI());
    w._nast->sync();
    if (w._nast->status() != QSettings::NoError)
        return;
    for (QComboBox *cb : {w.akost_vsetky, w.ed_akost})
        if (cb)
            napln_akosti(cb, nove);
}

int nastav_akost(app::Okno &w, const app::Diely &diely, const QString &akost, bool obnov)
{
    int n = 0;
    for (const app::DielPtr &d : diely)
        n += d->nastav_akost(akost) ? 1 : 0;
    if (n) {
        zapamataj_akost(w, akost);
        if (obnov) {
            w.napln_zoznam();
            w.obnov_diel();
        }
    }
    return n;
}

void akost_pre_vsetky(app::Okno &w)
{
    const QString a = akost_z_comba(w.akost_vsetky);
    if (a.isEmpty()) {
        dialogy::informacia(&w, tr(QStringLiteral("Akosť")),
                            tr(QStringLiteral("Vyber akosť zo zoznamu alebo ju napíš (napr. S355J2).")));
        return;
    }
    if (w.diely.empty()) {
        w.statusBar()->showMessage(tr(QStringLiteral("Najprv otvor výkres.")));
        return;
    }
    app::Diely bez, ine;
    for (const app::DielPtr &d : w.diely) {
        if (d->r.akost.isEmpty())
            bez.push_back(d);
        else if (d->r.akost != a)
            ine.push_back(d);
    }
    app::Diely ciel = bez;
    if (!ine.empty()) {
        QMap<QString, int> pocty; // ordered by character codes
        for (const app::DielPtr &d : ine)
            ++pocty[d->r.akost];
        QStringList casti;
        for (auto it = pocty.cbegin(); it != pocty.cend(); ++it)
            casti << QStringLiteral("%1 (%2×)").arg(it.key()).arg(it.value());
        const QString text =
            tr(QStringLiteral("Inú akosť už má {n} z {spolu} dielov: {akosti}."))
                .replace(QStringLiteral("{n}"), QString::number(ine.size()))
                .replace(QStringLiteral("{spolu}"), QString::number(w.diely.size()))
                .replace(QStringLiteral("{akosti}"), casti.join(QStringLiteral(", "))) +
            QStringLiteral("\n\n") +
            tr(QStringLiteral("Dať {a} aj im, alebo len dielom bez akosti ({m})?"))
                .replace(QStringLiteral("{a}"), a)
                .replace(QStringLiteral("{m}"), QString::number(bez.size()));
        const int odpoved = dialogy::sluzba().volba(
            &w, dialogy::Druh::otazka, tr(QStringLiteral("Akosť pre všetky")), text,
            {tr(QStringLiteral("Všetkým")), tr(QStringLiteral("Len bez akosti")), tr(QStringLiteral("Zrušiť"))}, 2);
        if (odpoved == 0)
            ciel.insert(ciel.end(), ine.begin(), ine.end());
        else if (odpoved != 1)
            return;
    }
    const int n = nastav_akost(w, ciel, a);
    w.statusBar()->showMessage(tr(QStringLiteral("Akosť {a} — počet zmenených dielov: {n}."))
                                   .replace(QStringLiteral("{a}"), a)
                                   .replace(QStringLiteral("{n}"), QString::number(n)));
}

} // namespace akosti
