#include "dxf/entities/load_context.h"

#include "dxf/entities/document.h"

#include <climits>
#include <cmath>

namespace dxf {

namespace {

QString shown(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(std::min<std::size_t>(s.size(), 40)));
}

} // namespace

LoadContext::LoadContext(Document *d, const TagStore &s, Codec c, bool r, QStringList *m)
    : doc(d), store(s), codec(c), recover(r), messages(m)
{}

void LoadContext::problem(const QString &message)
{
    if (!recover)
        throw DXFStructureError(message);
    if (messages)
        messages->append(message);
}

void LoadContext::note(const QString &message)
{
    if (recover && messages)
        messages->append(message);
}

double LoadContext::real(const RawTag &t, double def)
{
    if (auto v = parse_real(t.bytes()))
        return *v;
    const auto salvaged = salvage_real(t.bytes());
    problem(QStringLiteral("invalid floating point value \"%1\" of group code %2 near line %3%4")
                .arg(shown(t.bytes()))
                .arg(t.code())
                .arg(t.line())
                .arg(salvaged ? QStringLiteral(", read as %1").arg(*salvaged)
                              : QStringLiteral(", read as %1").arg(def)));
    return salvaged ? *salvaged : def;
}

int LoadContext::integer(const RawTag &t, int def)
{
    if (auto v = parse_int(t.bytes()))
        return int(*v);
    // Some writers put reals into integer group codes ("1.0").
    if (auto r = parse_real(t.bytes()); r && *r >= INT_MIN && *r <= INT_MAX && *r == std::trunc(*r))
        return int(*r);
    const auto salvaged = salvage_int(t.bytes());
    problem(QStringLiteral("invalid integer value \"%1\" of group code %2 near line %3, read as %4")
                .arg(shown(t.bytes()))
                .arg(t.code())
                .arg(t.line())
                .arg(salvaged ? int(*salvaged) : def));
    return salvaged ? int(*salvaged) : def;
}

QString LoadContext::text(const RawTag &t)
{
    return decode_unicode_escapes(codec.decode(t.bytes()));
}

QString LoadContext::name(const RawTag &t)
{
    const std::string_view b = t.bytes();
    const std::size_t n = b.size();
    const unsigned slot =
        n == 0 ? 0u
               : (unsigned(n) * 31u + unsigned(static_cast<unsigned char>(b[0])) * 7u +
                  unsigned(static_cast<unsigned char>(b[n / 2])) * 3u +
                  unsigned(static_cast<unsigned char>(b[n - 1]))) &
                     255u;
    Recent &r = recent_[slot];
    if (r.value && r.raw == b)
        return *r.value;
    auto it = names_.find(b);
    if (it == names_.end())
        it = names_.emplace(std::string(b), text(t)).first;
    r.raw = it->first;
    r.value = &it->second;
    return it->second;
}

Handle LoadContext::handle(const RawTag &t)
{
    if (auto h = parse_handle(t.bytes()))
        return *h;
    problem(QStringLiteral("invalid handle \"%1\" of group code %2 near line %3")
                .arg(shown(t.bytes()))
                .arg(t.code())
                .arg(t.line()));
    return 0;
}

void LoadContext::load_object(DXFObject &obj, std::uint32_t begin, std::uint32_t end)
{
    obj.doc_ = doc;
    obj.tag_begin_ = begin;
    obj.tag_end_ = end;
    int level = 0; // 0: before any subclass marker, 1: AcDbEntity, 2: later subclasses
    QString subclass;
    std::uint32_t i = begin + 1;
    while (i < end) {
        const RawTag tag(doc, i);
        const int code = tag.code();
        if (code == 102) { // application-defined group: {NAME ... }
            const bool xdict = trimmed(tag.bytes()) == "{ACAD_XDICTIONARY";
            ++i;
            while (i < end) {
                const RawTag t(doc, i);
                if (t.code() == 102 || t.code() == 0)
                    break;
                if (xdict && t.code() == 360)
                    obj.xdictionary = handle(t);
                ++i;
            }
            if (i < end && RawTag(doc, i).code() == 102)
                ++i; // the closing "}"
            continue;
        }
        if (code == 1001) { // XDATA up to the end, one group per application
            while (i < end) {
                XDataGroup g;
                g.begin = i;
                g.appid = name(RawTag(doc, i));
                ++i;
                while (i < end && RawTag(doc, i).code() != 1001)
                    ++i;
                g.end = i;
                obj.xdata_.push_back(std::move(g));
            }
            break;
        }
        if (code == 100) {
            subclass = name(tag);
            level = (level == 0 && subclass == QLatin1String("AcDbEntity")) ? 1 : 2;
            ++i;
            continue;
        }
        if (code == 101) { // embedded object (e.g. MTEXT inside ATTRIB): not modelled
            while (i < end && RawTag(doc, i).code() != 1001)
                ++i;
            continue;
        }
        if (!obj.load_common(*this, tag, level))
            obj.load_tag(*this, tag, subclass);
        ++i;
    }
    obj.finish(*this);
}

} // namespace dxf
