#include "readers/common/mierka_prierez.h"

#include "core/cisla.h"
#include "part/dxf_diery.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace mierka_prierez {

using namespace detail;

namespace {

constexpr double PI = 3.14159265358979323846;
const QString NENASIEL_PRIEREZ =
    QStringLiteral("vo výkrese sa nenašiel prierez profilu (uzavretý obrys z čiar a oblúkov)");

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The accepted match with the smallest deviation, the earlier one on a tie.
std::optional<Zhoda> najlepsia(const std::vector<Zhoda> &zhody)
{
    const Zhoda *best = nullptr;
    for (const Zhoda &z : zhody)
        if (!best || z.odchylka < best->odchylka)
            best = &z;
    if (!best)
        return std::nullopt;
    return *best;
}

// The scale that the catalogue area (0 = none) and the drawn area imply.
std::optional<double> plocha_mierky(double plocha_kat, double plocha)
{
    if (plocha_kat != 0.0 && plocha > 0.0)
        return std::sqrt(plocha_kat / plocha);
    return std::nullopt;
}

double rad(double stupne)
{
    return stupne * PI / 180.0;
}

// A point lies inside the polygon, or on its outline within `tol`.
bool v_polygone(const Polygon &body, Bod q, double tol)
{
    if (_vzdialenost_od_obrysu(body, q.x, q.y) <= tol)
        return true;
    bool dnu = false;
    const std::size_t n = body.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Bod &a = body[i];
        const Bod &b = body[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
            dnu = !dnu;
    }
    return dnu;
}

} // namespace

// ------------------------------------------------------------ scale values

std::pair<double, bool> zaokruhli_mierku(double k)
{
    double best_d = std::numeric_limits<double>::infinity();
    double best_s = STD_MIERKY.front();
    for (double s : STD_MIERKY) {
        const double d = std::abs(k / s - 1.0);
        if (d < best_d) { // the table is ascending: on a tie the smaller s stays
            best_d = d;
            best_s = s;
        }
    }
    if (best_d <= TOL_SNAP)
        return {best_s, true};
    return {k, false};
}

QString text_mierky(double k)
{
    if (k < 0.999999999)
        return cisla::g(1.0 / k, 6) + QStringLiteral(":1");
    return QStringLiteral("1:") + cisla::g(k, 6);
}

double detail::_tol(double hodnota)
{
    return TOL_REL + TOL_ABS / std::max(hodnota, 1e-9);
}

std::optional<Zhoda> detail::_vyhodnot(const std::vector<Meranie> &merania, std::optional<double> plocha_k,
                                       int min_merani)
{
    if (static_cast<int>(merania.size()) < min_merani || merania.empty())
        return std::nullopt;
    std::vector<double> ks;
    for (const Meranie &m : merania)
        ks.push_back(m.k);
    const double k0 = median(ks);
    if (!(k0 > 0.0))
        return std::nullopt;
    double odchylka = 0.0;
    for (const Meranie &m : merania) {
        const double d = std::abs(m.k / k0 - 1.0);
        if (d > _tol(m.hodnota))
            return std::nullopt;
        odchylka = std::max(odchylka, d);
    }
    if (plocha_k && std::abs(*plocha_k / k0 - 1.0) > TOL_PLOCHA)
        return std::nullopt;
    const auto [k, bezna] = zaokruhli_mierku(k0);
    if (!bezna && merania.size() < 4)
        return std::nullopt;
    return Zhoda{k, bezna, merania, odchylka, QString()};
}

// ------------------------------------------------------------ loops

std::pair<Bod, Bod> detail::_koncove(const Prvok &g)
{
    if (const auto *c = std::get_if<plochy_dxf::Ciara>(&g))
        return {{c->x1, c->y1}, {c->x2, c->y2}};
    if (const auto *o = std::get_if<plochy_dxf::Obluk>(&g))
        return {{o->cx + o->r * std::cos(rad(o->a0)), o->cy + o->r * std::sin(rad(o->a0))},
                {o->cx + o->r * std::cos(rad(o->a1)), o->cy + o->r * std::sin(rad(o->a1))}};
    return {}; // only lines and arcs reach the loop geometry
}

QString detail::_lt(const Prvok &g)
{
    return plochy_dxf::lt(g);
}

Uzly detail::_uzly(const std::vector<Bod> &body, double eps)
{
    Uzly u;
    u.idx.reserve(body.size());
    for (const Bod &b : body) {
        int cislo = -1;
        for (std::size_t i = 0; i < u.uzly.size(); ++i)
            if (std::abs(u.uzly[i].x - b.x) <= eps && std::abs(u.uzly[i].y - b.y) <= eps) {
                cislo = static_cast<int>(i);
                break;
            }
        if (cislo < 0) {
            cislo = static_cast<int>(u.uzly.size());
            u.uzly.push_back(b);
        }
        u.idx.push_back(cislo);
    }
    return u;
}

std::optional<std::vector<Slucka>> detail::_slucky(const Pohlad &prvky, double eps)
{
    const int n = static_cast<int>(prvky.size());
    std::vector<Bod> konce;
    konce.reserve(2 * prvky.size());
    for (const Prvok &g : prvky) {
        const auto [a, b] = _koncove(g);
        konce.push_back(a);
        konce.push_back(b);
    }
    const Uzly u = _uzly(konce, eps);
    std::vector<std::vector<int>> spoj(u.uzly.size());
    for (int i = 0; i < n; ++i) {
        const int n0 = u.idx[2 * i];
        const int n1 = u.idx[2 * i + 1];
        if (n0 == n1)
            return std::nullopt;
        spoj[n0].push_back(i);
        spoj[n1].push_back(i);
    }
    for (const auto &s : spoj)
        if (s.size() != 2)
            return std::nullopt;

    std::vector<Slucka> out;
    std::vector<bool> pouzite(prvky.size(), false);
    for (int i0 = 0; i0 < n; ++i0) {
        if (pouzite[i0])
            continue;
        Slucka slucka;
        int i = i0;
        bool vpred = true;
        // Every node joins two different elements, so each walk returns to its
        // first element; the bound only guards against a broken invariant.
        for (int krok = 0; krok <= n; ++krok) {
            pouzite[i] = true;
            slucka.emplace_back(i, vpred);
            const int vystup = vpred ? u.idx[2 * i + 1] : u.idx[2 * i];
            const auto &pri = spoj[vystup];
            const int d = pri[0] == i ? pri[1] : pri[0];
            if (d == i0)
                break;
            vpred = u.idx[2 * d] == vystup;
            i = d;
        }
        out.push_back(std::move(slucka));
    }
    return out;
}

std::vector<Bod> detail::_body_oblukov(const Prvok &g, bool vpred)
{
    const auto *o = std::get_if<plochy_dxf::Obluk>(&g);
    if (!o)
        return {};
    double span = cisla::floor_mod(o->a1 - o->a0, 360.0);
    if (span == 0.0)
        span = 360.0;
    const int n = std::max(2, static_cast<int>(std::ceil(span / 2.0)));
    std::vector<double> uhly;
    uhly.reserve(n + 5);
    for (int k = 0; k <= n; ++k)
        uhly.push_back(o->a0 + (span * k) / n);
    for (int q = 0; q < 4; ++q) {
        const double d = cisla::floor_mod(90.0 * q - o->a0, 360.0);
        if (d > 1e-9 && d < span - 1e-9)
            uhly.push_back(o->a0 + d);
    }
    std::sort(uhly.begin(), uhly.end());
    uhly.erase(std::unique(uhly.begin(), uhly.end()), uhly.end());
    std::vector<Bod> body;
    body.reserve(uhly.size());
    for (double u : uhly)
        body.push_back({o->cx + o->r * std::cos(rad(u)), o->cy + o->r * std::sin(rad(u))});
    if (!vpred)
        std::reverse(body.begin(), body.end());
    return body;
}

Polygon detail::_body_slucky(const Pohlad &prvky, const Slucka &slucka)
{
    Polygon body;
    bool prvy = true;
    for (const auto &[i, vpred] : slucka) {
        const Prvok &g = prvky[i];
        std::vector<Bod> casti;
        if (const auto *c = std::get_if<plochy_dxf::Ciara>(&g)) {
            casti = {{c->x1, c->y1}, {c->x2, c->y2}};
            if (!vpred)
                std::reverse(casti.begin(), casti.end());
        } else {
            casti = _body_oblukov(g, vpred);
        }
        body.insert(body.end(), casti.begin() + (prvy || casti.empty() ? 0 : 1), casti.end());
        prvy = false;
    }
    if (body.size() > 1 && std::abs(body.back().x - body.front().x) < 1e-6 &&
        std::abs(body.back().y - body.front().y) < 1e-6)
        body.pop_back();
    return body;
}

// ------------------------------------------------------------ sections

double detail::_plocha(const Polygon &body)
{
    double s = 0.0;
    const std::size_t n = body.size();
    for (std::size_t j = 0; j < n; ++j) {
        const Bod &p = body[j];
        const Bod &q = body[(j + 1) % n];
        s += p.x * q.y - q.x * p.y;
    }
    return s / 2.0;
}

std::vector<std::pair<double, double>> detail::_tetivy(const std::vector<Polygon> &slucky, bool os_x,
                                                       double c)
{
    std::vector<double> priesecniky;
    for (const Polygon &body : slucky) {
        const std::size_t n = body.size();
        for (std::size_t j = 0; j < n; ++j) {
            const Bod &p = body[j];
            const Bod &q = body[(j + 1) % n];
            const double u = os_x ? p.x : p.y;
            const double v = os_x ? q.x : q.y;
            if ((u <= c && c < v) || (v <= c && c < u)) {
                const double t = (c - u) / (v - u);
                const double pa = os_x ? p.y : p.x;
                const double qa = os_x ? q.y : q.x;
                priesecniky.push_back(pa + t * (qa - pa));
            }
        }
    }
    std::sort(priesecniky.begin(), priesecniky.end());
    std::vector<std::pair<double, double>> out;
    for (std::size_t i = 0; i + 1 < priesecniky.size(); i += 2)
        out.emplace_back(priesecniky[i], priesecniky[i + 1]);
    return out;
}

QString text(const Prierez &p)
{
    QStringList poly;
    for (const Polygon &s : p.slucky)
        poly << QString::number(s.size());
    QStringList r;
    for (double v : p.polomery)
        r << cisla::g(v);
    return QStringLiteral("Prierez(pohlad=%1, slucky=[%2 bodov], box=(%3, %4, %5, %6), plocha=%7, "
                          "polomery=[%8])")
        .arg(p.pohlad)
        .arg(poly.join(QStringLiteral(", ")), cisla::g(p.x0), cisla::g(p.y0), cisla::g(p.x1), cisla::g(p.y1),
             cisla::g(p.plocha), r.join(QStringLiteral(", ")));
}

std::optional<Prierez> prierez_zo_pohladu(const Pohlad &prvky, int pohlad)
{
    if (prvky.empty() || static_cast<int>(prvky.size()) > MAX_PRVKOV)
        return std::nullopt;
    for (const Prvok &g : prvky) {
        const QChar d = plochy_dxf::druh(g);
        if (d != u'L' && d != u'A')
            return std::nullopt;
        if (_lt(g) == plochy_dxf::DASHED)
            return std::nullopt;
    }
    double xmin = std::numeric_limits<double>::infinity(), ymin = xmin;
    double xmax = -xmin, ymax = -xmin;
    for (const Prvok &g : prvky) {
        const auto [a, b] = _koncove(g);
        for (const Bod &q : {a, b}) {
            xmin = std::min(xmin, q.x);
            xmax = std::max(xmax, q.x);
            ymin = std::min(ymin, q.y);
            ymax = std::max(ymax, q.y);
        }
    }
    const double rozmer = std::max(xmax - xmin, ymax - ymin);
    if (!(rozmer > 0.0))
        return std::nullopt;
    const auto slucky = _slucky(prvky, 1e-6 + 0.0002 * rozmer);
    if (!slucky || slucky->empty())
        return std::nullopt;
    std::vector<Polygon> polygony;
    for (const Slucka &s : *slucky) {
        Polygon body = _body_slucky(prvky, s);
        if (body.size() < 3)
            return std::nullopt;
        polygony.push_back(std::move(body));
    }
    std::stable_sort(polygony.begin(), polygony.end(), [](const Polygon &a, const Polygon &b) {
        return std::abs(_plocha(a)) > std::abs(_plocha(b));
    });
    const Polygon &vonk = polygony.front();
    Prierez p;
    p.pohlad = pohlad;
    p.x0 = p.x1 = vonk.front().x;
    p.y0 = p.y1 = vonk.front().y;
    for (const Bod &q : vonk) {
        p.x0 = std::min(p.x0, q.x);
        p.x1 = std::max(p.x1, q.x);
        p.y0 = std::min(p.y0, q.y);
        p.y1 = std::max(p.y1, q.y);
    }
    double plocha = std::abs(_plocha(vonk));
    for (std::size_t i = 1; i < polygony.size(); ++i) {
        const Polygon &vnut = polygony[i];
        for (const Bod &q : vnut) {
            if (q.x < p.x0 - 1e-6 || q.x > p.x1 + 1e-6 || q.y < p.y0 - 1e-6 || q.y > p.y1 + 1e-6)
                return std::nullopt;
            // A loop inside the box but outside the outline (in the empty corner
            // of an angle) is a separate figure, not a hole of this section.
            if (!v_polygone(vonk, q, 1e-6))
                return std::nullopt;
        }
        plocha -= std::abs(_plocha(vnut));
    }
    p.plocha = plocha;
    for (const Prvok &g : prvky)
        if (const auto *o = std::get_if<plochy_dxf::Obluk>(&g))
            p.polomery.push_back(o->r);
    std::sort(p.polomery.begin(), p.polomery.end());
    p.slucky = std::move(polygony);
    return p;
}

std::vector<Prierez> prierezy_pohladov(const std::vector<Pohlad> &sk)
{
    std::vector<Prierez> out;
    for (std::size_t i = 0; i < sk.size(); ++i)
        if (auto p = prierez_zo_pohladu(sk[i], static_cast<int>(i)))
            out.push_back(std::move(*p));
    return out;
}

// ------------------------------------------------------------ catalogue

bool detail::_tabulka()
{
    try {
        return !profile_tables::vsetky().empty();
    } catch (...) {
        return false;
    }
}

QString detail::_cislo(double x)
{
    return cisla::g(x, 6);
}

std::optional<KatalogUholnika> katalog_uholnika(double a, double b, double t)
{
    if (!_tabulka())
        return std::nullopt;
    std::optional<profile_tables::Profil> riadok;
    for (const auto &[x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        const QString meno =
            QStringLiteral("L") + _cislo(x) + QLatin1Char('x') + _cislo(y) + QLatin1Char('x') + _cislo(t);
        auto r = profile_tables::najdi(meno);
        if (r && r->series == u"L") {
            riadok = std::move(r);
            break;
        }
    }
    if (!riadok)
        return std::nullopt;
    KatalogUholnika out;
    out.r1 = riadok->r1;
    out.r2 = riadok->r2;
    const double dlhsie = std::max(a, b);
    const double kratsie = std::min(a, b);
    for (const OpravaPolomerov &o : L_POLOMERY_OPRAVY)
        if (o.a == dlhsie && o.b == kratsie && o.t == t) {
            out.r1 = o.r1;
            out.r2 = o.r2;
        }
    if (riadok->A_cm2 && *riadok->A_cm2 != 0.0)
        out.plocha = *riadok->A_cm2 * 100.0;
    return out;
}

std::vector<double> hrubky_rovnoramenneho(double a)
{
    std::vector<double> out;
    if (!_tabulka())
        return out;
    for (const profile_tables::Profil &p : profile_tables::vsetky())
        if (p.series == u"L" && std::abs(p.h - a) < 1e-9 && std::abs(p.b - a) < 1e-9 && p.tw && *p.tw != 0.0)
            out.push_back(*p.tw);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::optional<profile_tables::Profil> katalog_profilu(const QString &nazov)
{
    if (!_tabulka())
        return std::nullopt;
    try {
        return profile_tables::najdi(nazov);
    } catch (...) {
        return std::nullopt;
    }
}

namespace {
std::optional<dxf_diery::detail::UholnikKatalog> katalog_pre_zaznam(double a, double b, double t)
{
    const auto k = katalog_uholnika(a, b, t);
    if (!k)
        return std::nullopt;
    return dxf_diery::detail::UholnikKatalog{k->r1, k->r2, k->plocha};
}
} // namespace

void pripoj_katalog_uholnika()
{
    static std::once_flag raz;
    std::call_once(raz, [] { dxf_diery::detail::nastav_katalog_uholnika(&katalog_pre_zaznam); });
}

// ------------------------------------------------------------ radii

bool detail::_zhoda_radii(const std::vector<double> &polomery, std::optional<double> r1,
                          std::optional<double> r2, double k0, std::vector<Meranie> &merania)
{
    std::vector<std::pair<QString, double>> kandidati;
    if (r1 && *r1 != 0.0)
        kandidati.emplace_back(QStringLiteral("r1"), *r1);
    if (r2 && *r2 != 0.0)
        kandidati.emplace_back(QStringLiteral("r2"), *r2);
    if (kandidati.empty() || polomery.empty())
        return true;
    std::optional<Meranie> zapis_r1, zapis_r2;
    for (double rd : polomery) {
        int best = -1;
        double best_d = 0.0;
        for (std::size_t i = 0; i < kandidati.size(); ++i) {
            const double d = std::abs(kandidati[i].second / rd / k0 - 1.0);
            if (best < 0 || d < best_d) {
                best = static_cast<int>(i);
                best_d = d;
            }
        }
        if (best_d > _tol(rd))
            return false;
        const auto &[nazov, r] = kandidati[best];
        auto &zapis = nazov == u"r1" ? zapis_r1 : zapis_r2;
        if (!zapis)
            zapis = Meranie{nazov, rd, r / rd};
    }
    if (zapis_r1)
        merania.push_back(*zapis_r1);
    if (zapis_r2)
        merania.push_back(*zapis_r2);
    return true;
}

// ------------------------------------------------------------ angle

double detail::_vzdialenost_od_obrysu(const Polygon &body, double x, double y)
{
    double d = std::numeric_limits<double>::infinity();
    const std::size_t n = body.size();
    for (std::size_t j = 0; j < n; ++j) {
        const Bod &a = body[j];
        const Bod &b = body[(j + 1) % n];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        double t = 0.0;
        if (l2 > 0.0)
            t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0, 1.0);
        d = std::min(d, std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)));
    }
    return d;
}

bool detail::_hrana_je_obrys(const Polygon &body, Bod a, Bod b, double tol)
{
    for (double f : {0.0, 0.1, 0.3, 0.5, 0.7, 0.9, 1.0})
        if (_vzdialenost_od_obrysu(body, a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)) > tol)
            return false;
    return true;
}

std::optional<Uholnik> meraj_uholnik(const Prierez &p)
{
    if (p.slucky.size() != 1)
        return std::nullopt;
    const Polygon &body = p.slucky.front();
    const double W = p.W();
    const double H = p.H();
    if (W <= 0.0 || H <= 0.0)
        return std::nullopt;
    const double tolv = 0.001 * std::max(W, H) + 0.000001;
    std::optional<Bod> pata;
    int pocet = 0;
    for (const Bod &roh : {Bod{p.x0, p.y0}, Bod{p.x1, p.y0}, Bod{p.x0, p.y1}, Bod{p.x1, p.y1}}) {
        const double ox = std::abs(roh.x - p.x0) < 1e-9 ? p.x1 : p.x0;
        const double oy = std::abs(roh.y - p.y0) < 1e-9 ? p.y1 : p.y0;
        if (_hrana_je_obrys(body, roh, {ox, roh.y}, tolv) && _hrana_je_obrys(body, roh, {roh.x, oy}, tolv)) {
            ++pocet;
            pata = roh;
        }
    }
    if (pocet != 1)
        return std::nullopt;
    const double hx = pata->x;
    const double hy = pata->y;
    const double sx = std::abs(hx - p.x0) < 1e-9 ? 1.0 : -1.0;
    const double sy = std::abs(hy - p.y0) < 1e-9 ? 1.0 : -1.0;
    const auto ux = _tetivy(p.slucky, true, hx + sx * REZ_RAMENA * W);
    const auto uy = _tetivy(p.slucky, false, hy + sy * REZ_RAMENA * H);
    if (ux.size() != 1 || uy.size() != 1)
        return std::nullopt;
    const auto [lox, hix] = ux.front();
    if (std::abs((sy > 0 ? lox : hix) - hy) > tolv)
        return std::nullopt;
    const double tx = hix - lox;
    const auto [loy, hiy] = uy.front();
    if (std::abs((sx > 0 ? loy : hiy) - hx) > tolv)
        return std::nullopt;
    const double ty = hiy - loy;
    if (tx <= 0.0 || ty <= 0.0 || tx >= 0.5 * H || ty >= 0.5 * W)
        return std::nullopt;
    return Uholnik{W, H, tx, ty};
}

std::optional<Zhoda> zhoda_uholnika(const Prierez &p, double a, double b, double t)
{
    const auto u = meraj_uholnik(p);
    if (!u)
        return std::nullopt;
    const auto kat = katalog_uholnika(a, b, t);
    const std::optional<double> r1 = kat ? kat->r1 : std::nullopt;
    const std::optional<double> r2 = kat ? kat->r2 : std::nullopt;
    const double plocha_kat = kat && kat->plocha ? *kat->plocha : 0.0;
    std::vector<std::pair<double, double>> poradia{{a, b}};
    if (std::abs(a - b) > 1e-9)
        poradia.emplace_back(b, a);
    std::vector<Zhoda> zhody;
    for (const auto &[A, B] : poradia) {
        std::vector<Meranie> merania{{QStringLiteral("šírka"), u->W, A / u->W},
                                     {QStringLiteral("výška"), u->H, B / u->H},
                                     {QStringLiteral("hrúbka x"), u->tx, t / u->tx},
                                     {QStringLiteral("hrúbka y"), u->ty, t / u->ty}};
        std::vector<double> ks;
        for (const Meranie &m : merania)
            ks.push_back(m.k);
        const double k0 = median(ks);
        if (!_zhoda_radii(p.polomery, r1, r2, k0, merania))
            continue;
        if (auto z = _vyhodnot(merania, plocha_mierky(plocha_kat, p.plocha)))
            zhody.push_back(std::move(*z));
    }
    return najlepsia(zhody);
}

// ------------------------------------------------------------ I, U, hollow

std::optional<std::pair<double, double>> detail::_jeden_usek(const std::vector<Polygon> &slucky, bool os_x,
                                                             double c)
{
    const auto t = _tetivy(slucky, os_x, c);
    if (t.size() != 1)
        return std::nullopt;
    return t.front();
}

std::optional<Zhoda> zhoda_i(const Prierez &p, double h, double b, double tw, double tf,
                             std::optional<double> plocha_kat)
{
    if (p.slucky.size() != 1)
        return std::nullopt;
    std::vector<Zhoda> zhody;
    for (const bool vodorovna : {true, false}) {
        const double W_kat = vodorovna ? b : h;
        const double H_kat = vodorovna ? h : b;
        const auto sto = vodorovna ? _jeden_usek(p.slucky, false, (p.y0 + p.y1) / 2.0)
                                   : _jeden_usek(p.slucky, true, (p.x0 + p.x1) / 2.0);
        const auto pas = vodorovna ? _tetivy(p.slucky, true, p.x0 + REZ_PASNICE * p.W())
                                   : _tetivy(p.slucky, false, p.y0 + REZ_PASNICE * p.H());
        if (!sto || pas.size() != 2)
            continue;
        const double t_sto = sto->second - sto->first;
        const double t1 = pas[0].second - pas[0].first;
        const double t2 = pas[1].second - pas[1].first;
        if (t_sto <= 0.0 || t1 <= 0.0 || t2 <= 0.0)
            continue;
        const std::vector<Meranie> merania{{QStringLiteral("šírka"), p.W(), W_kat / p.W()},
                                           {QStringLiteral("výška"), p.H(), H_kat / p.H()},
                                           {QStringLiteral("stojina"), t_sto, tw / t_sto},
                                           {QStringLiteral("pásnica"), t1, tf / t1},
                                           {QStringLiteral("pásnica 2"), t2, tf / t2}};
        if (auto z = _vyhodnot(merania, plocha_mierky(plocha_kat.value_or(0.0), p.plocha)))
            zhody.push_back(std::move(*z));
    }
    return najlepsia(zhody);
}

std::optional<Zhoda> zhoda_u(const Prierez &p, double h, double b, double tw,
                             std::optional<double> plocha_kat)
{
    if (p.slucky.size() != 1 || !plocha_kat || *plocha_kat == 0.0)
        return std::nullopt;
    const double tolv = 0.001 * std::max(p.W(), p.H()) + 0.000001;
    std::vector<Zhoda> zhody;
    for (const bool zvisla : {true, false}) {
        const double W_kat = zvisla ? b : h;
        const double H_kat = zvisla ? h : b;
        const auto sto = zvisla ? _jeden_usek(p.slucky, false, (p.y0 + p.y1) / 2.0)
                                : _jeden_usek(p.slucky, true, (p.x0 + p.x1) / 2.0);
        const double okraj0 = zvisla ? p.x0 : p.y0;
        const double okraj1 = zvisla ? p.x1 : p.y1;
        if (!sto)
            continue;
        if (std::abs(sto->first - okraj0) > tolv && std::abs(sto->second - okraj1) > tolv)
            continue;
        const double t_sto = sto->second - sto->first;
        if (t_sto <= 0.0)
            continue;
        const std::vector<Meranie> merania{{QStringLiteral("šírka"), p.W(), W_kat / p.W()},
                                           {QStringLiteral("výška"), p.H(), H_kat / p.H()},
                                           {QStringLiteral("stojina"), t_sto, tw / t_sto}};
        if (auto z = _vyhodnot(merania, plocha_mierky(plocha_kat.value_or(0.0), p.plocha)))
            zhody.push_back(std::move(*z));
    }
    return najlepsia(zhody);
}

std::optional<Zhoda> zhoda_dutej(const Prierez &p, double a, double b, double t,
                                 std::optional<double> plocha_kat)
{
    if (p.slucky.size() != 2)
        return std::nullopt;
    std::vector<std::pair<double, double>> poradia{{a, b}};
    if (std::abs(a - b) > 1e-9)
        poradia.emplace_back(b, a);
    const auto sx = _tetivy(p.slucky, false, (p.y0 + p.y1) / 2.0);
    const auto sy = _tetivy(p.slucky, true, (p.x0 + p.x1) / 2.0);
    std::vector<Zhoda> zhody;
    for (const auto &[W_kat, H_kat] : poradia) {
        if (sx.size() != 2 || sy.size() != 2)
            continue;
        std::vector<Meranie> merania{{QStringLiteral("šírka"), p.W(), W_kat / p.W()},
                                     {QStringLiteral("výška"), p.H(), H_kat / p.H()}};
        bool ok = true;
        int c = 1;
        for (const auto *rez : {&sx, &sy})
            for (const auto &[lo, hi] : *rez) {
                const double d = hi - lo;
                if (d <= 0.0)
                    ok = false;
                merania.push_back({QStringLiteral("stena %1").arg(c++), d, t / d});
            }
        if (!ok)
            continue;
        if (auto z = _vyhodnot(merania, plocha_mierky(plocha_kat.value_or(0.0), p.plocha)))
            zhody.push_back(std::move(*z));
    }
    return najlepsia(zhody);
}

// ------------------------------------------------------------ scale from sections

std::optional<Zhoda> detail::_zhoda_profilu(const Prierez &p, const QString &code, double h, double b,
                                            double tw, double tf, const QString &nazov)
{
    if (code == u"L")
        return zhoda_uholnika(p, h, b, tw);
    if (code != u"I" && code != u"U" && code != u"M")
        return std::nullopt;
    std::optional<double> plocha;
    if (const auto r = katalog_profilu(nazov); r && r->A_cm2 && *r->A_cm2 != 0.0)
        plocha = *r->A_cm2 * 100.0;
    if (code == u"I")
        return zhoda_i(p, h, b, tw, tf, plocha);
    if (code == u"U")
        return zhoda_u(p, h, b, tw, plocha);
    return zhoda_dutej(p, h, b, tw, plocha);
}

MierkaPrierezu mierka_z_prierezu(const std::vector<Pohlad> &sk, const section_tuple &pr,
                                 const Rozsahy &rozsahy)
{
    const QString &nazov = pr.name;
    const QString &code = pr.code;
    if (code != u"L" && code != u"I" && code != u"U" && code != u"M")
        return {};
    std::vector<Prierez> kandidati;
    for (Prierez &p : prierezy_pohladov(sk)) {
        const bool berie = code == u"L"   ? meraj_uholnik(p).has_value()
                           : code == u"M" ? p.slucky.size() == 2
                                          : p.slucky.size() == 1;
        if (berie)
            kandidati.push_back(std::move(p));
    }
    if (kandidati.empty())
        return {std::nullopt, QString(), NENASIEL_PRIEREZ, false};

    std::vector<std::optional<Zhoda>> zhody;
    for (const Prierez &p : kandidati)
        zhody.push_back(_zhoda_profilu(p, code, pr.h, pr.b, pr.tw, pr.tf, nazov));
    for (std::size_t i = 0; i < kandidati.size(); ++i)
        if (!zhody[i])
            return {std::nullopt, QString(),
                    QStringLiteral("prierez v kresbe ") + cisla::g(kandidati[i].W(), 4) +
                        QStringLiteral(" × ") + cisla::g(kandidati[i].H(), 4) +
                        QStringLiteral(" (kreslené jednotky) nesedí s profilom ") + nazov +
                        QStringLiteral(" v žiadnej mierke — mierka z prierezu sa neurčila"),
                    true};

    std::vector<double> ks;
    std::vector<Zhoda> vsetky;
    for (const auto &z : zhody) {
        ks.push_back(z->k);
        vsetky.push_back(*z);
    }
    const double k0 = median(ks);
    for (double k : ks)
        if (std::abs(k / k0 - 1.0) > TOL_REL)
            return {std::nullopt, QString(),
                    QStringLiteral("prierezy vo výkrese dávajú rôzne mierky — mierka z prierezu sa "
                                   "neurčila"),
                    true};
    const Zhoda z = *najlepsia(vsetky);
    const double k = z.k;

    std::set<int> vynechat;
    for (const Prierez &p : kandidati)
        vynechat.insert(p.pohlad);
    const auto [sedi, dovod] = vysky_pohladov_sedia(rozsahy, vynechat, k, {pr.h, pr.b});
    if (!sedi)
        return {std::nullopt, QString(), dovod, true};

    const Prierez &p0 = kandidati.front();
    QString rozmery;
    if (code == u"L") {
        const Uholnik u = *meraj_uholnik(p0);
        rozmery = cisla::f(u.W * k, 1) + QStringLiteral("×") + cisla::f(u.H * k, 1) +
                  QStringLiteral(", hrúbka ") + cisla::f((u.tx + u.ty) / 2.0 * k, 1);
    } else {
        rozmery = cisla::f(p0.W() * k, 1) + QStringLiteral("×") + cisla::f(p0.H() * k, 1);
    }
    QStringList slova;
    for (const Meranie &m : z.merania) {
        const QString slovo = m.nazov.section(QLatin1Char(' '), 0, 0);
        if (!slova.contains(slovo))
            slova << slovo;
    }
    std::sort(slova.begin(), slova.end());
    QString popis = QStringLiteral("mierka z prierezu ") + nazov + QStringLiteral(" = ") + text_mierky(k) +
                    QStringLiteral(" — prierez v kresbe ") + rozmery + QStringLiteral(" mm, ") +
                    QString::number(z.merania.size()) + QStringLiteral(" meraní sedí (") +
                    slova.join(QStringLiteral(", ")) + QStringLiteral("), odchýlka ") +
                    cisla::f(z.odchylka * 100.0, 2) + QStringLiteral(" %");
    if (!z.bezna)
        popis += QStringLiteral("; neštandardná mierka");
    return {k, popis, QString(), true};
}

// ------------------------------------------------------------ view heights

std::pair<bool, QString> vysky_pohladov_sedia(const Rozsahy &rozsahy, const std::set<int> &vynechat, double k,
                                              const std::vector<double> &rozmery)
{
    if (!rozsahy || rozsahy->empty())
        return {true, QString()};
    const auto &rz = *rozsahy;
    double wmax = 0.0;
    for (std::size_t i = 0; i < rz.size(); ++i)
        if (!vynechat.count(static_cast<int>(i)))
            wmax = std::max(wmax, rz[i].x1 - rz[i].x0);
    if (wmax <= 0.0)
        return {true, QString()};
    for (std::size_t i = 0; i < rz.size(); ++i) {
        if (vynechat.count(static_cast<int>(i)) || rz[i].x1 - rz[i].x0 < 0.8 * wmax)
            continue;
        const double v = rz[i].y1 - rz[i].y0;
        if (v <= 0.0)
            continue;
        bool sedi = false;
        for (double q : rozmery)
            if (std::abs(v * k - q) <= _tol(v) * q)
                sedi = true;
        if (sedi)
            continue;
        std::vector<double> rozne = rozmery;
        std::sort(rozne.begin(), rozne.end());
        rozne.erase(std::unique(rozne.begin(), rozne.end()), rozne.end());
        QStringList texty;
        for (double q : rozne)
            texty << cisla::g(q, 6);
        return {false, QStringLiteral("výška pohľadu ") + cisla::g(v, 4) + QStringLiteral(" × mierka ") +
                           text_mierky(k) + QStringLiteral(" z prierezu = ") + cisla::g(v * k, 4) +
                           QStringLiteral(" mm nesedí s rozmermi profilu (") +
                           texty.join(QStringLiteral(", ")) +
                           QStringLiteral(") — prierez je asi kreslený v inej mierke než pohľady")};
    }
    return {true, QString()};
}

std::vector<double> detail::_urovne_pohladu(const Pohlad &prvky, const Rozsah &r)
{
    const double w = r.x1 - r.x0;
    std::vector<double> out;
    for (const Prvok &g : prvky) {
        const auto *c = std::get_if<plochy_dxf::Ciara>(&g);
        if (!c)
            continue;
        if (std::abs(c->y1 - c->y2) < 1e-6 && std::abs(c->x2 - c->x1) >= 0.5 * w) {
            out.push_back(c->y1);
        } else if (std::abs(c->x1 - c->x2) < 1e-6 && (std::abs(c->x1 - r.x0) <= 0.001 * w + 1e-6 ||
                                                      std::abs(c->x1 - r.x1) <= 0.001 * w + 1e-6)) {
            out.push_back(c->y1);
            out.push_back(c->y2);
        }
    }
    return out;
}

Mierka mierka_z_pohladov(const std::vector<Pohlad> &sk, const Rozsahy &rozsahy, const section_tuple &pr)
{
    const QString &code = pr.code;
    if ((code != u"L" && code != u"I") || sk.empty() || !rozsahy || rozsahy->size() != sk.size())
        return {};
    const auto &rz = *rozsahy;
    double wmax = -std::numeric_limits<double>::infinity();
    for (const Rozsah &r : rz)
        wmax = std::max(wmax, r.x1 - r.x0);
    std::vector<int> hlavne;
    for (std::size_t i = 0; i < rz.size(); ++i)
        if (rz[i].x1 - rz[i].x0 >= 0.8 * wmax && rz[i].y1 > rz[i].y0)
            hlavne.push_back(static_cast<int>(i));
    if (hlavne.size() < 2 || wmax <= 0.0)
        return {std::nullopt, QString(),
                QStringLiteral("vo výkrese sú menej ako dva hlavné pohľady na určenie mierky z ich "
                               "výšky")};
    std::vector<double> vysky;
    std::vector<std::vector<double>> urovne;
    for (int i : hlavne) {
        vysky.push_back(rz[i].y1 - rz[i].y0);
        urovne.push_back(_urovne_pohladu(sk[i], rz[i]));
    }
    const std::array<double, 2> rozmery{pr.h, pr.b};
    const auto sedi = [](double v, double s, double q) { return std::abs(v * s - q) <= _tol(v) * q; };

    std::vector<std::pair<double, int>> zhody;
    for (double s : STD_MIERKY) {
        bool ok = true;
        for (double v : vysky)
            if (std::none_of(rozmery.begin(), rozmery.end(), [&](double q) { return sedi(v, s, q); }))
                ok = false;
        if (ok && std::abs(pr.h - pr.b) > 1e-9)
            for (double q : rozmery)
                if (std::none_of(vysky.begin(), vysky.end(), [&](double v) { return sedi(v, s, q); }))
                    ok = false;
        if (!ok)
            continue;
        const double t_kres = (code == u"L" ? pr.tw : pr.tf) / s;
        const double tol = _tol(t_kres) * t_kres;
        int najdene = 0;
        for (std::size_t j = 0; j < hlavne.size(); ++j) {
            const Rozsah &r = rz[hlavne[j]];
            bool od_dola = false, od_hora = false;
            for (double y : urovne[j]) {
                if (std::abs(y - (r.y0 + t_kres)) <= tol)
                    od_dola = true;
                if (std::abs(y - (r.y1 - t_kres)) <= tol)
                    od_hora = true;
            }
            if (code == u"L") {
                if (od_dola || od_hora)
                    ++najdene;
            } else {
                const double H = r.y1 - r.y0;
                if (od_dola && od_hora && std::abs(H * s - pr.h) <= _tol(H) * pr.h)
                    ++najdene;
            }
        }
        if (najdene >= 1)
            zhody.emplace_back(s, najdene);
    }
    if (zhody.size() == 1) {
        const auto [s, n] = zhody.front();
        return {s,
                QStringLiteral("mierka z pohľadov ") + pr.name + QStringLiteral(" = ") + text_mierky(s) +
                    QStringLiteral(" — výšky ") + QString::number(hlavne.size()) +
                    QStringLiteral(" hlavných pohľadov sú rozmery profilu, čiara hrúbky sedí v ") +
                    QString::number(n) + QStringLiteral(" pohľade"),
                QString()};
    }
    if (zhody.empty())
        return {std::nullopt, QString(),
                QStringLiteral("výšky pohľadov a čiara hrúbky nesedia s profilom ") + pr.name +
                    QStringLiteral(" v žiadnej bežnej mierke")};
    QStringList texty;
    for (const auto &[s, n] : zhody)
        texty << text_mierky(s);
    return {std::nullopt, QString(),
            QStringLiteral("výšky pohľadov sedia vo viacerých mierkach (") +
                texty.join(QStringLiteral(", ")) + QLatin1Char(')')};
}

// ------------------------------------------------------------ scale from the profile

Mierka mierka_z_profilu(const std::vector<Pohlad> &sk, const Rozsahy &rozsahy, const section_tuple &pr,
                        std::optional<double> dlzka)
{
    const MierkaPrierezu a = mierka_z_prierezu(sk, pr, rozsahy);
    std::optional<double> k = a.k;
    QString popis = a.popis;
    QString dovod = a.dovod;
    if (!k && !a.nasiel) {
        const Mierka b = mierka_z_pohladov(sk, rozsahy, pr);
        k = b.k;
        popis = b.popis;
        if (!b.dovod.isEmpty())
            dovod = b.dovod;
    }
    if (!k)
        return {std::nullopt, QString(), dovod};
    if (dlzka && *dlzka != 0.0 && rozsahy && !rozsahy->empty()) {
        double wmax = -std::numeric_limits<double>::infinity();
        for (const Rozsah &r : *rozsahy)
            wmax = std::max(wmax, r.x1 - r.x0);
        const double dl = wmax * *k;
        if (std::abs(dl - *dlzka) > 0.5 + 0.001 * *dlzka)
            return {std::nullopt, QString(),
                    QStringLiteral("mierka ") + text_mierky(*k) + QStringLiteral(" z profilu ") + pr.name +
                        QStringLiteral(" nesedí s dĺžkou z popisu: kreslená dĺžka ") + cisla::f(dl, 1) +
                        QStringLiteral(" ≠ L=") + cisla::g(*dlzka, 6) +
                        QStringLiteral(" — mierka sa neprijala")};
        popis += QStringLiteral("; kreslená dĺžka ") + cisla::f(dl, 1) + QStringLiteral(" sedí s L=") +
                 cisla::g(*dlzka, 6) + QStringLiteral(" z popisu");
    }
    return {k, popis, QString()};
}

// ------------------------------------------------------------ thickness of an equal angle

HrubkaUholnika hrubka_uholnika_z_prierezu(const std::vector<Pohlad> &sk, double a,
                                          std::optional<double> mierka, const Rozsahy &rozsahy)
{
    std::vector<Prierez> kandidati;
    for (Prierez &p : prierezy_pohladov(sk))
        if (meraj_uholnik(p))
            kandidati.push_back(std::move(p));
    if (kandidati.empty())
        return {std::nullopt, std::nullopt, QStringLiteral("vo výkrese sa nenašiel prierez profilu")};
    const std::vector<double> hrubky = hrubky_rovnoramenneho(a);
    if (hrubky.empty())
        return {std::nullopt, std::nullopt,
                QStringLiteral("katalóg nepozná hrúbky uholníka L") + _cislo(a) +
                    QStringLiteral(" (alebo chýba tabuľka profilov)")};
    std::vector<std::pair<double, Zhoda>> sediace;
    for (double t : hrubky) {
        std::vector<Zhoda> zhody;
        bool ok = true;
        for (const Prierez &p : kandidati) {
            auto z = zhoda_uholnika(p, a, a, t);
            if (!z || (mierka && std::abs(z->k / *mierka - 1.0) > TOL_REL)) {
                ok = false;
                break;
            }
            zhody.push_back(std::move(*z));
        }
        if (ok)
            sediace.emplace_back(t, *najlepsia(zhody));
    }
    if (sediace.empty())
        return {std::nullopt, std::nullopt,
                QStringLiteral("prierez vo výkrese nesedí so žiadnym uholníkom L") + _cislo(a) +
                    QStringLiteral(" z katalógu")};
    if (sediace.size() > 1)
        return {std::nullopt, std::nullopt,
                QStringLiteral("hrúbka uholníka sa z prierezu neurčila jednoznačne")};
    const auto &[t, z] = sediace.front();
    std::set<int> vynechat;
    for (const Prierez &p : kandidati)
        vynechat.insert(p.pohlad);
    const auto [sedi, dovod] = vysky_pohladov_sedia(rozsahy, vynechat, z.k, {a, a});
    if (!sedi)
        return {std::nullopt, std::nullopt, dovod};
    return {t, z, QString()};
}

} // namespace mierka_prierez
