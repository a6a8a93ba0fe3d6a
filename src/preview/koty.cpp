// Workshop dimensions of one face view: x dimensions (running or chained),
// y chains per hole column, the plate height or the view height, notch
// depths, skew-cut angles with their offsets, radius labels and one label per
// group of like holes. Every layout decision is taken in device pixels at
// paint time; what does not fit is left out and comes back when zoomed in.
#include "core/cisla.h"
#include "part/zavity.h"
#include "preview/nc1_kreslenie.h"
#include "services/dstv_draw/obrys.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <tuple>

namespace nc1_kreslenie {

using dstv_draw::model::Contour;
namespace obrys = dstv_draw::obrys;

namespace {
constexpr double PI = std::numbers::pi;

double r2(double x)
{
    return cisla::zaokruhli(x, 2) + 0.0;
}

bool je(const QString &a, const char *b)
{
    return a == QLatin1String(b);
}

// Fills the background of a text whose baseline starts at b.
void pozadie(Platno &p, const QPointF &b, double w, const QFontMetrics &fm, double okraj = 1.0)
{
    p.vypln(QRectF(b.x() - okraj, b.y() - fm.ascent(), w + 2 * okraj, fm.height()), paleta().POPIS_BG);
}
} // namespace

QString gn(double x)
{
    return g(x == 0.0 ? 0.0 : x);
}

Hole diera_ik(const QString &face, double x, double y, double d)
{
    Hole h;
    h.face = face;
    h.x = x;
    h.y = y;
    h.diameter = d;
    return h;
}

std::vector<Hole> diery_pohladu(const FaceView &v)
{
    std::vector<Hole> out = v.holes;
    for (const Contour &c : v.cutouts) {
        if (const auto k = obrys::kruh_obrysu(c)) {
            out.push_back(diera_ik(v.face, k->x, k->y, k->d));
        }
    }
    return out;
}

QString nazov_zavitu(double d, bool lavy)
{
    return zavity::nazov(d, lavy);
}

std::vector<SikmyRez> sikme_rezy(const FaceView &v)
{
    std::vector<std::vector<ContourPoint>> obrysy;
    bool prvy = true;
    double xmin = 0.0, xmax = 0.0;
    for (const Contour &c : v.outlines) {
        obrysy.push_back(obrys::body_obrysu(c));
        for (const ContourPoint &b : obrysy.back()) {
            xmin = prvy ? b.x : std::min(xmin, b.x);
            xmax = prvy ? b.x : std::max(xmax, b.x);
            prvy = false;
        }
    }
    std::vector<SikmyRez> out;
    if (prvy) {
        return out;
    }
    std::set<std::tuple<double, double, double, double>> kluce;
    for (const auto &pts : obrysy) {
        const std::size_t n = pts.size();
        for (std::size_t i = 0; i < n; ++i) {
            const ContourPoint &a = pts[i];
            const ContourPoint &b = pts[(i + 1) % n];
            if (a.radius != 0.0 || std::abs(b.x - a.x) < 0.05 || std::abs(b.y - a.y) < 0.05) {
                continue;
            }
            SikmyRez r;
            if (std::min(a.x, b.x) <= xmin + 0.05) {
                r = a.x < b.x ? SikmyRez{a, b, -1.0} : SikmyRez{b, a, -1.0};
            } else if (std::max(a.x, b.x) >= xmax - 0.05) {
                r = a.x > b.x ? SikmyRez{a, b, 1.0} : SikmyRez{b, a, 1.0};
            } else {
                continue;
            }
            if (kluce.insert({r2(r.ext.x), r2(r.ext.y), r2(r.inn.x), r2(r.inn.y)}).second) {
                out.push_back(r);
            }
        }
    }
    return out;
}

std::vector<Stlpec> stlpce_dier(std::vector<Hole> holes, double sy)
{
    std::stable_sort(holes.begin(), holes.end(),
                     [](const Hole &a, const Hole &b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    std::vector<Stlpec> out;
    for (const Hole &h : holes) {
        const double r = std::max(3.0, sy * h.diameter / 2.0);
        if (!out.empty() && std::abs(h.x - out.back().x_mm) <= 0.5) {
            out.back().yy.push_back(h.y);
            out.back().r = std::max(out.back().r, r);
        } else {
            out.push_back({h.x, {h.y}, r});
        }
    }
    return out;
}

Dvojica stred_obluka(double ax, double ay, double bx, double by, double r)
{
    const double dx = bx - ax, dy = by - ay;
    const double c = std::hypot(dx, dy) / 2.0;
    if (c < 1e-9) {
        return {ax, ay};
    }
    const double R = std::max(std::abs(r), c);
    const double h = std::sqrt(std::max(R * R - c * c, 0.0));
    const double nx = -dy / (2 * c), ny = dx / (2 * c);
    const double s = r > 0 ? 1.0 : -1.0;
    return {(ax + bx) / 2 + s * nx * h, (ay + by) / 2 + s * ny * h};
}

namespace {
Lomena lomena_kontury(const Contour &c)
{
    const auto pts = obrys::body_obrysu(c);
    Lomena l;
    if (pts.size() < 2) {
        return l;
    }
    const double smer = obrys::smer_obrysu(c);
    l.emplace_back(pts.front().x, pts.front().y);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const auto &a = pts[i];
        const auto &q = pts[(i + 1) % pts.size()];
        for (const auto &b : obrys::oblukove_body(a.x, a.y, q.x, q.y, a.radius * smer, 8)) {
            l.push_back(b);
        }
    }
    return l;
}
} // namespace

Krivky body_kriviek(const FaceView &v)
{
    Krivky k;
    for (const Contour &c : v.outlines) {
        if (auto l = lomena_kontury(c); !l.empty()) {
            k.obrysy.push_back(std::move(l));
        }
    }
    for (const Contour &c : v.cutouts) {
        if (auto l = lomena_kontury(c); !l.empty()) {
            k.vyrezy.push_back(std::move(l));
        }
    }
    return k;
}

Dvojica y_materialu(const std::vector<Lomena> &obrysy, double width, double x)
{
    bool nic = true;
    double lo = 0.0, hi = 0.0;
    auto pridaj = [&](double y) {
        lo = nic ? y : std::min(lo, y);
        hi = nic ? y : std::max(hi, y);
        nic = false;
    };
    for (const Lomena &l : obrysy) {
        for (std::size_t i = 0; i + 1 < l.size(); ++i) {
            const auto [ax, ay] = l[i];
            const auto [bx, by] = l[i + 1];
            if ((ax - x) * (bx - x) <= 0 && std::abs(bx - ax) > 1e-9) {
                pridaj(ay + (by - ay) * (x - ax) / (bx - ax));
            } else if (std::abs(ax - x) < 1e-9 && std::abs(bx - x) < 1e-9) {
                pridaj(ay);
                pridaj(by);
            }
        }
    }
    return nic ? Dvojica{0.0, width} : Dvojica{lo, hi};
}

Dvojica y_materialu(const FaceView &v, double x)
{
    return y_materialu(body_kriviek(v).obrysy, v.width, x);
}

std::vector<Dvojica> vrcholy(const FaceView &v)
{
    std::vector<Dvojica> out;
    for (const Contour &c : v.outlines) {
        for (const ContourPoint &b : obrys::body_obrysu(c)) {
            out.emplace_back(b.x, b.y);
        }
    }
    return out;
}

// ---- primitives

void Nc1Pohlad::ciarka(Platno &p, double x, double y)
{
    p.ciara({x - CIARKA, y + CIARKA}, {x + CIARKA, y - CIARKA});
}

void Nc1Pohlad::text_zvisle(Platno &p, double x, double y, const QString &t)
{
    const QFontMetrics fm(p.pismo());
    p.uloz();
    p.posun(QPointF(x + fm.ascent() / 2.0 - 1, y + 4 + fm.horizontalAdvance(t)));
    p.otoc(-90);
    p.text(QPointF(0, 0), t);
    p.obnov();
}

double Nc1Pohlad::menovita_sirka(const FaceView &v) const
{
    double nom = 0.0;
    if (_hdr) {
        nom = (je(v.face, "o") || je(v.face, "u")) ? _hdr->width : _hdr->height;
    }
    return nom > 0 ? nom : v.width;
}

// ---- x dimensions and the order of the others

void Nc1Pohlad::koty(Platno &p, const FaceView &v, double x0, double top, double bot, double sx, double sy,
                     double L) const
{
    const Paleta &pal = paleta();
    const Mapa tx = [this, x0, sx](double x) { return x0 + sx * fx(x); };
    const Mapa tyv = ty(v, top, bot, sy);
    const std::vector<Hole> holes = diery_pohladu(v);
    p.pero(pal.pero(pal.DIM));
    const QFontMetrics fm(p.pismo());
    const bool rura = !v.nazov.isEmpty();
    const bool plech = _model && je(_model->type_code, "B") && !rura;
    const std::vector<Dvojica> vrch = rura ? std::vector<Dvojica>{} : vrcholy(v);

    std::map<double, double> body;
    auto pridaj = [&](double x, double y) {
        if (x < -0.01 || x > L + 0.01) {
            return;
        }
        const double k = r2(x);
        auto [it, novy] = body.emplace(k, y);
        if (!novy) {
            it->second = std::min(it->second, y);
        }
    };
    for (const Hole &h : holes) {
        pridaj(h.x, h.y);
        if (h.slot && h.slot_dx != 0.0) {
            pridaj(h.x + h.slot_dx, h.y);
        }
    }
    for (const auto &q : v.plast_diery) {
        pridaj(q.hx, 0.0);
    }
    {
        std::map<double, double> rohy; // rounded x -> smallest y
        for (const auto &[x, y] : vrch) {
            const double k = r2(x);
            auto [it, novy] = rohy.emplace(k, y);
            if (!novy) {
                it->second = std::min(it->second, y);
            }
        }
        std::set<double> vynechane;
        if (!plech && !rura) {
            for (const SikmyRez &r : sikme_rezy(v)) {
                vynechane.insert(r2(r.inn.x));
            }
        }
        std::set<double> xs;
        for (const auto &[x, y] : vrch) {
            if (x > 0.05 && x < L - 0.05) {
                xs.insert(r2(x));
            }
        }
        for (const double xx : xs) {
            if (!vynechane.contains(xx)) {
                pridaj(xx, rohy.at(xx));
            }
        }
    }
    pridaj(0.0, 0.0);
    pridaj(L, 0.0);
    for (const OhybPohladu &o : ohyby_pohladu(v.face)) {
        if (std::abs(o.x1 - o.x2) < 0.01) {
            pridaj(o.x1, std::min(o.y1, o.y2));
        }
    }

    const bool retaz = _koty_x == QLatin1String("retaz");
    const double yd = bot + 12;
    p.ciara({tx(0), yd}, {tx(L), yd});
    if (!retaz) {
        p.elipsa({tx(0), yd}, 3.0, 3.0);
    }
    double posledny = -1e9;
    const double koniec_x = tx(L);
    for (const auto &[xx, y] : body) {
        const double X = tx(xx), y_od = tyv(y);
        const double start = std::abs(y_od - bot) > 1 ? y_od + MEDZERA : bot + 2;
        if (std::abs(xx) > 0.01 || retaz) {
            p.ciara({X, std::min(start, yd)}, {X, yd + PRESAH});
            ciarka(p, X, yd);
        }
        if (!retaz) {
            const bool kraj = std::abs(xx - L) < 0.01 || std::abs(xx) < 0.01;
            if (kraj || (X - posledny >= fm.height() && koniec_x - X >= fm.height())) {
                text_zvisle(p, X, yd, gn(xx));
                posledny = X;
            }
        }
    }
    if (retaz && body.size() > 1) {
        double hore = -1e9, dole = -1e9;
        for (auto it = body.begin(), dalsi = std::next(it); dalsi != body.end(); ++it, ++dalsi) {
            const double a = it->first, b = dalsi->first;
            const QString t = gn(r2(b - a));
            const double w = fm.horizontalAdvance(t);
            const double cx = stred_vidno(tx(a), tx(b), w);
            if (cx - w / 2 >= hore + 4) {
                p.text(QPointF(cx - w / 2, yd - 3), t);
                hore = cx + w / 2;
            } else if (cx - w / 2 >= dole + 4) {
                p.text(QPointF(cx - w / 2, yd + 13), t);
                dole = cx + w / 2;
            }
        }
    }

    if (!holes.empty()) {
        koty_y(p, v, tx, tyv, sy, fm, holes);
    }
    if (plech && !vrch.empty()) {
        celkova_vyska_plechu(p, tx, tyv, fm, vrch, v.face);
    } else if (holes.empty() && std::abs(tyv(v.width) - tyv(0)) >= 11) {
        double nom = 0.0;
        if (_hdr && _model && !je(_model->type_code, "B") && !je(_model->type_code, "RO") &&
            !je(_model->type_code, "RU")) {
            nom = (je(v.face, "o") || je(v.face, "u")) ? _hdr->width : _hdr->height;
        }
        const double wd = nom > 0 && nom < v.width - 0.01 ? nom : v.width;
        const double xd = tx(0) - 14;
        p.ciara({xd, tyv(0)}, {xd, tyv(wd)});
        for (const double y1 : {0.0, wd}) {
            p.ciara({xd - PRESAH, tyv(y1)}, {tx(0) - MEDZERA, tyv(y1)});
            ciarka(p, xd, tyv(y1));
        }
        const QString t = gn(wd);
        const double w = fm.horizontalAdvance(t);
        const QPointF b(xd - 6 - w, (tyv(0) + tyv(wd)) / 2 + 4);
        pozadie(p, b, w, fm, 2.0);
        p.text(b, t);
    }
    if (!plech && !rura && !vrch.empty()) {
        koty_vyrezov(p, v, tx, tyv, fm);
    }
    if (!rura) {
        uhly_rezov(p, v, tx, tyv, fm, plech, top, bot, yd);
        popisy_r(p, v, tx, tyv, fm);
    }

    // One label per group of like holes, at the group's leftmost hole.
    using Kluc = std::tuple<double, bool, double, QString, double>;
    auto kluc = [](const Hole &h) {
        const QString typ = h.hole_type.toLower();
        const bool bez_hlbky = h.slot || typ == QLatin1String("s") || typ == QLatin1String("g") ||
                               typ == QLatin1String("l");
        return Kluc{cisla::zaokruhli(h.diameter, 1), h.slot, h.slot ? cisla::zaokruhli(h.slot_dx, 1) + 0.0 : 0.0, typ,
                    bez_hlbky ? 0.0 : cisla::zaokruhli(h.depth, 1) + 0.0};
    };
    std::vector<const Hole *> popisane;
    std::map<Kluc, int> pocty;
    for (const Hole &h : holes) {
        if (h.hole_type.toLower() != QLatin1String("m")) {
            popisane.push_back(&h);
            ++pocty[kluc(h)];
        }
    }
    std::stable_sort(popisane.begin(), popisane.end(),
                     [](const Hole *a, const Hole *b) { return std::tie(a->x, a->y) < std::tie(b->x, b->y); });
    std::set<Kluc> hotove;
    for (const Hole *h : popisane) {
        const Kluc k = kluc(*h);
        if (!hotove.insert(k).second) {
            continue;
        }
        const QString &typ = std::get<3>(k);
        QString t;
        if (pocty[k] > 1) {
            t = QString::number(pocty[k]) + QStringLiteral("× ");
        }
        if (typ == QLatin1String("g") || typ == QLatin1String("l")) {
            t += nazov_zavitu(h->diameter, typ == QLatin1String("l"));
        } else {
            t += QStringLiteral("Ø") + gn(h->diameter);
        }
        if (typ == QLatin1String("s") && h->slot_angle != 0.0) {
            t += QStringLiteral("×") + gn(h->slot_angle) + QStringLiteral("°");
        }
        if (std::get<4>(k) != 0.0) {
            t += nc1_kreslenie::tr(QStringLiteral(" hĺbka {h}")).replace(QLatin1String("{h}"), gn(std::get<4>(k)));
        }
        if (h->slot) {
            t += nc1_kreslenie::tr(QStringLiteral("  ovál +{dx}")).replace(QLatin1String("{dx}"), gn(h->slot_dx));
        }
        const double r = std::max(3.0, sy * h->diameter / 2.0);
        const QPointF b(tx(h->x + (h->slot ? h->slot_dx : 0.0)) + r + 3, tyv(h->y) - r - 2);
        pozadie(p, b, fm.horizontalAdvance(t), fm);
        p.text(b, t);
    }
}

// ---- y chains per hole column

void Nc1Pohlad::koty_y(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &tyv, double sy,
                       const QFontMetrics &fm, const std::vector<Hole> &diery) const
{
    const std::vector<Lomena> obrysy = body_kriviek(v).obrysy;
    const auto [lavy, pravy] = _okraj;
    std::optional<std::pair<std::vector<double>, double>> posledny;
    double vpravo = -1e9;
    for (const Stlpec &s : stlpce_dier(diery, sy)) {
        const double X = tx(s.x_mm);
        const auto [y_dol, y_hor] = y_materialu(obrysy, v.width, s.x_mm);
        std::vector<double> yy = s.yy;
        std::sort(yy.begin(), yy.end());
        std::vector<double> ys{y_dol};
        for (const double y : yy) {
            if (std::abs(y - ys.back()) > 0.05) {
                ys.push_back(y);
            }
        }
        if (std::abs(y_hor - ys.back()) > 0.05) {
            ys.push_back(y_hor);
        }
        std::vector<double> vzor;
        for (const double y : ys) {
            vzor.push_back(cisla::zaokruhli(y, 1) + 0.0);
        }
        struct Text
        {
            double a, b;
            QString t;
        };
        std::vector<Text> texty;
        for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
            if (std::abs(tyv(ys[i + 1]) - tyv(ys[i])) >= 11) {
                texty.push_back({ys[i], ys[i + 1], gn(r2(ys[i + 1] - ys[i]))});
            }
        }
        double w = 0.0;
        for (const Text &t : texty) {
            w = std::max(w, double(fm.horizontalAdvance(t.t)));
        }
        double xd = X - s.r - 8, vpravo_od = X + s.r;
        if (xd - 6 - w < lavy + 2 && X + s.r + 14 + w < pravy - 2) {
            xd = X + s.r + 8;
            vpravo_od = xd + 6 + w;
        }
        const bool volno = std::min(xd - 6 - w, X - s.r) >= vpravo + 4;
        const bool opakuje = posledny && posledny->first == vzor && std::abs(xd - posledny->second) < 250;
        const bool mimo = !(lavy <= xd && xd <= pravy);
        if (texty.empty() || !volno || opakuje || mimo) {
            vpravo = std::max(vpravo, X + s.r);
            continue;
        }
        vpravo = std::max(vpravo, vpravo_od);
        const bool vlavo = xd < X;
        p.ciara({xd, tyv(ys.front())}, {xd, tyv(ys.back())});
        for (const double y1 : ys) {
            bool kraj = y1 == ys.front() || y1 == ys.back();
            for (const double h : s.yy) {
                kraj = kraj && !(std::abs(h - y1) < 0.05);
            }
            const double k = kraj ? (vlavo ? X - MEDZERA : X + MEDZERA) : (vlavo ? X - s.r - 1 : X + s.r + 1);
            p.ciara({vlavo ? xd - PRESAH : xd + PRESAH, tyv(y1)}, {k, tyv(y1)});
            ciarka(p, xd, tyv(y1));
        }
        for (const Text &t : texty) {
            const double tw = fm.horizontalAdvance(t.t);
            const QPointF b(vlavo ? xd - 6 - tw : xd + 6, (tyv(t.a) + tyv(t.b)) / 2 + 4);
            pozadie(p, b, tw, fm, 2.0);
            p.text(b, t.t);
        }
        posledny = std::make_pair(vzor, xd);
    }
}

// ---- overall plate height

void Nc1Pohlad::celkova_vyska_plechu(Platno &p, const Mapa &tx, const Mapa &tyv, const QFontMetrics &fm,
                                     const std::vector<Dvojica> &vrch, const QString &) const
{
    double y0 = vrch.front().second, y1 = y0, x_lavy = vrch.front().first;
    for (const auto &[x, y] : vrch) {
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
        x_lavy = std::min(x_lavy, x);
    }
    if (std::abs(tyv(y1) - tyv(y0)) < 11) {
        return;
    }
    auto najlavejsi = [&](double yy) {
        double x_min = 0.0;
        bool prvy = true;
        for (const auto &[x, y] : vrch) {
            if (std::abs(y - yy) < 0.01 && (prvy || x < x_min)) {
                x_min = x;
                prvy = false;
            }
        }
        return x_min;
    };
    const double xd = tx(x_lavy) - 16;
    p.ciara({xd, tyv(y0)}, {xd, tyv(y1)});
    for (const double yy : {y0, y1}) {
        p.ciara({tx(najlavejsi(yy)) - MEDZERA, tyv(yy)}, {xd - PRESAH, tyv(yy)});
        ciarka(p, xd, tyv(yy));
    }
    const QString t = gn(y1 - y0);
    const double w = fm.horizontalAdvance(t);
    const QPointF b(xd - 6 - w, (tyv(y0) + tyv(y1)) / 2 + 4);
    pozadie(p, b, w, fm);
    p.text(b, t);
}

// ---- depths of notches and cut-outs

void Nc1Pohlad::koty_vyrezov(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &tyv,
                             const QFontMetrics &fm) const
{
    const double nom = menovita_sirka(v);
    std::vector<std::pair<double, Dvojica>> kandidati; // key -> corner, in order of first appearance
    for (const Contour &c : v.outlines) {
        const auto pts = obrys::body_obrysu(c);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const ContourPoint &q = pts[i];
            const ContourPoint &prev = pts[(i + pts.size() - 1) % pts.size()];
            if (q.radius != 0.0 || prev.radius != 0.0 || !(q.y > 0.05 && q.y < nom - 0.05)) {
                continue;
            }
            const double k = r2(q.y);
            auto it = std::find_if(kandidati.begin(), kandidati.end(), [k](const auto &e) { return e.first == k; });
            if (it == kandidati.end()) {
                kandidati.emplace_back(k, Dvojica{q.x, q.y});
            } else if (q.x < it->second.first) {
                it->second = {q.x, q.y};
            }
        }
    }
    std::stable_sort(kandidati.begin(), kandidati.end(),
                     [](const auto &a, const auto &b) { return a.second.first < b.second.first; });
    if (kandidati.size() > 12) {
        kandidati.resize(12);
    }
    std::vector<QRectF> obsadene;
    for (const auto &[k, roh] : kandidati) {
        const auto [xv, yv] = roh;
        const double ye = yv <= nom - yv ? 0.0 : nom;
        const double Y1 = tyv(yv), Y0 = tyv(ye);
        if (std::abs(Y1 - Y0) < 11) {
            continue;
        }
        const double X = tx(xv), xd = X - 10;
        const QString t = gn(r2(std::abs(yv - ye)));
        const double w = fm.horizontalAdvance(t);
        const QRectF box(xd - 6 - w, (Y0 + Y1) / 2 - fm.ascent() + 4, w + 2, fm.ascent() + fm.descent());
        if (std::any_of(obsadene.begin(), obsadene.end(), [&](const QRectF &b) { return b.intersects(box); })) {
            continue;
        }
        obsadene.push_back(box);
        p.ciara({xd, Y0}, {xd, Y1});
        for (const double Y : {Y0, Y1}) {
            p.ciara({X - MEDZERA, Y}, {xd - PRESAH, Y});
            ciarka(p, xd, Y);
        }
        p.vypln(box, paleta().POPIS_BG);
        p.text(QPointF(box.left() + 1, (Y0 + Y1) / 2 + 4), t);
    }
}

// ---- skew-cut angles, arrows and offsets

void Nc1Pohlad::sipka(Platno &p, const QPointF &hrot, const QPointF &smer, const QColor &farba)
{
    const QPointF n(-smer.y(), smer.x());
    p.vypln(QPolygonF({hrot, hrot - 6.0 * smer + 1.7 * n, hrot - 6.0 * smer - 1.7 * n, hrot}), farba);
}

void Nc1Pohlad::uhly_rezov(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &tyv, const QFontMetrics &fm,
                           bool plech, double top, double bot, double yd) const
{
    const QColor farba = paleta().DIM;
    bool pri_boku = false;
    if (prierez() && _model && !_model->views.empty()) {
        const bool ma_v = std::any_of(_model->views.begin(), _model->views.end(),
                                      [](const FaceView &w) { return je(w.face, "v"); });
        pri_boku = v.face == (ma_v ? QStringLiteral("v") : _model->views.front().face);
    }
    const double horna = std::min(top, bot), dolna = std::max(top, bot);
    auto uhol_smeru = [](const QPointF &d) { return std::atan2(-d.y(), d.x()) * 180 / PI; };
    for (const SikmyRez &r : sikme_rezy(v)) {
        const double dx = r.inn.x - r.ext.x, dy = r.inn.y - r.ext.y;
        const QPointF E(tx(r.ext.x), tyv(r.ext.y)), I(tx(r.inn.x), tyv(r.inn.y));
        const QPointF d = I - E;
        const double dl = std::hypot(d.x(), d.y());
        if (dl < 10) {
            continue;
        }
        const QPointF u = d / dl;
        const bool zvisla = !plech || std::abs(dy) >= std::abs(dx);
        const double uhol = (zvisla ? std::atan2(std::abs(dx), std::abs(dy)) : std::atan2(std::abs(dy), std::abs(dx))) *
                            180 / PI;
        const QPointF ref = zvisla ? QPointF(0, u.y() > 0 ? 1 : -1) : QPointF(u.x() > 0 ? 1 : -1, 0);
        if (uhol < 0.2) {
            continue;
        }
        const double rr = std::min(18.0, 0.6 * dl);
        p.ciara(E, E + ref * (rr + 4));
        const double a_ref = uhol_smeru(ref);
        const double rozpatie = cisla::floor_mod(uhol_smeru(u) - a_ref + 180, 360.0) - 180;
        p.obluk(QRectF(E.x() - rr, E.y() - rr, 2 * rr, 2 * rr), int(a_ref * 16), int(rozpatie * 16));
        for (const auto &[rameno, iny] : {std::pair{ref, u}, std::pair{u, ref}}) {
            QPointF tang(-rameno.y(), rameno.x());
            if (QPointF::dotProduct(tang, iny) > 0) {
                tang = -tang;
            }
            sipka(p, E + rameno * rr, tang, farba);
        }
        const QString t = cisla::f(uhol, 2) + QStringLiteral("°");
        const double w = fm.horizontalAdvance(t);
        const bool na_dolnej = std::abs(E.y() - dolna) < 2, na_hornej = std::abs(E.y() - horna) < 2;
        const double x = (r.von < 0 || (pri_boku && na_dolnej)) ? E.x() - 9 - w : E.x() + 9;
        const double y = na_hornej ? E.y() - 3 : (na_dolnej ? E.y() + fm.ascent() + 2 : E.y() + fm.ascent() / 2.0);
        pozadie(p, {x, y}, w, fm);
        p.text({x, y}, t);
        if (plech) {
            continue;
        }
        const double Xe = E.x(), Xi = I.x();
        if (std::abs(Xi - Xe) < 3) {
            continue;
        }
        const bool pod = I.y() > E.y();
        const double yo = pod ? yd : horna - 7, s = pod ? 1.0 : -1.0;
        p.ciara({Xe, E.y() + s * MEDZERA}, {Xe, yo + s * PRESAH});
        p.ciara({Xi, I.y() + s * MEDZERA}, {Xi, yo + s * PRESAH});
        p.ciara({Xe, yo}, {Xi, yo});
        ciarka(p, Xe, yo);
        ciarka(p, Xi, yo);
        const QString ot = gn(r2(std::abs(r.inn.x - r.ext.x)));
        const double ow = fm.horizontalAdvance(ot);
        double ox;
        if (!pod && std::abs(Xi - Xe) >= ow + 6) {
            ox = (Xe + Xi) / 2 - ow / 2;
        } else {
            ox = r.von < 0 ? Xi + 4 : Xi - 4 - ow;
        }
        const double oy = pod ? yo + fm.ascent() + 2 : yo - 3;
        pozadie(p, {ox, oy}, ow, fm);
        p.text({ox, oy}, ot);
    }
}

// ---- radius labels

void Nc1Pohlad::popisy_r(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &tyv, const QFontMetrics &fm) const
{
    const bool plech = _model && je(_model->type_code, "B");
    const double nom = plech ? 0.0 : menovita_sirka(v);
    std::vector<Dvojica> hotove;
    std::vector<const Contour *> kontury;
    for (const Contour &c : v.outlines) {
        kontury.push_back(&c);
    }
    for (const Contour &c : v.cutouts) {
        if (!obrys::kruh_obrysu(c)) {
            kontury.push_back(&c);
        }
    }
    for (const Contour *c : kontury) {
        const auto pts = obrys::body_obrysu(*c);
        const double smer = obrys::smer_obrysu(*c);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const ContourPoint &a = pts[i];
            const ContourPoint &q = pts[(i + 1) % pts.size()];
            const double r = a.radius * smer;
            if (std::abs(r) < 0.5) {
                continue;
            }
            const auto vzorky = obrys::oblukove_body(a.x, a.y, q.x, q.y, r, 8);
            const auto [mx, my] = vzorky[std::max<std::size_t>(vzorky.size() / 2, 1) - 1];
            if (!plech && !(my >= -0.01 && my <= nom + 0.01)) {
                continue;
            }
            const Dvojica stred = stred_obluka(a.x, a.y, q.x, q.y, r);
            const double cx = stred.first, cy = stred.second; // captured below: no structured binding
            if (std::any_of(hotove.begin(), hotove.end(),
                            [&](const Dvojica &h) { return std::hypot(cx - h.first, cy - h.second) < 0.5; })) {
                continue;
            }
            hotove.emplace_back(cx, cy);
            const QPointF P(tx(mx), tyv(my)), C(tx(cx), tyv(cy));
            const QPointF d = P - C;
            double dl = std::hypot(d.x(), d.y());
            if (dl == 0.0) {
                dl = 1.0;
            }
            const QPointF u = d / dl;
            const QPointF K = P + 14 * u;
            p.ciara(P, K);
            const QString t = QStringLiteral("R") + gn(std::abs(r));
            const double w = fm.horizontalAdvance(t);
            const QPointF B(u.x() >= 0 ? K.x() + 3 : K.x() - 3 - w, u.y() > 0 ? K.y() + fm.ascent() : K.y());
            pozadie(p, B, w, fm);
            p.text(B, t);
        }
    }
}

} // namespace nc1_kreslenie
