// Block references: INSERT (and MINSERT arrays: rows/columns > 1) with their
// ATTRIB entities, and DIMENSION (all types) with its graphics block name,
// definition points and per-entity dimension style overrides.
#pragma once

#include "dxf/entities/dimvars.h"
#include "dxf/entities/entities_text.h"
#include "dxf/entities/field.h"

#include <vector>

namespace dxf {

class Insert : public Entity
{
public:
    Insert() : Entity(QStringLiteral("INSERT")) {}
    static std::span<const Field<Insert>> fields();
    QString name; // block name
    Vec3 insert;  // OCS
    double xscale = 1.0;
    double yscale = 1.0;
    double zscale = 1.0;
    double rotation = 0.0; // degrees
    int column_count = 1;
    int row_count = 1;
    double column_spacing = 0.0;
    double row_spacing = 0.0;
    bool attribs_follow = false;
    std::vector<const Attrib *> attribs;
    const Entity *seqend = nullptr;
    bool is_minsert() const { return column_count > 1 || row_count > 1; }
    // The ATTRIB with this tag (case-insensitive), or nullptr.
    const Attrib *attrib(const QString &tag) const;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Dimension : public Entity
{
public:
    Dimension() : Entity(QStringLiteral("DIMENSION")) {}
    static std::span<const Field<Dimension>> fields();
    QString block_name; // the block holding the dimension's graphics
    QString dimstyle = QStringLiteral("Standard");
    int dimtype = 0;    // low 3 bits: see Type; 32 block used by this dimension only, 64 ordinate x, 128 user
                        // text position
    Vec3 defpoint;      // 10
    Vec3 text_midpoint; // 11 (OCS)
    Vec3 insert;        // 12
    Vec3 defpoint2;     // 13
    Vec3 defpoint3;     // 14
    Vec3 defpoint4;     // 15
    Vec3 defpoint5;     // 16
    int attachment_point = 5;
    int line_spacing_style = 1;
    double line_spacing_factor = 1.0;
    std::optional<double> actual_measurement; // 42
    QString text;                             // 1: "" = measurement, "<>" stands for it, " " = no text
    double text_rotation = 0.0;               // 53
    double horizontal_direction = 0.0;        // 51
    double angle = 0.0;                       // 50, rotated linear dimensions
    double oblique_angle = 0.0;               // 52
    double leader_length = 0.0;               // 40, radial and diameter dimensions

    enum Type {
        LINEAR = 0,
        ALIGNED = 1,
        ANGULAR = 2,
        DIAMETER = 3,
        RADIUS = 4,
        ANGULAR_3P = 5,
        ORDINATE = 6
    };
    Type type() const { return Type(dimtype & 7); }

    // Overrides from the entity's XDATA (ACAD DSTYLE).
    const DimVars &overrides() const { return overrides_; }
    // A dimension variable as the entity uses it: its override, else the value
    // of its DIMSTYLE table entry, else `def`.
    double dimvar_real(const QString &name, double def) const;
    int dimvar_int(const QString &name, int def) const;
    QString dimvar_text(const QString &name, const QString &def) const;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
    void finish(LoadContext &) override;

private:
    friend struct EditAccess; // editing of documents (dxf/edit.cpp)
    DimVars overrides_;
};

} // namespace dxf
