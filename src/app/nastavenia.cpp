#include "app/nastavenia.h"

#include "app/akosti.h"
#include "app/o_programe.h"
#include "app/okno.h"
#include "ui/dialogy.h"
#include "ui/edicia.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSettings>

namespace app {

using ui_preklad::tr;

std::function<int(QDialog &)> spusti_dialog = [](QDialog &d) { return d.exec(); };

QString _nastavenie(const Okno &w, const QString &kluc, const QString &inak)
{
    if (!w._nast)
        return inak;
    const QVariant v = w._nast->value(kluc, inak);
    if (w._nast->status() != QSettings::NoError)
        return inak;
    // a one-item list may come back as a list
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

void nastavenia(Okno &w)
{
    QDialog dlg(&w);
    dlg.setWindowTitle(tr(QStringLiteral("Nastavenia")));
    auto *f = new QFormLayout(&dlg);

    auto *rezim = new QComboBox;
    rezim->setObjectName(QStringLiteral("rezim"));
    rezim->addItems({tr(QStringLiteral("Svetlý")), tr(QStringLiteral("Tmavý"))});
    rezim->setCurrentIndex(ui_tema::current_theme() == QLatin1String("dark") ? 1 : 0);
    f->addRow(tr(QStringLiteral("Režim")), rezim);

    // the languages by their own names, never translated
    auto *jazyk = new QComboBox;
    jazyk->setObjectName(QStringLiteral("jazyk"));
    for (const auto &[kod, meno] : ui_preklad::JAZYKY)
        jazyk->addItem(meno, kod);
    jazyk->setCurrentIndex(std::max(0, jazyk->findData(ui_preklad::jazyk())));
    f->addRow(tr(QStringLiteral("Jazyk")), jazyk);

    auto *tolerancia = new QDoubleSpinBox;
    tolerancia->setObjectName(QStringLiteral("tolerancia"));
    tolerancia->setRange(0.1, 5.0);
    tolerancia->setSingleStep(0.5);
    tolerancia->setDecimals(1);
    tolerancia->setValue(w.tol->value());
    f->addRow(tr(QStringLiteral("Tolerancia ±mm")), tolerancia);

    auto *kolizie = new QCheckBox(tr(QStringLiteral("kolízie dier")));
    kolizie->setObjectName(QStringLiteral("kolizie"));
    kolizie->setChecked(w.chk_kolizie->isChecked());
    f->addRow(kolizie);

    QCheckBox *aktualizacie = nullptr, *statistika = nullptr;
    if (edicia::ota_povolena()) {
        aktualizacie = new QCheckBox(tr(QStringLiteral("Automaticky kontrolovať aktualizácie")));
        aktualizacie->setObjectName(QStringLiteral("aktualizacie"));
        aktualizacie->setToolTip(tr(QStringLiteral(
            "Po štarte programu sa na pozadí (najviac raz za 24 hodín) overí, či nie je dostupná nová verzia. "
            "Aktualizáciu môžete vždy skontrolovať aj ručne (🔄 Skontrolovať aktualizácie…).")));
        aktualizacie->setChecked(ui_tema::kluc::aktualizacie_auto(w._nast.get()));
        f->addRow(aktualizacie);
        statistika = new QCheckBox(tr(QStringLiteral("Posielať anonymnú štatistiku inštalácie")));
        statistika->setObjectName(QStringLiteral("statistika"));
        statistika->setToolTip(tr(QStringLiteral(
            "Pri prvom spustení a najviac raz za 24 hodín sa odošle náhodné ID inštalácie, verzia programu, "
            "jazyk a verzia Windows. Žiadne meno, názov počítača, výkresy ani súbory.")));
        statistika->setChecked(ui_tema::kluc::statistika_anonymna(w._nast.get()));
        f->addRow(statistika);
    }

    QComboBox *akost = akosti::combo_akosti(akosti::vlastne_akosti(w), _nastavenie(w, QStringLiteral("akost")));
    akost->setObjectName(QStringLiteral("akost"));
    akost->setToolTip(tr(QStringLiteral("Predvyplní sa do výberu akosti v lište — dielom sa dá až tlačidlom "
                                        "„Pre všetky“ (akosť z výkresu sa sama neprepíše).")));
    f->addRow(tr(QStringLiteral("Predvolená akosť")), akost);

    auto *tlacidla = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(tlacidla, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(tlacidla, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    f->addRow(tlacidla);
    ui_tema::apply_native_titlebar(&dlg);

    if (spusti_dialog(dlg) != QDialog::Accepted)
        return;

    const QString tema = rezim->currentIndex() == 1 ? QStringLiteral("dark") : QStringLiteral("light");
    if (tema != ui_tema::current_theme())
        prepni_temu(w);
    // the toolbar controls report (and store) only a real change
    w.tol->setValue(tolerancia->value());
    w.chk_kolizie->setChecked(kolizie->isChecked());
    if (!w._nast)
        return;
    if (aktualizacie && statistika) {
        w._nast->setValue(QStringLiteral("aktualizacie/auto"), aktualizacie->isChecked());
        w._nast->setValue(QStringLiteral("statistika/anonymna"), statistika->isChecked());
    }
    const QString a = akosti::akost_z_comba(akost);
    w._nast->setValue(QStringLiteral("akost"), a);
    akosti::zapamataj_akost(w, a);
    if (!a.isEmpty() && akosti::akost_z_comba(w.akost_vsetky).isEmpty())
        w.akost_vsetky->setEditText(a);
    const QString kod = jazyk->currentData().toString();
    if (kod != ui_preklad::jazyk()) {
        w._nast->setValue(QStringLiteral("jazyk"), kod);
        dialogy::informacia(&w, tr(QStringLiteral("Jazyk")), tr(QStringLiteral("Jazyk sa zmení po reštarte aplikácie.")));
    }
}

} // namespace app
