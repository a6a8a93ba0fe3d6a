// Building the drawing model of one parsed NC1 part.
#include "core/cisla.h"
#include "services/dstv_draw/geometry.h"
#include "services/dstv_draw/plast.h"

#include <algorithm>
#include <cmath>

namespace dstv_draw::geometry {

namespace {
bool je(const QString &a, const char *b)
{
    return a == QLatin1String(b);
}
} // namespace

DrawingModel build_drawing_model(const model::Part &part)
{
    const model::Header &hdr = part.header;
    const QString code = hdr.type_code;

    double length = hdr.length;
    for (const model::Contour &c : part.contours) {
        length = std::max(length, c.x_max());
    }
    for (const model::Hole &h : part.holes) {
        length = std::max(length, h.x);
    }
    if (length <= 0) {
        length = 1.0;
    }

    const QStringList expected = EXPECTED_FACES(code);
    const bool merge_h = SINGLE_WALL_TYPES(code);
    QStringList faces;
    for (const QString &f : STACK_ORDER()) {
        if (merge_h && f == QLatin1String("h")) {
            continue;
        }
        const bool ma_konturu =
            std::any_of(part.contours.begin(), part.contours.end(), [&](const model::Contour &c) { return c.face == f; });
        const bool ma_dieru =
            std::any_of(part.holes.begin(), part.holes.end(), [&](const model::Hole &h) { return h.face == f; });
        if (ma_konturu || ma_dieru || expected.contains(f)) {
            faces << f;
        }
    }

    // A plate's back face is left out when it only repeats the outline of
    // face v point for point and carries no hole of its own.
    if (je(code, "B") && faces.contains(QStringLiteral("h"))) {
        const auto ak_v = part.contours_on(QStringLiteral("v"), QStringLiteral("AK"));
        const auto ak_h = part.contours_on(QStringLiteral("h"), QStringLiteral("AK"));
        if (!ak_v.empty() && !ak_h.empty() && part.holes_on(QStringLiteral("h")).empty() &&
            detail::rovnake_obrysy(ak_v, ak_h)) {
            faces.removeAll(QStringLiteral("h"));
        }
    }

    DrawingModel m;
    m.length = length;
    m.type_code = code;

    for (const QString &f : faces) {
        FaceView v;
        v.face = f;
        v.outlines = part.contours_on(f, QStringLiteral("AK"));
        v.cutouts = part.contours_on(f, QStringLiteral("IK"));
        v.holes = part.holes_on(f);
        if (merge_h && f == QLatin1String("v")) {
            const QString h = QStringLiteral("h");
            const auto ak_h = part.contours_on(h, QStringLiteral("AK"));
            // The other side of the web repeats face v unless its outline differs.
            if (!(!v.outlines.empty() && !ak_h.empty() && detail::rovnake_obrysy(v.outlines, ak_h))) {
                v.outlines.insert(v.outlines.end(), ak_h.begin(), ak_h.end());
            }
            const auto ik_h = part.contours_on(h, QStringLiteral("IK"));
            v.cutouts.insert(v.cutouts.end(), ik_h.begin(), ik_h.end());
            const auto bo_h = part.holes_on(h);
            v.holes.insert(v.holes.end(), bo_h.begin(), bo_h.end());
        }
        v.width = face_width(code, f, hdr);
        if (je(code, "RU") && !v.outlines.empty() &&
            std::all_of(v.outlines.begin(), v.outlines.end(),
                        [&](const model::Contour &c) { return c.y_max() - c.y_min() < v.width / 2.0; })) {
            v.outlines.clear();
        }
        if (v.outlines.empty()) {
            v.outlines.push_back(detail::rect_contour(f, length, v.width != 0.0 ? v.width : 1.0));
            v.synthesized = true;
        }
        const double D = hdr.height;
        if (je(code, "RO") && f == QLatin1String("v") && !v.synthesized && D > 0) {
            if (auto bok = plast::project_tube_view(v.outlines, v.cutouts, D)) {
                v.outlines = {bok->rect};
                v.cutouts.clear();
                v.overlay_solid = std::move(bok->overlay);
                v.hidden = std::move(bok->hidden);
                v.outlines_visible = false;
                v.width = D;
                for (model::Hole &h : v.holes) {
                    model::Hole n;
                    n.face = h.face;
                    n.x = h.x;
                    n.y = cisla::zaokruhli(plast::vyska(h.y, D), 2);
                    n.diameter = h.diameter;
                    n.hole_type = h.hole_type;
                    n.depth = h.depth;
                    n.slot = h.slot;
                    n.slot_dx = h.slot_dx;
                    n.slot_dy = h.slot_dy;
                    n.slot_angle = h.slot_angle;
                    h = n;
                }
            }
        }
        double y_extent = 0.0;
        bool prve = true;
        for (const model::Contour &c : v.outlines) {
            y_extent = prve ? c.y_max() : std::max(y_extent, c.y_max());
            prve = false;
        }
        for (const model::Hole &h : v.holes) {
            y_extent = std::max(y_extent, h.y);
        }
        v.width = std::max(v.width, y_extent);
        v.aux = detail::aux_lines(code, f, hdr);
        if ((je(code, "RO") || je(code, "RU")) && f == QLatin1String("v") && v.width > 0) {
            v.aux.push_back(AuxLine{v.width / 2.0, QStringLiteral("axis")});
        }
        v.y_dir = (f == QLatin1String("o") || f == QLatin1String("h")) ? -1 : 1;
        m.views.push_back(std::move(v));
    }

    const auto &ang = hdr.angles;
    auto hlavny = [&m]() -> FaceView & {
        for (FaceView &v : m.views) {
            if (v.face == QLatin1String("v")) {
                return v;
            }
        }
        return m.views.front();
    };
    if (!m.views.empty() && std::any_of(ang.begin(), ang.end(), [](double a) { return std::abs(a) > 1e-9; })) {
        const bool allow = !je(code, "RO");
        detail::attach_angle(hlavny(), ang[0], false, allow);
        detail::attach_angle(hlavny(), ang[1], true, allow);
        for (FaceView &v : m.views) {
            if (v.face == QLatin1String("o") || v.face == QLatin1String("u")) {
                detail::attach_angle(v, ang[2], false, true);
                detail::attach_angle(v, ang[3], true, true);
                break;
            }
        }
    }

    if (!m.views.empty() && (je(code, "I") || je(code, "U") || je(code, "L") || je(code, "T") || je(code, "C") ||
                             je(code, "M"))) {
        const FaceView &v = hlavny();
        const model::Contour *best = nullptr;
        for (const model::Contour &c : v.outlines) {
            if (!best || c.x_max() - c.x_min() > best->x_max() - best->x_min()) {
                best = &c;
            }
        }
        for (const bool koniec : {false, true}) {
            if (auto s = detail::saw_double_cut(*best, koniec)) {
                m.saw_ends.push_back(*s);
            }
        }
    }

    m.section = detail::section(code, hdr);
    return m;
}

} // namespace dstv_draw::geometry
