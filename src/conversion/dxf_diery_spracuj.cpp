#include "conversion/dxf_diery_spracuj.h"

#include "check/samokontrola.h"
#include "core/cisla.h"
#include "core/profily_katalog.h"
#include "core/texty.h"
#include "core/vynimky.h"
#include "dxf/geometry/edit.h"
#include "geometry/rezy.h"
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"
#include "part/upravy.h"
#include "readers/common/mierka_prierez.h"
#include "readers/common/plochy_dxf.h"
#include "readers/common/zdroj_cad.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <memory>
#include <mutex>
#include <set>
#include <typeinfo>

namespace dxf_diery {

const QString SAMOKONTROLA = QStringLiteral("samokontrola: ");
const QString ROZLOZENA_KRESBA = QStringLiteral("kresba celá v bloku — rozložená a čítaná ako plochý výkres");

namespace {

// Replaces every block reference of the snapshot by its block's entities,
// in one sweep under the drawing's work budget; a reference that cannot be
// exploded stays. Returns whether the snapshot held any reference.
bool rozloz_prechod(dxf::Document &doc, dxf_poistka::Rozpocet &rozpocet)
{
    std::vector<dxf::Handle> odkazy;
    for (const dxf::Entity *e : doc.modelspace().query(QStringLiteral("INSERT")))
        odkazy.push_back(e->handle);
    if (odkazy.empty())
        return false;
    dxf_poistka::rozloz(doc, odkazy, rozpocet);
    return true;
}

Vysledok odmietnutie(const QString &path, dxf::Document &doc)
{
    Vysledok r(QFileInfo(path).completeBaseName(), 1, QString(), 0.0);
    r.zdroj = QStringLiteral("nerozpoznaný výkres");
    const dxf::Layout &ms = doc.modelspace();
    const auto hrany = ms.query(QStringLiteral("LINE LWPOLYLINE ARC CIRCLE POLYLINE SPLINE"));
    const auto texty_ = ms.query(QStringLiteral("TEXT MTEXT"));
    QSet<QString> vrstvy;
    int obrysy = 0;
    for (const dxf::Entity *e : ms.entities()) {
        const QString u = e->layer.toUpper();
        vrstvy.insert(u);
        if (u == QLatin1String("OUTERCONTOURS"))
            ++obrysy;
    }
    QString veta;
    if (vrstvy.contains(QStringLiteral("OUTERCONTOURS")) &&
        vrstvy.contains(QStringLiteral("WELDINGPREPARATION"))) {
        veta =
            QStringLiteral("Advance Steel NC-DXF dielu so zvarovými úkosmi (hladina WeldingPreparation, ") +
            QString::number(obrysy) + QLatin1Char(' ') +
            (obrysy == 1 ? QStringLiteral("obrys") : QStringLiteral("obrysy")) +
            QStringLiteral(" v OuterContours — rozložené plechy / pohľady dielu) — súbor nenesie hrúbku ani "
                           "úkosy hrán, nie je to jeden plochý plech; ručne podľa výkresu dielu");
    } else if (hrany.empty() && _proxy_objekty(doc) > 0) {
        veta = QStringLiteral("výkres nesie kresbu len v proxy objektoch (ACAD_PROXY_ENTITY — objekty "
                              "doplnku Autodesku, geometria "
                              "ani text nie sú v súbore) — prevodník ju nevie prečítať; exportuj výkres "
                              "znova s rozloženými proxy "
                              "objektmi (DXF / PDF bez proxy), potom ručne");
    } else if (hrany.empty()) {
        veta = QStringLiteral("vo výkrese nie je kresba dielu (žiadne čiary v modelspace) — ručne");
    } else if (texty_.empty()) {
        veta = QStringLiteral(
            "výkres nemá popis dielu (pozícia, profil, počet kusov) — profil sa z kresby určiť "
            "nedá, ručne");
    } else if (!plochy_dxf::_bez_hrubok(doc) &&
               std::none_of(hrany.begin(), hrany.end(),
                            [](const dxf::Entity *e) { return plochy_dxf::_lw(*e) >= plochy_dxf::HRUBA; })) {
        veta =
            QStringLiteral("čiary výkresu nemajú hrúbky (hrúbka podľa farby v CTB) a výkres nemá kótovacie "
                           "objekty — hrany dielu sa nedajú odlíšiť od kót, ručne");
    } else {
        veta = QStringLiteral(
            "nerozpoznaný formát výkresu (nie je Tekla, HiCAD ani plochý výkres s hrubými čiarami "
            "hrán a popisom dielu) — ručne");
    }
    r.kontrola << veta;
    return r;
}

bool je_plech(const Vysledok &r)
{
    return r.kod == QLatin1String("B") || (r.kod.isEmpty() && _dstv_name(r.profil).kod == QLatin1String("B"));
}

// The chord runs of a plate outline become arcs; the outline is kept as it is
// when nothing changes.
Obrys obluky(const Obrys &o)
{
    rezy::Obrys vstup;
    vstup.reserve(o.size());
    for (const Bod &b : o)
        vstup.push_back({b.x, b.y, b.r.value_or(0.0), b.uk});
    const rezy::Obrys vystup = rezy::obluky_v_obryse(vstup);
    if (vystup == vstup)
        return o;
    Obrys out;
    out.reserve(vystup.size());
    for (const rezy::BodObrysu &b : vystup) {
        if (b.ukos)
            out.emplace_back(b.x, b.y, b.r, *b.ukos);
        else if (b.r != 0.0)
            out.emplace_back(b.x, b.y, b.r);
        else
            out.emplace_back(b.x, b.y);
    }
    return out;
}

} // namespace

namespace detail {

QString opis_chyby(const std::exception &e)
{
    const QString typ = vynimky::kratky_typ(e);
    const QString sprava = QString::fromUtf8(e.what());
    return typ +
           (sprava.isEmpty() ? QStringLiteral("()") : QStringLiteral("('") + sprava + QStringLiteral("')"));
}

} // namespace detail

int _proxy_objekty(const dxf::Document &doc)
{
    try {
        int n = 0;
        for (const dxf::Layout *l : doc.layouts())
            for (const dxf::Entity *e : l->entities())
                if (e->dxftype() == QLatin1String("ACAD_PROXY_ENTITY") ||
                    e->dxftype() == QLatin1String("PROXY_ENTITY"))
                    ++n;
        return n;
    } catch (...) {
        return 0;
    }
}

Diely _spracuj(const QString &path, const Nastavenia &n)
{
    const dxf_diely::Dokument doc = dxf_diely::nacitaj(path);
    const std::vector<CitatelPtr> zoznam = citatelia();
    std::unique_lock zamok(doc->mutex());
    for (const CitatelPtr &c : zoznam) {
        if (c->druh() == Citatel::Druh::Nahradny || !c->rozpozna(*doc))
            continue;
        Diely r = c->citaj(path, *doc, n);
        switch (c->druh()) {
        case Citatel::Druh::Rozhoduje:
            return r;
        case Citatel::Druh::Skusa:
            if (!r.empty())
                return r;
            break;
        case Citatel::Druh::Uprava:
            if (!r.empty())
                return r;
            break;
        case Citatel::Druh::Nahradny:
            break;
        }
    }
    return _bez_dielov(path, *doc, n);
}

Diely _bez_dielov(const QString &path, dxf::Document &doc, const Nastavenia &n)
{
    std::unique_lock zamok(doc.mutex());
    const std::vector<CitatelPtr> zoznam = citatelia();
    for (const CitatelPtr &c : zoznam) {
        if (c->druh() != Citatel::Druh::Nahradny || !c->rozpozna(doc))
            continue;
        Diely r = c->citaj(path, doc, n);
        if (!r.empty())
            return r;
    }
    dxf_poistka::Rozpocet rozpocet(dxf_poistka::detail::meno_suboru(path));
    for (int i = 0; i < PRECHODY_ROZLOZENIA; ++i)
        if (!rozloz_prechod(doc, rozpocet))
            break;
    plochy_dxf::Pamat &pam = plochy_dxf::_pamat(&doc);
    if (!pam.prazdna())
        pam.vycisti();
    for (const CitatelPtr &c : zoznam) {
        if (!c->po_rozlozeni() || !c->rozpozna(doc))
            continue;
        Diely r = c->citaj(path, doc, n);
        for (Vysledok &v : r)
            v.info << ROZLOZENA_KRESBA;
        return r;
    }
    return {odmietnutie(path, doc)};
}

bool je_hicad(const QString &path)
{
    try {
        const dxf_diely::Dokument doc = dxf_diely::nacitaj(path);
        std::lock_guard l(doc->mutex());
        return zdroj_cad::zdroj(*doc).program == QLatin1String("HiCAD");
    } catch (...) {
        return false;
    }
}

Diely spracuj(const QString &path)
{
    return spracuj(path, Nastavenia{});
}

Diely spracuj(const QString &path, const Nastavenia &n)
{
    mierka_prierez::pripoj_katalog_uholnika();
    Diely out = _spracuj(path, n);

    for (Vysledok &r : out) {
        if (je_plech(r) && !r.ak.empty())
            for (auto &[plocha, obrys] : r.ak)
                obrys = obluky(obrys);
        if (!r.profil.isEmpty() && je_prislusenstvo(r.profil)) {
            r.kontrola =
                QStringList{VYRADENE + QStringLiteral(" (") + texty::strip(r.profil) + QLatin1Char(')')};
            r.varovania.clear();
            r.diery.clear();
        }
    }

    if (const auto veta = dxf_diely::OPRAVENE.najdi(dxf_diely::_kluc(path)))
        for (Vysledok &r : out)
            r.varovania << *veta;

    _zahlbenie_mimo_tekly(path, out);

    bool hicad_uholnik = false;
    if (std::any_of(out.begin(), out.end(),
                    [](const Vysledok &r) { return r.kod == QLatin1String("L") && r.kontrola.isEmpty(); }))
        hicad_uholnik = je_hicad(path);

    for (Vysledok &r : out) {
        if (r.kontrola.isEmpty())
            upravy::do_polohy_dstv(r);
        _pasnica_je_jedno(r);
        _strana_u_je_jedno(r);
        if (!r.profil.isEmpty()) {
            const QString kluc = kluc_zameny(r.profil);
            if (const auto zamena = ZAMENY().hodnota(kluc)) {
                r.info << QStringLiteral("profil „") + r.profil + QStringLiteral("\" zamenený na ") +
                              *zamena +
                              QStringLiteral(
                                  " podľa tvojho výberu (pole Profil v paneli dielu; „podľa výkresu\" "
                                  "zámenu zruší)");
            } else {
                std::optional<QString> poz;
                if (!_tab(_dstv_name_en(r.profil).nazov))
                    poz = profily_katalog::poznamka(r.profil, &TAB_());
                if (poz && !poz->isEmpty() && !r.info.contains(*poz))
                    r.info << *poz;
            }
        }
        if (r.kod == QLatin1String("L") && hicad_uholnik)
            polomer_podla_zdroja(r);
        if (!r.profil.isEmpty() && r.kod == QLatin1String("L") && r.kontrola.isEmpty()) {
            const QString p = poznamka_polomera(r.profil);
            if (!p.isEmpty() && !r.info.contains(p))
                r.info << p;
        }
    }

    for (Vysledok &r : out) {
        if (!r.kontrola.isEmpty())
            continue;
        samokontrola::Vysledok v;
        try {
            QStringList najdene;
            v = samokontrola::skontroluj(r, std::nullopt, &najdene, n.tolerancia_vyroby);
            for (const QString &veta : najdene)
                r.info << SAMOKONTROLA + veta;
        } catch (const std::exception &e) {
            v = {{QStringLiteral("samokontrola zlyhala (") + detail::opis_chyby(e) + QLatin1Char(')')}, {}};
        }
        for (const QString &c : v.chyby)
            r.kontrola << SAMOKONTROLA + c;
        for (const QString &w : v.pozor)
            (samokontrola::je_kolizia(w) ? r.kolizie : r.varovania) << SAMOKONTROLA + w;
    }
    return out;
}

// ------------------------------------------------ orientation-free U and I parts

bool _obdlznik(const Obrys &body)
{
    if (body.empty())
        return true;
    std::set<std::pair<double, double>> xy;
    for (const Bod &b : body)
        xy.insert({cisla::zaokruhli(b.x, 1), cisla::zaokruhli(b.y, 1)});
    std::set<double> xs, ys;
    for (const auto &[x, y] : xy) {
        xs.insert(x);
        ys.insert(y);
    }
    return xy.size() <= 4 && xs.size() <= 2 && ys.size() <= 2;
}

namespace {

QStringList bez_varovani(const QStringList &v, const QString &txt)
{
    QStringList out;
    for (const QString &s : v)
        if (!s.startsWith(txt))
            out << s;
    return out;
}

bool ma_varovanie(const Vysledok &r, const QString &txt)
{
    return std::any_of(r.varovania.begin(), r.varovania.end(),
                       [&](const QString &s) { return s.startsWith(txt); });
}

bool rovne_konce(const Vysledok &r)
{
    return std::all_of(r.uhly.begin(), r.uhly.end(), [](double u) { return std::fabs(u) <= 1e-06; });
}

} // namespace

void _strana_u_je_jedno(Vysledok &r)
{
    const QString txt = QStringLiteral("U: nezistené, z ktorej strany je čelný pohľad");
    if (r.kod != QLatin1String("U") || !ma_varovanie(r, txt))
        return;
    for (const Diera &d : r.diery)
        if (d.plocha != QLatin1String("v"))
            return;
    for (const auto &[f, v] : r.ik)
        if (!v.empty())
            return;
    for (const auto &[f, o] : r.ak)
        if (!_obdlznik(o))
            return;
    for (const auto &[f, v] : r.ak_dalsie)
        if (!v.empty())
            return;
    if (!rovne_konce(r))
        return;
    using T = std::array<double, 5>;
    auto z = [](double v) { return cisla::zaokruhli(v, 1); };
    std::vector<T> v_;
    for (const Diera &d : r.diery)
        v_.push_back({z(d.x), z(d.y), z(d.d), z(d.slot), z(d.slot_y)});
    for (const T &t : v_) {
        const T m = {t[0], z(r.h - t[1]), t[2], t[3], t[4]};
        const bool partner = std::any_of(v_.begin(), v_.end(), [&](const T &o) {
            return std::fabs(o[0] - m[0]) <= 0.5 && std::fabs(o[1] - m[1]) <= 0.5 && o[2] == m[2] &&
                   o[3] == m[3] && o[4] == m[4];
        });
        if (!partner)
            return;
    }
    r.varovania = bez_varovani(r.varovania, txt);
    r.info << QStringLiteral(
        "U: strana čelného pohľadu nerozhoduje — diery stojiny súmerné podľa stredu výšky, "
        "pásnice bez prvkov, konce bez uhlov");
}

void _pasnica_je_jedno(Vysledok &r)
{
    const QString txt = QStringLiteral("pásnica: bočný pohľad nepotvrdil, ktorá");
    if ((r.kod != QLatin1String("I") && r.kod != QLatin1String("U")) || !ma_varovanie(r, txt))
        return;
    std::set<QString> plochy;
    for (const Diera &d : r.diery)
        if (d.plocha != QLatin1String("v"))
            plochy.insert(d.plocha);
    for (const auto &[f, v] : r.ik)
        if (!v.empty())
            plochy.insert(f);
    for (const auto &[f, o] : r.ak)
        if (!_obdlznik(o))
            plochy.insert(f);
    for (const auto &[f, v] : r.ak_dalsie)
        if (!v.empty())
            plochy.insert(f);
    if (plochy.count(QStringLiteral("v")) ||
        (plochy.count(QStringLiteral("o")) && plochy.count(QStringLiteral("u"))) || !rovne_konce(r))
        return;
    std::vector<const Diera *> st;
    for (const Diera &d : r.diery)
        if (d.plocha == QLatin1String("v"))
            st.push_back(&d);
    if (!st.empty()) {
        for (const Diera *d : st)
            if (d->zahlbenie || d->zavit)
                return;
        auto sumerne = [&](const std::function<std::pair<double, double>(const Diera &)> &zobraz) {
            return std::all_of(st.begin(), st.end(), [&](const Diera *d) {
                const std::pair<double, double> obraz = zobraz(*d);
                const double x2 = obraz.first, y2 = obraz.second; // captured below
                return std::any_of(st.begin(), st.end(), [&](const Diera *e) {
                    return std::fabs(e->x - x2) <= 0.6 && std::fabs(e->y - y2) <= 0.6 &&
                           std::fabs(e->d - d->d) <= 0.1;
                });
            });
        };
        auto priecne = [&](const Diera &d) { return std::make_pair(r.dlzka - d.x, r.h - d.y); };
        auto pozdlzne = [&](const Diera &d) { return std::make_pair(d.x, r.h - d.y); };
        const bool ok =
            r.kod == QLatin1String("I") ? (sumerne(pozdlzne) || sumerne(priecne)) : sumerne(priecne);
        if (!ok)
            return;
    }
    r.varovania = bez_varovani(r.varovania, txt);
    r.info << QStringLiteral("prvky len v jednej pásnici, ") +
                  (st.empty() ? QStringLiteral("stojina bez prvkov")
                              : QStringLiteral("diery stojiny súmerné (otočením kusu sa nezmenia)")) +
                  QStringLiteral(
                      ", konce bez uhlov — je jedno, či je to horná alebo dolná pásnica (kus sa len otočí)");
}

} // namespace dxf_diery
