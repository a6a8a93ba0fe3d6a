#include "dxf/entities/entities_block_ref.h"

#include "dxf/entities/document.h"
#include "dxf/entities/fields.h"

namespace dxf {

namespace {

// The subclass (MINSERT or INSERT), the attributes-follow flag and the array
// of a MINSERT depend on the reference's kind and attributes.
const Field<Insert> insert_fields[] = {
    {100, "AcDbBlockReference or AcDbMInsertBlock", FieldType::Own},
    {66, "attribs_follow", FieldType::Bool, &Insert::attribs_follow, Write::Own},
    {2, "name", FieldType::Name, &Insert::name},
    {10, "insert", FieldType::Point3, &Insert::insert},
    {41, "xscale", FieldType::Real, &Insert::xscale, Write::NotOne},
    {42, "yscale", FieldType::Real, &Insert::yscale, Write::NotOne},
    {43, "zscale", FieldType::Real, &Insert::zscale, Write::NotOne},
    {50, "rotation", FieldType::Real, &Insert::rotation, Write::NonZero},
    {70, "column_count", FieldType::Int, &Insert::column_count, Write::Own},
    {71, "row_count", FieldType::Int, &Insert::row_count, Write::Own},
    {44, "column_spacing", FieldType::Real, &Insert::column_spacing, Write::Own},
    {45, "row_spacing", FieldType::Real, &Insert::row_spacing, Write::Own},
    {210, "extrusion", FieldType::Extrusion},
};

// The block name is written only when the written file has the block; the
// measurement only when it is known; the style by its table entry's name. The
// subclass of the dimension's kind carries the kind's own points and angles.
const Field<Dimension> dimension_fields[] = {
    {100, "AcDbDimension", FieldType::Subclass},
    {2, "block_name", FieldType::Name, &Dimension::block_name, Write::Own},
    {10, "defpoint", FieldType::Point3, &Dimension::defpoint},
    {11, "text_midpoint", FieldType::Point3, &Dimension::text_midpoint},
    {12, "insert", FieldType::Point3, &Dimension::insert, Write::Never},
    {70, "dimtype", FieldType::Int, &Dimension::dimtype},
    {71, "attachment_point", FieldType::Int, &Dimension::attachment_point},
    {72, "line_spacing_style", FieldType::Int, &Dimension::line_spacing_style},
    {41, "line_spacing_factor", FieldType::Real, &Dimension::line_spacing_factor},
    {42, "actual_measurement", FieldType::Own},
    {1, "text", FieldType::Text, &Dimension::text},
    {53, "text_rotation", FieldType::Real, &Dimension::text_rotation, Write::NonZero},
    {51, "horizontal_direction", FieldType::Real, &Dimension::horizontal_direction, Write::NonZero},
    {210, "extrusion", FieldType::Extrusion},
    {3, "dimstyle", FieldType::Name, &Dimension::dimstyle, Write::Own},
    {100, "subclass of the kind", FieldType::Own},
    {13, "defpoint2", FieldType::Point3, &Dimension::defpoint2, Write::Own},
    {14, "defpoint3", FieldType::Point3, &Dimension::defpoint3, Write::Own},
    {15, "defpoint4", FieldType::Point3, &Dimension::defpoint4, Write::Own},
    {16, "defpoint5", FieldType::Point3, &Dimension::defpoint5, Write::Own},
    {50, "angle", FieldType::Real, &Dimension::angle, Write::Own},
    {52, "oblique_angle", FieldType::Real, &Dimension::oblique_angle, Write::Own},
    {40, "leader_length", FieldType::Real, &Dimension::leader_length, Write::Own},
};

} // namespace

std::span<const Field<Insert>> Insert::fields()
{
    return insert_fields;
}

std::span<const Field<Dimension>> Dimension::fields()
{
    return dimension_fields;
}

bool Insert::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    return load_fields<Insert>(*this, insert_fields, ctx, tag);
}

const Attrib *Insert::attrib(const QString &t) const
{
    for (const Attrib *a : attribs) {
        if (a->tag.compare(t, Qt::CaseInsensitive) == 0)
            return a;
    }
    return nullptr;
}

bool Dimension::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    if (tag.code() == 42) {
        actual_measurement = ctx.real(tag);
        return true;
    }
    return load_fields<Dimension>(*this, dimension_fields, ctx, tag);
}

void Dimension::finish(LoadContext &ctx)
{
    // ACAD XDATA: (1000 "DSTYLE") (1002 "{") [(1070 code) (value)]* (1002 "}")
    const TagRange x = xdata(QStringLiteral("ACAD"));
    std::size_t i = 0;
    while (i < x.size() && !(x[i].code() == 1000 && trimmed(x[i].bytes()) == "DSTYLE"))
        ++i;
    if (i >= x.size())
        return;
    ++i;
    if (i < x.size() && x[i].code() == 1002)
        ++i;
    while (i + 1 < x.size()) {
        const RawTag key = x[i];
        if (key.code() == 1002)
            break;
        if (key.code() != 1070) {
            ctx.note(QStringLiteral("DIMENSION #%1: unexpected tag in DSTYLE overrides near line %2")
                         .arg(handle_text(handle))
                         .arg(key.line()));
            ++i;
            continue;
        }
        const int code = ctx.integer(key);
        const RawTag val = x[i + 1];
        switch (val.code()) {
        case 1040:
            overrides_.set_by_code(code, ctx.real(val));
            break;
        case 1070:
        case 1071:
            overrides_.set_by_code(code, ctx.integer(val));
            break;
        default:
            overrides_.set_by_code(code, ctx.text(val));
            break;
        }
        i += 2;
    }
}

double Dimension::dimvar_real(const QString &name, double def) const
{
    if (auto v = overrides_.real(name))
        return *v;
    if (const Document *d = document()) {
        if (const DimStyle *s = d->dimstyles().get(dimstyle)) {
            if (auto v = s->vars.real(name))
                return *v;
        }
    }
    return def;
}

int Dimension::dimvar_int(const QString &name, int def) const
{
    if (auto v = overrides_.integer(name))
        return *v;
    if (const Document *d = document()) {
        if (const DimStyle *s = d->dimstyles().get(dimstyle)) {
            if (auto v = s->vars.integer(name))
                return *v;
        }
    }
    return def;
}

QString Dimension::dimvar_text(const QString &name, const QString &def) const
{
    if (auto v = overrides_.text(name))
        return *v;
    if (const Document *d = document()) {
        if (const DimStyle *s = d->dimstyles().get(dimstyle)) {
            if (auto v = s->vars.text(name))
                return *v;
        }
    }
    return def;
}

} // namespace dxf
