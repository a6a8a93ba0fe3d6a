// Root radius of angles by the convention of the program that drew them.
#include "part/dxf_diery.h"
#include "part/polomer_tekla.h"

#include "core/cisla.h"
#include "core/lru_cache.h"

#include <atomic>
#include <functional>
#include <tuple>

namespace dxf_diery {

namespace {

using KlucPolomeru = std::tuple<double, double, double>;
struct HashPolomeru
{
    std::size_t operator()(const KlucPolomeru &k) const
    {
        const std::hash<double> h;
        std::size_t s = h(std::get<0>(k));
        s = s * 1000003u ^ h(std::get<1>(k));
        return s * 1000003u ^ h(std::get<2>(k));
    }
};

core::LruCache<KlucPolomeru, Polomer, HashPolomeru> &cache()
{
    static core::LruCache<KlucPolomeru, Polomer, HashPolomeru> c(4096);
    return c;
}

std::atomic<detail::KatalogUholnikaFn> katalog_uholnika{nullptr};

} // namespace

void detail::nastav_katalog_uholnika(KatalogUholnikaFn fn)
{
    katalog_uholnika.store(fn);
    cache().clear();
}

void detail::vycisti_cache_polomerov()
{
    cache().clear();
}

Polomer polomer_uholnika(double a, double b, double t)
{
    const KlucPolomeru k{a, b, t};
    if (auto v = cache().get(k))
        return *v;
    Polomer p;
    if (auto v = polomer_tekla::polomer(a, b, t)) {
        p = {*v, QStringLiteral("tekla")};
    } else {
        // Without the angle catalogue no angle counts as catalogued.
        std::optional<detail::UholnikKatalog> kat;
        if (auto fn = katalog_uholnika.load())
            kat = fn(a, b, t);
        if (kat && kat->r1 && *kat->r1 != 0.0)
            p = {*kat->r1, QStringLiteral("katalog")};
        else
            p = {cisla::zaokruhli(1.5 * t, 1),
                 kat ? QStringLiteral("nahrada_katalog") : QStringLiteral("nahrada")};
    }
    cache().put(k, p);
    return p;
}

void polomer_podla_zdroja(Vysledok &r)
{
    if (r.kod != u"L" || !r.kontrola.isEmpty() || r.tf == 0.0)
        return;
    const QString zdroj = polomer_uholnika(r.h, r.b, r.tf).zdroj;
    if (zdroj == u"katalog" || zdroj == u"tekla")
        r.r = cisla::zaokruhli(1.5 * r.tf, 1);
}

QString poznamka_polomera(const QString &profil)
{
    const auto p = prierez(profil);
    if (!p || p->kod != u"L")
        return QString();
    if (_dstv_name(_zamena(profil)).kod != u"L")
        return QString();
    const Polomer pol = polomer_uholnika(p->h, p->b, p->tw);
    if (pol.zdroj != u"nahrada_katalog")
        return QString();
    return QStringLiteral("polomer zaoblenia ") + cisla::g(pol.r) +
           QStringLiteral(" v hlavičke NC1 je náhrada 1,5·t — uholník ") + p->nazov +
           QStringLiteral(" nie je v katalógu EN 10056-1 s polomermi (Tekla by písala katalógový r1)");
}

} // namespace dxf_diery
