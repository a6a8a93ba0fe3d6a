// NC1 text of a part record: number field, contour clean-up, contour blocks
// and the whole file layout.
#include "part/dxf_diery.h"
#include "part/dxf_diery_vaha.h"

#include "core/cisla.h"
#include "core/texty.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxf_diery {

ChybaTabulkyProfilov::ChybaTabulkyProfilov(const QString &pricina_)
    : std::runtime_error((QStringLiteral("chýba tabuľka profilov v zostave programu (") + pricina_ +
                          QStringLiteral(") — hmotnosť kg/m by bola nepresná"))
                             .toStdString()),
      pricina(pricina_)
{}

QString _f(double v, int w, int d, const QString &suf)
{
    // A value below half a unit of the last decimal is written as 0: no "-0.00".
    if (std::fabs(v) < 0.5 * std::pow(10.0, -d))
        v = 0.0;
    return cisla::f(v, d).rightJustified(w, QLatin1Char(' ')) + suf;
}

namespace {

bool obl(const Bod &q)
{
    return q.r && std::fabs(*q.r) > 1e-9;
}
double uk(const Bod &q)
{
    return q.uk.value_or(0.0);
}

} // namespace

Obrys _vycisti_obrys(const Obrys &pts, double tol)
{
    Obrys out;
    // Merge points closer than tol on both axes into the last kept point.
    for (const Bod &q : pts) {
        if (!out.empty()) {
            Bod &p = out.back();
            if (!obl(p) && !obl(q) && std::fabs(q.x - p.x) < tol && std::fabs(q.y - p.y) < tol) {
                if (uk(q) != uk(p))
                    p = Bod{p.x, p.y, 0.0, uk(q)};
                continue;
            }
        }
        out.push_back(q);
    }
    // A repeated closing point.
    while (out.size() > 3 && !obl(out.back()) && !obl(out.front()) &&
           std::fabs(out.back().x - out.front().x) < tol && std::fabs(out.back().y - out.front().y) < tol)
        out.pop_back();
    // Points on a straight edge between their neighbours.
    bool zmena = true;
    while (zmena && out.size() > 3) {
        zmena = false;
        const std::size_t n = out.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Bod &a = out[(i + n - 1) % n];
            const Bod &q = out[i];
            const Bod &c = out[(i + 1) % n];
            if (obl(a) || obl(q) || uk(a) != uk(q))
                continue;
            const double dx = c.x - a.x, dy = c.y - a.y;
            const double d = std::hypot(dx, dy);
            if (d < 1e-9)
                continue;
            const double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / (d * d);
            const double e = std::fabs((q.x - a.x) * dy - (q.y - a.y) * dx) / d;
            if (t > 0 && t < 1 && e < 0.02) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                zmena = true;
                break;
            }
        }
    }
    return out;
}

namespace {

// One point line of an AK or IK block.
QString riadok_obrysu(int i, const QString &plocha, const QString &mb, double x, double y, double rad,
                      double uhol, double hlbka)
{
    const QString prefix = i == 0 ? QStringLiteral("  ") + plocha : QStringLiteral("   ");
    return prefix + _f(x, 11, 2, i == 0 ? mb : QString()) + _f(y, 10) + _f(rad, 11) + _f(uhol, 11) +
           _f(hlbka, 11) + _f(0, 11) + _f(0, 11);
}

QString mb_ak(const QString &code, const QString &face)
{
    if ((code == u"RO" || code == u"RU" || code == u"B" || code == u"U" || code == u"L") && face == u"v")
        return QStringLiteral("u");
    if (code == u"U" && (face == u"o" || face == u"u"))
        return QStringLiteral("o");
    if (code == u"M" && face == u"v")
        return QStringLiteral("o");
    return QStringLiteral("s");
}

QString mb_ik(const QString &code, const QString &face)
{
    if ((code == u"RO" || code == u"RU") && face == u"v")
        return QStringLiteral("u");
    return QStringLiteral("s");
}

// The writer's context for one call.
class Zapisovac
{
public:
    Zapisovac(const Vysledok &r, const QString &code) : r_(r), code_(code), L_(r.dlzka) {}

    // Thickness under a bevel of the face.
    double hrubka_ukosu(const QString &face) const
    {
        if (code_ == u"B")
            return r_.tf;
        return (face == u"v" || face == u"h") ? r_.tw : r_.tf;
    }

    // One complete AK block of the face.
    QStringList ak(const QString &face, double w, const Obrys *kus = nullptr) const
    {
        Obrys pts;
        if (kus && !kus->empty()) {
            pts = _vycisti_obrys(*kus);
        } else if (auto it = r_.ak.find(face); it != r_.ak.end() && !it->second.empty()) {
            pts = _vycisti_obrys(it->second);
        } else {
            pts = {Bod{0.0, 0.0}, Bod{L_, 0.0}, Bod{L_, w}, Bod{0.0, w}};
        }
        const std::size_t n = pts.size();
        pts.push_back(pts.front());
        QStringList out{QStringLiteral("AK")};
        const QString mb = mb_ak(code_, face);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Bod &p = pts[i];
            const bool zaver = i == n;
            const double rad = zaver ? 0.0 : p.r.value_or(0.0);
            const double uhol = zaver ? 0.0 : p.uk.value_or(0.0);
            const double hlbka = uhol >= 0 ? 0.0 : hrubka_ukosu(face);
            out << riadok_obrysu(static_cast<int>(i), face, mb, p.x, p.y, rad, uhol, hlbka);
        }
        return out;
    }

    // Rows of one catalogue contour (closed here).
    QStringList katalogovy(const QString &face, std::vector<KatalogBod> body) const
    {
        body.push_back(body.front());
        QStringList out{QStringLiteral("AK")};
        for (std::size_t i = 0; i < body.size(); ++i) {
            const bool zaver = i + 1 == body.size();
            out << riadok_obrysu(static_cast<int>(i), face, QStringLiteral("s"), body[i].koniec * L_,
                                 body[i].y, 0.0, zaver ? 0.0 : body[i].uhol, 0.0);
        }
        return out;
    }

    // IK block of one inner contour: clockwise, closed.
    QStringList ik(const QString &face, const Obrys &obrys) const
    {
        if (obrys.empty())
            return {};
        struct T
        {
            double x, y, r;
        };
        std::vector<T> p;
        for (const Bod &b : obrys)
            p.push_back({b.x, b.y, b.r.value_or(0.0)});
        const std::size_t n = p.size();
        double S = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            S += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
        if (S > 0) {
            std::vector<T> q(n);
            for (std::size_t i = 0; i < n; ++i) {
                const T &bod = p[(n - i) % n];
                double rad = -p[(2 * n - i - 1) % n].r;
                if (rad == 0.0)
                    rad = 0.0; // no negative zero
                q[i] = {bod.x, bod.y, rad};
            }
            p = q;
        }
        p.push_back({p.front().x, p.front().y, 0.0});
        QStringList out{QStringLiteral("IK")};
        const QString mb = mb_ik(code_, face);
        for (std::size_t i = 0; i < p.size(); ++i)
            out << riadok_obrysu(static_cast<int>(i), face, mb, p[i].x, p[i].y, p[i].r, 0.0, 0.0);
        return out;
    }

private:
    const Vysledok &r_;
    QString code_;
    double L_;
};

QString f3(double v)
{
    return cisla::f(v, 3).rightJustified(11, QLatin1Char(' '));
}

QStringList riadky_diery(const Diera &d, const QString &face, const QString &mb)
{
    QStringList out;
    const QString prefix = QStringLiteral("  ") + face;
    const double sx = d.slot, sy = d.slot_y;
    // The record keeps the centre of a slot; the line gives its start.
    QString line = prefix + _f(d.x - sx / 2, 11, 2, mb) + _f(d.y - sy / 2, 10) + _f(d.d, 11);
    if (d.zavit) {
        line = prefix + _f(d.x, 11, 2, mb) +
               _f(d.y, 10, 2, d.zavit_lavy ? QStringLiteral("l") : QStringLiteral("g")) + _f(d.d, 10);
    } else if (d.zahlbenie) {
        const Zahlbenie &z = *d.zahlbenie;
        out << prefix + _f(d.x, 11, 2, mb) + _f(d.y, 10, 2, QStringLiteral("s")) + _f(z.priemer, 10) +
                   _f(z.hlbka, 10) + _f(0, 11) + _f(0, 10) + _f(z.uhol, 10);
        line += _f(0, 10);
    }
    if (sx != 0.0 || sy != 0.0) {
        if (d.slot_uhol) {
            const double ext = std::sqrt(sx * sx + sy * sy);
            const double u = *d.slot_uhol * std::numbers::pi / 180.0;
            line = prefix + _f(d.x - ext / 2 * std::cos(u), 11, 2, mb) + _f(d.y - ext / 2 * std::sin(u), 10) +
                   _f(d.d, 11) + _f(0, 10, 2, QStringLiteral("l")) + _f(ext, 10) + _f(0, 10) +
                   _f(*d.slot_uhol, 10);
        } else {
            line += _f(0, 10, 2, QStringLiteral("l")) + _f(sx, 10) + _f(sy, 10) + _f(0, 10);
        }
    }
    out << line;
    return out;
}

// A text for one header line: ASCII, and every control character (a line
// break would start a line of its own, a block the reader obeys) a blank.
QString pole_hlavicky(const QString &s)
{
    QString a = texty::ascii(s);
    for (QChar &c : a)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return a;
}

} // namespace

QString nc1_text(const Vysledok &r, const QString &zakazka, const QString &vykres)
{
    Meno meno = _dstv_name(r.profil);
    QString name = meno.nazov;
    QString code = meno.kod;
    if (!r.kod.isEmpty())
        code = r.kod;

    // Weight per metre: special catalogue, then the section table (I, U, L), then the formula.
    double kgm = 0.0;
    if (code == u"I" || code == u"U" || code == u"L") {
        if (detail::pocet_riadkov_tabulky() == 0)
            throw ChybaTabulkyProfilov(QStringLiteral("core.profile_tables_data"));
        try {
            auto [kg, zdroj] = detail::vaha_z_tabulky(name);
            kgm = zdroj == u"unknown" ? 0.0 : kg;
        } catch (const std::exception &) {
            kgm = 0.0;
        }
    }
    const KatalogProfil *zvlastny = katalog(r.profil);
    if (zvlastny) {
        name = texty::strip(r.profil);
        kgm = zvlastny->kgm;
    }
    if (kgm == 0.0)
        kgm = hmotnost_m(code, r.h, r.b, r.tw, r.tf);

    const QString plochy = _plochy(code);
    double per;
    if (code == u"L" || code == u"M")
        per = 2 * (r.h + r.b);
    else if (code == u"B")
        per = 2 * r.h;
    else if (code == u"RO" || code == u"RU")
        per = std::numbers::pi * r.h;
    else
        per = 2 * r.h + 4 * r.b - 2 * r.tw;
    const double surf = per / 1000.0;
    std::optional<double> sirka;
    if (code == u"RO" || code == u"RU")
        sirka = std::numbers::pi * r.h;
    const double L = r.dlzka;
    const QString poz = pole_hlavicky(r.pozicia);

    QStringList out;
    out << QStringLiteral("ST");
    QString titul = "** " + poz + ".nc1";
    if (!r.zrkadlovy_k.isEmpty())
        titul += " - zrkadlovy kus k " + pole_hlavicky(r.zrkadlovy_k);
    out << titul;
    out << "  " + pole_hlavicky(zakazka) << "  " + pole_hlavicky(vykres) << "  " + poz << "  " + poz
        << "  " + pole_hlavicky(r.akost) << "  " + QString::number(r.pocet) << "  " + pole_hlavicky(name)
        << "  " + pole_hlavicky(code);
    out << _f(L, 11) << _f(r.h, 11) << _f(r.b, 11) << _f(r.tf, 11) << _f(r.tw, 11) << _f(r.r, 11);
    out << f3(kgm) << f3(surf);
    for (double u : r.uhly)
        out << f3(code == u"B" ? 0.0 : u);
    out << QString() << QString() << QString() << QString();

    Zapisovac z(r, code);
    // Outer contours.
    bool bez_ak = false;
    if (code == u"RO" || code == u"RU") {
        const bool sikme =
            std::any_of(r.uhly.begin(), r.uhly.end(), [](double u) { return std::fabs(u) > 0.000001; });
        auto it = r.ak.find(QStringLiteral("v"));
        bez_ak = sikme && (it == r.ak.end() || it->second.empty());
    }
    if (zvlastny) {
        for (const auto &[face, body] : zvlastny->ak)
            out << z.katalogovy(face, body);
    } else if (!bez_ak) {
        for (QChar c : plochy) {
            const QString face(c);
            double w;
            if (sirka && *sirka != 0.0)
                w = *sirka;
            else
                w = (face == u"v" || face == u"h") ? r.h : r.b;
            out << z.ak(face, w);
            // An empty further piece is skipped: written through ak() it would
            // repeat the face's own contour (or a rectangle of width 0).
            if (auto it = r.ak_dalsie.find(face); it != r.ak_dalsie.end())
                for (const Obrys &kus : it->second)
                    if (!kus.empty())
                        out << z.ak(face, 0.0, &kus);
        }
    }
    // Inner contours.
    for (QChar c : plochy) {
        const QString face(c);
        if (auto it = r.ik.find(face); it != r.ik.end())
            for (const Obrys &o : it->second)
                out << z.ik(face, o);
    }
    // Holes, filed under the side they are machined from.
    QString plochy_bo = plochy;
    for (QChar c : QStringLiteral("vouh")) {
        if (plochy_bo.contains(c))
            continue;
        if (std::any_of(r.diery.begin(), r.diery.end(),
                        [c](const Diera &d) { return d.strana == QString(c); }))
            plochy_bo += c;
    }
    for (QChar c : plochy_bo) {
        const QString face(c);
        std::vector<const Diera *> tu;
        for (const Diera &d : r.diery)
            if ((d.strana.isEmpty() ? d.plocha : d.strana) == face)
                tu.push_back(&d);
        if (tu.empty())
            continue;
        std::stable_sort(tu.begin(), tu.end(), [](const Diera *a, const Diera *b) {
            return a->x < b->x || (a->x == b->x && a->y < b->y);
        });
        out << QStringLiteral("BO");
        QString mb = QStringLiteral("s");
        if (code == u"U")
            mb = face == u"v"                     ? QStringLiteral("o")
                 : (face == u"o" || face == u"u") ? QStringLiteral("u")
                                                  : mb;
        for (const Diera *d : tu)
            out << riadky_diery(*d, face, mb);
    }
    // Bends.
    if (!r.ka.empty()) {
        out << QStringLiteral("KA");
        for (const Ohyb &o : r.ka) {
            if (const auto *p = std::get_if<OhybPlechu>(&o)) {
                QString line =
                    _f(p->x1, 11) + _f(p->y1, 10) + _f(p->x2, 10) + _f(p->y2, 10) + _f(p->uhol, 10);
                if (p->polomer && *p->polomer != 0.0)
                    line += _f(*p->polomer, 10);
                out << line;
            } else {
                const auto &t = std::get<OhybRury>(o);
                QString line = _f(t.x, 11) + _f(0, 10) + _f(t.x, 10) + _f(r.h, 10) + _f(t.uhol, 10);
                if (t.polomer)
                    line += _f(*t.polomer, 10);
                out << line;
            }
        }
    }
    out << QStringLiteral("EN");
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace dxf_diery
