// The selected part's display and its edits: selection, refresh of the part
// panes, the red marks, edit mode with undo, the header form, the hole table
// and profile substitution with re-reading of the drawing.
#include "app/okno.h"
#include "app/app.h"
#include "app/akosti.h"

#include "app/panel_dielu.h"
#include "app/ui_typ_diery.h"
#include "conversion/dxf_diery_spracuj.h"
#include "loading/dxf_chyby.h"
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"
#include "part/upravy.h"
#include "preview/nc1_kreslenie.h"
#include "readers/common/dxf_diery_pohlad.h"
#include "ui/dialogy.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <cmath>

namespace app {


namespace {

nc1_kreslenie::Nc1Pohlad *nahlad(QWidget *w) { return qobject_cast<nc1_kreslenie::Nc1Pohlad *>(w); }

// Whole millimetres, a half to the even neighbour.
double cele_mm(double v) { return std::nearbyint(v); }

double na_desatiny(double v, int n)
{
    const double k = std::pow(10.0, n);
    return std::nearbyint(v * k) / k;
}

} // namespace

ObrazokView *Okno::obrazok() const { return qobject_cast<ObrazokView *>(orig); }

void Okno::_pripoj_panel()
{
    nastav_original(new ObrazokView);
    ed_dlzka->setRange(1, 100000);
    ed_dlzka->setDecimals(2);
    tab->setHorizontalHeaderLabels({ui_preklad::tr(QStringLiteral("Plocha")), QStringLiteral("x"), QStringLiteral("y"),
                                    QStringLiteral("Ø"), ui_preklad::tr(QStringLiteral("Typ"))});
    connect(btn_uprava, &QPushButton::toggled, this, [this](bool on) { rezim_uprav(on); });
    connect(btn_koniec, &QPushButton::clicked, this, [this] { operacia([](dxf_diery::Vysledok &r) { upravy::otoc_koniec(r); }); });
    connect(btn_prevrat, &QPushButton::clicked, this, [this] { operacia([](dxf_diery::Vysledok &r) { upravy::prevrat(r); }); });
    connect(btn_vymen, &QPushButton::clicked, this, [this] { operacia([](dxf_diery::Vysledok &r) { upravy::vymen_plochy(r); }); });
    connect(btn_zrkadli, &QPushButton::clicked, this, [this] { zrkadli(); });
    connect(btn_spat, &QPushButton::clicked, this, [this] { spat(); });
    connect(btn_vpred, &QPushButton::clicked, this, [this] { vpred(); });
    connect(btn_obnov, &QPushButton::clicked, this, [this] { obnov(); });
    connect(btn_pridaj, &QPushButton::clicked, this, [this] { pridaj_dieru(); });
    connect(btn_zmaz, &QPushButton::clicked, this, [this] { zmaz_dieru(); });
    connect(btn_typ, &QPushButton::clicked, this, [this] { typ_diery(); });
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, [this] { spat(); });
    connect(new QShortcut(QKeySequence::Redo, this), &QShortcut::activated, this, [this] { vpred(); });
    connect(new QShortcut(QKeySequence::Delete, tab), &QShortcut::activated, this, [this] { zmaz_dieru(); });
    connect(tab, &QTableWidget::cellDoubleClicked, this, [this](int, int stlpec) {
        if (stlpec == 4 && btn_uprava->isChecked())
            typ_diery();
    });
    connect(tab, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) { oznac_riadok(row); });
    connect(tab, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *i) { zmena_tabulky(i); });
    connect(spravy, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { ukaz_hlasenie(i); });
    connect(ed_akost->lineEdit(), &QLineEdit::editingFinished, this, [this] { zmena_hlavicky(); });
    connect(ed_akost, &QComboBox::activated, this, [this](int) { zmena_hlavicky(); });
    connect(ed_pocet, &QSpinBox::editingFinished, this, [this] { zmena_hlavicky(); });
    connect(ed_dlzka, &QDoubleSpinBox::editingFinished, this, [this] { zmena_hlavicky(); });
    connect(ed_profil, &QComboBox::activated, this, [this](int) { zmena_profilu(); });
    connect(ed_profil->lineEdit(), &QLineEdit::editingFinished, this, [this] { zmena_profilu(); });
    if (auto *n = nahlad(nc1)) {
        connect(n, &nc1_kreslenie::Nc1Pohlad::dieraKliknuta, this, [this](const QString &f, double x, double y) { klik_diera(f, x, y); });
        connect(n, &nc1_kreslenie::Nc1Pohlad::novaDiera, this, [this](const QString &f, double x, double y) { klik_nova(f, x, y); });
    }
}

void Okno::vyber(int row)
{
    if (row < 0 || row >= int(_zobrazene.size()))
        return;
    aktual = _zobrazene[std::size_t(row)];
    btn_uprava->setChecked(false);
    if (auto *o = obrazok()) {
        bool cely = false;
        auto s = _scena_dielu(*aktual, &cely);
        o->nastav_scenu(std::move(s), cely);
    }
    if (auto *n = nahlad(nc1))
        n->novy_diel();
    obnov_diel();
    _obnov_vykroj_akcie();
}

std::shared_ptr<QGraphicsScene> Okno::_scena_dielu(const Diel &d, bool *cely)
{
    if (!d.original)
        return obrazok_originalu::chybova_scena(QString());
    QString sprava;
    try {
        return d.original->scena(d.r.pozicia, d.r.montaz_pohlady, cely);
    } catch (const dxf_poistka::ChybaPrevodu &e) {
        sprava = QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        const auto s = dxf_chyby::sprava_poskodeny(d.vykres, e);
        if (!s || s->isEmpty())
            throw;
        sprava = *s;
    }
    statusBar()->showMessage(sprava);
    if (cely)
        *cely = false;
    return obrazok_originalu::chybova_scena(sprava);
}

void Okno::obnov_diel()
{
    if (!aktual)
        return;
    Diel &d = *aktual;
    const dxf_diery::Vysledok &r = d.r;
    lbl_diel->setText(info_dielu(d));
    lbl_nazov->setText(d.vykres + QStringLiteral(" · poz. ") + r.pozicia + QStringLiteral(" — ") + QString::number(r.pocet) +
                       QStringLiteral("× ") + r.profil + QStringLiteral("  ") + cislo_g(r.dlzka) + QStringLiteral(" mm"));
    const auto riadky = riadky_sprav(d, false);
    spravy->clear();
    for (const auto &l : riadky) {
        auto *item = new QListWidgetItem((_miesta(l.text).isEmpty() ? QString() : QStringLiteral("👉 ")) + l.text);
        item->setForeground(QColor(l.farba));
        spravy->addItem(item);
    }
    if (auto *n = nahlad(nc1))
        n->nastav_znacky({});
    _plnim = true;
    ed_profil->setEditText(profil_dielu(d));
    ed_akost->setEditText(r.akost);
    ed_pocet->setValue(std::max(1, r.pocet));
    ed_dlzka->setValue(r.dlzka);
    _ukazany_pocet = ed_pocet->value();
    _ukazana_dlzka = ed_dlzka->value();
    tab->setRowCount(0);
    _riadky = poradie_dier(r.diery);
    tab->setRowCount(int(_riadky.size()));
    for (int i = 0; i < int(_riadky.size()); ++i) {
        const dxf_diery::Diera &h = r.diery[_riadky[std::size_t(i)]];
        const QStringList bunky = {h.plocha, cislo_g(h.x), cislo_g(h.y), cislo_g(h.d), upravy::typ_diery(h)};
        for (int j = 0; j < bunky.size(); ++j) {
            auto *item = new QTableWidgetItem(bunky.at(j));
            if (j == 4)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            tab->setItem(i, j, item);
        }
    }
    _plnim = false;
    if (auto *n = nahlad(nc1))
        n->nastav_nc1(d.nc1());
    btn_uloz->setEnabled(d.podporovany());
    btn_uprava->setEnabled(d.podporovany());
    ed_profil->setEnabled(true);
    rezim_uprav(btn_uprava->isChecked());
    _obnov_polozku();
}

void Okno::rezim_uprav(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{btn_pridaj, btn_zmaz, btn_typ, btn_koniec, btn_prevrat, btn_zrkadli,
                                                       btn_vymen, btn_spat, btn_vpred, btn_obnov, ed_akost, ed_pocet, ed_dlzka})
        w->setEnabled(on);
    ed_akost->setEnabled(true);
    if (aktual) {
        const dxf_diery::Vysledok &r = aktual->r;
        if (on) {
            btn_koniec->setEnabled(upravy::moze_otocit_koniec(r));
            btn_prevrat->setEnabled(upravy::moze_prevratit(r));
            btn_vymen->setEnabled(upravy::moze_vymenit(r));
        }
        btn_vymen->setText(r.kod == QLatin1String("L") ? ui_preklad::tr(QStringLiteral("⇆ Vymeniť ramená v↔u")) : ui_preklad::tr(QStringLiteral("⇆ Vymeniť plochy o↔u")));
        QString koniec = ui_preklad::tr(QStringLiteral("⇄ Otočiť koniec↔koniec"));
        if (r.kod == QLatin1String("U"))
            koniec += QStringLiteral("  (+ ") + ui_preklad::tr(QStringLiteral("hore↔dole")) + QLatin1Char(')');
        btn_koniec->setText(koniec);
    }
    tab->setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            : QAbstractItemView::NoEditTriggers);
    if (auto *n = nahlad(nc1))
        n->nastav_upravu(on);
    btn_uprava->setText(on ? ui_preklad::tr(QStringLiteral("✏ Úpravy zapnuté — klik do NC1 pridá dieru")) : ui_preklad::tr(QStringLiteral("✏ Upraviť")));
}

// ------------------------------------------------------------------ marks

dxf_diery::Diera *Okno::_diera_riadku(int row)
{
    if (!aktual || row < 0 || row >= int(_riadky.size()) || _riadky[std::size_t(row)] >= aktual->r.diery.size())
        return nullptr;
    return &aktual->r.diery[_riadky[std::size_t(row)]];
}

void Okno::oznac_vo_vykrese(const QList<double> &xs, const std::vector<dxf_diery::Diera> &diery)
{
    ObrazokView *o = obrazok();
    if (!o)
        return;
    o->vycisti_znacky();
    if (!aktual || !o->scene())
        return;
    std::vector<QPointF> ciele;
    for (const auto &m : aktual->r.mapa) {
        if (!m.Y0 || !m.Y1 || !m.s || *m.s == 0)
            continue;
        const double y_lo = std::min(*m.Y0, *m.Y1), y_hi = std::max(*m.Y0, *m.Y1);
        const double pad = 0.25 * (y_hi - y_lo);
        for (double x : xs) {
            const auto xd = dxf_diery::kresba_x(m, x);
            if (!xd)
                continue;
            o->ciara(*xd, y_lo - pad, y_hi + pad);
            ciele.emplace_back(*xd, (y_lo + y_hi) / 2);
        }
        for (const auto &h : diery) {
            const bool patri = m.plocha == h.plocha ||
                               (m.plocha == QLatin1String("p") && (h.plocha == QLatin1String("o") || h.plocha == QLatin1String("u")));
            if (!patri)
                continue;
            const auto xd = dxf_diery::kresba_x(m, h.x);
            const auto yd = dxf_diery::kresba_y(m, h.y);
            if (!xd || !yd)
                continue;
            o->kruh(*xd, *yd, std::max(h.d / *m.s * 1.5, 0.15 * (y_hi - y_lo)));
            ciele.emplace_back(*xd, *yd);
        }
    }
    if (!ciele.empty())
        o->ukaz_na(ciele.front().x(), ciele.front().y());
}

void Okno::oznac_riadok(int row)
{
    const dxf_diery::Diera *h = _diera_riadku(row);
    if (!h)
        return;
    const dxf_diery::Diera kopia = *h;
    if (auto *n = nahlad(nc1))
        n->nastav_vyber(kopia.plocha, kopia.x, kopia.y);
    oznac_vo_vykrese({}, {kopia});
}

void Okno::klik_diera(const QString &plocha, double x, double y)
{
    for (int i = 0; i < int(_riadky.size()); ++i) {
        const dxf_diery::Diera *h = _diera_riadku(i);
        if (h && h->plocha == plocha && std::abs(h->x - x) < 0.05 && std::abs(h->y - y) < 0.05) {
            const dxf_diery::Diera kopia = *h;
            tab->selectRow(i);
            tab->scrollToItem(tab->item(i, 0));
            if (auto *n = nahlad(nc1))
                n->nastav_vyber(plocha, kopia.x, kopia.y);
            oznac_vo_vykrese({}, {kopia});
            return;
        }
    }
}

void Okno::ukaz_hlasenie(QListWidgetItem *item)
{
    if (!item)
        return;
    const QList<double> xs = _miesta(item->text());
    if (auto *n = nahlad(nc1))
        n->nastav_znacky(std::vector<double>(xs.begin(), xs.end()));
    std::vector<dxf_diery::Diera> blizke;
    int prvy = -1;
    for (int i = 0; i < int(_riadky.size()); ++i) {
        const dxf_diery::Diera *h = _diera_riadku(i);
        if (!h)
            continue;
        for (double x : xs)
            if (std::abs(h->x - x) <= 1.5) {
                blizke.push_back(*h);
                if (prvy < 0)
                    prvy = i;
                break;
            }
    }
    if (prvy >= 0) {
        tab->selectRow(prvy);
        tab->scrollToItem(tab->item(prvy, 0));
        if (auto *n = nahlad(nc1))
            n->nastav_vyber(blizke.front().plocha, blizke.front().x, blizke.front().y);
    }
    oznac_vo_vykrese(xs, blizke);
    if (!xs.isEmpty()) {
        QStringList t;
        for (double x : xs)
            t << cislo_g(x);
        statusBar()->showMessage(ui_preklad::tr(QStringLiteral("Miesto z hlásenia je označené červenou vo výkrese aj v NC1 (x = {xs} mm). Dvojklik = celý diel."))
                                     .replace(QStringLiteral("{xs}"), t.join(QStringLiteral(", "))));
    }
}

// ------------------------------------------------------------------ edits

void Okno::_zmenene()
{
    if (!aktual)
        return;
    aktual->hist.zapis(aktual->r);
    aktual->ulozene.clear();
    obnov_diel();
}

void Okno::operacia(const std::function<void(dxf_diery::Vysledok &)> &f)
{
    if (!aktual)
        return;
    dxf_diery::Vysledok pred = aktual->r;
    try {
        f(aktual->r);
    } catch (const upravy::ChybaUpravy &e) {
        aktual->r = std::move(pred); // a refused edit leaves the part as it was
        dialogy::informacia(this, ui_preklad::tr(QStringLiteral("Nedá sa")), e.sprava());
        return;
    }
    _zmenene();
}

void Okno::zrkadli()
{
    const dxf_diery::Diera *h = _diera_riadku(tab->currentRow());
    if (!h) {
        dialogy::informacia(this, ui_preklad::tr(QStringLiteral("Zrkadliť y")), ui_preklad::tr(QStringLiteral("Najprv vyber dieru na ploche, ktorú treba zrkadliť.")));
        return;
    }
    const QString plocha = h->plocha;
    operacia([plocha](dxf_diery::Vysledok &r) { upravy::zrkadli_y(r, plocha); });
}

void Okno::spat()
{
    if (!aktual || !btn_uprava->isChecked())
        return;
    auto kopia = aktual->hist.spat();
    if (!kopia)
        return;
    aktual->r = std::move(*kopia);
    aktual->ulozene.clear();
    obnov_diel();
}

void Okno::vpred()
{
    if (!aktual || !btn_uprava->isChecked())
        return;
    auto kopia = aktual->hist.vpred();
    if (!kopia)
        return;
    aktual->r = std::move(*kopia);
    obnov_diel();
}

void Okno::obnov()
{
    if (!aktual)
        return;
    aktual->r = aktual->povodny;
    _zmenene();
}

void Okno::zmena_hlavicky()
{
    if (_plnim || !aktual)
        return;
    // Every field is read before anything is refreshed: a refresh puts the
    // record's values back into the form.
    const QString akost = akosti::akost_z_comba(ed_akost);
    const bool nova_akost = akost != aktual->r.akost;
    // Only a field the user changed is written: the spin boxes show the record
    // clamped and rounded, which must not change a part nobody edited.
    const bool novy_pocet = ed_pocet->value() != _ukazany_pocet;
    const bool nova_dlzka = ed_dlzka->value() != _ukazana_dlzka;
    dxf_diery::Vysledok &r = aktual->r;
    if (novy_pocet)
        r.pocet = ed_pocet->value();
    if (nova_dlzka)
        r.dlzka = na_desatiny(ed_dlzka->value(), 2);
    if (nova_akost) {
        aktual->nastav_akost(akost);
        // a typed grade is offered in every grade combo from now on
        akosti::zapamataj_akost(*this, akost);
    }
    if (novy_pocet || nova_dlzka)
        _zmenene();
    else if (nova_akost)
        obnov_diel();
}

void Okno::zmena_tabulky(QTableWidgetItem *item)
{
    if (_plnim || !aktual || !item || item->column() > 3)
        return;
    dxf_diery::Diera *h = _diera_riadku(item->row());
    if (!h)
        return;
    const QString t = item->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    QString odmietnutie;
    dxf_diery::Diera nova = *h;
    if (item->column() == 0) {
        const QString plochy = dxf_diery::_plochy(aktual->r.kod.isEmpty() ? QStringLiteral("I") : aktual->r.kod);
        if (t.size() == 1 && plochy.contains(t))
            nova.plocha = t;
        else {
            QStringList p;
            for (QChar c : plochy)
                p << QString(c);
            odmietnutie = QStringLiteral("plocha musí byť ") + p.join(QStringLiteral(", "));
        }
    } else {
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            odmietnutie = QStringLiteral("„%1“ nie je číslo").arg(item->text().trimmed());
        else {
            const double z = na_desatiny(v, 2);
            (item->column() == 1 ? nova.x : item->column() == 2 ? nova.y : nova.d) = z;
        }
    }
    if (!odmietnutie.isEmpty()) {
        dialogy::varovanie(this, ui_preklad::tr(QStringLiteral("Zlá hodnota")), odmietnutie);
        // Nothing recorded; the stored value goes back into the cell once the
        // table has finished reporting this change (the rebuild replaces the cell).
        QTimer::singleShot(0, this, [this] { obnov_diel(); });
        return;
    }
    *h = nova;
    aktual->hist.zapis(aktual->r);
    aktual->ulozene.clear();
    // The rebuild replaces the reporting cell: it runs once the table is done with it.
    QTimer::singleShot(0, this, [this] { obnov_diel(); });
}

double Okno::_posledny_priemer() const
{
    if (!aktual)
        return 14.0;
    const int i = tab->currentRow();
    if (i >= 0 && i < int(_riadky.size()) && _riadky[std::size_t(i)] < aktual->r.diery.size())
        return aktual->r.diery[_riadky[std::size_t(i)]].d;
    if (!_riadky.empty() && _riadky.back() < aktual->r.diery.size())
        return aktual->r.diery[_riadky.back()].d;
    return 14.0;
}

void Okno::klik_nova(const QString &plocha, double x, double y)
{
    if (!aktual)
        return;
    const double d = _posledny_priemer();
    const dxf_diery::Diera h = upravy::nova_diera(aktual->r, plocha, cele_mm(x), cele_mm(y), d);
    _zmenene();
    klik_diera(h.plocha, h.x, h.y);
}

void Okno::pridaj_dieru()
{
    if (!aktual)
        return;
    const double d = _posledny_priemer();
    const dxf_diery::Diera h = upravy::nova_diera(aktual->r, QStringLiteral("v"), cele_mm(aktual->r.dlzka / 2), cele_mm(aktual->r.h / 2), d);
    _zmenene();
    klik_diera(h.plocha, h.x, h.y);
}

void Okno::zmaz_dieru()
{
    if (!aktual || !btn_uprava->isChecked())
        return;
    const dxf_diery::Diera *h = _diera_riadku(tab->currentRow());
    if (!h)
        return;
    const dxf_diery::Diera kopia = *h;
    auto &diery = aktual->r.diery;
    const auto it = std::find(diery.begin(), diery.end(), kopia);
    if (it != diery.end())
        diery.erase(it);
    if (auto *n = nahlad(nc1))
        n->nastav_vyber(QString());
    _zmenene();
}

void Okno::typ_diery()
{
    ui_typ_diery::PrikazOkna p;
    p.okno = this;
    for (std::size_t i = 0; i < diely.size(); ++i) {
        Diel &d = *diely[i];
        p.diely.push_back({d.vykres, &d.r, &d.hist, &d.ulozene});
        if (diely[i] == aktual)
            p.aktual = int(i);
    }
    p.uprava = btn_uprava->isChecked();
    p.riadok = tab->currentRow();
    p.riadky = _riadky;
    p.obnov_polozku = [this](int i) {
        if (i >= 0 && i < int(diely.size()))
            _obnov_polozku(diely[std::size_t(i)]);
    };
    p.zmenene = [this] { _zmenene(); };
    p.klik_diera = [this](const QString &f, double x, double y) { klik_diera(f, x, y); };
    p.stav = [this](const QString &t) { statusBar()->showMessage(t); };
    ui_typ_diery::typ_diery(p);
}

// ------------------------------------------------------ profile substitution

void Okno::zmena_profilu()
{
    if (_plnim || !aktual)
        return;
    const DielPtr d = aktual;
    const QString text = ed_profil->currentText().trimmed();
    const QString kluc = dxf_diery::kluc_zameny(d->povodny.profil);
    const bool ma_zamenu = dxf_diery::ZAMENY().hodnota(kluc).has_value();
    const bool podla_vykresu = text.isEmpty() || text == _podla_vykresu();
    if (text == profil_dielu(*d) || (podla_vykresu && !ma_zamenu))
        return;
    if (kluc.isEmpty()) {
        dialogy::informacia(this, ui_preklad::tr(QStringLiteral("Profil")),
                            ui_preklad::tr(QStringLiteral("Výkres neuvádza názov profilu — zámenu podľa názvu nemožno uložiť.")));
        obnov_diel();
        return;
    }
    std::optional<QString> nove;
    if (!podla_vykresu) {
        const auto pr = dxf_diery::prierez(text);
        if (!pr) {
            dialogy::varovanie(this, ui_preklad::tr(QStringLiteral("Profil")),
                               ui_preklad::tr(QStringLiteral("Profil „{}“ prevodník nepozná — vyber zo zoznamu (napr. HEB240, IPE300, UPN160, L120x10, SHS100x5)."))
                                   .replace(QStringLiteral("{}"), text));
            obnov_diel();
            return;
        }
        nove = pr->nazov;
    }
    bool dotknute = false;
    for (const auto &x : diely)
        if (x->original == d->original && (x->hist.zmenene() || !x->ulozene.isEmpty()))
            dotknute = true;
    if (dotknute &&
        !dialogy::ano_nie(this, ui_preklad::tr(QStringLiteral("Profil")),
                          ui_preklad::tr(QStringLiteral("Výkres sa prečíta znova — ručné úpravy a stav uloženia jeho dielov sa stratia. Pokračovať?")))) {
        obnov_diel();
        return;
    }
    const auto predtym = dxf_diery::ZAMENY().hodnota(kluc);
    auto zapis = [this] {
        QJsonObject o;
        const auto m = dxf_diery::ZAMENY().kopia();
        for (auto it = m.begin(); it != m.end(); ++it)
            o.insert(it.key(), it.value());
        if (auto s = ui_tema::nastavenia())
            s->setValue(QStringLiteral("profil_zameny"), QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    };
    if (nove)
        dxf_diery::ZAMENY().nastav(kluc, *nove);
    else
        dxf_diery::ZAMENY().odstran(kluc);
    zapis();
    try {
        _znova_vykres(d);
    } catch (...) {
        // A failed re-read restores the previous substitution: nothing stays half-applied.
        if (predtym)
            dxf_diery::ZAMENY().nastav(kluc, *predtym);
        else
            dxf_diery::ZAMENY().odstran(kluc);
        zapis();
        obnov_diel();
    }
}

void Okno::_znova_vykres(const DielPtr &d_)
{
    // a copy: `aktual`, which the caller may pass, is reset below
    const DielPtr d = d_;
    const std::shared_ptr<const Original> stary = d->original;
    if (!stary)
        return;
    const QString path = stary->path;
    Diely rovnake;
    for (const auto &x : diely)
        if (x->original == stary)
            rovnake.push_back(x);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Diely nove;
    QString chyba;
    dxf_diely::Dokument stary_doc;
    std::optional<dxf_diely::Kluc> kluc;
    try {
        kluc = dxf_diely::_kluc(path);
        stary_doc = dxf_diely::DOCS_.najdi(*kluc);
        dxf_diely::DOCS_.odstran(*kluc);
        auto novy = std::make_shared<Original>(path);
        novy->zdroj = stary->zdroj;
        const auto rs = dxf_diery::spracuj(path, nastavenia_prevodu());
        std::shared_ptr<const Original> spolocny = std::move(novy);
        for (const auto &r : rs)
            nove.push_back(std::make_shared<Diel>(d->vykres, r, spolocny));
    } catch (const std::exception &e) {
        chyba = QString::fromUtf8(e.what());
    } catch (...) {
        chyba = QStringLiteral("?");
    }
    QApplication::restoreOverrideCursor();
    if (!chyba.isNull()) {
        // The cached document of the file comes back: the old parts keep drawing from it.
        if (kluc && stary_doc)
            dxf_diely::DOCS_.vrat(*kluc, stary_doc);
        dialogy::kriticka(this, ui_preklad::tr(QStringLiteral("Chyba")), QFileInfo(path).fileName() + QStringLiteral(": ") + chyba);
        throw std::runtime_error(chyba.toStdString());
    }
    auto it = rovnake.empty() ? diely.end() : std::find(diely.begin(), diely.end(), rovnake.front());
    const auto i = it - diely.begin();
    diely.erase(std::remove_if(diely.begin(), diely.end(), [&stary](const DielPtr &x) { return x->original == stary; }), diely.end());
    diely.insert(diely.begin() + std::min<std::ptrdiff_t>(i, std::ptrdiff_t(diely.size())), nove.begin(), nove.end());
    // a drawing that now gives no parts has left the list: its document goes
    _uvolni_opustene({path});
    aktual = nullptr;
    for (const auto &x : nove)
        if (x->r.pozicia == d->r.pozicia) {
            aktual = x;
            break;
        }
    if (!aktual && !nove.empty())
        aktual = nove.front();
    _prevezmi_z_inych_vykresov();
    napln_zoznam();
    const auto z = std::find(_zobrazene.begin(), _zobrazene.end(), aktual);
    if (aktual && z != _zobrazene.end()) {
        zoznam->setCurrentRow(int(z - _zobrazene.begin()));
        vyber(zoznam->currentRow());
    }
    statusBar()->showMessage(aktual ? ui_preklad::tr(QStringLiteral("Výkres prečítaný znova s profilom {}")).replace(QStringLiteral("{}"), profil_dielu(*aktual))
                                    : QString());
}

void Okno::_uvolni_opustene(const QStringList &cesty)
{
    QSet<QString> drzane;
    for (const DielPtr &d : diely)
        if (d->original)
            drzane.insert(dxf_diely::kluc_cesty(d->original->path));
    for (const QString &c : cesty)
        if (!drzane.contains(dxf_diely::kluc_cesty(c)))
            dxf_diely::uvolni(c);
}

} // namespace app
