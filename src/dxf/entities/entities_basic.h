// Simple geometric entities: LINE, POINT, CIRCLE, ARC, ELLIPSE, SOLID, TRACE,
// 3DFACE, and the block structure entities BLOCK, ENDBLK, SEQEND.
//
// Coordinates are as stored: LINE, POINT, 3DFACE and ELLIPSE in WCS; CIRCLE,
// ARC, SOLID and TRACE in the entity's OCS (see Entity::extrusion). Angles are
// in degrees as stored, ELLIPSE parameters in radians.
#pragma once

#include "dxf/entities/entity.h"
#include "dxf/entities/field.h"

#include <array>
#include <numbers>

namespace dxf {

class Line : public Entity
{
public:
    Line() : Entity(QStringLiteral("LINE")) {}
    static std::span<const Field<Line>> fields();
    Vec3 start;
    Vec3 end;
    double thickness = 0.0;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Point : public Entity
{
public:
    Point() : Entity(QStringLiteral("POINT")) {}
    static std::span<const Field<Point>> fields();
    Vec3 location;
    double thickness = 0.0;
    double angle = 0.0; // x axis of the OCS used for point display modes

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Circle : public Entity
{
public:
    Circle() : Entity(QStringLiteral("CIRCLE")) {}
    static std::span<const Field<Circle>> fields();
    Vec3 center; // OCS
    double radius = 1.0;
    double thickness = 0.0;

protected:
    explicit Circle(QString type) : Entity(std::move(type)) {}
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Arc : public Circle
{
public:
    Arc() : Circle(QStringLiteral("ARC")) {}
    static std::span<const Field<Arc>> fields();
    double start_angle = 0.0; // degrees, counter-clockwise about the extrusion
    double end_angle = 360.0;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Ellipse : public Entity
{
public:
    Ellipse() : Entity(QStringLiteral("ELLIPSE")) {}
    static std::span<const Field<Ellipse>> fields();
    Vec3 center;     // WCS
    Vec3 major_axis; // WCS, relative to the center
    double ratio = 1.0;
    double start_param = 0.0;
    double end_param = 2.0 * std::numbers::pi;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

// SOLID, TRACE and 3DFACE: four corners (the fourth equals the third for a
// triangle). SOLID and TRACE store their corners in "Z" order (0, 1, 3, 2 is
// the outline).
class Quadrilateral : public Entity
{
public:
    std::array<Vec3, 4> vertices{};
    double thickness = 0.0;
    int invisible_edges = 0; // 3DFACE: bit i set = edge i is invisible

protected:
    explicit Quadrilateral(QString type) : Entity(std::move(type)) {}
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
    void finish(LoadContext &) override;

private:
    bool has_fourth_ = false;
};

class Solid : public Quadrilateral
{
public:
    Solid() : Quadrilateral(QStringLiteral("SOLID")) {}
};

class Trace : public Quadrilateral
{
public:
    Trace() : Quadrilateral(QStringLiteral("TRACE")) {}
};

class Face3d : public Quadrilateral
{
public:
    Face3d() : Quadrilateral(QStringLiteral("3DFACE")) {}
};

// The BLOCK entity that opens a block definition.
class BlockEntity : public Entity
{
public:
    BlockEntity() : Entity(QStringLiteral("BLOCK")) {}
    static std::span<const Field<BlockEntity>> fields();
    QString name;
    Vec3 base_point;
    int flags = 0; // 1 anonymous, 2 has attribute definitions, 4 xref, 8 xref overlay, 16 external
    QString xref_path;
    QString description;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

} // namespace dxf
