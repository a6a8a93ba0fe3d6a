// The preview's interaction: measuring modes, the selected hole, the mouse
// (zoom about the mouse point, pan, clicks, picking, snapping), the mappings
// between widget pixels and face millimetres, and the drawing of measurements.
// Everything measured is computed from millimetres, never from the screen,
// so the numbers stay true on parts shortened by breaks.
#include "core/cisla.h"
#include "preview/nc1_kreslenie.h"
#include "services/dstv_draw/obrys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

namespace nc1_kreslenie {

using dstv_draw::model::Contour;
namespace obrys = dstv_draw::obrys;

namespace {
constexpr double PI = std::numbers::pi;

double manhattan(const QPointF &d)
{
    return std::abs(d.x()) + std::abs(d.y());
}

QString f2(double x)
{
    return cisla::f(x, 2);
}

QString f1(double x)
{
    return cisla::f(x, 1);
}

void tucne(Platno &p, double body)
{
    QFont f = p.pismo();
    f.setPointSizeF(body);
    f.setBold(true);
    p.pismo(f);
}

// A label on its background: the rectangle around the text, no frame.
void stitok(Platno &p, const QPointF &pos, const QString &t)
{
    const Paleta &pal = paleta();
    const QFontMetrics fm(p.pismo());
    p.vypln(QRectF(pos.x() - 3, pos.y() - fm.ascent() - 2, fm.horizontalAdvance(t) + 6, fm.height() + 4),
            pal.POPIS_BG);
    p.pero(pal.pero(pal.ADD));
    p.text(pos, t);
}

// The side views of a tube show heights, not the shell's y: a point there has
// no NC1 place of its own.
bool bod_v_nc1(const FaceView &v)
{
    return v.nazov.isEmpty() && v.outlines_visible;
}
} // namespace

// ---- modes, selection, keyboard

void Nc1Pohlad::zrus_meranie()
{
    _mer_a.reset();
    _mer_b.reset();
    _mer_c.reset();
    _mer_kurzor.reset();
    _mer_body.clear();
    _mer_diera.reset();
}

void Nc1Pohlad::nastav_meranie(const QString &rezim)
{
    _meranie = rezim;
    zrus_meranie();
    setCursor(_meranie.isEmpty() ? Qt::ArrowCursor : Qt::CrossCursor);
    update();
}

QString Nc1Pohlad::napoveda() const
{
    if (_meranie.isEmpty()) {
        return {};
    }
    static const std::map<QString, std::pair<const char *, const char *>> rezimy{
        {QStringLiteral("volne"), {"Meranie: vzdialenosť", nullptr}},
        {QStringLiteral("x"), {"Meranie: len v osi X", nullptr}},
        {QStringLiteral("y"), {"Meranie: len v osi Y", nullptr}},
        {QStringLiteral("uhol"), {"Meranie: uhol", " — klik bod A, klik vrchol, klik bod B (po 2 bodoch sklon k osi X)"}},
        {QStringLiteral("bod"), {"Meranie: súradnice bodu", " — klik bod: súradnice NC1 a vzdialenosť od hrán"}},
        {QStringLiteral("diera"),
         {"Meranie: info o diere", " — klik na dieru: Ø, typ, súradnice NC1, vzdialenosť od hrán"}},
        {QStringLiteral("roztec"),
         {"Meranie: rozteč (reťaz)", " — klikaj body za sebou (diery, rohy), dĺžky úsekov a súčet"}},
    };
    const auto it = rezimy.find(_meranie);
    const QString titul = it == rezimy.end() ? QString() : nc1_kreslenie::tr(it->second.first);
    const QString pokyn = it != rezimy.end() && it->second.second ? nc1_kreslenie::tr(it->second.second)
                                                                   : nc1_kreslenie::tr(QStringLiteral(" — klik bod A, klik bod B"));
    return titul + pokyn + nc1_kreslenie::tr(QStringLiteral(" (prichytí sa k rohu / stredu diery); pravé tlačidlo alebo Esc zruší"));
}

void Nc1Pohlad::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && !_meranie.isEmpty()) {
        zrus_meranie();
        update();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---- screen and part coordinates

template <class F> std::optional<Zasah> Nc1Pohlad::zasah_pasu(const QPointF &q, F zhoda) const
{
    for (const Pas &pas : _pasy) {
        if (!zhoda(pas)) {
            continue;
        }
        const double x = fx_inv((q.x() - _x0) / _sx);
        const double y = pas.y_dir < 0 ? (q.y() - pas.top) / _sy : (pas.bottom - q.y()) / _sy;
        return Zasah{pas.face, x, y, q};
    }
    return std::nullopt;
}

std::optional<Zasah> Nc1Pohlad::na_mm(const QPointF &pos) const
{
    if (_sx <= 0 || _sy <= 0 || _zoom <= 0) {
        return std::nullopt;
    }
    const QPointF q = (pos - _pan) / _zoom;
    if (auto z = zasah_pasu(q, [&](const Pas &p) { return p.top - 6 <= q.y() && q.y() <= p.bottom + 6; })) {
        return z;
    }
    if (_meranie.isEmpty() || (!_mer_a && _mer_body.empty())) {
        return std::nullopt;
    }
    const QString face0 = _mer_a ? _mer_a->face : _mer_body.back().face;
    return zasah_pasu(q, [&](const Pas &p) { return p.face == face0; });
}

std::optional<QPointF> Nc1Pohlad::na_obrazovku(const QString &face, double x, double y) const
{
    for (const Pas &pas : _pasy) {
        if (pas.face == face) {
            const double Y = pas.y_dir < 0 ? pas.top + _sy * y : pas.bottom - _sy * y;
            return QPointF(_x0 + _sx * fx(x), Y) * _zoom + _pan;
        }
    }
    return std::nullopt;
}

std::optional<Vyber> Nc1Pohlad::bod_nc1(const QPointF &pos) const
{
    const auto z = na_mm(pos);
    if (!z || !_model) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < _pasy.size() && i < _model->views.size(); ++i) {
        if (_pasy[i].face == z->face) {
            if (!bod_v_nc1(_model->views[i])) {
                return std::nullopt;
            }
            break;
        }
    }
    return na_nc1(z->face, z->x, z->y);
}

// ---- hole picking: distances in drawn layout pixels to the hole's axis
// (a slot's whole length), caught within its drawn radius (at least 3) + 5.

namespace {
// Distance in layout pixels from (X, y) to the segment of a hole's centre
// line, x already drawn (break mapping applied).
double vzdialenost_diery(double X, double y, double hx0, double hx1, double hy0, double hy1, double sx, double sy)
{
    const double dx = (hx1 - hx0) * sx, dy = (hy1 - hy0) * sy;
    const double L2 = dx * dx + dy * dy;
    double t = 0.0;
    if (L2 > 1e-12) {
        t = std::clamp(((X - hx0) * sx * dx + (y - hy0) * sy * dy) / L2, 0.0, 1.0);
    }
    const double px = hx0 + t * (hx1 - hx0), py = hy0 + t * (hy1 - hy0);
    return std::hypot((px - X) * sx, (py - y) * sy);
}
} // namespace

std::optional<Vyber> Nc1Pohlad::trafena(const QPointF &pos) const
{
    const auto hit = na_mm(pos);
    if (!hit || !_model) {
        return std::nullopt;
    }
    std::optional<Vyber> best;
    double bd = 1e9;
    const double X = fx(hit->x);
    for (const FaceView &v : _model->views) {
        if (v.face != hit->face) {
            continue;
        }
        for (const Hole &h : v.holes) {
            const double sdx = h.slot ? h.slot_dx : 0.0, sdy = h.slot ? h.slot_dy : 0.0;
            const double d = vzdialenost_diery(X, hit->y, fx(h.x), fx(h.x + sdx), h.y, h.y + sdy, _sx, _sy);
            const double R = std::max(3.0, _sy * h.diameter / 2.0) + 5;
            if (d <= R && d < bd) {
                best = na_nc1(hit->face, h.x, h.y, sdy);
                bd = d;
            }
        }
    }
    return best;
}

std::optional<DieraPlochy> Nc1Pohlad::diera_pod(const QPointF &pos) const
{
    const auto hit = na_mm(pos);
    if (!hit || !_model) {
        return std::nullopt;
    }
    std::optional<DieraPlochy> best;
    double bd = 1e9;
    const double X = fx(hit->x);
    for (const FaceView &v : _model->views) {
        if (v.face != hit->face) {
            continue;
        }
        for (const Hole &h : diery_pohladu(v)) {
            const double sdx = h.slot ? h.slot_dx : 0.0, sdy = h.slot ? h.slot_dy : 0.0;
            const double d = vzdialenost_diery(X, hit->y, fx(h.x), fx(h.x + sdx), h.y, h.y + sdy, _sx, _sy);
            const double R = std::max(3.0, _sy * h.diameter / 2.0) + 5;
            if (d <= R && d < bd) {
                best = DieraPlochy{hit->face, h};
                bd = d;
            }
        }
    }
    return best;
}

// ---- snapping

std::optional<BodPlochy> Nc1Pohlad::prichyt(const QPointF &pos) const
{
    const auto hit = na_mm(pos);
    if (!hit || !_model) {
        return std::nullopt;
    }
    const double kx = _sx * _zoom, ky = _sy * _zoom, X = fx(hit->x), y = hit->y;
    std::optional<BodPlochy> best;
    double bd = 10.0;
    std::vector<std::pair<Dvojica, Dvojica>> hrany;
    auto skus = [&](double bx, double by) {
        const double d = std::hypot((fx(bx) - X) * kx, (by - y) * ky);
        if (d < bd) {
            best = BodPlochy{hit->face, bx, by};
            bd = d;
        }
    };
    for (const FaceView &v : _model->views) {
        if (v.face != hit->face) {
            continue;
        }
        for (const auto *zoznam : {&v.outlines, &v.cutouts}) {
            for (const Contour &c : *zoznam) {
                const auto pts = obrys::body_obrysu(c);
                for (std::size_t i = 0; i < pts.size(); ++i) {
                    skus(pts[i].x, pts[i].y);
                    const auto &q = pts[(i + 1) % pts.size()];
                    hrany.push_back({{pts[i].x, pts[i].y}, {q.x, q.y}});
                }
            }
        }
        for (const Hole &h : v.holes) {
            const double sdx = h.slot ? h.slot_dx : 0.0, sdy = h.slot ? h.slot_dy : 0.0;
            skus(h.x + sdx / 2, h.y + sdy / 2);
        }
    }
    if (best) {
        return best;
    }
    bd = 6.0;
    for (const auto &[A, C] : hrany) {
        const double ax = fx(A.first), cx = fx(C.first);
        const double dx = (cx - ax) * kx, dy = (C.second - A.second) * ky;
        const double L2 = dx * dx + dy * dy;
        const double t = L2 < 1e-9 ? 0.0 : std::clamp(((X - ax) * kx * dx + (y - A.second) * ky * dy) / L2, 0.0, 1.0);
        const double px = ax + t * (cx - ax), py = A.second + t * (C.second - A.second);
        const double d = std::hypot((px - X) * kx, (py - y) * ky);
        if (d < bd) {
            best = BodPlochy{hit->face, fx_inv(px), py};
            bd = d;
        }
    }
    return best ? best : BodPlochy{hit->face, hit->x, hit->y};
}

// ---- mouse and wheel

void Nc1Pohlad::wheelEvent(QWheelEvent *e)
{
    const QPointF pos = e->position();
    const double k0 = e->angleDelta().y() > 0 ? 1.25 : 0.8;
    const double z = std::max(0.3, std::min(40.0, _zoom * k0));
    const double k = z / _zoom;
    _pan = pos - (pos - _pan) * k;
    _zoom = z;
    update();
}

void Nc1Pohlad::mousePressEvent(QMouseEvent *e)
{
    const QPointF pos = e->position();
    _press = pos;
    if (e->button() == Qt::MiddleButton || e->button() == Qt::RightButton ||
        (e->button() == Qt::LeftButton && !_uprava)) {
        _drag = pos - _pan;
    }
}

void Nc1Pohlad::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF pos = e->position();
    if (_drag && (!_press || manhattan(pos - *_press) > 4)) {
        _pan = pos - *_drag;
        update();
        return;
    }
    if (_meranie == QLatin1String("roztec") && !_mer_body.empty()) {
        _mer_kurzor = prichyt(pos);
        update();
        return;
    }
    const bool dvojbod = _meranie == QLatin1String("volne") || _meranie == QLatin1String("x") ||
                         _meranie == QLatin1String("y") || _meranie == QLatin1String("uhol");
    if (dvojbod && _mer_a && (!_mer_b || (_meranie == QLatin1String("uhol") && !_mer_c))) {
        _mer_kurzor = prichyt(pos);
        update();
    }
}

void Nc1Pohlad::mouseReleaseEvent(QMouseEvent *e)
{
    const QPointF pos = e->position();
    const bool posun = _press && manhattan(pos - *_press) > 4;
    _drag.reset();
    if (!_meranie.isEmpty() && !posun && e->button() == Qt::RightButton) {
        zrus_meranie();
        update();
        return;
    }
    if (posun || e->button() != Qt::LeftButton) {
        return;
    }
    if (_meranie == QLatin1String("diera")) {
        _mer_diera = diera_pod(pos);
        update();
        return;
    }
    if (!_meranie.isEmpty()) {
        const auto bod = prichyt(pos);
        if (!bod) {
            return;
        }
        if (_meranie == QLatin1String("bod")) {
            _mer_a = bod;
        } else if (_meranie == QLatin1String("roztec")) {
            if (!_mer_body.empty() && _mer_body.back().face != bod->face) {
                _mer_body.clear();
            }
            _mer_body.push_back(*bod);
        } else if (_meranie == QLatin1String("uhol")) {
            if (!_mer_a || _mer_c) {
                _mer_a = bod;
                _mer_b.reset();
                _mer_c.reset();
                _mer_kurzor.reset();
            } else if (!_mer_b) {
                _mer_b = bod;
            } else {
                _mer_c = bod;
                _mer_kurzor.reset();
            }
        } else if (!_mer_a || _mer_b) {
            _mer_a = bod;
            _mer_b.reset();
            _mer_kurzor.reset();
        } else {
            _mer_b = bod;
        }
        update();
        return;
    }
    if (const auto hit = trafena(pos)) {
        emit dieraKliknuta(hit->face, hit->x, hit->y);
        return;
    }
    if (!_uprava) {
        return;
    }
    if (const auto b = bod_nc1(pos)) {
        emit novaDiera(b->face, b->x, b->y);
    }
}

void Nc1Pohlad::mouseDoubleClickEvent(QMouseEvent *)
{
    cely();
}

// ---- measurement drawing

double Nc1Pohlad::sirka_plochy(const QString &face) const
{
    for (const Pas &pas : _pasy) {
        if (pas.face == face) {
            return pas.width;
        }
    }
    return 0.0;
}

QStringList Nc1Pohlad::kresli_od_hran(Platno &p, const QString &face, double x, double y) const
{
    const Paleta &pal = paleta();
    const auto P = na_obrazovku(face, x, y);
    const double L = _model ? _model->length : 0.0;
    const double w = sirka_plochy(face);
    if (!P) {
        return {};
    }
    const double X0 = _x0 * _zoom + _pan.x(), XL = X0 + _sx * _zoom * fx(L);
    const auto A0 = na_obrazovku(face, x, 0.0), AW = na_obrazovku(face, x, w);
    p.pero(pal.pero(pal.ADD, 1, Qt::DashLine));
    p.ciara({X0, P->y()}, {XL, P->y()});
    if (A0 && AW) {
        p.ciara({P->x(), A0->y()}, {P->x(), AW->y()});
    }
    p.pero(pal.pero(pal.ADD, 2));
    p.elipsa(*P, 4, 4);
    const Vyber n = na_nc1(face, x, y);
    return {nc1_kreslenie::tr(QStringLiteral("plocha {f}:  x = {x}   y = {y} mm"))
                .replace(QLatin1String("{f}"), n.face)
                .replace(QLatin1String("{x}"), f2(n.x))
                .replace(QLatin1String("{y}"), f2(n.y)),
            nc1_kreslenie::tr(QStringLiteral("od začiatku {x}  ·  od konca {k}"))
                .replace(QLatin1String("{x}"), f2(n.x))
                .replace(QLatin1String("{k}"), f2(L - n.x)),
            nc1_kreslenie::tr(QStringLiteral("od hrany y=0: {y}  ·  od druhej hrany: {w}"))
                .replace(QLatin1String("{y}"), f2(n.y))
                .replace(QLatin1String("{w}"), f2(w - n.y))};
}

void Nc1Pohlad::popis_box(Platno &p, const QPointF &pos, const QStringList &riadky, bool pod) const
{
    const Paleta &pal = paleta();
    tucne(p, 9.5);
    const QFontMetrics fm(p.pismo());
    int sirka = 0;
    for (const QString &r : riadky) {
        sirka = std::max(sirka, fm.horizontalAdvance(r));
    }
    const double w = sirka + 10, h = fm.height() * riadky.size() + 6;
    const double x = std::min(pos.x() + 12, width() - w - 4);
    const double y = pod ? std::min(pos.y() + 12 + fm.height() + 8, height() - h - 4) : std::max(pos.y() - h - 8, 4.0);
    p.vypln(QRectF(x, y, w, h), pal.POPIS_BG);
    p.pero(pal.pero(pal.ADD, 1));
    p.polygon(QPolygonF(QRectF(x, y, w, h)));
    for (int i = 0; i < riadky.size(); ++i) {
        p.text(QPointF(x + 5, y + 3 + fm.ascent() + i * fm.height()), riadky[i]);
    }
}

void Nc1Pohlad::kresli_uhol(Platno &p) const
{
    const Paleta &pal = paleta();
    if (!_mer_a) {
        return;
    }
    const BodPlochy a = *_mer_a;
    const std::optional<BodPlochy> v = _mer_b ? _mer_b : _mer_kurzor;
    const std::optional<BodPlochy> c = _mer_c ? _mer_c : (_mer_b ? _mer_kurzor : std::nullopt);
    const auto A = na_obrazovku(a.face, a.x, a.y);
    const auto V = v ? na_obrazovku(v->face, v->x, v->y) : std::nullopt;
    const auto C = c ? na_obrazovku(c->face, c->x, c->y) : std::nullopt;
    if (!A) {
        return;
    }
    p.pero(pal.pero(pal.ADD, 2));
    for (const auto &b : {A, V, C}) {
        if (b) {
            p.elipsa(*b, 4, 4);
        }
    }
    if (!V) {
        return;
    }
    p.ciara(*V, *A);
    tucne(p, 10);
    const double ux = a.x - v->x, uy = a.y - v->y;
    QString t;
    QPointF pos;
    if (!C) {
        const double sk = (ux != 0 || uy != 0) ? std::atan2(std::abs(uy), std::abs(ux)) * 180 / PI : 0.0;
        t = QStringLiteral("sklon ") + f2(sk) + QStringLiteral("° k osi X  (") + f2(90 - sk) + QStringLiteral("° k osi Y)");
        pos = QPointF((A->x() + V->x()) / 2 + 8, (A->y() + V->y()) / 2 - 8);
    } else {
        p.ciara(*V, *C);
        const double wx = c->x - v->x, wy = c->y - v->y;
        const double uhol = ((ux != 0 || uy != 0) && (wx != 0 || wy != 0))
                                ? std::atan2(std::abs(ux * wy - uy * wx), ux * wx + uy * wy) * 180 / PI
                                : 0.0;
        t = nc1_kreslenie::tr(QStringLiteral("uhol {u}°  (doplnok {d}°, od kolmice {k}°)"))
                .replace(QLatin1String("{u}"), f2(uhol))
                .replace(QLatin1String("{d}"), f2(180 - uhol))
                .replace(QLatin1String("{k}"), f2(std::abs(90 - uhol)));
        if (a.face != v->face || a.face != c->face) {
            t += nc1_kreslenie::tr(QStringLiteral("  (rôzne plochy!)"));
        }
        const double t1 = std::atan2(-(A->y() - V->y()), A->x() - V->x()) * 180 / PI;
        const double t2 = std::atan2(-(C->y() - V->y()), C->x() - V->x()) * 180 / PI;
        const double span = cisla::floor_mod(t2 - t1 + 540, 360.0) - 180;
        p.obluk(QRectF(V->x() - 26, V->y() - 26, 52, 52), int(t1 * 16), int(span * 16));
        const double m = (t1 + span / 2) * PI / 180;
        pos = QPointF(V->x() + 36 * std::cos(m), V->y() - 36 * std::sin(m));
    }
    stitok(p, pos, t);
}

void Nc1Pohlad::kresli_meranie(Platno &p) const
{
    const Paleta &pal = paleta();
    if (_meranie == QLatin1String("uhol")) {
        kresli_uhol(p);
        return;
    }
    if (_meranie == QLatin1String("bod")) {
        if (!_mer_a) {
            return;
        }
        const QStringList riadky = kresli_od_hran(p, _mer_a->face, _mer_a->x, _mer_a->y);
        const auto P = na_obrazovku(_mer_a->face, _mer_a->x, _mer_a->y);
        if (!riadky.isEmpty() && P) {
            popis_box(p, *P, riadky);
        }
        return;
    }
    if (_meranie == QLatin1String("diera")) {
        if (!_mer_diera) {
            return;
        }
        const QString &face = _mer_diera->face;
        const Hole &h = _mer_diera->hole;
        const double sdx = h.slot ? h.slot_dx : 0.0, sdy = h.slot ? h.slot_dy : 0.0;
        const double cx = h.x + sdx / 2, cy = h.y + sdy / 2;
        QStringList riadky = kresli_od_hran(p, face, cx, cy);
        if (riadky.isEmpty()) {
            return;
        }
        const Vyber n = na_nc1(face, h.x, h.y, sdy);
        static const std::map<QString, const char *> typy{
            {QStringLiteral("g"), "závit"}, {QStringLiteral("l"), "závit ľavý"},
            {QStringLiteral("s"), "zahĺbenie"}, {QStringLiteral("m"), "značka"}};
        const auto it = typy.find(h.hole_type);
        const QString typ = it == typy.end() ? QString() : nc1_kreslenie::tr(it->second);
        QString oval;
        if (h.slot) {
            oval = nc1_kreslenie::tr(QStringLiteral("  ovál +{dx}")).replace(QLatin1String("{dx}"), gn(h.slot_dx));
            if (sdy != 0.0) {
                oval += QStringLiteral("/") + gn(sdy);
            }
        }
        QString r0 = QStringLiteral("Ø ") + gn(h.diameter) + oval;
        if (!typ.isEmpty()) {
            r0 += QStringLiteral("  ") + typ;
        }
        if (h.depth != 0.0) {
            r0 += nc1_kreslenie::tr(QStringLiteral("  hĺbka {h}")).replace(QLatin1String("{h}"), gn(h.depth));
        }
        r0 += QStringLiteral("   (NC1: ") + n.face + QStringLiteral("  x ") + gn(n.x) + QStringLiteral("  y ") +
              gn(n.y) + QStringLiteral(")");
        riadky[0] = r0;
        if (h.slot) {
            riadky << nc1_kreslenie::tr(QStringLiteral("pri ovále: súradnice NC1 = stred prvého polkruhu"));
        }
        if (const auto P = na_obrazovku(face, cx, cy)) {
            popis_box(p, *P, riadky);
        }
        return;
    }
    if (_meranie == QLatin1String("roztec")) {
        std::vector<BodPlochy> retaz = _mer_body;
        if (_mer_kurzor && !_mer_body.empty() && _mer_kurzor->face == _mer_body.front().face) {
            retaz.push_back(*_mer_kurzor);
        }
        if (retaz.empty()) {
            return;
        }
        std::vector<QPointF> obr;
        for (const BodPlochy &b : retaz) {
            const auto q = na_obrazovku(b.face, b.x, b.y);
            if (!q) {
                return;
            }
            obr.push_back(*q);
        }
        tucne(p, 9);
        const QFontMetrics fm(p.pismo());
        double spolu = 0.0;
        for (std::size_t i = 0; i + 1 < retaz.size(); ++i) {
            const double dx = retaz[i + 1].x - retaz[i].x, dy = retaz[i + 1].y - retaz[i].y;
            const double d = std::hypot(dx, dy);
            spolu += d;
            const bool plna = i + 1 < _mer_body.size();
            p.pero(pal.pero(pal.ADD, 2, plna ? Qt::SolidLine : Qt::DashLine));
            p.ciara(obr[i], obr[i + 1]);
            const QString t = f1(std::abs(dx) > 0.05 && std::abs(dy) > 0.05 ? d : std::abs(dx) + std::abs(dy));
            const QPointF m = (obr[i] + obr[i + 1]) / 2;
            const double adv = fm.horizontalAdvance(t);
            const QRectF r(m.x() - adv / 2 - 3, m.y() - fm.height() - 4, adv + 6, fm.height() + 2);
            p.vypln(r, pal.POPIS_BG);
            p.pero(pal.pero(pal.ADD));
            p.text(QPointF(r.x() + 3, r.y() + fm.ascent() + 1), t);
        }
        p.pero(pal.pero(pal.ADD, 2));
        for (const QPointF &q : obr) {
            p.elipsa(q, 4, 4);
        }
        double sucet = 0.0;
        for (std::size_t i = 0; i < retaz.size(); ++i) {
            if (i > 0) {
                sucet += std::hypot(retaz[i].x - retaz[i - 1].x, retaz[i].y - retaz[i - 1].y);
            }
            const QString t = i == 0 ? QStringLiteral("0") : QStringLiteral("Σ ") + f1(sucet);
            const double adv = fm.horizontalAdvance(t);
            const QRectF r(obr[i].x() - adv / 2 - 3, obr[i].y() + 7, adv + 6, fm.height() + 2);
            p.vypln(r, pal.POPIS_BG);
            p.pero(pal.pero(pal.ADD));
            p.text(QPointF(r.x() + 3, r.y() + fm.ascent() + 1), t);
        }
        if (retaz.size() >= 2) {
            popis_box(p, obr.back(),
                      {nc1_kreslenie::tr(QStringLiteral("rozteč: {n} úsekov, spolu {s} mm"))
                           .replace(QLatin1String("{n}"), QString::number(retaz.size() - 1))
                           .replace(QLatin1String("{s}"), f2(spolu)),
                       nc1_kreslenie::tr(QStringLiteral("od prvého bodu: Δx {dx}  Δy {dy}"))
                           .replace(QLatin1String("{dx}"), f2(std::abs(retaz.back().x - retaz.front().x)))
                           .replace(QLatin1String("{dy}"), f2(std::abs(retaz.back().y - retaz.front().y)))},
                      true);
        }
        return;
    }
    // Two points: "volne", "x", "y".
    if (!_mer_a) {
        return;
    }
    const BodPlochy a = *_mer_a;
    const std::optional<BodPlochy> b = _mer_b ? _mer_b : _mer_kurzor;
    const auto A = na_obrazovku(a.face, a.x, a.y);
    if (!A) {
        return;
    }
    const auto B = b ? na_obrazovku(b->face, b->x, b->y) : std::nullopt;
    p.pero(pal.pero(pal.ADD, 2));
    p.elipsa(*A, 4, 4);
    if (B) {
        p.elipsa(*B, 4, 4);
    }
    if (!b || !B) {
        return;
    }
    const double dx = b->x - a.x, dy = b->y - a.y;
    const bool rozne = a.face != b->face;
    tucne(p, 10);
    QString t;
    QPointF pos;
    if (_meranie == QLatin1String("x") || (_meranie == QLatin1String("volne") && rozne)) {
        const double yk = std::min(A->y(), B->y()) - 14;
        p.pero(pal.pero(pal.ADD, 1, Qt::DashLine));
        p.ciara(*A, {A->x(), yk});
        p.ciara(*B, {B->x(), yk});
        p.pero(pal.pero(pal.ADD, 2));
        p.ciara({A->x(), yk}, {B->x(), yk});
        t = QStringLiteral("Δx = ") + f2(std::abs(dx)) + QStringLiteral(" mm");
        if (_meranie == QLatin1String("volne")) {
            t += nc1_kreslenie::tr(QStringLiteral("  (rôzne plochy — len x)"));
        }
        pos = QPointF((A->x() + B->x()) / 2 + 6, yk - 4);
    } else if (_meranie == QLatin1String("y")) {
        const double xk = std::max(A->x(), B->x()) + 14;
        p.pero(pal.pero(pal.ADD, 1, Qt::DashLine));
        p.ciara(*A, {xk, A->y()});
        p.ciara(*B, {xk, B->y()});
        p.pero(pal.pero(pal.ADD, 2));
        p.ciara({xk, A->y()}, {xk, B->y()});
        t = QStringLiteral("Δy = ") + f2(std::abs(dy)) + QStringLiteral(" mm");
        if (rozne) {
            t += nc1_kreslenie::tr(QStringLiteral("  (rôzne plochy!)"));
        }
        pos = QPointF(xk + 6, (A->y() + B->y()) / 2);
    } else {
        p.ciara(*A, *B);
        t = f2(std::hypot(dx, dy)) + QStringLiteral(" mm   (Δx ") + f2(std::abs(dx)) + QStringLiteral(", Δy ") +
            f2(std::abs(dy)) + QStringLiteral(")");
        pos = QPointF((A->x() + B->x()) / 2 + 8, (A->y() + B->y()) / 2 - 8);
    }
    stitok(p, pos, t);
}

} // namespace nc1_kreslenie
