#include "readers/common/dxf_diery_pohlad.h"

#include "core/cisla.h"

#include <Eigen/Dense>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace dxf_diery {

namespace {

constexpr double PI = 3.14159265358979323846;

QString vrstva_u(const Prvok &e)
{
    return e.vrstva.value_or(QString()).toUpper();
}

bool kotovacia_vrstva(const Prvok &e)
{
    const QString v = vrstva_u(e);
    return v.startsWith(QLatin1String("DIM")) || v.startsWith(QLatin1String("TXT"));
}

bool skryta_vrstva(const QString &vrstva)
{
    return vrstva.toUpper().startsWith(QLatin1String("LE_HIDDEN"));
}

bool obrysova_vrstva(const QString &vrstva)
{
    return vrstva == QLatin1String("0") || vrstva == QLatin1String("LE_ALL");
}

// Axis lines are told by the entity's own linetype only.
bool os_ciara(const Prvok &e)
{
    const QString t = e.typ_ciary.value_or(QString()).toUpper();
    for (const char *z : {"STRICHPUNKT", "CENTER", "DASHDOT", "ACHSE", "STRICHP"})
        if (t.contains(QLatin1String(z)))
            return true;
    return false;
}

void pridaj_jedinecne_zoradene(std::vector<double> &v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

struct Okno
{
    std::vector<double> osx, osy;
    double cx = 0.0, cy = 0.0, rx = 0.0, ry = 0.0;
};

double vzd(double ax, double ay, double bx, double by)
{
    return std::hypot(ax - bx, ay - by);
}

} // namespace

namespace detail {

std::optional<std::pair<double, double>> rozsah_x_krivky(const Prvok &e)
{
    // x(t) = cx + mx cos t + nx sin t over t in [t0, t1] (counter-clockwise)
    double mx = 0.0, nx = 0.0, t0 = 0.0, t1 = 0.0;
    double cx = e.stred.x;
    if (e.typ == QLatin1String("ARC")) {
        if (!(e.polomer > 0.0))
            return std::nullopt;
        mx = e.polomer;
        nx = 0.0;
        t0 = e.uhol0 * PI / 180.0;
        t1 = e.uhol1 * PI / 180.0;
    } else if (e.typ == QLatin1String("ELLIPSE")) {
        const double ma = std::hypot(e.hlavna_os.x, e.hlavna_os.y);
        if (!(ma > 0.0))
            return std::nullopt;
        mx = e.hlavna_os.x;
        // minor axis = ratio * major axis turned by +90 degrees
        nx = -e.hlavna_os.y * e.pomer;
        t0 = e.param0;
        t1 = e.param1;
    } else {
        return std::nullopt;
    }
    double span = std::fmod(t1 - t0, 2.0 * PI);
    if (span < 0.0)
        span += 2.0 * PI;
    if (std::abs(span) < 1e-12)
        span = 2.0 * PI;
    auto x = [&](double t) { return cx + mx * std::cos(t) + nx * std::sin(t); };
    double lo = std::min(x(t0), x(t0 + span)), hi = std::max(x(t0), x(t0 + span));
    // extremes of x(t): t* = atan2(nx, mx) and t* + pi
    const double ts = std::atan2(nx, mx);
    for (double t : {ts, ts + PI}) {
        double d = std::fmod(t - t0, 2.0 * PI);
        if (d < 0.0)
            d += 2.0 * PI;
        if (d <= span) {
            lo = std::min(lo, x(t));
            hi = std::max(hi, x(t));
        }
    }
    return std::make_pair(lo, hi);
}

} // namespace detail

std::optional<std::pair<double, double>> ZdrojBlokov::rozsah_x(const Prvok &e) const
{
    return detail::rozsah_x_krivky(e);
}

// ------------------------------------------------------------------ _ents

namespace {
void ents_do(const ZdrojBlokov &doc, const QString &meno, std::vector<Prvok> &out)
{
    const std::vector<Prvok> *b = doc.blok(meno);
    if (!b)
        throw ChybaBloku(QStringLiteral("Blok '%1' nie je definovaný").arg(meno).toStdString());
    for (const Prvok &e : *b) {
        if (e.typ == QLatin1String("INSERT"))
            ents_do(doc, e.blok, out);
        else
            out.push_back(e);
    }
}
} // namespace

std::vector<Prvok> ZdrojBlokov::rozvin(const QString &meno) const
{
    std::vector<Prvok> out;
    ents_do(*this, meno, out);
    return out;
}

std::vector<Prvok> _ents(const ZdrojBlokov &doc, const QString &meno)
{
    return doc.rozvin(meno);
}

// ------------------------------------------------------------ view model

Pohlad_::Pohlad_(const ZdrojBlokov &doc, const dxf_diely::Pohlad &view_, const QString &ans,
                 bool obluky_diery)
    : view(view_)
{
    // 2. every entity once
    const std::vector<Prvok> E = _ents(doc, ans);

    // 3. slots
    std::set<std::size_t> slot_ids;
    for (std::size_t i = 0; i < E.size(); ++i) {
        const Prvok &e = E[i];
        if (e.typ != QLatin1String("POLYLINE") || os_ciara(e))
            continue;
        if (e.vrcholy.size() != 4)
            continue;
        std::vector<double> mag;
        for (const Prvok::Vrchol &v : e.vrcholy)
            mag.push_back(cisla::zaokruhli(std::abs(v.bulge), 3));
        std::sort(mag.begin(), mag.end());
        if (mag != std::vector<double>{0.0, 0.0, 1.0, 1.0})
            continue;
        std::vector<std::pair<rezy::Bod, double>> konce;
        for (std::size_t k = 0; k < 4; ++k) {
            if (!(std::abs(e.vrcholy[k].bulge) > 0.5))
                continue;
            const Prvok::Vrchol &a = e.vrcholy[k], &c = e.vrcholy[(k + 1) % 4];
            konce.push_back({rezy::Bod{(a.x + c.x) / 2.0, (a.y + c.y) / 2.0}, vzd(a.x, a.y, c.x, c.y)});
        }
        if (konce.size() != 2 || std::abs(konce[0].second - konce[1].second) > 0.01)
            continue;
        const rezy::Bod p = konce[0].first, q = konce[1].first;
        sloty.push_back(Slot{(p.x + q.x) / 2.0, (p.y + q.y) / 2.0, konce[0].second, std::abs(p.x - q.x),
                             std::abs(p.y - q.y), e.vrstva.value_or(QString())});
        slot_ids.insert(i);
    }

    // 4. edges and zig-zag candidates
    std::vector<Segment> segs;
    std::vector<std::pair<double, std::vector<Segment>>> kandidati;
    for (std::size_t i = 0; i < E.size(); ++i) {
        const Prvok &e = E[i];
        const bool ciara = e.typ == QLatin1String("LINE"), poly = e.typ == QLatin1String("POLYLINE");
        if (!ciara && !poly)
            continue;
        if (os_ciara(e) || kotovacia_vrstva(e) || slot_ids.count(i))
            continue;
        const QString vrstva = e.vrstva.value_or(QString());
        if (ciara) {
            segs.push_back(Segment{e.zaciatok.x, e.zaciatok.y, e.koniec.x, e.koniec.y, vrstva});
            continue;
        }
        std::vector<rezy::Bod> pts;
        for (const Prvok::Vrchol &v : e.vrcholy)
            pts.push_back(rezy::Bod{v.x, v.y});
        if (e.uzavrety && !pts.empty())
            pts.push_back(pts.front());
        std::vector<Segment> ps;
        for (std::size_t k = 0; k + 1 < pts.size(); ++k)
            ps.push_back(Segment{pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y, vrstva});
        bool cik_cak = false;
        if (pts.size() >= 5 && std::abs(pts.front().x - pts.back().x) < 0.000001) {
            double lo = pts.front().x, hi = pts.front().x;
            for (const rezy::Bod &b : pts) {
                lo = std::min(lo, b.x);
                hi = std::max(hi, b.x);
            }
            cik_cak = hi - lo > 1.0;
        }
        if (cik_cak)
            kandidati.push_back({pts.front().x, ps});
        else
            segs.insert(segs.end(), ps.begin(), ps.end());
    }

    // 5. break pairing: two zig-zag lines 30 to 80 apart make a break
    std::vector<double> br;
    for (std::size_t i = 0; i < kandidati.size(); ++i) {
        bool par = false;
        for (std::size_t j = 0; j < kandidati.size() && !par; ++j) {
            if (i == j)
                continue;
            const double d = std::abs(kandidati[i].first - kandidati[j].first);
            par = d >= 30.0 && d <= 80.0;
        }
        if (par)
            br.push_back(kandidati[i].first);
        else
            segs.insert(segs.end(), kandidati[i].second.begin(), kandidati[i].second.end());
    }

    // 6. zero-length segments
    std::erase_if(segs, [](const Segment &s) {
        return !(std::abs(s.x1 - s.x2) > 0.000001 || std::abs(s.y1 - s.y2) > 0.000001);
    });

    // 7. axis lines of holes and slots
    std::vector<Okno> okna;
    for (const Prvok &e : E)
        if (e.typ == QLatin1String("CIRCLE"))
            okna.push_back(Okno{{e.stred.x}, {e.stred.y}, e.stred.x, e.stred.y, e.polomer, e.polomer});
    for (const Slot &s : sloty)
        okna.push_back(Okno{{s.cx - s.dx / 2.0, s.cx, s.cx + s.dx / 2.0},
                            {s.cy - s.dy / 2.0, s.cy, s.cy + s.dy / 2.0},
                            s.cx,
                            s.cy,
                            s.sirka / 2.0 + s.dx / 2.0,
                            s.sirka / 2.0 + s.dy / 2.0});
    auto v_diere = [&](const Segment &s) {
        for (const Okno &o : okna) {
            if (!(std::abs(s.x1 - o.cx) <= o.rx + 5.0 && std::abs(s.x2 - o.cx) <= o.rx + 5.0 &&
                  std::abs(s.y1 - o.cy) <= o.ry + 5.0 && std::abs(s.y2 - o.cy) <= o.ry + 5.0))
                continue;
            if (std::abs(s.x1 - s.x2) < 0.001)
                for (double a : o.osx)
                    if (std::abs(s.x1 - a) < 0.05)
                        return true;
            if (std::abs(s.y1 - s.y2) < 0.001)
                for (double a : o.osy)
                    if (std::abs(s.y1 - a) < 0.05)
                        return true;
        }
        return false;
    };
    std::erase_if(segs, v_diere);

    // 8. long horizontal lines and x bounds
    std::vector<const Segment *> hl;
    std::vector<double> xs;
    for (const Segment &s : segs) {
        if (std::abs(s.y1 - s.y2) < 0.000001 && std::abs(s.x1 - s.x2) > 20.0)
            hl.push_back(&s);
        xs.push_back(s.x1);
        xs.push_back(s.x2);
    }
    // 9. arcs and ellipses widen the view by their own extents
    for (const Prvok &e : E) {
        if ((e.typ != QLatin1String("ARC") && e.typ != QLatin1String("ELLIPSE")) || kotovacia_vrstva(e))
            continue;
        if (const auto r = doc.rozsah_x(e)) {
            xs.push_back(r->first);
            xs.push_back(r->second);
        }
    }
    // 10, 11. extents
    if (xs.empty())
        throw ChybaPohladu(
            QStringLiteral("pohľad %1: blok %2 nemá rozmer v x").arg(view.view, ans).toStdString());
    if (hl.empty())
        throw ChybaPohladu(
            QStringLiteral("pohľad %1: blok %2 nemá dlhú vodorovnú čiaru").arg(view.view, ans).toStdString());
    x0 = *std::min_element(xs.begin(), xs.end());
    x1 = *std::max_element(xs.begin(), xs.end());
    y0 = hl.front()->y1;
    y1 = hl.front()->y1;
    for (const Segment *s : hl) {
        y0 = std::min(y0, s->y1);
        y1 = std::max(y1, s->y1);
    }
    vyska = y1 - y0;
    // 12, 13. heights of the long horizontal lines
    for (const Segment *s : hl) {
        const double h = cisla::zaokruhli(s->y1 - y0, 2);
        hlines.push_back(h);
        if (skryta_vrstva(s->vrstva))
            hlines_skryte.push_back(h);
    }
    pridaj_jedinecne_zoradene(hlines);
    pridaj_jedinecne_zoradene(hlines_skryte);
    // 14. short vertical marks
    for (const Segment &s : segs) {
        const double dy = std::abs(s.y1 - s.y2);
        if (std::abs(s.x1 - s.x2) < 0.000001 && dy > 0.0 && dy < 30.0)
            znacky.push_back(Znacka{s.x1, std::min(s.y1, s.y2) - y0, std::max(s.y1, s.y2) - y0});
    }

    // 15. circles, holes from arcs, hidden outlines of arc holes
    for (const Prvok &e : E)
        if (e.typ == QLatin1String("CIRCLE"))
            kruhy.push_back(KruhPohladu{e.stred.x, e.stred.y, 2.0 * e.polomer, e.vrstva.value_or(QString())});
    std::set<std::size_t> diery_obl;
    std::vector<std::size_t> z_oblukov;
    if (obluky_diery) {
        for (std::size_t i = 0; i < E.size(); ++i) {
            const Prvok &e = E[i];
            if (e.typ != QLatin1String("ARC") || kotovacia_vrstva(e))
                continue;
            const double cx = e.stred.x, cy = e.stred.y, rr = e.polomer;
            if (!(rr <= 30.0 && x0 + rr < cx && cx < x1 - rr && y0 + rr < cy && cy < y1 - rr))
                continue;
            diery_obl.insert(i);
            std::optional<std::size_t> najdeny;
            for (std::size_t k = 0; k < kruhy.size(); ++k)
                if (std::abs(kruhy[k].cx - cx) < 0.05 && std::abs(kruhy[k].cy - cy) < 0.05) {
                    najdeny = k;
                    break;
                }
            const QString vrstva = e.vrstva.value_or(QString());
            if (!najdeny) {
                z_oblukov.push_back(kruhy.size());
                kruhy.push_back(KruhPohladu{cx, cy, 2.0 * rr, vrstva});
            } else if (std::find(z_oblukov.begin(), z_oblukov.end(), *najdeny) != z_oblukov.end() &&
                       skryta_vrstva(vrstva)) {
                kruhy[*najdeny].vrstva = vrstva;
            }
        }
    }
    if (!z_oblukov.empty()) {
        for (const Prvok &e : E) {
            if ((e.typ != QLatin1String("LWPOLYLINE") && e.typ != QLatin1String("POLYLINE")) ||
                !skryta_vrstva(e.vrstva.value_or(QString())))
                continue;
            for (std::size_t j : z_oblukov) {
                KruhPohladu &k = kruhy[j];
                int na_kruhu = 0;
                for (const Prvok::Vrchol &v : e.vrcholy)
                    if (std::abs(vzd(v.x, v.y, k.cx, k.cy) - k.d / 2.0) < 0.05)
                        ++na_kruhu;
                if (na_kruhu >= 3)
                    k.vrstva = e.vrstva.value_or(QString());
            }
        }
    }
    auto na_diere = [&](const Segment &s) {
        for (const KruhPohladu &k : kruhy)
            if (std::abs(vzd(s.x1, s.y1, k.cx, k.cy) - k.d / 2.0) < 0.05 &&
                std::abs(vzd(s.x2, s.y2, k.cx, k.cy) - k.d / 2.0) < 0.05)
                return true;
        return false;
    };

    // 16. breaks, stretches, outline, arcs, shape reasons, dimensions, labels
    std::vector<Segment> edges;
    for (const Segment &s : segs)
        if (!na_diere(s))
            edges.push_back(s);
    for (double x : br)
        zlomy.push_back(cisla::zaokruhli(x, 3));
    pridaj_jedinecne_zoradene(zlomy);
    if (zlomy.size() % 2 == 0) {
        std::vector<double> hranice{x0};
        hranice.insert(hranice.end(), zlomy.begin(), zlomy.end());
        hranice.push_back(x1);
        for (std::size_t k = 0; k + 1 < hranice.size(); k += 2)
            useky.push_back({hranice[k], hranice[k + 1]});
    }
    for (const Segment &s : edges)
        if (obrysova_vrstva(s.vrstva))
            obrys.push_back(s);
    for (std::size_t i = 0; i < E.size(); ++i) {
        const Prvok &e = E[i];
        const bool oblk = e.typ == QLatin1String("ARC"), elip = e.typ == QLatin1String("ELLIPSE");
        if (!oblk && !elip)
            continue;
        if (!diery_obl.count(i) && !kotovacia_vrstva(e))
            ++obluky;
        if (elip && !kotovacia_vrstva(e))
            ++elipsy;
        if (oblk && !diery_obl.count(i) && obrysova_vrstva(e.vrstva.value_or(QString())))
            obluky_obrys.push_back(rezy::Obluk{e.stred.x, e.stred.y, e.polomer, e.uhol0, e.uhol1});
    }
    for (const Segment &s : obrys)
        if (std::abs(s.x1 - s.x2) > 0.001 && std::abs(s.y1 - s.y2) > 0.001) {
            tvar << QStringLiteral("šikmá čiara v obryse");
            break;
        }
    if (obluky != 0)
        tvar << QStringLiteral("oblúk v obryse");
    for (double koniec_x : {x0, x1}) {
        double suma = 0.0;
        for (const Segment &s : obrys)
            if (std::abs(s.x1 - koniec_x) < 0.001 && std::abs(s.x2 - koniec_x) < 0.001)
                suma += std::abs(s.y2 - s.y1);
        if (suma < vyska - 0.5)
            tvar << QStringLiteral("koniec dielu nie je rovný rez");
    }
    for (const Kota &k : view.kotys)
        (k.vodorovna ? vod : zvi).push_back(k);
    texty = view.texty;

    // hole labels of the view's label group block
    const QRegularExpression vzor(QStringLiteral("^VIEW_") + QRegularExpression::escape(view.view) +
                                      QStringLiteral("_"),
                                  QRegularExpression::CaseInsensitiveOption);
    QString skupina;
    for (const QString &m : doc.mena_blokov())
        if (vzor.match(m).hasMatch()) {
            skupina = m;
            break;
        }
    if (!skupina.isEmpty()) {
        auto blok = [&](const QString &m) -> const std::vector<Prvok> & {
            const std::vector<Prvok> *b = doc.blok(m);
            if (!b)
                throw ChybaBloku(QStringLiteral("Blok '%1' nie je definovaný").arg(m).toStdString());
            return *b;
        };
        for (const Prvok &dielec : blok(skupina)) {
            if (dielec.typ != QLatin1String("INSERT"))
                continue;
            for (const Prvok &ref : blok(dielec.blok)) {
                if (ref.typ != QLatin1String("INSERT") ||
                    !ref.blok.toUpper().startsWith(QLatin1String("SHAPE")))
                    continue;
                const std::vector<Prvok> obsah = _ents(doc, ref.blok);
                QStringList casti;
                std::vector<rezy::Bod> zac, kon;
                for (const Prvok &e : obsah) {
                    if (e.typ == QLatin1String("TEXT"))
                        casti << e.text;
                    else if (e.typ == QLatin1String("LINE")) {
                        zac.push_back(e.zaciatok);
                        kon.push_back(e.koniec);
                    }
                }
                const QString text = casti.join(QLatin1Char(' '));
                if (!(text.contains(QChar(0x00D8)) || text.contains(QChar(0x00F8)) ||
                      text.toLower().contains(QLatin1String("durch"))))
                    continue;
                Popis p;
                p.body = zac;
                p.body.insert(p.body.end(), kon.begin(), kon.end());
                p.text = text;
                popisy.push_back(std::move(p));
            }
        }
    }
}

std::optional<int> Pohlad_::usek(double x) const
{
    for (std::size_t i = 0; i < useky.size(); ++i)
        if (useky[i].first - TOL <= x && x <= useky[i].second + TOL)
            return int(i);
    return std::nullopt;
}

// ------------------------------------------------------------ segment shifts

Posuny posuny_z_kot(const VstupPosunov &p, double dlzka)
{
    const int n = int(p.useky.size());
    if (n == 0)
        return Posuny{std::nullopt, 0.0, QStringLiteral("nepárny počet zlomov (%1)").arg(p.pocet_zlomov)};
    std::vector<std::vector<double>> riadky;
    std::vector<double> prave;
    for (const KotaX &k : p.vod) {
        const std::optional<int> ia = p.usek(k.ax);
        if (!ia)
            return Posuny{std::nullopt, 0.0, QStringLiteral("bod %1 mimo dielu").arg(cisla::f(k.ax, 1))};
        const std::optional<int> ib = p.usek(k.bx);
        if (!ib)
            return Posuny{std::nullopt, 0.0, QStringLiteral("bod %1 mimo dielu").arg(cisla::f(k.bx, 1))};
        std::vector<double> r(std::size_t(n), 0.0);
        r[std::size_t(*ib)] += 1.0;
        r[std::size_t(*ia)] -= 1.0;
        riadky.push_back(r);
        prave.push_back(k.hodnota - (k.bx - k.ax));
    }
    {
        std::vector<double> r(std::size_t(n), 0.0);
        r[std::size_t(n - 1)] = 1.0;
        riadky.push_back(r);
        prave.push_back(dlzka - p.x1);
    }
    {
        // the part starts at real 0, weighted 1000 against every other row
        std::vector<double> r(std::size_t(n), 0.0);
        r[0] = 1000.0;
        riadky.push_back(r);
        prave.push_back(-p.x0 * 1000.0);
    }
    std::vector<int> stlpce;
    for (int j = 0; j < n; ++j)
        if (std::any_of(riadky.begin(), riadky.end(),
                        [&](const auto &r) { return r[std::size_t(j)] != 0.0; }))
            stlpce.push_back(j);
    const Eigen::Index m = Eigen::Index(riadky.size()), c = Eigen::Index(stlpce.size());
    Eigen::MatrixXd A(m, c);
    Eigen::VectorXd b(m);
    for (Eigen::Index i = 0; i < m; ++i) {
        for (Eigen::Index j = 0; j < c; ++j)
            A(i, j) = riadky[std::size_t(i)][std::size_t(stlpce[std::size_t(j)])];
        b(i) = prave[std::size_t(i)];
    }
    const double eps = std::numeric_limits<double>::epsilon();
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(A);
    const Eigen::VectorXd sv = svd.singularValues();
    const double smax = sv.size() ? sv.maxCoeff() : 0.0;
    const double tol = smax * double(std::max(m, c)) * eps;
    int hodnost = 0;
    for (Eigen::Index i = 0; i < sv.size(); ++i)
        if (sv(i) > tol)
            ++hodnost;
    if (hodnost < c)
        return Posuny{std::nullopt, 0.0, QStringLiteral("kóty neurčujú polohu úsekov jednoznačne")};
    Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd> cod(A.rows(), A.cols());
    cod.setThreshold(double(std::max(m, c)) * eps);
    cod.compute(A);
    const Eigen::VectorXd x = cod.solve(b);
    Eigen::VectorXd res = (A * x - b).cwiseAbs();
    res(m - 1) /= 1000.0;
    Posuny out;
    out.zvysok = res.maxCoeff();
    out.posuny = std::vector<std::optional<double>>(std::size_t(n));
    for (Eigen::Index j = 0; j < c; ++j)
        (*out.posuny)[std::size_t(stlpce[std::size_t(j)])] = x(j);
    return out;
}

Posuny _posuny(const Pohlad_ &p, double dlzka)
{
    VstupPosunov v;
    v.useky = p.useky;
    v.pocet_zlomov = int(p.zlomy.size());
    for (const Kota &k : p.vod)
        v.vod.push_back(KotaX{k.a.x, k.b.x, k.hodnota});
    v.x0 = p.x0;
    v.x1 = p.x1;
    v.usek = [&p](double x) { return p.usek(x); };
    return posuny_z_kot(v, dlzka);
}

// ------------------------------------------------------ length from dimensions

std::optional<tekla_dxf::Hodnota> _dlzka_z_kot(const Pohlad_ &p)
{
    std::vector<double> uzly;
    auto uzol = [&](double x) {
        for (std::size_t i = 0; i < uzly.size(); ++i)
            if (std::abs(uzly[i] - x) <= 0.6)
                return int(i);
        uzly.push_back(x);
        return int(uzly.size() - 1);
    };
    const int i0 = uzol(p.x0);
    const int i1 = uzol(p.x1);
    std::vector<tekla_dxf::KotaRetaze> koty;
    for (const Kota &k : p.vod) {
        const int a = uzol(std::min(k.a.x, k.b.x));
        const int b = uzol(std::max(k.a.x, k.b.x));
        koty.push_back({a, b, k.hodnota});
    }
    if (koty.empty())
        return std::nullopt;
    const double x0 = p.x0;
    const tekla_dxf::VysledokRetaze v =
        tekla_dxf::_retaz_kot({{i0, {0.0, 0.0}}}, koty, [&uzly, x0](int u) -> std::optional<double> {
            return uzly[std::size_t(u)] - x0;
        });
    const auto it = v.hodnoty.find(i1);
    if (it == v.hodnoty.end() || v.rozsahy.count(i1))
        return std::nullopt;
    return it->second;
}

std::optional<double> _dlzka_podla_kot(double popis, double kota, double neistota, double tolerancia)
{
    (void)neistota; // the margin comes from the decimals the dimension shows
    const double zaokr = tekla_dxf::_neistota(kota);
    const double d = std::abs(kota - popis);
    if (d <= zaokr)
        return popis;
    if (d <= zaokr + tolerancia)
        return cisla::zaokruhli(kota, 2);
    return std::nullopt;
}

bool _je_okotovana(const Pohlad_ &p, double x, const std::vector<double> &vsetky_x)
{
    (void)vsetky_x;
    for (const Kota &k : p.vod)
        if (std::abs(k.a.x - x) <= TOL)
            return true;
    for (const Kota &k : p.vod)
        if (std::abs(k.b.x - x) <= TOL)
            return true;
    return false;
}

// ------------------------------------------------------ face classification

Klasifikacia klasifikuj(const QString &code, double H, double h, double b, double tf, double tw, int i_vw,
                        const std::vector<double> &hlines)
{
    const bool je_h = std::abs(H - h) <= 1.5;
    const bool je_b = std::abs(H - b) <= 1.5;
    auto ma = [&](auto pred) { return std::any_of(hlines.begin(), hlines.end(), pred); };
    auto pri_okraji = [&](double t) -> std::optional<QString> {
        const bool dole = ma([&](double y) { return std::abs(y - t) < 0.6; });
        const bool hore = ma([&](double y) { return std::abs(H - y - t) < 0.6; });
        if (dole && !hore)
            return QStringLiteral("dole");
        if (hore && !dole)
            return QStringLiteral("hore");
        return std::nullopt;
    };
    auto ok = [](const QString &pl, std::optional<QString> ref) {
        return Klasifikacia{pl, std::move(ref), {}};
    };
    auto chyba = [](const QString &t) { return Klasifikacia{std::nullopt, std::nullopt, t}; };
    const QString V = QStringLiteral("v"), DOLE = QStringLiteral("dole");

    if (code == QLatin1String("L")) {
        if (!je_h && !je_b)
            return chyba(QStringLiteral("výška %1 nie je rameno %2 ani %3")
                             .arg(cisla::f(H, 1), cisla::g(h, 6), cisla::g(b, 6)));
        const std::optional<QString> ref = pri_okraji(tf);
        if (!ref)
            return chyba(
                QStringLiteral("nenašla sa päta L (čiara hrúbky %1 pri okraji)").arg(cisla::g(tf, 6)));
        if (je_h && je_b)
            return ok(i_vw == 0 ? V : QStringLiteral("u"), ref);
        return ok(je_h ? V : QStringLiteral("u"), ref);
    }
    if (code == QLatin1String("I") && je_h && je_b) {
        const bool pas = ma([&](double y) { return std::abs(y - tf) < 0.6; }) &&
                         ma([&](double y) { return std::abs(y - (H - tf)) < 0.6; });
        const bool stoj = ma([&](double y) { return std::abs(y - (H - tw) / 2.0) < 0.6; }) &&
                          ma([&](double y) { return std::abs(y - (H + tw) / 2.0) < 0.6; });
        if (stoj && !pas)
            return ok(QStringLiteral("p"), std::nullopt);
    }
    if ((code == QLatin1String("I") || code == QLatin1String("U")) && je_h)
        return ok(V, DOLE);
    if (code == QLatin1String("I") && je_b)
        return ok(QStringLiteral("p"), std::nullopt);
    if (code == QLatin1String("U") && je_b) {
        const std::optional<QString> ref = pri_okraji(tw);
        if (!ref)
            return chyba(QStringLiteral("nenašiel sa chrbát U (čiara stojiny %1)").arg(cisla::g(tw, 6)));
        return ok(QStringLiteral("p"), ref);
    }
    if (code == QLatin1String("M")) {
        if (je_h && je_b)
            return i_vw == 0 ? ok(QStringLiteral("f"), DOLE) : ok(QStringLiteral("p"), std::nullopt);
        if (je_h)
            return ok(QStringLiteral("f"), DOLE);
        if (je_b)
            return ok(QStringLiteral("p"), std::nullopt);
    }
    if (code == QLatin1String("B")) {
        if (je_h)
            return ok(V, DOLE);
        if (std::abs(H - tf) <= 1.0)
            return ok(QStringLiteral("x"), std::nullopt);
    }
    if ((code == QLatin1String("RO") || code == QLatin1String("RU")) && je_h)
        return ok(i_vw == 0 ? V : QStringLiteral("x"), DOLE);
    return chyba(
        QStringLiteral("výška %1 nie je h=%2 ani b=%3").arg(cisla::f(H, 1), cisla::g(h, 6), cisla::g(b, 6)));
}

// ------------------------------------------------------------------ view map

std::optional<MapaPohladu> _mapa_pohladu(const std::vector<UsekX> &useky,
                                         const std::optional<std::vector<std::optional<double>>> &posuny,
                                         double X0, double s, double Y0, double Y1, const QString &plocha,
                                         const QString &ref)
{
    if (!posuny || posuny->empty())
        return std::nullopt;
    MapaPohladu m;
    for (std::size_t i = 0; i < useky.size() && i < posuny->size(); ++i)
        if ((*posuny)[i])
            m.segs.push_back(Usek{useky[i].first, useky[i].second, *(*posuny)[i]});
    m.X0 = X0;
    m.s = s;
    m.Y0 = Y0;
    m.Y1 = Y1;
    m.plocha = plocha;
    m.ref = ref;
    return m;
}

std::optional<double> kresba_x(const MapaPohladu &mapa, double x)
{
    if (!mapa.s || !mapa.X0)
        return std::nullopt;
    if (mapa.obrat_x)
        x = *mapa.obrat_x - x;
    for (const Usek &u : mapa.segs) {
        const double v = x - u.posun;
        if (u.a - 1.0 <= v && v <= u.b + 1.0)
            return *mapa.X0 + v / *mapa.s;
    }
    return std::nullopt;
}

std::optional<double> kresba_y(const MapaPohladu &mapa, double y)
{
    if (!mapa.s)
        return std::nullopt;
    if (mapa.ref == QLatin1String("hore"))
        return mapa.Y1 ? std::optional<double>(*mapa.Y1 - y / *mapa.s) : std::nullopt;
    return mapa.Y0 ? std::optional<double>(*mapa.Y0 + y / *mapa.s) : std::nullopt;
}

double _x_pri_konci(const Pohlad_ &p, const std::optional<std::vector<std::optional<double>>> &posuny, int i,
                    double xd)
{
    if (posuny && !posuny->empty() && !p.useky.empty()) {
        const std::size_t j = i == 0 ? 0 : p.useky.size() - 1;
        if (j < posuny->size() && (*posuny)[j])
            return xd + *(*posuny)[j];
    }
    return xd - p.x0;
}

} // namespace dxf_diery
