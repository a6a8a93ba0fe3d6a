// Grades per profile and plate thickness: the dialog "Akosť po profiloch".
#include "app/akosti.h"

#include "app/nastavenia.h"
#include "app/okno.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace akosti {

using ui_preklad::tr;

std::vector<std::pair<zoznam_dielov::Skupina, app::Diely>> skupiny_dielov(app::Okno &w)
{
    std::vector<std::pair<zoznam_dielov::Skupina, app::Diely>> out;
    for (const app::DielPtr &d : w.diely) {
        const zoznam_dielov::Skupina sk = w._skupiny.skupina(*d);
        auto it = std::find_if(out.begin(), out.end(), [&sk](const auto &p) { return p.first == sk; });
        if (it == out.end())
            out.push_back({sk, {d}});
        else
            it->second.push_back(d);
    }
    // profiles before plates; profiles in natural order, plates by thickness
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
        const bool pa = a.first.plech(), pb = b.first.plech();
        if (pa != pb)
            return pb;
        if (pa)
            return a.first.hrubka < b.first.hrubka;
        return zoznam_dielov::pred(zoznam_dielov::_prirodzene(a.first.profil),
                                   zoznam_dielov::_prirodzene(b.first.profil));
    });
    return out;
}

namespace {

QString nazov_skupiny(const zoznam_dielov::Skupina &sk)
{
    if (!sk.plech())
        return sk.profil;
    const QString t = sk.hrubka == 0.0 ? QStringLiteral("? mm") : zoznam_dielov::kratke(sk.hrubka) + QStringLiteral(" mm");
    return tr(QStringLiteral("plech {t}")).replace(QStringLiteral("{t}"), t);
}

QLabel *tucny(const QString &text)
{
    auto *l = new QLabel(QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>"));
    l->setTextFormat(Qt::RichText);
    return l;
}

QLabel *obycajny(const QString &text)
{
    auto *l = new QLabel(text);
    l->setTextFormat(Qt::PlainText); // profile names and grades come from drawings
    return l;
}

} // namespace

std::pair<std::unique_ptr<QDialog>, std::vector<RiadokAkosti>> dialog_akosti(app::Okno &w)
{
    auto dlg = std::make_unique<QDialog>(&w);
    dlg->setWindowTitle(tr(QStringLiteral("Akosť po profiloch")));
    auto *v = new QVBoxLayout(dlg.get());
    auto *popis = new QLabel(
        tr(QStringLiteral("Vybraná alebo napísaná akosť platí pre všetky diely riadku. Prázdne = bez zmeny.")));
    popis->setWordWrap(true);
    v->addWidget(popis);

    auto *vnutro = new QWidget;
    auto *g = new QGridLayout(vnutro);
    const QString hlavicky[] = {tr(QStringLiteral("Profil / plech")), tr(QStringLiteral("Dielov")),
                                tr(QStringLiteral("Akosť teraz")), tr(QStringLiteral("Nová akosť"))};
    for (int s = 0; s < 4; ++s)
        g->addWidget(tucny(hlavicky[s]), 0, s);

    const QStringList vlastne = vlastne_akosti(w);
    std::vector<RiadokAkosti> riadky;
    int r = 1;
    for (const auto &[sk, diely] : skupiny_dielov(w)) {
        QMap<QString, int> teraz; // by character codes; the empty grade comes first here
        for (const app::DielPtr &d : diely)
            ++teraz[d->r.akost];
        QStringList casti;
        const bool pocty = teraz.size() > 1;
        auto pridaj = [&casti, pocty](const QString &a, int n) {
            QString c = a.isEmpty() ? tr(QStringLiteral("nezadaná")) : a;
            if (pocty)
                c += QStringLiteral(" (%1×)").arg(n);
            casti << c;
        };
        for (auto it = teraz.cbegin(); it != teraz.cend(); ++it)
            if (!it.key().isEmpty())
                pridaj(it.key(), it.value());
        const bool bez = teraz.contains(QString());
        if (bez)
            pridaj(QString(), teraz.value(QString()));
        const QString jedina = teraz.size() == 1 ? teraz.firstKey() : QString();

        QComboBox *cb = combo_akosti(vlastne, jedina);
        if (jedina.isEmpty())
            cb->lineEdit()->setPlaceholderText(pocty ? tr(QStringLiteral("rôzne — vyber"))
                                                     : tr(QStringLiteral("vyber alebo napíš")));
        cb->setMinimumWidth(150);
        QLabel *teraz_l = obycajny(casti.join(QStringLiteral(", ")));
        if (bez)
            teraz_l->setStyleSheet(QStringLiteral("color:") + ui_tema::color(QStringLiteral("warn")));
        g->addWidget(obycajny(nazov_skupiny(sk)), r, 0);
        g->addWidget(obycajny(QString::number(diely.size())), r, 1);
        g->addWidget(teraz_l, r, 2);
        g->addWidget(cb, r, 3);
        riadky.push_back({diely, cb, jedina});
        ++r;
    }
    g->setRowStretch(r, 1);

    auto *sa = new QScrollArea;
    sa->setWidgetResizable(true);
    sa->setWidget(vnutro);
    v->addWidget(sa, 1);

    auto *tl = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    tl->button(QDialogButtonBox::Ok)->setText(tr(QStringLiteral("Použiť")));
    tl->button(QDialogButtonBox::Cancel)->setText(tr(QStringLiteral("Zrušiť")));
    QObject::connect(tl, &QDialogButtonBox::accepted, dlg.get(), &QDialog::accept);
    QObject::connect(tl, &QDialogButtonBox::rejected, dlg.get(), &QDialog::reject);
    v->addWidget(tl);
    dlg->resize(620, std::min(700, 34 * static_cast<int>(riadky.size()) + 140));
    ui_tema::apply_native_titlebar(dlg.get());
    return {std::move(dlg), std::move(riadky)};
}

int pouzi_akosti(app::Okno &w, const std::vector<RiadokAkosti> &riadky)
{
    int n = 0;
    for (const RiadokAkosti &r : riadky) {
        const QString a = akost_z_comba(r.combo);
        if (a.isEmpty() || a == r.jedina)
            continue;
        n += nastav_akost(w, r.diely, a, false);
    }
    if (n > 0) {
        w.napln_zoznam();
        w.obnov_diel();
    }
    return n;
}

void akost_po_profiloch(app::Okno &w)
{
    if (w.diely.empty()) {
        w.statusBar()->showMessage(tr(QStringLiteral("Najprv otvor výkres.")));
        return;
    }
    auto [dlg, riadky] = dialog_akosti(w);
    if (app::spusti_dialog(*dlg) != QDialog::Accepted)
        return;
    const int n = pouzi_akosti(w, riadky);
    w.statusBar()->showMessage(tr(QStringLiteral("Akosť po profiloch — počet zmenených dielov: {n}."))
                                   .replace(QStringLiteral("{n}"), QString::number(n)));
}

} // namespace akosti
