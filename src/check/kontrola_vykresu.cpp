#include "check/kontrola_vykresu.h"

#include "core/cisla.h"
#include "geometry/retaz_kot.h"
#include "geometry/rezy.h"
#include "readers/common/dxf_diery_pohlad.h"

#include <QSet>
#include <QVariantList>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>
#include <utility>

namespace samokontrola {

using dxf_diery::MapaPohladu;
using dxf_diery::Obrys;
using Zaznam = dxf_diery::Vysledok;

namespace {

constexpr double PI = std::numbers::pi;

QString g(double x)
{
    return cisla::g(x);
}

double r_bodu(const dxf_diery::Bod &b)
{
    return b.r.value_or(0.0);
}

bool je_kod(const QString &kod, std::initializer_list<const char *> kody)
{
    return std::any_of(kody.begin(), kody.end(), [&](const char *k) { return kod == QLatin1String(k); });
}

// Foot window in drawn units: 0.6 mm, or 0.02 drawn units on coarse scales.
double okno(const MapaPohladu &m)
{
    const double s = *m.s;
    return std::max(0.6, 0.02 * s) / s;
}

double cislo(const QVariant &v, const char *co)
{
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (!ok) {
        throw std::runtime_error(std::string("mapa pohľadu: ") + co + " nie je číslo");
    }
    return x;
}

// Angle of the header in degrees, a missing one counting as 0.
double uhol(const Zaznam &r, int i)
{
    return r.uhly[static_cast<std::size_t>(i)];
}

} // namespace

namespace detail {

QString plochy_pohladu(const MapaPohladu &m)
{
    if (m.plocha == QLatin1String("p")) {
        return QStringLiteral("ou");
    }
    if (m.plocha == QLatin1String("f")) {
        return QStringLiteral("vh");
    }
    return m.plocha;
}

bool ukazuje_plochu(const MapaPohladu &m, const QString &f)
{
    return !f.isEmpty() && m.plocha != QLatin1String("x") && plochy_pohladu(m).contains(f);
}

bool pouzitelny(const MapaPohladu &m)
{
    return m.s && *m.s > 0 && std::isfinite(*m.s) && m.X0 && m.Y0 && m.Y1;
}

double skutocne(const MapaPohladu &m, double k, bool vod)
{
    const double s = *m.s;
    if (!vod) {
        return m.ref == QLatin1String("hore") ? (*m.Y1 - k) * s : (k - *m.Y0) * s;
    }
    const double u = (k - *m.X0) * s;
    double x = u;
    for (const dxf_diery::Usek &p : m.segs) {
        if (p.a - 1.0 <= u && u <= p.b + 1.0) {
            x = u + p.posun;
            break;
        }
    }
    return m.obrat_x ? *m.obrat_x - x : x;
}

std::optional<std::vector<dxf_diery::KotaMapy>> koty_pohladu(const MapaPohladu &m)
{
    return m.koty;
}

std::optional<std::vector<double>> suradnice_pohladu(const MapaPohladu &m, const QString &kluc)
{
    const auto it = m.ine.constFind(kluc);
    if (it == m.ine.constEnd() || it->isNull()) {
        return std::nullopt;
    }
    std::vector<double> out;
    for (const QVariant &v : it->toList()) {
        out.push_back(cislo(v, "súradnica"));
    }
    return out;
}

double neistota_pohladu(const MapaPohladu &m)
{
    return m.neistota;
}

std::vector<double> vrcholy_rury(double D)
{
    const double R = D / 2.0;
    std::vector<double> out;
    for (int k = 0; k <= 8; ++k) {
        out.push_back(R * (1.0 - std::cos(k * 22.5 * PI / 180.0)));
    }
    return out;
}

std::vector<double> x_krivky_rury(const Zaznam &r)
{
    std::vector<double> out;
    const auto it = r.ak.find(QStringLiteral("v"));
    if (it == r.ak.end() || it->second.empty()) {
        return out;
    }
    const double U = PI * r.h;
    const Obrys &o = it->second;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const dxf_diery::Bod &a = o[i];
        const dxf_diery::Bod &c = o[(i + 1) % o.size()];
        if (std::abs(c.x - a.x) <= TOL || std::abs(c.y - a.y) <= TOL) {
            continue; // straight end or longitudinal edge
        }
        for (int k = 0; k <= 16; ++k) {
            const double yk = U * k / 16.0;
            if (std::min(a.y, c.y) <= yk && yk <= std::max(a.y, c.y)) {
                out.push_back(a.x + (c.x - a.x) * (yk - a.y) / (c.y - a.y));
            }
        }
    }
    return out;
}

namespace {

std::vector<double> prvky_pozdlz(const Zaznam &r, const MapaPohladu &m)
{
    const double L = r.dlzka;
    std::vector<double> out{0.0, L};
    for (const dxf_diery::Diera &d : r.diery) {
        out.push_back(d.x);
        if (d.slot != 0.0) {
            out.push_back(d.x - d.slot / 2);
            out.push_back(d.x + d.slot / 2);
            out.push_back(d.x - d.slot / 2 - d.d / 2);
            out.push_back(d.x + d.slot / 2 + d.d / 2);
        }
    }
    for (const auto &[f, o] : r.ak) {
        for (const dxf_diery::Bod &b : o) {
            out.push_back(b.x);
        }
        for (std::size_t i = 0; i < o.size(); ++i) {
            const double rr = r_bodu(o[i]);
            if (std::abs(rr) > 1e-9) {
                const dxf_diery::Bod &n = o[(i + 1) % o.size()];
                const auto [lo, hi] = rezy::_rozsah_x(
                    rezy::Obrys{{o[i].x, o[i].y, rr, std::nullopt}, {n.x, n.y, 0.0, std::nullopt}});
                out.push_back(lo);
                out.push_back(hi);
            }
        }
    }
    for (const auto &[f, obrysy] : r.ak_dalsie) {
        for (const Obrys &o : obrysy) {
            for (const dxf_diery::Bod &b : o) {
                out.push_back(b.x);
            }
        }
    }
    for (const auto &[f, obrysy] : r.ik) {
        for (const Obrys &o : obrysy) {
            for (const dxf_diery::Bod &b : o) {
                out.push_back(b.x);
            }
        }
    }
    const bool rura = je_kod(r.kod, {"RO", "RU"});
    if (r.ak.empty() || rura) {
        // End cuts that only the header angles describe.
        const struct
        {
            int i;
            double vyska;
            bool zaciatok;
        } pary[] = {{0, r.h, true}, {1, r.h, false}, {2, r.b, true}, {3, r.b, false}};
        for (const auto &p : pary) {
            const double a = uhol(r, p.i);
            if (!(std::abs(a) > 1e-6)) {
                continue;
            }
            const double t = std::tan(a * PI / 180.0);
            const double dlz = std::abs(p.vyska * t);
            out.push_back(p.zaciatok ? dlz : L - dlz);
            if (rura) {
                for (const double yk : vrcholy_rury(p.vyska)) {
                    const double q = yk * std::abs(t);
                    out.push_back(p.zaciatok ? q : L - q);
                }
            }
        }
    }
    if (rura) {
        for (const double x : x_krivky_rury(r)) {
            out.push_back(x);
        }
    }
    if (je_kod(r.kod, {"I", "U"}) && (m.plocha == QLatin1String("v") || m.plocha == QLatin1String("f"))) {
        // A flange cut slanted in plan shows in the web view shifted by the
        // slant over the web thickness.
        const auto stojina = r.ak.find(QStringLiteral("v"));
        for (const char *pf : {"o", "u"}) {
            const auto it = r.ak.find(QLatin1String(pf));
            if (it == r.ak.end()) {
                continue;
            }
            const Obrys &o = it->second;
            for (std::size_t i = 0; i < o.size(); ++i) {
                const dxf_diery::Bod &a = o[i];
                const dxf_diery::Bod &c = o[(i + 1) % o.size()];
                const double dx = std::abs(c.x - a.x);
                const double dy = std::abs(c.y - a.y);
                if (!(dx > TOL && std::abs(dy - r.b) <= TOL)) {
                    continue;
                }
                const double posun = r.tw * dx / dy;
                const double x_od = std::min(a.x, c.x);
                const double x_do = std::max(a.x, c.x);
                const bool na_zaciatku = x_od + x_do < L;
                if (stojina == r.ak.end()) {
                    continue;
                }
                for (const dxf_diery::Bod &b : stojina->second) {
                    if ((na_zaciatku && b.x <= x_do + TOL) || (!na_zaciatku && b.x >= x_od - TOL)) {
                        out.push_back(b.x - posun);
                        out.push_back(b.x + posun);
                    }
                }
            }
        }
    }
    return out;
}

std::vector<double> prvky_napriec(const Zaznam &r, const MapaPohladu &m)
{
    const bool vf = m.plocha == QLatin1String("v") || m.plocha == QLatin1String("f");
    const double w = vf ? r.h : r.b;
    std::vector<double> out{0.0, w};
    for (const dxf_diery::Diera &d : r.diery) {
        if (ukazuje_plochu(m, d.plocha)) {
            out.push_back(d.y);
        }
    }
    const bool rura = je_kod(r.kod, {"RO", "RU"});
    if (rura && m.plocha == QLatin1String("v")) {
        // Side view of a tube: a longitudinal edge of the developed shell is
        // seen at the height of its place on the circumference.
        const double R = r.h / 2.0;
        const double ri = (0 < r.tw && r.tw < R) ? R - r.tw : R;
        const double U = PI * r.h;
        out.push_back(R);
        auto hrany = [&](const Obrys &o) {
            for (std::size_t i = 0; i < o.size(); ++i) {
                const dxf_diery::Bod &a = o[i];
                const dxf_diery::Bod &c = o[(i + 1) % o.size()];
                if (std::abs(c.y - a.y) < 0.01 && std::abs(c.x - a.x) > 1.0) {
                    out.push_back(R - ri * std::sin(2 * PI * a.y / U));
                }
            }
        };
        for (const auto &[f, o] : r.ak) {
            if (ukazuje_plochu(m, f)) {
                hrany(o);
            }
        }
        for (const auto &[f, obrysy] : r.ik) {
            if (ukazuje_plochu(m, f)) {
                for (const Obrys &o : obrysy) {
                    hrany(o);
                }
            }
        }
    } else {
        for (const auto &[f, o] : r.ak) {
            if (ukazuje_plochu(m, f)) {
                for (const dxf_diery::Bod &b : o) {
                    out.push_back(b.y);
                }
            }
        }
        for (const auto &[f, obrysy] : r.ak_dalsie) {
            if (ukazuje_plochu(m, f)) {
                for (const Obrys &o : obrysy) {
                    for (const dxf_diery::Bod &b : o) {
                        out.push_back(b.y);
                    }
                }
            }
        }
        for (const auto &[f, obrysy] : r.ik) {
            if (ukazuje_plochu(m, f)) {
                for (const Obrys &o : obrysy) {
                    for (const dxf_diery::Bod &b : o) {
                        out.push_back(b.y);
                    }
                }
            }
        }
    }
    // Inner edges of flanges, webs and walls.
    const QString &kod = r.kod;
    if (je_kod(kod, {"I", "U", "M"}) && vf) {
        out.insert(out.end(), {r.tf, r.h - r.tf});
    } else if (kod == QLatin1String("I") && je_kod(m.plocha, {"p", "o", "u"})) {
        out.insert(out.end(), {(r.b - r.tw) / 2, (r.b + r.tw) / 2, r.b / 2});
    } else if (je_kod(kod, {"U", "L"})) {
        out.insert(out.end(), {r.tw, r.tf, w - r.tw});
    } else if (kod == QLatin1String("M")) {
        out.insert(out.end(), {r.tw, w - r.tw});
    } else if (rura) {
        out.push_back(w / 2);
        const bool rezane =
            std::any_of(r.uhly.begin(), r.uhly.end(), [](double a) { return std::abs(a) > 1e-6; });
        if (rezane || !x_krivky_rury(r).empty()) {
            const std::vector<double> v = vrcholy_rury(w);
            out.insert(out.end(), v.begin(), v.end());
        }
    }
    return out;
}

} // namespace

std::vector<double> prvky(const Zaznam &r, const MapaPohladu &m, bool vod)
{
    return vod ? prvky_pozdlz(r, m) : prvky_napriec(r, m);
}

QString diera_vedla(const Zaznam &r, const MapaPohladu &m, bool vod, const std::vector<double> &paty)
{
    const QString plochy = plochy_pohladu(m);
    const dxf_diery::Diera *najblizsia = nullptr;
    double najmensia = 0.0;
    double c_naj = 0.0;
    for (const double q : paty) {
        for (const dxf_diery::Diera &d : r.diery) {
            if (!vod && (d.plocha.isEmpty() || !plochy.contains(d.plocha))) {
                continue;
            }
            const double c = vod ? d.x : d.y;
            const double vzd = std::abs(q - c);
            // The first of equally near holes wins.
            if (vzd <= d.d && (!najblizsia || vzd < najmensia)) {
                najblizsia = &d;
                najmensia = vzd;
                c_naj = c;
            }
        }
    }
    if (!najblizsia) {
        return {};
    }
    return QStringLiteral(" — ") + cisla::f(najmensia, 1) + QStringLiteral(" mm vedľa diery Ø") +
           g(najblizsia->d) + QStringLiteral(" (") + (vod ? QStringLiteral("x") : QStringLiteral("y")) +
           QStringLiteral("=") + g(c_naj) +
           QStringLiteral("): kóta a nakreslená diera si protirečia, NC1 podľa nakreslenej diery");
}

} // namespace detail

Vysledok skontroluj_vykres(const Zaznam &r)
{
    QStringList chyby;
    QStringList pozor;
    struct Pohlad
    {
        const MapaPohladu *m;
        std::vector<dxf_diery::KruhMapy> kruhy;
    };
    std::vector<Pohlad> mapy;
    for (const MapaPohladu &m : r.mapa) {
        if (!detail::pouzitelny(m)) {
            continue; // nothing can be placed in it
        }
        if (auto kruhy = detail::kruhy_pohladu(m)) {
            mapy.push_back({&m, std::move(*kruhy)});
        }
    }
    if (mapy.empty()) {
        return {};
    }
    std::set<std::pair<std::size_t, std::size_t>> pouzite;
    for (const dxf_diery::Diera &d : r.diery) {
        const bool bez = d.bez_kruhu.value_or(false);
        const bool ovl = d.slot != 0.0 || d.slot_y != 0.0;
        bool kandidat = false;
        bool najdena = false;
        for (std::size_t j = 0; j < mapy.size(); ++j) {
            const MapaPohladu &m = *mapy[j].m;
            if (!detail::ukazuje_plochu(m, d.plocha)) {
                continue;
            }
            kandidat = true;
            const std::optional<double> xk = dxf_diery::kresba_x(m, d.x);
            if (!xk) {
                continue; // this place is not drawn in the view
            }
            const double yk = *dxf_diery::kresba_y(m, d.y);
            const double s = *m.s;
            const double tol = okno(m);
            const double dx = tol + (ovl ? d.slot / 2 / s : 0.0);
            // Across the part the window is twice as wide: drawings place
            // hole rows less exactly across than along.
            const double dy = 2 * tol + (ovl ? d.slot_y / 2 / s : 0.0);
            for (std::size_t k = 0; k < mapy[j].kruhy.size(); ++k) {
                const auto &[cx, cy, rk] = mapy[j].kruhy[k];
                if (std::abs(cx - *xk) <= dx && std::abs(cy - yk) <= dy &&
                    (ovl || std::abs(2 * rk * s - d.d) <= std::max(1.0, 0.1 * d.d))) {
                    pouzite.insert({j, k});
                    najdena = true;
                }
            }
        }
        if (kandidat && !najdena && !bez && !ovl) {
            chyby << QStringLiteral("diera ") + d.plocha + QStringLiteral(" x=") + g(d.x) +
                         QStringLiteral(" y=") + g(d.y) + QStringLiteral(" Ø") + g(d.d) +
                         QStringLiteral(": vo výkrese na tom mieste nie je");
        }
    }
    for (std::size_t j = 0; j < mapy.size(); ++j) {
        const MapaPohladu &m = *mapy[j].m;
        if (m.plocha == QLatin1String("x")) {
            continue;
        }
        const double s = *m.s;
        for (std::size_t k = 0; k < mapy[j].kruhy.size(); ++k) {
            if (pouzite.count({j, k})) {
                continue;
            }
            const auto &[cx, cy, rk] = mapy[j].kruhy[k];
            const double u = (cx - *m.X0) * s;
            const bool na_dieli = std::any_of(m.segs.begin(), m.segs.end(), [u](const dxf_diery::Usek &p) {
                return p.a - 1.0 <= u && u <= p.b + 1.0;
            });
            if (na_dieli) {
                pozor << QStringLiteral("kružnica Ø") + cisla::f(2 * rk * s, 1) +
                             QStringLiteral(" vo výkrese pri x≈") +
                             cisla::f(detail::skutocne(m, cx, true), 0) + QStringLiteral(" nemá dieru v NC1");
            }
        }
    }
    return {detail::bez_opakovani(chyby), detail::bez_opakovani(pozor)};
}

namespace {

struct Prvok
{
    double kresba = 0.0;
    double real = 0.0;
};

// The feature nearest to drawn coordinate k (the earlier of equally near ones).
const Prvok *najblizsi(const std::vector<Prvok> &prvky, double k)
{
    const Prvok *naj = nullptr;
    for (const Prvok &p : prvky) {
        if (!naj || std::abs(p.kresba - k) < std::abs(naj->kresba - k)) {
            naj = &p;
        }
    }
    return naj;
}

bool blizko(const std::optional<std::vector<double>> &body, double k, double tol)
{
    return body && std::any_of(body->begin(), body->end(), [&](double b) { return std::abs(b - k) <= tol; });
}

void kontroluj_smer(const Zaznam &r, const MapaPohladu &m, const std::vector<dxf_diery::KotaMapy> &koty,
                    bool vod, double tv, VysledokKot &v)
{
    const double s = *m.s;
    const double tol = okno(m);
    const double L = r.dlzka;
    const double neist = detail::neistota_pohladu(m);
    const QString smer = vod ? QStringLiteral("x") : QStringLiteral("y");
    const QString dir = vod ? QStringLiteral("pozdĺž") : QStringLiteral("naprieč");

    std::vector<Prvok> prvky;
    for (const double x : detail::prvky(r, m, vod)) {
        const std::optional<double> k = vod ? dxf_diery::kresba_x(m, x) : dxf_diery::kresba_y(m, x);
        if (k) {
            prvky.push_back({*k, x});
        }
    }
    const auto ohyby = m.ine.constFind(QStringLiteral("ciary_ohybu"));
    if (ohyby != m.ine.constEnd() && !ohyby->isNull()) {
        const QVariantList par = ohyby->toList();
        if (par.size() == 2) {
            for (const QVariant &c : par[vod ? 1 : 0].toList()) {
                const double k = cislo(c, "čiara ohybu");
                prvky.push_back({k, detail::skutocne(m, k, vod)});
            }
        }
    }

    for (const dxf_diery::KotaMapy &kota : koty) {
        if (kota.vodorovna != vod) {
            continue;
        }
        const double hodnota = kota.hodnota;
        const double u = tekla_dxf::_neistota(hodnota);
        const Prvok *pa = najblizsi(prvky, kota.a);
        const Prvok *pb = najblizsi(prvky, kota.b);
        const bool na_a = pa && std::abs(pa->kresba - kota.a) <= tol;
        const bool na_b = pb && std::abs(pb->kresba - kota.b) <= tol;
        const bool na_prvku = na_a && na_b && (std::abs(pa->real) > TOL || std::abs(pb->real - L) > TOL);

        // A: the overall dimension does not agree with the length.
        if (vod && std::abs(detail::skutocne(m, kota.a, true)) <= 2.0 &&
            std::abs(detail::skutocne(m, kota.b, true) - L) <= 2.0 && std::abs(hodnota - L) > u + 0.05 &&
            !na_prvku) {
            const double diff = std::abs(hodnota - L);
            const QString veta = QStringLiteral("celková kóta ") + g(hodnota) + QStringLiteral(" ≠ dĺžka ") +
                                 g(L) + QStringLiteral(" v NC1 (o ") + g(diff) + QStringLiteral(" mm");
            if (diff <= tv) {
                v.info << veta + QStringLiteral(", v tolerancii výroby ±") + g(tv) + QStringLiteral(" mm)");
            } else {
                v.pozor << veta + QStringLiteral(") — overiť, ktorá platí");
            }
            continue;
        }

        // B: a foot without a feature.
        if (!na_a || !na_b) {
            struct Pata
            {
                double k;
                const Prvok *p;
            };
            std::vector<Pata> chybne;
            if (!na_a) {
                chybne.push_back({kota.a, pa});
            }
            if (!na_b) {
                chybne.push_back({kota.b, pb});
            }
            QStringList miesta;
            double vzd = 0.0;
            for (const Pata &p : chybne) {
                miesta << smer + QStringLiteral("≈") + cisla::f(detail::skutocne(m, p.k, vod), 0);
                vzd = std::max(vzd, p.p ? std::abs(p.p->kresba - p.k) * s : 1000000000.0);
            }
            const QString miesto = miesta.join(QStringLiteral(", "));
            if (vzd <= tv) {
                v.info << QStringLiteral("kóta ") + g(hodnota) + QStringLiteral(" (") + dir +
                              QStringLiteral("): päta pri ") + miesto + QStringLiteral(" je ") +
                              cisla::f(vzd, 1) + QStringLiteral(" mm od prvku NC1 (v tolerancii výroby)");
                continue;
            }
            const QString txt = QStringLiteral("kóta ") + g(hodnota) + QStringLiteral(" (") + dir +
                                QStringLiteral("): päta pri ") + miesto + QStringLiteral(" nemá prvok v NC1");
            const auto diery =
                detail::suradnice_pohladu(m, vod ? QStringLiteral("diery_x") : QStringLiteral("diery_y"));
            const auto skrutky =
                detail::suradnice_pohladu(m, vod ? QStringLiteral("skrutky_x") : QStringLiteral("skrutky_y"));
            const auto ciary =
                detail::suradnice_pohladu(m, vod ? QStringLiteral("ciary_x") : QStringLiteral("ciary_y"));
            if (skrutky && !skrutky->empty() && std::all_of(chybne.begin(), chybne.end(), [&](const Pata &p) {
                    return blizko(skrutky, p.k, tol);
                })) {
                v.info << txt + QStringLiteral(" — značka skrutky, ktorá dielom neprechádza (diera nie je)");
            } else if (std::any_of(chybne.begin(), chybne.end(),
                                   [&](const Pata &p) { return blizko(diery, p.k, tol); })) {
                v.chyby << txt + QStringLiteral(" — je tam nakreslená diera, v NC1 chýba");
            } else {
                std::vector<double> prazdne;
                if (ciary) {
                    for (const Pata &p : chybne) {
                        if (!blizko(ciary, p.k, tol)) {
                            prazdne.push_back(detail::skutocne(m, p.k, vod));
                        }
                    }
                }
                v.pozor << txt + detail::diera_vedla(r, m, vod, prazdne);
            }
            continue;
        }

        const double nc = std::abs(pb->real - pa->real);
        // C: a hole dimensioned from the part end has no minus tolerance.
        auto na_konci = [&](const Prvok *p) {
            return std::abs(p->real) < TOL || std::abs(p->real - L) < TOL;
        };
        auto pri_diere = [&](const Prvok *p) {
            return std::any_of(r.diery.begin(), r.diery.end(),
                               [&](const dxf_diery::Diera &d) { return std::abs(p->real - d.x) < TOL; });
        };
        if (vod && (na_konci(pa) || na_konci(pb)) && (pri_diere(pa) || pri_diere(pb)) &&
            nc < hodnota - u - 0.01) {
            if (nc < hodnota - u - tv) {
                v.chyby << QStringLiteral("diera ") + cisla::f(nc, 2) +
                               QStringLiteral(" od konca dielu, kóta ") + g(hodnota) +
                               QStringLiteral(" — bližšie ku koncu nad toleranciu výroby ±") + g(tv) +
                               QStringLiteral(" mm");
            } else {
                v.info << QStringLiteral("diera ") + cisla::f(nc, 2) +
                              QStringLiteral(" od konca dielu (presná kresba = model), kóta ") + g(hodnota) +
                              QStringLiteral(" zaokrúhlená — EN 1090-2: od konca bez mínusovej tolerancie");
            }
            continue;
        }

        // D: the value against the distance of the two features.
        const double odch = std::abs(nc - hodnota);
        if (odch > u + 0.05 + neist) {
            const QString veta = QStringLiteral("kóta ") + g(hodnota) + QStringLiteral(" (") + dir +
                                 QStringLiteral(") ≠ NC1 ") + cisla::f(nc, 2) + QStringLiteral(" (medzi ") +
                                 smer + QStringLiteral("=") + g(std::min(pa->real, pb->real)) +
                                 QStringLiteral(" a ") + g(std::max(pa->real, pb->real)) +
                                 QStringLiteral(")");
            if (odch <= u + tv + neist) {
                v.info << veta + QStringLiteral(" — v tolerancii výroby ±") + g(tv) +
                              QStringLiteral(" mm (výkres: kóty sa nesčítajú s dĺžkou)");
            } else {
                v.chyby << veta + QStringLiteral(" — nad toleranciu výroby ±") + g(tv) +
                               QStringLiteral(" mm");
            }
        }
    }
}

} // namespace

VysledokKot skontroluj_koty(const Zaznam &r, double tolerancia_vyroby)
{
    VysledokKot v;
    for (const MapaPohladu &m : r.mapa) {
        const auto koty = detail::koty_pohladu(m);
        if (!koty || m.plocha == QLatin1String("x") || !detail::pouzitelny(m)) {
            continue;
        }
        kontroluj_smer(r, m, *koty, true, tolerancia_vyroby, v);
        kontroluj_smer(r, m, *koty, false, tolerancia_vyroby, v);
    }
    v.chyby = detail::bez_opakovani(v.chyby);
    v.pozor = detail::bez_opakovani(v.pozor);
    v.info = detail::bez_opakovani(v.info);
    return v;
}

} // namespace samokontrola
