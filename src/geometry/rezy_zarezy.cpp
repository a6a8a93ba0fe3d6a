// Notches cut into face outlines, clipping and splitting of outlines, and
// flange hole edges of side views that the produced holes do not explain.
#include "geometry/rezy.h"
#include "core/cisla.h"

#include <algorithm>
#include <cmath>

namespace rezy {

namespace {

BodObrysu B3(double x, double y)
{
    return BodObrysu{x, y, 0.0, std::nullopt};
}

} // namespace

Obrys vloz_zarezy(const Obrys &pts, const std::vector<Zarez> &zarezy, double W)
{
    constexpr double tol = 0.6;
    std::vector<Zarez> vzostupne = zarezy;
    std::sort(vzostupne.begin(), vzostupne.end());
    Obrys out;
    const size_t n = pts.size();
    bool roh = false;
    for (size_t i = 0; i < n; ++i) {
        const BodObrysu &p = pts[i], &q = pts[(i + 1) % n];
        out.push_back(p);
        if (std::abs(p.y) < 1e-6 && std::abs(q.y) < 1e-6 && q.x > p.x) {
            for (const Zarez &z : vzostupne) {
                if (z.okraj != 0)
                    continue;
                double x1 = z.x1, x2 = z.x2;
                if (!(p.x - tol <= x1 && x2 <= q.x + tol && std::max(x1, p.x) < std::min(x2, q.x) - tol))
                    continue;
                if (x1 <= p.x + tol)
                    x1 = p.x;
                if (x2 >= q.x - tol)
                    x2 = q.x;
                if (x1 == p.x || x2 == q.x)
                    roh = true;
                out.push_back(B3(x1, 0.0));
                out.push_back(B3(x1, z.d));
                out.push_back(B3(x2, z.d));
                out.push_back(B3(x2, 0.0));
            }
        } else if (std::abs(p.y - W) < 1e-6 && std::abs(q.y - W) < 1e-6 && q.x < p.x) {
            for (auto it = vzostupne.rbegin(); it != vzostupne.rend(); ++it) {
                const Zarez &z = *it;
                if (z.okraj != 1)
                    continue;
                double x1 = z.x1, x2 = z.x2;
                if (!(q.x - tol <= x1 && x2 <= p.x + tol && std::max(x1, q.x) < std::min(x2, p.x) - tol))
                    continue;
                if (x1 <= q.x + tol)
                    x1 = q.x;
                if (x2 >= p.x - tol)
                    x2 = p.x;
                if (x1 == q.x || x2 == p.x)
                    roh = true;
                out.push_back(B3(x2, W));
                out.push_back(B3(x2, W - z.d));
                out.push_back(B3(x1, W - z.d));
                out.push_back(B3(x1, W));
            }
        } else if (std::abs(p.x - q.x) < 1e-6 && std::abs(p.r) < 1e-9) {
            // Along the right end edge (upwards) in ascending y, along the
            // left one (downwards) in descending y, so the outline stays simple.
            std::vector<const Zarez *> prave, lave;
            for (const Zarez &z : vzostupne) {
                if (z.okraj == 2 && q.y > p.y && std::abs(z.x2 - p.x) <= tol && p.y < z.y1 && z.y2 < q.y)
                    prave.push_back(&z);
                else if (z.okraj == 3 && q.y < p.y && std::abs(z.x1 - p.x) <= tol && q.y < z.y1 && z.y2 < p.y)
                    lave.push_back(&z);
            }
            std::stable_sort(prave.begin(), prave.end(),
                             [](const Zarez *a, const Zarez *b) { return a->y1 < b->y1; });
            std::stable_sort(lave.begin(), lave.end(),
                             [](const Zarez *a, const Zarez *b) { return a->y1 > b->y1; });
            for (const Zarez *z : prave) {
                out.push_back(B3(p.x, z->y1));
                out.push_back(B3(z->x1, z->y1));
                out.push_back(B3(z->x1, z->y2));
                out.push_back(B3(p.x, z->y2));
            }
            for (const Zarez *z : lave) {
                out.push_back(B3(p.x, z->y2));
                out.push_back(B3(z->x2, z->y2));
                out.push_back(B3(z->x2, z->y1));
                out.push_back(B3(p.x, z->y1));
            }
        }
    }
    return roh ? _bez_zdvojenych(out) : out;
}

std::optional<Obrys> _orez_x(const Obrys &pts, double a, double b)
{
    Obrys cur;
    for (const BodObrysu &p : pts)
        cur.push_back(BodObrysu{p.x, p.y, p.r, std::nullopt});
    for (int pass = 0; pass < 2; ++pass) {
        const double prienik = pass == 0 ? a : b;
        auto vnutri = [&](const BodObrysu &p) { return pass == 0 ? p.x >= a - 1e-9 : p.x <= b + 1e-9; };
        Obrys out;
        const size_t n = cur.size();
        for (size_t i = 0; i < n; ++i) {
            const BodObrysu &p = cur[i], &q = cur[(i + 1) % n];
            const bool pin = vnutri(p), qin = vnutri(q);
            if (pin && qin) {
                out.push_back(BodObrysu{p.x, p.y, p.r, std::nullopt});
                continue;
            }
            if (pin != qin && std::abs(p.r) > 1e-9)
                return std::nullopt; // the cut would pass through an arc
            if (pin)
                out.push_back(B3(p.x, p.y));
            if (pin != qin) {
                const double t = (prienik - p.x) / (q.x - p.x);
                out.push_back(B3(prienik, p.y + t * (q.y - p.y)));
            }
        }
        if (out.size() < 3)
            return Obrys{};
        cur = std::move(out);
    }
    return _bez_zdvojenych(cur);
}

std::optional<Obrys> orez_y(const Obrys &pts, double a, double b)
{
    Obrys prehodene;
    for (const BodObrysu &p : pts)
        prehodene.push_back(BodObrysu{p.y, p.x, p.r, std::nullopt});
    auto out = _orez_x(prehodene, a, b);
    if (!out)
        return std::nullopt;
    for (BodObrysu &p : *out)
        std::swap(p.x, p.y);
    return out;
}

std::optional<std::vector<Obrys>> rozdel_obrys(const Obrys &pts,
                                               std::vector<std::pair<double, double>> medzery)
{
    if (pts.empty())
        return std::vector<Obrys>{}; // no extent to split
    double x_min = pts.front().x, x_max = pts.front().x;
    for (const BodObrysu &p : pts) {
        x_min = std::min(x_min, p.x);
        x_max = std::max(x_max, p.x);
    }
    std::sort(medzery.begin(), medzery.end());
    std::vector<double> hranice{x_min};
    for (const auto &[x1, x2] : medzery) {
        hranice.push_back(x1);
        hranice.push_back(x2);
    }
    hranice.push_back(x_max);
    std::vector<Obrys> kusy;
    for (size_t i = 0; i + 1 < hranice.size(); i += 2) {
        const double a = hranice[i], b = hranice[i + 1];
        if (b - a <= 1e-6)
            continue;
        auto kus = _orez_x(pts, a, b);
        if (!kus)
            return std::nullopt;
        if (kus->size() >= 3)
            kusy.push_back(std::move(*kus));
    }
    return kusy;
}

std::optional<std::pair<double, double>> rozsah_na_vyske(const Obrys &pts, double y)
{
    std::vector<double> xs;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const BodObrysu &p = pts[i], &q = pts[(i + 1) % n];
        if ((p.y <= y && y < q.y) || (q.y <= y && y < p.y))
            xs.push_back(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y));
    }
    if (xs.size() != 2)
        return std::nullopt;
    return std::pair{std::min(xs[0], xs[1]), std::max(xs[0], xs[1])};
}

std::vector<double> stredy_zo_znaciek(std::vector<double> xs, double d_min, double d_max)
{
    std::sort(xs.begin(), xs.end());
    std::vector<double> out;
    size_t i = 0;
    while (i + 1 < xs.size()) {
        const double gap = xs[i + 1] - xs[i];
        if (d_min <= gap && gap <= d_max) {
            out.push_back((xs[i] + xs[i + 1]) / 2.0);
            i += 2;
        } else {
            i += 1;
        }
    }
    std::vector<double> uniq;
    for (double c : out)
        if (uniq.empty() || std::abs(c - uniq.back()) > 1.0)
            uniq.push_back(c);
    return uniq;
}

std::vector<double> chybajuce_diery(const std::vector<double> &hrany,
                                    const std::vector<std::pair<double, double>> &diery, double tol)
{
    std::vector<double> zoradene = hrany;
    std::sort(zoradene.begin(), zoradene.end());
    std::vector<double> uniq;
    for (double e : zoradene)
        if (uniq.empty() || e - uniq.back() > 0.3)
            uniq.push_back(e);
    std::vector<double> nevysv;
    for (double e : uniq) {
        const bool vysvetlena = std::any_of(diery.begin(), diery.end(), [&](const auto &dd) {
            const auto [x, d] = dd;
            return std::abs(e - (x - d / 2)) <= tol || std::abs(e - (x + d / 2)) <= tol ||
                   std::abs(e - x) <= tol;
        });
        if (!vysvetlena)
            nevysv.push_back(e);
    }
    std::vector<double> out = stredy_zo_znaciek(nevysv);
    const std::vector<double> stredy = out;
    for (double e : nevysv)
        if (std::all_of(stredy.begin(), stredy.end(), [&](double c) { return std::abs(e - c) > 23.0; }))
            out.push_back(e);
    return out;
}

QString veta_chybajuce_diery(const QString &plocha, const std::vector<double> &pozicie)
{
    if (pozicie.empty())
        return {};
    QStringList xs;
    for (size_t i = 0; i < pozicie.size() && i < 6; ++i)
        xs << cisla::f(pozicie[i], 0);
    return QStringLiteral("bočný pohľad ukazuje ") + QString::number(pozicie.size()) +
           QStringLiteral(" dier v ") +
           (plocha == QLatin1String("o") ? QStringLiteral("hornej") : QStringLiteral("spodnej")) +
           QStringLiteral(" pásnici, ktoré v NC1 nie sú (x≈") + xs.join(QStringLiteral(", ")) +
           (pozicie.size() > 6 ? QStringLiteral("…") : QString()) + QStringLiteral(") — doplniť ručne");
}

} // namespace rezy
