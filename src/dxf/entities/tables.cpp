#include "dxf/entities/tables.h"

#include "dxf/entities/load_context.h"

namespace dxf {

bool TableEntry::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    switch (tag.code()) {
    case 2:
        name = ctx.name(tag);
        return true;
    case 70:
        flags = ctx.integer(tag);
        return true;
    default:
        return false;
    }
}

bool Layer::load_tag(LoadContext &ctx, const RawTag &tag, const QString &sub)
{
    switch (tag.code()) {
    case 62:
        color = ctx.integer(tag, 7);
        return true;
    case 420:
        true_color = std::uint32_t(ctx.integer(tag)) & 0xFFFFFFu;
        return true;
    case 6:
        linetype = ctx.name(tag);
        return true;
    case 370:
        lineweight = ctx.integer(tag, -3);
        return true;
    case 290:
        plot = ctx.integer(tag, 1) != 0;
        return true;
    default:
        return TableEntry::load_tag(ctx, tag, sub);
    }
}

std::vector<double> Linetype::pattern() const
{
    std::vector<double> out;
    out.reserve(elements.size());
    for (const auto &e : elements)
        out.push_back(e.length);
    return out;
}

bool Linetype::load_tag(LoadContext &ctx, const RawTag &tag, const QString &sub)
{
    switch (tag.code()) {
    case 3:
        description = ctx.text(tag);
        return true;
    case 40:
        pattern_length = ctx.real(tag);
        return true;
    case 72: // alignment, always 'A'
    case 73: // element count: the elements themselves count
        return true;
    case 49:
        elements.emplace_back();
        elements.back().length = ctx.real(tag);
        return true;
    default:
        break;
    }
    if (!elements.empty()) {
        LinetypeElement &e = elements.back();
        switch (tag.code()) {
        case 74:
            e.type = ctx.integer(tag);
            return true;
        case 75:
            e.shape_number = ctx.integer(tag);
            return true;
        case 340:
            e.style = ctx.handle(tag);
            return true;
        case 46:
            e.scale = ctx.real(tag, 1.0);
            return true;
        case 50:
            e.rotation = ctx.real(tag);
            return true;
        case 44:
            e.x_offset = ctx.real(tag);
            return true;
        case 45:
            e.y_offset = ctx.real(tag);
            return true;
        case 9:
            e.text = ctx.text(tag);
            return true;
        default:
            break;
        }
    }
    return TableEntry::load_tag(ctx, tag, sub);
}

bool TextStyle::load_tag(LoadContext &ctx, const RawTag &tag, const QString &sub)
{
    switch (tag.code()) {
    case 40:
        height = ctx.real(tag);
        return true;
    case 41:
        width = ctx.real(tag, 1.0);
        return true;
    case 50:
        oblique = ctx.real(tag);
        return true;
    case 71:
        generation_flags = ctx.integer(tag);
        return true;
    case 42:
        last_height = ctx.real(tag, 2.5);
        return true;
    case 3:
        font = ctx.text(tag);
        return true;
    case 4:
        bigfont = ctx.text(tag);
        return true;
    default:
        return TableEntry::load_tag(ctx, tag, sub);
    }
}

bool DimStyle::load_tag(LoadContext &ctx, const RawTag &tag, const QString &sub)
{
    const int code = tag.code();
    if (code == 2 || code == 70 || code == 105)
        return code == 105 ? (handle = ctx.handle(tag), true) : TableEntry::load_tag(ctx, tag, sub);
    const QString var = dimvar_name(code);
    if (var.isEmpty())
        return false;
    if ((code >= 40 && code <= 50) || (code >= 140 && code <= 148))
        vars.set(var, ctx.real(tag));
    else if (code <= 7 || (code >= 340 && code <= 347))
        vars.set(var, ctx.text(tag));
    else
        vars.set(var, ctx.integer(tag));
    return true;
}

bool DimStyle::load_common(LoadContext &ctx, const RawTag &tag, int subclass_level)
{
    // Group code 5 is DIMBLK here (R12); the handle of a DIMSTYLE is code 105.
    if (tag.code() == 5)
        return false;
    return TableEntry::load_common(ctx, tag, subclass_level);
}

bool BlockRecord::load_tag(LoadContext &ctx, const RawTag &tag, const QString &sub)
{
    switch (tag.code()) {
    case 340:
        layout = ctx.handle(tag);
        return true;
    case 70:
        units = ctx.integer(tag);
        return true;
    default:
        return TableEntry::load_tag(ctx, tag, sub);
    }
}

} // namespace dxf
