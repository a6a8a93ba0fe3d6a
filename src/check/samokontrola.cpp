#include "check/samokontrola.h"

#include "check/kontrola_vykresu.h"

#include "core/cisla.h"
#include "core/texty.h"
#include "readers/common/dxf_diery_pohlad.h"
#include "services/dstv_draw/parser.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace samokontrola {

using dstv_draw::model::Contour;
using dstv_draw::model::ContourPoint;
using dstv_draw::model::Hole;
using dstv_draw::model::Part;

const QString KOLIZIA_TELO = QStringLiteral("tak je to nakreslené, overiť");
const QString KOLIZIA_ZAOBLENIE = QStringLiteral("vrták/ razník overiť");

bool je_kolizia(const QString &sprava)
{
    return sprava.endsWith(KOLIZIA_TELO) || sprava.endsWith(KOLIZIA_ZAOBLENIE);
}

namespace {

QString g(double x)
{
    return cisla::g(x);
}

constexpr double PI = std::numbers::pi;

} // namespace

Vysledok skontroluj_nc1(const dxf_diery::Vysledok &r, const QString &text)
{
    QStringList chyby;
    QStringList pozor;
    const Part P = dstv_draw::parser::parse_text(text);
    const auto &H = P.header;

    // The reader's objections.
    for (const auto &w : P.warnings) {
        if (w.text.startsWith(QLatin1String("Subor nema")) &&
            (r.kod == QLatin1String("RO") || r.kod == QLatin1String("RU") || r.diery.empty())) {
            continue;
        }
        if (w.text.startsWith(QLatin1String(dstv_draw::parser::CONTOUR_REPAIRED))) {
            chyby << QStringLiteral("obrys AK pokrýva menej než 60 % dĺžky — čítačka ho zahodí");
        } else {
            chyby << QStringLiteral("čítačka NC1: ") + w.text;
        }
    }
    // The header against the record.
    if (std::abs(H.length - r.dlzka) > TOL || !(H.length > 0)) {
        chyby << QStringLiteral("hlavička: dĺžka ") + g(H.length) + QStringLiteral(" ≠ ") + g(r.dlzka);
    }
    if (!r.kod.isEmpty() && r.kod != H.type_code) {
        chyby << QStringLiteral("hlavička: typ ") + H.type_code + QStringLiteral(" ≠ ") + r.kod;
    }
    if (!(H.height > 0)) {
        chyby << QStringLiteral("hlavička: výška profilu 0");
    }
    if (H.quantity < 1) {
        chyby << QStringLiteral("hlavička: počet kusov 0");
    }
    const detail::Hodnoty hv = detail::hodnoty(P, r.kod);
    std::vector<Hole> diery_nc1;
    std::vector<Hole> zahl;
    detail::rozdel_diery(P, diery_nc1, zahl);

    // Counts of holes, countersinks and threads.
    if (diery_nc1.size() != r.diery.size()) {
        chyby << QStringLiteral("čítačka NC1 našla %1 dier, zapísaných %2")
                     .arg(diery_nc1.size())
                     .arg(r.diery.size());
    }
    const auto zahlbene = std::count_if(r.diery.begin(), r.diery.end(),
                                        [](const dxf_diery::Diera &d) { return d.zahlbenie.has_value(); });
    if (static_cast<qsizetype>(zahl.size()) != zahlbene) {
        chyby
            << QStringLiteral("čítačka NC1 našla %1 zahĺbení, zapísaných %2").arg(zahl.size()).arg(zahlbene);
    }
    for (const bool lavy : {false, true}) {
        const QString pismeno = lavy ? QStringLiteral("l") : QStringLiteral("g");
        const auto v_nc1 = std::count_if(P.holes.begin(), P.holes.end(),
                                         [&](const Hole &d) { return d.hole_type == pismeno; });
        const auto v_zazname = std::count_if(r.diery.begin(), r.diery.end(), [&](const dxf_diery::Diera &d) {
            return d.zavit && d.zavit_lavy == lavy;
        });
        if (v_nc1 != v_zazname) {
            chyby << QStringLiteral("čítačka NC1: počet závitov „") + pismeno +
                         QStringLiteral("“ ≠ zapísaných");
        }
    }

    detail::Kresba kresba;
    kresba.diera_nakreslena = [&r](const QString &f, const Hole &d) {
        for (const dxf_diery::MapaPohladu *m : detail::pohlady_plochy(r, f)) {
            if (!detail::kruhy_diery(*m, d).empty()) {
                return true;
            }
        }
        return false;
    };
    kresba.nakreslene_zvlast = [&r](const Hole &a, const Hole &c) {
        return detail::nakreslene_zvlast(r, a, c);
    };
    detail::kontroluj_text(P, hv, kresba, chyby, pozor);
    return {detail::bez_opakovani(chyby), detail::bez_opakovani(pozor)};
}

Vysledok skontroluj(const dxf_diery::Vysledok &r, const std::optional<QString> &text, QStringList *info,
                    double tolerancia_vyroby)
{
    const QString nc1 =
        text ? *text : dxf_diery::nc1_text(r, QStringLiteral("SAMOKONTROLA"), QStringLiteral("SAMOKONTROLA"));
    // All checks run whatever an earlier one found; the lists are joined in
    // the order of the checks, nothing dropped or added here.
    Vysledok v = skontroluj_nc1(r, nc1);
    const Vysledok vykres = skontroluj_vykres(r);
    const VysledokKot koty = skontroluj_koty(r, tolerancia_vyroby);
    v.chyby << vykres.chyby << koty.chyby;
    v.pozor << vykres.pozor << koty.pozor;
    if (info) {
        *info << koty.info;
    }
    return v;
}

namespace detail {

const std::vector<Body> *obrysy_plochy(const MapaObrysov &mapa, const QString &face)
{
    for (const auto &[f, zoznam] : mapa) {
        if (f == face) {
            return &zoznam;
        }
    }
    return nullptr;
}

namespace {
void pridaj_obrys(MapaObrysov &mapa, const QString &face, Body body)
{
    for (auto &[f, zoznam] : mapa) {
        if (f == face) {
            zoznam.push_back(std::move(body));
            return;
        }
    }
    mapa.emplace_back(face, std::vector<Body>{std::move(body)});
}

// Extents x0, x1, y0, y1 of a non-empty list of points.
std::array<double, 4> rozsah_bodov(const Body &body)
{
    std::array<double, 4> r{body.front().x, body.front().x, body.front().y, body.front().y};
    for (const Bod &b : body) {
        r[0] = std::min(r[0], b.x);
        r[1] = std::max(r[1], b.x);
        r[2] = std::min(r[2], b.y);
        r[3] = std::max(r[3], b.y);
    }
    return r;
}

double vzd(Bod a, Bod b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}
} // namespace

Body body_obrysu(const Contour &c)
{
    Body out;
    const std::vector<ContourPoint> &P = c.points;
    const double krok = 10.0 * (PI / 180.0);
    for (std::size_t i = 0; i < P.size(); ++i) {
        const ContourPoint &p = P[i];
        out.push_back({p.x, p.y});
        if (i + 1 >= P.size() || !(std::abs(p.radius) > 1e-9)) {
            continue;
        }
        const ContourPoint &q = P[i + 1];
        const double R = std::abs(p.radius);
        const double ch = std::hypot(q.x - p.x, q.y - p.y);
        if (ch < 1e-9 || R < ch / 2 - TOL) {
            continue;
        }
        const double hh = std::sqrt(std::max(R * R - ch * ch / 4, 0.0));
        const double mx = (p.x + q.x) / 2;
        const double my = (p.y + q.y) / 2;
        const double nx = -(q.y - p.y) / ch;
        const double ny = (q.x - p.x) / ch;
        const double s = p.radius > 0 ? 1.0 : -1.0;
        const double cx = mx + s * nx * hh;
        const double cy = my + s * ny * hh;
        const double a0 = std::atan2(p.y - cy, p.x - cx);
        const double a1 = std::atan2(q.y - cy, q.x - cx);
        double da = a1 - a0;
        if (s > 0 && da < 0) {
            da += 2 * PI;
        } else if (s < 0 && da > 0) {
            da -= 2 * PI;
        }
        const int n = std::max(2, static_cast<int>(std::abs(da) / krok));
        const double d = da > 0 ? 1.0 : -1.0;
        std::vector<double> uhly;
        for (int k = 1; k < n; ++k) {
            uhly.push_back(a0 + da * k / n);
        }
        for (int k = -8; k <= 8; ++k) {
            const double u = (90.0 * k) * (PI / 180.0);
            const double postup = (u - a0) * d;
            if (postup > 0 && postup < std::abs(da)) {
                uhly.push_back(u);
            }
        }
        std::stable_sort(uhly.begin(), uhly.end(),
                         [&](double u, double v) { return (u - a0) * d < (v - a0) * d; });
        for (double u : uhly) {
            out.push_back({cx + R * std::cos(u), cy + R * std::sin(u)});
        }
    }
    return out;
}

Contour bez_reliefov(const Contour &c)
{
    const std::vector<ContourPoint> &pts = c.points;
    const std::size_t n = pts.size();
    std::vector<char> von(n, 0);
    std::vector<char> ostre(n, 0);
    bool nejaky = false;
    for (std::size_t i = 0; i < n; ++i) {
        const ContourPoint &p = pts[i];
        const bool relief = (p.y_suffix == QLatin1String("w") || p.y_suffix == QLatin1String("t")) &&
                            std::abs(p.radius) >= 1e-9;
        if (!relief) {
            continue;
        }
        const double R = std::abs(p.radius);
        auto na_kruhu = [&](const ContourPoint &q) {
            return std::abs(std::hypot(q.x - p.x, q.y - p.y) - R) <= 0.05;
        };
        for (std::ptrdiff_t j = static_cast<std::ptrdiff_t>(i) - 1;
             j >= 0 && std::abs(pts[static_cast<std::size_t>(j)].radius) > 1e-9 &&
             na_kruhu(pts[static_cast<std::size_t>(j)]);
             --j) {
            von[static_cast<std::size_t>(j)] = 1;
        }
        for (std::size_t j = i + 1; j < n && na_kruhu(pts[j]); ++j) {
            von[j] = 1;
            if (std::abs(pts[j].radius) < 1e-9) {
                break;
            }
        }
        ostre[i] = 1;
        nejaky = true;
    }
    if (!nejaky) {
        return c;
    }
    Contour out;
    for (std::size_t i = 0; i < n; ++i) {
        if (von[i] && !ostre[i]) {
            continue;
        }
        ContourPoint q;
        q.x = pts[i].x;
        q.y = pts[i].y;
        q.radius = ostre[i] ? 0.0 : pts[i].radius;
        out.points.push_back(q);
    }
    return out;
}

double sirka_plochy(const QString &code, const QString &face, double h, double b)
{
    if (code == QLatin1String("RO") || code == QLatin1String("RU")) {
        return PI * h;
    }
    return face == QLatin1String("v") || face == QLatin1String("h") ? h : b;
}

namespace {

// Stretches along x in which the line y = y0 lies inside the outlines (even-odd rule).
std::vector<std::pair<double, double>> pas(const MapaObrysov &ostre, const QString &f, double y0)
{
    std::vector<double> xs;
    if (const auto *zoznam = obrysy_plochy(ostre, f)) {
        for (const Body &o : *zoznam) {
            for (std::size_t i = 0; i + 1 < o.size(); ++i) {
                const Bod a = o[i];
                const Bod c = o[i + 1];
                if ((a.y <= y0 && y0 < c.y) || (c.y <= y0 && y0 < a.y)) {
                    xs.push_back(a.x + (c.x - a.x) * (y0 - a.y) / (c.y - a.y));
                }
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    std::vector<std::pair<double, double>> useky;
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
        useky.emplace_back(xs[i], xs[i + 1]);
    }
    return useky;
}

bool v_pase(const std::vector<std::pair<double, double>> &useky, double x)
{
    return std::any_of(useky.begin(), useky.end(),
                       [&](const auto &u) { return u.first - 1e-06 <= x && x <= u.second + 1e-06; });
}

} // namespace

namespace {

// Edge bevels: (angle, depth) pairs after the radius.
void kontroluj_ukosy(const Contour &c, const Hodnoty &hv, const QString &miesto, QStringList &chyby)
{
    const bool stena = c.face == QLatin1String("v") || c.face == QLatin1String("h");
    const double hr = hv.code == QLatin1String("B") ? hv.b : (stena ? hv.tw : hv.tf);
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        const ContourPoint &p = c.points[i];
        auto pri = [&p] { return QStringLiteral(" pri x=") + g(p.x) + QStringLiteral(" y=") + g(p.y); };
        for (std::size_t k = 0; k + 1 < p.extra.size(); k += 2) {
            const double uhol = p.extra[k];
            const double hlbka = p.extra[k + 1];
            if (std::abs(uhol) < 1e-09 && std::abs(hlbka) < 1e-09) {
                continue;
            }
            if (i + 1 == c.points.size()) {
                chyby << miesto + QStringLiteral(": úkos pri uzatváracom bode x=") + g(p.x) +
                             QStringLiteral(" y=") + g(p.y);
                continue;
            }
            if (!(0 < std::abs(uhol) && std::abs(uhol) < 90)) {
                chyby << miesto + QStringLiteral(": úkos hrany") + pri() + QStringLiteral(" — uhol ") +
                             g(uhol) + QStringLiteral("°");
                continue;
            }
            if (hlbka < -TOL || hlbka > hr + TOL) {
                chyby << miesto + QStringLiteral(": úkos hrany") + pri() + QStringLiteral(" — hĺbka ") +
                             g(hlbka) + QStringLiteral(" mimo hrúbky ") + g(hr);
            }
        }
    }
}

// The outline crosses itself, or passes a corner twice (a touching
// self-intersection): `body` with arcs broken into chords, `pts` the corners.
bool sam_sa_pretina(const Body &body, const Body &pts)
{
    bool sam = false;
    const std::ptrdiff_t nh = static_cast<std::ptrdiff_t>(body.size()) - 1;
    for (std::ptrdiff_t i = 0; i < nh && !sam; ++i) {
        for (std::ptrdiff_t j = i + 2; j < nh; ++j) {
            if (i == 0 && j == nh - 1) {
                continue;
            }
            const auto bi = static_cast<std::size_t>(i);
            const auto bj = static_cast<std::size_t>(j);
            if (pretina(body[bi], body[bi + 1], body[bj], body[bj + 1])) {
                sam = true;
                break;
            }
        }
    }
    if (!sam) {
        // A corner passed twice is a touching self-intersection.
        std::vector<std::pair<double, double>> rohy;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            rohy.emplace_back(cisla::zaokruhli(pts[i].x, 2), cisla::zaokruhli(pts[i].y, 2));
        }
        std::sort(rohy.begin(), rohy.end());
        sam = std::adjacent_find(rohy.begin(), rohy.end()) != rohy.end();
    }
    return sam;
}

// One outer outline: closure, zero edges, bevels, arcs, self-crossing, area,
// direction and extent; a usable one joins the outline maps.
void kontroluj_vonkajsi_obrys(const Contour &c, const Hodnoty &hv, Obrysy &o, QStringList &chyby)
{
    const QString miesto = QStringLiteral("AK ") + c.face;
    Body pts;
    for (const ContourPoint &p : c.points) {
        pts.push_back({p.x, p.y});
    }
    const bool disk =
        pts.size() == 3 && std::abs(c.points[0].radius) > 1e-09 && std::abs(c.points[1].radius) > 1e-09;
    if (pts.size() < 4 && !disk) {
        chyby << miesto + QStringLiteral(": len %1 body").arg(pts.size());
        return;
    }
    // Closure, zero edges.
    if (vzd(pts.front(), pts.back()) > TOL) {
        chyby << miesto + QStringLiteral(": obrys nie je uzavretý");
    }
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        if (vzd(pts[i], pts[i + 1]) < TOL) {
            chyby << miesto + QStringLiteral(": nulová hrana pri x=") + g(pts[i].x) + QStringLiteral(" y=") +
                         g(pts[i].y);
            break;
        }
    }
    kontroluj_ukosy(c, hv, miesto, chyby);
    // Arcs too short for their chord.
    for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
        const double r = std::abs(c.points[i].radius);
        if (r > 1e-09 && r < vzd(pts[i], pts[i + 1]) / 2 - TOL) {
            chyby << miesto + QStringLiteral(": oblúk R") + g(r) +
                         QStringLiteral(" kratší než polovica tetivy");
        }
    }
    Body body = body_obrysu(c);
    if (body.size() >= 2 && !(body.front() == body.back())) {
        body.push_back(body.front());
    }
    const double A = plocha_obrysu(body);
    const bool sam = sam_sa_pretina(body, pts);
    if (sam) {
        chyby << miesto + QStringLiteral(": obrys sa sám pretína");
    }
    if (std::abs(A) < 1.0) {
        chyby << miesto + QStringLiteral(": nulová plocha obrysu");
        return;
    }
    if (A < 0 && !sam) {
        chyby << miesto + QStringLiteral(": obrys v smere hodín (DSTV AK = proti smeru hodín)");
    }
    const double w = sirka_plochy(hv.code, c.face, hv.h, hv.b);
    const bool velky_obluk = std::any_of(c.points.begin(), c.points.end(),
                                         [](const ContourPoint &p) { return std::abs(p.radius) >= 500.0; });
    const double tol_o = velky_obluk ? 1.0 : TOL;
    const auto [x0, x1, y0, y1] = rozsah_bodov(body);
    if (x0 < -tol_o || x1 > hv.L + tol_o) {
        chyby << miesto + QStringLiteral(": obrys mimo dĺžky dielu (x ") + g(x0) + QStringLiteral("…") +
                     g(x1) + QStringLiteral(", dĺžka ") + g(hv.L) + QStringLiteral(")");
    }
    if (y0 < -tol_o || y1 > w + tol_o) {
        chyby << miesto + QStringLiteral(": obrys mimo plochy (y ") + g(y0) + QStringLiteral("…") + g(y1) +
                     QStringLiteral(", šírka ") + g(w) + QStringLiteral(")");
    }
    pridaj_obrys(o.obrysy, c.face, body);
    pridaj_obrys(o.ostre_obrysy, c.face, body_obrysu(bez_reliefov(c)));
}

// The two legs of an angle share the heel: where one has material there, so must the other.
void kontroluj_patu_uholnika(const Obrysy &o, const Hodnoty &hv, QStringList &chyby)
{
    const auto *ov = obrysy_plochy(o.obrysy, QStringLiteral("v"));
    const auto *ou = obrysy_plochy(o.obrysy, QStringLiteral("u"));
    if (hv.code == QLatin1String("L") && ov && !ov->empty() && ou && !ou->empty()) {
        const auto pv = pas(o.ostre_obrysy, QStringLiteral("v"), hv.tf / 2);
        const auto pu = pas(o.ostre_obrysy, QStringLiteral("u"), hv.tw / 2);
        std::vector<double> hranice;
        for (const auto *useky : {&pv, &pu}) {
            for (const auto &[a, c] : *useky) {
                hranice.push_back(a);
                hranice.push_back(c);
            }
        }
        std::sort(hranice.begin(), hranice.end());
        hranice.erase(std::unique(hranice.begin(), hranice.end()), hranice.end());
        const double najmenej = std::max(10.0, 3 * std::max(hv.tf, hv.tw));
        for (std::size_t i = 0; i + 1 < hranice.size(); ++i) {
            const double x0 = hranice[i];
            const double x1 = hranice[i + 1];
            const double m = (x0 + x1) / 2;
            if (x1 - x0 > najmenej && v_pase(pv, m) != v_pase(pu, m)) {
                chyby << QStringLiteral("L: rameno v a u si protirečia v päte (x ") + g(x0) +
                             QStringLiteral("…") + g(x1) +
                             QStringLiteral(" — jedno rameno tam pätu má, druhé nie)");
                break;
            }
        }
    }
}

// At least one outline should reach the header length.
void kontroluj_dosah_dlzky(const Obrysy &o, const Hodnoty &hv, QStringList &pozor)
{
    if (!o.obrysy.empty()) {
        bool siaha = false;
        for (const auto &[f, zoznam] : o.obrysy) {
            for (const Body &b : zoznam) {
                double mx = b.front().x;
                for (const Bod &p : b) {
                    mx = std::max(mx, p.x);
                }
                siaha = siaha || std::abs(mx - hv.L) <= TOL;
            }
        }
        const bool rura = hv.code == QLatin1String("RO") || hv.code == QLatin1String("RU");
        const bool sikma =
            std::any_of(hv.angles.begin(), hv.angles.end(), [](double a) { return std::abs(a) > 1e-06; });
        if (!siaha && !(rura && sikma)) {
            pozor << QStringLiteral("žiadny obrys nesiaha po dĺžku ") + g(hv.L) +
                         QStringLiteral(" z hlavičky");
        }
    }
}

// Inner outlines: closed and inside their face; those of the web are kept.
void kontroluj_vnutorne_obrysy(const Part &P, const Hodnoty &hv, Obrysy &o, QStringList &chyby)
{
    for (const Contour &c : P.contours) {
        if (c.kind != QLatin1String("IK")) {
            continue;
        }
        const QString miesto = QStringLiteral("IK ") + c.face;
        Body pts;
        for (const ContourPoint &p : c.points) {
            pts.push_back({p.x, p.y});
        }
        if (pts.size() < 3 || vzd(pts.front(), pts.back()) > TOL) {
            chyby << miesto + QStringLiteral(": obrys nie je uzavretý");
            continue;
        }
        const double w = sirka_plochy(hv.code, c.face, hv.h, hv.b);
        const auto [x0, x1, y0, y1] = rozsah_bodov(pts);
        if (x0 < -TOL || x1 > hv.L + TOL || y0 < -TOL || y1 > w + TOL) {
            chyby << miesto + QStringLiteral(": výrez mimo plochy");
        }
        if (c.face == QLatin1String("v")) {
            o.ik_v.push_back(pts);
        }
    }
}

} // namespace

Obrysy kontroluj_obrysy(const Part &P, const Hodnoty &hv, QStringList &chyby, QStringList &pozor)
{
    Obrysy o;
    for (const Contour &c : P.contours) {
        if (c.kind == QLatin1String("AK")) {
            kontroluj_vonkajsi_obrys(c, hv, o, chyby);
        }
    }
    kontroluj_patu_uholnika(o, hv, chyby);
    kontroluj_dosah_dlzky(o, hv, pozor);
    kontroluj_vnutorne_obrysy(P, hv, o, chyby);
    return o;
}

std::vector<Pas> zakazane_pasy(const QString &code, const QString &f, double h, double b, double tf,
                               double tw)
{
    const bool stena = f == QLatin1String("v") || f == QLatin1String("h");
    const bool pasnica = f == QLatin1String("o") || f == QLatin1String("u");
    const bool I = code == QLatin1String("I");
    const bool U = code == QLatin1String("U");
    const bool M = code == QLatin1String("M");
    if ((I || U || M) && stena && tf > 0) {
        return {{0, tf, QStringLiteral("spodnej pásnice")}, {h - tf, h, QStringLiteral("hornej pásnice")}};
    }
    if (I && pasnica && tw > 0) {
        return {{b / 2 - tw / 2, b / 2 + tw / 2, QStringLiteral("stojiny")}};
    }
    if (U && pasnica && tw > 0) {
        return {{0, tw, QStringLiteral("stojiny")}};
    }
    if (M && pasnica && tw > 0) {
        return {{0, tw, QStringLiteral("bočnej steny")}, {b - tw, b, QStringLiteral("bočnej steny")}};
    }
    if (code == QLatin1String("L") && tf > 0) {
        return {{0, tf, QStringLiteral("druhého ramena")}};
    }
    return {};
}

std::vector<Pas> zaoblenia(const QString &code, const QString &f, double h, double b, double tf, double tw,
                           double rad)
{
    if (!(rad > 0)) {
        return {};
    }
    const double k = rad * 2 / 3;
    const bool pasnica = f == QLatin1String("o") || f == QLatin1String("u");
    const bool I = code == QLatin1String("I");
    const bool U = code == QLatin1String("U");
    if ((I || U) && f == QLatin1String("v")) {
        return {{tf, tf + k, QStringLiteral("spodnej pásnici")},
                {h - tf - k, h - tf, QStringLiteral("hornej pásnici")}};
    }
    if (I && pasnica) {
        return {{b / 2 - tw / 2 - k, b / 2 - tw / 2, QStringLiteral("stojine")},
                {b / 2 + tw / 2, b / 2 + tw / 2 + k, QStringLiteral("stojine")}};
    }
    if (U && pasnica) {
        return {{tw, tw + k, QStringLiteral("stojine")}};
    }
    if (code == QLatin1String("L")) {
        return {{tf, tf + k, QStringLiteral("druhom ramene")}};
    }
    return {};
}

bool pasnica_pri_x(const MapaObrysov &obrysy, const QString &f, double x)
{
    const auto *zoznam = obrysy_plochy(obrysy, f);
    if (!zoznam || zoznam->empty()) {
        return true;
    }
    for (const Body &b : *zoznam) {
        if (b.empty()) {
            continue;
        }
        double x0 = b.front().x;
        double x1 = x0;
        for (const Bod &p : b) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
        }
        if (x0 - TOL <= x && x <= x1 + TOL) {
            return true;
        }
    }
    return false;
}

bool stojina_vyrezana(const std::vector<Body> &ik_v, const QString &f, double h, double tf, double x0,
                      double x1)
{
    if (f != QLatin1String("o") && f != QLatin1String("u")) {
        return false;
    }
    for (const Body &b : ik_v) {
        if (b.empty()) {
            continue;
        }
        double bx0 = b.front().x;
        double bx1 = bx0;
        double by0 = b.front().y;
        double by1 = by0;
        for (const Bod &p : b) {
            bx0 = std::min(bx0, p.x);
            bx1 = std::max(bx1, p.x);
            by0 = std::min(by0, p.y);
            by1 = std::max(by1, p.y);
        }
        const bool prekryva = bx0 <= x0 + TOL && bx1 >= x1 - TOL;
        const bool siaha = f == QLatin1String("o") ? by1 >= h - tf - TOL : by0 <= tf + TOL;
        if (prekryva && siaha) {
            return true;
        }
    }
    return false;
}

// The checks of one hole of the NC1 text: its face, its place on the face and
// in the outline, and what it runs into.
void kontroluj_dieru(const Hole &d, const std::vector<Hole> &zahl, const Hodnoty &hv, const Obrysy &o,
                     const Kresba &kresba, QStringList &chyby, QStringList &pozor)
{
    const QString V = QStringLiteral("v");
    // A hole of v or u written on the far face together with its countersink.
    QString f = d.face;
    const bool na_profile = !f.isEmpty() && hv.plochy.contains(f);
    if (!na_profile &&
        (f == QLatin1String("h") || (f == QLatin1String("o") && hv.code == QLatin1String("L"))) &&
        hv.plochy.contains(V)) {
        const bool so_zahlbenim = std::any_of(zahl.begin(), zahl.end(), [&](const Hole &z) {
            return z.face == f && std::abs(z.x - d.x) < 0.01 && std::abs(z.y - d.y) < 0.01;
        });
        if (so_zahlbenim) {
            f = f == QLatin1String("h") ? V : QStringLiteral("u");
        }
    }
    if (f.isEmpty() || !hv.plochy.contains(f)) {
        chyby << QStringLiteral("diera na ploche ") + f + QStringLiteral(", profil ") + hv.code +
                     QStringLiteral(" ju nemá");
        return;
    }
    const double rr = d.diameter / 2;
    // The place is written out only when there is something to say about it.
    QString miesto_;
    auto miesto = [&]() -> const QString & {
        if (miesto_.isEmpty()) {
            miesto_ = QStringLiteral("diera ") + f + QStringLiteral(" x=") + g(d.x) + QStringLiteral(" y=") +
                      g(d.y) + QStringLiteral(" Ø") + g(d.diameter);
        }
        return miesto_;
    };
    if (!(d.diameter > 0)) {
        chyby << miesto() + QStringLiteral(": priemer 0");
        return;
    }
    double rx = 0.0;
    double ry = 0.0;
    if (d.slot) {
        const double u = d.slot_angle * (PI / 180.0);
        rx = d.slot_dx * std::cos(u) - d.slot_dy * std::sin(u);
        ry = d.slot_dx * std::sin(u) + d.slot_dy * std::cos(u);
    }
    const double cx = d.x + rx / 2;
    const double cy = d.y + ry / 2;
    const double ex = rr + std::abs(rx) / 2;
    const double ey = rr + std::abs(ry) / 2;
    const double w = sirka_plochy(hv.code, f, hv.h, hv.b);

    // Part ends.
    const bool za_koncom = cx - ex < -TOL || cx + ex > hv.L + TOL;
    const bool cez_koniec = za_koncom && kresba.diera_nakreslena && kresba.diera_nakreslena(f, d);
    if (cez_koniec) {
        pozor << miesto() + QStringLiteral(": zasahuje za koniec dielu — ") + KOLIZIA_TELO;
    } else if (za_koncom) {
        chyby << miesto() + QStringLiteral(": zasahuje za koniec dielu");
    }
    // Face width.
    if (cy - ey < -TOL || cy + ey > w + TOL) {
        chyby << miesto() + QStringLiteral(": zasahuje mimo plochy (šírka ") + g(w) + QStringLiteral(")");
    }
    // Outline of the face.
    if (const auto *zoznam = obrysy_plochy(o.obrysy, f); zoznam && !zoznam->empty()) {
        const Body *obrys = nullptr;
        for (const Body &b : *zoznam) {
            if (vo_vnutri(b, cx, cy)) {
                obrys = &b;
                break;
            }
        }
        if (!obrys) {
            chyby << miesto() + QStringLiteral(": mimo obrysu plochy (vo výreze / za šikmým rezom)");
        } else {
            const double prah = std::min(ex, ey) - TOL;
            double dist = std::numeric_limits<double>::infinity();
            bool len_konce = true;
            for (std::size_t i = 0; i + 1 < obrys->size(); ++i) {
                const Bod a = (*obrys)[i];
                const Bod b = (*obrys)[i + 1];
                const double v = vzdialenost_od_useku(cx, cy, a, b);
                dist = std::min(dist, v);
                if (v < prah) {
                    auto na_konci = [&](Bod p) { return p.x <= TOL || p.x >= hv.L - TOL; };
                    len_konce = len_konce && na_konci(a) && na_konci(b);
                }
            }
            if (!(cez_koniec && len_konce) && dist < prah) {
                chyby << miesto() + QStringLiteral(": zasahuje cez obrys (okraj ") + cisla::f(dist, 1) +
                             QStringLiteral(" mm od stredu)");
            }
        }
    }
    // Walls and root fillets of the section behind the face.
    auto zasahuje = [&](const Pas &p) { return cy + ey > p.y0 + TOL && cy - ey < p.y1 - TOL; };
    const std::vector<Pas> pasy = zakazane_pasy(hv.code, f, hv.h, hv.b, hv.tf, hv.tw);
    const bool IU = hv.code == QLatin1String("I") || hv.code == QLatin1String("U");
    for (const Pas &p : pasy) {
        if (!zasahuje(p)) {
            continue;
        }
        bool ospravedlnene = false;
        if (IU && f == V) {
            const QString pasnica = p.y0 < hv.h / 2 ? QStringLiteral("u") : QStringLiteral("o");
            ospravedlnene = !pasnica_pri_x(o.obrysy, pasnica, cx);
        } else if (IU && (f == QLatin1String("o") || f == QLatin1String("u"))) {
            ospravedlnene = stojina_vyrezana(o.ik_v, f, hv.h, hv.tf, cx - ex, cx + ex);
        }
        if (!ospravedlnene) {
            pozor << miesto() + QStringLiteral(": zasahuje do ") + p.nazov + QStringLiteral(" — ") +
                         KOLIZIA_TELO;
        }
    }
    const bool v_stene = std::any_of(pasy.begin(), pasy.end(), zasahuje);
    for (const Pas &p : zaoblenia(hv.code, f, hv.h, hv.b, hv.tf, hv.tw, hv.rad)) {
        if (zasahuje(p) && !v_stene) {
            pozor << miesto() + QStringLiteral(": v zaoblení pri ") + p.nazov + QStringLiteral(" — ") +
                         KOLIZIA_ZAOBLENIE;
        }
    }
}

// Holes written twice, and overlapping holes.
void kontroluj_dvojice(const std::vector<Hole> &diery_nc1, const Kresba &kresba, QStringList &chyby,
                       QStringList &pozor)
{
    for (std::size_t i = 0; i < diery_nc1.size(); ++i) {
        const Hole &a = diery_nc1[i];
        for (std::size_t j = i + 1; j < diery_nc1.size(); ++j) {
            const Hole &c = diery_nc1[j];
            if (a.face != c.face) {
                continue;
            }
            const double dist = std::hypot(c.x - a.x, c.y - a.y);
            if (dist < 0.05) {
                chyby << QStringLiteral("diera ") + a.face + QStringLiteral(" x=") + g(a.x) +
                             QStringLiteral(" y=") + g(a.y) +
                             QStringLiteral(": zdvojená (Ficep na nej padá)");
            } else if (dist < (a.diameter + c.diameter) / 2 - TOL && !a.slot && !c.slot) {
                const QString miesto = QStringLiteral("diery ") + a.face + QStringLiteral(" x=") + g(a.x) +
                                       QStringLiteral("/") + g(c.x) + QStringLiteral(" y=") + g(a.y) +
                                       QStringLiteral("/") + g(c.y) + QStringLiteral(": prekrývajú sa");
                if (kresba.nakreslene_zvlast && kresba.nakreslene_zvlast(a, c)) {
                    pozor << miesto + QStringLiteral(" — tak je to nakreslené (dve kružnice), overiť");
                } else {
                    chyby << miesto;
                }
            }
        }
    }
}

void kontroluj_diery(const std::vector<Hole> &diery_nc1, const std::vector<Hole> &zahl, const Hodnoty &hv,
                     const Obrysy &o, const Kresba &kresba, QStringList &chyby, QStringList &pozor)
{
    for (const Hole &d : diery_nc1)
        kontroluj_dieru(d, zahl, hv, o, kresba, chyby, pozor);
    kontroluj_dvojice(diery_nc1, kresba, chyby, pozor);
}

Hodnoty hodnoty(const Part &P, const QString &kod_zaznamu)
{
    const auto &H = P.header;
    Hodnoty hv;
    hv.code = H.type_code.isEmpty() ? kod_zaznamu : H.type_code;
    hv.plochy = dxf_diery::_plochy(hv.code);
    hv.L = H.length;
    hv.h = H.height;
    hv.b = H.width;
    hv.tf = H.flange_thickness;
    hv.tw = H.web_thickness;
    hv.rad = H.radius;
    hv.angles = H.angles;
    return hv;
}

void rozdel_diery(const Part &P, std::vector<Hole> &diery_nc1, std::vector<Hole> &zahl)
{
    for (const Hole &d : P.holes) {
        (d.hole_type == QLatin1String("s") ? zahl : diery_nc1).push_back(d);
    }
}

void kontroluj_zahlbenia(const std::vector<Hole> &zahl, const std::vector<Hole> &diery_nc1, const Hodnoty &hv,
                         QStringList &chyby)
{
    for (const Hole &z : zahl) {
        const QString miesto = QStringLiteral("zahĺbenie ") + z.face + QStringLiteral(" x=") + g(z.x) +
                               QStringLiteral(" y=") + g(z.y) + QStringLiteral(" Ø") + g(z.diameter);
        std::vector<const Hole *> pod;
        for (const Hole &d : diery_nc1) {
            if (d.face == z.face && std::abs(d.x - z.x) < 0.01 && std::abs(d.y - z.y) < 0.01) {
                pod.push_back(&d);
            }
        }
        if (pod.size() != 1) {
            chyby << miesto + QStringLiteral(": pod ním nie je práve jedna diera");
        } else if (!(pod.front()->diameter < z.diameter) || pod.front()->slot) {
            chyby << miesto + QStringLiteral(": diera pod ním Ø") + g(pod.front()->diameter) +
                         QStringLiteral(" nie je menšia okrúhla");
        }
        if (!(z.depth > 0) || !(z.slot_angle > 0 && z.slot_angle < 180) || z.slot_dx != 0 || z.slot_dy != 0) {
            chyby << miesto + QStringLiteral(": hĺbka ") + g(z.depth) + QStringLiteral(" / uhol ") +
                         g(z.slot_angle) + QStringLiteral("° mimo rozsahu");
        }
        const double w = sirka_plochy(hv.code, z.face, hv.h, hv.b);
        const double c = z.diameter / 2;
        if (z.y - c < -TOL || z.y + c > w + TOL || z.x - c < -TOL || z.x + c > hv.L + TOL) {
            chyby << miesto + QStringLiteral(": zasahuje mimo plochy");
        }
    }
}

void kontroluj_text(const Part &P, const Hodnoty &hv, const Kresba &kresba, QStringList &chyby,
                    QStringList &pozor)
{
    std::vector<Hole> diery_nc1;
    std::vector<Hole> zahl;
    rozdel_diery(P, diery_nc1, zahl);
    kontroluj_zahlbenia(zahl, diery_nc1, hv, chyby);
    const Obrysy o = kontroluj_obrysy(P, hv, chyby, pozor);
    kontroluj_diery(diery_nc1, zahl, hv, o, kresba, chyby, pozor);
}

std::optional<std::vector<dxf_diery::KruhMapy>> kruhy_pohladu(const dxf_diery::MapaPohladu &m)
{
    return m.kruhy;
}

std::vector<const dxf_diery::MapaPohladu *> pohlady_plochy(const dxf_diery::Vysledok &r, const QString &face)
{
    std::vector<const dxf_diery::MapaPohladu *> out;
    for (const dxf_diery::MapaPohladu &m : r.mapa) {
        if (kruhy_pohladu(m) && ukazuje_plochu(m, face)) {
            out.push_back(&m);
        }
    }
    return out;
}

std::vector<int> kruhy_diery(const dxf_diery::MapaPohladu &m, const Hole &d)
{
    std::vector<int> out;
    // A view without a positive scale cannot place anything: it is passed over.
    if (!m.s || !(*m.s > 0)) {
        return out;
    }
    const std::optional<double> xk = dxf_diery::kresba_x(m, d.x);
    const std::optional<double> yk = dxf_diery::kresba_y(m, d.y);
    const auto kruhy = kruhy_pohladu(m);
    if (!xk || !yk || !kruhy) {
        return out;
    }
    const double s = *m.s;
    const double tol = std::max(0.6, 0.02 * s) / s;
    for (std::size_t k = 0; k < kruhy->size(); ++k) {
        const auto &[cx, cy, rk] = (*kruhy)[k];
        if (std::abs(cx - *xk) <= tol && std::abs(cy - *yk) <= tol &&
            std::abs(2 * rk * s - d.diameter) <= std::max(1.0, 0.1 * d.diameter)) {
            out.push_back(static_cast<int>(k));
        }
    }
    return out;
}

bool nakreslene_zvlast(const dxf_diery::Vysledok &r, const Hole &a, const Hole &c)
{
    for (const dxf_diery::MapaPohladu *m : pohlady_plochy(r, a.face)) {
        const std::vector<int> ka = kruhy_diery(*m, a);
        const std::vector<int> kc = kruhy_diery(*m, c);
        if (ka.empty() || kc.empty()) {
            continue;
        }
        const auto kruhy = *kruhy_pohladu(*m);
        for (int j1 : ka) {
            for (int j2 : kc) {
                const auto &k1 = kruhy[static_cast<std::size_t>(j1)];
                const auto &k2 = kruhy[static_cast<std::size_t>(j2)];
                if (j1 != j2 && std::hypot(k1.x - k2.x, k1.y - k2.y) > 0.001) {
                    return true;
                }
            }
        }
    }
    return false;
}

QStringList bez_opakovani(const QStringList &vety)
{
    QStringList out;
    QSet<QString> videne;
    for (const QString &v : vety) {
        if (!videne.contains(v)) {
            videne.insert(v);
            out.append(v);
        }
    }
    return out;
}

} // namespace detail

} // namespace samokontrola
