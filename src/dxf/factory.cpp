#include "dxf/factory.h"

#include "dxf/entities_basic.h"
#include "dxf/entities_block_ref.h"
#include "dxf/entities_curve.h"
#include "dxf/entities_hatch.h"
#include "dxf/entities_polyline.h"
#include "dxf/entities_raster.h"
#include "dxf/entities_text.h"

#include <unordered_map>

namespace dxf {

namespace {

using Creator = std::unique_ptr<Entity> (*)();

template <class T> std::unique_ptr<Entity> make()
{
    return std::make_unique<T>();
}

const std::unordered_map<std::string_view, Creator> &registry()
{
    static const std::unordered_map<std::string_view, Creator> r = {
        {"LINE", &make<Line>},     {"POINT", &make<Point>},           {"CIRCLE", &make<Circle>},
        {"ARC", &make<Arc>},       {"ELLIPSE", &make<Ellipse>},       {"SOLID", &make<Solid>},
        {"TRACE", &make<Trace>},   {"3DFACE", &make<Face3d>},         {"BLOCK", &make<BlockEntity>},
        {"TEXT", &make<Text>},     {"ATTRIB", &make<Attrib>},         {"ATTDEF", &make<AttDef>},
        {"MTEXT", &make<MText>},   {"LWPOLYLINE", &make<LWPolyline>}, {"POLYLINE", &make<Polyline>},
        {"VERTEX", &make<Vertex>}, {"SPLINE", &make<Spline>},         {"LEADER", &make<Leader>},
        {"INSERT", &make<Insert>}, {"DIMENSION", &make<Dimension>},   {"HATCH", &make<Hatch>},
        {"IMAGE", &make<Image>},   {"WIPEOUT", &make<Wipeout>},       {"VIEWPORT", &make<Viewport>},
    };
    return r;
}

} // namespace

std::unique_ptr<Entity> create_entity(std::string_view dxftype, const QString &name)
{
    const auto &r = registry();
    const auto it = r.find(dxftype);
    if (it != r.end())
        return it->second();
    return std::make_unique<Entity>(name);
}

bool is_modelled_entity_type(std::string_view dxftype)
{
    return registry().count(dxftype) != 0;
}

} // namespace dxf
