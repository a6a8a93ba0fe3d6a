#include "app/ui_typ_diery.h"

#include "core/cisla.h"
#include "part/zavity.h"
#include "ui/dialogy.h"
#include "ui/ui_preklad.h"

#include "ui/qt_kompat.h"

#include <cmath>
#include <numbers>

namespace ui_typ_diery {

using dxf_diery::Diera;
using dxf_diery::Vysledok;

namespace {

// Short number form of diameters, positions and angles in the texts.
QString g(double x)
{
    return cisla::g(x);
}

bool je_oval(const Diera &d)
{
    return d.slot != 0.0 || d.slot_y != 0.0;
}

QDoubleSpinBox *pole(double od, double po)
{
    auto *e = new QDoubleSpinBox;
    e->setRange(od, po);
    e->setDecimals(2);
    e->setSuffix(QStringLiteral(" mm"));
    return e;
}

// Item data of a thread size: nominal diameter and tap drill.
QVariant data_rozmeru(const zavity::Riadok &r)
{
    return QVariantList{r.menovity, r.vrtak};
}

std::optional<std::pair<double, double>> z_dat(const QVariant &v)
{
    const QVariantList l = v.toList();
    if (l.size() != 2)
        return std::nullopt;
    return std::make_pair(l[0].toDouble(), l[1].toDouble());
}

} // namespace

TypDieryDialog::TypDieryDialog(QWidget *parent, const Vysledok &diel, const Diera &diera, Pocty pocty)
    : QDialog(parent), r(diel), d(diera)
{
    setWindowTitle(ui_preklad::tr(QStringLiteral("Závit / zahĺbenie diery")));
    auto *hlavny = new QVBoxLayout(this);

    hlavny->addWidget(new QLabel(ui_preklad::tr(QStringLiteral("Diera Ø{d} — plocha {f}, x {x}, y {y}"))
                                     .replace(QStringLiteral("{d}"), g(d.d))
                                     .replace(QStringLiteral("{f}"), d.plocha)
                                     .replace(QStringLiteral("{x}"), g(d.x))
                                     .replace(QStringLiteral("{y}"), g(d.y))));

    auto *typy = new QHBoxLayout;
    rb_obyc = new QRadioButton(ui_preklad::tr(QStringLiteral("Obyčajná diera")));
    rb_zavit = new QRadioButton(ui_preklad::tr(QStringLiteral("Závit")));
    rb_zahl = new QRadioButton(ui_preklad::tr(QStringLiteral("Zahĺbenie (pod zápustnú hlavu)")));
    _typ = new QButtonGroup(this);
    for (QRadioButton *b : {rb_obyc, rb_zavit, rb_zahl}) {
        _typ->addButton(b);
        typy->addWidget(b);
    }
    hlavny->addLayout(typy);

    box_obyc = new QGroupBox(ui_preklad::tr(QStringLiteral("Obyčajná diera")));
    auto *f_obyc = new QFormLayout(box_obyc);
    ed_priemer = pole(0.5, 500);
    f_obyc->addRow(ui_preklad::tr(QStringLiteral("Priemer")), ed_priemer);
    hlavny->addWidget(box_obyc);

    box_zavit = new QGroupBox(ui_preklad::tr(QStringLiteral("Závit")));
    auto *f_zavit = new QFormLayout(box_zavit);
    cb_norma = new QComboBox;
    for (const auto &p : zavity::POPIS_NORIEM())
        cb_norma->addItem(ui_preklad::tr(p.popis), p.kod);
    cb_rozmer = new QComboBox;
    ch_lavy = new QCheckBox(ui_preklad::tr(QStringLiteral("ľavý závit (LH)")));
    lb_zavit = new QLabel;
    lb_zavit->setWordWrap(true);
    f_zavit->addRow(ui_preklad::tr(QStringLiteral("Druh")), cb_norma);
    f_zavit->addRow(ui_preklad::tr(QStringLiteral("Rozmer")), cb_rozmer);
    f_zavit->addRow(QString(), ch_lavy);
    f_zavit->addRow(lb_zavit);
    hlavny->addWidget(box_zavit);

    box_zahl = new QGroupBox(ui_preklad::tr(QStringLiteral("Zahĺbenie")));
    auto *f_zahl = new QFormLayout(box_zahl);
    ed_D = pole(1, 600);
    cb_uhol = new QComboBox;
    cb_uhol->setEditable(true);
    for (double u : UHLY)
        cb_uhol->addItem(g(u));
    ed_t = pole(0, 200);
    cb_strana = new QComboBox;
    cb_strana->addItem(ui_preklad::tr(QStringLiteral("z tejto strany (plocha {f})"))
                           .replace(QStringLiteral("{f}"), d.plocha),
                       false);
    const QString druha = upravy::druha_strana(r, d.plocha);
    if (!druha.isEmpty())
        cb_strana->addItem(ui_preklad::tr(QStringLiteral("z druhej strany (plocha {f})"))
                               .replace(QStringLiteral("{f}"), druha),
                           true);
    auto *poznamka = new QLabel(
        ui_preklad::tr(QStringLiteral("Hĺbka sa dopočíta z Ø a uhla — ak výkres udáva inú, prepíš ju.")));
    poznamka->setWordWrap(true);
    f_zahl->addRow(ui_preklad::tr(QStringLiteral("Ø pri povrchu")), ed_D);
    f_zahl->addRow(ui_preklad::tr(QStringLiteral("Uhol °")), cb_uhol);
    f_zahl->addRow(ui_preklad::tr(QStringLiteral("Hĺbka")), ed_t);
    f_zahl->addRow(ui_preklad::tr(QStringLiteral("Strana")), cb_strana);
    f_zahl->addRow(poznamka);
    hlavny->addWidget(box_zahl);

    box_rozsah = new QGroupBox(ui_preklad::tr(QStringLiteral("Zmeniť")));
    auto *v_rozsah = new QVBoxLayout(box_rozsah);
    rb_jedna = new QRadioButton(ui_preklad::tr(QStringLiteral("len túto dieru")));
    rb_diel = new QRadioButton(ui_preklad::tr(QStringLiteral("všetky rovnaké diery Ø{d} v tomto diele ({n})"))
                                   .replace(QStringLiteral("{d}"), g(d.d))
                                   .replace(QStringLiteral("{n}"), QString::number(pocty.v_diele)));
    rb_vsetky = new QRadioButton(
        ui_preklad::tr(QStringLiteral("všetky rovnaké diery Ø{d} vo všetkých dieloch ({n} v {k} dieloch)"))
            .replace(QStringLiteral("{d}"), g(d.d))
            .replace(QStringLiteral("{n}"), QString::number(pocty.spolu))
            .replace(QStringLiteral("{k}"), QString::number(pocty.dielov)));
    _rozsah = new QButtonGroup(this);
    for (QRadioButton *b : {rb_jedna, rb_diel, rb_vsetky}) {
        _rozsah->addButton(b);
        v_rozsah->addWidget(b);
    }
    rb_jedna->setChecked(true);
    rb_diel->setEnabled(pocty.v_diele > 1);
    rb_vsetky->setEnabled(pocty.spolu > pocty.v_diele);
    hlavny->addWidget(box_rozsah);

    auto *tlacidla = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(tlacidla, &QDialogButtonBox::accepted, this, &TypDieryDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &TypDieryDialog::reject);
    hlavny->addWidget(tlacidla);

    // Presets, before the signals that recompute the depth are connected.
    _t_rucne = false;
    ed_priemer->setValue(d.d);
    _nastav_zavit_z_diery();
    if (d.zahlbenie) {
        ed_D->setValue(d.zahlbenie->priemer);
        cb_uhol->setCurrentText(g(d.zahlbenie->uhol));
        ed_t->setValue(d.zahlbenie->hlbka);
        _t_rucne = true;
        cb_strana->setCurrentIndex(!d.strana.isEmpty() && cb_strana->count() == 2 ? 1 : 0);
    } else {
        const zavity::NavrhZahlbenia n = zavity::zahlbenie_navrh(d.d, 90.0);
        ed_D->setValue(n.D);
        ed_t->setValue(n.t);
    }
    (d.zavit ? rb_zavit : d.zahlbenie ? rb_zahl : rb_obyc)->setChecked(true);

    connect(cb_norma, &QComboBox::currentIndexChanged, this, [this] { _napln_rozmery(); });
    connect(cb_rozmer, &QComboBox::currentIndexChanged, this, [this] { _popis_zavitu(); });
    connect(ch_lavy, &QCheckBox::toggled, this, [this] { _popis_zavitu(); });
    connect(ed_D, &QDoubleSpinBox::valueChanged, this, [this] { _prepocitaj_t(); });
    connect(cb_uhol, &QComboBox::currentTextChanged, this, [this] { _prepocitaj_t(); });
    connect(ed_t, &QDoubleSpinBox::valueChanged, this, [this] { _t_zmenena(); });
    connect(_typ, &QButtonGroup::buttonToggled, this, [this] { _ukaz(); });
    _ukaz();
}

double TypDieryDialog::_uhol() const
{
    QString t = cb_uhol->currentText();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.remove(QStringLiteral("°"));
    bool ok = false;
    const double u = t.trimmed().toDouble(&ok);
    return ok ? u : 0.0;
}

void TypDieryDialog::_prepocitaj_t()
{
    if (_t_rucne)
        return;
    const double u = _uhol();
    if (!(u > 0 && u < 180))
        return;
    const double t = std::max(0.0, (ed_D->value() - d.d) / 2 / std::tan(u / 2 * std::numbers::pi / 180.0));
    const QSignalBlocker b(ed_t);
    ed_t->setValue(cisla::zaokruhli(t, 2));
}

void TypDieryDialog::_t_zmenena()
{
    _t_rucne = true;
}

void TypDieryDialog::_ukaz()
{
    box_obyc->setVisible(rb_obyc->isChecked());
    box_zavit->setVisible(rb_zavit->isChecked());
    box_zahl->setVisible(rb_zahl->isChecked());
    adjustSize();
}

void TypDieryDialog::_nastav_zavit_z_diery()
{
    QString norma = QStringLiteral("M");
    QString nazov;
    if (d.zavit) {
        nazov = d.zavit_nazov;
        bool najdene = false;
        for (const zavity::Norma &n : zavity::NORMY()) {
            for (const zavity::Riadok &riadok : n.riadky) {
                const bool zhoda =
                    nazov.isEmpty() ? std::fabs(riadok.menovity - d.d) < 0.02 : riadok.nazov == nazov;
                if (zhoda) {
                    norma = n.kod;
                    nazov = riadok.nazov;
                    najdene = true;
                    break;
                }
            }
            if (najdene)
                break;
        }
        ch_lavy->setChecked(d.zavit_lavy);
    } else {
        const std::vector<zavity::Navrh> navrhy = zavity::navrhy(d.d);
        if (!navrhy.empty()) {
            norma = navrhy.front().norma;
            nazov = navrhy.front().nazov;
        }
    }
    {
        const QSignalBlocker b(cb_norma);
        const int i = cb_norma->findData(norma);
        cb_norma->setCurrentIndex(i >= 0 ? i : 0);
    }
    _napln_rozmery();
    if (!nazov.isEmpty()) {
        const int i = cb_rozmer->findText(nazov, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            cb_rozmer->setCurrentIndex(i);
    }
    _popis_zavitu();
}

void TypDieryDialog::_napln_rozmery()
{
    const QString norma = cb_norma->currentData().toString();
    {
        const QSignalBlocker b(cb_rozmer);
        cb_rozmer->clear();
        int najlepsi = -1;
        double najmensia = 0.0;
        if (const auto *riadky = zavity::riadky(norma)) {
            for (const zavity::Riadok &riadok : *riadky) {
                cb_rozmer->addItem(riadok.nazov, data_rozmeru(riadok));
                const double vzd = std::min(std::fabs(riadok.menovity - d.d), std::fabs(riadok.vrtak - d.d));
                if (najlepsi < 0 || vzd < najmensia) {
                    najlepsi = cb_rozmer->count() - 1;
                    najmensia = vzd;
                }
            }
        }
        if (najlepsi >= 0)
            cb_rozmer->setCurrentIndex(najlepsi);
    }
    _popis_zavitu();
}

void TypDieryDialog::_popis_zavitu()
{
    const auto rozmer = cb_rozmer->currentIndex() >= 0 ? z_dat(cb_rozmer->currentData()) : std::nullopt;
    if (!rozmer) {
        lb_zavit->setText(QString());
        return;
    }
    const auto [dm, v] = *rozmer;
    // clang-format off
    QString text = ui_preklad::tr(QStringLiteral("Menovitý Ø {dm} mm, vrták pod závit Ø {v} mm. NC1 zapíše Ø {dm} a značku závitu („{g}“) — druh ani stúpanie NC1 nenesie."));
    // clang-format on
    text.replace(QStringLiteral("{dm}"), g(dm))
        .replace(QStringLiteral("{v}"), g(v))
        .replace(QStringLiteral("{g}"), ch_lavy->isChecked() ? QStringLiteral("l") : QStringLiteral("g"));
    if (std::fabs(dm - d.d) > 0.05 && std::fabs(v - d.d) > 0.5)
        text += QLatin1Char('\n') +
                ui_preklad::tr(QStringLiteral("⚠ Nakreslená diera Ø{d} nesedí s týmto závitom."))
                    .replace(QStringLiteral("{d}"), g(d.d));
    lb_zavit->setText(text);
}

void TypDieryDialog::accept()
{
    if (rb_zahl->isChecked()) {
        const double u = _uhol();
        if (!(ed_D->value() > d.d && u > 0 && u < 180)) {
            dialogy::varovanie(this, ui_preklad::tr(QStringLiteral("Zahĺbenie")),
                               ui_preklad::tr(QStringLiteral(
                                   "Ø zahĺbenia musí byť väčší ako diera a uhol medzi 0 a 180°.")));
            return;
        }
    }
    QDialog::accept();
}

Volba TypDieryDialog::volba() const
{
    Volba v;
    v.rozsah = rb_vsetky->isChecked() ? QStringLiteral("vsetky")
               : rb_diel->isChecked() ? QStringLiteral("diel")
                                      : QStringLiteral("diera");
    if (rb_zavit->isChecked()) {
        v.typ = QStringLiteral("zavit");
        const auto rozmer = cb_rozmer->currentIndex() >= 0 ? z_dat(cb_rozmer->currentData()) : std::nullopt;
        v.menovity = rozmer ? rozmer->first : d.d;
        v.lavy = ch_lavy->isChecked();
        v.nazov = cb_rozmer->currentText();
    } else if (rb_zahl->isChecked()) {
        v.typ = QStringLiteral("zahl");
        v.D = ed_D->value();
        v.t = ed_t->value();
        v.uhol = _uhol();
        v.druha = cb_strana->currentData().toBool();
    } else {
        v.typ = QStringLiteral("obyc");
        v.priemer = ed_priemer->value();
    }
    return v;
}

void pouzi(const Vysledok &r, Diera &d, const Volba &volba)
{
    if (volba.typ == QLatin1String("zavit")) {
        upravy::nastav_zavit(d, volba.menovity, volba.lavy, volba.nazov);
    } else if (volba.typ == QLatin1String("zahl")) {
        // The thread gives way to the countersink in one change: the copy is
        // made plain and countersunk, and replaces the hole only when the
        // countersink is accepted.
        Diera nova = d;
        if (nova.zavit)
            upravy::nastav_obycajnu(nova);
        upravy::nastav_zahlbenie(r, nova, volba.D, volba.t, volba.uhol, volba.druha);
        d = nova;
    } else {
        upravy::nastav_obycajnu(d, volba.priemer);
    }
}

void typ_diery(const PrikazOkna &okno)
{
    if (okno.aktual < 0 || okno.aktual >= int(okno.diely.size()) || !okno.uprava)
        return;
    const DielOkna &d = okno.diely[std::size_t(okno.aktual)];
    const QString titul = ui_preklad::tr(QStringLiteral("Závit / zahĺbenie"));
    if (okno.riadok < 0 || okno.riadok >= int(okno.riadky.size()) ||
        okno.riadky[std::size_t(okno.riadok)] >= d.r->diery.size()) {
        dialogy::informacia(okno.okno, titul,
                            ui_preklad::tr(QStringLiteral("Najprv vyber dieru v tabuľke.")));
        return;
    }
    const std::size_t i_h = okno.riadky[std::size_t(okno.riadok)];
    const Diera h = d.r->diery[i_h];
    if (je_oval(h)) {
        dialogy::informacia(
            okno.okno, titul,
            ui_preklad::tr(QStringLiteral("Oválna diera nemôže byť závit ani mať zahĺbenie.")));
        return;
    }

    // Same holes of every part, found once before the dialog opens; the
    // chosen hole is compared by value, as one of the displayed part's holes.
    struct Ciel
    {
        int diel;
        std::vector<std::size_t> diery;
    };
    Ciel v_diele{okno.aktual, upravy::rovnake_diery(*d.r, d.r->diery[i_h])};
    std::vector<Ciel> ine;
    for (int i = 0; i < int(okno.diely.size()); ++i) {
        if (i == okno.aktual)
            continue;
        const Vysledok &r = *okno.diely[std::size_t(i)].r;
        if (!(r.h > 0 && r.b > 0))
            continue;
        std::vector<std::size_t> rovnake = upravy::rovnake_diery(r, h);
        if (!rovnake.empty())
            ine.push_back({i, std::move(rovnake)});
    }
    Pocty pocty;
    pocty.v_diele = int(v_diele.diery.size());
    pocty.spolu = pocty.v_diele;
    for (const Ciel &c : ine)
        pocty.spolu += int(c.diery.size());
    pocty.dielov = int(ine.size()) + 1;

    Volba volba;
    {
        TypDieryDialog dialog(okno.okno, *d.r, h, pocty);
        const bool prijaty = okno.spusti ? okno.spusti(dialog) : dialog.exec() == QDialog::Accepted;
        if (!prijaty)
            return;
        volba = dialog.volba();
    }

    std::vector<Ciel> ciele;
    if (volba.rozsah == QLatin1String("diera")) {
        ciele.push_back({okno.aktual, {i_h}});
    } else {
        ciele.push_back(v_diele);
        if (volba.rozsah == QLatin1String("vsetky"))
            ciele.insert(ciele.end(), ine.begin(), ine.end());
    }

    QStringList chyby;
    int zmenene = 0;
    for (const Ciel &c : ciele) {
        const DielOkna &x = okno.diely[std::size_t(c.diel)];
        int n = 0;
        for (std::size_t i : c.diery) {
            Diera &diera = x.r->diery[i];
            try {
                pouzi(*x.r, diera, volba);
                ++n;
            } catch (const upravy::ChybaUpravy &e) {
                chyby << x.vykres + QStringLiteral(" · ") + x.r->pozicia + QStringLiteral(": ") +
                             diera.plocha + QStringLiteral(" x=") + g(diera.x) + QStringLiteral(" y=") +
                             g(diera.y) + QStringLiteral(" — ") + e.sprava();
            }
        }
        if (n > 0 && c.diel != okno.aktual) {
            x.hist->zapis(*x.r);
            x.ulozene->clear();
            if (okno.obnov_polozku)
                okno.obnov_polozku(c.diel);
        }
        zmenene += n;
    }
    if (zmenene > 0) {
        if (okno.zmenene)
            okno.zmenene();
        if (okno.klik_diera)
            okno.klik_diera(h.plocha, h.x, h.y);
    }
    if (okno.stav)
        okno.stav(ui_preklad::tr(QStringLiteral("Zmenených dier: {n}"))
                      .replace(QStringLiteral("{n}"), QString::number(zmenene)));
    if (!chyby.isEmpty()) {
        QString text = ui_preklad::tr(QStringLiteral("Niektoré diery sa zmeniť nedali:")) +
                       QLatin1Char('\n') + chyby.mid(0, MAX_RIADKOV_CHYB).join(QLatin1Char('\n'));
        if (chyby.size() > MAX_RIADKOV_CHYB)
            text += QStringLiteral("\n…");
        dialogy::varovanie(okno.okno, titul, text);
    }
}

} // namespace ui_typ_diery
