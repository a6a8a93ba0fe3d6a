#include "readers/tekla/tekla_diery.h"

#include "core/cisla.h"
#include "dxf/entities/entities_hatch.h"
#include "geometry/retaz_kot.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace tekla_dxf {

namespace {
double zaokruhli(double v, int miesta)
{
    const double k = std::pow(10.0, miesta);
    return std::round(v * k) / k;
}
} // namespace

std::optional<double> _mnohouholnik_okolo(const std::vector<Usecka> &ciary, double x0, double y0)
{
    std::vector<std::pair<double, double>> konce;
    konce.reserve(ciary.size() * 2);
    for (const Usecka &c : ciary) {
        konce.emplace_back(c.x1, c.y1);
        konce.emplace_back(c.x2, c.y2);
    }
    std::set<double> kandidati;
    for (const auto &[x, y] : konce) {
        const double d = std::hypot(x - x0, y - y0);
        if (d > 0.001)
            kandidati.insert(zaokruhli(d, 2));
    }
    for (const double rho : kandidati) {
        std::set<double> smery;
        for (const auto &[x, y] : konce) {
            const double d = std::hypot(x - x0, y - y0);
            if (std::abs(d - rho) > 0.02 * rho + 0.001)
                continue;
            double a = std::atan2(y - y0, x - x0) * 180.0 / M_PI;
            a = std::fmod(a, 360.0);
            if (a < 0)
                a += 360.0;
            a = zaokruhli(a, 1);
            if (a >= 360.0)
                a -= 360.0;
            smery.insert(a);
        }
        if (smery.size() < 8)
            continue;
        double medzera = 360.0 - *smery.rbegin() + *smery.begin();
        for (auto it = std::next(smery.begin()); it != smery.end(); ++it)
            medzera = std::max(medzera, *it - *std::prev(it));
        if (medzera < 60.0)
            return rho;
    }
    return std::nullopt;
}

std::optional<Stadion> _stadion_v_ramci(const std::vector<std::pair<double, double>> &pts, double uhol)
{
    if (pts.empty())
        return std::nullopt;
    const double c = std::cos(uhol), s = std::sin(uhol);
    std::vector<std::pair<double, double>> loc;
    loc.reserve(pts.size());
    for (const auto &[x, y] : pts)
        loc.emplace_back(x * c + y * s, -x * s + y * c);
    double x0 = loc.front().first, x1 = x0, y0 = loc.front().second, y1 = y0;
    for (const auto &[x, y] : loc) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    const double w = x1 - x0, h = y1 - y0, d = std::min(w, h);
    if (d <= 1e-6)
        return std::nullopt;
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    const double ex = (w - d) / 2.0, ey = (h - d) / 2.0;
    for (const auto &[px, py] : loc) {
        const double qx = std::min(std::max(px, cx - ex), cx + ex);
        const double qy = std::min(std::max(py, cy - ey), cy + ey);
        if (std::abs(std::hypot(px - qx, py - qy) - d / 2.0) > 0.02 * d + 0.001)
            return std::nullopt;
    }
    return Stadion{cx * c - cy * s, cx * s + cy * c, d, w, h};
}

std::optional<ZaobleneObdlznik> _zaoblene_obdlzniky_hrany(const std::vector<std::pair<double, double>> &pts,
                                                          const std::vector<Usecka> &seg)
{
    if (pts.empty() || seg.empty())
        return std::nullopt;
    double x0 = pts.front().first, x1 = x0, y0 = pts.front().second, y1 = y0;
    for (const auto &[x, y] : pts) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    const double w = x1 - x0, h = y1 - y0;
    const double t = 0.01 * std::min(w, h) + 0.001;
    std::optional<double> vod_lo, vod_hi, zvi_lo, zvi_hi;
    auto rozsir = [](std::optional<double> &lo, std::optional<double> &hi, double a, double b) {
        lo = std::min(lo.value_or(std::min(a, b)), std::min(a, b));
        hi = std::max(hi.value_or(std::max(a, b)), std::max(a, b));
    };
    for (const Usecka &s : seg) {
        if (std::abs(s.y1 - s.y2) <= t && (std::abs(s.y1 - y0) <= t || std::abs(s.y1 - y1) <= t) &&
            std::abs(s.x1 - s.x2) > t)
            rozsir(vod_lo, vod_hi, s.x1, s.x2);
        if (std::abs(s.x1 - s.x2) <= t && (std::abs(s.x1 - x0) <= t || std::abs(s.x1 - x1) <= t) &&
            std::abs(s.y1 - s.y2) > t)
            rozsir(zvi_lo, zvi_hi, s.y1, s.y2);
    }
    if (!vod_lo || !zvi_lo)
        return std::nullopt;
    const double r_x = ((*vod_lo - x0) + (x1 - *vod_hi)) / 2.0;
    const double r_y = ((*zvi_lo - y0) + (y1 - *zvi_hi)) / 2.0;
    if (r_x <= t || r_y <= t || std::abs(r_x - r_y) > 0.1 * std::max(r_x, r_y) + t)
        return std::nullopt;
    const double R = (r_x + r_y) / 2.0;
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    const double ex = w / 2.0 - R, ey = h / 2.0 - R;
    if (ex < -t || ey < -t)
        return std::nullopt;
    for (const auto &[px, py] : pts) {
        const double qx = std::min(std::max(px, cx - ex), cx + ex);
        const double qy = std::min(std::max(py, cy - ey), cy + ey);
        if (std::abs(std::hypot(px - qx, py - qy) - R) > 0.02 * std::min(w, h) + 0.001)
            return std::nullopt;
    }
    return ZaobleneObdlznik{cx, cy, 2.0 * R, w - 2.0 * R, h - 2.0 * R};
}

// ------------------------------------------------------------------ oval holes

namespace {

constexpr double TOL_OV = 0.001;

using Kluc = std::pair<std::int64_t, std::int64_t>;

struct KlucHash
{
    std::size_t operator()(const Kluc &k) const
    {
        return std::hash<std::int64_t>()(k.first) * 1000003u ^ std::hash<std::int64_t>()(k.second);
    }
};

Kluc kluc(double x, double y)
{
    // nearest integer, exact halves to the even neighbour
    return {std::int64_t(std::nearbyint(x / TOL_OV)), std::int64_t(std::nearbyint(y / TOL_OV))};
}

double dlzka(const Usecka &u)
{
    return std::hypot(u.x2 - u.x1, u.y2 - u.y1);
}

constexpr double STUPEN = M_PI / 180.0;

// The end points of a line, the lesser (x, then y) first.
std::pair<std::pair<double, double>, std::pair<double, double>> koncove_body(const Usecka &u)
{
    const std::pair<double, double> a{u.x1, u.y1}, b{u.x2, u.y2};
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// One closed-outline group: the record, or the count of an outline that is no oval.
std::optional<OvalDiery> oval_skupiny(const std::vector<Usecka> &seg, const std::vector<int> &komp,
                                      std::vector<int> *nerozpoznane)
{
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (int i : komp) {
        const Usecka &u = seg[std::size_t(i)];
        xmin = std::min({xmin, u.x1, u.x2});
        xmax = std::max({xmax, u.x1, u.x2});
        ymin = std::min({ymin, u.y1, u.y2});
        ymax = std::max({ymax, u.y1, u.y2});
    }
    const double sx = (xmin + xmax) / 2.0, sy = (ymin + ymax) / 2.0;
    const double e = 0.01 * std::max(xmax - xmin, ymax - ymin) + TOL_OV;
    auto os = [&](const Usecka &u) {
        const double dx = u.x2 - u.x1, dy = u.y2 - u.y1, L = std::hypot(dx, dy);
        const double xm = (u.x1 + u.x2) / 2.0, ym = (u.y1 + u.y2) / 2.0;
        if (std::abs(dy) < std::max(TOL_OV, 0.009 * std::abs(dx)) && std::abs(ym - sy) < e)
            return true;
        if (std::abs(dx) < std::max(TOL_OV, 0.009 * std::abs(dy)) && std::abs(xm - sx) < e)
            return true;
        const double t = ((sx - u.x1) * dx + (sy - u.y1) * dy) / (L * L);
        return -0.05 <= t && t <= 1.05 && std::abs((sx - u.x1) * dy - (sy - u.y1) * dx) / L < e;
    };
    std::vector<Usecka> zvysok;
    for (int i : komp)
        if (!os(seg[std::size_t(i)]))
            zvysok.push_back(seg[std::size_t(i)]);
    if (zvysok.size() < 8)
        return std::nullopt;
    std::unordered_map<Kluc, int, KlucHash> vrch;
    for (const Usecka &u : zvysok) {
        ++vrch[kluc(u.x1, u.y1)];
        ++vrch[kluc(u.x2, u.y2)];
    }
    if (std::any_of(vrch.begin(), vrch.end(), [](const auto &v) { return v.second != 2; }))
        return std::nullopt;
    // A canonical order of the outline's segments: the result must not depend
    // on the order in which the drawing lists its lines.
    std::sort(zvysok.begin(), zvysok.end(), [](const Usecka &a, const Usecka &b) {
        const double la = dlzka(a), lb = dlzka(b);
        if (la != lb)
            return la > lb;
        return koncove_body(a) < koncove_body(b);
    });
    std::vector<std::pair<double, double>> pts;
    pts.reserve(zvysok.size() * 2);
    for (const Usecka &u : zvysok)
        pts.emplace_back(u.x1, u.y1);
    for (const Usecka &u : zvysok)
        pts.emplace_back(u.x2, u.y2);
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const auto &[x, y] : pts) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    const double w = x1 - x0, h = y1 - y0, d = std::min(w, h);
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0, ex = (w - d) / 2.0, ey = (h - d) / 2.0;
    const bool rovny = std::all_of(pts.begin(), pts.end(), [&](const auto &pt) {
        const double qx = std::clamp(pt.first, cx - ex, cx + ex), qy = std::clamp(pt.second, cy - ey, cy + ey);
        return std::abs(std::hypot(pt.first - qx, pt.second - qy) - d / 2.0) <= 0.02 * d + 0.001;
    });
    if (rovny)
        return OvalDiery{cx, cy, d, w - d, h - d, 0.0};
    if (const auto zo = _zaoblene_obdlzniky_hrany(pts, zvysok))
        return OvalDiery{zo->cx, zo->cy, zo->d, zo->dx, zo->dy, 0.0};
    std::vector<double> smery;
    const double lim = 0.7 * STUPEN;
    for (std::size_t i = 0; i < zvysok.size() && i < 6; ++i) {
        // the direction from the segment's lesser end point, whichever way it is drawn
        const auto [p0, p1] = koncove_body(zvysok[i]);
        double a = std::fmod(std::atan2(p1.second - p0.second, p1.first - p0.first), M_PI);
        if (a < 0.0)
            a += M_PI;
        if (a >= M_PI)
            a -= M_PI;
        if (std::min(a, M_PI - a) < lim || std::abs(a - M_PI / 2.0) < lim)
            continue;
        if (std::any_of(smery.begin(), smery.end(), [&](double q) { return std::abs(a - q) < lim; }))
            continue;
        smery.push_back(a);
    }
    for (const double u : smery) {
        const auto st = _stadion_v_ramci(pts, u);
        if (!st || std::max(st->w, st->h) - st->d <= 0.001)
            continue;
        if (st->w >= st->h)
            return OvalDiery{st->cx, st->cy, st->d, st->w - st->d, 0.0, cisla::zaokruhli(u / STUPEN, 2)};
        const double v = std::fmod(u + M_PI / 2.0, M_PI);
        return OvalDiery{st->cx, st->cy, st->d, st->h - st->d, 0.0, cisla::zaokruhli(v / STUPEN, 2)};
    }
    if (nerozpoznane)
        nerozpoznane->push_back(int(zvysok.size()));
    return std::nullopt;
}

} // namespace

std::vector<OvalDiery> _ovaly_vsetky(const std::vector<Usecka> &ciary, const std::vector<Kruh> &oblukyg,
                                     std::vector<int> *nerozpoznane)
{
    std::vector<OvalDiery> out;
    std::vector<Usecka> seg;
    for (const Usecka &u : ciary)
        if (dlzka(u) > 0.000001)
            seg.push_back(u);
    std::unordered_map<Kluc, std::vector<int>, KlucHash> susedia;
    for (std::size_t i = 0; i < seg.size(); ++i) {
        susedia[kluc(seg[i].x1, seg[i].y1)].push_back(int(i));
        susedia[kluc(seg[i].x2, seg[i].y2)].push_back(int(i));
    }
    std::vector<char> videne(seg.size(), 0);
    for (std::size_t i0 = 0; i0 < seg.size(); ++i0) {
        if (videne[i0])
            continue;
        std::set<int> komp;
        std::vector<int> fronta{int(i0)};
        while (!fronta.empty()) {
            const int i = fronta.back();
            fronta.pop_back();
            if (!komp.insert(i).second)
                continue;
            const Usecka &u = seg[std::size_t(i)];
            for (const Kluc &k : {kluc(u.x1, u.y1), kluc(u.x2, u.y2)})
                for (int j : susedia[k])
                    if (!komp.count(j))
                        fronta.push_back(j);
        }
        for (int i : komp)
            videne[std::size_t(i)] = 1;
        if (auto o = oval_skupiny(seg, std::vector<int>(komp.begin(), komp.end()), nerozpoznane))
            out.push_back(*o);
    }
    for (std::size_t i = 0; i < oblukyg.size(); ++i)
        for (std::size_t j = i + 1; j < oblukyg.size(); ++j) {
            const Kruh &a = oblukyg[i], &b = oblukyg[j];
            // radii that differ by 0.001 as written differ by a hair less in binary
            if (std::abs(a.r - b.r) < 0.001 - 1e-12 && std::hypot(a.cx - b.cx, a.cy - b.cy) > 0.001)
                out.push_back({(a.cx + b.cx) / 2.0, (a.cy + b.cy) / 2.0, 2.0 * a.r, std::abs(a.cx - b.cx),
                               std::abs(a.cy - b.cy), std::nullopt});
        }
    return out;
}

std::vector<std::array<double, 5>> _ovaly(const std::vector<Usecka> &ciary, const std::vector<Kruh> &oblukyg)
{
    std::vector<std::array<double, 5>> out;
    for (const OvalDiery &o : _ovaly_vsetky(ciary, oblukyg))
        if (!o.uhol || (*o.uhol == 0.0 && !(o.dx > 1e-9 && o.dy > 1e-9)))
            out.push_back({o.cx, o.cy, o.d, o.dx, o.dy});
    return out;
}

std::vector<std::size_t> _zrus_kruhy_v_ovaloch(dxf_diery::Vysledok &r)
{
    using dxf_diery::Diera;
    auto oval = [](const Diera &d) { return d.slot != 0.0 || d.slot_y != 0.0; };
    std::vector<const Diera *> ov;
    for (const Diera &d : r.diery)
        if (oval(d))
            ov.push_back(&d);
    if (ov.empty())
        return {};
    std::vector<std::size_t> zrus;
    for (std::size_t k = 0; k < r.diery.size(); ++k) {
        const Diera &d = r.diery[k];
        if (oval(d) || d.zavit || d.zahlbenie)
            continue;
        const bool v_strede = std::any_of(ov.begin(), ov.end(), [&](const Diera *o) {
            const double m = std::max(1.0, 0.1 * o->d);
            return o->plocha == d.plocha && std::abs(d.d - o->d) <= 0.6 && std::abs(d.x - o->x) <= m &&
                   std::abs(d.y - o->y) <= m;
        });
        if (v_strede)
            zrus.push_back(k);
    }
    if (zrus.empty())
        return {};
    const double d0 = r.diery[zrus.front()].d;
    std::vector<Diera> ostatne;
    for (std::size_t k = 0, j = 0; k < r.diery.size(); ++k) {
        if (j < zrus.size() && zrus[j] == k) {
            ++j;
            continue;
        }
        ostatne.push_back(r.diery[k]);
    }
    r.diery = std::move(ostatne);
    r.info << QStringLiteral("%1× kruh v strede oválnej diery (Ø%2) nie je samostatná diera")
                  .arg(zrus.size())
                  .arg(cisla::g(d0));
    return zrus;
}

std::vector<std::array<double, 3>> _znacky_ovalov(const QStringList &znacky_dier)
{
    static const QRegularExpression re(QStringLiteral(
        "D\\s*(\\d+(?:\\.\\d+)?)\\s*\\(\\s*(\\d+(?:\\.\\d+)?)\\s*[x×]\\s*(\\d+(?:\\.\\d+)?)\\s*\\)"));
    std::vector<std::array<double, 3>> out;
    for (QString t : znacky_dier) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        auto it = re.globalMatch(t);
        while (it.hasNext()) {
            const auto m = it.next();
            out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
        }
    }
    return out;
}

std::tuple<double, double, double> _oval_podla_znacky(double d, double ex, double ey, bool sikmy,
                                                      const std::vector<std::array<double, 3>> &znacky_ov)
{
    const double tx = sikmy ? d : d + ex;
    const double ty = sikmy ? d + ex : d + ey;
    for (const auto &[od, a, b] : znacky_ov) {
        const bool priemer = std::abs(od - d) <= 0.75 || (!sikmy && d - od > 0.0 && d - od <= 3.0);
        if (!priemer)
            continue;
        for (const auto &[ma, mb] : {std::pair{a, b}, std::pair{b, a}}) {
            if (sikmy && ma > mb)
                continue;
            if (std::abs(ma - tx) <= 0.75 && std::abs(mb - ty) <= 0.75 && ma >= od - 0.01 && mb >= od - 0.01) {
                if (sikmy)
                    return {od, cisla::zaokruhli(mb - od, 2), 0.0};
                return {od, cisla::zaokruhli(ma - od, 2), cisla::zaokruhli(mb - od, 2)};
            }
        }
    }
    return {d, ex, ey};
}

void _kontrola_ovalu_zo_znacky(dxf_diery::Vysledok &r, const std::vector<const TPohlad *> &pohlady)
{
    static const QRegularExpression re(
        QStringLiteral("\\((\\d+(?:\\.\\d+)?)\\s*[x×]\\s*(\\d+(?:\\.\\d+)?)\\)"));
    std::set<const TPohlad *> videne;
    for (const TPohlad *v : pohlady) {
        if (!v || !videne.insert(v).second)
            continue;
        for (const QString &j : v->znacky_dier) {
            QString t = j;
            t.replace(QLatin1Char(','), QLatin1Char('.'));
            auto it = re.globalMatch(t);
            while (it.hasNext()) {
                const auto m = it.next();
                const double a = m.captured(1).toDouble(), b = m.captured(2).toDouble();
                const double sirka = std::min(a, b), dlzka_o = std::max(a, b);
                if (dlzka_o - sirka <= 0.6)
                    continue;
                bool okr = false, ovaly = false;
                for (const dxf_diery::Diera &d : r.diery) {
                    if (std::abs(d.d - sirka) > 0.6)
                        continue;
                    if (d.slot == 0.0 && d.slot_y == 0.0)
                        okr = true;
                    else if (std::abs(d.d + std::max(d.slot, d.slot_y) - dlzka_o) <= 0.6)
                        ovaly = true;
                }
                const QString msg = QStringLiteral("značka „%1“ označuje oválnu dieru %2×%3, ale z výkresu sa ovál "
                                                   "nenašiel (v NC1 je okrúhla Ø%2) — ručne")
                                        .arg(j, cisla::g(sirka), cisla::g(dlzka_o));
                if (okr && !ovaly && !r.kontrola.contains(msg))
                    r.kontrola << msg;
            }
        }
    }
}

// ------------------------------------------------------------------ crosses and plus signs

namespace {

struct Zvisla
{
    double x, a, b;
};
struct Vodorovna
{
    double y, c1, c2;
};

void kandidati(const std::vector<Usecka> &ciary, double f, std::vector<Zvisla> &zvis, std::vector<Vodorovna> &vod)
{
    for (const Usecka &u : ciary) {
        const double ax = std::abs(u.x1 - u.x2), ay = std::abs(u.y1 - u.y2);
        if (ax <= f * ay && ay > 0.000001)
            zvis.push_back({(u.x1 + u.x2) / 2.0, std::min(u.y1, u.y2), std::max(u.y1, u.y2)});
        else if (ay <= f * ax && ax > 0.000001)
            vod.push_back({(u.y1 + u.y2) / 2.0, std::min(u.x1, u.x2), std::max(u.x1, u.x2)});
    }
}

void pridaj_kruh(std::vector<Kruh> &out, double cx, double cy, double r)
{
    const bool uz = std::any_of(out.begin(), out.end(), [&](const Kruh &k) {
        return std::abs(cx - k.cx) < 0.001 && std::abs(cy - k.cy) < 0.001;
    });
    if (!uz)
        out.push_back({cx, cy, r});
}

} // namespace

std::vector<Kruh> _krize(const std::vector<Usecka> &ciary)
{
    std::vector<Zvisla> zvis;
    std::vector<Vodorovna> vod;
    kandidati(ciary, 0.09, zvis, vod);
    std::vector<Kruh> out;
    for (const Zvisla &dol : zvis)
        for (const Zvisla &hor : zvis) {
            if (!(hor.a > dol.b))
                continue;
            const double gap = hor.a - dol.b;
            if (gap > 3.0 * (dol.b - dol.a) + 0.000001)
                continue;
            if (std::abs(dol.x - hor.x) > std::max(0.000001, 0.09 * ((hor.a + hor.b) - (dol.a + dol.b)) / 2.0))
                continue;
            const double cx = (dol.x + hor.x) / 2.0, cy = (dol.b + hor.a) / 2.0;
            const double tol_ = std::max(0.000001, 0.09 * gap);
            int n = 0;
            for (const Vodorovna &v : vod) {
                const double blizsi = std::min(std::abs(v.c1 - cx), std::abs(v.c2 - cx));
                if (std::abs(v.y - cy) < std::max(tol_, 0.09 * (v.c2 - v.c1) + 0.09 * blizsi) &&
                    (v.c2 < cx || v.c1 > cx) && blizsi < gap)
                    ++n;
            }
            if (n >= 2)
                pridaj_kruh(out, cx, cy, (cy - dol.a) / 2.0);
        }
    return out;
}

std::vector<Kruh> _plus_krize(const std::vector<Usecka> &ciary)
{
    std::vector<Zvisla> zvis;
    std::vector<Vodorovna> vod;
    kandidati(ciary, 0.02, zvis, vod);
    std::vector<Kruh> out;
    for (const Zvisla &z : zvis)
        for (const Vodorovna &v : vod) {
            const double dz = z.b - z.a, dv = v.c2 - v.c1;
            if (std::abs(dz - dv) > 0.05 * std::max(dz, dv))
                continue;
            if (std::abs((z.a + z.b) / 2.0 - v.y) <= 0.02 * dz && std::abs((v.c1 + v.c2) / 2.0 - z.x) <= 0.02 * dv)
                pridaj_kruh(out, z.x, v.y, (dz + dv) / 8.0);
        }
    return out;
}

std::optional<double> _priemer_z_hran(const std::vector<double> &hrany, double xr, double d_odhad)
{
    std::optional<std::pair<std::int64_t, double>> najlepsi;
    std::optional<double> vysledok;
    for (std::size_t i = 0; i < hrany.size(); ++i)
        for (std::size_t k = i + 1; k < hrany.size(); ++k) {
            const double w = hrany[k] - hrany[i], c = (hrany[i] + hrany[k]) / 2.0;
            if (w < 2.0 || w > 60.0 || std::abs(c - xr) > 1.0)
                continue;
            const auto kluc = std::make_pair(cisla::zaokruhli_cele(std::abs(w - d_odhad)),
                                             cisla::zaokruhli(std::abs(c - xr), 1));
            if (!najlepsi || kluc < *najlepsi) {
                najlepsi = kluc;
                vysledok = double(cisla::zaokruhli_cele(w * 2.0)) / 2.0;
            }
        }
    return vysledok;
}

// ------------------------------------------------------------------ hatch fills

namespace {
double rozpatie(double a0, double a1)
{
    const double s = cisla::floor_mod(a1 - a0, 360.0);
    return s == 0.0 ? 360.0 : s;
}
} // namespace

std::optional<Kruh> _hatch_kruh(const dxf::Hatch &h)
{
    if (h.paths.size() != 1)
        return std::nullopt;
    const dxf::HatchPath &p = h.paths.front();
    if (!p.edges.empty()) {
        const dxf::HatchEdge *ref = nullptr;
        for (const dxf::HatchEdge &e : p.edges) {
            if (e.type != dxf::HatchEdge::ARC)
                return std::nullopt;
            if (!ref)
                ref = &e;
        }
        const double r = ref->radius, cx = ref->center.x, cy = ref->center.y;
        if (!(r > 0.0))
            return std::nullopt;
        double sucet = 0.0;
        for (const dxf::HatchEdge &e : p.edges) {
            if (std::abs(e.radius - r) > 0.001 * r || std::hypot(e.center.x - cx, e.center.y - cy) > 0.001 * r)
                return std::nullopt;
            sucet += rozpatie(e.start_angle, e.end_angle);
        }
        if (std::abs(sucet - 360.0) <= 1.0)
            return Kruh{cx, cy, r};
        return std::nullopt;
    }
    if (!p.vertices.empty()) {
        if (p.vertices.size() != 2)
            return std::nullopt;
        for (const auto &v : p.vertices)
            if (!(std::abs(std::abs(v.bulge) - 1.0) < 0.001))
                return std::nullopt;
        const auto &a = p.vertices[0], &b = p.vertices[1];
        const double r = std::hypot(b.x - a.x, b.y - a.y) / 2.0;
        if (r > 0.0)
            return Kruh{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, r};
    }
    return std::nullopt;
}

std::vector<Usecka> _hatch_ovalne_hrany(const dxf::Hatch &h)
{
    if (h.paths.size() != 1)
        return {};
    const dxf::HatchPath &p = h.paths.front();
    if (!p.edges.empty() || p.vertices.size() < 8)
        return {};
    for (const auto &v : p.vertices)
        if (std::abs(v.bulge) > 1e-9)
            return {};
    std::vector<Usecka> out;
    for (std::size_t i = 0; i < p.vertices.size(); ++i) {
        const auto &a = p.vertices[i];
        const auto &b = p.vertices[(i + 1) % p.vertices.size()];
        out.push_back({a.x, a.y, b.x, b.y});
    }
    return out;
}

// ------------------------------------------------------------------ plate holes in the outline

int _kruhy_z_oblukov_plechu(TPohlad &tv)
{
    if (tv._kruhy_z_oblukov || tv.arcs.empty())
        return 0;
    tv._kruhy_z_oblukov = true;
    std::vector<const Seg *> plne;
    for (const Seg &g : tv.segs)
        if (_plna(g.typ))
            plne.push_back(&g);
    if (plne.empty())
        return 0;
    std::vector<std::array<double, 3>> kluce;
    std::vector<std::vector<std::size_t>> skupiny;
    for (std::size_t i = 0; i < tv.arcs.size(); ++i) {
        const Oblk &a = tv.arcs[i];
        const std::array<double, 3> k{cisla::zaokruhli(a.cx, 2), cisla::zaokruhli(a.cy, 2),
                                      cisla::zaokruhli(a.r, 2)};
        const auto it = std::find(kluce.begin(), kluce.end(), k);
        if (it == kluce.end()) {
            kluce.push_back(k);
            skupiny.push_back({i});
        } else {
            skupiny[std::size_t(it - kluce.begin())].push_back(i);
        }
    }
    std::vector<KruhTyp> najdene;
    std::vector<char> zrus(tv.arcs.size(), 0);
    for (std::size_t k = 0; k < kluce.size(); ++k) {
        const auto [cx, cy, r] = kluce[k];
        if (r <= 0.0)
            continue;
        double sucet = 0.0;
        for (std::size_t i : skupiny[k])
            sucet += rozpatie(tv.arcs[i].a0, tv.arcs[i].a1);
        if (std::abs(sucet - 360.0) > 0.5)
            continue;
        const double tol = 0.02 * r + 0.001;
        auto mimo = [&](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r) > tol; };
        std::vector<double> xs, ys;
        for (const Seg *g : plne)
            if (mimo(g->x1, g->y1) || mimo(g->x2, g->y2)) {
                xs.insert(xs.end(), {g->x1, g->x2});
                ys.insert(ys.end(), {g->y1, g->y2});
            }
        if (xs.empty())
            continue;
        for (std::size_t i = 0; i < tv.arcs.size(); ++i) {
            if (std::find(skupiny[k].begin(), skupiny[k].end(), i) != skupiny[k].end())
                continue;
            const Oblk &a = tv.arcs[i];
            xs.insert(xs.end(), {a.cx - a.r, a.cx + a.r});
            ys.insert(ys.end(), {a.cy - a.r, a.cy + a.r});
        }
        const auto [x_min, x_max] = std::minmax_element(xs.begin(), xs.end());
        const auto [y_min, y_max] = std::minmax_element(ys.begin(), ys.end());
        if (*x_min < cx - r - tol && cx + r + tol < *x_max && *y_min < cy - r - tol && cy + r + tol < *y_max) {
            najdene.push_back({cx, cy, r, QStringLiteral("Continuous")});
            for (std::size_t i : skupiny[k])
                zrus[i] = 1;
        }
    }
    if (najdene.empty())
        return 0;
    std::vector<Oblk> zostatok;
    for (std::size_t i = 0; i < tv.arcs.size(); ++i)
        if (!zrus[i])
            zostatok.push_back(tv.arcs[i]);
    tv.arcs = std::move(zostatok);
    SkupinaDier g;
    g.kruhy = najdene;
    tv.bolty.push_back(std::move(g));
    return int(najdene.size());
}

} // namespace tekla_dxf
