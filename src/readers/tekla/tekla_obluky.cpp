// Arcs that a DWG export of a Tekla drawing drew as chains of short chords,
// rebuilt as ARC entities inside one part block.
#include "readers/tekla/tekla_anonym.h"

#include "core/cisla.h"
#include "dxf/entities/document.h"
#include "dxf/geometry/edit.h"
#include "dxf/entities/entities_basic.h"
#include "geometry/retaz_kot.h"
#include "readers/tekla/tekla_modul.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace tekla_anonym {

std::optional<Kruh> _kruh_3_body(const Bod &a, const Bod &b, const Bod &c)
{
    const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::fabs(d) < 1e-12)
        return std::nullopt;
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    const double ux = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
    const double uy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
    return Kruh{ux, uy, std::hypot(a.x - ux, a.y - uy)};
}

namespace {

// Vertex key: the coordinates in thousandths of a drawing unit.
using Kluc = std::pair<long long, long long>;

Kluc k(const Bod &b)
{
    return {std::llround(b.x * 1000.0), std::llround(b.y * 1000.0)};
}

struct Usek
{
    const dxf::Line *e = nullptr;
    Bod a;
    Bod b;
};

struct Retaz
{
    std::vector<int> useky; // indexes into the solid segments, in walking order
    std::vector<Bod> body;  // one more than useky
};

double dlzka(const Bod &p, const Bod &q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

double otocenie(const Bod &p, const Bod &q, const Bod &r)
{
    return (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
}

void obrat(Retaz &r)
{
    std::reverse(r.useky.begin(), r.useky.end());
    std::reverse(r.body.begin(), r.body.end());
}

// Twice the signed area of the closed polygon of the chain's points.
double plocha(const std::vector<Bod> &body)
{
    double s = 0.0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const Bod &p = body[i];
        const Bod &q = body[(i + 1) % body.size()];
        s += p.x * q.y - q.x * p.y;
    }
    return s;
}

// Fixes the walking direction and, for a closed ring, the start, from the
// geometry alone: an open chain runs from its end with the smaller key; a
// ring (and a loop that starts and ends at one junction) runs
// counter-clockwise, a ring from the smallest vertex where two neighbouring
// chords cannot belong to one arc (lengths too different, or no turn), or
// from its smallest vertex when there is none.
void ustal(Retaz &r, bool kruh)
{
    const Kluc prvy = k(r.body.front()), posledny = k(r.body.back());
    if (!kruh) {
        if (prvy > posledny) {
            obrat(r);
        } else if (prvy == posledny) {
            const double s = plocha(r.body);
            if (s < 0.0 || (s == 0.0 && k(r.body[r.body.size() - 2]) < k(r.body[1])))
                obrat(r);
        }
        return;
    }
    // ring: body.front() and body.back() are the same vertex
    const std::size_t n = r.useky.size();
    std::vector<Bod> v(r.body.begin(), r.body.end() - 1);
    auto zlom = [&](std::size_t i) {
        const Bod &p = v[(i + n - 1) % n], &q = v[i], &s = v[(i + 1) % n];
        const double l1 = dlzka(p, q), l2 = dlzka(q, s);
        const double kratsia = std::min(l1, l2), dlhsia = std::max(l1, l2);
        return kratsia <= 0.0 || dlhsia / kratsia > 1.8 || otocenie(p, q, s) == 0.0;
    };
    std::optional<std::size_t> start;
    for (std::size_t i = 0; i < n; ++i)
        if (zlom(i) && (!start || k(v[i]) < k(v[*start])))
            start = i;
    if (!start) {
        start = 0;
        for (std::size_t i = 1; i < n; ++i)
            if (k(v[i]) < k(v[*start]))
                start = i;
    }
    Retaz o;
    for (std::size_t j = 0; j < n; ++j) {
        o.useky.push_back(r.useky[(*start + j) % n]);
        o.body.push_back(v[(*start + j) % n]);
    }
    o.body.push_back(v[*start]);
    const double s = plocha(v);
    if (s < 0.0 || (s == 0.0 && k(o.body[n - 1]) < k(o.body[1])))
        obrat(o);
    r = std::move(o);
}

} // namespace

int obluky_z_useciek(dxf::Document &doc, const QString &meno, int min_usekov)
{
    const dxf::BlockLayout &blok = doc.block_at(meno);
    std::vector<Usek> ciary;
    for (const dxf::Entity *e : blok.entities()) {
        if (e->dxftype() != u"LINE" || !tekla_dxf::_plna(tekla_dxf::typ_ciary(*e)))
            continue;
        const auto *l = static_cast<const dxf::Line *>(e);
        ciary.push_back({l, {l->start.x, l->start.y}, {l->end.x, l->end.y}});
    }
    // a run of fewer than one chord has no points to define a circle
    if (min_usekov < 1 || int(ciary.size()) < min_usekov)
        return 0;

    std::map<Kluc, std::vector<int>> susedia;
    for (int i = 0; i < int(ciary.size()); ++i) {
        susedia[k(ciary[std::size_t(i)].a)].push_back(i);
        susedia[k(ciary[std::size_t(i)].b)].push_back(i);
    }
    auto druhy_koniec = [&](int c, const Kluc &bod) {
        const Usek &u = ciary[std::size_t(c)];
        return k(u.a) == bod ? u.b : u.a;
    };

    std::vector<bool> pouzite(ciary.size(), false);
    std::vector<Retaz> retaze;
    for (int s = 0; s < int(ciary.size()); ++s) {
        if (pouzite[std::size_t(s)])
            continue;
        pouzite[std::size_t(s)] = true;
        Retaz r{{s}, {ciary[std::size_t(s)].a, ciary[std::size_t(s)].b}};
        for (const bool dopredu : {true, false}) {
            for (;;) {
                const Kluc bod = k(dopredu ? r.body.back() : r.body.front());
                const std::vector<int> &zoznam = susedia[bod];
                std::vector<int> volne;
                for (int c : zoznam)
                    if (!pouzite[std::size_t(c)])
                        volne.push_back(c);
                if (zoznam.size() != 2 || volne.size() != 1)
                    break;
                const int c = volne.front();
                pouzite[std::size_t(c)] = true;
                const Bod druhy = druhy_koniec(c, bod);
                if (dopredu) {
                    r.useky.push_back(c);
                    r.body.push_back(druhy);
                } else {
                    r.useky.insert(r.useky.begin(), c);
                    r.body.insert(r.body.begin(), druhy);
                }
            }
        }
        const bool kruh = r.useky.size() >= 3 && k(r.body.front()) == k(r.body.back()) &&
                          susedia[k(r.body.front())].size() == 2;
        ustal(r, kruh);
        retaze.push_back(std::move(r));
    }

    int pocet = 0;
    std::vector<dxf::Handle> zmazat;
    for (const Retaz &r : retaze) {
        const int n = int(r.useky.size());
        int i = 0;
        while (i + min_usekov <= n) {
            struct Kandidat
            {
                int j;
                Kruh kruh;
                bool proti;
            };
            std::optional<Kandidat> posledny;
            for (int j = i + min_usekov; j <= n; ++j) {
                const std::vector<Bod> bb(r.body.begin() + i, r.body.begin() + j + 1);
                const auto kruh = _kruh_3_body(bb.front(), bb[bb.size() / 2], bb.back());
                if (!kruh)
                    break;
                const double tol = std::max(0.02 * kruh->r, 0.005);
                if (std::any_of(bb.begin(), bb.end(), [&](const Bod &p) {
                        return std::fabs(std::hypot(p.x - kruh->cx, p.y - kruh->cy) - kruh->r) > tol;
                    }))
                    break;
                std::vector<double> dlz;
                for (std::size_t q = 0; q + 1 < bb.size(); ++q)
                    dlz.push_back(dlzka(bb[q], bb[q + 1]));
                const double kratka = *std::min_element(dlz.begin(), dlz.end());
                const double dlha = *std::max_element(dlz.begin(), dlz.end());
                if (kratka <= 0.0 || dlha / kratka > 1.8 || dlha > 1.2 * kruh->r)
                    break;
                std::vector<double> otoc;
                for (std::size_t q = 0; q + 2 < bb.size(); ++q)
                    otoc.push_back(otocenie(bb[q], bb[q + 1], bb[q + 2]));
                const bool vlavo = std::all_of(otoc.begin(), otoc.end(), [](double t) { return t > 0.0; });
                const bool vpravo = std::all_of(otoc.begin(), otoc.end(), [](double t) { return t < 0.0; });
                if (!vlavo && !vpravo)
                    break;
                posledny = Kandidat{j, *kruh, otoc.front() > 0.0};
            }
            if (!posledny) {
                ++i;
                continue;
            }
            const int j = posledny->j;
            const Kruh &kr = posledny->kruh;
            auto uhol = [&](const Bod &p) {
                return cisla::floor_mod(std::atan2(p.y - kr.cy, p.x - kr.cx) * 180.0 / std::numbers::pi, 360.0);
            };
            const double uh_a = uhol(r.body[std::size_t(i)]);
            const double uh_b = uhol(r.body[std::size_t(j)]);
            const dxf::Line *vzor = ciary[std::size_t(r.useky[std::size_t(i)])].e;
            auto arc = std::make_unique<dxf::Arc>();
            arc->center = {kr.cx, kr.cy, 0.0};
            arc->radius = kr.r;
            arc->start_angle = posledny->proti ? uh_a : uh_b;
            arc->end_angle = posledny->proti ? uh_b : uh_a;
            arc->layer = vzor->layer;
            const QString lt = tekla_dxf::typ_ciary(*vzor);
            arc->linetype = lt.isEmpty() ? QStringLiteral("Continuous") : lt;
            arc->color = vzor->color;
            dxf::add_entity(doc, blok, std::move(arc));
            for (int q = i; q < j; ++q)
                zmazat.push_back(ciary[std::size_t(r.useky[std::size_t(q)])].e->handle);
            ++pocet;
            i = j;
        }
    }
    dxf::delete_entities(doc, zmazat);
    return pocet;
}

} // namespace tekla_anonym
