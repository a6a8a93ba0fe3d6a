// Text entities: TEXT, ATTRIB, ATTDEF and MTEXT.
//
// `text` is the stored content (code page decoded, \U+XXXX resolved) with its
// control codes intact; plain_text() gives the readable characters:
// TEXT/ATTRIB/ATTDEF resolve %%c %%d %%p %%% and caret notation and drop the
// %%k %%o %%u stroke toggles; MTEXT drops its inline formatting codes
// (\P becomes a line break, \S stacks become "upper/lower", \~ a space,
// braces vanish), following the "fast" rules of ezdxf.
#pragma once

#include "dxf/entities/entity.h"
#include "dxf/entities/field.h"

#include <vector>

namespace dxf {

class Text : public Entity
{
public:
    Text() : Entity(QStringLiteral("TEXT")) {}
    static std::span<const Field<Text>> fields();
    QString text;
    Vec3 insert;      // OCS
    Vec3 align_point; // OCS, second alignment point (group code 11)
    double height = 2.5;
    double rotation = 0.0; // degrees
    double width = 1.0;    // relative width factor
    double oblique = 0.0;  // degrees
    QString style = QStringLiteral("Standard");
    int text_generation_flag = 0; // 2 mirrored in x, 4 mirrored in y
    int halign = 0;               // 0 left, 1 center, 2 right, 3 aligned, 4 middle, 5 fit
    int valign = 0;               // 0 baseline, 1 bottom, 2 middle, 3 top
    double thickness = 0.0;

    QString plain_text() const;

protected:
    explicit Text(QString type) : Entity(std::move(type)) {}
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Attrib : public Text
{
public:
    Attrib() : Text(QStringLiteral("ATTRIB")) {}
    static std::span<const Field<Attrib>> fields();
    QString tag;
    int flags = 0; // 1 invisible, 2 constant, 4 verify, 8 preset
    int field_length = 0;
    bool is_invisible() const { return flags & 1; }

protected:
    explicit Attrib(QString type) : Text(std::move(type)) {}
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class AttDef : public Attrib
{
public:
    AttDef() : Attrib(QStringLiteral("ATTDEF")) {}
    static std::span<const Field<AttDef>> fields();
    QString prompt;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class MText : public Entity
{
public:
    MText() : Entity(QStringLiteral("MTEXT")) {}
    static std::span<const Field<MText>> fields();
    QString text;                       // all chunks (group codes 3 and 1) joined, formatting codes intact
    Vec3 insert;                        // WCS
    Vec3 text_direction{1.0, 0.0, 0.0}; // WCS x axis direction (group code 11)
    bool has_text_direction = false;
    double char_height = 2.5;
    double width = 0.0; // reference rectangle width
    double defined_height = 0.0;
    double rotation = 0.0;    // degrees; ignored when text_direction is given
    int attachment_point = 1; // 1 top left ... 9 bottom right
    int flow_direction = 1;
    QString style = QStringLiteral("Standard");
    int line_spacing_style = 1;
    double line_spacing_factor = 1.0;
    int bg_fill = 0;
    // Columns of R2007..R2013 files are stored as separate MTEXT entities,
    // linked from the first one; they appear here and in no layout or block.
    std::vector<const MText *> linked_columns;
    // Text frames written as LWPOLYLINE entities by R2007..R2013 (display
    // copies of the frame); like the columns, removed from their layout.
    std::vector<const Entity *> text_frames;

    QString plain_text() const;
    // Handles named in the ACAD XDATA group NAME_BEGIN ... NAME_END (1005 tags).
    std::vector<Handle> xdata_handles(const QString &name) const;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
    void finish(LoadContext &) override;

private:
    QString tail_; // the group code 1 chunk, which comes last
};

// Plain-text helpers shared with other entities (DIMENSION text, ...).
QString caret_decode(const QString &s);
QString plain_text_from_text(const QString &s);  // TEXT rules
QString plain_text_from_mtext(const QString &s); // MTEXT rules

} // namespace dxf
