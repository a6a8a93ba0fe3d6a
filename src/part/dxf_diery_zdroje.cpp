// What the part-record module takes from the section catalogue.
#include "part/dxf_diery_vaha.h"

#include "core/profile_tables.h"
#include "part/weight_manager.h"

namespace dxf_diery::detail {

std::size_t pocet_riadkov_tabulky()
{
    return profile_tables::vsetky().size();
}

TabulkaEN zostav_tab()
{
    // The series and sizes of the converter's own table; the values are the
    // rows of the section table. A size the table lacks stays out.
    const std::vector<std::pair<QString, std::vector<int>>> velkosti{
        {QStringLiteral("IPE"),
         {80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360, 400, 450, 500, 550, 600}},
        {QStringLiteral("HEA"),
         {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 400, 450, 500, 550, 600}},
        {QStringLiteral("HEB"),
         {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 400, 450, 500, 550, 600}},
        {QStringLiteral("HEM"), {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 400}},
        {QStringLiteral("UPN"), {80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300}},
        {QStringLiteral("UPE"), {80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300}},
    };
    TabulkaEN tab;
    for (const auto &[serie, zoznam] : velkosti)
        for (int size : zoznam) {
            const auto p = profile_tables::najdi(serie + QString::number(size));
            if (!p || p->series != serie || !p->tw || !p->tf || !p->r1)
                continue;
            tab[serie][size] = RiadokTab{p->h, p->b, *p->tw, *p->tf, *p->r1};
        }
    return tab;
}

std::pair<double, QString> vaha_z_tabulky(const QString &name)
{
    const auto h = weight_manager::get_weight_per_m_ex(name);
    return {h.kg_m, h.zdroj};
}

std::optional<Prierez> najdi_v_katalogu(const QString &profil)
{
    const auto k = profily_katalog::najdi(profil, &TAB_());
    if (!k)
        return std::nullopt;
    return Prierez{k->name, k->code, k->h, k->b, k->tw, k->tf, k->r};
}

QStringList mena_dalsich_profilov()
{
    QStringList m;
    for (const auto &[kluc, riadok] : profily_katalog::detail::FREECAD())
        m << kluc;
    return m;
}

std::vector<int> dalsie_velkosti_upn()
{
    std::vector<int> v;
    for (const auto &[size, riadok] : profily_katalog::detail::UPN_DALSIE())
        v.push_back(size);
    return v;
}

} // namespace dxf_diery::detail
