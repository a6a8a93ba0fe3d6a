// Saw planes of the part ends, the face outlines they give, the header
// angles, distances to outline edges, and the comparison and clean-up of
// face outlines.
#include "core/cisla.h"
#include "geometry/rezy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rezy {

namespace {

constexpr double PI = 3.14159265358979323846;

double stupne(double rad)
{
    return rad * 180.0 / PI;
}
double radiany(double deg)
{
    return deg * PI / 180.0;
}

} // namespace

bool Rez::rovny() const
{
    return std::abs(kz) < 1e-6 && std::abs(ky) < 1e-6;
}

const std::vector<Bod> *najdi_obrys(const MapaObrysov &m, const QString &plocha)
{
    for (const auto &[k, v] : m)
        if (k == plocha)
            return &v;
    return nullptr;
}

double hlbka_v(const QString &kod, double b, double tw)
{
    if (kod == QLatin1String("I"))
        return (b - tw) / 2.0;
    if (kod == QLatin1String("U"))
        return tw;
    if (kod == QLatin1String("M"))
        return b;
    return 0.0;
}

MapaObrysov obrysy(const QString &kod, double h, double b, double tw, const Rez &zac, const Rez &kon,
                   std::optional<double> tf, bool posun)
{
    using Rozsah2 = std::pair<double, double>;
    const double yv = hlbka_v(kod, b, tw);
    Rozsah2 Yv{yv, yv}, Yh{0.0, 0.0};
    double t = 0.0;
    if (tf) {
        t = kod == QLatin1String("M") ? tw : *tf;
        if (kod == QLatin1String("I"))
            Yv = {(b - tw) / 2.0, (b + tw) / 2.0};
        else if (kod == QLatin1String("U"))
            Yv = {0.0, tw};
        else if (kod == QLatin1String("M"))
            Yv = {b - tw, b};
        else if (kod == QLatin1String("L"))
            Yv = {0.0, *tf};
        Yh = {0.0, tw};
    }
    // A plane is linear, so the two bounds of each range suffice.
    auto bod = [](const Rez &rez, Rozsah2 zs, Rozsah2 ys, bool zaciatok) {
        double best =
            zaciatok ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
        for (double z : {zs.first, zs.second})
            for (double y : {ys.first, ys.second}) {
                const double x = rez.x(z, y);
                best = zaciatok ? std::min(best, x) : std::max(best, x);
            }
        return best;
    };
    auto stena = [&](Rozsah2 zs0, Rozsah2 zs1, Rozsah2 ys0, Rozsah2 ys1, double w) {
        return std::vector<Bod>{{bod(zac, zs0, ys0, true), 0.0},
                                {bod(kon, zs0, ys0, false), 0.0},
                                {bod(kon, zs1, ys1, false), w},
                                {bod(zac, zs1, ys1, true), w}};
    };
    MapaObrysov out;
    out.emplace_back(QStringLiteral("v"), stena({0.0, 0.0}, {h, h}, Yv, Yv, h));
    if (kod == QLatin1String("M"))
        out.emplace_back(QStringLiteral("h"), stena({0.0, 0.0}, {h, h}, Yh, Yh, h));
    if (kod == QLatin1String("I") || kod == QLatin1String("U") || kod == QLatin1String("M")) {
        const Rozsah2 zo{h - t, h}, zu{0.0, t};
        out.emplace_back(QStringLiteral("o"), stena(zo, zo, {0.0, 0.0}, {b, b}, b));
        out.emplace_back(QStringLiteral("u"), stena(zu, zu, {0.0, 0.0}, {b, b}, b));
    } else if (kod == QLatin1String("L")) {
        const Rozsah2 zu{0.0, t};
        out.emplace_back(QStringLiteral("u"), stena(zu, zu, {0.0, 0.0}, {b, b}, b));
    }
    double x_min = 0.0;
    if (posun) {
        x_min = std::numeric_limits<double>::infinity();
        for (const auto &[k, pts] : out)
            for (const Bod &p : pts)
                x_min = std::min(x_min, p.x);
    }
    for (auto &[k, pts] : out)
        for (Bod &p : pts) {
            p.x = cisla::zaokruhli(p.x - x_min, 2);
            p.y = cisla::zaokruhli(p.y, 2);
        }
    return out;
}

double dlzka(const MapaObrysov &obr)
{
    double m = -std::numeric_limits<double>::infinity();
    for (const auto &[k, pts] : obr)
        for (const Bod &p : pts)
            m = std::max(m, p.x);
    return m;
}

double sklon_z_textu(double k, const KontextCitania *kontext)
{
    if (!kontext || kontext->uhly_text.empty() || std::abs(k) < 1e-9)
        return k;
    const double u = stupne(std::atan(std::abs(k)));
    for (double a : kontext->uhly_text) {
        const double d = std::abs(90.0 - a);
        const double odch = std::abs(u - d);
        if (odch > 0.005 && odch <= 1.0)
            return std::copysign(std::tan(radiany(d)), k);
    }
    return k;
}

std::array<double, 4> uhly(const Rez &zac, const Rez &kon)
{
    // Adding 0.0 turns a negative zero into zero.
    auto f = [](double k) { return cisla::zaokruhli(-stupne(std::atan(k)), 2) + 0.0; };
    return {f(zac.kz), f(kon.kz), f(zac.ky), f(kon.ky)};
}

std::optional<QString> lomene_plocha(const QString &kod, const QString &pohlad)
{
    struct Riadok
    {
        const char *kod, *pohlad, *kluc;
    };
    static const Riadok TAB[] = {{"B", "v", "v"}, {"I", "v", "v"}, {"U", "v", "v"}, {"L", "v", "v"},
                                 {"L", "u", "u"}, {"M", "f", "v"}, {"I", "p", "p"}, {"U", "p", "p"}};
    for (const Riadok &r : TAB)
        if (kod == QLatin1String(r.kod) && pohlad == QLatin1String(r.pohlad))
            return QString::fromLatin1(r.kluc);
    return std::nullopt;
}

double vzd_od_useku(double x, double y, Bod a, Bod c)
{
    const double dx = c.x - a.x, dy = c.y - a.y;
    const double L2 = dx * dx + dy * dy;
    double t = 0.0;
    if (L2 >= 1e-12) {
        t = ((x - a.x) * dx + (y - a.y) * dy) / L2;
        t = std::max(0.0, std::min(1.0, t));
    }
    return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

double vzd_od_obrysu(double x, double y, const BodObrysu &a, const BodObrysu &c)
{
    const double r = a.r;
    const double dx = c.x - a.x, dy = c.y - a.y;
    const double h = std::hypot(dx, dy) / 2.0;
    if (r == 0.0 || h < 1e-9)
        return vzd_od_useku(x, y, {a.x, a.y}, {c.x, c.y});
    const double R = std::max(std::abs(r), h);
    const double hh = std::sqrt(std::max(R * R - h * h, 0.0));
    const double nx = -dy / (2.0 * h), ny = dx / (2.0 * h);
    const double sg = r > 0 ? 1.0 : -1.0;
    const double cx = (a.x + c.x) / 2.0 + sg * nx * hh;
    const double cy = (a.y + c.y) / 2.0 + sg * ny * hh;
    const Bod ua{a.x - cx, a.y - cy}, uc{c.x - cx, c.y - cy}, up{x - cx, y - cy};
    auto kr = [](Bod u, Bod v) { return u.x * v.y - u.y * v.x; };
    const double d = std::hypot(up.x, up.y) - R;
    const double d_r = d >= 0 ? d : std::max(0.0, -d - 0.0193 * R);
    const double k_ac = kr(ua, uc);
    if (kr(ua, up) * k_ac >= 0 && kr(up, uc) * k_ac >= 0)
        return d_r;
    const double d_k = std::min(std::hypot(x - a.x, y - a.y), std::hypot(x - c.x, y - c.y));
    return d_k <= 0.05 * R + 1.0 ? std::min(d_k, d_r) : d_k;
}

Obrys _polygon(const Obrys &lava, const Obrys &prava)
{
    if (lava.empty() || prava.empty())
        return {}; // an end without points gives no face
    Obrys pts;
    auto bod = [](const BodObrysu &p, double r) { return BodObrysu{p.x, p.y, r, std::nullopt}; };
    pts.push_back(bod(lava.front(), 0.0));
    for (size_t i = 0; i + 1 < prava.size(); ++i)
        pts.push_back(bod(prava[i], prava[i].r));
    pts.push_back(bod(prava.back(), 0.0));
    for (size_t m = lava.size() - 1; m >= 1; --m)
        pts.push_back(bod(lava[m], -lava[m - 1].r));
    Obrys cist;
    for (size_t i = 0; i < pts.size(); ++i) {
        const BodObrysu &q = pts[(i + 1) % pts.size()];
        if (std::hypot(pts[i].x - q.x, pts[i].y - q.y) > 1e-6)
            cist.push_back(pts[i]);
    }
    return cist.size() >= 3 ? cist : pts;
}

std::optional<double> _x_na_vyske(const Obrys &body, double y)
{
    std::vector<double> xs;
    for (size_t i = 0; i + 1 < body.size(); ++i) {
        const BodObrysu &a = body[i], &c = body[i + 1];
        const double lo = std::min(a.y, c.y), hi = std::max(a.y, c.y);
        if (lo < y && y < hi)
            xs.push_back(a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y));
    }
    if (xs.size() == 1)
        return xs.front();
    return std::nullopt;
}

bool _zhodny(const Obrys &kontura, const std::vector<Bod> *zaklad, double tol)
{
    if (!zaklad || zaklad->empty() || kontura.size() != zaklad->size())
        return false;
    for (const BodObrysu &p : kontura) {
        if (std::abs(p.r) > 1e-9)
            return false;
        if (p.ukos && std::abs(*p.ukos) > 1e-9)
            return false;
    }
    double xa = std::numeric_limits<double>::infinity(), xb = xa;
    for (const BodObrysu &p : kontura)
        xa = std::min(xa, p.x);
    for (const Bod &q : *zaklad)
        xb = std::min(xb, q.x);
    for (const BodObrysu &p : kontura) {
        const bool najdeny = std::any_of(zaklad->begin(), zaklad->end(), [&](const Bod &q) {
            return std::abs((p.x - xa) - (q.x - xb)) <= tol && std::abs(p.y - q.y) <= tol;
        });
        if (!najdeny)
            return false;
    }
    return true;
}

Obrys _bez_zdvojenych(const Obrys &pts)
{
    Obrys cist;
    for (const BodObrysu &p : pts)
        if (cist.empty() || std::hypot(p.x - cist.back().x, p.y - cist.back().y) > 1e-6)
            cist.push_back(p);
    if (cist.size() > 1 && std::hypot(cist.back().x - cist.front().x, cist.back().y - cist.front().y) < 1e-6)
        cist.pop_back();
    bool zmena = true;
    while (zmena && cist.size() > 3) {
        zmena = false;
        const size_t n = cist.size();
        for (size_t i = 0; i < n; ++i) {
            const BodObrysu &a = cist[(i + n - 1) % n], &q = cist[i], &c = cist[(i + 1) % n];
            const double plocha = (q.x - a.x) * (c.y - a.y) - (q.y - a.y) * (c.x - a.x);
            if (std::abs(plocha) < 1e-6 && std::abs(a.r) < 1e-9 && std::abs(q.r) < 1e-9) {
                cist.erase(cist.begin() + static_cast<std::ptrdiff_t>(i));
                zmena = true;
                break;
            }
        }
    }
    return cist;
}

std::optional<QString> _vadny_obrys(MapaKontur &obr)
{
    for (auto &[f, o] : obr) {
        Obrys cist;
        for (const BodObrysu &p : o)
            if (cist.empty() || std::hypot(p.x - cist.back().x, p.y - cist.back().y) > 1e-6)
                cist.push_back(p);
        while (cist.size() > 1 &&
               std::hypot(cist.back().x - cist.front().x, cist.back().y - cist.front().y) <= 1e-6)
            cist.pop_back();
        o = cist;
    }
    for (const auto &[f, o] : obr) {
        double plocha = 0.0;
        for (size_t i = 0; i < o.size(); ++i) {
            const BodObrysu &p = o[i], &q = o[(i + 1) % o.size()];
            plocha += p.x * q.y - q.x * p.y;
        }
        if (o.size() < 3 || !(plocha > 0.0))
            return f;
    }
    return std::nullopt;
}

} // namespace rezy
