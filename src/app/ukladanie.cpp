#include "app/ukladanie.h"

#include "app/okno.h"
#include "check/nazvy_suborov.h"
#include "check/samokontrola.h"
#include "core/zapis.h"
#include "preview/vykres_pdf.h"
#include "ui/dialogy.h"
#include "ui/ui_preklad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStatusBar>
#include <QUrl>

namespace ukladanie {

using app::Diel;
using app::DielPtr;
using app::Diely;
using ui_preklad::tr;

QString nazov_nc1(const Diel &d)
{
    return samokontrola::nazov_suboru({d.r.pozicia});
}

QString zapis(Diel &d, const QString &vystup)
{
    if (!QDir().mkpath(vystup))
        throw zapis::ChybaZapisu(vystup, tr(QStringLiteral("priečinok sa nedá vytvoriť")));
    const QString cesta = QDir(vystup).filePath(nazov_nc1(d));
    zapis::zapis_subor(cesta, nc1_bajty(d.nc1()));
    d.ulozene = QFileInfo(cesta).fileName();
    return cesta;
}

std::vector<std::pair<DielPtr, DielPtr>> kolizie(const Diely &diely, const Diely &ostatne)
{
    std::vector<std::pair<DielPtr, DielPtr>> out;
    std::vector<QString> mena;
    for (const DielPtr &d : diely)
        mena.push_back(nazov_nc1(*d).toCaseFolded());
    const QSet<const Diel *> v_dieloch = [&] {
        QSet<const Diel *> s;
        for (const DielPtr &d : diely)
            s.insert(d.get());
        return s;
    }();
    for (size_t i = 0; i < diely.size(); ++i) {
        for (size_t j = i + 1; j < diely.size(); ++j)
            if (mena[i] == mena[j] && diely[i]->r.pozicia != diely[j]->r.pozicia)
                out.emplace_back(diely[i], diely[j]);
        for (const DielPtr &o : ostatne)
            if (!v_dieloch.contains(o.get()) && o->r.pozicia != diely[i]->r.pozicia &&
                nazov_nc1(*o).toCaseFolded() == mena[i])
                out.emplace_back(diely[i], o);
    }
    return out;
}

namespace {

QString meno_dielu(const Diel &d)
{
    return QStringLiteral("%1 (%2) → %3").arg(d.r.pozicia, d.vykres, nazov_nc1(d));
}

// Names every colliding pair and asks; true when nothing collides or the user
// answered Yes.
bool potvrd_kolizie(app::Okno &w, const std::vector<std::pair<DielPtr, DielPtr>> &pary)
{
    if (pary.empty())
        return true;
    QStringList riadky;
    for (const auto &p : pary)
        riadky << meno_dielu(*p.first) + QStringLiteral("  ↔  ") + meno_dielu(*p.second);
    const QString text = tr(QStringLiteral("Tieto diely dostanú rovnaký názov NC1 súboru a jeden by prepísal druhý:")) +
                         QStringLiteral("\n\n") + riadky.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                         tr(QStringLiteral("Uložiť aj tak?"));
    return dialogy::ano_nie(&w, tr(QStringLiteral("Rovnaký názov NC1 súboru")), text);
}

// Parts of the window that were saved already (their files lie in the folder).
Diely ulozene_diely(const app::Okno &w)
{
    Diely out;
    for (const DielPtr &d : w.diely)
        if (!d->ulozene.isEmpty())
            out.push_back(d);
    return out;
}

} // namespace

void uloz(app::Okno &w)
{
    const DielPtr d = w.aktual;
    if (!d || !d->podporovany())
        return;
    const QStringList p = d->problemy();
    if (!p.isEmpty()) {
        QStringList riadky;
        for (qsizetype i = 0; i < p.size() && i < 15; ++i)
            riadky << ui_preklad::preloz_hlasenie(QStringLiteral("samokontrola: ") + p.at(i));
        dialogy::varovanie(&w, tr(QStringLiteral("Neuložené")),
                           tr(QStringLiteral("Samokontrola NC1 našla chyby — na stroj by išlo chybné NC1. Oprav diel "
                                             "(✏ Upraviť):")) +
                               QStringLiteral("\n\n") + riadky.join(QLatin1Char('\n')));
        return;
    }
    if (!d->povodny.kontrola.isEmpty()) {
        QStringList vyhrady;
        for (const QString &s : d->povodny.kontrola) {
            const QString t = ui_preklad::preloz_hlasenie(s);
            if (!vyhrady.contains(t))
                vyhrady << t;
        }
        const QString text = tr(QStringLiteral("Automatická kontrola mala výhrady:")) + QStringLiteral("\n\n") +
                             vyhrady.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                             (d->hist.zmenene() ? tr(QStringLiteral("Diel si upravil ručne."))
                                                : tr(QStringLiteral("Diel NIE JE upravený."))) +
                             QStringLiteral("\n\n") + tr(QStringLiteral("Uložiť NC1 aj tak?"));
        if (!dialogy::ano_nie(&w, tr(QStringLiteral("Uložiť?")), text))
            return;
    }
    if (d->r.akost.isEmpty() && !dialogy::ano_nie(&w, tr(QStringLiteral("Bez akosti")),
                                                  tr(QStringLiteral("Akosť nie je zadaná. Uložiť bez nej?"))))
        return;
    if (!potvrd_kolizie(w, kolizie({d}, ulozene_diely(w))))
        return;
    QString cesta;
    try {
        cesta = zapis(*d, w.vystup);
    } catch (const zapis::ChybaZapisu &e) {
        dialogy::kriticka(&w, tr(QStringLiteral("NC1 sa nepodarilo uložiť")),
                          QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(e.cesta), e.dovod));
        return;
    }
    w.statusBar()->showMessage(tr(QStringLiteral("Uložené: {path}")).replace(QStringLiteral("{path}"), cesta));
    w.obnov_diel();
    w.napln_zoznam();
}

void uloz_zelene(app::Okno &w)
{
    Diely zelene;
    int bez_nc1 = 0;
    for (const DielPtr &d : w.diely) {
        if (d->stav() != app::STAV_OK || !d->problemy().isEmpty())
            continue;
        // a part without section data has no NC1 text: an empty file helps no one
        if (!d->podporovany() || d->nc1().isEmpty()) {
            ++bez_nc1;
            continue;
        }
        zelene.push_back(d);
    }
    const QString preskocene =
        tr(QStringLiteral("{n} dielov bez NC1 preskočených.")).replace(QStringLiteral("{n}"), QString::number(bez_nc1));
    if (zelene.empty()) {
        if (bez_nc1 > 0)
            w.statusBar()->showMessage(preskocene);
        return;
    }
    int bez_akosti = 0;
    for (const DielPtr &d : zelene)
        bez_akosti += d->r.akost.isEmpty() ? 1 : 0;
    QString text = tr(QStringLiteral("Uložiť {n} NC1 do\n{vystup}?"))
                       .replace(QStringLiteral("{n}"), QString::number(zelene.size()))
                       .replace(QStringLiteral("{vystup}"), w.vystup);
    if (bez_akosti)
        text += QStringLiteral("\n\n") +
                tr(QStringLiteral("{n} z nich nemá akosť.")).replace(QStringLiteral("{n}"), QString::number(bez_akosti));
    if (bez_nc1)
        text += QStringLiteral("\n\n") + preskocene;
    if (!dialogy::ano_nie(&w, tr(QStringLiteral("Uložiť všetky zelené")), text))
        return;
    if (!potvrd_kolizie(w, kolizie(zelene, ulozene_diely(w))))
        return;
    int n = 0;
    QStringList zlyhania;
    for (const DielPtr &d : zelene) {
        try {
            zapis(*d, w.vystup);
            ++n;
        } catch (const zapis::ChybaZapisu &e) {
            zlyhania << QStringLiteral("%1 (%2): %3").arg(nazov_nc1(*d), d->r.pozicia, e.dovod);
        }
    }
    w.napln_zoznam();
    w.obnov_diel();
    QString stav = tr(QStringLiteral("Uložených {n} NC1 → {vystup}"))
                       .replace(QStringLiteral("{n}"), QString::number(n))
                       .replace(QStringLiteral("{vystup}"), w.vystup);
    if (bez_nc1)
        stav += QStringLiteral("; ") + preskocene;
    w.statusBar()->showMessage(stav);
    if (!zlyhania.isEmpty())
        dialogy::varovanie(&w, tr(QStringLiteral("NC1 sa nepodarilo uložiť")),
                           tr(QStringLiteral("Tieto súbory sa nepodarilo zapísať (ostatné sú uložené):")) +
                               QStringLiteral("\n\n") + zlyhania.join(QLatin1Char('\n')));
}

std::function<void(const QString &)> otvor_pdf = [](const QString &cesta) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(cesta)); // the outcome is not needed
};

QString rezim_kot(const app::Okno &w)
{
    return w._rezim_kot();
}

void pdf_vykres(app::Okno &w)
{
    const DielPtr d = w.aktual;
    if (!d || !d->podporovany()) {
        dialogy::informacia(&w, tr(QStringLiteral("PDF výkres")), tr(QStringLiteral("Diel nemá NC1 — nie je z čoho kresliť.")));
        return;
    }
    const QString cesta = dialogy::sluzba().uloz_subor(&w, tr(QStringLiteral("Uložiť PDF výkres")),
                                                       QDir(w.vystup).filePath(vykres_pdf::nazov_pdf(d->r.pozicia)),
                                                       QStringLiteral("PDF (*.pdf)"));
    if (cesta.isEmpty())
        return;
    try {
        vykres_pdf::uloz_pdf(cesta, d->nc1(), w.chk_zozadu && w.chk_zozadu->isChecked(), d->vykres, std::nullopt,
                             rezim_kot(w));
    } catch (const std::exception &e) {
        dialogy::kriticka(&w, tr(QStringLiteral("PDF výkres")),
                          tr(QStringLiteral("PDF sa nepodarilo uložiť:")) + QLatin1Char('\n') + QString::fromUtf8(e.what()));
        return;
    }
    w.statusBar()->showMessage(tr(QStringLiteral("PDF výkres uložený: {}")).replace(QStringLiteral("{}"), cesta), 8000);
    if (otvor_pdf)
        otvor_pdf(cesta);
}

} // namespace ukladanie
