// dxf::Entity: the base of all graphical entities, with the properties every
// entity has (layer, colour, linetype, lineweight, linetype scale, extrusion,
// visibility, paper-space flag). Entities of types the library does not model
// are plain Entity objects: their type name and all tags stay reachable.
//
// Colour: `color` is the ACI number (0 = BYBLOCK, 256 = BYLAYER, 1..255;
// negative values mean "layer off" in layer tables only); `true_color` is the
// 24-bit RGB value of group code 420 when present.
// Lineweight: 1/100 mm; -1 BYLAYER, -2 BYBLOCK, -3 default.
#pragma once

#include "dxf/entities/object.h"

#include <optional>

namespace dxf {

inline constexpr int BYBLOCK = 0;
inline constexpr int BYLAYER = 256;
inline constexpr int LINEWEIGHT_BYLAYER = -1;
inline constexpr int LINEWEIGHT_BYBLOCK = -2;
inline constexpr int LINEWEIGHT_DEFAULT = -3;

class Entity : public DXFObject
{
public:
    using DXFObject::DXFObject;

    QString layer = QStringLiteral("0");
    int color = BYLAYER;
    std::optional<std::uint32_t> true_color;
    QString linetype = QStringLiteral("BYLAYER");
    int lineweight = LINEWEIGHT_BYLAYER;
    double ltscale = 1.0;
    Vec3 extrusion{0.0, 0.0, 1.0};
    bool invisible = false;
    bool paperspace = false; // group code 67

protected:
    bool load_common(LoadContext &, const RawTag &, int subclass_level) override;
};

// The BYBLOCK rule: a BYBLOCK colour (with its true colour), linetype or
// lineweight of `target`, an entity inside a block, becomes the value of
// `from`, the reference that draws the block. Both are entities or drawing
// properties (fields color, true_color, linetype, lineweight).
template <class T, class F> void inherit_byblock(T &target, const F &from)
{
    if (target.color == BYBLOCK) {
        target.color = from.color;
        target.true_color = from.true_color;
    }
    if (target.linetype.compare(QLatin1String("BYBLOCK"), Qt::CaseInsensitive) == 0)
        target.linetype = from.linetype;
    if (target.lineweight == LINEWEIGHT_BYBLOCK)
        target.lineweight = from.lineweight;
}

} // namespace dxf
