// Plate record from the final NC1 text of a part: header data, the contours
// of face v as bulge polylines, holes as circles, ovals, marks and notes,
// bend lines, and a sentence for everything the DXF cannot carry.
#include "export/plech_export.h"

#include "core/cisla.h"
#include "services/dstv_draw/parser.h"
#include "ui/ui_preklad.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>

namespace plech_export {

namespace dm = dstv_draw::model;

namespace detail {

using ui_preklad::tr;

// ------------------------------------------------------------ number forms

QString _c(double v, int des)
{
    QString s = cisla::f(v, des);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s.isEmpty() || s == QLatin1String("-0"))
        s = QStringLiteral("0");
    if (ui_preklad::jazyk() != QLatin1String("en"))
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

std::vector<double> _cisla(const QString &riadok)
{
    static const QRegularExpression pripona(QStringLiteral("[a-z]+$"));
    static const QRegularExpression cislo(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?")));
    std::vector<double> out;
    const QStringList tokeny = riadok.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (QString t : tokeny) {
        t.remove(pripona);
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        if (!cislo.match(t).hasMatch())
            continue;
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok)
            out.push_back(v);
    }
    return out;
}

// ------------------------------------------------------- contour vertices

VrcholyObrysu _vrcholy(const std::vector<dm::ContourPoint> &body, Plech &p, const QString &druh)
{
    std::vector<const dm::ContourPoint *> b;
    int reliefy = 0;
    for (const dm::ContourPoint &q : body) {
        if (q.y_suffix == QLatin1String("t") || q.y_suffix == QLatin1String("w")) {
            QString text = tr(QStringLiteral("odľahčenie rohu"));
            if (q.radius != 0.0)
                text += QStringLiteral(" R") + _c(std::abs(q.radius));
            p.poznamky.push_back({q.x, q.y, text});
            ++reliefy;
        } else {
            b.push_back(&q);
        }
    }
    if (reliefy > 0)
        p.varovania << tr(QStringLiteral("odľahčenie rohu (DSTV „t“/„w“, {n}×) v DXF nie je — ostrý roh"))
                           .replace(QStringLiteral("{n}"), QString::number(reliefy));
    if (b.size() > 1 && std::hypot(b.back()->x - b.front()->x, b.back()->y - b.front()->y) <= TOL) {
        b.pop_back();
    } else if (!b.empty()) {
        // The closing edge is made from the last point's radius like any
        // other edge: straight in the usual case.
        p.varovania << tr(QStringLiteral("obrys {druh} nie je uzavretý — v DXF uzavretý priamkou"))
                           .replace(QStringLiteral("{druh}"), druh);
    }
    VrcholyObrysu out;
    const std::size_t n = b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const dm::ContourPoint &q = *b[i];
        const dm::ContourPoint &d = *b[(i + 1) % n];
        const double tet = std::hypot(d.x - q.x, d.y - q.y);
        if (tet <= 1e-06)
            continue;
        if (q.radius != 0.0 && std::abs(q.radius) < tet / 2.0 - TOL)
            p.varovania << tr(QStringLiteral("oblúk R{r} kratší ako polovica tetivy — v DXF polkruh"))
                               .replace(QStringLiteral("{r}"), _c(std::abs(q.radius)));
        out.vrcholy.push_back({q.x, q.y, bulge(q.x, q.y, d.x, d.y, q.radius)});
        const double uk = q.extra.empty() ? 0.0 : q.extra.front();
        if (std::abs(uk) > 1e-06) {
            p.poznamky.push_back({(q.x + d.x) / 2.0, (q.y + d.y) / 2.0,
                                  tr(QStringLiteral("úkos")) + QLatin1Char(' ') + _c(uk) + QStringLiteral("%%d")});
            ++out.ukosy;
        }
    }
    return out;
}

bool _rovnaky_otvor(const Krivka &a, const Krivka &b)
{
    const Rozsah ra = rozsah(a);
    const Rozsah rb = rozsah(b);
    const double pas = 4 * TOL;
    if (std::abs(ra.x0 - rb.x0) > pas || std::abs(ra.y0 - rb.y0) > pas || std::abs(ra.x1 - rb.x1) > pas ||
        std::abs(ra.y1 - rb.y1) > pas)
        return false;
    const double P = obvod(a);
    return std::abs(std::abs(plocha(a)) - std::abs(plocha(b))) <= 4 * TOL * P &&
           std::abs(P - obvod(b)) <= 8 * TOL;
}

} // namespace detail

// ------------------------------------------------------------ plate from NC1

namespace {

using detail::_c;
using ui_preklad::tr;

QString vypln(QString sablona, const QString &kluc, const QString &hodnota)
{
    return sablona.replace(kluc, hodnota);
}

QString n_text(int n)
{
    return QString::number(n);
}

// Counts of findings in their fixed order of warnings.
struct Pocty
{
    std::vector<std::pair<QString, int>> pocty{
        {QStringLiteral("dvakrat"), 0}, {QStringLiteral("slepa"), 0}, {QStringLiteral("ovál_uhol"), 0},
        {QStringLiteral("s"), 0},       {QStringLiteral("s_bez"), 0}, {QStringLiteral("g"), 0},
        {QStringLiteral("m"), 0},       {QStringLiteral("iny"), 0}};
    void pridaj(const QString &kluc)
    {
        for (auto &[k, n] : pocty)
            if (k == kluc)
                ++n;
    }
};

QString sablona_poctu(const QString &kluc)
{
    if (kluc == QLatin1String("dvakrat"))
        return tr(QStringLiteral("zdvojená diera alebo ovál ({n}×) — v DXF raz"));
    if (kluc == QLatin1String("slepa"))
        return tr(QStringLiteral("slepá diera ({n}×): nie je v rezných hladinách — vŕtať (bod v ZNACENIE)"));
    if (kluc == QStringLiteral("ovál_uhol"))
        return tr(QStringLiteral("pootočený ovál ({n}×) — over polohu"));
    if (kluc == QLatin1String("s"))
        return tr(QStringLiteral("zahĺbenie ({n}×): v DXF len diera, zahĺbenie dorobiť"));
    if (kluc == QLatin1String("s_bez"))
        return tr(QStringLiteral("zahĺbenie bez priechodnej diery ({n}×) — nič sa nereže, over"));
    if (kluc == QLatin1String("g"))
        return tr(QStringLiteral("závit ({n}×): v DXF diera Ø z NC1 — over jadrový priemer"));
    if (kluc == QLatin1String("m"))
        return tr(QStringLiteral("značka „m“ ({n}×): bod v hladine ZNACENIE, nereže sa"));
    return tr(QStringLiteral("neznámy typ diery ({n}×) — v DXF ako diera"));
}

} // namespace

Plech plech_z_nc1(const QString &text, const QString &vykres, const QStringList &z_prevodnika)
{
    const dm::Part P = dstv_draw::parser::parse_text(text);
    const dm::Header &H = P.header;

    Plech p;
    p.pozicia = H.piece.trimmed();
    if (p.pozicia.isEmpty())
        p.pozicia = H.phase.trimmed();
    if (p.pozicia.isEmpty())
        p.pozicia = QStringLiteral("?");
    p.akost = H.grade.trimmed();
    p.pocet = H.quantity == 0 ? 1 : H.quantity;
    // The thickness stands in the width row; some programs write the plate's
    // width there and its thickness in the height row instead. A plate is
    // never thinner than its other size, so the smaller of the two is taken.
    double sirka = H.width;
    if (H.height > 0.0 && std::isfinite(sirka) && sirka > H.height)
        sirka = H.height;
    p.t = sirka != 0.0 ? sirka : (H.flange_thickness != 0.0 ? H.flange_thickness : 0.0);
    p.profil = H.profile_name.trimmed();
    p.vykres = vykres.isEmpty() ? H.drawing.trimmed() : vykres;
    for (const QString &m : z_prevodnika)
        if (!p.z_prevodnika.contains(m))
            p.z_prevodnika << m;
    p.varovania = p.z_prevodnika;

    if (H.type_code != QLatin1String("B")) {
        p.chyby << vypln(tr(QStringLiteral("nie je plech (DSTV {kod})")), QStringLiteral("{kod}"),
                         H.type_code.isEmpty() ? QStringLiteral("?") : H.type_code);
        return p;
    }
    if (p.t <= 0)
        p.chyby << tr(QStringLiteral("hrúbka plechu v NC1 chýba"));

    // A number too long for a double reads as infinite; no geometry can be
    // built from it (and none is: the plate is refused at once).
    bool konecne = std::isfinite(p.t);
    for (const dm::Contour &c : P.contours)
        for (const dm::ContourPoint &q : c.points) {
            konecne = konecne && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.radius);
            for (const double e : q.extra)
                konecne = konecne && std::isfinite(e);
        }
    for (const dm::Hole &h : P.holes)
        konecne = konecne && std::isfinite(h.x) && std::isfinite(h.y) && std::isfinite(h.diameter) &&
                  std::isfinite(h.depth) && std::isfinite(h.slot_dx) && std::isfinite(h.slot_dy) &&
                  std::isfinite(h.slot_angle);
    if (!konecne) {
        p.chyby << tr(QStringLiteral("NC1 obsahuje číslo mimo rozsahu — plech sa nedá nakresliť"));
        return p;
    }

    std::set<QString> ine_plochy;
    for (const dm::Contour &c : P.contours)
        ine_plochy.insert(c.face);
    for (const dm::Hole &h : P.holes)
        ine_plochy.insert(h.face);
    ine_plochy.erase(QStringLiteral("v"));
    if (!ine_plochy.empty()) {
        const QStringList pl(ine_plochy.begin(), ine_plochy.end());
        p.chyby << vypln(tr(QStringLiteral("operácie na ploche {pl} — plech sa v NC1 popisuje len plochou v")),
                         QStringLiteral("{pl}"), pl.join(QStringLiteral(", ")));
    }

    for (const QString &w : P.warning_texts())
        p.varovania << tr(QStringLiteral("čítačka NC1:")) + QLatin1Char(' ') + w;

    int ukosy = 0;
    for (const dm::Contour &c : P.contours) {
        if (c.face != QLatin1String("v"))
            continue;
        if (c.kind == QLatin1String("IK")) {
            if (const auto k = kruh_dvoch_oblukov(c.points)) {
                p.kruhy.push_back(*k);
                continue;
            }
        }
        detail::VrcholyObrysu v = detail::_vrcholy(c.points, p, c.kind);
        ukosy += v.ukosy;
        const bool ma_oblup =
            std::any_of(v.vrcholy.begin(), v.vrcholy.end(), [](const Vrchol &x) { return x.bulge != 0.0; });
        if (v.vrcholy.size() < 2 || (v.vrcholy.size() == 2 && !ma_oblup)) {
            p.chyby << vypln(tr(QStringLiteral("obrys {druh} má menej ako 3 body")), QStringLiteral("{druh}"),
                             c.kind);
            continue;
        }
        const double A = plocha(v.vrcholy);
        if (c.kind == QLatin1String("AK")) {
            p.obrysy.push_back(A > 0 ? std::move(v.vrcholy) : otoc(v.vrcholy));
        } else if (const auto k = kruh(v.vrcholy)) {
            p.kruhy.push_back(*k);
        } else {
            p.otvory.push_back(A < 0 ? std::move(v.vrcholy) : otoc(v.vrcholy));
        }
    }

    if (p.obrysy.empty())
        p.chyby << tr(QStringLiteral("NC1 nemá vonkajší obrys AK"));
    else if (p.obrysy.size() > 1)
        p.varovania << vypln(tr(QStringLiteral("vonkajších obrysov: {n} (plech z viacerých kusov?)")),
                             QStringLiteral("{n}"), n_text(int(p.obrysy.size())));
    if (ukosy != 0)
        p.varovania << vypln(tr(QStringLiteral("úkos hrany ({n}×): laser / plazma reže kolmo — úkos dorobiť")),
                             QStringLiteral("{n}"), n_text(ukosy));

    // Holes of face v.
    std::vector<const dm::Hole *> diery;
    std::vector<const dm::Hole *> obyc;
    for (const dm::Hole &h : P.holes) {
        if (h.face != QLatin1String("v"))
            continue;
        diery.push_back(&h);
        if (h.hole_type.isEmpty())
            obyc.push_back(&h);
    }
    Pocty pocty;
    auto pri_diere = [&](const dm::Hole &h) {
        for (const dm::Hole *o : obyc)
            if (std::hypot(o->x - h.x, o->y - h.y) <= TOL && (o->depth <= TOL || o->depth >= p.t - TOL))
                return true;
        return false;
    };
    auto pozn = [&](const dm::Hole &h, const QString &t) {
        const double r = std::max(h.diameter, 0.0) / 2.0;
        p.poznamky.push_back({h.x + r, h.y + r, t});
    };
    const QString PRIEMER = QStringLiteral(" %%c");
    for (const dm::Hole *hp : diery) {
        const dm::Hole &h = *hp;
        const QString typ = h.hole_type.toLower();
        const double r = h.diameter / 2.0;
        if (typ.isEmpty()) {
            if (TOL < h.depth && h.depth < p.t - TOL) {
                p.znacky.push_back({h.x, h.y});
                pozn(h, tr(QStringLiteral("slepá diera")) + PRIEMER + _c(h.diameter) + QLatin1Char(' ') +
                            tr(QStringLiteral("hĺbka")) + QLatin1Char(' ') + _c(h.depth));
                pocty.pridaj(QStringLiteral("slepa"));
            } else if (h.slot && (std::abs(h.slot_dx) > 1e-6 || std::abs(h.slot_dy) > 1e-6)) {
                if (h.diameter <= 0) {
                    // An oval without width has no outline that could be cut.
                    p.chyby << tr(QStringLiteral("ovál so šírkou {d} na x {x}, y {y} sa nedá vyrezať"))
                                   .replace(QStringLiteral("{d}"), _c(h.diameter))
                                   .replace(QStringLiteral("{x}"), _c(h.x))
                                   .replace(QStringLiteral("{y}"), _c(h.y));
                    continue;
                }
                p.otvory.push_back(ovál(h.x, h.y, h.diameter, h.slot_dx, h.slot_dy, h.slot_angle));
                if (std::abs(h.slot_angle) > 1e-6)
                    pocty.pridaj(QStringLiteral("ovál_uhol"));
            } else if (r > 0) {
                p.kruhy.push_back({h.x, h.y, r});
            }
        } else if (typ == QLatin1String("s")) {
            QString t = tr(QStringLiteral("zahĺbenie")) + PRIEMER + _c(h.diameter);
            for (const double v : {h.depth, h.slot_angle})
                if (v != 0.0)
                    t += QStringLiteral(" / ") + _c(v);
            pozn(h, t);
            pocty.pridaj(QStringLiteral("s"));
            if (!pri_diere(h))
                pocty.pridaj(QStringLiteral("s_bez"));
        } else if (typ == QLatin1String("g") || typ == QLatin1String("l")) {
            QString t = tr(QStringLiteral("závit")) + PRIEMER + _c(h.diameter);
            if (typ == QLatin1String("l"))
                t += QLatin1Char(' ') + tr(QStringLiteral("ľavý"));
            pozn(h, t);
            pocty.pridaj(QStringLiteral("g"));
            if (!pri_diere(h) && r > 0)
                p.kruhy.push_back({h.x, h.y, r});
        } else if (typ == QLatin1String("m")) {
            p.znacky.push_back({h.x, h.y});
            pocty.pridaj(QStringLiteral("m"));
        } else {
            if (r > 0)
                p.kruhy.push_back({h.x, h.y, r});
            pocty.pridaj(QStringLiteral("iny"));
        }
    }

    // The same circle or opening twice is cut once; the first one stays.
    std::vector<Kruh> jedine;
    for (const Kruh &k : p.kruhy) {
        const bool dvakrat = std::any_of(jedine.begin(), jedine.end(), [&k](const Kruh &j) {
            return std::hypot(k.x - j.x, k.y - j.y) <= TOL && std::abs(k.r - j.r) <= TOL;
        });
        if (dvakrat)
            pocty.pridaj(QStringLiteral("dvakrat"));
        else
            jedine.push_back(k);
    }
    p.kruhy = std::move(jedine);
    std::vector<Krivka> jedine_o;
    for (Krivka &o : p.otvory) {
        const bool dvakrat = std::any_of(jedine_o.begin(), jedine_o.end(),
                                         [&o](const Krivka &j) { return detail::_rovnaky_otvor(o, j); });
        if (dvakrat)
            pocty.pridaj(QStringLiteral("dvakrat"));
        else
            jedine_o.push_back(std::move(o));
    }
    p.otvory = std::move(jedine_o);

    for (const auto &[kluc, n] : pocty.pocty)
        if (n != 0)
            p.varovania << vypln(sablona_poctu(kluc), QStringLiteral("{n}"), n_text(n));

    // Blocks the DXF does not carry, in the order their names first occur.
    std::vector<std::pair<QString, int>> bloky;
    auto pridaj_blok = [&bloky](const QString &meno, int n) {
        for (auto &[k, m] : bloky)
            if (k == meno) {
                m += n;
                return;
            }
        bloky.emplace_back(meno, n);
    };
    for (const dm::RawBlock &blok : P.raw_blocks) {
        if (blok.kind != QLatin1String("KA")) {
            pridaj_blok(blok.kind, int(blok.lines.size()));
            continue;
        }
        for (const QString &riadok : blok.lines) {
            const std::vector<double> c = detail::_cisla(riadok);
            if (c.size() < 5) {
                p.varovania << vypln(tr(QStringLiteral("nečitateľný riadok KA: {r}")), QStringLiteral("{r}"),
                                     riadok);
                continue;
            }
            const Ohyb o{c[0], c[1], c[2], c[3], c[4], c.size() > 5 ? c[5] : 0.0};
            p.ohyby.push_back(o);
            QString t = tr(QStringLiteral("ohyb")) + QLatin1Char(' ') + _c(o.uhol) + QStringLiteral("%%d");
            if (o.polomer != 0.0)
                t += QStringLiteral(" R") + _c(o.polomer);
            p.poznamky.push_back({(o.x1 + o.x2) / 2.0, (o.y1 + o.y2) / 2.0, t});
        }
    }
    if (!P.markings.empty())
        pridaj_blok(QStringLiteral("SI"), int(P.markings.size()));
    for (const auto &[meno, n] : bloky)
        p.varovania << tr(QStringLiteral("blok {blok} ({n}×) sa do DXF neprenáša"))
                           .replace(QStringLiteral("{blok}"), meno)
                           .replace(QStringLiteral("{n}"), n_text(n));
    if (!p.ohyby.empty())
        p.varovania << vypln(tr(QStringLiteral(
                                 "ohýbaný plech ({n}× ohyb): DXF je rozvinutý tvar, čiary ohybu v hladine OHYB")),
                             QStringLiteral("{n}"), n_text(int(p.ohyby.size())));
    return p;
}

} // namespace plech_export
