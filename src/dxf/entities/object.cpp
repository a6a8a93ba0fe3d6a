#include "dxf/entities/object.h"

#include "dxf/entities/document.h"
#include "dxf/entities/entity.h"
#include "dxf/entities/load_context.h"

namespace dxf {

RawTag::RawTag(const Document *doc, std::uint32_t index) : doc_(doc), index_(index)
{
    const TagStore &s = doc->tag_store();
    const Tag &t = s.tags[index];
    code_ = t.code;
    bytes_ = s.value(t);
}

QString RawTag::text() const
{
    return decode_unicode_escapes(doc_->codec().decode(bytes_));
}

std::optional<double> RawTag::real() const
{
    return parse_real(bytes_);
}

std::optional<std::int64_t> RawTag::integer() const
{
    return parse_int(bytes_);
}

std::optional<Handle> RawTag::handle() const
{
    return parse_handle(bytes_);
}

std::uint32_t RawTag::line() const
{
    return doc_->tag_store().line(index_);
}

std::optional<RawTag> TagRange::find(int code) const
{
    for (RawTag t : *this) {
        if (t.code() == code)
            return t;
    }
    return std::nullopt;
}

QString TagRange::text(int code, const QString &def) const
{
    auto t = find(code);
    return t ? t->text() : def;
}

TagRange DXFObject::xdata(const QString &appid) const
{
    for (const XDataGroup &g : xdata_) {
        if (g.appid.compare(appid, Qt::CaseInsensitive) == 0)
            return TagRange(doc_, g.begin, g.end);
    }
    return {};
}

std::vector<QString> DXFObject::subclasses() const
{
    // The same walk as the loader's: application-defined groups and embedded
    // objects are skipped, XDATA ends the object's own tags.
    std::vector<QString> out;
    if (!doc_)
        return out;
    const auto code = [&](std::uint32_t k) { return RawTag(doc_, k).code(); };
    std::uint32_t i = tag_begin_ + 1;
    while (i < tag_end_) {
        const int c = code(i);
        if (c == 102) {
            ++i;
            while (i < tag_end_ && code(i) != 102 && code(i) != 0)
                ++i;
            if (i < tag_end_ && code(i) == 102)
                ++i;
            continue;
        }
        if (c == 1001)
            break;
        if (c == 101) {
            while (i < tag_end_ && code(i) != 1001)
                ++i;
            continue;
        }
        if (c == 100)
            out.push_back(RawTag(doc_, i).text());
        ++i;
    }
    return out;
}

bool DXFObject::has_xdata(const QString &appid) const
{
    return !xdata(appid).empty();
}

bool DXFObject::load_tag(LoadContext &, const RawTag &, const QString &)
{
    return false;
}

bool DXFObject::load_common(LoadContext &ctx, const RawTag &tag, int subclass_level)
{
    if (subclass_level > 0)
        return false;
    switch (tag.code()) {
    case 5:
        handle = ctx.handle(tag);
        return true;
    case 330:
        if (owner == 0) {
            owner = ctx.handle(tag);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool Entity::load_common(LoadContext &ctx, const RawTag &tag, int subclass_level)
{
    const int code = tag.code();
    if (code == 210 || code == 220 || code == 230) { // extrusion: same meaning in every subclass
        const double v = ctx.real(tag, code == 230 ? 1.0 : 0.0);
        (code == 210 ? extrusion.x : code == 220 ? extrusion.y : extrusion.z) = v;
        return true;
    }
    if (subclass_level > 1)
        return false;
    switch (code) {
    case 5:
        handle = ctx.handle(tag);
        return true;
    case 330:
        if (owner == 0) {
            owner = ctx.handle(tag);
            return true;
        }
        return false;
    case 8:
        layer = ctx.name(tag);
        return true;
    case 6:
        linetype = ctx.name(tag);
        return true;
    case 62:
        color = ctx.integer(tag, BYLAYER);
        return true;
    case 420:
        true_color = std::uint32_t(ctx.integer(tag)) & 0xFFFFFFu;
        return true;
    case 370:
        lineweight = ctx.integer(tag, LINEWEIGHT_BYLAYER);
        return true;
    case 48:
        ltscale = ctx.real(tag, 1.0);
        return true;
    case 60:
        invisible = ctx.integer(tag) != 0;
        return true;
    case 67:
        paperspace = ctx.integer(tag) != 0;
        return true;
    default:
        return false;
    }
}

} // namespace dxf
