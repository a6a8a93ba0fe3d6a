// The bent plate reader: from the section of a plate drawn bent and the leg
// view aligned with it, one developed view, the developed width and the bend
// list of the part.
#include "core/cisla.h"
#include "readers/tekla/tekla_diery.h"
#include "readers/tekla/tekla_mierka.h"
#include "readers/tekla/tekla_ohyby_konce.h"
#include "readers/tekla/tekla_ohyby_plechu.h"
#include "readers/tekla/tekla_zlomy.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace tekla_dxf {

using dxf_diery::Vysledok;
using ohyb_plech::Profil;

namespace {


const QString PREDPONA = QStringLiteral("ohýbaný plech: ");
const QString RUCNE = QStringLiteral(" — ručne");

double z2(double x)
{
    return cisla::zaokruhli(x, 2);
}

double tol_rozmeru(double x)
{
    return std::max(2.0, 0.01 * x);
}

struct Rozsah
{
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    bool prazdny = true;
};

Rozsah rozsah(const std::vector<Seg> &segs)
{
    Rozsah r;
    for (const Seg &g : segs) {
        r.x0 = std::min({r.x0, g.x1, g.x2});
        r.x1 = std::max({r.x1, g.x1, g.x2});
        r.y0 = std::min({r.y0, g.y1, g.y2});
        r.y1 = std::max({r.y1, g.y1, g.y2});
        r.prazdny = false;
    }
    return r;
}

std::vector<Seg> plne(const TPohlad &v)
{
    std::vector<Seg> out;
    for (const Seg &g : v.segs)
        if (_plna(g.typ))
            out.push_back(g);
    return out;
}

std::vector<ohyb_plech::Seg4> styri(const std::vector<Seg> &segs)
{
    std::vector<ohyb_plech::Seg4> out;
    for (const Seg &g : segs)
        out.push_back({g.x1, g.y1, g.x2, g.y2});
    return out;
}

std::optional<Profil> profil_pohladu(const TPohlad &v, double t_k)
{
    // A drawn section of a plate has a few dozen lines; a view whose arcs
    // would make thousands of chords (a huge radius against the thickness) is
    // not one, and reading it would only cost time.
    double chordy = double(v.segs.size());
    for (const Oblk &a : v.arcs) {
        if (!(a.r > 0.0))
            continue;
        double u = std::fmod(a.a1 - a.a0, 360.0);
        if (u <= 0.0)
            u += 360.0;
        chordy += u * std::numbers::pi / 180.0 / std::min(2.0 * std::numbers::pi / 180.0, 2.5 * t_k / a.r);
    }
    if (!(chordy <= 5000.0))
        return std::nullopt;
    auto pr = ohyb_plech::profil_rezu(styri(_plne_s_oblukmi(v, t_k)), t_k);
    if (!pr || pr->ohyby.empty())
        return std::nullopt;
    return pr;
}

bool cele_rameno(const ohyb_plech::Rameno &rm)
{
    const double dx = std::abs(rm.do_.x - rm.od.x), dy = std::abs(rm.do_.y - rm.od.y);
    return dy > 1e-06 && dx <= 0.02 * dy + 0.001;
}

bool ma_diery(const SkupinaDier &g)
{
    return !g.kruhy.empty() || !g.ciary.empty() || !g.oblukyg.empty();
}

// The reader's working values of one call, one method per phase. A phase
// returns false when the reader ends; the result is then in `koniec`.
class CitanieOhybu
{
public:
    CitanieOhybu(Vysledok &r_, const Pohlady &vs_, std::optional<double> mierka_, int hlbka_)
        : r(r_), vs(vs_), mierka(mierka_), hlbka(hlbka_)
    {}

    std::optional<Pohlady> spusti()
    {
        if (rez() && noha() && strana() && vysky() && ciary() && diery() && koty_a_dlzka())
            ohyby();
        return koniec;
    }

private:
    Vysledok &r;
    const Pohlady &vs;
    std::optional<double> mierka;
    int hlbka = 0;
    std::optional<Pohlady> koniec;

    double t = 0.0;
    std::vector<std::optional<double>> mierky;
    int i_s = 0;
    TPohladPtr S;
    double sS = 1.0;
    Profil pr;
    double W = 0.0;
    double Sy0 = 0.0, Sy1 = 0.0, Sx0 = 0.0;
    TPohladPtr F;
    int iF = -1;
    bool rez_mimo = false;
    std::vector<Seg> plF;
    double Fx0 = 0.0, Fx1 = 0.0, FY0 = 0.0, FY1 = 0.0;
    std::vector<CeleRameno> cele, cele_x;
    bool rez_vlavo = false;
    bool prekryv = false, rovne = false;
    // ends cut by planes through overlapping legs: the developed outline and
    // the other surface's offset at each of its points
    std::vector<BodRozvinu> sikmy;
    std::vector<OdsadenieBodu> ods_;
    bool rastie = true;
    double W_ = 0.0;
    std::set<double> hranice_ohyb;
    std::shared_ptr<TPohlad> w;
    std::vector<SkupinaDier> bolty;
    std::vector<int> z_hrany;
    std::vector<int> pouz_S;
    std::vector<DieraZHrany> diery_h;

    bool rucne(const QString &text)
    {
        r.kontrola << PREDPONA + text + RUCNE;
        koniec = Pohlady{};
        return false;
    }

    std::optional<double> mierka_j(std::size_t j) const
    {
        if (mierky[j] && *mierky[j] != 0.0)
            return mierky[j];
        return mierka;
    }

    // ---- section, developed width, plates bent across their length
    bool rez()
    {
        t = r.b;
        if (t == 0.0 || r.dlzka <= 0.0)
            return false;
        for (const TPohladPtr &v : vs)
            mierky.push_back(_mierka_pohladu(*v, mierka, {r.h, r.b}));
        struct Kandidat
        {
            double odchylka;
            int i;
            TPohladPtr tv;
            double s;
            Profil pr;
        };
        std::optional<Kandidat> naj;
        for (std::size_t i = 0; i < vs.size(); ++i) {
            const auto s = mierka_j(i);
            if (!s || *s == 0.0)
                continue;
            TPohladPtr tvp = vs[i];
            if (plne(*tvp).empty())
                continue;
            try {
                // a view broken along x is examined unfolded to its true length
                if (!Pohlad11(nevlastny(*tvp), *s).zlomy.empty()) {
                    tvp = _rozbal_smer(tvp, *s, {r.dlzka, r.h}).first;
                    if (!tvp)
                        continue;
                }
            } catch (const ChybaPohladu &) {
                continue;
            }
            const TPohlad &tv = *tvp;
            // an arc of radius 0 cannot be cut into chords: the section is not read
            if (std::any_of(tv.arcs.begin(), tv.arcs.end(), [](const Oblk &a) { return !(a.r > 0.0); }))
                return rucne(QStringLiteral("oblúk s polomerom 0 v pohľade %1").arg(tv.vid));
            auto p = profil_pohladu(tv, t / *s);
            if (!p)
                continue;
            const double odch = std::abs(p->sirka * *s - r.h);
            if (!naj || odch < naj->odchylka)
                naj = Kandidat{odch, int(i), tvp, *s, std::move(*p)};
        }
        if (!naj)
            return false;
        i_s = naj->i;
        S = naj->tv;
        sS = naj->s;
        pr = std::move(naj->pr);
        W = pr.sirka * sS;
        QStringList ob;
        for (const auto &o : pr.ohyby)
            ob << cisla::f(o.uhol, 0) + QStringLiteral("° R") + cisla::g(o.r_in * sS);
        r.info << QStringLiteral("ohýbaný plech: rozvinutá šírka %1 (neutrálna os v strede hrúbky), ohyby %2")
                      .arg(cisla::f(W, 2), ob.join(QStringLiteral(", ")));
        // an arc drawn as a chain of small sharp bends
        const auto &o = pr.ohyby;
        const auto kval = [&](std::size_t k) {
            return k + 1 < o.size() && o[k].ostry && o[k + 1].ostry && o[k].znam == o[k + 1].znam &&
                   std::max(o[k].uhol, o[k + 1].uhol) < 20.0;
        };
        for (std::size_t k0 = 0; k0 + 1 < o.size(); ++k0) {
            if (!kval(k0))
                continue;
            std::size_t k1 = k0;
            while (kval(k1))
                ++k1;
            double oblk = 0.0;
            for (std::size_t k = k0; k <= k1; ++k)
                oblk += o[k].uhol;
            const std::size_t n = k1 - k0;
            double sucet = 0.0;
            for (std::size_t k = k0 + 1; k <= k1; ++k)
                sucet += pr.dlzky[k];
            const double fi = oblk / double(n);
            const double R = (sucet / double(n) * sS) / (2.0 * std::sin(fi * std::numbers::pi / 360.0)) - t / 2.0;
            return rucne(QStringLiteral("oblúk %1° R%2 kreslený lomenou čiarou (%3 tetív po %4°) — rozdelenie na "
                                        "ohyby (KA) sa z kresby určiť nedá, styk oblúkov nevidno")
                             .arg(cisla::f(oblk, 0), cisla::f(R, 0))
                             .arg(n)
                             .arg(cisla::f(fi, 2)));
        }
        // bent across the length: the developed width is the part length; an
        // inner run (one level only) reads the views turned a quarter turn
        if (std::abs(W - r.h) > tol_rozmeru(r.h) && std::abs(W - r.dlzka) <= tol_rozmeru(r.dlzka) && hlbka == 0)
            return napriec();
        if (std::abs(W - r.h) > tol_rozmeru(r.h))
            return rucne(QStringLiteral("rozvinutá šírka %1 ≠ názov %2").arg(cisla::f(W, 2), cisla::g(r.h)));
        const Rozsah e = rozsah(plne(*S));
        Sy0 = e.y0;
        Sy1 = e.y1;
        return true;
    }

    bool napriec()
    {
        if (auto o = _ohyb_obdlznik(r, vs, i_s, sS, pr, W); o && !o->empty()) {
            koniec = std::move(o);
            return false;
        }
        const double dlzka0 = r.dlzka, h0 = r.h;
        r.dlzka = h0;
        r.h = W;
        Pohlady otocene;
        for (const TPohladPtr &v : vs)
            otocene.push_back(std::make_shared<TPohlad>(_otoc_pohlad(*v)));
        const qsizetype n0 = r.info.size();
        const auto vnutri = CitanieOhybu(r, otocene, mierka, hlbka + 1).spusti();
        // the inner run has written its own notes; only its repeats go
        QStringList info;
        for (qsizetype i = 0; i < r.info.size(); ++i)
            if (i < n0 || !info.contains(r.info[i]))
                info << r.info[i];
        r.info = info;
        if (!vnutri || vnutri->empty()) {
            r.dlzka = dlzka0;
            r.h = h0;
            if (!vnutri)
                r.kontrola << QStringLiteral("ohýbaný plech: ohyby naprieč dĺžky (rozvinutá šírka %1 = dĺžka) — "
                                             "pohľad na rameno sa nenašiel — ručne")
                                  .arg(cisla::f(W, 2));
            koniec = Pohlady{};
            return false;
        }
        const TPohlad &wi = *vnutri->front();
        const Rozsah e = rozsah(plne(wi));
        const double Lb = e.prazdny ? 0.0 : (e.x1 - e.x0) * sS;
        auto spat = std::make_shared<TPohlad>(_otoc_pohlad(_otoc_pohlad(_otoc_pohlad(wi))));
        spat->mierka_pevna = sS;
        for (auto &o : r.ka)
            if (auto *p = std::get_if<dxf_diery::OhybPlechu>(&o)) {
                const double x = z2(W - p->y1);
                p->x1 = x;
                p->y1 = 0.0;
                p->x2 = x;
                p->y2 = z2(Lb);
            }
        r.dlzka = z2(W);
        r.h = z2(Lb);
        r.info << QStringLiteral("ohýbaný plech: ohyby naprieč dĺžky — dĺžka = rozvinutá šírka %1, šírka %2 pozdĺž ohybu")
                      .arg(cisla::f(W, 2), cisla::f(Lb, 2));
        koniec = Pohlady{spat};
        return false;
    }

    // ---- leg view aligned with the section, whole legs
    bool noha()
    {
        Sx0 = rozsah(plne(*S)).x0;
        double naj = -1.0;
        for (std::size_t j = 0; j < vs.size(); ++j) {
            if (int(j) == i_s)
                continue;
            const auto pl = plne(*vs[j]);
            if (pl.empty())
                continue;
            const auto s = mierka_j(j);
            if (!s || *s == 0.0 || std::abs(*s - sS) > 1e-06)
                continue;
            const Rozsah e = rozsah(pl);
            if (e.y0 < Sy0 - 0.05 || e.y1 > Sy1 + 0.05)
                continue;
            if (e.x1 - e.x0 > naj) {
                naj = e.x1 - e.x0;
                F = vs[j];
                iF = int(j);
            }
        }
        if (!F) {
            struct Kand
            {
                int j;
                double y0;
            };
            std::vector<Kand> kand_m;
            for (std::size_t j = 0; j < vs.size(); ++j) {
                if (int(j) == i_s)
                    continue;
                const auto pl = plne(*vs[j]);
                if (pl.empty())
                    continue;
                const auto s = mierka_j(j);
                if (std::abs(s.value_or(0.0) - sS) > 1e-06)
                    continue;
                const Rozsah e = rozsah(pl);
                if (std::abs((e.y1 - e.y0) - (Sy1 - Sy0)) <= 0.02)
                    kand_m.push_back({int(j), e.y0});
            }
            if (kand_m.size() == 1) {
                const double dy = kand_m[0].y0 - Sy0;
                auto S2 = std::make_shared<TPohlad>(*S);
                for (Seg &g : S2->segs) {
                    g.y1 += dy;
                    g.y2 += dy;
                }
                for (Oblk &a : S2->arcs)
                    a.cy += dy;
                for (SkupinaDier &b : S2->bolty) {
                    for (KruhTyp &k : b.kruhy)
                        k.cy += dy;
                    for (Usecka &c : b.ciary) {
                        c.y1 += dy;
                        c.y2 += dy;
                    }
                    for (Kruh &k : b.oblukyg)
                        k.cy += dy;
                }
                const auto pr2 = profil_pohladu(*S2, t / sS);
                if (pr2 && pr2->ohyby.size() == pr.ohyby.size()) {
                    F = vs[std::size_t(kand_m[0].j)];
                    iF = kand_m[0].j;
                    r.info << QStringLiteral("ohýbaný plech: rez %1 je mimo pohľadu %2 — zarovnaný podľa výšky")
                                  .arg(S->vid, F->vid);
                    S = S2;
                    pr = *pr2;
                    rez_mimo = true;
                    Sy0 += dy;
                    Sy1 += dy;
                }
            }
        }
        if (!F)
            return rucne(QStringLiteral("pohľad na rameno zarovnaný s rezom sa nenašiel"));
        plF = plne(*F);
        const Rozsah e = rozsah(plF);
        Fx0 = e.x0;
        Fx1 = e.x1;
        FY0 = e.y0;
        FY1 = e.y1;
        for (const auto &rm : pr.ramena)
            if (cele_rameno(rm)) {
                const CeleRameno c{std::min(rm.od.y, rm.do_.y),
                                   std::max(rm.od.y, rm.do_.y),
                                   rm.od.y,
                                   rm.do_.y,
                                   rm.dev.first * sS,
                                   rm.dev.second * sS,
                                   (rm.od.x + rm.do_.x) / 2.0};
                cele.push_back(c);
                cele_x.push_back(c);
            }
        if (cele.empty())
            return rucne(QStringLiteral("žiadne rameno nie je v pohľade celé"));
        rez_vlavo = Sx0 < Fx0;
        return true;
    }

    // ---- observer's side and overlapping legs
    // A section drawn away from the view does not tell from which side the
    // view looks at it: for each side the plate's ends are read as seen from
    // there, and the holes decide (a hole covered by the nearest leg must be
    // drawn hidden, an uncovered one solid, each within its own leg's ends).
    bool strana()
    {
        if (rez_mimo) {
            const double t_k = t / sS;
            std::vector<bool> strany;
            for (const bool zlava : {true, false}) {
                const CeleRameno *bl_r = &cele_x.front();
                for (const CeleRameno &c : cele_x)
                    if (zlava ? c.ux < bl_r->ux : c.ux > bl_r->ux)
                        bl_r = &c;
                const auto sik = _konce_rovinami(*F, pr, cele_x, Fx0, Fx1, t_k, bl_r->ux + (zlava ? -t_k : t_k) / 2.0);
                if (!sik || cele_x.size() < 2)
                    continue;
                const auto xs_ramena = [&](const CeleRameno &c) {
                    const double d0 = std::min(c.da, c.db) / sS, d1 = std::max(c.da, c.db) / sS;
                    std::vector<double> xs;
                    for (const BodRozvinu &b : *sik)
                        if (d0 - 0.05 <= b.dev && b.dev <= d1 + 0.05)
                            xs.push_back(b.x);
                    return xs;
                };
                const auto xs_bl = xs_ramena(*bl_r);
                bool ok = true;
                int overene = 0;
                for (std::size_t i = 0; i < F->bolty.size(); ++i) {
                    const SkupinaDier &bb = F->bolty[i];
                    std::vector<KruhTyp> diery_ = bb.kruhy;
                    for (const Kruh &k : _krize(bb.ciary))
                        if (std::none_of(bb.kruhy.begin(), bb.kruhy.end(), [&](const KruhTyp &q) {
                                return std::hypot(q.cx - k.cx, q.cy - k.cy) < 0.05;
                            }))
                            diery_.push_back({k.cx, k.cy, k.r, QStringLiteral("SKRYTA")});
                    if (diery_.empty())
                        continue;
                    const auto ram = _rameno_skupiny(*F, *S, int(i), cele_x, t_k);
                    if (!ram)
                        continue;
                    const CeleRameno &c = cele_x[std::size_t(ram->rameno)];
                    const bool blizke = std::abs(c.ux - bl_r->ux) < 1e-06;
                    const auto xs_r = xs_ramena(c);
                    for (const KruhTyp &d : diery_) {
                        std::optional<bool> kryta;
                        if (blizke)
                            kryta = false;
                        else if (!xs_bl.empty())
                            kryta = *std::min_element(xs_bl.begin(), xs_bl.end()) - 0.05 <= d.cx &&
                                    d.cx <= *std::max_element(xs_bl.begin(), xs_bl.end()) + 0.05;
                        ++overene;
                        const bool plna = _plna(d.typ);
                        if ((kryta && *kryta == plna) || xs_r.empty() ||
                            d.cx < *std::min_element(xs_r.begin(), xs_r.end()) ||
                            d.cx > *std::max_element(xs_r.begin(), xs_r.end()))
                            ok = false;
                    }
                }
                if (ok && overene > 0)
                    strany.push_back(zlava);
            }
            if (strany.size() != 1)
                return rucne(QStringLiteral("rez mimo pohľadu — strana pozorovateľa sa z dier nedá určiť"));
            rez_vlavo = strany.front();
        }
        const auto kluc = [](const CeleRameno &c) { return std::make_tuple(c.lo, c.hi, c.ya, c.yb, c.da, c.db); };
        std::sort(cele.begin(), cele.end(), [&](const CeleRameno &a, const CeleRameno &b) { return kluc(a) < kluc(b); });
        for (std::size_t i = 0; i + 1 < cele.size(); ++i)
            if (cele[i].hi > cele[i + 1].lo + 0.02)
                prekryv = true;
        if (!prekryv)
            return true;
        rovne = F->arcs.empty() && std::all_of(F->segs.begin(), F->segs.end(), [&](const Seg &g) {
                    return _os(g.typ) || std::abs(g.y1 - g.y2) < 1e-06 ||
                           (std::abs(g.x1 - g.x2) < 1e-06 &&
                            std::min(std::abs(g.x1 - Fx0), std::abs(g.x1 - Fx1)) < 0.02);
                });
        const CeleRameno *bl = &cele_x.front();
        for (const CeleRameno &c : cele_x)
            if (rez_vlavo ? c.ux < bl->ux : -c.ux < -bl->ux)
                bl = &c;
        static const QRegularExpression slza(QStringLiteral("TEARDROP|SLZ|RIFF|CHECKER"),
                                             QRegularExpression::CaseInsensitiveOption);
        if (!rovne && slza.match(r.akost).hasMatch())
            return rucne(QStringLiteral("slzičkový plech s ramenami, ktoré sa v pohľade kryjú — strana vzoru (plocha "
                                        "v) sa z výkresu nedá určiť"));
        if (!rovne) {
            const double t_k = t / sS;
            auto o = _konce_rovinami(*F, pr, cele_x, Fx0, Fx1, t_k, bl->ux + (rez_vlavo ? -t_k : t_k) / 2.0, &ods_);
            if (!o)
                return rucne(
                    QStringLiteral("ramená sa v pohľade prekrývajú a koniec nie je rovný ani rez jednou rovinou"));
            sikmy = std::move(*o);
        }
        CeleRameno b = *bl;
        cele = {b};
        return true;
    }

    // ---- drawn heights onto the developed width
    std::pair<double, bool> dev_y(double y) const
    {
        for (const CeleRameno &c : cele)
            if (c.lo - 0.02 <= y && y <= c.hi + 0.02)
                return {c.da + (y - c.ya) / (c.yb - c.ya) * (c.db - c.da), true};
        const CeleRameno &c = y < cele.front().lo ? cele.front() : cele.back();
        double hrana, d_hr, kraj;
        if (y < c.lo) {
            hrana = c.lo;
            d_hr = c.ya == c.lo ? c.da : c.db;
            kraj = FY0;
        } else {
            hrana = c.hi;
            d_hr = c.yb == c.hi ? c.db : c.da;
            kraj = FY1;
        }
        const double d_kraj = d_hr == std::max(c.da, c.db) ? W : 0.0;
        if (std::abs(kraj - hrana) < 1e-09)
            return {d_hr, false};
        return {d_hr + (y - hrana) / (kraj - hrana) * (d_kraj - d_hr), false};
    }

    double y_syn(double y) const
    {
        const double d = dev_y(y).first;
        return FY0 + (rastie ? d : W_ - d) / sS;
    }

    bool vysky()
    {
        const CeleRameno &c = cele.front();
        rastie = (c.db - c.da) / (c.yb - c.ya) > 0;
        W_ = W;
        for (const CeleRameno &k : cele)
            for (const auto &[y, d] : {std::pair{k.ya, k.da}, std::pair{k.yb, k.db}})
                if (1e-06 < d && d < W - 1e-06)
                    hranice_ohyb.insert(cisla::zaokruhli(y, 3));
        w = std::make_shared<TPohlad>(*F);
        return true;
    }

    // ---- lines of the developed view
    bool ciary()
    {
        if (prekryv && !rovne)
            return obrys_koncov();
        std::vector<Seg> zdroj;
        if (!prekryv) {
            zdroj = F->segs;
        } else {
            const QString c = QStringLiteral("Continuous");
            zdroj = {{Fx0, FY0, Fx1, FY0, c}, {Fx1, FY0, Fx1, FY1, c}, {Fx1, FY1, Fx0, FY1, c}, {Fx0, FY1, Fx0, FY0, c}};
        }
        std::vector<Seg> segs;
        for (const Seg &g : zdroj) {
            if (std::abs(g.y1 - g.y2) < 1e-06) {
                if (hranice_ohyb.count(cisla::zaokruhli(g.y1, 3)))
                    continue;
                if (!dev_y(g.y1).second && std::abs(g.y1 - FY0) > 0.001 && std::abs(g.y1 - FY1) > 0.001)
                    continue;
            } else {
                const bool f1 = dev_y(g.y1).second, f2 = dev_y(g.y2).second;
                if (!(f1 && f2) && std::abs(g.x1 - g.x2) > 0.001 && _plna(g.typ))
                    return rucne(QStringLiteral("šikmá hrana v ramene videnom z hrany"));
            }
            segs.push_back({g.x1, y_syn(g.y1), g.x2, y_syn(g.y2), g.typ});
        }
        w->segs = std::move(segs);
        return true;
    }

    // ---- developed outline of ends cut by planes, bevels of the cuts
    bool obrys_koncov()
    {
        double dmax = 0.0;
        for (const BodRozvinu &b : sikmy)
            dmax = std::max(dmax, b.dev);
        // a zero developed range would divide by zero below
        if (sikmy.size() < 3 || sikmy.size() != ods_.size() || !(dmax > 0.0))
            return rucne(QStringLiteral("rozvinutý obrys koncov má najväčšiu súradnicu 0"));
        std::vector<BodKonca> bod;
        for (std::size_t i = 0; i < sikmy.size(); ++i) {
            const double yd = sikmy[i].dev / dmax * W_;
            bod.push_back({sikmy[i].x, FY0 + (rastie ? yd : W_ - yd) / sS, ods_[i].koniec,
                           ods_[i].ods.value_or(std::nan(""))});
        }
        if (_obrys_sa_krizi(bod))
            return rucne(QStringLiteral("rozvinutý obrys koncov pretína sám seba"));
        std::vector<Seg> segs;
        for (std::size_t i = 0; i < bod.size(); ++i) {
            const BodKonca &a = bod[i], &b = bod[(i + 1) % bod.size()];
            if (std::hypot(b.x - a.x, b.y - a.y) > 1e-09)
                segs.push_back({a.x, a.y, b.x, b.y, QStringLiteral("Continuous")});
        }
        w->segs = std::move(segs);
        w->presnost = 2;
        double plocha = 0.0;
        for (std::size_t i = 0; i < bod.size(); ++i) {
            const BodKonca &a = bod[i], &b = bod[(i + 1) % bod.size()];
            plocha += a.x * b.y - b.x * a.y;
        }
        if (!(plocha > 0.0))
            std::reverse(bod.begin(), bod.end());
        std::vector<double> uk = _ukos_rezu_ohybu(bod);
        const double t_k = t / sS;
        const auto uhol_ods = [&](double o) { return std::atan(std::abs(o) / t_k) * 180.0 / std::numbers::pi; };
        // the largest twist of a bend facet: the bevel changing along one edge
        std::tuple<double, double, double> skrut{0.0, 0.0, 0.0};
        for (std::size_t i = 0; i < bod.size(); ++i) {
            const BodKonca &a = bod[i], &b = bod[(i + 1) % bod.size()];
            if (a.koniec == b.koniec && !std::isnan(a.ods) && !std::isnan(b.ods))
                skrut = std::max(skrut, std::tuple{std::abs(uhol_ods(a.ods) - uhol_ods(b.ods)), a.ods, b.ods});
        }
        // points within 0.1 mm of the chord of their neighbours go, their two
        // edges merge
        for (bool zmena = bod.size() > 3; zmena && bod.size() > 3;) {
            zmena = false;
            const std::size_t n = bod.size();
            for (std::size_t i = 0; i < n; ++i) {
                const BodKonca &a = bod[(i + n - 1) % n], &q = bod[i], &c = bod[(i + 1) % n];
                const double L = std::hypot(c.x - a.x, c.y - a.y);
                if (!(L > 1e-09 &&
                      std::abs((q.x - a.x) * (c.y - a.y) - (q.y - a.y) * (c.x - a.x)) / L * sS <= 0.1))
                    continue;
                const std::size_t i1 = (i + n - 1) % n;
                const double o1 = uk[i1], o2 = uk[i];
                double o;
                if (std::isnan(o1) || std::isnan(o2) ||
                    (o1 * o2 < 0 && std::min(std::abs(o1), std::abs(o2)) > 0.001))
                    o = std::nan("");
                else
                    o = std::abs(o2) > std::abs(o1) ? o2 : o1;
                uk[i1] = o;
                bod.erase(bod.begin() + std::ptrdiff_t(i));
                uk.erase(uk.begin() + std::ptrdiff_t(i));
                zmena = true;
                break;
            }
        }
        std::vector<double> uhly;
        for (std::size_t k = 0; k < bod.size(); ++k) {
            const BodKonca &a = bod[k], &c = bod[(k + 1) % bod.size()];
            const double L = std::hypot(c.x - a.x, c.y - a.y);
            const double o = uk[k];
            double u;
            if (std::isnan(o))
                u = o;
            else if (L < 1e-09)
                u = 0.0;
            else
                u = std::copysign(std::atan(std::abs(o) * std::abs(c.y - a.y) / L / t_k) * 180.0 / std::numbers::pi,
                                  o);
            uhly.push_back(std::isnan(u) || std::abs(u) >= 0.05 ? u : 0.0);
        }
        if (std::any_of(uhly.begin(), uhly.end(), [](double u) { return std::isnan(u); }))
            return rucne(QStringLiteral("úkos rezu cez hrúbku na konci sa mení zo strany na stranu (alebo strana "
                                        "pozorovateľa neurčená) — úkos v AK sa nedá zapísať jednou hodnotou"));
        double naj = 0.0;
        for (double u : uhly)
            naj = std::max(naj, std::abs(u));
        if (naj > 0.0) {
            r.info << PREDPONA + QStringLiteral("úkos rezu cez hrúbku na koncoch (rovina rezu šikmo k ramenu) → AK "
                                                "4./5. stĺpec, najväčší %1°")
                                     .arg(cisla::f(naj, 2));
            if (std::get<0>(skrut) > 0.5) {
                const double u1 = uhol_ods(std::get<1>(skrut)), u2 = uhol_ods(std::get<2>(skrut));
                r.varovania << PREDPONA + QStringLiteral("úkos rezu cez oblúk ohybu len približne — plocha rezu je "
                                                         "na fazete v rozvinutí skrútená (na jednej hrane %1° … "
                                                         "%2°), v NC1 jeden uhol na hranu — skosenie na oblúku "
                                                         "ohybu podľa výkresu")
                                                  .arg(cisla::f(std::min(u1, u2), 1), cisla::f(std::max(u1, u2), 1));
            }
        }
        // the outline as traced here, each point with the bevel of the edge
        // that starts at it
        w->obrys_kresba.clear();
        for (std::size_t k = 0; k < bod.size(); ++k)
            w->obrys_kresba.push_back({bod[k].x, bod[k].y, 0.0, uhly[k]});
        return true;
    }

    // ---- arcs and hole groups
    bool diery()
    {
        w->arcs.clear();
        if (!(prekryv && !rovne))
            for (const Oblk &a : F->arcs)
                w->arcs.push_back({a.cx, y_syn(a.cy), a.r, a.a0, a.a1});
        const double t_k = t / sS;
        for (std::size_t i = 0; i < F->bolty.size(); ++i) {
            const SkupinaDier &bb = F->bolty[i];
            std::vector<double> ys;
            for (const KruhTyp &k : bb.kruhy)
                ys.push_back(k.cy);
            for (const Usecka &c : bb.ciary) {
                ys.push_back(c.y1);
                ys.push_back(c.y2);
            }
            for (const Kruh &k : bb.oblukyg)
                ys.push_back(k.cy);
            const bool vsetky_cele =
                std::all_of(ys.begin(), ys.end(), [&](double y) { return dev_y(y).second; });
            if (prekryv && !ys.empty() && vsetky_cele) {
                // a group on one of legs lying behind one another: the section
                // tells the leg and confirms the hidden holes
                auto ram = _rameno_skupiny(*F, *S, int(i), cele_x, t_k);
                // hidden holes drawn as crosses, except those marking a drawn circle
                std::vector<Kruh> krize_;
                if (bb.oblukyg.empty())
                    for (const Kruh &k : _krize(bb.ciary))
                        if (std::none_of(bb.kruhy.begin(), bb.kruhy.end(), [&](const KruhTyp &q) {
                                return std::hypot(q.cx - k.cx, q.cy - k.cy) < 0.05;
                            }))
                            krize_.push_back(k);
                const auto os_pri = [](const std::vector<std::pair<double, double>> &d, double y) {
                    return std::find_if(d.begin(), d.end(), [&](const auto &h) { return std::abs(h.first - y) <= 0.05; });
                };
                std::vector<std::pair<double, double>> d_s;
                if (ram && !krize_.empty()) {
                    d_s = ram->diery.value_or(std::vector<std::pair<double, double>>{});
                    const bool sedi = d_s.size() == krize_.size() + bb.kruhy.size() &&
                                      std::all_of(krize_.begin(), krize_.end(),
                                                  [&](const Kruh &k) { return os_pri(d_s, k.cy) != d_s.end(); });
                    if (!sedi)
                        ram.reset();
                }
                if (!ram || (bb.kruhy.empty() && krize_.empty()))
                    return rucne(QStringLiteral("diera v ramenách, ktoré sa v pohľade prekrývajú"));
                const CeleRameno &c = cele_x[std::size_t(ram->rameno)];
                const auto y_r = [&](double y) {
                    const double d_ = c.da + (y - c.ya) / (c.yb - c.ya) * (c.db - c.da);
                    return FY0 + (rastie ? d_ : W_ - d_) / sS;
                };
                SkupinaDier n;
                for (const KruhTyp &k : bb.kruhy)
                    n.kruhy.push_back({k.cx, y_r(k.cy), k.r, k.typ});
                // a cross becomes a circle of the hole's size as the section shows it
                for (const Kruh &k : krize_)
                    n.kruhy.push_back({k.cx, y_r(k.cy), os_pri(d_s, k.cy)->second, QStringLiteral("Continuous")});
                if (krize_.empty())
                    for (const Usecka &u : bb.ciary)
                        n.ciary.push_back({u.x1, y_r(u.y1), u.x2, y_r(u.y2)});
                n.pocet_oblukov = bb.pocet_oblukov;
                for (const Kruh &k : bb.oblukyg)
                    n.oblukyg.push_back({k.cx, y_r(k.cy), k.r});
                bolty.push_back(n);
                continue;
            }
            if (!vsetky_cele) {
                z_hrany.push_back(int(i));
                continue;
            }
            SkupinaDier n;
            for (const KruhTyp &k : bb.kruhy)
                n.kruhy.push_back({k.cx, y_syn(k.cy), k.r, k.typ});
            for (const Usecka &c : bb.ciary)
                n.ciary.push_back({c.x1, y_syn(c.y1), c.x2, y_syn(c.y2)});
            n.pocet_oblukov = bb.pocet_oblukov;
            for (const Kruh &k : bb.oblukyg)
                n.oblukyg.push_back({k.cx, y_syn(k.cy), k.r});
            bolty.push_back(n);
        }
        if (z_hrany.empty())
            return true;
        std::vector<Pas> pasy;
        for (const auto &rm : pr.ramena) {
            const double dx = std::abs(rm.do_.x - rm.od.x), dy = std::abs(rm.do_.y - rm.od.y);
            if (dx > 1e-06 && dy <= 0.02 * dx + 0.001) {
                const double ym = (rm.od.y + rm.do_.y) / 2.0;
                pasy.push_back({ym - t_k / 2.0, ym + t_k / 2.0, rm});
            }
        }
        auto vysl = _diery_z_hrany(*F, *S, z_hrany, pasy, sS);
        if (vysl.chyba)
            return rucne(*vysl.chyba);
        diery_h = std::move(vysl.diery);
        pouz_S = std::move(vysl.pouz);
        return true;
    }

    // ---- edge-on holes, dimensions, marks, drawn length
    bool koty_a_dlzka()
    {
        if (!z_hrany.empty()) {
            for (const DieraZHrany &d : diery_h) {
                const double yw = FY0 + (rastie ? d.dev : W_ - d.dev) / sS;
                SkupinaDier n;
                if (std::abs(d.e_poz - d.e_nap) < 0.3) {
                    n.kruhy.push_back({d.x, yw, d.e_poz / 2.0 / sS, QStringLiteral("Continuous")});
                } else {
                    const double rr = std::min(d.e_poz, d.e_nap) / 2.0 / sS;
                    const double o = std::abs(d.e_poz - d.e_nap) / 2.0 / sS;
                    const double dx = d.e_poz > d.e_nap ? o : 0.0, dy = d.e_poz > d.e_nap ? 0.0 : o;
                    n.pocet_oblukov = 2;
                    n.oblukyg = {{d.x - dx, yw - dy, rr}, {d.x + dx, yw + dy, rr}};
                }
                bolty.push_back(n);
            }
            r.info << QStringLiteral("ohýbaný plech: %1 dier v ramene videnom z hrany (poloha pozdĺž z pohľadu, "
                                     "naprieč z rezu)")
                          .arg(diery_h.size());
        }
        w->bolty = bolty;
        std::vector<Kota> koty;
        for (const Kota &k : F->koty) {
            if (k.vodorovna) {
                koty.push_back(k);
            } else if (dev_y(k.a.y).second && dev_y(k.b.y).second) {
                Kota n = k;
                const double ya = y_syn(k.a.y), yb = y_syn(k.b.y);
                n.a = {k.a.x, std::min(ya, yb)};
                n.b = {k.b.x, std::max(ya, yb)};
                n.vodorovna = false;
                koty.push_back(n);
            }
        }
        if (prekryv && !rovne)
            std::erase_if(koty, [](const Kota &k) { return k.vodorovna; });
        w->koty = std::move(koty);
        w->mierka_pevna = sS;
        w->znacky_dier_geo.clear();
        for (const TextBod &tb : F->znacky_dier_geo) {
            TextBod n = tb;
            if (tb.y)
                n.y = y_syn(*tb.y);
            w->znacky_dier_geo.push_back(n);
        }
        QStringList zn;
        for (const QString &s : F->znacky_dier)
            if (!zn.contains(s))
                zn << s;
        for (const TPohladPtr &v : vs)
            for (const QString &s : v->znacky_dier)
                if (!zn.contains(s))
                    zn << s;
        w->znacky_dier = zn;
        const auto plW = plne(*w);
        const Rozsah e = rozsah(plW);
        const double dl_w = e.prazdny ? 0.0 : (e.x1 - e.x0) * sS;
        if (!plW.empty() && std::abs(dl_w - r.dlzka) > 1.0) {
            std::optional<double> kota;
            for (const Kota &k : F->koty)
                if (k.vodorovna && std::abs(std::abs(k.b.x - k.a.x) * sS - dl_w) <= 0.600001 &&
                    std::abs(k.hodnota - dl_w) <= 0.6) {
                    kota = k.hodnota;
                    break;
                }
            if (!kota)
                return rucne(QStringLiteral("nakreslená dĺžka %1 ≠ kusovník %2").arg(cisla::f(dl_w, 1), cisla::g(r.dlzka)));
            r.varovania << QStringLiteral("ohýbaný plech: dĺžka z kresby %1 (kóta %2) ≠ kusovník %3 — NC1 podľa kresby, "
                                          "overiť")
                               .arg(cisla::f(dl_w, 2), cisla::g(*kota), cisla::g(r.dlzka));
            r.dlzka = z2(dl_w);
        }
        for (std::size_t j = 0; j < vs.size(); ++j) {
            if (int(j) == i_s || int(j) == iF)
                continue;
            if (std::any_of(vs[j]->bolty.begin(), vs[j]->bolty.end(), ma_diery))
                return rucne(QStringLiteral("pohľad %1 má diery (iné rameno)").arg(vs[j]->vid));
        }
        const double t_k = t / sS;
        for (std::size_t k = 0; k < S->bolty.size(); ++k) {
            if (std::find(pouz_S.begin(), pouz_S.end(), int(k)) != pouz_S.end())
                continue;
            const SkupinaDier &g = S->bolty[k];
            for (const Usecka &c : g.ciary) {
                const bool na_ramene = std::any_of(cele_x.begin(), cele_x.end(), [&](const CeleRameno &q) {
                    if (!(q.lo - 0.05 <= std::min(c.y1, c.y2) && std::max(c.y1, c.y2) <= q.hi + 0.05))
                        return false;
                    return (std::abs(c.x1 - q.ux) <= t_k + 0.05 && std::abs(c.x2 - q.ux) <= t_k + 0.05) ||
                           (std::abs(c.y1 - c.y2) < 0.001 && std::min(c.x1, c.x2) <= q.ux &&
                            q.ux <= std::max(c.x1, c.x2));
                });
                if (!na_ramene)
                    return rucne(QStringLiteral("diera v ramene videnom z hrany (rez)"));
            }
            if (!g.kruhy.empty() || !g.oblukyg.empty())
                return rucne(QStringLiteral("diera v reze"));
        }
        return true;
    }

    // ---- bend directions and the bend list
    void ohyby()
    {
        const auto &ram = pr.ramena;
        const std::size_t m = pr.ohyby.size();
        const auto bokom = [](const ohyb_plech::Rameno &rm) {
            return std::abs(rm.do_.x - rm.od.x) > 0.02 * std::abs(rm.do_.y - rm.od.y) + 0.001;
        };
        std::vector<std::optional<int>> smery;
        for (std::size_t j = 0; j < m; ++j) {
            std::vector<double> kand;
            if (bokom(ram[j]))
                kand.push_back(ram[j].od.x - ram[j].do_.x);
            if (bokom(ram[j + 1]))
                kand.push_back(ram[j + 1].do_.x - ram[j + 1].od.x);
            if (kand.size() == 1)
                smery.push_back((kand[0] > 0) == rez_vlavo ? -1 : 1);
            else
                smery.push_back(std::nullopt);
        }
        std::optional<int> k_bl;
        for (std::size_t i = 0; i < ram.size(); ++i) {
            if (!cele_rameno(ram[i]))
                continue;
            const double s = ram[i].od.x + ram[i].do_.x;
            const double sb = k_bl ? ram[std::size_t(*k_bl)].od.x + ram[std::size_t(*k_bl)].do_.x : 0.0;
            if (!k_bl || (rez_vlavo ? s < sb : s > sb))
                k_bl = int(i);
        }
        std::vector<int> poradie;
        if (k_bl) {
            poradie.push_back(*k_bl - 1);
            poradie.push_back(*k_bl);
        }
        for (int k = 0; k < int(m); ++k)
            poradie.push_back(k);
        std::optional<int> ref;
        for (int k : poradie)
            if (0 <= k && k < int(m) && smery[std::size_t(k)]) {
                ref = k;
                break;
            }
        if (!ref) {
            rucne(QStringLiteral("smer ohybu sa nedá určiť (obe ramená v pohľade)"));
            return;
        }
        const int s_ref = *smery[std::size_t(*ref)], z_ref = pr.ohyby[std::size_t(*ref)].znam;
        std::vector<dxf_diery::Ohyb> ka;
        for (std::size_t j = 0; j < m; ++j) {
            const auto &o = pr.ohyby[j];
            const bool dozadu = s_ref * o.znam * z_ref < 0;
            double y_ka = pr.poloha[j] * sS;
            if (!rastie)
                y_ka = W - y_ka;
            dxf_diery::OhybPlechu k;
            k.x1 = 0.0;
            k.y1 = k.y2 = z2(y_ka);
            k.x2 = r.dlzka;
            k.uhol = z2(dozadu ? -o.uhol : o.uhol);
            k.polomer = z2(o.r_in * sS);
            ka.push_back(k);
        }
        r.h = z2(W);
        r.ka = std::move(ka);
        koniec = Pohlady{w};
    }
};

} // namespace

std::optional<Pohlady> _ohyb_plechu(Vysledok &r, const Pohlady &vs, std::optional<double> mierka)
{
    return CitanieOhybu(r, vs, mierka, 0).spusti();
}

// ------------------------------------------------------------------ hole groups on legs

std::optional<std::vector<std::pair<double, double>>> _diery_v_pase(const std::vector<Usecka> &ciary, double lo,
                                                                    double hi)
{
    const double tol = 0.03;
    std::vector<double> osi, hrany;
    for (const Usecka &c : ciary) {
        if (std::abs(c.x1 - c.x2) > 0.02 * std::abs(c.y1 - c.y2) + 0.001)
            return std::nullopt;
        const double a = std::min(c.y1, c.y2), b = std::max(c.y1, c.y2), x = (c.x1 + c.x2) / 2.0;
        if (std::abs(a - lo) <= tol && std::abs(b - hi) <= tol)
            hrany.push_back(x);
        else if (a < lo - tol && b > hi + tol)
            osi.push_back(x);
        else
            return std::nullopt;
    }
    std::vector<std::pair<double, double>> out;
    for (double x : osi) {
        std::optional<std::tuple<double, std::size_t, std::size_t>> naj;
        for (std::size_t i = 0; i < hrany.size(); ++i)
            for (std::size_t j = 0; j < hrany.size(); ++j)
                if (hrany[i] < x && x < hrany[j] && std::abs((hrany[i] + hrany[j]) / 2.0 - x) <= tol) {
                    const auto k = std::make_tuple(hrany[j] - hrany[i], i, j);
                    if (!naj || k < *naj)
                        naj = k;
                }
        if (!naj)
            return std::nullopt;
        const auto [sirka, i, j] = *naj;
        out.push_back({x, sirka / 2.0});
        hrany.erase(hrany.begin() + std::ptrdiff_t(std::max(i, j)));
        hrany.erase(hrany.begin() + std::ptrdiff_t(std::min(i, j)));
    }
    if (out.empty() || !hrany.empty())
        return std::nullopt;
    return out;
}

std::optional<std::vector<int>> _par_skupin(const TPohlad &F, const TPohlad &S)
{
    if (F.bolty.size() != S.bolty.size())
        return std::nullopt;
    std::vector<int> par;
    for (std::size_t i = 0; i < F.bolty.size(); ++i) {
        if (!F.bolty[i].id || !S.bolty[i].id || *F.bolty[i].id != *S.bolty[i].id)
            return std::nullopt;
        par.push_back(int(i));
    }
    return par;
}

std::optional<RamenoSkupiny> _rameno_skupiny(const TPohlad &F, const TPohlad &S, int i_bb,
                                             const std::vector<CeleRameno> &cele_x, double t_k)
{
    const auto par = _par_skupin(F, S);
    if (!par || i_bb < 0 || std::size_t(i_bb) >= par->size())
        return std::nullopt;
    const SkupinaDier &sb = S.bolty[std::size_t((*par)[std::size_t(i_bb)])];
    std::set<int> ram;
    for (const Usecka &c : sb.ciary)
        for (std::size_t k = 0; k < cele_x.size(); ++k) {
            const CeleRameno &q = cele_x[k];
            if (!(q.lo - 0.05 <= std::min(c.y1, c.y2) && std::max(c.y1, c.y2) <= q.hi + 0.05))
                continue;
            if ((std::abs(c.x1 - q.ux) <= t_k + 0.05 && std::abs(c.x2 - q.ux) <= t_k + 0.05) ||
                (std::abs(c.y1 - c.y2) < 0.001 && std::min(c.x1, c.x2) <= q.ux && q.ux <= std::max(c.x1, c.x2)))
                ram.insert(int(k));
        }
    if (ram.size() != 1 || !sb.kruhy.empty() || !sb.oblukyg.empty())
        return std::nullopt;
    const int k = *ram.begin();
    std::vector<Usecka> tr;
    for (const Usecka &c : sb.ciary)
        tr.push_back({c.y1, c.x1, c.y2, c.x2});
    const double ux = cele_x[std::size_t(k)].ux;
    return RamenoSkupiny{k, _diery_v_pase(tr, ux - t_k / 2.0, ux + t_k / 2.0)};
}

DieryZHrany _diery_z_hrany(const TPohlad &F, const TPohlad &S, const std::vector<int> &z_hrany,
                           const std::vector<Pas> &pasy, double sS)
{
    const auto chyba = [](const QString &t) { return DieryZHrany{{}, {}, t}; };
    DieryZHrany out;
    if (F.bolty.empty() && S.bolty.empty())
        return out;
    const auto par = _par_skupin(F, S);
    if (!par)
        return chyba(QStringLiteral("skupiny dier v pohľade a v reze sa nedajú spárovať"));
    using Pary = std::vector<std::pair<double, double>>;
    const auto roz = [](const Pary &zoz, double k) {
        std::vector<std::pair<std::pair<double, double>, int>> g;
        for (const auto &p : zoz) {
            auto it = std::find_if(g.begin(), g.end(),
                                   [&](const auto &c) { return std::abs(c.first.first - p.first) <= k; });
            if (it == g.end()) {
                g.push_back({p, 0});
                it = g.end() - 1;
            }
            ++it->second;
        }
        return g;
    };
    for (std::size_t i = 0; i < F.bolty.size(); ++i) {
        if (std::find(z_hrany.begin(), z_hrany.end(), int(i)) == z_hrany.end())
            continue;
        const int j = (*par)[i];
        const SkupinaDier &gF = F.bolty[i], &gS = S.bolty[std::size_t(j)];
        if (!gF.kruhy.empty() || !gF.oblukyg.empty() || !gS.kruhy.empty() || !gS.oblukyg.empty())
            return chyba(QStringLiteral("diera v ramene videnom z hrany nakreslená kružnicou"));
        const Pas *pas = nullptr;
        std::optional<Pary> dF;
        for (const Pas &p : pasy)
            if ((dF = _diery_v_pase(gF.ciary, p.lo, p.hi))) {
                pas = &p;
                break;
            }
        if (!pas)
            return chyba(QStringLiteral("diera mimo pásu ramena videného z hrany"));
        const auto dS = _diery_v_pase(gS.ciary, pas->lo, pas->hi);
        if (!dS || dS->size() != dF->size())
            return chyba(QStringLiteral("diera v ramene videnom z hrany — rez ju neukazuje rovnako"));
        const double xa = pas->rm.od.x, xb = pas->rm.do_.x, d0 = pas->rm.dev.first, d1 = pas->rm.dev.second;
        Pary nap, poz;
        for (const auto &[xs, e] : *dS) {
            const double u = (xs - xa) / (xb - xa);
            if (!(-0.001 <= u && u <= 1.001))
                return chyba(QStringLiteral("diera v ramene videnom z hrany mimo rovnej časti ramena"));
            nap.push_back({(d0 + u * (d1 - d0)) * sS, 2.0 * e * sS});
        }
        for (const auto &[x, rr] : *dF)
            poz.push_back({x, 2.0 * rr * sS});
        const auto gA = roz(poz, 0.05), gD = roz(nap, 0.25);
        std::vector<DieraZHrany> d;
        if (gD.size() == 1) {
            for (const auto &p : poz)
                d.push_back({p.first, nap[0].first, p.second, nap[0].second});
        } else if (gA.size() == 1) {
            for (const auto &n : nap)
                d.push_back({poz[0].first, n.first, poz[0].second, n.second});
        } else if (std::all_of(gA.begin(), gA.end(), [&](const auto &c) { return std::size_t(c.second) == gD.size(); }) &&
                   std::all_of(gD.begin(), gD.end(), [&](const auto &c) { return std::size_t(c.second) == gA.size(); }) &&
                   poz.size() == gA.size() * gD.size()) {
            for (const auto &a : gA)
                for (const auto &b : gD)
                    d.push_back({a.first.first, b.first.first, a.first.second, b.first.second});
        } else if (std::all_of(gA.begin(), gA.end(), [](const auto &c) { return c.second == 1; }) &&
                   std::all_of(gD.begin(), gD.end(), [](const auto &c) { return c.second == 1; })) {
            for (std::size_t k = 0; k < std::min(poz.size(), nap.size()); ++k)
                d.push_back({poz[k].first, nap[k].first, poz[k].second, nap[k].second});
        } else {
            return chyba(QStringLiteral("rozmiestnenie dier v ramene videnom z hrany nejednoznačné"));
        }
        out.diery.insert(out.diery.end(), d.begin(), d.end());
        out.pouz.push_back(j);
    }
    return out;
}

} // namespace tekla_dxf

#include "readers/tekla/tekla_stroj.h"

namespace tekla_dxf {

bool faza_ohyby(Stroj &st)
{
    if (st.code != QLatin1String("B") || st.desatinne)
        return true;
    auto nove = _rozvinuty_plech(st.r, st.vs, st.mierka);
    if (!nove)
        nove = _ohyb_plechu(st.r, st.vs, st.mierka);
    if (!nove)
        return true;
    if (nove->empty())
        return false;
    st.vs = std::move(*nove);
    st.h = st.r.h;
    return true;
}

bool _obrys_sa_krizi(const std::vector<BodKonca> &bod)
{
    const std::size_t n = bod.size();
    const auto strana_ = [](const BodKonca &a, const BodKonca &b, const BodKonca &c) {
        const double v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        return std::abs(v) < 1e-09 ? 0 : (v > 0 ? 1 : -1);
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            const BodKonca &a = bod[i], &b = bod[(i + 1) % n], &c = bod[j], &d = bod[(j + 1) % n];
            if (strana_(a, b, c) * strana_(a, b, d) < 0 && strana_(c, d, a) * strana_(c, d, b) < 0)
                return true;
        }
    return false;
}

} // namespace tekla_dxf
