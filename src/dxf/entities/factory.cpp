#include "dxf/entities/factory.h"

#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_curve.h"
#include "dxf/entities/entities_hatch.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/entities/entities_raster.h"
#include "dxf/entities/entities_text.h"

#include <QHash>

namespace dxf {

namespace {

using Creator = std::unique_ptr<Entity> (*)();

template <class T> std::unique_ptr<Entity> make()
{
    return std::make_unique<T>();
}

const QHash<QString, Creator> &registry()
{
    static const QHash<QString, Creator> r = {
        {QStringLiteral("LINE"), &make<Line>},         {QStringLiteral("POINT"), &make<Point>},
        {QStringLiteral("CIRCLE"), &make<Circle>},     {QStringLiteral("ARC"), &make<Arc>},
        {QStringLiteral("ELLIPSE"), &make<Ellipse>},   {QStringLiteral("SOLID"), &make<Solid>},
        {QStringLiteral("TRACE"), &make<Trace>},       {QStringLiteral("3DFACE"), &make<Face3d>},
        {QStringLiteral("BLOCK"), &make<BlockEntity>}, {QStringLiteral("TEXT"), &make<Text>},
        {QStringLiteral("ATTRIB"), &make<Attrib>},     {QStringLiteral("ATTDEF"), &make<AttDef>},
        {QStringLiteral("MTEXT"), &make<MText>},       {QStringLiteral("LWPOLYLINE"), &make<LWPolyline>},
        {QStringLiteral("POLYLINE"), &make<Polyline>}, {QStringLiteral("VERTEX"), &make<Vertex>},
        {QStringLiteral("SPLINE"), &make<Spline>},     {QStringLiteral("LEADER"), &make<Leader>},
        {QStringLiteral("INSERT"), &make<Insert>},     {QStringLiteral("DIMENSION"), &make<Dimension>},
        {QStringLiteral("HATCH"), &make<Hatch>},       {QStringLiteral("IMAGE"), &make<Image>},
        {QStringLiteral("WIPEOUT"), &make<Wipeout>},   {QStringLiteral("VIEWPORT"), &make<Viewport>},
    };
    return r;
}

} // namespace

std::unique_ptr<Entity> create_entity(const QString &name)
{
    if (const Creator c = registry().value(name, nullptr))
        return c();
    return std::make_unique<Entity>(name);
}

bool is_modelled_entity_type(const QString &name)
{
    return registry().contains(name);
}

} // namespace dxf
