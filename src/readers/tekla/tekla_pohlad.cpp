#include "readers/tekla/tekla_pohlad.h"

#include "core/cisla.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace tekla_dxf {

// ------------------------------------------------------------------ quarter turn

TPohlad _otoc_pohlad(const TPohlad &v)
{
    TPohlad w = v;
    w.segs.clear();
    for (const Seg &g : v.segs)
        w.segs.push_back({g.y1, -g.x1, g.y2, -g.x2, g.typ});
    w.arcs.clear();
    for (const Oblk &a : v.arcs)
        w.arcs.push_back({a.cy, -a.cx, a.r, a.a0 - 90.0, a.a1 - 90.0});
    w.bolty.clear();
    for (const SkupinaDier &g : v.bolty) {
        SkupinaDier n;
        for (const KruhTyp &k : g.kruhy)
            n.kruhy.push_back({k.cy, -k.cx, k.r, k.typ});
        for (const Usecka &c : g.ciary)
            n.ciary.push_back({c.y1, -c.x1, c.y2, -c.x2});
        n.pocet_oblukov = g.pocet_oblukov;
        for (const Kruh &k : g.oblukyg)
            n.oblukyg.push_back({k.cy, -k.cx, k.r});
        n.id = g.id;
        w.bolty.push_back(std::move(n));
    }
    w.koty.clear();
    for (const Kota &k : v.koty) {
        Kota n = k;
        if (k.vodorovna) {
            const double u0 = std::min(-k.a.x, -k.b.x), u1 = std::max(-k.a.x, -k.b.x);
            n.a = {0.0, u0};
            n.b = {0.0, u1};
            n.vodorovna = false;
        } else {
            const double u0 = std::min(k.a.y, k.b.y), u1 = std::max(k.a.y, k.b.y);
            n.a = {u0, 0.0};
            n.b = {u1, 0.0};
            n.vodorovna = true;
            n.ciara = -k.ciara;
        }
        w.koty.push_back(n);
    }
    w.znacky_dier_geo.clear();
    for (const TextBod &t : v.znacky_dier_geo)
        w.znacky_dier_geo.push_back({t.text, t.y, t.x ? std::optional<double>(-*t.x) : std::nullopt});
    return w;
}

// ------------------------------------------------------------------ measured view

namespace {

struct Medzera
{
    double a = 0.0, b = 0.0;
};

bool rovnaka(const Medzera &m, const Medzera &n)
{
    return std::abs(m.a - n.a) < 0.05 && std::abs(m.b - n.b) < 0.05;
}

bool niektora_rovnaka(const std::vector<Medzera> &zoz, const Medzera &m)
{
    return std::any_of(zoz.begin(), zoz.end(), [&](const Medzera &n) { return rovnaka(m, n); });
}

double r3(double v)
{
    return cisla::zaokruhli(v, 3);
}

} // namespace

Pohlad11::Pohlad11(std::shared_ptr<const TPohlad> v, double s_) : view(std::move(v)), s(s_)
{
    const TPohlad &tv = *view;
    segs = tv.segs;
    // full lines, as indexes into segs
    std::vector<int> plne_i;
    for (int i = 0; i < int(segs.size()); ++i)
        if (_plna(segs[i].typ))
            plne_i.push_back(i);
    auto ciara = [&](int i) -> const Seg & { return segs[std::size_t(i)]; };

    std::vector<int> hl;
    for (int i : plne_i) {
        const Seg &g = ciara(i);
        const double dx = std::abs(g.x1 - g.x2);
        if (std::abs(g.y1 - g.y2) < std::max(0.001, 0.0005 * dx) && dx > 0.5)
            hl.push_back(i);
    }

    std::vector<double> xs, ys;
    for (int i : plne_i) {
        const Seg &g = ciara(i);
        xs.insert(xs.end(), {g.x1, g.x2});
        ys.insert(ys.end(), {g.y1, g.y2});
    }
    for (const Oblk &a : tv.arcs) {
        double sweep = cisla::floor_mod(a.a1 - a.a0, 360.0);
        if (sweep == 0.0)
            sweep = 360.0;
        std::vector<double> uhly{a.a0, a.a0 + sweep};
        for (int k = 0; k < 8; ++k) {
            const double d = cisla::floor_mod(k * 90.0 - a.a0, 360.0);
            if (0.0 < d && d < sweep)
                uhly.push_back(k * 90.0);
        }
        for (double u : uhly) {
            const double rad = u * std::numbers::pi / 180.0;
            xs.push_back(a.cx + a.r * std::cos(rad));
            ys.push_back(a.cy + a.r * std::sin(rad));
        }
    }
    if (xs.empty())
        throw ChybaPohladu("pohľad " + tv.vid.toStdString() + " nemá plné čiary ani oblúky");
    X0 = *std::min_element(xs.begin(), xs.end());
    X1 = *std::max_element(xs.begin(), xs.end());
    Y0 = *std::min_element(ys.begin(), ys.end());
    Y1 = *std::max_element(ys.begin(), ys.end());

    const double tol_h = std::min(0.02, std::max(0.001, 0.0005 * (X1 - X0)));
    std::vector<int> kratke;
    for (int i : plne_i) {
        const Seg &g = ciara(i);
        const double dx = std::abs(g.x1 - g.x2);
        if (std::abs(g.y1 - g.y2) < 0.001 && dx > 1e-6 && dx <= 0.5)
            kratke.push_back(i);
    }

    auto intervaly = [&](const std::vector<int> &zoz, double y) {
        std::vector<std::pair<double, double>> out;
        for (int i : zoz) {
            const Seg &g = ciara(i);
            if (std::abs(g.y1 - y) < tol_h && std::abs(g.y2 - y) < tol_h)
                out.emplace_back(std::min(g.x1, g.x2), std::max(g.x1, g.x2));
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    auto medzery = [&](double y, double hor = 12.0) {
        const auto sg = intervaly(hl, y);
        const auto kr = intervaly(kratke, y);
        std::vector<Medzera> out;
        for (std::size_t i = 0; i + 1 < sg.size(); ++i) {
            const auto &a = sg[i];
            const auto &b = sg[i + 1];
            const double w = b.first - a.second;
            if (!(0.2 <= w && w <= hor))
                continue;
            double x = a.second;
            for (const auto &[k0, k1] : kr)
                if (k0 <= x + 0.02 && k1 > x)
                    x = k1;
            if (x < b.first - 0.02)
                out.push_back({a.second, b.first});
        }
        return out;
    };

    // breaks
    const auto dole = medzery(Y0);
    const auto hore = medzery(Y1);
    std::vector<Medzera> br;
    for (const Medzera &m : dole)
        if (niektora_rovnaka(hore, m))
            br.push_back(m);
    const double hor_ = std::max(60.0, 0.25 * (X1 - X0));
    const auto hore_siroke = medzery(Y1, hor_);
    for (const Medzera &m : medzery(Y0, hor_))
        if (m.b - m.a > 12.0 && niektora_rovnaka(hore_siroke, m))
            br.push_back(m);
    std::vector<int> ina;
    for (int i : plne_i)
        if (std::abs(ciara(i).y1 - ciara(i).y2) >= 0.001)
            ina.push_back(i);
    std::vector<double> osi_zv;
    for (const Seg &g : segs)
        if (_os(g.typ) && std::abs(g.x1 - g.x2) < 0.001 && std::abs(g.y1 - g.y2) > 0.5)
            osi_zv.push_back(g.x1);
    std::vector<Medzera> jednostranne = dole;
    jednostranne.insert(jednostranne.end(), hore.begin(), hore.end());
    for (const Medzera &m : jednostranne) {
        if (niektora_rovnaka(br, m))
            continue;
        bool preskoc = false;
        for (int i : plne_i) {
            const Seg &g = ciara(i);
            if (std::min(g.x1, g.x2) < m.a - 0.05 && std::max(g.x1, g.x2) > m.b + 0.05)
                preskoc = true;
            if (std::abs(g.x1 - g.x2) < 0.001 && (std::abs(g.x1 - m.a) < 0.05 || std::abs(g.x1 - m.b) < 0.05))
                preskoc = true;
            if (preskoc)
                break;
        }
        if (preskoc)
            continue;
        auto koniec_pri = [&](double x) {
            for (int i : ina)
                if (std::abs(ciara(i).x1 - x) < 0.05 || std::abs(ciara(i).x2 - x) < 0.05)
                    return true;
            return false;
        };
        auto os_pri = [&](double x) {
            return std::any_of(osi_zv.begin(), osi_zv.end(),
                               [&](double o) { return std::abs(o - x) < 0.05; });
        };
        if ((koniec_pri(m.a) && koniec_pri(m.b)) || (os_pri(m.a) && os_pri(m.b)))
            br.push_back(m);
    }
    if (br.empty() && !hl.empty()) {
        std::map<double, double> dl_y;
        for (int i : hl) {
            const Seg &g = ciara(i);
            dl_y[r3((g.y1 + g.y2) / 2.0)] += std::abs(g.x2 - g.x1);
        }
        std::vector<double> dlhe;
        for (const auto &[h, d] : dl_y)
            if (d >= 0.5 * (X1 - X0))
                dlhe.push_back(h);
        // Either extreme height belonging to other lines (break lines sticking
        // out above or below) is reason enough to look between the long edges.
        if (dlhe.size() >= 2 && (dlhe.front() > Y0 + 0.001 || dlhe.back() < Y1 - 0.001)) {
            const auto horne = medzery(dlhe.back());
            for (const Medzera &m : medzery(dlhe.front()))
                if (niektora_rovnaka(horne, m))
                    br.push_back(m);
        }
    }
    std::stable_sort(br.begin(), br.end(), [](const Medzera &a, const Medzera &b) {
        return std::tie(a.a, a.b) < std::tie(b.a, b.b);
    });

    // break symbols at narrow breaks
    std::vector<Medzera> uzke;
    for (const Medzera &m : br)
        if (m.b - m.a <= 12.0)
            uzke.push_back(m);
    std::vector<int> plne_bez = plne_i;
    if (!uzke.empty()) {
        std::vector<double> zx;
        for (const Medzera &m : uzke)
            zx.insert(zx.end(), {m.a, m.b});
        auto v_pasme = [&](const Seg &g) {
            for (const Medzera &m : uzke) {
                const double w = m.b - m.a;
                if (m.a - 3.5 * w - 0.05 <= std::min(g.x1, g.x2) &&
                    std::max(g.x1, g.x2) <= m.b + 3.5 * w + 0.05)
                    return true;
            }
            return false;
        };
        std::vector<int> ciary_zl, kand;
        for (int i : plne_i) {
            const Seg &g = ciara(i);
            if (std::abs(g.x1 - g.x2) < 0.001) {
                if (std::any_of(zx.begin(), zx.end(), [&](double x) { return std::abs(g.x1 - x) < 0.05; }))
                    ciary_zl.push_back(i);
            } else if (v_pasme(g)) {
                kand.push_back(i);
            }
        }
        std::set<std::pair<double, double>> body;
        for (int i : ciary_zl) {
            body.insert({r3(ciara(i).x1), r3(ciara(i).y1)});
            body.insert({r3(ciara(i).x2), r3(ciara(i).y2)});
        }
        std::vector<int> zuby;
        std::vector<char> je_zub(segs.size(), 0);
        bool pridane = true;
        while (pridane) {
            pridane = false;
            for (int i : kand) {
                if (je_zub[std::size_t(i)])
                    continue;
                const Seg &g = ciara(i);
                const std::pair<double, double> p1{r3(g.x1), r3(g.y1)}, p2{r3(g.x2), r3(g.y2)};
                if (body.count(p1) || body.count(p2)) {
                    je_zub[std::size_t(i)] = 1;
                    zuby.push_back(i);
                    body.insert(p1);
                    body.insert(p2);
                    pridane = true;
                }
            }
        }
        if (!zuby.empty()) {
            plne_bez.clear();
            for (int i : plne_i)
                if (!je_zub[std::size_t(i)])
                    plne_bez.push_back(i);
        }
        std::set<std::array<double, 4>> kluce_zubov;
        for (int i : zuby) {
            const Seg &g = ciara(i);
            kluce_zubov.insert({cisla::zaokruhli(g.x1, 4), cisla::zaokruhli(g.y1, 4),
                                cisla::zaokruhli(g.x2, 4), cisla::zaokruhli(g.y2, 4)});
        }
        bool ciara_vycnieva = false;
        for (int i : ciary_zl) {
            const Seg &g = ciara(i);
            if (std::min(g.y1, g.y2) < Y0 + 0.001 || std::max(g.y1, g.y2) > Y1 - 0.001)
                ciara_vycnieva = true;
        }
        // Heights of the outline without the break symbols: a break drawn with
        // teeth, or with straight break lines that stick out on either side,
        // must not make the view taller than its part.
        if (!zuby.empty() || ciara_vycnieva) {
            std::vector<double> ys2;
            for (int i : plne_bez)
                if (std::find(ciary_zl.begin(), ciary_zl.end(), i) == ciary_zl.end())
                    ys2.insert(ys2.end(), {ciara(i).y1, ciara(i).y2});
            if (!ys2.empty()) {
                const double lo = *std::min_element(ys2.begin(), ys2.end());
                const double hi = *std::max_element(ys2.begin(), ys2.end());
                if (lo > Y0 + 0.001 || hi < Y1 - 0.001) {
                    Y0 = lo;
                    Y1 = hi;
                }
            }
        }
        for (int i : plne_bez)
            plne.push_back(ciara(i));
        if (!zuby.empty()) {
            std::vector<Seg> nove;
            for (const Seg &g : segs) {
                const std::array<double, 4> k{cisla::zaokruhli(g.x1, 4), cisla::zaokruhli(g.y1, 4),
                                              cisla::zaokruhli(g.x2, 4), cisla::zaokruhli(g.y2, 4)};
                if (!kluce_zubov.count(k))
                    nove.push_back(g);
            }
            segs = std::move(nove);
        }
    } else {
        for (int i : plne_i)
            plne.push_back(ciara(i));
    }

    for (const Medzera &m : br)
        zlomy_k.insert(zlomy_k.end(), {m.a, m.b});
    x0 = 0.0;
    x1 = (X1 - X0) * s;
    y0 = 0.0;
    y1 = (Y1 - Y0) * s;
    vyska = y1;
    for (double z : zlomy_k)
        zlomy.push_back(x(z));
    std::vector<double> hrany{x0};
    hrany.insert(hrany.end(), zlomy.begin(), zlomy.end());
    hrany.push_back(x1);
    for (std::size_t i = 0; i + 1 < hrany.size(); i += 2)
        useky.emplace_back(hrany[i], hrany[i + 1]);

    for (const Kota &k : tv.koty) {
        if (k.vodorovna) {
            if (X0 - 0.6 <= k.a.x && k.a.x <= X1 + 0.6 && X0 - 0.6 <= k.b.x && k.b.x <= X1 + 0.6)
                vod.push_back(Kota{k.hodnota, {x(k.a.x), 0.0}, {x(k.b.x), 0.0}, true, k.ciara, {}});
        } else {
            zvi.push_back(k);
        }
    }

    std::set<double> hs;
    for (const Seg &g : segs)
        if (!_os(g.typ) && std::abs(g.y1 - g.y2) < 1e-6 && std::abs(g.x1 - g.x2) > 0.5)
            hs.insert(cisla::zaokruhli(y(g.y1), 2));
    hlines.assign(hs.begin(), hs.end());

    for (const SkupinaDier &g : tv.bolty)
        for (const Usecka &c : g.ciary) {
            const double dy = std::abs(c.y1 - c.y2);
            if (std::abs(c.x1 - c.x2) <= 0.02 * dy + 1e-6 && 0.0 < dy * s && dy * s < 30.0)
                znacky.push_back({x((c.x1 + c.x2) / 2.0), y(std::min(c.y1, c.y2)), y(std::max(c.y1, c.y2))});
        }

    _y_tol = 0.6 / s;
    for (const Kota &k : tv.koty)
        if (!k.vodorovna)
            _y_koty.push_back({std::min(k.a.y, k.b.y), std::max(k.a.y, k.b.y), k.hodnota});
    _dopocitaj_y({{Y0, 0.0}});
}

void Pohlad11::_dopocitaj_y(const std::vector<std::pair<double, double>> &pevne)
{
    const double tol = _y_tol;
    std::vector<double> uzly = _paty_kratkych(_y_koty, tol, s);
    auto uzol = [&](double yy, std::optional<int> ine = std::nullopt) {
        int naj = -1;
        double dmin = 0.0;
        for (int i = 0; i < int(uzly.size()); ++i) {
            const double d = std::abs(uzly[std::size_t(i)] - yy);
            if (d < tol && (!ine || i != *ine) && (naj < 0 || d < dmin)) {
                naj = i;
                dmin = d;
            }
        }
        if (naj >= 0)
            return naj;
        uzly.push_back(yy);
        return int(uzly.size()) - 1;
    };
    std::map<Uzol, Hodnota> kotvy;
    for (const auto &[yy, v] : pevne)
        kotvy[uzol(yy)] = Hodnota{v, yy == Y0 ? 0.0 : 0.01};
    std::vector<KotaRetaze> kk;
    for (const KotaOs &k : _y_koty) {
        const int ia = uzol(k.a);
        const int ib = uzol(k.b, _ina_pata(ia, k.a, k.b, k.hodnota, s));
        kk.push_back({ia, ib, k.hodnota});
    }
    const double y0_ = Y0, s_ = s;
    const auto vysl = _retaz_kot(
        kotvy, kk,
        [&uzly, y0_, s_](Uzol i) -> std::optional<double> { return (uzly[std::size_t(i)] - y0_) * s_; }, 0.5);
    std::set<int> spojene;
    for (const auto &[u, h] : kotvy)
        spojene.insert(u);
    for (bool pridane = true; pridane;) {
        pridane = false;
        for (const KotaRetaze &k : kk)
            if (spojene.count(k.a) != spojene.count(k.b)) {
                spojene.insert(k.a);
                spojene.insert(k.b);
                pridane = true;
            }
    }
    _y_presne.clear();
    for (int u : spojene)
        _y_presne.push_back(uzly[std::size_t(u)]);
    _y_kot.clear();
    _y_dv.clear();
    for (const auto &[u, h] : vysl.hodnoty) {
        std::optional<Rozsah> r;
        if (auto it = vysl.rozsahy.find(u); it != vysl.rozsahy.end())
            r = it->second;
        _y_kot.emplace_back(uzly[std::size_t(u)], h.hodnota, r);
        _y_dv.emplace_back(uzly[std::size_t(u)], h.neistota);
    }
    std::stable_sort(_y_kot.begin(), _y_kot.end(), [](const auto &a, const auto &b) {
        return std::make_pair(std::get<0>(a), std::get<1>(a)) <
               std::make_pair(std::get<0>(b), std::get<1>(b));
    });
}

double Pohlad11::yr(double yk) const
{
    const auto e = _uzol_kot(_y_kot, yk, _y_tol, s);
    if (!e.empty()) {
        const auto &[yy, v, r] = e.front();
        if (r)
            return std::min(std::max(y(yk), r->lo), r->hi);
        if (!kresba_presna)
            return v;
        double d = 0.5;
        for (const auto &[py, dv] : _y_dv)
            if (py == yy) {
                d = dv;
                break;
            }
        d += 0.01;
        return std::min(std::max(y(yk), v - d), v + d);
    }
    const std::tuple<double, double, std::optional<Rozsah>> *pod = nullptr, *nad = nullptr;
    for (const auto &z : _y_kot) {
        if (std::get<0>(z) < yk)
            pod = &z;
        else if (std::get<0>(z) > yk && !nad)
            nad = &z;
    }
    if (pod && nad) {
        const double ya = std::get<0>(*pod), ha = std::get<1>(*pod);
        const double yb = std::get<0>(*nad), hb = std::get<1>(*nad);
        return ha + (yk - ya) * (hb - ha) / (yb - ya);
    }
    if (pod)
        return std::get<1>(*pod) + (yk - std::get<0>(*pod)) * s;
    return y(yk);
}

std::optional<double> Pohlad11::vyska_z_kot() const
{
    const auto e = _uzol_kot(_y_kot, Y1, _y_tol, s);
    if (e.empty())
        return std::nullopt;
    const double yy = std::get<0>(e.front());
    if (std::find(_y_presne.begin(), _y_presne.end(), yy) == _y_presne.end())
        return std::nullopt;
    return std::get<1>(e.front());
}

void Pohlad11::kotva_vysky(double Hn)
{
    _dopocitaj_y({{Y0, 0.0}, {Y1, Hn}});
}

std::optional<int> Pohlad11::usek(double xx) const
{
    for (int i = 0; i < int(useky.size()); ++i) {
        const auto &[a, b] = useky[std::size_t(i)];
        if (a - 0.6 * s <= xx && xx <= b + 0.6 * s)
            return i;
    }
    return std::nullopt;
}

QStringList Pohlad11::nastav_x(const std::optional<std::vector<std::optional<double>>> &posuny, double dlzka,
                               bool presne_koty)
{
    _posuny_x = posuny;
    _x_kot.clear();
    _x_tol = 0.0;
    if (!posuny || posuny->empty() || !presne_koty)
        return {};
    const double tol = std::max(0.35, 0.05 * s);
    _x_tol = tol;
    std::vector<double> uzly;
    auto uzol = [&](double p) {
        for (int i = 0; i < int(uzly.size()); ++i)
            if (std::abs(uzly[std::size_t(i)] - p) <= tol)
                return i;
        uzly.push_back(p);
        return int(uzly.size()) - 1;
    };
    const int lava = uzol(x0);
    const int prava = uzol(x1);
    std::vector<KotaRetaze> kk;
    for (const Kota &k : vod) {
        const int ia = uzol(k.a.x);
        const int ib = uzol(k.b.x);
        kk.push_back({ia, ib, k.hodnota});
    }
    auto geo = [&](Uzol i) -> std::optional<double> {
        const double p = uzly[std::size_t(i)];
        const auto j = usek(p);
        if (!j || !(*posuny)[std::size_t(*j)])
            return std::nullopt;
        return p + *(*posuny)[std::size_t(*j)];
    };
    std::map<Uzol, Hodnota> kotvy;
    kotvy[lava] = {0.0, 0.0};
    kotvy[prava] = {dlzka, _neistota(dlzka)};
    const auto vysl = _retaz_kot(kotvy, kk, geo, std::nullopt);
    QStringList spravy = vysl.spravy;
    for (const auto &[u, h] : vysl.hodnoty) {
        const auto g = geo(u);
        if (g && std::abs(*g - h.hodnota) > h.neistota + 0.05 + 0.02 * s)
            spravy << QStringLiteral("x=%1: kresba %2 nesedí s kótami o %3 mm — použité kóty")
                          .arg(cisla::g(h.hodnota), cisla::f(*g, 2), cisla::f(std::abs(*g - h.hodnota), 2));
    }
    for (const auto &[u, h] : vysl.hodnoty) {
        std::optional<Rozsah> r;
        if (auto it = vysl.rozsahy.find(u); it != vysl.rozsahy.end())
            r = it->second;
        const double p = uzly[std::size_t(u)];
        _x_kot.emplace_back(p, h.hodnota, usek(p), r);
    }
    std::sort(_x_kot.begin(), _x_kot.end(), [](const auto &a, const auto &b) {
        return std::make_pair(std::get<0>(a), std::get<1>(a)) <
               std::make_pair(std::get<0>(b), std::get<1>(b));
    });
    return spravy;
}

std::optional<double> Pohlad11::xr(double x11) const
{
    if (!_posuny_x)
        return std::nullopt;
    const auto i = usek(x11);
    if (!i || std::size_t(*i) >= _posuny_x->size() || !(*_posuny_x)[std::size_t(*i)])
        return std::nullopt;
    const double posun = *(*_posuny_x)[std::size_t(*i)];
    for (const auto &[p, v, u, r] : _x_kot) {
        if (std::abs(p - x11) <= _x_tol) {
            if (!r)
                return v;
            return std::min(std::max(x11 + posun, r->lo), r->hi);
        }
    }
    const std::tuple<double, double, std::optional<int>, std::optional<Rozsah>> *pod = nullptr,
                                                                                *nad = nullptr;
    for (const auto &z : _x_kot) {
        if (std::get<2>(z) != i)
            continue;
        if (std::get<0>(z) < x11)
            pod = &z;
        else if (std::get<0>(z) > x11 && !nad)
            nad = &z;
    }
    if (pod && nad && std::get<0>(*nad) - std::get<0>(*pod) > 1.0) {
        const double pL = std::get<0>(*pod), rL = std::get<1>(*pod);
        const double pR = std::get<0>(*nad), rR = std::get<1>(*nad);
        if (std::abs(pL + posun - rL) <= 1.0 && std::abs(pR + posun - rR) <= 1.0)
            return x11 + posun;
        return rL + (x11 - pL) * (rR - rL) / (pR - pL);
    }
    return x11 + posun;
}

} // namespace tekla_dxf
