#include "readers/common/dxf_diery_bloky.h"

#include "dxf/dxf.h"
#include "loading/dxf_poistka.h"

namespace dxf_diery {

Prvok prvok_z_entity(const dxf::Entity &e)
{
    Prvok p;
    p.typ = e.dxftype();
    p.vrstva = e.layer;
    p.typ_ciary = e.linetype;
    p.entita = &e;
    if (const auto *l = e.as<dxf::Line>()) {
        p.zaciatok = {l->start.x, l->start.y};
        p.koniec = {l->end.x, l->end.y};
    } else if (const auto *pl = e.as<dxf::Polyline>()) {
        for (const dxf::Vertex *v : pl->vertices)
            p.vrcholy.push_back({v->location.x, v->location.y, v->bulge});
        p.uzavrety = pl->closed();
    } else if (const auto *lw = e.as<dxf::LWPolyline>()) {
        for (const dxf::LWVertex &v : lw->vertices)
            p.vrcholy.push_back({v.x, v.y, v.bulge});
        p.uzavrety = lw->flags & 1;
    } else if (const auto *a = e.as<dxf::Arc>()) {
        p.stred = {a->center.x, a->center.y};
        p.polomer = a->radius;
        p.uhol0 = a->start_angle;
        p.uhol1 = a->end_angle;
    } else if (const auto *c = e.as<dxf::Circle>()) {
        p.stred = {c->center.x, c->center.y};
        p.polomer = c->radius;
    } else if (const auto *el = e.as<dxf::Ellipse>()) {
        p.stred = {el->center.x, el->center.y};
        p.hlavna_os = {el->major_axis.x, el->major_axis.y};
        p.pomer = el->ratio;
        p.param0 = el->start_param;
        p.param1 = el->end_param;
    } else if (const auto *i = e.as<dxf::Insert>()) {
        p.blok = i->name;
    } else if (const auto *t = e.as<dxf::Text>()) {
        p.text = t->text;
    }
    return p;
}

QStringList BlokyDokumentu::mena_blokov() const
{
    QStringList m;
    for (const dxf::BlockLayout *b : doc_.blocks())
        m << b->name;
    return m;
}

const std::vector<Prvok> *BlokyDokumentu::blok(const QString &meno) const
{
    auto it = hotove_.find(meno);
    if (it != hotove_.end())
        return it->second.get();
    const dxf::BlockLayout *b = doc_.block(meno);
    if (!b)
        return nullptr;
    auto v = std::make_unique<std::vector<Prvok>>();
    for (const dxf::Entity *e : b->entities())
        v->push_back(prvok_z_entity(*e));
    return hotove_.emplace(meno, std::move(v)).first->second.get();
}

std::vector<Prvok> BlokyDokumentu::rozvin(const QString &meno) const
{
    std::vector<Prvok> out;
    for (const dxf::Entity *e : _ents(doc_, meno))
        out.push_back(prvok_z_entity(*e));
    return out;
}

std::optional<std::pair<double, double>> BlokyDokumentu::rozsah_x(const Prvok &e) const
{
    if (!e.entita)
        return ZdrojBlokov::rozsah_x(e);
    const dxf::BoundingBox b = dxf_poistka::bbox_extents({e.entita});
    if (!b.has_data)
        return std::nullopt;
    return std::make_pair(b.extmin.x, b.extmax.x);
}

} // namespace dxf_diery
