#include "part/upravy.h"

#include "core/cisla.h"

#include <cmath>
#include <numbers>

#include <utility>

namespace upravy {

using dxf_diery::Bod;
using dxf_diery::Obrys;
using dxf_diery::Vysledok;

namespace {

// A negated zero must not reach the NC1 header as "-0".
double bez_zapornej_nuly(double x)
{
    return x + 0.0;
}

double r2(double x)
{
    return cisla::zaokruhli(x, 2);
}

bool ma_geometriu(const Vysledok &r)
{
    return !r.diery.empty() || !r.ak.empty();
}

template <typename T> void vymen(std::map<QString, T> &m, const QString &a, const QString &b)
{
    auto ia = m.find(a);
    auto ib = m.find(b);
    std::optional<T> va, vb;
    if (ia != m.end()) {
        va = std::move(ia->second);
        m.erase(ia);
    }
    if (ib != m.end()) {
        vb = std::move(ib->second);
        m.erase(ib);
    }
    if (va)
        m[b] = std::move(*va);
    if (vb)
        m[a] = std::move(*vb);
}

} // namespace

ChybaUpravy::ChybaUpravy(const QString &veta) : std::runtime_error(veta.toStdString()) {}

double _sirka(const Vysledok &r, const QString &plocha)
{
    if (r.kod == QLatin1String("RO") || r.kod == QLatin1String("RU"))
        return std::numbers::pi * r.h;
    if (plocha == QLatin1String("v") || plocha == QLatin1String("h"))
        return r.h;
    return r.b;
}

bool _rovnoramenny(const Vysledok &r)
{
    return r.kod == QLatin1String("L") && std::fabs(r.h - r.b) < 1e-6;
}

void _zamen_rameno_l(dxf_diery::Diera &d, const QString &nova)
{
    // Surfaces of an angle by leg: outer, inner.
    QString vonkajsia, vnutorna;
    if (nova == QLatin1String("v")) {
        vonkajsia = QStringLiteral("h");
        vnutorna = QStringLiteral("v");
    } else if (nova == QLatin1String("u")) {
        vonkajsia = QStringLiteral("u");
        vnutorna = QStringLiteral("o");
    } else {
        throw std::invalid_argument("_zamen_rameno_l: leg must be v or u");
    }
    const QString povrch = d.strana.isEmpty() ? d.plocha : d.strana;
    const bool vonku = povrch == QLatin1String("h") || povrch == QLatin1String("u");
    d.plocha = nova;
    const QString novy = vonku ? vonkajsia : vnutorna;
    d.strana = d.zahlbenie && novy != nova ? novy : QString();
}

void _otoc_stranu_stojiny(dxf_diery::Diera &d)
{
    if (d.plocha != QLatin1String("v") || !d.zahlbenie)
        return;
    d.strana = d.strana == QLatin1String("h") ? QString() : QStringLiteral("h");
}

void _obrat_uhol(dxf_diery::Diera &d)
{
    if (!d.slot_uhol)
        return;
    d.slot_uhol = cisla::zaokruhli(cisla::floor_mod(180.0 - *d.slot_uhol, 180.0), 2);
}

Obrys _obrat_ak(const Obrys &pts, const Prevod &fx, const Prevod &fy)
{
    const std::size_t n = pts.size();
    Obrys out;
    out.reserve(n);
    auto bod = [&](std::size_t q, std::size_t hrana) {
        Bod b(fx(pts[q].x), fy(pts[q].y), pts[hrana].r.value_or(0.0));
        if (pts[hrana].uk)
            b.uk = bez_zapornej_nuly(-*pts[hrana].uk);
        return b;
    };
    if (n == 0)
        return out;
    out.push_back(bod(0, n - 1));
    for (std::size_t k = 1; k < n; ++k)
        out.push_back(bod(n - k, n - k - 1));
    return out;
}

void do_polohy_dstv(Vysledok &r)
{
    if (!r.strana)
        return;
    const dxf_diery::StranaPohladu &s = *r.strana;
    const double u0 = r.uhly[0], u1 = r.uhly[1], u2 = r.uhly[2], u3 = r.uhly[3];

    if (r.kod == QLatin1String("U")) {
        if (s.rozpor) {
            QStringList znaky;
            for (const auto &[k, v] : s.znaky.polozky())
                znaky << k + QStringLiteral(": ") + v.toString();
            r.kontrola << QStringLiteral("U: znaky strany pohľadu si odporujú (") +
                              znaky.join(QStringLiteral(", ")) + QStringLiteral(") — ručne");
            return;
        }
        if (!s.od_chrbta) {
            if (ma_geometriu(r))
                r.varovania << QStringLiteral(
                    "U: nezistené, z ktorej strany je čelný pohľad — predpoklad od otvorenej strany, overiť");
            return;
        }
        if (!*s.od_chrbta)
            return;
        const double h = r.h;
        const Prevod id = [](double v) { return v; };
        const Prevod fy = [h](double y) { return r2(h - y); };
        for (auto &d : r.diery) {
            if (d.plocha == QLatin1String("v")) {
                d.y = r2(h - d.y);
                _obrat_uhol(d);
            } else if (d.plocha == QLatin1String("o")) {
                d.plocha = QStringLiteral("u");
            } else if (d.plocha == QLatin1String("u")) {
                d.plocha = QStringLiteral("o");
            }
        }
        if (auto it = r.ak.find(QStringLiteral("v")); it != r.ak.end())
            it->second = _obrat_ak(it->second, id, fy);
        vymen(r.ak, QStringLiteral("o"), QStringLiteral("u"));
        vymen(r.ak_dalsie, QStringLiteral("o"), QStringLiteral("u"));
        if (auto it = r.ik.find(QStringLiteral("v")); it != r.ik.end())
            for (auto &k : it->second)
                k = _obrat_ak(k, id, fy);
        vymen(r.ik, QStringLiteral("o"), QStringLiteral("u"));
        r.uhly = {bez_zapornej_nuly(-u0), bez_zapornej_nuly(-u1), u2, u3};
        for (auto &m : r.mapa)
            if (m.plocha == QLatin1String("v"))
                m.ref = m.ref == QLatin1String("hore") ? QStringLiteral("dole") : QStringLiteral("hore");
        r.info << QStringLiteral("U kreslený od chrbta — NC1 v polohe DSTV (pásnice k pozorovateľovi): horná "
                                 "pásnica výkresu = u, stojina y od spodku = h − y výkresu");
        return;
    }

    if (r.kod == QLatin1String("L")) {
        if (!s.zrkadlit_x) {
            if (ma_geometriu(r))
                r.varovania << QStringLiteral("L: nezistené, kam smeruje druhé rameno — overiť polohu");
            return;
        }
        if (!*s.zrkadlit_x)
            return;
        const double L = r.dlzka;
        const Prevod fx = [L](double x) { return r2(L - x); };
        const Prevod id = [](double v) { return v; };
        for (auto &d : r.diery) {
            d.x = r2(L - d.x);
            _obrat_uhol(d);
        }
        for (auto &[plocha, body] : r.ak)
            body = _obrat_ak(body, fx, id);
        for (auto &[plocha, zoznam] : r.ak_dalsie)
            for (auto &k : zoznam)
                k = _obrat_ak(k, fx, id);
        for (auto &[plocha, zoznam] : r.ik)
            for (auto &k : zoznam)
                k = _obrat_ak(k, fx, id);
        r.uhly = {u1, u0, bez_zapornej_nuly(-u3), bez_zapornej_nuly(-u2)};
        for (auto &m : r.mapa) {
            if (m.obrat_x)
                m.obrat_x.reset();
            else
                m.obrat_x = L;
        }
        const QString pata = s.znaky.contains(QStringLiteral("päta"))
                                 ? s.znaky.value(QStringLiteral("päta")).toString()
                                 : QStringLiteral("?");
        const QString rameno = s.znaky.contains(QStringLiteral("rameno"))
                                   ? s.znaky.value(QStringLiteral("rameno")).toString()
                                   : QStringLiteral("?");
        r.info << QStringLiteral("L kreslený s pätou ") + pata + QStringLiteral(", rameno ") + rameno +
                      QStringLiteral(
                          " — NC1 v polohe DSTV (päta dole, rameno k pozorovateľovi): x od druhého konca");
    }
}

} // namespace upravy
