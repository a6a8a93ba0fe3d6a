// Hole types (thread, countersink, plain), new holes, same holes and the hole
// check that blocks saving.
#include "part/upravy.h"

#include "core/cisla.h"
#include "part/zavity.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace upravy {

using dxf_diery::Diera;
using dxf_diery::Vysledok;

namespace {

bool je_oval(const Diera &d)
{
    return d.slot != 0.0 || d.slot_y != 0.0;
}

QString g(double x)
{
    return cisla::g(x);
}

struct Druh
{
    bool zavit;
    bool lavy;
    bool zahlbenie;
    bool operator==(const Druh &) const = default;
};

Druh druh(const Diera &d)
{
    return {d.zavit, d.zavit_lavy, d.zahlbenie.has_value()};
}

} // namespace

QString typ_diery(const Diera &d)
{
    if (d.zavit) {
        QString nazov = d.zavit_nazov.isEmpty() ? zavity::nazov(d.d) : d.zavit_nazov;
        if (d.zavit_lavy && !nazov.endsWith(QLatin1String(" LH")))
            nazov += QStringLiteral(" LH");
        return nazov;
    }
    if (d.zahlbenie) {
        QString t = QStringLiteral("zahĺb. Ø") + g(d.zahlbenie->priemer) + QStringLiteral("×") +
                    g(d.zahlbenie->uhol) + QStringLiteral("°");
        if (!d.strana.isEmpty())
            t += QStringLiteral(" (") + d.strana + QStringLiteral(")");
        return t;
    }
    if (je_oval(d)) {
        QStringList casti;
        for (double s : {d.slot, d.slot_y})
            if (s != 0.0)
                casti << g(s);
        return QStringLiteral("ovál +") + casti.join(QLatin1Char('/'));
    }
    return QString();
}

QString druha_strana(const Vysledok &r, const QString &plocha)
{
    if (r.kod == QLatin1String("M") || r.kod == QLatin1String("RO") || r.kod == QLatin1String("RU"))
        return QString();
    if (plocha == QLatin1String("v"))
        return QStringLiteral("h");
    if (r.kod == QLatin1String("L") && plocha == QLatin1String("u"))
        return QStringLiteral("o");
    return QString();
}

void nastav_zavit(Diera &d, double menovity, bool lavy, const QString &nazov)
{
    if (je_oval(d))
        throw ChybaUpravy(QStringLiteral("oválna diera nemôže byť závit"));
    if (!(menovity > 0))
        throw ChybaUpravy(QStringLiteral("menovitý priemer závitu ") + g(menovity));
    d.d = cisla::zaokruhli(menovity, 3);
    d.zavit = true;
    d.zavit_lavy = lavy;
    d.zavit_nazov = nazov.isNull() ? QString() : nazov;
    d.zahlbenie.reset();
    d.strana.clear();
}

void nastav_zahlbenie(const Vysledok &r, Diera &d, double D, double hlbka, double uhol, bool druha)
{
    if (je_oval(d))
        throw ChybaUpravy(QStringLiteral("oválna diera nemôže mať zahĺbenie"));
    if (d.zavit)
        throw ChybaUpravy(QStringLiteral("závit nemôže mať zahĺbenie — najprv ho zmeň na obyčajnú dieru"));
    if (!(D > d.d))
        throw ChybaUpravy(QStringLiteral("Ø zahĺbenia ") + g(D) +
                          QStringLiteral(" musí byť väčší ako diera Ø") + g(d.d));
    if (!(uhol > 0 && uhol < 180 && hlbka >= 0))
        throw ChybaUpravy(QStringLiteral("zahĺbenie: uhol ") + g(uhol) + QStringLiteral("°, hĺbka ") +
                          g(hlbka));
    QString strana;
    if (druha) {
        strana = druha_strana(r, d.plocha);
        if (strana.isEmpty())
            throw ChybaUpravy(QStringLiteral("plocha ") + d.plocha + QStringLiteral(" profilu ") + r.kod +
                              QStringLiteral(": zahĺbenie z druhej strany NC1 nevie zapísať"));
    }
    d.zahlbenie =
        dxf_diery::Zahlbenie{cisla::zaokruhli(D, 2), cisla::zaokruhli(hlbka, 2), cisla::zaokruhli(uhol, 2)};
    d.strana = strana;
}

void nastav_obycajnu(Diera &d, double priemer)
{
    d.zavit = false;
    d.zavit_lavy = false;
    d.zavit_nazov.clear();
    d.zahlbenie.reset();
    d.strana.clear();
    if (priemer > 0)
        d.d = cisla::zaokruhli(priemer, 2);
}

Diera nova_diera(Vysledok &r, const QString &plocha, double x, double y, double d)
{
    r.diery.emplace_back(plocha, cisla::zaokruhli(x, 1), cisla::zaokruhli(y, 1), cisla::zaokruhli(d, 1));
    return r.diery.back();
}

std::vector<std::size_t> rovnake_diery(const Vysledok &r, const Diera &d)
{
    std::vector<std::size_t> out;
    if (je_oval(d)) {
        for (std::size_t i = 0; i < r.diery.size(); ++i)
            if (&r.diery[i] == &d)
                out.push_back(i);
        return out;
    }
    const Druh k = druh(d);
    for (std::size_t i = 0; i < r.diery.size(); ++i) {
        const Diera &h = r.diery[i];
        if (!je_oval(h) && std::fabs(h.d - d.d) < 0.05 && druh(h) == k)
            out.push_back(i);
    }
    return out;
}

QStringList kontrola_dier(const Vysledok &r)
{
    const QString plochy = dxf_diery::_plochy(r.kod.isEmpty() ? QStringLiteral("I") : r.kod);
    QStringList zoznam_ploch;
    for (QChar c : plochy)
        zoznam_ploch << QString(c);
    QStringList vety;
    for (const Diera &d : r.diery) {
        if (d.plocha.size() != 1 || !plochy.contains(d.plocha)) {
            vety << QStringLiteral("plocha ") + d.plocha + QStringLiteral(" pri profile ") + r.kod +
                        QStringLiteral(" neexistuje (len ") + zoznam_ploch.join(QStringLiteral(", ")) +
                        QStringLiteral(")");
            continue;
        }
        const double w = _sirka(r, d.plocha);
        const double rad = d.d / 2;
        auto kde = [&d] { return d.plocha + QStringLiteral(" x=") + g(d.x); };
        if (d.d <= 0)
            vety << kde() + QStringLiteral(": priemer ") + g(d.d);
        if (!(rad <= d.x && d.x <= r.dlzka - rad))
            vety << kde() + QStringLiteral(": diera zasahuje za koniec dielu");
        if (!(rad <= d.y && d.y <= w - rad))
            vety << kde() + QStringLiteral(" y=") + g(d.y) + QStringLiteral(": diera mimo plochy (šírka ") +
                        g(w) + QStringLiteral(")");
    }

    // Holes given twice: a hole closer than ZDVOJENA_DIERA to an earlier hole of
    // its face. The earlier holes sit in a grid of cells of that size, so each
    // hole looks only into the 3 x 3 cells around its own.
    struct Bunka
    {
        QString plocha;
        long long i, j;
        bool operator==(const Bunka &) const = default;
    };
    struct HashBunky
    {
        static std::uint64_t mix(std::uint64_t x)
        {
            // splitmix64 finaliser: neighbouring cells spread over all buckets.
            x += 0x9e3779b97f4a7c15ull;
            x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
            x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
            return x ^ (x >> 31);
        }
        std::size_t operator()(const Bunka &b) const noexcept
        {
            const std::uint64_t h =
                mix(std::uint64_t(b.i)) ^ (mix(std::uint64_t(b.j)) * 3u) ^ qHash(b.plocha);
            return std::size_t(mix(h));
        }
    };
    std::unordered_map<Bunka, std::vector<const Diera *>, HashBunky> mriezka;
    mriezka.reserve(r.diery.size());
    auto bunka = [](double v) {
        const double c = std::floor(v / ZDVOJENA_DIERA);
        // Coordinates beyond any part still map to a cell.
        return std::isfinite(c) ? static_cast<long long>(std::clamp(c, -1e15, 1e15)) : 0LL;
    };
    for (const Diera &d : r.diery) {
        const long long bi = bunka(d.x), bj = bunka(d.y);
        bool dvakrat = false;
        for (long long di = -1; di <= 1 && !dvakrat; ++di) {
            for (long long dj = -1; dj <= 1 && !dvakrat; ++dj) {
                auto it = mriezka.find(Bunka{d.plocha, bi + di, bj + dj});
                if (it == mriezka.end())
                    continue;
                for (const Diera *e : it->second) {
                    // Holes stored 0.1 apart stay two holes despite binary rounding.
                    if (std::hypot(e->x - d.x, e->y - d.y) < ZDVOJENA_DIERA - 1e-9) {
                        dvakrat = true;
                        break;
                    }
                }
            }
        }
        if (dvakrat)
            vety << d.plocha + QStringLiteral(" x=") + g(d.x) + QStringLiteral(" y=") + g(d.y) +
                        QStringLiteral(": diera dvakrát");
        mriezka[Bunka{d.plocha, bi, bj}].push_back(&d);
    }
    return vety;
}

} // namespace upravy
