// Painting of the face views, the holes of other faces, markings, bends, the
// saw cut, the side view and the break marks of the NC1 preview.
#include "core/cisla.h"
#include "preview/nc1_kreslenie.h"
#include "services/dstv_draw/obrys.h"

#include <cmath>
#include <numbers>

namespace nc1_kreslenie {

using dstv_draw::model::Contour;
using dstv_draw::model::Hole;
namespace obrys = dstv_draw::obrys;

namespace {
constexpr double PI = std::numbers::pi;

bool je(const QString &a, const char *b)
{
    return a == QLatin1String(b);
}

QPainterPath cesta_kontury(const Contour &c, const Mapa &tx, const Mapa &ty)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const auto pts = obrys::body_obrysu(c);
    if (pts.size() < 2) {
        return path;
    }
    path.moveTo(tx(pts.front().x), ty(pts.front().y));
    const double smer = obrys::smer_obrysu(c);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const auto &a = pts[i];
        const auto &b = pts[(i + 1) % pts.size()];
        for (const auto &[xx, yy] : obrys::oblukove_body(a.x, a.y, b.x, b.y, a.radius * smer)) {
            path.lineTo(tx(xx), ty(yy));
        }
    }
    path.closeSubpath();
    return path;
}

void lomena(Platno &p, const std::vector<Dvojica> &l, const Mapa &tx, const Mapa &ty)
{
    if (l.size() < 2) {
        return;
    }
    QPainterPath path;
    path.moveTo(tx(l.front().first), ty(l.front().second));
    for (std::size_t i = 1; i < l.size(); ++i) {
        path.lineTo(tx(l[i].first), ty(l[i].second));
    }
    p.cesta(path);
}
} // namespace

void Nc1Pohlad::krizik(Platno &p, const QPointF &b, const QColor &farba, double k)
{
    p.pero(paleta().pero(farba, 1.6));
    p.ciara(b + QPointF(-k, -k), b + QPointF(k, k));
    p.ciara(b + QPointF(-k, k), b + QPointF(k, -k));
}

void Nc1Pohlad::pohlad(Platno &p, const FaceView &v, double x0, double top, double bot, double sx, double sy) const
{
    const Paleta &pal = paleta();
    const Mapa tx = [this, x0, sx](double xx) { return x0 + sx * fx(xx); };
    const Mapa tyv = ty(v, top, bot, sy);
    const QString code = _model ? _model->type_code : QString();
    const bool rovinny = je(code, "B") || je(code, "RO") || je(code, "RU");

    if (!rovinny && v.nazov.isEmpty()) {
        const QString pismeno = _zrk ? otoc_bod(*_zrk, v.face, 0.0, 0.0).face : v.face;
        const QPointF stred(x0 - ML + 12, (top + bot) / 2.0);
        p.pero(pal.pero(pal.AXIS));
        p.elipsa(stred, 8.0, 8.0);
        p.text(QRectF(stred.x() - 8, stred.y() - 8, 16, 16), Qt::AlignCenter, pismeno);
    }
    if (!v.nazov.isEmpty()) {
        // The caption of a tube view stands above its band.
        p.pero(pal.pero(pal.AXIS));
        p.text(QPointF(x0, top - 4), v.nazov);
    }

    double xmin = 0.0, xmax = 0.0;
    for (std::size_t i = 0; i < v.outlines.size(); ++i) {
        xmin = i == 0 ? v.outlines[i].x_min() : std::min(xmin, v.outlines[i].x_min());
        xmax = i == 0 ? v.outlines[i].x_max() : std::max(xmax, v.outlines[i].x_max());
    }
    for (const auto &a : v.aux) {
        const double yy = tyv(a.y);
        if (je(a.style, "axis")) {
            if (v.outlines.empty()) {
                continue;
            }
            p.pero(pal.pero(pal.AXIS, 1, Qt::DashDotLine));
            p.ciara({tx(xmin) - 8, yy}, {tx(xmax) + 8, yy});
        } else {
            p.pero(pal.pero(pal.FG, 1, je(a.style, "dashed") ? Qt::DashLine : Qt::SolidLine));
            for (const auto &[xa, xb] : dstv_draw::geometry::scanline_segments(v.outlines, a.y)) {
                p.ciara({tx(xa), yy}, {tx(xb), yy});
            }
        }
    }

    // The nominal band of a rolled section's face: outlines are cut to it, so
    // the flange edges do not double the band edges. What reaches beyond the
    // nominal edges is drawn in full in the warning colour, so a wrong NC1
    // shows as it is.
    std::optional<QPainterPath> orez;
    QPainterPath pas;
    if (_hdr && !rovinny && v.nazov.isEmpty()) {
        const double nom = (je(v.face, "o") || je(v.face, "u")) ? _hdr->width : _hdr->height;
        if (nom > 0) {
            const double ya = std::min(tyv(0.0), tyv(nom)), yb = std::max(tyv(0.0), tyv(nom));
            QPainterPath r;
            r.addRect(QRectF(-1000000.0, ya + 0.75, 2000000.0, yb - ya - 1.5));
            orez = r;
            pas.addRect(QRectF(-1000000.0, ya, 2000000.0, yb - ya));
        }
    }
    const QPen obrys_pero = pal.pero(pal.FG, 2);
    if (v.outlines_visible) {
        std::vector<const Contour *> kontury;
        for (const Contour &c : v.outlines) {
            kontury.push_back(&c);
        }
        for (const Contour &c : v.cutouts) {
            kontury.push_back(&c);
        }
        for (const Contour *c : kontury) {
            if (obrys::body_obrysu(*c).size() < 2) {
                continue;
            }
            const QPainterPath path = cesta_kontury(*c, tx, tyv);
            p.pero(obrys_pero);
            if (orez && !orez->contains(path.boundingRect())) {
                for (const QPolygonF &poly : path.intersected(*orez).toSubpathPolygons()) {
                    p.polygon(poly);
                }
                const QRectF br = path.boundingRect(), pb = pas.boundingRect();
                if (br.top() < pb.top() - 0.5 || br.bottom() > pb.bottom() + 0.5) {
                    p.pero(pal.pero(pal.SEL, 2));
                    for (const QPolygonF &poly : path.subtracted(pas).toSubpathPolygons()) {
                        p.polygon(poly);
                    }
                }
            } else {
                p.cesta(path);
            }
        }
    }
    // The tube's own side view (drawing model): its pieces as open lines.
    if (!v.hidden.empty() || !v.overlay_solid.empty()) {
        auto kresli_kusy = [&](const std::vector<Contour> &kusy, const QPen &pero) {
            p.pero(pero);
            for (const Contour &c : kusy) {
                std::vector<Dvojica> l;
                for (const auto &b : c.points) {
                    l.emplace_back(b.x, b.y);
                }
                lomena(p, l, tx, tyv);
            }
        };
        kresli_kusy(v.hidden, pal.pero(pal.FG, 1, Qt::DashLine));
        kresli_kusy(v.overlay_solid, pal.pero(pal.FG, 1.4));
    }
    if (_plech && _hdr) {
        for (const Contour &c : v.outlines) {
            for (const UkosCiara &u : ukos_ciary(c, _hdr->width)) {
                p.pero(u.vidno ? pal.pero(pal.FG, 1.4) : pal.pero(pal.FG, 1, Qt::DashLine));
                p.ciara({tx(u.a.first), tyv(u.a.second)}, {tx(u.b.first), tyv(u.b.second)});
            }
        }
    }
    p.pero(pal.pero(pal.FG, 1, Qt::DashLine));
    for (const auto &l : v.plast_skryte) {
        lomena(p, l, tx, tyv);
    }
    p.pero(pal.pero(pal.FG, 1.4));
    for (const auto &l : v.plast_viditelne) {
        lomena(p, l, tx, tyv);
    }

    for (const auto &q : v.plast_diery) {
        const double w = sx * (q.d + q.sdx);
        const double hh = std::max(sy * q.vys, 1.0);
        p.pero(q.vidno ? pal.pero(pal.FG, 1.6) : pal.pero(pal.FG, 1, Qt::DashLine));
        p.zaobleny(QRectF(tx(q.hx) - w / 2, tyv(q.hz) - hh / 2, w, hh), sx * q.d / 2, hh / 2);
        p.pero(pal.pero(pal.AXIS, 1, Qt::DashDotLine));
        p.ciara({tx(q.hx), tyv(q.hz) - hh / 2 - 4}, {tx(q.hx), tyv(q.hz) + hh / 2 + 4});
    }
    for (const Contour &c : v.cutouts) {
        if (const auto k = obrys::kruh_obrysu(c)) {
            p.pero(pal.pero(pal.AXIS, 1, Qt::DashDotLine));
            const double r_ = sx * k->d / 2.0;
            p.ciara({tx(k->x) - r_ - 4, tyv(k->y)}, {tx(k->x) + r_ + 4, tyv(k->y)});
            p.ciara({tx(k->x), tyv(k->y) - sy * k->d / 2.0 - 4}, {tx(k->x), tyv(k->y) + sy * k->d / 2.0 + 4});
        }
    }

    for (const Hole &h : v.holes) {
        const double sdx = h.slot ? h.slot_dx : 0.0, sdy = h.slot ? h.slot_dy : 0.0, uh = h.slot ? h.slot_angle : 0.0;
        double cx = 0, cy = 0;
        if (std::abs(uh) > 1e-06) {
            const double a = uh * PI / 180.0;
            cx = tx(h.x + (sdx * std::cos(a) - sdy * std::sin(a)) / 2.0);
            cy = tyv(h.y + (sdx * std::sin(a) + sdy * std::cos(a)) / 2.0);
        } else {
            cx = tx(h.x + sdx / 2.0);
            cy = tyv(h.y + sdy / 2.0);
        }
        const double rx = sx * h.diameter / 2.0, ry = sy * h.diameter / 2.0;
        const bool sel = _vyber && _vyber->face == v.face && std::abs(_vyber->x - h.x) < 0.05 &&
                         std::abs(_vyber->y - h.y) < 0.05;
        const QString typ = h.hole_type.toLower();
        const bool slepa = h.depth > 0 && !h.slot && typ != QLatin1String("s") && typ != QLatin1String("g") &&
                           typ != QLatin1String("l");
        if (typ == QLatin1String("m")) {
            krizik(p, {cx, cy}, sel ? pal.SEL : pal.MARK);
            continue;
        }
        const QPen diera_pero = pal.pero(sel ? pal.SEL : pal.FG, sel ? 3 : (typ == QLatin1String("s") ? 1.0 : 1.6),
                                         slepa && !sel ? Qt::DashLine : Qt::SolidLine);
        p.pero(diera_pero);
        if (std::min(rx, ry) >= 2.0) {
            if (h.slot) {
                const double w = sx * (h.diameter + sdx), hh = sy * (h.diameter + sdy);
                if (std::abs(uh) > 1e-06) {
                    // Turned the way the view draws y: counter-clockwise on
                    // screen where y runs upwards, clockwise where it runs down.
                    p.uloz();
                    p.posun({cx, cy});
                    p.otoc(v.y_dir < 0 ? uh : -uh);
                    p.zaobleny(QRectF(-w / 2, -hh / 2, w, hh), rx, ry);
                    p.obnov();
                } else {
                    p.zaobleny(QRectF(cx - w / 2, cy - hh / 2, w, hh), rx, ry);
                }
            } else if (typ == QLatin1String("g") || typ == QLatin1String("l")) {
                p.elipsa({cx, cy}, 0.85 * rx, 0.85 * ry);
                p.pero(pal.pero(sel ? pal.SEL : pal.FG, 1.0));
                p.obluk(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), 0, 4320);
            } else {
                p.elipsa({cx, cy}, rx, ry);
            }
        } else {
            p.ciara({cx - 4.0, cy}, {cx + 4.0, cy});
            p.ciara({cx, cy - 4.0}, {cx, cy + 4.0});
            if (sel) {
                p.elipsa({cx, cy}, 6.0, 6.0);
            }
        }
        const double r = std::max({rx, ry, 2.0});
        p.pero(pal.pero(pal.AXIS, 1, Qt::DashDotLine));
        p.ciara({cx - r - 4, cy}, {cx + r + 4, cy});
        p.ciara({cx, cy - r - 4}, {cx, cy + r + 4});
    }
    kresli_oznacenie(p, v, tx, tyv, sy);
    kresli_ohyby_ciary(p, v, tx, tyv);
}

void Nc1Pohlad::projekcia(Platno &p, const FaceView &v, double x0, double top, double bot, double sx, double sy) const
{
    if (!_hdr || !_model) {
        return;
    }
    const Paleta &pal = paleta();
    const QString code = _model->type_code;
    const double h = _hdr->height, b = _hdr->width, tf = _hdr->flange_thickness, tw = _hdr->web_thickness;
    const Mapa X = [this, x0, sx](double xx) { return x0 + sx * fx(xx); };
    const Mapa Y = ty(v, top, bot, sy);
    struct Pasik
    {
        QString f;
        double ya, yb;
    };
    std::vector<Pasik> pasy;
    const bool vh = je(v.face, "v") || je(v.face, "h"), ou = je(v.face, "o") || je(v.face, "u");
    if ((je(code, "I") || je(code, "U")) && je(v.face, "v")) {
        pasy = {{"o", h - tf, h}, {"u", 0, tf}};
    } else if (je(code, "I") && ou) {
        pasy = {{"v", (b - tw) / 2, (b + tw) / 2}};
    } else if (je(code, "U") && ou) {
        pasy = {{"v", 0, tw}};
    } else if (je(code, "L") && je(v.face, "v")) {
        pasy = {{"u", 0, tf}};
    } else if (je(code, "L") && je(v.face, "u")) {
        pasy = {{"v", 0, tf}};
    } else if (je(code, "M")) {
        const double t = tw != 0.0 ? tw : tf;
        if (vh) {
            pasy = {{"o", h - t, h}, {"u", 0, t}};
        } else if (ou) {
            pasy = {{"h", 0, t}, {"v", b - t, b}};
        }
        static const std::map<QString, QString> oproti{{"v", "h"}, {"h", "v"}, {"o", "u"}, {"u", "o"}};
        if (const auto it = oproti.find(v.face); it != oproti.end()) {
            for (const FaceView &w : _model->views) {
                if (w.face != it->second) {
                    continue;
                }
                p.pero(pal.pero(pal.FG, 1, Qt::DashLine));
                for (const Hole &hole : w.holes) {
                    const double sdx = hole.slot ? hole.slot_dx : 0.0;
                    p.elipsa({X(hole.x + sdx / 2), Y(hole.y)}, sx * (hole.diameter + sdx) / 2, sy * hole.diameter / 2);
                }
            }
        }
    }
    if (pasy.empty()) {
        return;
    }
    if (_zrk && (je(code, "L") || (je(code, "U") && ou))) {
        for (Pasik &s : pasy) {
            s = {s.f, v.width - s.yb, v.width - s.ya};
        }
    }
    std::map<QString, const std::vector<Hole> *> diery;
    for (const FaceView &w : _model->views) {
        diery[w.face] = &w.holes;
    }
    for (const Pasik &s : pasy) {
        const auto it = diery.find(s.f);
        if (it == diery.end()) {
            continue;
        }
        for (const Hole &hole : *it->second) {
            const bool sel = _vyber && _vyber->face == s.f && std::abs(_vyber->x - hole.x) < 0.05 &&
                             std::abs(_vyber->y - hole.y) < 0.05;
            const double sdx = hole.slot ? hole.slot_dx : 0.0;
            const double w = hole.diameter + sdx, hx = hole.x + sdx / 2;
            const double y1 = Y(s.ya), y2 = Y(s.yb);
            p.pero(sel ? pal.pero(pal.SEL, 2, Qt::DashLine) : pal.pero(pal.FG, 1, Qt::DashLine));
            for (const double xx : {hx - w / 2, hx + w / 2}) {
                p.ciara({X(xx), y1}, {X(xx), y2});
            }
            p.pero(sel ? pal.pero(pal.SEL, 1, Qt::DashDotLine) : pal.pero(pal.AXIS, 1, Qt::DashDotLine));
            const double ext = y2 > y1 ? 4 : -4;
            p.ciara({X(hx), y1 - ext}, {X(hx), y2 + ext});
        }
    }
}

void Nc1Pohlad::kresli_oznacenie(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &tyv, double sy) const
{
    if (!_part_ozn || !v.nazov.isEmpty()) {
        return;
    }
    const Paleta &pal = paleta();
    for (const auto &blok : _part_ozn->raw_blocks) {
        if (blok.kind != QLatin1String("KO") && blok.kind != QLatin1String("PU")) {
            continue;
        }
        std::vector<QPointF> body;
        for (const QString &riadok : blok.lines) {
            const auto b = bod_riadku(riadok);
            if (!b) {
                continue;
            }
            QString f = blok.face;
            double x = b->first, y = b->second;
            if (_zrk) {
                const BodPlochy o = otoc_bod(*_zrk, blok.face, x, y);
                f = o.face;
                x = o.x;
                y = o.y;
            }
            if (f == v.face) {
                body.emplace_back(tx(x), tyv(y));
            }
        }
        if (body.empty()) {
            continue;
        }
        if (blok.kind == QLatin1String("KO") || body.size() == 1) {
            for (const QPointF &b : body) {
                krizik(p, b, pal.MARK);
            }
        } else {
            p.pero(pal.pero(pal.MARK, 1.4, Qt::DashLine));
            for (std::size_t i = 0; i + 1 < body.size(); ++i) {
                p.ciara(body[i], body[i + 1]);
            }
        }
    }
    for (const auto &m : _part_ozn->markings) {
        if (m.face != v.face || m.text.isEmpty()) {
            continue;
        }
        const double th = m.text_height != 0.0 ? m.text_height : 10.0;
        QFont f = p.pismo();
        f.setPixelSize(std::max(1, int(std::max(9.0, std::min(60.0, sy * th)))));
        p.uloz();
        p.pismo(f);
        p.pero(pal.pero(pal.MARK));
        p.posun({tx(m.x), tyv(m.y)});
        p.otoc(v.y_dir >= 0 ? -m.angle : m.angle);
        p.text(QPointF(0, 0), m.text);
        p.obnov();
    }
}

void Nc1Pohlad::kresli_ohyby_ciary(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &tyv) const
{
    const Paleta &pal = paleta();
    double t = 0.0;
    if (_hdr && _plech) {
        t = _hdr->width != 0.0 ? _hdr->width : _hdr->flange_thickness;
    }
    for (const OhybPohladu &o : ohyby_pohladu(v.face)) {
        p.pero(pal.pero(pal.MARK, 1.6, Qt::DashLine));
        p.ciara({tx(o.x1), tyv(o.y1)}, {tx(o.x2), tyv(o.y2)});
        const double dl = std::hypot(o.x2 - o.x1, o.y2 - o.y1);
        if (t > 0 && o.R > 0 && dl > 1e-6) {
            const double pol = (o.R + t / 2) * (std::abs(o.u) * PI / 180) / 2;
            const double nx = -(o.y2 - o.y1) / dl * pol, ny = (o.x2 - o.x1) / dl * pol;
            if (std::abs(tx(o.x1 + nx) - tx(o.x1)) + std::abs(tyv(o.y1 + ny) - tyv(o.y1)) >= 3.0) {
                p.pero(pal.pero(pal.MARK, 0.8, Qt::DotLine));
                for (const double s : {-1.0, 1.0}) {
                    p.ciara({tx(o.x1 + s * nx), tyv(o.y1 + s * ny)}, {tx(o.x2 + s * nx), tyv(o.y2 + s * ny)});
                }
            }
        }
    }
}

double Nc1Pohlad::stred_vidno(double a, double b, double w) const
{
    const double lo = std::max(a, _okraj.first + 8.0), hi = std::min(b, _okraj.second - 8.0);
    if (hi - lo >= w + 4 && (lo > a || hi < b)) {
        return (lo + hi) / 2;
    }
    return (a + b) / 2;
}

void Nc1Pohlad::kresli_ohyby_popisy(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &tyv) const
{
    const Paleta &pal = paleta();
    const QFontMetricsF fm = p.metriky();
    auto F = [](double z) { return g(cisla::zaokruhli(z, 2)); };
    for (const OhybPohladu &o : ohyby_pohladu(v.face)) {
        QPointF A(tx(o.x1), tyv(o.y1)), B(tx(o.x2), tyv(o.y2));
        if (B.x() < A.x()) {
            std::swap(A, B);
        }
        const QPointF d = B - A;
        QString text = QStringLiteral("ohyb ") + F(o.u) + QStringLiteral("°");
        if (o.R != 0.0) {
            text += QStringLiteral(" R") + F(o.R);
        }
        if (std::abs(o.y1 - o.y2) < 0.01 && std::abs(o.x1 - o.x2) >= 0.01) {
            text += QStringLiteral(" · y ") + F(o.y1);
        }
        const double w = std::ceil(fm.horizontalAdvance(text));
        QPointF M = (A + B) / 2;
        if (std::abs(d.x()) >= std::abs(d.y()) && std::abs(d.x()) > 1e-6) {
            const double X = stred_vidno(A.x(), B.x(), w);
            M = QPointF(X, A.y() + d.y() * (X - A.x()) / d.x());
        }
        double uh = std::atan2(d.y(), d.x()) * 180 / PI;
        if (uh >= 90) {
            uh -= 180;
        } else if (uh < -90) {
            uh += 180;
        }
        p.uloz();
        p.posun(M);
        p.otoc(uh);
        p.vypln(QRectF(-w / 2 - 2, -fm.height() - 3, w + 4, fm.height()), pal.POPIS_BG);
        p.pero(pal.pero(pal.MARK));
        p.text(QPointF(-w / 2, -3 - fm.descent()), text);
        p.obnov();
    }
}

void Nc1Pohlad::kresli_pilu(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &tyv)
{
    if (!_model) {
        return;
    }
    const Paleta &pal = paleta();
    std::vector<std::pair<bool, dstv_draw::geometry::SawVariant>> aktivne;
    for (const auto &e : _model->saw_ends) {
        const auto it = _pila.find(e.at_end);
        const int rezim = it == _pila.end() ? 0 : it->second;
        if (rezim >= 1 && rezim <= int(e.variants.size())) {
            aktivne.emplace_back(e.at_end, e.variants[std::size_t(rezim - 1)]);
        }
    }
    if (aktivne.empty()) {
        return;
    }
    std::optional<double> x_start, x_end;
    for (const Contour &c : v.outlines) {
        for (const auto &b : obrys::body_obrysu(c)) {
            x_start = x_start ? std::min(*x_start, b.x) : b.x;
            x_end = x_end ? std::max(*x_end, b.x) : b.x;
        }
    }
    double xs = x_start.value_or(0.0), xe = x_end.value_or(_model->length);
    const QFontMetricsF fm = p.metriky();
    p.uloz();
    for (const auto &[koniec, var] : aktivne) {
        if (koniec) {
            xe = std::max(xe, var.x_extreme);
        } else {
            xs = std::min(xs, var.x_extreme);
        }
        auto mapuj = [&](const Dvojica &b) { return QPointF(tx(b.first), tyv(b.second)); };
        const QPointF O = mapuj(var.origin), T = mapuj(var.tip), E = mapuj(var.ext), C = mapuj(var.close_to);
        p.pero(pal.pero(pal.PILA, 2.5));
        p.ciara(O, T);
        p.ciara(T, E);
        p.pero(pal.pero(pal.PILA, 1.2, Qt::DashLine));
        p.ciara(E, C);
        const double ddx = var.ext.first - var.origin.first, ddy = var.ext.second - var.origin.second;
        const double uhol = ddy != 0.0 ? std::atan2(std::abs(ddx), std::abs(ddy)) * 180 / PI : 90.0;
        std::vector<std::pair<QString, QPointF>> popisy{
            {g(cisla::zaokruhli(uhol, 1)) + QStringLiteral("°"),
             mapuj({var.origin.first + 0.75 * ddx, var.origin.second + 0.75 * ddy})}};
        const double odrezok = std::abs(var.close_to.first - var.ext.first);
        if (odrezok > 0.05) {
            popisy.emplace_back(g(cisla::zaokruhli(odrezok, 1)), QPointF((E.x() + C.x()) / 2, E.y()));
        }
        for (const auto &[t, kotva] : popisy) {
            const double w = fm.horizontalAdvance(t);
            const double xt = koniec ? kotva.x() - 8 - w : kotva.x() + 8;
            p.vypln(QRectF(xt - 1, kotva.y() - fm.ascent() / 2 - 1, w + 2, fm.height()), pal.POPIS_BG);
            p.pero(pal.pero(pal.PILA));
            p.text(QPointF(xt, kotva.y() + fm.ascent() / 2 - 1), t);
        }
    }
    p.obnov();
    _pila_text = tr("1. rez píly: {d} mm").replace(QLatin1String("{d}"), g(cisla::zaokruhli(xe - xs, 1)));
}

void Nc1Pohlad::kresli_bocny(Platno &p, const dstv_draw::geometry::Section &sec, double X0, double sy) const
{
    if (_pasy.empty()) {
        return;
    }
    const Paleta &pal = paleta();
    const Pas *pas = &_pasy.front();
    for (const Pas &q : _pasy) {
        if (q.face == QLatin1String("v")) {
            pas = &q;
            break;
        }
    }
    const double bottom = pas->bottom * _zoom + _pan.y();
    const double h = sec.height;
    const bool otoceny = _zrk.has_value();
    auto bod = [&](double xx, double yy) {
        if (otoceny) {
            xx = sec.width - xx;
            yy = h - yy;
        }
        return QPointF(X0 + sy * xx, bottom - sy * yy);
    };
    p.pero(pal.pero(pal.FG, 2));
    if (sec.kind == QLatin1String("ring")) {
        const QPointF c = bod(sec.diameters.first / 2, sec.diameters.first / 2);
        for (const double d : {sec.diameters.first, sec.diameters.second}) {
            if (d > 0) {
                p.elipsa(c, sy * d / 2, sy * d / 2);
            }
        }
    } else {
        const double tf = _hdr ? _hdr->flange_thickness : 0.0;
        std::optional<QPainterPath> clip;
        if (!_bez_pasnic.empty() && tf > 0) {
            const double ya = _bez_pasnic.count(QStringLiteral("u")) ? std::max(tf, _dno_stojiny) + 0.3 : -1.0;
            const double yb = _bez_pasnic.count(QStringLiteral("o")) ? h - tf - 0.3 : h + 1.0;
            QPainterPath c;
            c.addRect(QRectF(bod(-1, ya), bod(sec.width + 1, yb)).normalized());
            clip = c;
        }
        for (const auto &poly : sec.polygons) {
            if (poly.empty()) {
                continue;
            }
            QPainterPath path;
            path.moveTo(bod(poly.front().first, poly.front().second));
            for (std::size_t i = 1; i < poly.size(); ++i) {
                path.lineTo(bod(poly[i].first, poly[i].second));
            }
            path.closeSubpath();
            if (clip) {
                for (const QPolygonF &q : path.intersected(*clip).toSubpathPolygons()) {
                    p.polygon(q);
                }
            } else {
                p.cesta(path);
            }
        }
    }
    p.pero(pal.pero(pal.AXIS, 1, Qt::DashDotLine));
    const QPointF A = bod(0, h / 2), B = bod(sec.width, h / 2);
    p.ciara({std::min(A.x(), B.x()) - 6, A.y()}, {std::max(A.x(), B.x()) + 6, A.y()});

    p.pero(pal.pero(pal.DIM));
    const QFontMetricsF fm = p.metriky();
    const QPointF c0 = bod(0, 0), c1 = bod(sec.width, h);
    const double x_l = std::min(c0.x(), c1.x()), x_r = std::max(c0.x(), c1.x());
    const double y_t = std::min(c0.y(), c1.y()), y_b = std::max(c0.y(), c1.y());
    auto ciarka = [&](double x, double y) { p.ciara({x - CIARKA, y + CIARKA}, {x + CIARKA, y - CIARKA}); };
    const QString ws = g(sec.width);
    const double ww = fm.horizontalAdvance(ws);
    if (x_r - x_l >= ww + 4) {
        const double yd = y_b + 12;
        p.ciara({x_l, yd}, {x_r, yd});
        for (const double x : {x_l, x_r}) {
            p.ciara({x, y_b + MEDZERA}, {x, yd + PRESAH});
            ciarka(x, yd);
        }
        p.text(QPointF((x_l + x_r) / 2 - ww / 2, yd - 3), ws);
    }
    if (y_b - y_t >= 11) {
        const double xd = x_r + 12;
        p.ciara({xd, y_t}, {xd, y_b});
        for (const double y : {y_t, y_b}) {
            p.ciara({x_r + MEDZERA, y}, {xd + PRESAH, y});
            ciarka(xd, y);
        }
        p.text(QPointF(xd + 5, (y_t + y_b) / 2 + 4), g(h));
    }
}

void Nc1Pohlad::kresli_zlom(Platno &p, double X, double top, double bot) const
{
    const Paleta &pal = paleta();
    p.vypln(QRectF(X - 5, top - 2, 10, (bot - top) + 4), pal.BG);
    p.pero(pal.pero(pal.FG, 1));
    const double m = (top + bot) / 2.0;
    for (const double dx : {-4.0, 4.0}) {
        QPainterPath path;
        path.moveTo(X + dx, top - 6);
        path.lineTo(X + dx, m - 5);
        path.lineTo(X + dx + 3, m - 2);
        path.lineTo(X + dx - 3, m + 2);
        path.lineTo(X + dx, m + 5);
        path.lineTo(X + dx, bot + 6);
        p.cesta(path);
    }
}

void Nc1Pohlad::zozadu_ciary(DrawingModel &m)
{
    const bool vymen_typ = je(m.type_code, "U") || je(m.type_code, "C") || je(m.type_code, "L");
    for (FaceView &v : m.views) {
        for (auto &a : v.aux) {
            a.y = v.width - a.y;
            if ((je(v.face, "v") || je(v.face, "h")) && vymen_typ) {
                if (je(a.style, "thin")) {
                    a.style = QStringLiteral("dashed");
                } else if (je(a.style, "dashed")) {
                    a.style = QStringLiteral("thin");
                }
            }
        }
    }
}

} // namespace nc1_kreslenie
