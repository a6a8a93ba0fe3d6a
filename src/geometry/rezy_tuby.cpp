// Ends of tubes and round bars: end curves, the unrolled shell, prism ends,
// slanted cuts seen in the views, and the openings of plates pushed through.
#include "core/cisla.h"
#include "geometry/dxf_diery_zaznam.h"
#include "geometry/rezy.h"
#include "part/dxf_diery.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace rezy {

namespace {

constexpr double PI = 3.14159265358979323846;

double r2(double x)
{
    return cisla::zaokruhli(x, 2);
}
BodObrysu B3(double x, double y)
{
    return BodObrysu{x, y, 0.0, std::nullopt};
}

dxf_diery::Obrys do_zaznamu(const Obrys &o)
{
    dxf_diery::Obrys out;
    for (const BodObrysu &p : o) {
        if (p.ukos)
            out.emplace_back(p.x, p.y, p.r, *p.ukos);
        else
            out.emplace_back(p.x, p.y, p.r);
    }
    return out;
}

// End function of one tube end, x(theta) on the generating line at theta.
// Angle sense of the tube ends: the point at theta on radius rho lies at height
// z = R - rho*sin(theta) and depth y = R + rho*cos(theta), so theta = 0 is the
// mid-height line farthest from the rear plane. (The point test of drawn
// views, na_reze_rury, counts the depth the other way; it only measures
// distances to a whole closed curve, so either sense gives the same answer.)
struct KoniecRury
{
    enum class Druh { rovina, sedlo, klin, prizma };
    Druh druh = Druh::rovina;
    Rez rez;                   // rovina
    std::optional<Prizma> prz; // prizma
    double R = 0.0;            // outer radius of the tube
    double rho = 0.0;          // radius the curve is drawn on (rovina, prizma)
    double xc = 0.0;           // sedlo, klin
    double velkost = 0.0;      // R2 of the other tube, or depth of the wedge
    double zn = 1.0;           // +1 start end, -1 far end
    bool celny = true;         // saddle / wedge found in a front view

    double operator()(double th) const
    {
        switch (druh) {
        case Druh::sedlo: {
            const double s = celny ? R * std::sin(th) : R * std::cos(th);
            return xc + zn * std::sqrt(std::max(velkost * velkost - s * s, 0.0));
        }
        case Druh::klin:
            return xc + zn * velkost * std::abs(celny ? std::cos(th) : std::sin(th));
        case Druh::prizma:
            return prz->x(R - rho * std::sin(th), R + rho * std::cos(th));
        case Druh::rovina:
            break;
        }
        return rez.a + rez.kz * (R - rho * std::sin(th)) + rez.ky * (R + rho * std::cos(th));
    }
};

bool celny_pohlad(const QString &pl)
{
    return pl == QLatin1String("v") || pl == QLatin1String("f");
}

} // namespace

Obrys plast_rury_f(const FunkciaKonca &f_zac, const FunkciaKonca &f_kon, double D, double L, double krok,
                   const std::optional<std::pair<FunkciaKonca, FunkciaKonca>> &ref)
{
    const double U = PI * D;
    // A step outside (0, 720) would leave no sample interval; keep at least one.
    const auto n = std::max(1, static_cast<int>(cisla::zaokruhli_cele(360.0 / krok)));
    std::vector<double> th(n + 1), ys(n + 1), xs(n + 1), xe(n + 1);
    for (int i = 0; i <= n; ++i) {
        th[i] = (2.0 * PI * i) / n;
        ys[i] = (U * i) / n;
        xs[i] = f_zac(th[i]);
        xe[i] = f_kon(th[i]);
    }
    const FunkciaKonca &r0 = ref ? ref->first : f_zac;
    const FunkciaKonca &r1 = ref ? ref->second : f_kon;
    double d0 = std::numeric_limits<double>::infinity(), d1 = -std::numeric_limits<double>::infinity();
    for (int i = 0; i <= n; ++i) {
        d0 = std::min(d0, r0(th[i]));
        d1 = std::max(d1, r1(th[i]));
    }
    d1 -= L;
    Obrys body;
    body.push_back(B3(r2(xs[0] - d0), 0.0));
    for (int i = 0; i <= n; ++i)
        body.push_back(B3(r2(xe[i] - d1), r2(ys[i])));
    for (int i = n; i >= 1; --i)
        body.push_back(B3(r2(xs[i] - d0), r2(ys[i])));
    Obrys out;
    for (const BodObrysu &q : body) {
        const size_t m = out.size();
        if (m >= 2 && std::abs(out[m - 1].x - q.x) < 1e-9 && std::abs(out[m - 2].x - q.x) < 1e-9)
            out[m - 1] = q;
        else if (out.empty() || out.back().x != q.x || out.back().y != q.y)
            out.push_back(q);
    }
    return out;
}

Obrys plast_rury(const Rez &zac, const Rez &kon, double D, double L, double krok)
{
    const double R = D / 2.0;
    auto fz = [zac, R](double th) { return zac.a + zac.kz * (R - R * std::sin(th)); };
    auto fk = [kon, R](double th) { return kon.a + kon.kz * (R - R * std::sin(th)); };
    return plast_rury_f(fz, fk, D, L, krok);
}

double Prizma::x(double z, double y) const
{
    if (body.empty())
        return 0.0;
    const double t = celny ? z : (ref == QLatin1String("hore") ? H - y : y);
    for (size_t i = 0; i + 1 < body.size(); ++i) {
        const Bod &a = body[i], &c = body[i + 1];
        if (t <= c.y) {
            if (c.y == a.y)
                return a.x; // a segment without height has no slope to follow
            return a.x + (c.x - a.x) * (std::max(t, a.y) - a.y) / (c.y - a.y);
        }
    }
    return body.back().x;
}

std::optional<Prizma> z_konca(const dxf_diery::Zaznam &z, const dxf_diery::KoniecZaznamu &k)
{
    if (k.typ != QStringLiteral("lomeny") || !k.body || k.body->size() < 3 || z.H <= 0)
        return std::nullopt;
    for (const BodObrysu &p : *k.body)
        if (std::abs(p.r) > 1e-9)
            return std::nullopt;
    const Obrys &b = *k.body;
    if (std::abs(b.front().y) > 0.01 * z.H || std::abs(b.back().y - z.H) > 0.01 * z.H)
        return std::nullopt;
    for (size_t i = 1; i < b.size(); ++i)
        if (!(b[i].y > b[i - 1].y))
            return std::nullopt;
    Prizma pr;
    pr.celny = celny_pohlad(z.plocha);
    pr.ref = z.ref;
    pr.H = z.H;
    pr.vid = z.vid;
    for (const BodObrysu &p : b)
        pr.body.push_back({p.x, p.y});
    return pr;
}

bool je_rovny(const RezRury &r)
{
    return std::visit([](const auto &c) { return c.rovny(); }, r);
}

double x_rezu(const RezRury &r, double z, double y)
{
    return std::visit([&](const auto &c) { return c.x(z, y); }, r);
}

bool na_reze_rury(const RezRury &zac, const RezRury &kon, double R, double ri, double x, double y, bool celny,
                  const QString &ref, double H, double tol)
{
    const bool hore = ref == QLatin1String("hore");
    for (const RezRury *rz : {&zac, &kon}) {
        if (je_rovny(*rz))
            continue;
        for (double rho : {R, ri}) {
            std::vector<Bod> vz;
            vz.reserve(181);
            for (int k = 0; k <= 180; ++k) {
                const double th = (2.0 * k) * PI / 180.0;
                const double z = R - rho * std::sin(th);
                const double yd = R - rho * std::cos(th);
                const double v = celny ? z : (hore ? H - yd : yd);
                vz.push_back({x_rezu(*rz, z, yd), v});
            }
            double best = std::numeric_limits<double>::infinity();
            for (size_t i = 0; i + 1 < vz.size(); ++i)
                best = std::min(best, vzd_od_useku(x, y, vz[i], vz[i + 1]));
            if (best <= tol)
                return true;
        }
    }
    return false;
}

bool _prizma_potvrdena(const Prizma &pr, const std::vector<dxf_diery::Zaznam> &zaznamy, double R, double ri)
{
    if (pr.body.empty())
        return false;
    double x_od = std::numeric_limits<double>::infinity(), x_do = -x_od;
    for (const Bod &p : pr.body) {
        x_od = std::min(x_od, p.x);
        x_do = std::max(x_do, p.x);
    }
    x_od -= 1.5;
    x_do += 1.5;
    bool potvrdene = false;
    for (const dxf_diery::Zaznam &z : zaznamy) {
        if (z.vid == pr.vid)
            continue;
        std::vector<std::pair<double, double>> body;
        if (z.hrany_xy)
            for (const auto &p : *z.hrany_xy)
                if (x_od <= p.first && p.first <= x_do &&
                    std::find(body.begin(), body.end(), p) == body.end())
                    body.push_back(p);
        for (const auto &[x, y] : body)
            if (!na_reze_rury(pr, Rez{}, R, ri, x, y, celny_pohlad(z.plocha), z.ref, z.H))
                return false;
        if (body.size() >= 3)
            potvrdene = true;
    }
    return potvrdene;
}

void _rura_vysledok(dxf_diery::Vysledok &r, Rez &zac, Rez &kon,
                    const std::array<std::vector<SedloKonca>, 2> &sedla, bool sedlo_text,
                    const std::array<std::optional<Prizma>, 2> &prizmy)
{
    const double D = r.h;
    if (!(D > 0.0) || !std::isfinite(D)) {
        // Without a diameter no end curve exists; never let a NaN reach the NC1.
        r.kontrola << QStringLiteral("rúra: priemer nie je známy, konce sa nedajú určiť — ručne");
        return;
    }
    const double R = D / 2.0;
    double L = r.dlzka;
    std::array<KoniecRury, 2> ends;
    std::array<Rez *, 2> roviny{&zac, &kon};
    for (int i = 0; i < 2; ++i) {
        Rez &rz = *roviny[i];
        KoniecRury &e = ends[i];
        e.R = R;
        e.rho = R;
        if (!sedla[i].empty()) {
            const SedloKonca &s = sedla[i].front();
            e.zn = i == 0 ? 1.0 : -1.0;
            e.xc = s.x;
            e.velkost = s.velkost;
            e.celny = celny_pohlad(s.pl);
            const bool nesedi = std::any_of(sedla[i].begin(), sedla[i].end(),
                                            [&](const SedloKonca &o) { return std::abs(o.x - s.x) > 1.0; });
            if (sedla[i].size() > 1 && nesedi)
                r.kontrola << QStringLiteral("rúra: sedlo v dvoch pohľadoch nesedí — ručne");
            if (s.klin) {
                e.druh = KoniecRury::Druh::klin;
            } else {
                if (s.velkost < R - 0.01) {
                    r.kontrola << QStringLiteral("rúra: sedlo na rúru R") + cisla::g(s.velkost) +
                                      QStringLiteral(" menšiu než rúra R") + cisla::g(R) +
                                      QStringLiteral(" — ručne");
                    return;
                }
                e.druh = KoniecRury::Druh::sedlo;
            }
            rz.kz = 0.0;
            rz.ky = 0.0;
        } else if (prizmy[i]) {
            e.druh = KoniecRury::Druh::prizma;
            e.prz = prizmy[i];
        } else {
            e.druh = KoniecRury::Druh::rovina;
            e.rez = rz;
        }
    }

    // Drawing radius: TUBE profiles draw their end curves on the inner surface.
    static const QRegularExpression TUBE(QStringLiteral("^\\s*TUBE"),
                                         QRegularExpression::CaseInsensitiveOption);
    double rho = R;
    if (TUBE.match(r.profil).hasMatch() && r.tw > 0.0 && r.tw < R)
        rho = R - r.tw;
    std::array<KoniecRury, 2> kresba = ends;
    const bool ziadne_sedlo = sedla[0].empty() && sedla[1].empty();
    if (rho < R && ziadne_sedlo)
        for (KoniecRury &k : kresba)
            k.rho = rho;

    const auto uhly_ = uhly(zac, kon);
    r.uhly = {uhly_[0], uhly_[1], uhly_[2], uhly_[3]};

    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0;
    for (int t = 0; t <= 360; ++t) {
        const double th = 2.0 * PI * t / 360.0;
        x0 = std::min(x0, ends[0](th));
        x1 = std::max(x1, ends[1](th));
    }
    const double dl_rezu = x1 - x0;
    if (prizmy[1] && r.zdroj == QLatin1String("Tekla")) {
        const double odch = std::abs(dl_rezu - L);
        if (0.1 < odch && odch <= 0.500001) {
            r.info << QStringLiteral("dĺžka z obrysu rezu ") + cisla::g(r2(dl_rezu)) +
                          QStringLiteral(" (kóta ") + cisla::g(L) + QStringLiteral(" zaokrúhlená)");
            L = r2(dl_rezu);
            r.dlzka = L;
        }
    }
    if (std::abs(dl_rezu - L) > 1.0)
        r.kontrola << QStringLiteral("rúra: dĺžka z rezov ") + cisla::f(dl_rezu, 1) + QStringLiteral(" ≠ ") +
                          cisla::g(L);

    bool stojina = false, pasnica = false;
    for (int i = 0; i < 2; ++i) {
        const Rez &rz = *roviny[i];
        if (std::abs(rz.kz) > 1e-6 || (prizmy[i] && prizmy[i]->celny))
            stojina = true;
        if (std::abs(rz.ky) > 1e-6 || (prizmy[i] && !prizmy[i]->celny))
            pasnica = true;
    }
    const bool chiralny = stojina && pasnica;

    if (!ziadne_sedlo) {
        QStringList r2s, kls;
        for (const auto &s : sedla) {
            if (s.empty())
                continue;
            (s.front().klin ? kls : r2s)
                << cisla::g(s.front().klin ? s.front().velkost : 2.0 * s.front().velkost);
        }
        QStringList casti;
        if (!r2s.isEmpty())
            casti << QStringLiteral("sedlo na rúru Ø") + r2s.join(QStringLiteral(" / Ø")) +
                         QStringLiteral(" (anpassen an)");
        if (!kls.isEmpty())
            casti << QStringLiteral("klin z dvoch rovín hĺbky ") + kls.join(QStringLiteral(" / "));
        r.info << casti.join(QStringLiteral(", ")) + QStringLiteral(" — obrys plášťa AK v NC1");
        if (chiralny) {
            r.kontrola << QStringLiteral(
                "rúra: sedlo spolu so zloženým rezom — smer rozvinutia neoverený, ručne");
            return;
        }
    } else if (prizmy[0] || prizmy[1]) {
        for (const auto &pr : prizmy) {
            if (!pr)
                continue;
            QStringList uhly_rovin;
            for (size_t k = 0; k + 1 < pr->body.size(); ++k) {
                const Bod &a = pr->body[k], &c = pr->body[k + 1];
                uhly_rovin << cisla::f(std::atan2(c.y - a.y, std::abs(c.x - a.x)) * 180.0 / PI, 0) +
                                  QStringLiteral("°");
            }
            r.info << QStringLiteral("pohľad ") + pr->vid + QStringLiteral(": koniec rúry rezaný ") +
                          QString::number(static_cast<int>(pr->body.size()) - 1) +
                          QStringLiteral(" rovinami s hranou kolmou na pohľad (") +
                          uhly_rovin.join(QStringLiteral(" / ")) +
                          QStringLiteral(" k osi) — obrys plášťa AK v NC1");
        }
        if (chiralny) {
            r.kontrola << QStringLiteral("rúra: rez rovinami spolu so šikmým rezom inej orientácie — smer "
                                         "rozvinutia neoverený, ručne");
            return;
        }
    } else if (zac.rovny() && kon.rovny()) {
        return;
    } else {
        QStringList u;
        for (double a : uhly_)
            u << cisla::g(a) + QStringLiteral("°");
        QString veta = QStringLiteral("šikmý rez: uhly ") + u.join(QStringLiteral(" / "));
        if (chiralny)
            veta += QStringLiteral(
                " (zložený rez — rovina pootočená okolo osi rúry; obrys plášťa sa nepíše, rez je "
                "v hlavičke podľa DSTV)");
        r.info << veta;
    }
    if (sedlo_text && ziadne_sedlo)
        r.varovania << QStringLiteral("„anpassen an“ v popise, ale sedlo vo výkrese nenájdené — overiť");
    if (chiralny)
        return;
    const Obrys plast = plast_rury_f(kresba[0], kresba[1], D, L, 5.0,
                                     std::pair<FunkciaKonca, FunkciaKonca>{ends[0], ends[1]});
    r.ak.clear();
    r.ak[QStringLiteral("v")] = do_zaznamu(plast);
}

std::optional<std::vector<RozsahPlasta>> strbiny_plasta(const std::vector<Strbina> &strbiny, double D,
                                                        double t)
{
    const double R = D / 2.0;
    const double ri = R - t;
    if (!(ri > 0.0))
        return std::nullopt; // no cavity for a plate to pass through
    const double U = PI * D;
    auto y = [U](double th) { return r2(U * th / 360.0); };
    std::vector<RozsahPlasta> out;
    for (const Strbina &s : strbiny) {
        const double s1 = (R - s.w1) / ri, s2 = (R - s.w2) / ri;
        if (std::abs(s1) >= 1.0 || std::abs(s2) >= 1.0)
            return std::nullopt;
        const double a1 = std::asin(s1) * 180.0 / PI, a2 = std::asin(s2) * 180.0 / PI;
        std::array<std::pair<double, double>, 2> oblasti;
        if (s.rovina == QLatin1String("vodorovna"))
            oblasti = {{{a1, a2}, {180.0 - a1, 180.0 - a2}}};
        else
            oblasti = {{{270.0 + a1, 270.0 + a2}, {90.0 - a1, 90.0 - a2}}};
        for (int idx = 0; idx < 2; ++idx) {
            double lo = std::min(oblasti[idx].first, oblasti[idx].second);
            double hi = std::max(oblasti[idx].first, oblasti[idx].second);
            double xa = s.x1, xb = s.x2;
            if (s.dalej && s.dalej->i != idx) {
                xa = s.dalej->x1;
                xb = s.dalej->x2;
            }
            if (lo < 0.0 && 0.0 <= hi) {
                if (s.druh == QLatin1String("stred"))
                    return std::nullopt; // an inner outline cannot cross the seam
                out.push_back({s.druh, xa, xb, y(lo + 360.0), r2(U)});
                out.push_back({s.druh, xa, xb, 0.0, y(hi)});
                continue;
            }
            if (hi < 0.0) {
                lo += 360.0;
                hi += 360.0;
            }
            out.push_back({s.druh, xa, xb, y(lo), y(hi)});
        }
    }
    return out;
}

std::pair<Obrys, std::vector<Obrys>> plast_so_strbinami(double L, double D,
                                                        const std::vector<RozsahPlasta> &rozsahy)
{
    const double U = r2(PI * D);
    using Trojica = std::array<double, 3>;
    std::vector<Trojica> zac, kon;
    for (const RozsahPlasta &r : rozsahy) {
        if (r.druh == QLatin1String("zac"))
            zac.push_back({r.y1, r.y2, r.x2});
        else if (r.druh == QLatin1String("kon"))
            kon.push_back({r.y1, r.y2, r.x1});
    }
    std::sort(zac.begin(), zac.end());
    std::sort(kon.begin(), kon.end());
    Obrys ak{B3(0.0, 0.0), B3(L, 0.0)};
    for (const Trojica &k : kon) {
        ak.push_back(B3(L, k[0]));
        ak.push_back(B3(k[2], k[0]));
        ak.push_back(B3(k[2], k[1]));
        ak.push_back(B3(L, k[1]));
    }
    ak.push_back(B3(L, U));
    ak.push_back(B3(0.0, U));
    for (auto it = zac.rbegin(); it != zac.rend(); ++it) {
        ak.push_back(B3(0.0, (*it)[1]));
        ak.push_back(B3((*it)[2], (*it)[1]));
        ak.push_back(B3((*it)[2], (*it)[0]));
        ak.push_back(B3(0.0, (*it)[0]));
    }
    bool zmena = true;
    while (zmena && ak.size() > 3) {
        zmena = false;
        const size_t n = ak.size();
        for (size_t i = 0; i < n; ++i) {
            const BodObrysu &a = ak[(i + n - 1) % n], &q = ak[i], &c = ak[(i + 1) % n];
            if (std::abs((q.x - a.x) * (c.y - a.y) - (q.y - a.y) * (c.x - a.x)) < 1e-6) {
                ak.erase(ak.begin() + static_cast<std::ptrdiff_t>(i));
                zmena = true;
                break;
            }
        }
    }
    std::vector<Obrys> ik;
    for (const RozsahPlasta &r : rozsahy)
        if (r.druh == QLatin1String("stred"))
            ik.push_back({B3(r.x1, r.y1), B3(r.x2, r.y1), B3(r.x2, r.y2), B3(r.x1, r.y2)});
    return {ak, ik};
}

} // namespace rezy
