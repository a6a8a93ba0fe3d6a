#include "preview/nc1_data.h"

#include "core/cisla.h"
#include "core/texty.h"
#include "services/dstv_draw/parser.h"
#include "ui/ui_preklad.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace nc1_kreslenie {

using dstv_draw::model::Contour;
using dstv_draw::model::ContourPoint;
using dstv_draw::model::Part;

QString tr(const QString &text)
{
    return ui_preklad::tr(text);
}

QString g(double x)
{
    return cisla::g(x, 6);
}

BodPlochy otoc_bod(const Zrk &zrk, const QString &face, double x, double y, double sdy)
{
    if (face == QLatin1String("o") || face == QLatin1String("u")) {
        if (zrk.kod == QLatin1String("L")) {
            return {face, x, zrk.b - y - sdy};
        }
        return {face == QLatin1String("o") ? QStringLiteral("u") : QStringLiteral("o"), x, y};
    }
    QString f = face;
    if (zrk.kod == QLatin1String("M")) {
        if (face == QLatin1String("v")) {
            f = QStringLiteral("h");
        } else if (face == QLatin1String("h")) {
            f = QStringLiteral("v");
        }
    }
    return {f, x, zrk.h - y - sdy};
}

std::optional<Zrk> zrkadli_part(Part &part)
{
    auto &hd = part.header;
    if (hd.type_code == QLatin1String("RO") || hd.type_code == QLatin1String("RU") || hd.type_code.isEmpty()) {
        return std::nullopt;
    }
    const Zrk zrk{hd.type_code, hd.height, hd.width};
    for (Contour &c : part.contours) {
        const QString povodna = c.face;
        const bool zrkadlene_y = !((povodna == QLatin1String("o") || povodna == QLatin1String("u")) && zrk.kod != QLatin1String("L"));
        c.face = otoc_bod(zrk, povodna, 0.0, 0.0).face;
        for (ContourPoint &p : c.points) {
            const BodPlochy b = otoc_bod(zrk, povodna, p.x, p.y);
            p.x = b.x;
            p.y = b.y;
            const bool rohovy = p.y_suffix == QLatin1String("w") || p.y_suffix == QLatin1String("t");
            if (p.radius != 0.0 && !rohovy && c.kind != QLatin1String("AK") && zrkadlene_y) {
                p.radius = -p.radius;
            }
        }
    }
    for (auto &h : part.holes) {
        const double sdy = h.slot && h.slot_dy != 0.0 ? h.slot_dy : 0.0;
        const BodPlochy b = otoc_bod(zrk, h.face, h.x, h.y, sdy);
        h.face = b.face;
        h.x = b.x;
        h.y = b.y;
    }
    for (auto &m : part.markings) {
        const BodPlochy b = otoc_bod(zrk, m.face, m.x, m.y);
        m.face = b.face;
        m.x = b.x;
        m.y = b.y;
    }
    for (double &a : hd.angles) {
        a = -a;
    }
    return zrk;
}

std::pair<QStringList, QStringList> filtruj_varovania(const Part &part)
{
    static const QRegularExpression vzor(
        QStringLiteral(R"(^AK (\w+): y_(max|min) (-?[\d.]+) presahuje ocakavany rozmer (-?[\d.]+))"),
        QRegularExpression::UseUnicodePropertiesOption);
    QStringList chyby, info;
    for (const QString &w : part.warning_texts()) {
        const QRegularExpressionMatch m = vzor.match(w);
        if (!m.hasMatch()) {
            chyby << w;
            continue;
        }
        const QString face = m.captured(1);
        const auto hodnota = cisla::cislo(m.captured(3));
        const auto rozmer = cisla::cislo(m.captured(4));
        if (!hodnota || !rozmer) {
            chyby << w;
            continue;
        }
        const double presah = m.captured(2) == QLatin1String("max") ? *hodnota - *rozmer : -*hodnota;
        double r = 0.0;
        for (const Contour &c : part.contours) {
            if (c.face != face) {
                continue;
            }
            for (const ContourPoint &p : c.points) {
                if ((p.y_suffix == QLatin1String("t") || p.y_suffix == QLatin1String("w")) && p.radius != 0.0) {
                    r = std::max(r, std::abs(p.radius));
                }
            }
        }
        if (r != 0.0 && presah <= r + 0.01) {
            info << tr("odľahčenie rohu R{r} (plocha {face}) prechádza cez hranu profilu o {presah} mm — v poriadku")
                        .replace(QLatin1String("{r}"), g(r))
                        .replace(QLatin1String("{face}"), face)
                        .replace(QLatin1String("{presah}"), g(presah));
        } else {
            chyby << w;
        }
    }
    return {chyby, info};
}

namespace {
bool je_plocha(const QString &t)
{
    return t == QLatin1String("v") || t == QLatin1String("o") || t == QLatin1String("u") || t == QLatin1String("h");
}
bool je_zaciatok_bloku(const QString &s)
{
    return s.size() == 2 && s.at(0).unicode() >= 'A' && s.at(0).unicode() <= 'Z' && s.at(1).unicode() >= 'A' &&
           s.at(1).unicode() <= 'Z';
}
// One number of an NC1 row, the way the NC1 reader reads it: a decimal comma
// counts as a point and trailing letters (reference marks) are dropped.
std::optional<double> cislo(const QString &token)
{
    return dstv_draw::parser::detail::num(token).value;
}
} // namespace

std::vector<Ohyb> ohyby_z_textu(const QString &text)
{
    std::vector<Ohyb> out;
    QString blok;
    QString plocha = QStringLiteral("v");
    int hlavicka = 0;
    for (const QString &riadok : texty::splitlines(text)) {
        const QString s = riadok.trimmed();
        if (s.startsWith(QLatin1String("**"))) {
            continue;
        }
        if (hlavicka > 0) {
            --hlavicka;
            continue;
        }
        if (s.isEmpty()) {
            continue;
        }
        if (s == QLatin1String("ST")) {
            hlavicka = 24;
            continue;
        }
        if (s == QLatin1String("EN")) {
            break;
        }
        if (je_zaciatok_bloku(s)) {
            blok = s;
            plocha = QStringLiteral("v");
            continue;
        }
        if (blok != QLatin1String("KA")) {
            continue;
        }
        QStringList tok = texty::split(s);
        if (!tok.isEmpty() && je_plocha(tok.front())) {
            plocha = tok.takeFirst();
        }
        std::vector<double> c;
        for (const QString &t : tok) {
            const auto v = cislo(t);
            if (!v) {
                break;
            }
            c.push_back(*v);
        }
        if (c.size() < 5) {
            continue;
        }
        out.push_back(Ohyb{plocha, c[0], c[1], c[2], c[3], c[4], c.size() > 5 ? c[5] : 0.0});
    }
    return out;
}

std::optional<Dvojica> bod_riadku(const QString &line)
{
    QStringList tok = texty::split(line);
    if (!tok.isEmpty() && je_plocha(tok.front())) {
        tok.removeFirst();
    }
    if (tok.size() < 2) {
        return std::nullopt;
    }
    const auto x = cislo(tok[0]);
    const auto y = cislo(tok[1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return Dvojica{*x, *y};
}

std::vector<std::pair<QString, std::vector<Dvojica>>> pu_z_textu(const QString &text)
{
    std::vector<std::pair<QString, std::vector<Dvojica>>> out;
    QString blok;
    QString plocha = QStringLiteral("v");
    bool otvorena = false;
    for (const QString &riadok : texty::splitlines(text)) {
        const QString s = riadok.trimmed();
        if (s.isEmpty() || s.startsWith(QLatin1String("**"))) {
            continue;
        }
        if (je_zaciatok_bloku(s)) {
            blok = s;
            otvorena = false;
            continue;
        }
        if (blok != QLatin1String("PU")) {
            continue;
        }
        const QStringList tok = texty::split(s);
        if (!tok.isEmpty() && je_plocha(tok.front())) {
            plocha = tok.front();
            otvorena = false;
        }
        const auto b = bod_riadku(s);
        if (!b) {
            continue;
        }
        if (!otvorena) {
            out.emplace_back(plocha, std::vector<Dvojica>{});
            otvorena = true;
        }
        out.back().second.push_back(*b);
    }
    return out;
}

std::vector<UkosCiara> ukos_ciary(const Contour &c, double t)
{
    std::vector<Dvojica> v;
    for (const ContourPoint &p : c.points) {
        v.emplace_back(p.x, p.y);
    }
    if (v.size() >= 2 && std::hypot(v.front().first - v.back().first, v.front().second - v.back().second) < 1e-06) {
        v.pop_back();
    }
    const std::size_t n = v.size();
    if (n < 3) {
        return {};
    }
    double A = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        A += v[i].first * v[(i + 1) % n].second - v[(i + 1) % n].first * v[i].second;
    }
    const double zn = A > 0 ? 1.0 : -1.0;
    auto priesecnik = [](Dvojica p1, Dvojica p2, Dvojica p3, Dvojica p4) -> std::optional<Dvojica> {
        const double den = (p2.first - p1.first) * (p4.second - p3.second) - (p2.second - p1.second) * (p4.first - p3.first);
        if (std::abs(den) < 1e-09) {
            return std::nullopt;
        }
        const double u = ((p3.first - p1.first) * (p4.second - p3.second) - (p3.second - p1.second) * (p4.first - p3.first)) / den;
        return Dvojica{p1.first + u * (p2.first - p1.first), p1.second + u * (p2.second - p1.second)};
    };
    std::vector<UkosCiara> out;
    for (std::size_t i = 0; i < n; ++i) {
        const ContourPoint &riadok = c.points[i];
        if (std::abs(riadok.radius) > 1e-09) {
            continue;
        }
        const Dvojica a = v[i], b = v[(i + 1) % n];
        const double dl = std::hypot(b.first - a.first, b.second - a.second);
        const auto &ex = riadok.extra;
        for (std::size_t k = 0; k + 1 < ex.size(); k += 2) {
            const double phi = ex[k], Y = ex[k + 1];
            const double d = std::max(phi > 0 ? t - Y : Y, 0.0) * std::tan(std::min(std::abs(phi), 89.0) * std::numbers::pi / 180.0);
            if (std::abs(phi) < 1e-09 || d < 1e-06 || dl < 1e-09) {
                continue;
            }
            const double nx = -(b.second - a.second) / dl * zn * d;
            const double ny = (b.first - a.first) / dl * zn * d;
            const Dvojica a2{a.first + nx, a.second + ny}, b2{b.first + nx, b.second + ny};
            const Dvojica pred = v[(i + n - 1) % n], za = v[(i + 2) % n];
            out.push_back(UkosCiara{priesecnik(a2, b2, pred, a).value_or(a2), priesecnik(a2, b2, b, za).value_or(b2),
                                    phi > 0});
        }
    }
    return out;
}

Contour silueta_rury(const dstv_draw::model::Header &h)
{
    const double L = h.length, D = h.height, R = D / 2.0;
    auto sklon = [](double deg) { return std::tan(deg * std::numbers::pi / 180.0); };
    const double kz0 = sklon(h.angles[0]), kz1 = sklon(h.angles[1]), ky0 = sklon(h.angles[2]), ky1 = sklon(h.angles[3]);
    const double c0 = R * std::hypot(kz0, ky0);
    const double c1 = L - R * std::hypot(kz1, ky1);
    Contour out{QStringLiteral("AK"), QStringLiteral("v"), {}};
    for (const auto &[x, y] : {Dvojica{c0 - kz0 * R, 0}, Dvojica{c1 - kz1 * R, 0}, Dvojica{c1 + kz1 * R, D},
                               Dvojica{c0 + kz0 * R, D}, Dvojica{c0 - kz0 * R, 0}}) {
        ContourPoint p;
        p.x = x;
        p.y = y;
        out.points.push_back(p);
    }
    return out;
}

Skratenie skratenie(const dstv_draw::geometry::DrawingModel &m, const QRectF &rect,
                    const std::function<std::vector<double>(const QString &)> &ohyby_x,
                    std::optional<double> sirka_prierezu)
{
    Skratenie out;
    if (m.views.empty()) {
        return out;
    }
    const double L = m.length;
    const int n = int(m.views.size());
    double widths = 0.0;
    for (const auto &v : m.views) {
        widths += v.width;
    }
    double avail_w = rect.width() - ML - MR;
    const double avail_h = rect.height() - MT - MB - n * ROW - GAP * (n - 1);
    if (L <= 0 || widths <= 0 || avail_w <= 40 || avail_h <= 20) {
        return out;
    }
    double s = avail_h / widths;
    if (sirka_prierezu) {
        avail_w -= BOK_MEDZERA + *sirka_prierezu * s + 40;
    }
    if (L * s <= avail_w) {
        return out;
    }
    std::set<double> xs{0.0, L};
    for (const auto &v : m.views) {
        for (const auto *zoznam : {&v.outlines, &v.cutouts}) {
            for (const auto &c : *zoznam) {
                for (const auto &p : c.points) {
                    xs.insert(p.x);
                }
            }
        }
        for (const auto &h : v.holes) {
            const double r = h.diameter / 2.0;
            xs.insert(h.x - r);
            xs.insert(h.x + (h.slot ? h.slot_dx : 0.0) + r);
        }
        for (const auto &q : v.plast_diery) {
            xs.insert(q.hx - q.d / 2.0 - q.sdx);
            xs.insert(q.hx + q.d / 2.0 + q.sdx);
        }
        for (const double x : ohyby_x(v.face)) {
            xs.insert(x);
        }
    }
    std::vector<double> body;
    for (const double x : xs) {
        if (x < -0.01 || x > L + 0.01) {
            continue;
        }
        if (body.empty() || x > body.back() + 0.5) {
            body.push_back(x);
        }
    }
    std::vector<Dvojica> medzery;
    for (std::size_t i = 0; i + 1 < body.size(); ++i) {
        medzery.emplace_back(body[i], body[i + 1]);
    }
    constexpr double D = 46.0;
    std::vector<Dvojica> zlom;
    double pevne = 0.0;
    for (int it = 0; it < 8; ++it) {
        zlom.clear();
        pevne = 0.0;
        for (const auto &[a, b] : medzery) {
            if ((b - a) * s > 3 * D) {
                zlom.emplace_back(a, b);
            } else {
                pevne += b - a;
            }
        }
        const double k = double(zlom.size());
        if (zlom.empty() || pevne * s + k * D <= avail_w) {
            break;
        }
        if (pevne > 0 && avail_w > k * D * 1.5) {
            s = (avail_w - k * D) / pevne;
        } else {
            s *= 0.7;
        }
    }
    if (zlom.empty()) {
        return out;
    }
    const double zvysok = std::max(avail_w - pevne * s, double(zlom.size()) * D);
    double spolu = 0.0;
    for (const auto &[a, b] : zlom) {
        spolu += b - a;
    }
    std::map<Dvojica, double> dlzky;
    double sucet = 0.0;
    for (const auto &z : zlom) {
        dlzky[z] = std::max(D, zvysok * (z.second - z.first) / spolu);
        sucet += dlzky[z];
    }
    const double k = zvysok / sucet;
    double A = 0.0;
    for (const auto &z : medzery) {
        double dl = z.second - z.first;
        if (const auto it = dlzky.find(z); it != dlzky.end() && it->second * k / s < dl) {
            dl = it->second * k / s;
            out.zlomy.push_back(z);
        }
        out.segmenty.push_back(Segment{z.first, z.second, A, A + dl});
        A += dl;
    }
    return out;
}

double fx(const std::vector<Segment> &s, double x)
{
    if (s.empty()) {
        return x;
    }
    for (const Segment &g : s) {
        if (x <= g.b) {
            return g.b > g.a ? g.A + (x - g.a) * (g.B - g.A) / (g.b - g.a) : g.A;
        }
    }
    return s.back().B + (x - s.back().b);
}

double fx_inv(const std::vector<Segment> &s, double X)
{
    if (s.empty()) {
        return X;
    }
    if (X < s.front().A) {
        return s.front().a + (X - s.front().A);
    }
    for (const Segment &g : s) {
        if (X <= g.B) {
            return g.B > g.A ? g.a + (X - g.A) * (g.b - g.a) / (g.B - g.A) : g.a;
        }
    }
    return s.back().b + (X - s.back().B);
}

} // namespace nc1_kreslenie
