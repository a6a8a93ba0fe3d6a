#include "dxf/writing/writer.h"

#include "core/zapis.h"
#include "dxf/entities/field.h"
#include "dxf/geometry/math.h"
#include "dxf/tags/encoding.h"

#include <QHash>
#include <charconv>
#include <climits>
#include <cmath>
#include <span>

namespace dxf {

namespace {

// ---------------------------------------------------------------------------
// Tag output

class TagWriter
{
public:
    TagWriter(bool utf8, int codepage) : utf8_(utf8)
    {
        out_.reserve(1 << 16);
        if (const char16_t *table = detail::single_byte_table(codepage)) {
            for (int i = 0x80; i < 0x100; ++i) {
                if (table[i] != 0xFFFD)
                    codepage_.insert(table[i], char(i));
            }
        }
    }

    void code(int c)
    {
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, c);
        const int len = int(r.ptr - buf);
        for (int i = len; i < 3; ++i)
            out_.append(' ');
        out_.append(buf, len);
        out_.append('\n');
    }
    void str(int c, const QString &s)
    {
        code(c);
        out_.append(encode(s));
        out_.append('\n');
    }
    void raw(int c, const char *s)
    {
        code(c);
        out_.append(s);
        out_.append('\n');
    }
    void integer(int c, std::int64_t v)
    {
        code(c);
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, int(r.ptr - buf));
        out_.append('\n');
    }
    void real(int c, double v)
    {
        code(c);
        if (!std::isfinite(v))
            v = 0.0;
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        std::string_view s(buf, std::size_t(r.ptr - buf));
        out_.append(s.data(), int(s.size()));
        if (s.find_first_of(".en") == std::string_view::npos)
            out_.append(".0");
        out_.append('\n');
    }
    void point(int c, Vec3 p, bool with_z = true)
    {
        real(c, p.x);
        real(c + 10, p.y);
        if (with_z)
            real(c + 20, p.z);
    }
    void handle(int c, Handle h) { raw(c, h ? handle_text(h).toLatin1().constData() : "0"); }

    QByteArray take() { return std::move(out_); }

private:
    QByteArray encode(const QString &s) const
    {
        // A value is one line: line breaks would end it early.
        QString v = s;
        v.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1String("^J"));
        if (utf8_)
            return v.toUtf8();
        QByteArray b;
        b.reserve(v.size());
        for (const char32_t c : v.toUcs4()) {
            if (c < 0x80) {
                b.append(char(c));
            } else if (const auto it = codepage_.constFind(c); it != codepage_.constEnd()) {
                b.append(it.value());
            } else if (c <= 0xFFFF) {
                b.append(QStringLiteral("\\U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper().toLatin1());
            } else {
                // Outside the basic plane: write the UTF-16 surrogate pair as two escapes.
                const QString pair = QString::fromUcs4(&c, 1);
                for (QChar q : pair)
                    b.append(QStringLiteral("\\U+%1")
                                 .arg(uint(q.unicode()), 4, 16, QLatin1Char('0'))
                                 .toUpper()
                                 .toLatin1());
            }
        }
        return b;
    }

    bool utf8_;
    QHash<char32_t, char> codepage_; // characters above 127 of the file's code page
    QByteArray out_;
};

bool is_default_extrusion(const Vec3 &v)
{
    return v.x == 0.0 && v.y == 0.0 && v.z == 1.0;
}

bool same_name(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// DIMSTYLE group code of a dimension variable name; 0 when unknown.
int dimvar_code(const QString &name)
{
    static const QHash<QString, int> codes = [] {
        QHash<QString, int> h;
        for (int c = 0; c < 400; ++c) {
            const QString n = dimvar_name(c);
            if (!n.isEmpty())
                h.insert(n, c);
        }
        return h;
    }();
    return codes.value(name.toUpper(), 0);
}

bool dimvar_writable(int code)
{
    // Handles would point nowhere in the new file; the R12 block names 5-7
    // were replaced by handles in R2000.
    return code != 0 && !(code >= 5 && code <= 7) && !(code >= 340 && code <= 347);
}

enum class DimKind { Real, Int, Text };

DimKind dimvar_kind(int code)
{
    if ((code >= 40 && code <= 50) || (code >= 140 && code <= 149))
        return DimKind::Real;
    if (code <= 7)
        return DimKind::Text;
    return DimKind::Int;
}

// ---------------------------------------------------------------------------
// The document writer

class Writer
{
public:
    explicit Writer(const NewDocument &doc)
        : doc_(doc), r2010_(doc.version() == DxfVersion::R2010),
          w_(doc.version() == DxfVersion::R2010, doc.codepage())
    {}

    WriteResult run()
    {
        plan();
        header();
        classes();
        tables();
        blocks();
        entities();
        objects();
        w_.raw(0, "EOF");
        WriteResult r;
        r.data = w_.take();
        r.skipped = skipped_;
        return r;
    }

private:
    struct BlockOut
    {
        QString name;
        Vec3 base;
        int flags = 0;
        QString description;
        const std::vector<const Entity *> *entities = nullptr;
        bool paper = false;
        Handle record = 0, begin = 0, end = 0, layout = 0;
    };

    Handle next() { return seed_++; }

    Handle of(const void *p) const { return handles_.value(p, 0); }

    static bool writable(const Entity *e)
    {
        static const QStringList known = {
            QStringLiteral("LINE"),      QStringLiteral("POINT"),   QStringLiteral("CIRCLE"),
            QStringLiteral("ARC"),       QStringLiteral("ELLIPSE"), QStringLiteral("SOLID"),
            QStringLiteral("TRACE"),     QStringLiteral("3DFACE"),  QStringLiteral("LWPOLYLINE"),
            QStringLiteral("POLYLINE"),  QStringLiteral("SPLINE"),  QStringLiteral("TEXT"),
            QStringLiteral("ATTDEF"),    QStringLiteral("MTEXT"),   QStringLiteral("INSERT"),
            QStringLiteral("DIMENSION"), QStringLiteral("LEADER"),  QStringLiteral("HATCH"),
        };
        return known.contains(e->dxftype());
    }

    // A layer that entities use but the table lacks is written with default
    // properties, as CAD programs create it on reading.
    void need_layer(const QString &name)
    {
        const QString n = name.isEmpty() ? QStringLiteral("0") : name;
        if (doc_.layer(n))
            return;
        for (const QString &x : extra_layers_) {
            if (x.compare(n, Qt::CaseInsensitive) == 0)
                return;
        }
        extra_layers_ << n;
    }

    void plan_entities(const std::vector<const Entity *> &list)
    {
        for (const Entity *e : list) {
            if (!writable(e)) {
                skipped_ << e->dxftype();
                continue;
            }
            handles_.insert(e, next());
            need_layer(e->layer);
            if (const auto *ins = e->as<Insert>()) {
                // A reference to a block the file lacks makes an invalid file.
                if (!doc_.block(ins->name))
                    throw DXFBlockDefinitionError(ins->name);
                for (const Attrib *a : ins->attribs) {
                    handles_.insert(a, next());
                    need_layer(a->layer);
                }
                if (!ins->attribs.empty())
                    seqends_.insert(e, next());
            } else if (const auto *pl = e->as<Polyline>()) {
                for (const Vertex *v : pl->vertices)
                    handles_.insert(v, next());
                seqends_.insert(e, next());
            }
        }
    }

    void plan()
    {
        // Table heads first, then entries, blocks, entities, objects.
        for (const char *t :
             {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"})
            table_heads_.insert(QString::fromLatin1(t), next());
        vport_ = next();
        for (const auto *l : doc_.linetypes())
            handles_.insert(l, next());
        for (const auto *l : doc_.layers())
            handles_.insert(l, next());
        for (const auto *s : doc_.text_styles())
            handles_.insert(s, next());
        for (const auto *a : doc_.appids())
            handles_.insert(a, next());
        for (const auto *d : doc_.dimstyles())
            handles_.insert(d, next());

        root_dict_ = next();
        group_dict_ = next();
        layout_dict_ = next();
        plotstyle_dict_ = next();
        plotstyle_normal_ = next();

        BlockOut model{QStringLiteral("*Model_Space"), {}, 0, {}, &doc_.modelspace().entities(), false};
        BlockOut paper{QStringLiteral("*Paper_Space"), {}, 0, {}, &doc_.paperspace().entities(), true};
        blocks_.push_back(model);
        blocks_.push_back(paper);
        for (const auto &b : doc_.blocks())
            blocks_.push_back(
                {b->name, b->base_point, b->flags, b->description, &b->entities.entities(), false});
        for (BlockOut &b : blocks_) {
            b.record = next();
            b.begin = next();
            b.end = next();
        }
        blocks_[0].layout = next();
        blocks_[1].layout = next();
        for (const BlockOut &b : blocks_)
            plan_entities(*b.entities);
        for (int i = 0; i < int(extra_layers_.size()); ++i)
            extra_layer_handles_.push_back(next());
        for (const BlockOut &b : blocks_) {
            for (const Entity *e : *b.entities)
                owner_.insert(e, b.record);
        }
        standard_text_style_ = 0;
        for (const auto *s : doc_.text_styles()) {
            if (same_name(s->name, "Standard"))
                standard_text_style_ = of(s);
        }
    }

    // ----- HEADER ----------------------------------------------------------

    void header_value(const QString &name, const HeaderValue &v)
    {
        w_.str(9, name);
        if (const auto *p = std::get_if<Vec3>(&v.value)) {
            const bool with_z = !(name == QLatin1String("$LIMMIN") || name == QLatin1String("$LIMMAX") ||
                                  name == QLatin1String("$PLIMMIN") || name == QLatin1String("$PLIMMAX"));
            w_.point(v.code >= 10 && v.code < 20 ? v.code : 10, *p, with_z);
        } else if (const auto *d = std::get_if<double>(&v.value)) {
            w_.real(v.code, *d);
        } else if (const auto *i = std::get_if<std::int64_t>(&v.value)) {
            w_.integer(v.code, *i);
        } else {
            w_.str(v.code, std::get<QString>(v.value));
        }
    }

    void header()
    {
        section("HEADER");
        w_.raw(9, "$ACADVER");
        w_.str(1, version_code(doc_.version()));
        w_.raw(9, "$ACADMAINTVER");
        w_.integer(70, r2010_ ? 6 : 20);
        w_.raw(9, "$DWGCODEPAGE");
        w_.str(3, QStringLiteral("ANSI_%1").arg(r2010_ ? 1252 : doc_.codepage()));
        for (const auto &[name, value] : doc_.header())
            header_value(name, value);
        w_.raw(9, "$HANDSEED");
        w_.handle(5, seed_);
        endsec();
    }

    void classes()
    {
        section("CLASSES");
        endsec();
    }

    // ----- TABLES ----------------------------------------------------------

    void table_head(const char *name, std::size_t count)
    {
        w_.raw(0, "TABLE");
        w_.raw(2, name);
        w_.handle(5, table_heads_.value(QString::fromLatin1(name)));
        w_.handle(330, 0);
        w_.raw(100, "AcDbSymbolTable");
        w_.integer(70, std::int64_t(count));
        if (std::string_view(name) == "DIMSTYLE") {
            w_.raw(100, "AcDbDimStyleTable");
            w_.integer(71, 0);
        }
    }

    void entry_head(const char *type, Handle h, const char *table, const char *subclass,
                    bool dimstyle = false)
    {
        w_.raw(0, type);
        w_.handle(dimstyle ? 105 : 5, h);
        w_.handle(330, table_heads_.value(QString::fromLatin1(table)));
        w_.raw(100, "AcDbSymbolTableRecord");
        w_.raw(100, subclass);
    }

    void endtab() { w_.raw(0, "ENDTAB"); }

    void tables()
    {
        section("TABLES");
        // VPORT: the active model-space viewport.
        table_head("VPORT", 1);
        const ActiveView &v = doc_.active_view();
        entry_head("VPORT", vport_, "VPORT", "AcDbViewportTableRecord");
        w_.raw(2, "*Active");
        w_.integer(70, 0);
        w_.point(10, {0.0, 0.0, 0.0}, false);
        w_.point(11, {1.0, 1.0, 0.0}, false);
        w_.point(12, v.center, false);
        w_.point(13, {0.0, 0.0, 0.0}, false);
        w_.point(14, {10.0, 10.0, 0.0}, false);
        w_.point(15, {10.0, 10.0, 0.0}, false);
        w_.point(16, {0.0, 0.0, 1.0});
        w_.point(17, {0.0, 0.0, 0.0});
        w_.real(40, v.height);
        w_.real(41, v.aspect_ratio);
        w_.real(42, 50.0);
        w_.real(43, 0.0);
        w_.real(44, 0.0);
        w_.real(50, 0.0);
        w_.real(51, 0.0);
        w_.integer(71, 0);
        w_.integer(72, 1000);
        w_.integer(73, 1);
        w_.integer(74, 3);
        w_.integer(75, 0);
        w_.integer(76, 0);
        w_.integer(77, 0);
        w_.integer(78, 0);
        w_.integer(281, 0);
        w_.integer(65, 1);
        w_.point(110, {});
        w_.point(111, {1.0, 0.0, 0.0});
        w_.point(112, {0.0, 1.0, 0.0});
        w_.integer(79, 0);
        w_.real(146, 0.0);
        endtab();

        table_head("LTYPE", doc_.linetypes().size());
        for (const Linetype *lt : doc_.linetypes()) {
            entry_head("LTYPE", of(lt), "LTYPE", "AcDbLinetypeTableRecord");
            w_.str(2, lt->name);
            w_.integer(70, lt->flags & ~(16 | 32)); // xref-dependency bits do not apply here
            w_.str(3, lt->description);
            w_.integer(72, 65);
            w_.integer(73, std::int64_t(lt->elements.size()));
            w_.real(40, lt->pattern_length);
            for (const LinetypeElement &el : lt->elements) {
                w_.real(49, el.length);
                // Complex elements (text, shapes) need their style handles,
                // which are not carried over: the dash is kept, the symbol not.
                w_.integer(74, 0);
            }
        }
        endtab();

        table_head("LAYER", doc_.layers().size() + std::size_t(extra_layers_.size()));
        for (int i = 0; i < int(extra_layers_.size()); ++i) {
            entry_head("LAYER", extra_layer_handles_[std::size_t(i)], "LAYER", "AcDbLayerTableRecord");
            w_.str(2, extra_layers_[i]);
            w_.integer(70, 0);
            w_.integer(62, 7);
            w_.raw(6, "Continuous");
            w_.integer(370, -3);
            w_.handle(390, plotstyle_normal_);
        }
        for (const Layer *l : doc_.layers()) {
            entry_head("LAYER", of(l), "LAYER", "AcDbLayerTableRecord");
            w_.str(2, l->name);
            w_.integer(70, l->flags & ~(16 | 32));
            w_.integer(62, l->color == 0 ? 7 : l->color);
            if (r2010_ && l->true_color)
                w_.integer(420, *l->true_color);
            w_.str(6, linetype_name(l->linetype, false));
            if (!l->plot)
                w_.integer(290, 0);
            w_.integer(370, l->lineweight < -3 ? -3 : l->lineweight);
            w_.handle(390, plotstyle_normal_);
        }
        endtab();

        table_head("STYLE", doc_.text_styles().size());
        for (const TextStyle *s : doc_.text_styles()) {
            entry_head("STYLE", of(s), "STYLE", "AcDbTextStyleTableRecord");
            w_.str(2, s->name);
            w_.integer(70, s->flags & ~(16 | 32));
            w_.real(40, s->height);
            w_.real(41, s->width);
            w_.real(50, s->oblique);
            w_.integer(71, s->generation_flags);
            w_.real(42, s->last_height);
            w_.str(3, s->font);
            w_.str(4, s->bigfont);
        }
        endtab();

        table_head("VIEW", 0);
        endtab();
        table_head("UCS", 0);
        endtab();

        table_head("APPID", doc_.appids().size());
        for (const AppId *a : doc_.appids()) {
            entry_head("APPID", of(a), "APPID", "AcDbRegAppTableRecord");
            w_.str(2, a->name);
            w_.integer(70, a->flags & ~(16 | 32));
        }
        endtab();

        table_head("DIMSTYLE", doc_.dimstyles().size());
        for (const DimStyle *d : doc_.dimstyles()) {
            entry_head("DIMSTYLE", of(d), "DIMSTYLE", "AcDbDimStyleTableRecord", true);
            w_.str(2, d->name);
            w_.integer(70, d->flags & ~(16 | 32));
            for (const auto &[name, value] : d->vars.values()) {
                const int c = dimvar_code(name);
                if (!dimvar_writable(c))
                    continue;
                dimvar_tag(c, value, false);
            }
            if (standard_text_style_)
                w_.handle(340, standard_text_style_);
        }
        endtab();

        table_head("BLOCK_RECORD", blocks_.size());
        for (const BlockOut &b : blocks_) {
            entry_head("BLOCK_RECORD", b.record, "BLOCK_RECORD", "AcDbBlockTableRecord");
            w_.str(2, b.name);
            w_.handle(340, b.layout);
            if (r2010_) {
                w_.integer(70, 0);
                w_.integer(280, 1);
                w_.integer(281, 0);
            }
        }
        endtab();
        endsec();
    }

    // One dimension variable: as a DIMSTYLE tag, or as an XDATA pair.
    void dimvar_tag(int c, const DimValue &value, bool xdata)
    {
        const DimKind kind = dimvar_kind(c);
        if (xdata)
            w_.integer(1070, c);
        if (kind == DimKind::Real) {
            const double d = std::holds_alternative<double>(value) ? std::get<double>(value)
                             : std::holds_alternative<int>(value)  ? double(std::get<int>(value))
                                                                   : std::get<QString>(value).toDouble();
            w_.real(xdata ? 1040 : c, d);
        } else if (kind == DimKind::Int) {
            const int i = std::holds_alternative<int>(value) ? std::get<int>(value)
                          : std::holds_alternative<double>(value)
                              ? clamped_int(std::round(std::get<double>(value)), INT_MIN, INT_MAX)
                              : std::get<QString>(value).toInt();
            w_.integer(xdata ? 1070 : c, i);
        } else {
            const QString s = std::holds_alternative<QString>(value) ? std::get<QString>(value) : QString();
            w_.str(xdata ? 1000 : c, s);
        }
    }

    QString linetype_name(const QString &name, bool entity) const
    {
        // Entities naming a linetype the file lacks would make the file
        // invalid; they fall back to their layer's linetype.
        if (name.isEmpty())
            return entity ? QStringLiteral("ByLayer") : QStringLiteral("Continuous");
        for (const Linetype *lt : doc_.linetypes()) {
            if (lt->name.compare(name, Qt::CaseInsensitive) == 0)
                return lt->name;
        }
        return entity ? QStringLiteral("ByLayer") : QStringLiteral("Continuous");
    }

    QString text_style_name(const QString &name) const
    {
        for (const TextStyle *s : doc_.text_styles()) {
            if (s->name.compare(name, Qt::CaseInsensitive) == 0)
                return s->name;
        }
        return QStringLiteral("Standard");
    }

    QString dimstyle_name(const QString &name) const
    {
        for (const DimStyle *s : doc_.dimstyles()) {
            if (s->name.compare(name, Qt::CaseInsensitive) == 0)
                return s->name;
        }
        return QStringLiteral("Standard");
    }

    QString layer_name(const QString &name) { return name.isEmpty() ? QStringLiteral("0") : name; }

    // ----- BLOCKS ----------------------------------------------------------

    void blocks()
    {
        section("BLOCKS");
        for (const BlockOut &b : blocks_) {
            w_.raw(0, "BLOCK");
            w_.handle(5, b.begin);
            w_.handle(330, b.record);
            w_.raw(100, "AcDbEntity");
            if (b.paper)
                w_.integer(67, 1);
            w_.raw(8, "0");
            w_.raw(100, "AcDbBlockBegin");
            w_.str(2, b.name);
            w_.integer(70, b.flags);
            w_.point(10, b.base);
            w_.str(3, b.name);
            w_.str(1, QString());
            if (!b.description.isEmpty())
                w_.str(4, b.description);
            // Model and paper space entities are written in the ENTITIES section.
            if (b.record != blocks_[0].record && b.record != blocks_[1].record) {
                for (const Entity *e : *b.entities)
                    entity(e, b.record, false);
            }
            w_.raw(0, "ENDBLK");
            w_.handle(5, b.end);
            w_.handle(330, b.record);
            w_.raw(100, "AcDbEntity");
            if (b.paper)
                w_.integer(67, 1);
            w_.raw(8, "0");
            w_.raw(100, "AcDbBlockEnd");
        }
        endsec();
    }

    void entities()
    {
        section("ENTITIES");
        for (const Entity *e : doc_.modelspace().entities())
            entity(e, blocks_[0].record, false);
        for (const Entity *e : doc_.paperspace().entities())
            entity(e, blocks_[1].record, true);
        endsec();
    }

    // ----- OBJECTS ---------------------------------------------------------

    void dict_head(const char *type, Handle h, Handle owner)
    {
        w_.raw(0, type);
        w_.handle(5, h);
        w_.handle(330, owner);
        w_.raw(100, "AcDbDictionary");
        w_.integer(281, 1);
    }

    void layout_object(const BlockOut &b, const char *name, int taborder)
    {
        w_.raw(0, "LAYOUT");
        w_.handle(5, b.layout);
        w_.handle(330, layout_dict_);
        w_.raw(100, "AcDbPlotSettings");
        w_.raw(1, "");
        w_.raw(2, "none_device");
        w_.raw(4, "ISO_A3_(420.00_x_297.00_MM)");
        w_.raw(6, "");
        for (int c : {40, 41, 42, 43})
            w_.real(c, 7.5);
        w_.real(44, 420.0);
        w_.real(45, 297.0);
        for (int c : {46, 47, 48, 49})
            w_.real(c, 0.0);
        w_.real(140, 0.0);
        w_.real(141, 0.0);
        w_.real(142, 1.0);
        w_.real(143, 1.0);
        w_.integer(70, b.paper ? 688 : 1712);
        w_.integer(72, 1);
        w_.integer(73, 0);
        w_.integer(74, b.paper ? 5 : 0);
        w_.raw(7, "");
        w_.integer(75, 16);
        w_.real(147, 1.0);
        w_.real(148, 0.0);
        w_.real(149, 0.0);
        w_.raw(100, "AcDbLayout");
        w_.raw(1, name);
        w_.integer(70, 1);
        w_.integer(71, taborder);
        w_.point(10, {}, false);
        w_.point(11, {420.0, 297.0, 0.0}, false);
        w_.point(12, {});
        w_.point(14, {1e20, 1e20, 1e20});
        w_.point(15, {-1e20, -1e20, -1e20});
        w_.real(146, 0.0);
        w_.point(13, {});
        w_.point(16, {1.0, 0.0, 0.0});
        w_.point(17, {0.0, 1.0, 0.0});
        w_.integer(76, 0);
        w_.handle(330, b.record);
    }

    void objects()
    {
        section("OBJECTS");
        dict_head("DICTIONARY", root_dict_, 0);
        w_.raw(3, "ACAD_GROUP");
        w_.handle(350, group_dict_);
        w_.raw(3, "ACAD_LAYOUT");
        w_.handle(350, layout_dict_);
        w_.raw(3, "ACAD_PLOTSTYLENAME");
        w_.handle(350, plotstyle_dict_);
        dict_head("DICTIONARY", group_dict_, root_dict_);
        dict_head("DICTIONARY", layout_dict_, root_dict_);
        w_.raw(3, "Layout1");
        w_.handle(350, blocks_[1].layout);
        w_.raw(3, "Model");
        w_.handle(350, blocks_[0].layout);
        dict_head("ACDBDICTIONARYWDFLT", plotstyle_dict_, root_dict_);
        w_.raw(3, "Normal");
        w_.handle(350, plotstyle_normal_);
        w_.raw(100, "AcDbDictionaryWithDefault");
        w_.handle(340, plotstyle_normal_);
        w_.raw(0, "ACDBPLACEHOLDER");
        w_.handle(5, plotstyle_normal_);
        w_.handle(330, plotstyle_dict_);
        layout_object(blocks_[0], "Model", 0);
        layout_object(blocks_[1], "Layout1", 1);
        endsec();
    }

    // ----- Entities --------------------------------------------------------

    void common(const Entity *e, const char *type, Handle owner, bool paper, Handle h = 0)
    {
        w_.raw(0, type);
        w_.handle(5, h ? h : of(e));
        w_.handle(330, owner);
        w_.raw(100, "AcDbEntity");
        if (paper)
            w_.integer(67, 1);
        w_.str(8, layer_name(e->layer));
        const QString lt = linetype_name(e->linetype, true);
        if (!same_name(lt, "ByLayer"))
            w_.str(6, lt);
        if (e->color != BYLAYER)
            w_.integer(62, e->color);
        if (r2010_ && e->true_color)
            w_.integer(420, *e->true_color);
        if (e->lineweight != LINEWEIGHT_BYLAYER)
            w_.integer(370, e->lineweight);
        if (e->ltscale != 1.0)
            w_.real(48, e->ltscale);
        if (e->invisible)
            w_.integer(60, 1);
    }

    void extrusion(const Vec3 &v)
    {
        if (!is_default_extrusion(v))
            w_.point(210, v);
    }

    void thickness(double t)
    {
        if (t != 0.0)
            w_.real(39, t);
    }

    // Writes an entity's group-code table in its order: subclass markers, the
    // extrusion and the values by their write rule. `own` writes the places
    // and fields the table leaves to the entity's own code.
    template <class E, class Own> void fields(const E &x, std::span<const Field<E>> table, Own &&own)
    {
        for (const Field<E> &f : table) {
            if (f.write == Write::Never)
                continue;
            if (f.type == FieldType::Own || f.write == Write::Own) {
                own(f);
                continue;
            }
            switch (f.type) {
            case FieldType::Subclass:
                w_.raw(100, f.name);
                break;
            case FieldType::Extrusion:
                extrusion(x.extrusion);
                break;
            case FieldType::Int:
            case FieldType::Bool: {
                const int v = f.type == FieldType::Int ? x.*std::get<int E::*>(f.member)
                                                       : int(x.*std::get<bool E::*>(f.member));
                if (!omitted(f.write, double(v)))
                    w_.integer(f.code, v);
                break;
            }
            case FieldType::Real: {
                const double v = x.*std::get<double E::*>(f.member);
                if (!omitted(f.write, v))
                    w_.real(f.code, v);
                break;
            }
            case FieldType::Text:
            case FieldType::Name: {
                const QString &v = x.*std::get<QString E::*>(f.member);
                if (f.write != Write::NonZero || !v.isEmpty())
                    w_.str(f.code, v);
                break;
            }
            case FieldType::Point2:
            case FieldType::Point3:
                w_.point(f.code, x.*std::get<Vec3 E::*>(f.member), f.type == FieldType::Point3);
                break;
            case FieldType::HandleRef:
            case FieldType::Own:
                break; // handles would point nowhere in the new file
            }
        }
    }
    template <class E> void fields(const E &x, std::span<const Field<E>> table)
    {
        fields(x, table, [](const Field<E> &) {});
    }

    static bool omitted(Write rule, double v)
    {
        return (rule == Write::NonZero && v == 0.0) || (rule == Write::NotOne && v == 1.0);
    }

    void entity(const Entity *e, Handle owner, bool paper)
    {
        if (!handles_.contains(e))
            return; // not writable (listed in skipped)
        const QString &t = e->dxftype();
        if (const auto *x = e->as<Line>()) {
            common(e, "LINE", owner, paper);
            fields(*x, Line::fields());
        } else if (const auto *x_point = e->as<Point>()) {
            common(e, "POINT", owner, paper);
            fields(*x_point, Point::fields());
        } else if (const auto *x_circle = e->as<Circle>()) {
            const auto *arc = e->as<Arc>();
            common(e, arc ? "ARC" : "CIRCLE", owner, paper);
            fields(*x_circle, Circle::fields());
            if (arc)
                fields(*arc, Arc::fields());
        } else if (const auto *x_ellipse = e->as<Ellipse>()) {
            common(e, "ELLIPSE", owner, paper);
            fields(*x_ellipse, Ellipse::fields());
        } else if (const auto *x_quadrilateral = e->as<Quadrilateral>()) {
            const bool face = t == QLatin1String("3DFACE");
            common(e, t.toLatin1().constData(), owner, paper);
            w_.raw(100, face ? "AcDbFace" : "AcDbTrace");
            for (int i = 0; i < 4; ++i)
                w_.point(10 + i, x_quadrilateral->vertices[std::size_t(i)]);
            if (face) {
                if (x_quadrilateral->invisible_edges)
                    w_.integer(70, x_quadrilateral->invisible_edges);
            } else {
                thickness(x_quadrilateral->thickness);
                extrusion(x_quadrilateral->extrusion);
            }
        } else if (const auto *x_l_w_polyline = e->as<LWPolyline>()) {
            common(e, "LWPOLYLINE", owner, paper);
            lwpolyline(*x_l_w_polyline);
        } else if (const auto *x_polyline = e->as<Polyline>()) {
            polyline(x_polyline, owner, paper);
        } else if (const auto *x_spline = e->as<Spline>()) {
            spline(x_spline, owner, paper);
        } else if (const auto *x_att_def = e->as<AttDef>()) {
            text(x_att_def, "ATTDEF", owner, paper, of(x_att_def));
        } else if (const auto *x_text = e->as<Text>()) {
            text(x_text, "TEXT", owner, paper, of(x_text));
        } else if (const auto *x_m_text = e->as<MText>()) {
            mtext(x_m_text, owner, paper);
        } else if (const auto *x_insert = e->as<Insert>()) {
            insert(x_insert, owner, paper);
        } else if (const auto *x_dimension = e->as<Dimension>()) {
            dimension(x_dimension, owner, paper);
        } else if (const auto *x_leader = e->as<Leader>()) {
            leader(x_leader, owner, paper);
        } else if (const auto *x_hatch = e->as<Hatch>()) {
            hatch(x_hatch, owner, paper);
        }
    }

    void lwpolyline(const LWPolyline &x)
    {
        bool widths = false;
        for (const LWVertex &v : x.vertices)
            widths = widths || v.start_width != 0.0 || v.end_width != 0.0;
        fields(x, LWPolyline::fields(), [&](const Field<LWPolyline> &f) {
            if (f.code == 90) {
                w_.integer(90, std::int64_t(x.vertices.size()));
            } else if (f.code == 43) {
                if (!widths)
                    w_.real(43, x.const_width);
            } else if (f.code == 10) {
                for (const LWVertex &v : x.vertices) {
                    w_.real(10, v.x);
                    w_.real(20, v.y);
                    if (widths) {
                        w_.real(40, v.start_width);
                        w_.real(41, v.end_width);
                    }
                    if (v.bulge != 0.0)
                        w_.real(42, v.bulge);
                }
            }
        });
    }

    void text(const Text *x, const char *type, Handle owner, bool paper, Handle h)
    {
        common(x, type, owner, paper, h);
        const auto *attrib = x->as<Attrib>();
        const auto *attdef = x->as<AttDef>();
        fields(*x, Text::fields(), [&](const Field<Text> &f) {
            if (f.code == 7)
                w_.str(7, text_style_name(x->style));
            else if (f.code == 11 && (x->halign || x->valign))
                w_.point(11, x->align_point);
            else if (f.code == 100 && !attrib)
                w_.raw(100, f.name);
            else if (f.code == 73 && !attrib && x->valign)
                w_.integer(73, x->valign);
        });
        if (attdef)
            fields(*attdef, AttDef::fields());
        if (attrib) {
            fields(*attrib, Attrib::fields(), [&](const Field<Attrib> &f) {
                if (f.code == 100 && !attdef)
                    w_.raw(100, f.name);
            });
        }
    }

    void mtext(const MText *x, Handle owner, bool paper)
    {
        common(x, "MTEXT", owner, paper);
        fields(*x, MText::fields(), [&](const Field<MText> &f) {
            if (f.code == 46) {
                if (r2010_ && x->defined_height != 0.0)
                    w_.real(46, x->defined_height);
            } else if (f.code == 1) {
                mtext_content(x->text);
            } else if (f.code == 7) {
                w_.str(7, text_style_name(x->style));
            } else if (f.code == 50) {
                if (x->has_text_direction)
                    w_.point(11, x->text_direction);
                else if (x->rotation != 0.0)
                    w_.real(50, x->rotation);
            }
        });
    }

    // Line breaks as \P; chunks of 250 characters, the last with code 1.
    void mtext_content(QString s)
    {
        s.replace(QLatin1String("\r\n"), QLatin1String("\\P"))
            .replace(QLatin1Char('\n'), QLatin1String("\\P"));
        constexpr int chunk = 250;
        while (s.size() > chunk) {
            int n = chunk;
            // Never split a surrogate pair at a chunk end.
            if (s.at(n - 1).isHighSurrogate())
                --n;
            w_.str(3, s.left(n));
            s.remove(0, n);
        }
        w_.str(1, s);
    }

    void insert(const Insert *x, Handle owner, bool paper)
    {
        common(x, "INSERT", owner, paper);
        fields(*x, Insert::fields(), [&](const Field<Insert> &f) {
            if (f.code == 100)
                w_.raw(100, x->is_minsert() ? "AcDbMInsertBlock" : "AcDbBlockReference");
            else if (f.code == 66 && !x->attribs.empty())
                w_.integer(66, 1);
            else if (f.type == FieldType::Int && x->is_minsert())
                w_.integer(f.code, x->*std::get<int Insert::*>(f.member));
            else if (f.type == FieldType::Real && x->is_minsert())
                w_.real(f.code, x->*std::get<double Insert::*>(f.member));
        });
        if (x->attribs.empty())
            return;
        const Handle self = of(x);
        for (const Attrib *a : x->attribs)
            text(a, "ATTRIB", self, paper, of(a));
        seqend(self, seqends_.value(x), x->layer, paper);
    }

    void seqend(Handle owner, Handle h, const QString &layer, bool paper)
    {
        w_.raw(0, "SEQEND");
        w_.handle(5, h);
        w_.handle(330, owner);
        w_.raw(100, "AcDbEntity");
        if (paper)
            w_.integer(67, 1);
        w_.str(8, layer_name(layer));
    }

    void polyline(const Polyline *x, Handle owner, bool paper)
    {
        common(x, "POLYLINE", owner, paper);
        fields(*x, Polyline::fields(), [&](const Field<Polyline> &f) {
            if (f.code == 100) {
                w_.raw(100, x->is_3d()         ? "AcDb3dPolyline"
                            : x->is_polyface() ? "AcDbPolyFaceMesh"
                            : x->is_polymesh() ? "AcDbPolygonMesh"
                                               : "AcDb2dPolyline");
            } else if (f.code == 66) {
                w_.integer(66, 1);
            } else if (f.code == 10) {
                w_.point(10, {0.0, 0.0, x->elevation.z});
            } else if (x->is_polymesh() || x->is_polyface()) { // 71, 72
                w_.integer(f.code, x->*std::get<int Polyline::*>(f.member));
            }
        });
        const Handle self = of(x);
        for (const Vertex *v : x->vertices) {
            common(v, "VERTEX", self, paper, of(v));
            fields(*v, Vertex::fields(), [&](const Field<Vertex> &f) {
                if (f.code == 100) {
                    w_.raw(100, x->is_3d() ? "AcDb3dPolylineVertex"
                                : x->is_polyface()
                                    ? (v->is_face_record() ? "AcDbFaceRecord" : "AcDbPolyFaceMeshVertex")
                                : x->is_polymesh() ? "AcDbPolygonMeshVertex"
                                                   : "AcDb2dVertex");
                } else if (f.code == 71 && v->is_face_record()) {
                    for (int i = 0; i < 4; ++i) {
                        if (v->vtx[i])
                            w_.integer(71 + i, v->vtx[i]);
                    }
                }
            });
        }
        seqend(self, seqends_.value(x), x->layer, paper);
    }

    void spline(const Spline *x, Handle owner, bool paper)
    {
        common(x, "SPLINE", owner, paper);
        fields(*x, Spline::fields(), [&](const Field<Spline> &f) {
            switch (f.code) {
            case 72:
                w_.integer(72, std::int64_t(x->knots.size()));
                w_.integer(73, std::int64_t(x->control_points.size()));
                w_.integer(74, std::int64_t(x->fit_points.size()));
                break;
            case 44:
                if (!x->fit_points.empty())
                    w_.real(44, x->fit_tolerance);
                break;
            case 12:
                if (x->has_start_tangent)
                    w_.point(12, x->start_tangent);
                break;
            case 13:
                if (x->has_end_tangent)
                    w_.point(13, x->end_tangent);
                break;
            case 40:
                for (double k : x->knots)
                    w_.real(40, k);
                if (!x->weights.empty() && x->weights.size() == x->control_points.size()) {
                    for (double wt : x->weights)
                        w_.real(41, wt);
                }
                for (const Vec3 &p : x->control_points)
                    w_.point(10, p);
                for (const Vec3 &p : x->fit_points)
                    w_.point(11, p);
                break;
            default:
                break;
            }
        });
    }

    void leader(const Leader *x, Handle owner, bool paper)
    {
        common(x, "LEADER", owner, paper);
        fields(*x, Leader::fields(), [&](const Field<Leader> &f) {
            if (f.code == 3) {
                w_.str(3, dimstyle_name(x->dimstyle));
            } else if (f.code == 73) {
                w_.integer(73, 3); // the annotation object is not carried over: the leader stands alone
            } else if (f.code == 76) {
                w_.integer(76, std::int64_t(x->vertices.size()));
                for (const Vec3 &p : x->vertices)
                    w_.point(10, p);
            }
        });
    }

    void dimension(const Dimension *x, Handle owner, bool paper)
    {
        common(x, "DIMENSION", owner, paper);
        fields(*x, Dimension::fields(), [&](const Field<Dimension> &f) {
            if (f.code == 2) {
                // A graphics block the file lacks is left out: the dimension stays
                // valid and is drawn again from its points by CAD programs.
                if (!x->block_name.isEmpty() && doc_.block(x->block_name))
                    w_.str(2, x->block_name);
            } else if (f.code == 42) {
                if (x->actual_measurement)
                    w_.real(42, *x->actual_measurement);
            } else if (f.code == 3) {
                w_.str(3, dimstyle_name(x->dimstyle));
            } else if (f.code == 100) {
                dimension_kind(x);
            }
        });
        dimension_overrides(x);
    }

    // The subclass of the dimension's kind with its points and angles.
    void dimension_kind(const Dimension *x)
    {
        switch (x->type()) {
        case Dimension::LINEAR:
        case Dimension::ALIGNED:
            w_.raw(100, "AcDbAlignedDimension");
            w_.point(13, x->defpoint2);
            w_.point(14, x->defpoint3);
            if (x->type() == Dimension::LINEAR) {
                w_.real(50, x->angle);
                if (x->oblique_angle != 0.0)
                    w_.real(52, x->oblique_angle);
                w_.raw(100, "AcDbRotatedDimension");
            }
            break;
        case Dimension::ANGULAR:
            w_.raw(100, "AcDb2LineAngularDimension");
            w_.point(13, x->defpoint2);
            w_.point(14, x->defpoint3);
            w_.point(15, x->defpoint4);
            w_.point(16, x->defpoint5);
            break;
        case Dimension::ANGULAR_3P:
            w_.raw(100, "AcDb3PointAngularDimension");
            w_.point(13, x->defpoint2);
            w_.point(14, x->defpoint3);
            w_.point(15, x->defpoint4);
            break;
        case Dimension::DIAMETER:
        case Dimension::RADIUS:
            w_.raw(100, x->type() == Dimension::DIAMETER ? "AcDbDiametricDimension" : "AcDbRadialDimension");
            w_.point(15, x->defpoint4);
            w_.real(40, x->leader_length);
            break;
        case Dimension::ORDINATE:
            w_.raw(100, "AcDbOrdinateDimension");
            w_.point(13, x->defpoint2);
            w_.point(14, x->defpoint3);
            break;
        }
    }

    // Per-entity style overrides as ACAD DSTYLE XDATA.
    void dimension_overrides(const Dimension *x)
    {
        bool any = false;
        for (const auto &[name, value] : x->overrides().values()) {
            const int c = dimvar_code(name);
            if (!dimvar_writable(c))
                continue;
            if (!any) {
                w_.raw(1001, "ACAD");
                w_.raw(1000, "DSTYLE");
                w_.raw(1002, "{");
                any = true;
            }
            dimvar_tag(c, value, true);
        }
        if (any)
            w_.raw(1002, "}");
    }

    void hatch(const Hatch *x, Handle owner, bool paper)
    {
        common(x, "HATCH", owner, paper);
        w_.raw(100, "AcDbHatch");
        w_.point(10, {0.0, 0.0, x->elevation.z});
        w_.point(210, x->extrusion);
        w_.str(2, x->pattern_name.isEmpty() ? QStringLiteral("SOLID") : x->pattern_name);
        w_.integer(70, x->solid_fill ? 1 : 0);
        w_.integer(71, 0); // associativity needs the boundary objects' handles
        w_.integer(91, std::int64_t(x->paths.size()));
        for (const HatchPath &p : x->paths) {
            w_.integer(92, p.flags & ~4 /* derived from objects not carried over */);
            if (p.is_polyline()) {
                bool bulges = false;
                for (const auto &v : p.vertices)
                    bulges = bulges || v.bulge != 0.0;
                w_.integer(72, bulges ? 1 : 0);
                w_.integer(73, p.closed ? 1 : 0);
                w_.integer(93, std::int64_t(p.vertices.size()));
                for (const auto &v : p.vertices) {
                    w_.real(10, v.x);
                    w_.real(20, v.y);
                    if (bulges)
                        w_.real(42, v.bulge);
                }
            } else {
                w_.integer(93, std::int64_t(p.edges.size()));
                for (const HatchEdge &e : p.edges)
                    hatch_edge(e);
            }
            w_.integer(97, 0);
        }
        w_.integer(75, x->hatch_style);
        w_.integer(76, x->pattern_type);
        if (!x->solid_fill) {
            w_.real(52, x->pattern_angle);
            w_.real(41, x->pattern_scale);
            w_.integer(77, x->pattern_double ? 1 : 0);
            w_.integer(78, std::int64_t(x->pattern.size()));
            for (const HatchPatternLine &l : x->pattern) {
                w_.real(53, l.angle);
                w_.real(43, l.base_point.x);
                w_.real(44, l.base_point.y);
                w_.real(45, l.offset.x);
                w_.real(46, l.offset.y);
                w_.integer(79, std::int64_t(l.dashes.size()));
                for (double d : l.dashes)
                    w_.real(49, d);
            }
        }
        w_.integer(98, std::int64_t(x->seeds.size()));
        for (const Vec3 &s : x->seeds) {
            w_.real(10, s.x);
            w_.real(20, s.y);
        }
    }

    void hatch_edge(const HatchEdge &e)
    {
        w_.integer(72, e.type);
        switch (e.type) {
        case HatchEdge::LINE:
            w_.point(10, e.start, false);
            w_.point(11, e.end, false);
            break;
        case HatchEdge::ARC:
            w_.point(10, e.center, false);
            w_.real(40, e.radius);
            w_.real(50, e.start_angle);
            w_.real(51, e.end_angle);
            w_.integer(73, e.ccw ? 1 : 0);
            break;
        case HatchEdge::ELLIPSE:
            w_.point(10, e.center, false);
            w_.point(11, e.major_axis, false);
            w_.real(40, e.ratio);
            w_.real(50, e.start_angle);
            w_.real(51, e.end_angle);
            w_.integer(73, e.ccw ? 1 : 0);
            break;
        case HatchEdge::SPLINE: {
            w_.integer(94, e.degree);
            w_.integer(73, e.rational ? 1 : 0);
            w_.integer(74, e.periodic ? 1 : 0);
            w_.integer(95, std::int64_t(e.knots.size()));
            w_.integer(96, std::int64_t(e.control_points.size()));
            for (double k : e.knots)
                w_.real(40, k);
            const bool weights = e.rational && e.weights.size() == e.control_points.size();
            for (std::size_t i = 0; i < e.control_points.size(); ++i) {
                w_.point(10, e.control_points[i], false);
                if (weights)
                    w_.real(42, e.weights[i]);
            }
            w_.integer(97, std::int64_t(e.fit_points.size()));
            for (const Vec3 &p : e.fit_points)
                w_.point(11, p, false);
            if (!e.fit_points.empty()) {
                w_.point(12, e.start_tangent, false);
                w_.point(13, e.end_tangent, false);
            }
            break;
        }
        }
    }

    void section(const char *name)
    {
        w_.raw(0, "SECTION");
        w_.raw(2, name);
    }
    void endsec() { w_.raw(0, "ENDSEC"); }

    const NewDocument &doc_;
    bool r2010_;
    TagWriter w_;
    Handle seed_ = 1;
    QHash<QString, Handle> table_heads_;
    QHash<const void *, Handle> handles_;
    QHash<const void *, Handle> seqends_;
    QHash<const void *, Handle> owner_;
    Handle vport_ = 0, root_dict_ = 0, group_dict_ = 0, layout_dict_ = 0, plotstyle_dict_ = 0,
           plotstyle_normal_ = 0, standard_text_style_ = 0;
    std::vector<BlockOut> blocks_;
    QStringList skipped_;
    QStringList extra_layers_;
    std::vector<Handle> extra_layer_handles_;
};

} // namespace

WriteResult write(const NewDocument &doc)
{
    return Writer(doc).run();
}

void save(const NewDocument &doc, const QString &path)
{
    const WriteResult r = write(doc);
    try {
        zapis::zapis_subor(path, r.data);
    } catch (const zapis::ChybaZapisu &e) {
        throw DXFFileError(QStringLiteral("cannot write \"%1\": %2").arg(path, e.dovod));
    }
}

void saveas(const Document &doc, const QString &path, DxfVersion version)
{
    save(*NewDocument::from_document(doc, version), path);
}

} // namespace dxf
