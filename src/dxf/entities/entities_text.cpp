#include "dxf/entities/entities_text.h"

#include "dxf/entities/fields.h"
#include "dxf/tags/encoding.h"

namespace dxf {

namespace {

// The style is written by its table entry's name, the alignment point only
// for aligned text. The second subclass marker and 73 belong to plain TEXT:
// ATTRIB and ATTDEF write their own tables there.
const Field<Text> text_fields[] = {
    {100, "AcDbText", FieldType::Subclass},
    {39, "thickness", FieldType::Real, &Text::thickness, Write::NonZero},
    {10, "insert", FieldType::Point3, &Text::insert},
    {40, "height", FieldType::Real, &Text::height},
    {1, "text", FieldType::Text, &Text::text},
    {50, "rotation", FieldType::Real, &Text::rotation, Write::NonZero},
    {41, "width", FieldType::Real, &Text::width, Write::NotOne},
    {51, "oblique", FieldType::Real, &Text::oblique, Write::NonZero},
    {7, "style", FieldType::Name, &Text::style, Write::Own},
    {71, "text_generation_flag", FieldType::Int, &Text::text_generation_flag, Write::NonZero},
    {72, "halign", FieldType::Int, &Text::halign, Write::NonZero},
    {11, "align_point", FieldType::Point3, &Text::align_point, Write::Own},
    {210, "extrusion", FieldType::Extrusion},
    {100, "AcDbText", FieldType::Own},
    {73, "valign", FieldType::Int, &Text::valign, Write::Own},
};

// ATTRIB and ATTDEF keep the vertical alignment in 74; 73 is the field length.
const Field<Attrib> attrib_fields[] = {
    {100, "AcDbAttribute", FieldType::Own},
    {2, "tag", FieldType::Text, &Attrib::tag},
    {70, "flags", FieldType::Int, &Attrib::flags},
    {73, "field_length", FieldType::Int, &Attrib::field_length, Write::NonZero},
    {74, "valign", FieldType::Int, &Attrib::valign, Write::NonZero},
};

const Field<AttDef> attdef_fields[] = {
    {100, "AcDbAttributeDefinition", FieldType::Subclass},
    {3, "prompt", FieldType::Text, &AttDef::prompt},
};

// The defined height is written to R2010 files only when set; the text in
// chunks of 250 characters; the style by its table entry's name; the direction
// as a vector when the file gave one, else as the rotation.
const Field<MText> mtext_fields[] = {
    {100, "AcDbMText", FieldType::Subclass},
    {10, "insert", FieldType::Point3, &MText::insert},
    {40, "char_height", FieldType::Real, &MText::char_height},
    {41, "width", FieldType::Real, &MText::width},
    {46, "defined_height", FieldType::Real, &MText::defined_height, Write::Own},
    {71, "attachment_point", FieldType::Int, &MText::attachment_point},
    {72, "flow_direction", FieldType::Int, &MText::flow_direction},
    {1, "text", FieldType::Own},
    {7, "style", FieldType::Name, &MText::style, Write::Own},
    {210, "extrusion", FieldType::Extrusion},
    {50, "rotation", FieldType::Real, &MText::rotation, Write::Own},
    {73, "line_spacing_style", FieldType::Int, &MText::line_spacing_style},
    {44, "line_spacing_factor", FieldType::Real, &MText::line_spacing_factor},
    {90, "bg_fill", FieldType::Int, &MText::bg_fill, Write::Never},
};

} // namespace

std::span<const Field<Text>> Text::fields()
{
    return text_fields;
}

std::span<const Field<Attrib>> Attrib::fields()
{
    return attrib_fields;
}

std::span<const Field<AttDef>> AttDef::fields()
{
    return attdef_fields;
}

std::span<const Field<MText>> MText::fields()
{
    return mtext_fields;
}

bool Text::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    return load_fields<Text>(*this, text_fields, ctx, tag);
}

bool Attrib::load_tag(LoadContext &ctx, const RawTag &raw, const QString &sub)
{
    return load_fields<Attrib>(*this, attrib_fields, ctx, raw) || Text::load_tag(ctx, raw, sub);
}

bool AttDef::load_tag(LoadContext &ctx, const RawTag &raw, const QString &sub)
{
    return load_fields<AttDef>(*this, attdef_fields, ctx, raw) || Attrib::load_tag(ctx, raw, sub);
}

bool MText::load_tag(LoadContext &ctx, const RawTag &tag, const QString &sub)
{
    const int code = tag.code();
    if (code == 3) {
        text += ctx.text(tag);
        return true;
    }
    if (code == 1) {
        tail_ = ctx.text(tag);
        return true;
    }
    if (code == 11 || code == 21 || code == 31) {
        has_text_direction = true;
        const double d = ctx.real(tag);
        (code == 11 ? text_direction.x : code == 21 ? text_direction.y : text_direction.z) = d;
        return true;
    }
    if (code == 48 && sub != QLatin1String("AcDbMText"))
        return false;
    return load_fields<MText>(*this, mtext_fields, ctx, tag);
}

void MText::finish(LoadContext &)
{
    text += tail_;
    tail_.clear();
}

std::vector<Handle> MText::xdata_handles(const QString &name) const
{
    std::vector<Handle> out;
    const TagRange x = xdata(QStringLiteral("ACAD"));
    const QString begin = name + QStringLiteral("_BEGIN");
    const QString end = name + QStringLiteral("_END");
    bool inside = false;
    for (RawTag t : x) {
        if (t.code() == 1000) {
            const QString v = t.text();
            if (v == begin)
                inside = true;
            else if (v == end)
                break;
        } else if (inside && t.code() == 1005) {
            if (auto h = t.handle())
                out.push_back(*h);
        }
    }
    return out;
}

QString caret_decode(const QString &s)
{
    if (!s.contains(u'^'))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'^' && i + 1 < s.size()) {
            int c = (int(s[i + 1].unicode()) - 64) % 126;
            if (c < 0)
                c += 126;
            out.append(QChar(char16_t(c)));
            ++i;
        } else {
            out.append(s[i]);
        }
    }
    return out;
}

QString plain_text_from_text(const QString &s)
{
    QString t = caret_decode(s);
    t.remove(u'\n');
    t.remove(u'\r');
    while (t.endsWith(u'^'))
        t.chop(1);
    return replace_percent_codes(t);
}

QString plain_text_from_mtext(const QString &s)
{
    static const QString one_char_commands = QStringLiteral("PNLlOoKkX");
    const QString in = caret_decode(s);
    QString out;
    out.reserve(in.size());
    const qsizetype n = in.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = in[i++];
        if (c == u'\\') {
            if (i >= n)
                break; // a lone backslash at the end
            const QChar cmd = in[i++];
            if (cmd == u'\\' || cmd == u'{' || cmd == u'}') {
                out.append(cmd);
            } else if (cmd == u'~') { // non-breaking space
                out.append(u' ');
            } else if (one_char_commands.contains(cmd)) {
                if (cmd == u'P')
                    out.append(u'\n');
                else if (cmd == u'N')
                    out.append(u' ');
            } else {
                // Commands with arguments end at ';'; a stack (\S) keeps its text.
                const qsizetype semi = in.indexOf(u';', i);
                if (semi < 0) {
                    out.append(u'\\');
                    out.append(cmd);
                } else {
                    if (cmd == u'S')
                        out.append(in.mid(i, semi - i));
                    i = semi + 1;
                }
            }
        } else if (c == u'{' || c == u'}') {
            // grouping only
        } else if (c == u'%' && i < n && in[i] == u'%') {
            // %%c, %%d, %%p as in TEXT; other %%x codes stay as they are
            if (i + 1 >= n) {
                i = n;
                continue;
            }
            const QChar code = in[i + 1];
            const char16_t lc = code.toLower().unicode();
            if (lc == 'c' || lc == 'd' || lc == 'p') {
                out.append(lc == 'c' ? QChar(0x00D8) : lc == 'd' ? QChar(0x00B0) : QChar(0x00B1));
            } else {
                out.append(QStringLiteral("%%"));
                out.append(code);
            }
            i += 2;
        } else {
            out.append(c);
        }
    }
    return out;
}

QString Text::plain_text() const
{
    return plain_text_from_text(text);
}

QString MText::plain_text() const
{
    return plain_text_from_mtext(text);
}

} // namespace dxf
