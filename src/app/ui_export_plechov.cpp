#include "app/ui_export_plechov.h"

#include "ui/dialogy.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

namespace ui_export_plechov {

namespace {

using ui_preklad::tr;

QString TITULOK()
{
    return tr(QStringLiteral("Export plechov do DXF"));
}

// The application's wait cursor while it lives.
class CakaciKurzor
{
public:
    CakaciKurzor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CakaciKurzor() { QApplication::restoreOverrideCursor(); }
    CakaciKurzor(const CakaciKurzor &) = delete;
    CakaciKurzor &operator=(const CakaciKurzor &) = delete;
};

QStringList bez_opakovania(const QStringList &t)
{
    QStringList out;
    for (const QString &s : t)
        if (!out.contains(s))
            out << s;
    return out;
}

} // namespace

// ---------------------------------------------------------- plates to export

bool je_plech(const dxf_diery::Vysledok &r)
{
    const QString kod = r.kod.isEmpty() ? dxf_diery::_dstv_name(r.profil).kod : r.kod;
    return kod == QLatin1String("B");
}

Rozdelenie rozdel(const app::Diely &diely)
{
    Rozdelenie roz;
    for (const app::DielPtr &d : diely) {
        if (!je_plech(d->r))
            continue;
        if (d->stav() == app::STAV_ZOSTAVA) {
            ++roz.zostava;
            continue;
        }
        const QString poz = d->r.pozicia;
        if (!d->podporovany()) {
            roz.vynechane.push_back({poz, tr(QStringLiteral("NC1 sa nevyrobilo")), QStringLiteral("nevyrobene")});
            continue;
        }
        if (d->rucne() && d->ulozene.isEmpty()) {
            roz.vynechane.push_back(
                {poz, tr(QStringLiteral("ručne — najprv skontroluj a ulož NC1")), QStringLiteral("rucne")});
            continue;
        }
        const QStringList problemy = d->problemy();
        if (!problemy.isEmpty()) {
            roz.vynechane.push_back({poz, tr(QStringLiteral("samokontrola NC1:")) + QLatin1Char(' ') + problemy.front(),
                                     QStringLiteral("samokontrola")});
            continue;
        }
        const QStringList varovania = d->varovania();
        QStringList texty;
        for (const QString &w : varovania)
            texty << tr(QStringLiteral("prevodník:")) + QLatin1Char(' ') + ui_preklad::preloz_hlasenie(w);
        if (d->rucne())
            for (const QString &k : bez_opakovania(d->povodny.kontrola))
                texty << tr(QStringLiteral("výhrada prevodníka, diel uložený ručne:")) + QLatin1Char(' ') +
                             ui_preklad::preloz_hlasenie(k);
        if (!varovania.isEmpty())
            roz.kontrola.push_back({d, texty});
        else if (!texty.isEmpty())
            roz.potvrdene.push_back({d, texty});
        else
            roz.ok.push_back({d, texty});
    }
    return roz;
}

Vyber vyber(const Rozdelenie &roz, bool aj_kontrola, bool nahlad, bool aj_potvrdene)
{
    std::vector<const PlechDielu *> vybrane;
    for (const PlechDielu &p : roz.ok)
        vybrane.push_back(&p);
    if (aj_potvrdene)
        for (const PlechDielu &p : roz.potvrdene)
            vybrane.push_back(&p);
    if (aj_kontrola)
        for (const PlechDielu &p : roz.kontrola)
            vybrane.push_back(&p);

    std::vector<Vynechany> vyn = roz.vynechane;
    if (!aj_potvrdene)
        for (const PlechDielu &p : roz.potvrdene)
            vyn.push_back({p.diel->r.pozicia,
                           tr(QStringLiteral("uložený ručne po výhrade prevodníka — zaškrtni „aj diely uložené po "
                                             "výhrade“:")) +
                               QLatin1Char(' ') + p.texty.value(0),
                           QStringLiteral("potvrdene")});
    if (!aj_kontrola)
        for (const PlechDielu &p : roz.kontrola)
            vyn.push_back({p.diel->r.pozicia,
                           tr(QStringLiteral("na kontrolu ⚠ — zaškrtni „aj diely na kontrolu“:")) + QLatin1Char(' ') +
                               p.texty.value(0),
                           QStringLiteral("kontrola")});

    Vyber v;
    for (const Vynechany &x : vyn) {
        v.vynechane.push_back({x.pozicia, x.dovod});
        auto it = std::find_if(v.vynechane_triedy.begin(), v.vynechane_triedy.end(),
                               [&x](const auto &t) { return t.first == x.trieda; });
        if (it == v.vynechane_triedy.end())
            v.vynechane_triedy.emplace_back(x.trieda, 1);
        else
            ++it->second;
    }
    if (!nahlad)
        for (const PlechDielu *p : vybrane)
            v.polozky.push_back({p->diel->nc1(), p->diel->vykres, p->texty});
    v.n = int(vybrane.size());
    for (const PlechDielu *p : vybrane)
        v.ks += p->diel->r.pocet;
    v.triedy = {{QStringLiteral("ok"), int(roz.ok.size())},
                {QStringLiteral("potvrdene"), aj_potvrdene ? int(roz.potvrdene.size()) : 0},
                {QStringLiteral("kontrola"), aj_kontrola ? int(roz.kontrola.size()) : 0}};
    return v;
}

Zozbierane zozbieraj(const app::Diely &diely, bool aj_kontrola, bool aj_potvrdene)
{
    Vyber v = vyber(rozdel(diely), aj_kontrola, false, aj_potvrdene);
    return {std::move(v.polozky), std::move(v.vynechane), v.ks};
}

int existujuce_dxf(const QString &ciel)
{
    const QDir d(ciel);
    if (ciel.isEmpty() || !d.exists())
        return 0;
    int n = 0;
    const QFileInfoList hrubky = d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &h : hrubky) {
        if (!h.fileName().endsWith(QLatin1String(" mm")))
            continue;
        const QDir dh(h.filePath());
        if (!dh.isReadable())
            return 0;
        for (const QString &f : dh.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (f.toLower().endsWith(QLatin1String(".dxf")))
                ++n;
    }
    return n;
}

void _nic_na_export(QWidget *okno, const Vyber &v)
{
    QString text = tr(QStringLiteral("Medzi načítanými dielmi nie je plech na export."));
    if (!v.vynechane.empty()) {
        QStringList r{QString(), tr(QStringLiteral("Vynechané:"))};
        for (std::size_t i = 0; i < v.vynechane.size() && i < 25; ++i)
            r << v.vynechane[i].pozicia + QStringLiteral(": ") + v.vynechane[i].text;
        text += QLatin1Char('\n') + r.join(QLatin1Char('\n'));
    }
    dialogy::informacia(okno, TITULOK(), text);
}

// ------------------------------------------------------------------ dialog

DialogExportu::DialogExportu(QWidget *parent, const Rozdelenie &roz_, const QString &ciel_) : QDialog(parent), roz(roz_)
{
    setWindowTitle(TITULOK());
    setMinimumWidth(600);
    auto *lay = new QVBoxLayout(this);
    lbl_n = new QLabel(this);
    lbl_n->setStyleSheet(QStringLiteral("font-weight:bold"));
    lay->addWidget(lbl_n);
    lbl_vyn = new QLabel(this);
    lbl_vyn->setWordWrap(true);
    lay->addWidget(lbl_vyn);
    if (roz.zostava != 0)
        lay->addWidget(_poznamka(ui_preklad::tr(QStringLiteral("Len v zostave (bez vlastného detailu), nepatria do exportu: {n}"))
                                     .replace(QStringLiteral("{n}"), QString::number(roz.zostava))));
    lay->addWidget(new QLabel(ui_preklad::tr(QStringLiteral("Cieľový priečinok:")), this));
    auto *riadok = new QHBoxLayout;
    ed_ciel = new QLineEdit(ciel_, this);
    riadok->addWidget(ed_ciel, 1);
    auto *btn = new QPushButton(ui_preklad::tr(QStringLiteral("Vybrať…")), this);
    connect(btn, &QPushButton::clicked, this, &DialogExportu::vyber);
    riadok->addWidget(btn);
    lay->addLayout(riadok);

    chk_kontrola = new QCheckBox(ui_preklad::tr(QStringLiteral("aj diely na kontrolu (⚠): {n}"))
                                     .replace(QStringLiteral("{n}"), QString::number(roz.kontrola.size())),
                                 this);
    chk_kontrola->setEnabled(!roz.kontrola.empty());
    connect(chk_kontrola, &QCheckBox::toggled, this, &DialogExportu::_obnov);
    lay->addWidget(chk_kontrola);
    lay->addWidget(_poznamka(ui_preklad::tr(QStringLiteral(
        "Prevodník pri nich hlási varovanie (napr. priemer diery odhadnutý z krížika). Varovania sú v CSV a v súhrne — "
        "pred rezom ich skontroluj. Predvolene sa nevyexportujú."))));
    chk_potvrdene = new QCheckBox(ui_preklad::tr(QStringLiteral("aj diely uložené po výhrade prevodníka (ručne): {n}"))
                                      .replace(QStringLiteral("{n}"), QString::number(roz.potvrdene.size())),
                                  this);
    chk_potvrdene->setEnabled(!roz.potvrdene.empty());
    connect(chk_potvrdene, &QCheckBox::toggled, this, &DialogExportu::_obnov);
    lay->addWidget(chk_potvrdene);
    lay->addWidget(_poznamka(ui_preklad::tr(QStringLiteral("Diely, pri ktorých prevodník hlásil výhradu a niekto ich uložil "
                                               "ručne. Výhrada je v CSV a v súhrne. Predvolene sa nevyexportujú."))));
    chk_pocet = new QCheckBox(ui_preklad::tr(QStringLiteral("počet kusov do názvu súboru (napr. …_5ks.dxf)")), this);
    lay->addWidget(chk_pocet);
    lay->addWidget(_poznamka(ui_preklad::tr(QStringLiteral(
        "Počet = súčet z kusovníkov načítaných výkresov, bez násobenia počtom zostáv — pri zostavách býva nižší než "
        "v NC1 z CAD. Pri zostavách odškrtni a počet over."))));
    chk_pozicia = new QCheckBox(ui_preklad::tr(QStringLiteral("číslo pozície do DXF (vypnutá hladina POZICIA)")), this);
    chk_pozicia->setToolTip(ui_preklad::tr(QStringLiteral("Text s pozíciou v strede plechu v samostatnej vypnutej hladine — CAM "
                                              "ho nereže; zapni hladinu, ak ho chceš vyznačiť.")));
    lay->addWidget(chk_pozicia);
    chk_poznamky = new QCheckBox(ui_preklad::tr(QStringLiteral("poznámky a varovania do DXF (text v hladine POZNAMKY)")), this);
    chk_poznamky->setToolTip(ui_preklad::tr(QStringLiteral(
        "Zahĺbenie, závit, úkos, ohyb a varovania ako text v DXF. Niektoré CAM importujú text ako gravírovanie a "
        "varovania pod plechom zväčšia diel pri vkladaní — zapni len, ak tvoj CAM hladinu POZNAMKY ignoruje.")));
    lay->addWidget(chk_poznamky);
    lay->addWidget(_poznamka(ui_preklad::tr(QStringLiteral(
        "Každý plech = samostatný DXF 1:1 v mm (R2000) do podpriečinka podľa hrúbky (napr. „10 mm“), v každom súhrn "
        "CSV (pozícia, rozmer, počet, hmotnosť, akosť, na kontrolu, poznámky). Len geometria rezu: OBRYS a OTVORY = "
        "rez (uzavreté krivky, diery ako kružnice), OHYB a ZNACENIE = nerezať. Bez kót, rámu a textov."))));
    bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bb->button(QDialogButtonBox::Ok)->setText(ui_preklad::tr(QStringLiteral("Exportovať")));
    bb->button(QDialogButtonBox::Cancel)->setText(ui_preklad::tr(QStringLiteral("Zrušiť")));
    connect(bb, &QDialogButtonBox::accepted, this, &DialogExportu::_ok);
    connect(bb, &QDialogButtonBox::rejected, this, &DialogExportu::reject);
    lay->addWidget(bb);
    _obnov();
    ui_tema::apply_native_titlebar(this);
}

QLabel *DialogExportu::_poznamka(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color:") + ui_tema::color(QStringLiteral("text_dim")));
    return l;
}

bool DialogExportu::aj_kontrola() const
{
    return chk_kontrola->isChecked();
}

bool DialogExportu::aj_potvrdene() const
{
    return chk_potvrdene->isChecked();
}

QString DialogExportu::ciel() const
{
    return ed_ciel->text().trimmed();
}

void DialogExportu::vyber()
{
    const QString d = dialogy::sluzba().priecinok(this, ui_preklad::tr(QStringLiteral("Priečinok pre DXF plechov")), ciel());
    if (!d.isEmpty())
        ed_ciel->setText(d);
}

void DialogExportu::_ok()
{
    if (ciel().isEmpty()) {
        dialogy::informacia(this, TITULOK(), ui_preklad::tr(QStringLiteral("Vyber cieľový priečinok.")));
        return;
    }
    accept();
}

void DialogExportu::_obnov()
{
    const Vyber v = ui_export_plechov::vyber(roz, aj_kontrola(), true, aj_potvrdene());
    lbl_n->setText(ui_preklad::tr(QStringLiteral("Plechov na export: {n} ({ks} ks)"))
                       .replace(QStringLiteral("{n}"), QString::number(v.n))
                       .replace(QStringLiteral("{ks}"), QString::number(v.ks)));
    bb->button(QDialogButtonBox::Ok)->setEnabled(v.n > 0);
    lbl_vyn->setVisible(!v.vynechane_triedy.empty());
    if (!v.vynechane_triedy.empty()) {
        int spolu = 0;
        QStringList casti;
        for (const auto &[k, n] : v.vynechane_triedy) {
            spolu += n;
            casti << plech_export::dovod_vynechania(k) + QStringLiteral(": ") + QString::number(n);
        }
        lbl_vyn->setText(ui_preklad::tr(QStringLiteral("Vynechané: {n} — ")).replace(QStringLiteral("{n}"), QString::number(spolu)) +
                         casti.join(QStringLiteral(", ")) + QLatin1Char(' ') +
                         ui_preklad::tr(QStringLiteral("(zoznam v súhrne po exporte)")));
    }
}

// ------------------------------------------------------------------ the run

namespace detail {

Spustac &spustac()
{
    static Spustac s = [](QDialog &d) { return d.exec(); };
    return s;
}

Otvarac &otvarac()
{
    static Otvarac o = [](const QString &cesta) { QDesktopServices::openUrl(QUrl::fromLocalFile(cesta)); };
    return o;
}

std::unique_ptr<QMessageBox> box_suhrnu(QWidget *okno, const plech_export::Suhrn &s, QAbstractButton **otvorit)
{
    auto box = std::make_unique<QMessageBox>(okno);
    box->setWindowTitle(TITULOK());
    QStringList riadky = plech_export::hlavicka_suhrnu(s);
    QSet<QString> plechy;
    for (const plech_export::Par &p : s.na_kontrolu)
        plechy.insert(p.pozicia);
    if (!plechy.isEmpty()) {
        const QString t =
            s.poznamky ? tr(QStringLiteral("Plechy na kontrolu: {n} — hlásenia prevodníka sú v DXF (hladina POZNAMKY), "
                                           "v CSV a v podrobnostiach nižšie."))
                       : tr(QStringLiteral("Plechy na kontrolu: {n} — hlásenia prevodníka sú v CSV a v podrobnostiach "
                                           "nižšie (DXF nesie len geometriu)."));
        riadky << QString() << QString(t).replace(QStringLiteral("{n}"), QString::number(plechy.size()));
    }
    const bool zoznamy = !s.vynechane.empty() || !s.varovania.empty();
    if (zoznamy)
        riadky << QString()
               << tr(QStringLiteral("Podrobnosti (vynechané diely, hlásenia k plechom) sú v rozbaľovacom zozname nižšie."));
    if (zoznamy || !plechy.isEmpty())
        box->setDetailedText(plech_export::text_suhrnu(s, true));
    box->setIcon(!s.vynechane.empty() || !plechy.isEmpty() ? QMessageBox::Warning : QMessageBox::Information);
    box->setText(riadky.join(QLatin1Char('\n')));
    QAbstractButton *o = nullptr;
    if (!s.hrubky.empty())
        o = box->addButton(tr(QStringLiteral("📂 Otvoriť priečinok")), QMessageBox::ActionRole);
    box->addButton(QMessageBox::Ok);
    if (otvorit)
        *otvorit = o;
    return box;
}

} // namespace detail

void ukaz_suhrn(QWidget *okno, const plech_export::Suhrn &s)
{
    QAbstractButton *otvorit = nullptr;
    const auto box = detail::box_suhrnu(okno, s, &otvorit);
    ui_tema::apply_native_titlebar(box.get());
    detail::spustac()(*box);
    if (otvorit && box->clickedButton() == otvorit)
        detail::otvarac()(s.ciel);
}

std::optional<plech_export::Suhrn> export_plechov(const OknoExportu &okno, const Moznosti &m)
{
    static const app::Diely ziadne;
    Rozdelenie roz;
    {
        const CakaciKurzor kurzor;
        roz = rozdel(okno.diely ? *okno.diely : ziadne);
    }
    QString ciel;
    bool znacka_pozicie = m.znacka_pozicie, aj_kontrola = m.aj_kontrola, pocet_v_nazve = m.pocet_v_nazve,
         aj_potvrdene = m.aj_potvrdene, poznamky = m.poznamky;
    if (!m.ciel) {
        if (roz.ok.empty() && roz.potvrdene.empty() && roz.kontrola.empty()) {
            _nic_na_export(okno.rodic, vyber(roz));
            return std::nullopt;
        }
        QString navrh = okno.nast ? ui_tema::kluc::plechy_dxf_ciel(okno.nast) : QString();
        if (navrh.isEmpty() && !okno.vystup.isEmpty())
            navrh = okno.vystup + QDir::separator() + QStringLiteral("DXF plechy");
        DialogExportu dlg(okno.rodic, roz, navrh);
        if (detail::spustac()(dlg) != QDialog::Accepted)
            return std::nullopt;
        ciel = dlg.ciel();
        znacka_pozicie = dlg.chk_pozicia->isChecked();
        aj_kontrola = dlg.aj_kontrola();
        pocet_v_nazve = dlg.chk_pocet->isChecked();
        aj_potvrdene = dlg.aj_potvrdene();
        poznamky = dlg.chk_poznamky->isChecked();
        const int n = existujuce_dxf(ciel);
        if (n > 0 &&
            !dialogy::ano_nie(okno.rodic, TITULOK(),
                              tr(QStringLiteral("V cieľovom priečinku je už {n} súborov DXF plechov (podpriečinky „… "
                                                "mm“). Súbory s rovnakým názvom sa prepíšu. Pokračovať?"))
                                  .replace(QStringLiteral("{n}"), QString::number(n))))
            return std::nullopt;
    } else {
        ciel = *m.ciel;
    }

    const Vyber v = vyber(roz, aj_kontrola, false, aj_potvrdene);
    if (v.polozky.empty()) {
        _nic_na_export(okno.rodic, v);
        return std::nullopt;
    }
    if (okno.nast)
        okno.nast->setValue(NASTAVENIE, ciel);

    QProgressDialog pokrok(tr(QStringLiteral("Exportujem plechy do DXF…")), QString(), 0, 2 * int(v.polozky.size()),
                           okno.rodic);
    pokrok.setWindowTitle(TITULOK());
    pokrok.setWindowModality(Qt::WindowModal);
    pokrok.setMinimumDuration(400);
    plech_export::Suhrn s;
    try {
        const CakaciKurzor kurzor;
        s = plech_export::exportuj(
            v.polozky, ciel, znacka_pozicie, pocet_v_nazve,
            [&pokrok](int hotovo, int) {
                pokrok.setValue(hotovo);
                QCoreApplication::processEvents();
            },
            poznamky);
    } catch (const plech_export::ChybaSuboru &e) {
        pokrok.close();
        dialogy::varovanie(okno.rodic, TITULOK(),
                           tr(QStringLiteral("Export zlyhal: {e}")).replace(QStringLiteral("{e}"), QString::fromUtf8(e.what())));
        return std::nullopt;
    }
    pokrok.close();

    std::vector<std::pair<QString, int>> vt = v.vynechane_triedy;
    if (!s.vynechane.empty())
        vt.emplace_back(QStringLiteral("export"), int(s.vynechane.size()));
    std::vector<plech_export::Par> vyn = v.vynechane;
    vyn.insert(vyn.end(), s.vynechane.begin(), s.vynechane.end());
    s.vynechane = std::move(vyn);
    s.triedy = v.triedy;
    s.vynechane_triedy = std::move(vt);
    s.zostava = roz.zostava;

    int subory = 0;
    for (const auto &[t, h] : s.hrubky)
        subory += h.subory;
    if (okno.stav)
        okno.stav(tr(QStringLiteral("DXF plechov: {n} → {ciel}"))
                      .replace(QStringLiteral("{n}"), QString::number(subory))
                      .replace(QStringLiteral("{ciel}"), ciel));
    ukaz_suhrn(okno.rodic, s);
    return s;
}

} // namespace ui_export_plechov
