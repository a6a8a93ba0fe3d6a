#include "dxf/entities/document.h"

#include "dxf/entities/load_context.h"

#include <charconv>
#include <cmath>

namespace dxf {

std::optional<double> HeaderValue::to_real() const
{
    if (auto d = std::get_if<double>(&value))
        return *d;
    if (auto i = std::get_if<std::int64_t>(&value))
        return double(*i);
    if (auto s = std::get_if<QString>(&value)) {
        bool ok = false;
        const double d = s->trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

std::optional<std::int64_t> HeaderValue::to_int() const
{
    if (auto i = std::get_if<std::int64_t>(&value))
        return *i;
    if (auto d = std::get_if<double>(&value); d && std::abs(*d) < 9e18 && *d == std::trunc(*d))
        return std::int64_t(*d);
    if (auto s = std::get_if<QString>(&value)) {
        bool ok = false;
        const qlonglong i = s->trimmed().toLongLong(&ok);
        if (ok)
            return i;
    }
    return std::nullopt;
}

QString HeaderValue::to_text() const
{
    if (auto s = std::get_if<QString>(&value))
        return *s;
    if (auto i = std::get_if<std::int64_t>(&value))
        return QString::number(*i);
    char buf[64];
    if (auto d = std::get_if<double>(&value)) {
        auto r = std::to_chars(buf, buf + sizeof buf, *d);
        return QString::fromLatin1(buf, r.ptr - buf);
    }
    const Vec3 &p = std::get<Vec3>(value);
    QStringList parts;
    for (double c : {p.x, p.y, p.z}) {
        auto r = std::to_chars(buf, buf + sizeof buf, c);
        parts << QString::fromLatin1(buf, r.ptr - buf);
    }
    return QStringLiteral("(%1)").arg(parts.join(QStringLiteral(", ")));
}

std::optional<Vec3> HeaderValue::to_point() const
{
    if (auto p = std::get_if<Vec3>(&value))
        return *p;
    return std::nullopt;
}

Document::Document() = default;
Document::~Document() = default;

const HeaderValue *Document::header_var(const QString &name) const
{
    for (const auto &kv : header_) {
        if (kv.first.compare(name, Qt::CaseInsensitive) == 0)
            return &kv.second;
    }
    return nullptr;
}

std::int64_t Document::header_int(const QString &name, std::int64_t def) const
{
    const HeaderValue *v = header_var(name);
    return v ? v->to_int().value_or(def) : def;
}

double Document::header_real(const QString &name, double def) const
{
    const HeaderValue *v = header_var(name);
    return v ? v->to_real().value_or(def) : def;
}

QString Document::header_text(const QString &name, const QString &def) const
{
    const HeaderValue *v = header_var(name);
    return v ? v->to_text() : def;
}

std::vector<const BlockLayout *> Document::blocks() const
{
    std::vector<const BlockLayout *> out;
    out.reserve(blocks_.size());
    for (const auto &b : blocks_)
        out.push_back(b.get());
    return out;
}

const BlockLayout *Document::block(const QString &name) const
{
    const auto it = block_index_.constFind(name.toCaseFolded());
    return it == block_index_.constEnd() ? nullptr : it.value();
}

const BlockLayout &Document::block_at(const QString &name) const
{
    if (const BlockLayout *b = block(name))
        return *b;
    throw DXFBlockDefinitionError(name);
}

std::vector<const Layout *> Document::layouts() const
{
    std::vector<const Layout *> out;
    for (const auto &l : layouts_)
        out.push_back(l.get());
    return out;
}

std::vector<const Layout *> Document::paperspace_layouts() const
{
    std::vector<const Layout *> out;
    for (const auto &l : layouts_) {
        if (!l->is_modelspace)
            out.push_back(l.get());
    }
    return out;
}

const Layout *Document::layout(const QString &name) const
{
    for (const auto &l : layouts_) {
        if (l->name.compare(name, Qt::CaseInsensitive) == 0)
            return l.get();
    }
    return nullptr;
}

const DXFObject *Document::by_handle(Handle h) const
{
    return handles_.value(h, nullptr);
}

std::vector<const Entity *> EntitySpace::query(const QString &types, const QString &layer) const
{
    const QStringList wanted = types.split(u' ', Qt::SkipEmptyParts);
    const bool all = wanted.isEmpty() || wanted.contains(QStringLiteral("*"));
    std::vector<const Entity *> out;
    for (const Entity *e : entities_) {
        if (!all && !wanted.contains(e->dxftype(), Qt::CaseInsensitive))
            continue;
        if (!layer.isEmpty() && e->layer.compare(layer, Qt::CaseInsensitive) != 0)
            continue;
        out.push_back(e);
    }
    return out;
}

bool BlockLayout::is_layout_block() const
{
    return name.compare(QLatin1String("*Model_Space"), Qt::CaseInsensitive) == 0 ||
           name.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive);
}

bool LayoutObject::load_tag(LoadContext &ctx, const RawTag &tag, const QString &subclass)
{
    if (subclass != QLatin1String("AcDbLayout"))
        return false;
    switch (tag.code()) {
    case 1:
        name = ctx.text(tag);
        return true;
    case 71:
        taborder = ctx.integer(tag);
        return true;
    case 330:
        block_record = ctx.handle(tag);
        return true;
    default:
        return false;
    }
}

} // namespace dxf
