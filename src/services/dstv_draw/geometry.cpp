#include "services/dstv_draw/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace dstv_draw::geometry {

QStringList EXPECTED_FACES(const QString &type_code)
{
    using L = QLatin1String;
    if (type_code == L("I") || type_code == L("U") || type_code == L("C")) {
        return {QStringLiteral("o"), QStringLiteral("v"), QStringLiteral("u")};
    }
    if (type_code == L("L") || type_code == L("T")) {
        return {QStringLiteral("v"), QStringLiteral("u")};
    }
    if (type_code == L("M")) {
        return {QStringLiteral("o"), QStringLiteral("v"), QStringLiteral("u"), QStringLiteral("h")};
    }
    if (type_code == L("RO") || type_code == L("RU")) {
        return {QStringLiteral("v")};
    }
    if (type_code == L("B")) {
        return {QStringLiteral("v"), QStringLiteral("h")};
    }
    return {};
}

const QStringList &STACK_ORDER()
{
    static const QStringList poradie{QStringLiteral("o"), QStringLiteral("v"), QStringLiteral("u"),
                                     QStringLiteral("h")};
    return poradie;
}

bool SINGLE_WALL_TYPES(const QString &type_code)
{
    using L = QLatin1String;
    return type_code == L("U") || type_code == L("L") || type_code == L("I") || type_code == L("T") ||
           type_code == L("C");
}

double face_width(const QString &code, const QString &face, const model::Header &hdr)
{
    if (face == QLatin1String("v") || face == QLatin1String("h")) {
        return code == QLatin1String("RO") ? std::numbers::pi * hdr.height : hdr.height;
    }
    if (face == QLatin1String("o") || face == QLatin1String("u")) {
        return hdr.width;
    }
    return 0.0;
}

} // namespace dstv_draw::geometry

namespace dstv_draw::geometry {

namespace {
double hrubka(const model::Header &hdr)
{
    return hdr.flange_thickness != 0.0 ? hdr.flange_thickness : hdr.web_thickness;
}
bool je(const QString &a, const char *b)
{
    return a == QLatin1String(b);
}
AuxLine ciara(double y, const char *styl)
{
    return AuxLine{y, QString::fromLatin1(styl)};
}
} // namespace

std::vector<Dvojica> scanline_segments(const std::vector<model::Contour> &contours, double y)
{
    std::vector<Dvojica> segments;
    for (const model::Contour &c : contours) {
        const auto &pts = c.points;
        if (pts.size() < 3) {
            continue;
        }
        const std::size_t n = pts.size();
        const bool uzavrety = pts.front().x == pts.back().x && pts.front().y == pts.back().y;
        const std::size_t hrany = uzavrety ? n - 1 : n;
        std::vector<double> xs;
        for (std::size_t i = 0; i < hrany; ++i) {
            const auto &a = pts[i];
            const auto &b = pts[(i + 1) % n];
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
                const double t = (y - a.y) / (b.y - a.y);
                xs.push_back(a.x + t * (b.x - a.x));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            segments.emplace_back(xs[i], xs[i + 1]);
        }
    }
    std::sort(segments.begin(), segments.end());
    return segments;
}

namespace detail {

std::vector<AuxLine> aux_lines(const QString &code, const QString &face, const model::Header &hdr)
{
    const double h = hdr.height, b = hdr.width, tf = hdr.flange_thickness, tw = hdr.web_thickness;
    const double t = hrubka(hdr);
    const bool v = je(face, "v"), h_ = je(face, "h"), o = je(face, "o"), u = je(face, "u");
    std::vector<AuxLine> out;
    if (je(code, "I") || je(code, "U") || je(code, "C")) {
        if (v) {
            if (tf > 0) {
                out.push_back(ciara(tf, "thin"));
                out.push_back(ciara(h - tf, "thin"));
            }
            out.push_back(ciara(h / 2.0, "axis"));
        } else if (o || u) {
            if (je(code, "I")) {
                if (tw > 0) {
                    out.push_back(ciara((b - tw) / 2.0, "dashed"));
                    out.push_back(ciara((b + tw) / 2.0, "dashed"));
                }
                out.push_back(ciara(b / 2.0, "axis"));
            } else if (tw > 0) {
                out.push_back(ciara(tw, "dashed"));
            }
        }
    } else if (je(code, "L")) {
        if ((v || u) && t > 0) {
            out.push_back(ciara(t, "thin"));
        }
    } else if (je(code, "M")) {
        const double w = (v || h_) ? h : b;
        if (v || h_ || o || u) {
            if (t > 0) {
                out.push_back(ciara(t, "dashed"));
                out.push_back(ciara(w - t, "dashed"));
            }
            out.push_back(ciara(w / 2.0, "axis"));
        }
    }
    return out;
}

std::optional<Section> section(const QString &code, const model::Header &hdr)
{
    const double h = hdr.height, b = hdr.width, tf = hdr.flange_thickness, tw = hdr.web_thickness;
    const double t = hrubka(hdr);
    if (h <= 0) {
        return std::nullopt;
    }
    auto poly = [&](std::vector<Dvojica> body) {
        Section s{QStringLiteral("poly"), b, h, {}, {0.0, 0.0}};
        s.polygons.push_back(std::move(body));
        return s;
    };
    if (je(code, "I") && b > 0) {
        if (tf <= 0 || tw <= 0) {
            return std::nullopt;
        }
        const double x1 = (b - tw) / 2.0, x2 = (b + tw) / 2.0;
        return poly({{0, 0},
                     {b, 0},
                     {b, tf},
                     {x2, tf},
                     {x2, h - tf},
                     {b, h - tf},
                     {b, h},
                     {0, h},
                     {0, h - tf},
                     {x1, h - tf},
                     {x1, tf},
                     {0, tf}});
    }
    if ((je(code, "U") || je(code, "C")) && b > 0) {
        if (tf <= 0 || tw <= 0) {
            return std::nullopt;
        }
        return poly({{0, 0}, {b, 0}, {b, tf}, {tw, tf}, {tw, h - tf}, {b, h - tf}, {b, h}, {0, h}});
    }
    if (je(code, "L") && b > 0) {
        if (t <= 0) {
            return std::nullopt;
        }
        return poly({{0, 0}, {b, 0}, {b, t}, {t, t}, {t, h}, {0, h}});
    }
    if (je(code, "M") && b > 0) {
        Section s = poly({{0, 0}, {b, 0}, {b, h}, {0, h}});
        if (0 < t && t < std::min(b, h) / 2.0) {
            s.polygons.push_back({{t, t}, {b - t, t}, {b - t, h - t}, {t, h - t}});
        }
        return s;
    }
    if (je(code, "RO")) {
        return Section{QStringLiteral("ring"), h, h, {}, {h, t > 0 ? std::max(h - 2.0 * t, 0.0) : 0.0}};
    }
    if (je(code, "RU")) {
        return Section{QStringLiteral("ring"), h, h, {}, {h, 0.0}};
    }
    if (je(code, "B") && b > 0) {
        return poly({{0, 0}, {b, 0}, {b, h}, {0, h}});
    }
    return std::nullopt;
}

namespace {
// The outline of greatest x extent, the first of equals.
const model::Contour *najdlhsi(const std::vector<model::Contour> &obrysy)
{
    const model::Contour *best = nullptr;
    for (const model::Contour &c : obrysy) {
        if (!best || c.x_max() - c.x_min() > best->x_max() - best->x_min()) {
            best = &c;
        }
    }
    return best;
}
} // namespace

void attach_angle(FaceView &view, double deg, bool at_end, bool allow_edge)
{
    if (std::abs(deg) < 1e-9 || view.outlines.empty()) {
        return;
    }
    const model::Contour &hlavny = *najdlhsi(view.outlines);
    const auto &pts = hlavny.points;
    if (pts.empty()) {
        return;
    }
    double ext = pts.front().x;
    for (const auto &p : pts) {
        ext = at_end ? std::max(ext, p.x) : std::min(ext, p.x);
    }
    const model::ContourPoint *roh = nullptr;
    for (const auto &p : pts) {
        if (std::abs(p.x - ext) < 0.01 && (!roh || p.y < roh->y)) {
            roh = &p;
        }
    }
    DimAngle d{roh->x, roh->y, deg, at_end, std::nullopt};
    if (allow_edge) {
        std::vector<Dvojica> ring;
        for (const auto &p : pts) {
            ring.emplace_back(p.x, p.y);
        }
        if (ring.front() != ring.back()) {
            ring.push_back(ring.front());
        }
        double best = 0.5;
        auto skus = [&](const Dvojica &koniec, const Dvojica &sused) {
            if (std::abs(koniec.first - d.x) < 1e-6 && std::abs(koniec.second - d.y) < 1e-6 &&
                std::abs(sused.second - koniec.second) > best) {
                best = std::abs(sused.second - koniec.second);
                d.edge = sused;
            }
        };
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            skus(ring[i], ring[i + 1]);
            skus(ring[i + 1], ring[i]);
        }
    }
    view.angle_dims.push_back(d);
}

std::optional<SawCutEnd> saw_double_cut(const model::Contour &outline, bool at_end)
{
    std::vector<Dvojica> pts;
    for (const auto &p : outline.points) {
        pts.emplace_back(p.x, p.y);
    }
    if (pts.size() >= 2 && pts.front() == pts.back()) {
        pts.pop_back();
    }
    if (pts.size() < 3) {
        return std::nullopt;
    }
    double ext = pts.front().first, y_lo = pts.front().second, y_hi = y_lo;
    for (const auto &[x, y] : pts) {
        ext = at_end ? std::max(ext, x) : std::min(ext, x);
        y_lo = std::min(y_lo, y);
        y_hi = std::max(y_hi, y);
    }
    std::vector<std::size_t> idx;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (std::abs(pts[i].first - ext) < 0.01) {
            idx.push_back(i);
        }
    }
    if (idx.size() != 1) {
        return std::nullopt;
    }
    const std::size_t i = idx.front();
    const Dvojica tip = pts[i];
    if (tip.second < y_lo + 0.5 || tip.second > y_hi - 0.5) {
        return std::nullopt;
    }
    const Dvojica nb1 = pts[(i + pts.size() - 1) % pts.size()];
    const Dvojica nb2 = pts[(i + 1) % pts.size()];
    if (std::abs(tip.second - nb1.second) < 0.5 || std::abs(tip.second - nb2.second) < 0.5) {
        return std::nullopt;
    }
    const bool prvy = std::abs(tip.second - nb1.second) >= std::abs(tip.second - nb2.second);
    const Dvojica hlavny = prvy ? nb1 : nb2;
    const Dvojica kratky = prvy ? nb2 : nb1;
    SawCutEnd out{at_end, tip, {}};
    for (const auto &[n_, other] : {std::pair{hlavny, kratky}, std::pair{kratky, hlavny}}) {
        const double dy = tip.second - n_.second;
        const double scale = (other.second - tip.second) / dy;
        const double ext_x = tip.first + (tip.first - n_.first) * scale;
        out.variants.push_back(SawVariant{n_, tip, {ext_x, other.second}, other, ext_x});
    }
    return out;
}

model::Contour rect_contour(const QString &face, double length, double width)
{
    model::Contour c{QStringLiteral("AK"), face, {}};
    for (const auto &[x, y] : {Dvojica{0.0, 0.0}, Dvojica{length, 0.0}, Dvojica{length, width}, Dvojica{0.0, width},
                               Dvojica{0.0, 0.0}}) {
        model::ContourPoint p;
        p.x = x;
        p.y = y;
        c.points.push_back(p);
    }
    return c;
}

Rozsah bbox(const std::vector<model::Contour> &contours)
{
    Rozsah r{contours.front().x_min(), contours.front().x_max(), contours.front().y_min(), contours.front().y_max(),
             0};
    for (const model::Contour &c : contours) {
        r.x_min = std::min(r.x_min, c.x_min());
        r.x_max = std::max(r.x_max, c.x_max());
        r.y_min = std::min(r.y_min, c.y_min());
        r.y_max = std::max(r.y_max, c.y_max());
        r.body += qsizetype(c.points.size());
    }
    return r;
}

bool rovnake_obrysy(const std::vector<model::Contour> &a, const std::vector<model::Contour> &b)
{
    auto body = [](const model::Contour &c) {
        std::vector<std::tuple<double, double, double>> out;
        for (const auto &p : c.points) {
            out.emplace_back(p.x, p.y, p.radius);
        }
        if (out.size() >= 2 && std::get<0>(out.front()) == std::get<0>(out.back()) &&
            std::get<1>(out.front()) == std::get<1>(out.back())) {
            out.pop_back();
        }
        return out;
    };
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (body(a[i]) != body(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace detail

} // namespace dstv_draw::geometry
