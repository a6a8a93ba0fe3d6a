#include "geometry/retaz_kot.h"

#include "core/cisla.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace tekla_dxf {

bool _plna(const std::optional<QString> &lt)
{
    const QString t = lt.value_or(QString()).toUpper();
    return t.isEmpty() || t == QLatin1String("CONTINUOUS") || t == QLatin1String("BYLAYER") ||
           t == QLatin1String("BYBLOCK");
}

bool _os(const std::optional<QString> &lt)
{
    const QString t = lt.value_or(QString()).toUpper();
    return t.contains(QLatin1String("DOT3")) || t.contains(QLatin1String("CENTER"));
}

int _desatinne(double v)
{
    double m = 1.0;
    for (int d = 0; d <= 3; ++d) {
        const double x = v * m;
        if (std::abs(x - std::round(x)) < 1e-6)
            return d;
        m *= 10.0;
    }
    return 4;
}

double _neistota(double v)
{
    const int n = _desatinne(v);
    return 0.5 * std::pow(10.0, -n) + 0.01;
}

namespace {

constexpr double NEKONECNO = std::numeric_limits<double>::infinity();

// Solve from fixed nodes: Dijkstra with the accumulated uncertainty as the
// distance; groups that nothing fixed reaches are placed by the drawing.
std::map<Uzol, Hodnota> dijkstra(const std::map<Uzol, Hodnota> &pevne, const std::vector<KotaRetaze> &koty,
                                 const Geo &geo, std::optional<double> krok)
{
    std::map<Uzol, Hodnota> znama = pevne;
    std::vector<KotaRetaze> prace = koty;
    std::vector<double> neist(prace.size());
    for (std::size_t i = 0; i < prace.size(); ++i)
        neist[i] = _neistota(prace[i].hodnota);
    while (true) {
        // frontier: exactly one end known; the least key wins, list order on ties
        int naj = -1;
        double naj_kluc = 0.0;
        for (std::size_t i = 0; i < prace.size(); ++i) {
            const KotaRetaze &k = prace[i];
            const auto ia = znama.find(k.a), ib = znama.find(k.b);
            const bool za = ia != znama.end(), zb = ib != znama.end();
            if (za == zb)
                continue;
            const double kluc = (za ? ia->second.neistota : ib->second.neistota) + neist[i];
            if (naj < 0 || kluc < naj_kluc) {
                naj = int(i);
                naj_kluc = kluc;
            }
        }
        if (naj >= 0) {
            const KotaRetaze &k = prace[std::size_t(naj)];
            const auto ia = znama.find(k.a);
            if (ia != znama.end())
                znama[k.b] = Hodnota{ia->second.hodnota + k.hodnota, naj_kluc};
            else
                znama[k.a] = Hodnota{znama.at(k.b).hodnota - k.hodnota, naj_kluc};
            continue;
        }
        // no frontier: place the group of the first dimension with both ends unknown
        int prva = -1;
        for (std::size_t i = 0; i < prace.size(); ++i)
            if (!znama.count(prace[i].a) && !znama.count(prace[i].b)) {
                prva = int(i);
                break;
            }
        if (prva < 0)
            return znama;
        const Uzol a0 = prace[std::size_t(prva)].a;
        std::vector<std::pair<Uzol, double>> posuny{{a0, 0.0}};
        auto najdi = [&](Uzol u) -> const double * {
            for (const auto &[n, o] : posuny)
                if (n == u)
                    return &o;
            return nullptr;
        };
        bool pridane = true;
        while (pridane) {
            pridane = false;
            for (std::size_t i = 0; i < prace.size(); ++i) {
                if (znama.count(prace[i].a) || znama.count(prace[i].b))
                    continue;
                const KotaRetaze &k = prace[i];
                const double *oa = najdi(k.a), *ob = najdi(k.b);
                if (oa && !ob) {
                    posuny.emplace_back(k.b, *oa + k.hodnota);
                    pridane = true;
                } else if (ob && !oa) {
                    posuny.emplace_back(k.a, *ob - k.hodnota);
                    pridane = true;
                }
            }
        }
        std::vector<double> kandidati;
        for (const auto &[u, o] : posuny)
            if (const std::optional<double> g = geo(u))
                kandidati.push_back(*g - o);
        if (kandidati.empty()) {
            std::erase_if(prace, [&](const KotaRetaze &k) { return najdi(k.a) || najdi(k.b); });
            neist.resize(prace.size());
            for (std::size_t i = 0; i < prace.size(); ++i)
                neist[i] = _neistota(prace[i].hodnota);
            continue;
        }
        double poloha = 0.0;
        for (double c : kandidati)
            poloha += c;
        poloha /= double(kandidati.size());
        if (krok && *krok != 0.0)
            poloha = *krok * double(cisla::zaokruhli_cele(poloha / *krok));
        znama[a0] = Hodnota{poloha, 0.05};
    }
}

} // namespace

VysledokRetaze _retaz_kot(const std::map<Uzol, Hodnota> &kotvy, const std::vector<KotaRetaze> &koty,
                          const Geo &geo, std::optional<double> krok)
{
    VysledokRetaze out;
    std::map<Uzol, Hodnota> hodnoty = dijkstra(kotvy, koty, geo, krok);
    std::vector<KotaRetaze> zoznam;
    for (const KotaRetaze &k : koty)
        if (hodnoty.count(k.a) && hodnoty.count(k.b))
            zoznam.push_back(k);

    // allowed ranges
    const std::size_t n = hodnoty.size();
    std::map<Uzol, Rozsah> rozsah;
    for (const auto &[u, h] : hodnoty)
        rozsah[u] = Rozsah{-NEKONECNO, NEKONECNO};
    for (const auto &[u, h] : kotvy)
        rozsah[u] = Rozsah{h.hodnota - h.neistota, h.hodnota + h.neistota};
    auto zuz = [](Rozsah &r, double lo, double hi) {
        bool zmena = false;
        if (lo > r.lo + 1e-9) {
            r.lo = lo;
            zmena = true;
        }
        if (hi < r.hi - 1e-9) {
            r.hi = hi;
            zmena = true;
        }
        return zmena;
    };
    for (std::size_t kolo = 0; kolo < 4 * n + 4; ++kolo) {
        bool zmena = false;
        for (const KotaRetaze &k : zoznam) {
            const double u = _neistota(k.hodnota);
            {
                const Rozsah ra = rozsah[k.a];
                zmena |= zuz(rozsah[k.b], ra.lo + k.hodnota - u, ra.hi + k.hodnota + u);
            }
            {
                const Rozsah rb = rozsah[k.b];
                zmena |= zuz(rozsah[k.a], rb.lo - k.hodnota - u, rb.hi - k.hodnota + u);
            }
        }
        if (!zmena)
            break;
    }

    // conflict rounds
    std::map<Uzol, std::optional<Rozsah>> pripnute;
    for (std::size_t kolo = 0; kolo < n + 1; ++kolo) {
        std::set<Uzol> konflikt;
        for (const KotaRetaze &k : zoznam) {
            const auto ia = hodnoty.find(k.a), ib = hodnoty.find(k.b);
            if (ia == hodnoty.end() || ib == hodnoty.end())
                continue;
            if (std::abs(ib->second.hodnota - ia->second.hodnota - k.hodnota) > 0.006) {
                konflikt.insert(k.a);
                konflikt.insert(k.b);
            }
        }
        for (auto it = konflikt.begin(); it != konflikt.end();) {
            if (kotvy.count(*it) || pripnute.count(*it))
                it = konflikt.erase(it);
            else
                ++it;
        }
        if (konflikt.empty())
            break;
        for (Uzol u : konflikt) {
            const double v = hodnoty.at(u).hodnota;
            const Rozsah r = rozsah.at(u);
            const std::optional<double> g = geo(u);
            if (r.lo > r.hi + 1e-9) {
                out.spravy << QStringLiteral("x≈%1: kóty si odporujú viac, než dovolí zaokrúhlenie (o %2 mm)")
                                  .arg(cisla::g(v, 6), cisla::f(r.lo - r.hi, 2));
                pripnute[u] = std::nullopt;
            } else if (!g || std::isinf(r.lo) || std::isinf(r.hi)) {
                pripnute[u] = std::nullopt;
            } else {
                pripnute[u] = r;
                hodnoty[u] = Hodnota{std::clamp(*g, r.lo, r.hi), (r.hi - r.lo) / 2.0};
            }
        }
        std::map<Uzol, Hodnota> pevne = kotvy;
        for (const auto &[u, r] : pripnute)
            pevne[u] = hodnoty.at(u);
        hodnoty = dijkstra(pevne, zoznam, geo, krok);
        std::erase_if(zoznam,
                      [&](const KotaRetaze &k) { return pripnute.count(k.a) && pripnute.count(k.b); });
    }
    out.hodnoty = std::move(hodnoty);
    for (const auto &[u, r] : pripnute)
        if (r)
            out.rozsahy[u] = *r;
    return out;
}

std::optional<int> _ina_pata(int ia, double a, double b, double val, double s)
{
    if (val > 0.0 && std::abs(std::abs(b - a) * s - val) <= _neistota(val))
        return ia;
    return std::nullopt;
}

std::vector<double> _paty_kratkych(const std::vector<KotaOs> &koty, double tol, double s)
{
    std::vector<double> uzly;
    for (const KotaOs &k : koty) {
        const double d = std::abs(k.b - k.a);
        if (!(d < tol) || !_ina_pata(0, k.a, k.b, k.hodnota, s))
            continue;
        for (double y : {k.a, k.b}) {
            const bool blizko =
                std::any_of(uzly.begin(), uzly.end(), [&](double u) { return std::abs(u - y) <= d / 4.0; });
            if (!blizko)
                uzly.push_back(y);
        }
    }
    return uzly;
}

} // namespace tekla_dxf
