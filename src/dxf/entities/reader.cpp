#include "dxf/entities/reader.h"

#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_curve.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/entities/entities_text.h"
#include "dxf/entities/factory.h"
#include "dxf/entities/load_context.h"

#include <QFile>
#include <algorithm>
#include <filesystem>

namespace dxf {

namespace {

struct Section
{
    QString name;
    std::uint32_t begin = 0; // first content tag (after 0/SECTION, 2/NAME)
    std::uint32_t end = 0;
};

bool is_value(std::string_view v, std::string_view what)
{
    return trimmed(v) == what;
}

const QString MODEL_SPACE = QStringLiteral("*Model_Space");
const QString PAPER_SPACE = QStringLiteral("*Paper_Space");

enum class ValueKind { Text, Real, Int };

ValueKind value_kind(int code)
{
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
        return ValueKind::Real;
    if ((code >= 60 && code <= 99) || (code >= 160 && code <= 179) || (code >= 270 && code <= 299) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 420 && code <= 429) ||
        (code >= 440 && code <= 459) || (code >= 1060 && code <= 1071))
        return ValueKind::Int;
    return ValueKind::Text;
}

} // namespace

class DocumentLoader
{
public:
    DocumentLoader(Document &doc, bool recover, QStringList *messages)
        : doc_(doc), recover_(recover), messages_(messages)
    {}

    void run(QByteArray data);
    // After a failed run: model space and paper space exist.
    void ensure_layouts()
    {
        if (doc_.layouts_.empty()) {
            if (!ctx_)
                ctx_ = std::make_unique<LoadContext>(&doc_, doc_.store_, Codec(), true, messages_);
            build_layouts();
        }
    }

private:
    Document &doc_;
    bool recover_;
    QStringList *messages_;
    std::unique_ptr<LoadContext> ctx_;
    std::vector<Section> sections_;
    Handle max_handle_ = 0;
    std::vector<DXFObject *> without_handle_;
    std::vector<MText *> mtexts_with_xdata_; // candidates for linked columns, in entity order

    const TagStore &store() const { return doc_.store_; }
    int code(std::uint32_t i) const { return store().tags[i].code; }
    std::string_view value(std::uint32_t i) const { return store().value(i); }
    std::uint32_t line(std::uint32_t i) const { return store().line(i); }
    QString near(std::uint32_t i) const
    {
        return line(i) ? QStringLiteral(" near line %1").arg(line(i)) : QString();
    }
    void problem(const QString &m) { ctx_->problem(m); }
    void note(const QString &m) { ctx_->note(m); }

    void detect_version_and_codec();
    void split_sections();
    void load_header(const Section &s);
    void load_tables(const Section &s);
    void load_blocks(const Section &s);
    void load_entities(const Section &s);
    void load_objects(const Section &s);
    void build_layouts();
    void link_mtext_columns();
    void assign_handles();
    void check_references();

    // Calls f(begin, end) for every object (a run of tags starting at code 0).
    template <class F> void for_each_object(const Section &s, F f)
    {
        std::uint32_t i = s.begin;
        if (i < s.end && code(i) != 0) {
            problem(QStringLiteral("%1 section: tags before its first object%2").arg(s.name, near(i)));
            while (i < s.end && code(i) != 0)
                ++i;
        }
        while (i < s.end) {
            std::uint32_t j = i + 1;
            while (j < s.end && code(j) != 0)
                ++j;
            f(i, j);
            i = j;
        }
    }

    void register_handle(DXFObject *obj);
    // Table and block names an entity uses, looked at while the entity is
    // fresh in memory; check_references() reports them in entity order once
    // everything is read (blocks may be defined after their first INSERT).
    struct Reference
    {
        const Insert *insert = nullptr; // an INSERT whose block is checked at the end
        QString table;                  // else: a missing entry of this table
        QString name;
    };
    std::vector<Reference> references_;
    QString last_known_linetype_, last_known_style_, last_known_dimstyle_;
    void note_references(const Entity *e);
    Entity *make_entity(std::uint32_t begin, std::uint32_t end);
    BlockLayout *add_block(std::unique_ptr<BlockLayout> b);
    // The decoded type name of the object starting at tag i.
    QString type_name(std::uint32_t i) { return ctx_->name(RawTag(&doc_, i)).trimmed(); }
    BlockLayout *ensure_block(const QString &name);

    // Links VERTEX/ATTRIB/SEQEND to their POLYLINE/INSERT while filling a container.
    struct Linker
    {
        Entity *parent = nullptr;
    };
    void place(Linker &lk, Entity *e, EntitySpace *space);
    void close_linker(Linker &lk, const QString &where);
};

// ---------------------------------------------------------------------------

void DocumentLoader::run(QByteArray data)
{
    doc_.store_ = load_tags(std::move(data), recover_, messages_);
    ctx_ = std::make_unique<LoadContext>(&doc_, doc_.store_, Codec(), recover_, messages_);
    const auto n = std::uint32_t(store().tags.size());
    if (!recover_) {
        if (n == 0)
            throw NotDXFError(QStringLiteral("not a DXF file: no DXF tags found"));
        if (!(code(0) == 0 && is_value(value(0), "SECTION")))
            throw NotDXFError(QStringLiteral("not a DXF file: it does not start with a SECTION"));
    }
    detect_version_and_codec();
    ctx_->codec = doc_.codec_;
    doc_.handles_.reserve(qsizetype(n / 12));
    split_sections();

    // HEADER, TABLES and OBJECTS first: blocks and layouts need them.
    for (const char *name : {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}) {
        for (const Section &s : sections_) {
            if (s.name != QLatin1String(name))
                continue;
            if (s.name == QLatin1String("HEADER"))
                load_header(s);
            else if (s.name == QLatin1String("TABLES"))
                load_tables(s);
            else if (s.name == QLatin1String("BLOCKS"))
                load_blocks(s);
            else if (s.name == QLatin1String("ENTITIES"))
                load_entities(s);
            else if (s.name == QLatin1String("OBJECTS"))
                load_objects(s);
        }
    }
    for (const Section &s : sections_) {
        static const QStringList known = {QStringLiteral("HEADER"),         QStringLiteral("CLASSES"),
                                          QStringLiteral("TABLES"),         QStringLiteral("BLOCKS"),
                                          QStringLiteral("ENTITIES"),       QStringLiteral("OBJECTS"),
                                          QStringLiteral("THUMBNAILIMAGE"), QStringLiteral("ACDSDATA")};
        if (!known.contains(s.name))
            note(QStringLiteral("ignored unknown section \"%1\"").arg(s.name));
    }
    build_layouts();
    link_mtext_columns();
    assign_handles();
    check_references();
}

void DocumentLoader::detect_version_and_codec()
{
    // The variables may sit anywhere in a damaged file: look at every tag.
    QString codepage;
    bool have_version = false;
    const auto n = std::uint32_t(store().tags.size());
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        if (code(i) != 9)
            continue;
        const std::string_view name = trimmed(value(i));
        if (name == "$ACADVER" && !have_version) {
            const std::string_view v = trimmed(value(i + 1));
            if (v.size() == 6 && v.substr(0, 2) == "AC" &&
                std::all_of(v.begin() + 2, v.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                doc_.dxfversion_ = QString::fromLatin1(v.data(), 6);
                have_version = true;
            }
        } else if (name == "$DWGCODEPAGE" && codepage.isEmpty()) {
            codepage =
                QString::fromLatin1(trimmed(value(i + 1)).data(), qsizetype(trimmed(value(i + 1)).size()));
        }
    }
    if (doc_.dxfversion_ >= QLatin1String("AC1021"))
        doc_.codec_ = Codec::utf8();
    else
        doc_.codec_ = Codec::from_codepage(codepage);
}

void DocumentLoader::split_sections()
{
    static const std::string_view section_names[] = {"HEADER",   "CLASSES", "TABLES",         "BLOCKS",
                                                     "ENTITIES", "OBJECTS", "THUMBNAILIMAGE", "ACDSDATA"};
    const auto n = std::uint32_t(store().tags.size());
    bool inside = false;
    bool eof = false;
    Section cur;
    // Tags outside of sections are reported once per run.
    std::uint32_t orphans = 0;
    std::uint32_t orphan_first = 0;
    auto flush_orphans = [&]() {
        if (orphans)
            note(QStringLiteral("skipped %1 tag(s) outside of a section%2")
                     .arg(orphans)
                     .arg(near(orphan_first)));
        orphans = 0;
    };
    auto orphan = [&](std::uint32_t i) {
        if (orphans++ == 0) {
            orphan_first = i;
            if (!recover_)
                problem(QStringLiteral("found tag (%1, \"%2\") outside of a section%3")
                            .arg(code(i))
                            .arg(ctx_->text(RawTag(&doc_, i)).left(40))
                            .arg(near(i)));
        }
    };
    auto close = [&](std::uint32_t at) {
        cur.end = at;
        if (!cur.name.isEmpty())
            sections_.push_back(cur); // a repeated section is read like a continuation
        inside = false;
    };
    auto open = [&](std::uint32_t name_tag) {
        flush_orphans();
        inside = true;
        cur = Section{};
        cur.name =
            QString::fromLatin1(trimmed(value(name_tag)).data(), qsizetype(trimmed(value(name_tag)).size()))
                .toUpper();
        cur.begin = name_tag + 1;
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        if (code(i) != 0) {
            if (!inside) {
                // (2, NAME) right after a damaged structure tag: a section whose
                // SECTION tag is missing or broken.
                const std::string_view v = trimmed(value(i));
                if (recover_ && code(i) == 2 && i > 0 && code(i - 1) == 0 &&
                    std::find(std::begin(section_names), std::end(section_names), v) !=
                        std::end(section_names)) {
                    note(QStringLiteral("missing SECTION tag before section %1%2")
                             .arg(QString::fromLatin1(v.data(), qsizetype(v.size())), near(i)));
                    open(i);
                    continue;
                }
                orphan(i);
            }
            continue;
        }
        const std::string_view v = trimmed(value(i));
        if (v == "SECTION") {
            if (inside) {
                problem(QStringLiteral("missing ENDSEC tag of section %1 before the next SECTION%2")
                            .arg(cur.name, near(i)));
                close(i);
            }
            if (i + 1 < n && code(i + 1) == 2) {
                open(i + 1);
                ++i;
            } else {
                problem(QStringLiteral("missing section name after SECTION%1; section ignored").arg(near(i)));
                flush_orphans();
                inside = true;
                cur = Section{};
                cur.begin = i + 1;
            }
        } else if (v == "ENDSEC") {
            if (inside)
                close(i);
            else
                problem(QStringLiteral("found ENDSEC tag without previous SECTION tag%1").arg(near(i)));
        } else if (v == "EOF") {
            if (inside) {
                problem(QStringLiteral("missing ENDSEC tag of section %1 before EOF").arg(cur.name));
                close(i);
            }
            eof = true;
            break;
        } else if (!inside) {
            orphan(i);
        }
    }
    flush_orphans();
    if (inside) {
        problem(QStringLiteral("missing ENDSEC tag of section %1 at the end of the file").arg(cur.name));
        close(n);
    }
    if (!eof)
        note(QStringLiteral("missing EOF tag"));
    if (sections_.empty())
        note(QStringLiteral("no DXF sections found"));
}

void DocumentLoader::load_header(const Section &s)
{
    QHash<QString, qsizetype> header_index; // position of each variable in doc_.header_
    for (std::size_t k = 0; k < doc_.header_.size(); ++k)
        header_index.insert(doc_.header_[k].first, qsizetype(k));
    std::uint32_t i = s.begin;
    while (i < s.end) {
        if (code(i) != 9) {
            if (code(i) == 0)
                problem(QStringLiteral("unexpected structure tag in HEADER section%1").arg(near(i)));
            ++i;
            continue;
        }
        const QString name = ctx_->text(RawTag(&doc_, i)).trimmed();
        ++i;
        const std::uint32_t vb = i;
        while (i < s.end && code(i) != 9 && code(i) != 0)
            ++i;
        if (vb == i) {
            note(QStringLiteral("header variable %1 without value").arg(name));
            continue;
        }
        HeaderValue hv;
        hv.code = code(vb);
        if (hv.code >= 10 && hv.code <= 39) {
            Vec3 p;
            for (std::uint32_t k = vb; k < i; ++k) {
                const int c = code(k);
                const double d = ctx_->real(RawTag(&doc_, k));
                if (c >= 10 && c <= 19)
                    p.x = d;
                else if (c >= 20 && c <= 29)
                    p.y = d;
                else if (c >= 30 && c <= 39)
                    p.z = d;
            }
            hv.value = p;
        } else {
            const RawTag t(&doc_, vb);
            switch (value_kind(hv.code)) {
            case ValueKind::Real:
                hv.value = ctx_->real(t);
                break;
            case ValueKind::Int:
                hv.value = std::int64_t(ctx_->integer(t));
                break;
            case ValueKind::Text:
                hv.value = ctx_->text(t);
                break;
            }
        }
        // A repeated variable: the last one counts, as in AutoCAD.
        if (const auto at = header_index.constFind(name); at != header_index.constEnd()) {
            doc_.header_[std::size_t(*at)].second = std::move(hv);
        } else {
            header_index.insert(name, qsizetype(doc_.header_.size()));
            doc_.header_.emplace_back(name, std::move(hv));
        }
    }
}

void DocumentLoader::register_handle(DXFObject *obj)
{
    if (obj->handle == 0) {
        without_handle_.push_back(obj);
        return;
    }
    max_handle_ = std::max(max_handle_, obj->handle);
    const DXFObject *&slot = doc_.handles_[obj->handle]; // one look-up; registered objects are never null
    if (slot) {
        note(QStringLiteral("duplicate handle #%1 of %2; assigned a new handle")
                 .arg(handle_text(obj->handle), obj->dxftype()));
        if (recover_) {
            obj->handle = 0;
            without_handle_.push_back(obj);
        }
        return;
    }
    slot = obj;
}

void DocumentLoader::assign_handles()
{
    // Handles are required from R13 on; R12 files may go without ($HANDLING 0).
    if (!recover_ || doc_.dxfversion_ <= QLatin1String("AC1009"))
        return;
    Handle next = std::max<Handle>(max_handle_ + 1, Handle(doc_.header_int(QStringLiteral("$HANDSEED"), 0)));
    for (DXFObject *obj : without_handle_) {
        obj->handle = next++;
        doc_.handles_.insert(obj->handle, obj);
        note(QStringLiteral("%1 without handle; assigned #%2").arg(obj->dxftype(), handle_text(obj->handle)));
    }
}

void DocumentLoader::load_tables(const Section &s)
{
    QString table; // current table name
    for_each_object(s, [&](std::uint32_t b, std::uint32_t e) {
        const std::string_view type = trimmed(value(b));
        if (type == "TABLE") {
            auto head = std::make_unique<TableEntry>(QStringLiteral("TABLE"));
            ctx_->load_object(*head, b, e);
            table = head->name.toUpper();
            register_handle(head.get());
            doc_.table_heads_.push_back(std::move(head));
            return;
        }
        if (type == "ENDTAB") {
            table.clear();
            return;
        }
        const QString typeq = QString::fromLatin1(type.data(), qsizetype(type.size()));
        if (!table.isEmpty() && typeq != table)
            note(QStringLiteral("%1 entry inside the %2 table%3; moved to its own table")
                     .arg(typeq, table, near(b)));
        auto load = [&](auto entry, auto &tbl) {
            ctx_->load_object(*entry, b, e);
            if (entry->name.isEmpty() && type != "STYLE") { // shape file styles have no name
                problem(QStringLiteral("%1 table entry without name%2; ignored").arg(typeq, near(b)));
                return;
            }
            register_handle(entry.get());
            if (tbl.contains(entry->name))
                note(QStringLiteral("duplicate %1 table entry \"%2\"; the first one counts")
                         .arg(typeq, entry->name));
            tbl.add(std::move(entry));
        };
        if (type == "LAYER")
            load(std::make_unique<Layer>(), doc_.layers_);
        else if (type == "LTYPE")
            load(std::make_unique<Linetype>(), doc_.linetypes_);
        else if (type == "STYLE")
            load(std::make_unique<TextStyle>(), doc_.styles_);
        else if (type == "DIMSTYLE")
            load(std::make_unique<DimStyle>(), doc_.dimstyles_);
        else if (type == "APPID")
            load(std::make_unique<AppId>(), doc_.appids_);
        else if (type == "BLOCK_RECORD")
            load(std::make_unique<BlockRecord>(), doc_.block_records_);
        else if (type == "VPORT")
            load(std::make_unique<TableEntry>(QStringLiteral("VPORT")), doc_.vports_);
        else if (type == "VIEW")
            load(std::make_unique<TableEntry>(QStringLiteral("VIEW")), doc_.views_);
        else if (type == "UCS")
            load(std::make_unique<TableEntry>(QStringLiteral("UCS")), doc_.ucs_);
        else
            note(QStringLiteral("ignored unknown table entry %1%2").arg(typeq, near(b)));
    });
}

Entity *DocumentLoader::make_entity(std::uint32_t b, std::uint32_t e)
{
    // The class follows the decoded name the entity carries: raw bytes and
    // decoded text differ for escaped names and code-page lead bytes.
    auto ent = create_entity(type_name(b));
    ctx_->load_object(*ent, b, e);
    Entity *p = ent.get();
    register_handle(p);
    note_references(p);
    if (!p->xdata_groups().empty() && p->dxftype() == QLatin1String("MTEXT")) {
        if (auto *mt = p->as<MText>())
            mtexts_with_xdata_.push_back(mt);
    }
    doc_.entities_.push_back(std::move(ent));
    return p;
}

BlockLayout *DocumentLoader::add_block(std::unique_ptr<BlockLayout> b)
{
    BlockLayout *p = b.get();
    const QString key = p->name.toCaseFolded();
    if (doc_.block_index_.contains(key)) {
        note(QStringLiteral("duplicate block definition \"%1\"; the first one counts").arg(p->name));
    } else {
        doc_.block_index_.insert(key, p);
    }
    doc_.blocks_.push_back(std::move(b));
    return p;
}

BlockLayout *DocumentLoader::ensure_block(const QString &name)
{
    if (BlockLayout *b = doc_.block_index_.value(name.toCaseFolded(), nullptr))
        return b;
    auto b = std::make_unique<BlockLayout>();
    b->name = name;
    if (const BlockRecord *r = doc_.block_records_.get(name))
        b->block_record = r->handle;
    return add_block(std::move(b));
}

void DocumentLoader::place(Linker &lk, Entity *e, EntitySpace *space)
{
    const QString &t = e->dxftype();
    if (lk.parent) {
        if (t == QLatin1String("SEQEND")) {
            if (auto p = lk.parent->as<Polyline>())
                p->seqend = e;
            else if (auto ins = lk.parent->as<Insert>())
                ins->seqend = e;
            lk.parent = nullptr;
            return;
        }
        if (auto p = lk.parent->as<Polyline>(); p && t == QLatin1String("VERTEX")) {
            if (const auto *v = e->as<Vertex>()) {
                p->vertices.push_back(v);
                return;
            }
        }
        if (auto ins = lk.parent->as<Insert>(); ins && t == QLatin1String("ATTRIB")) {
            if (const auto *a = e->as<Attrib>()) {
                ins->attribs.push_back(a);
                return;
            }
        }
        problem(QStringLiteral("expected %1 or SEQEND after %2 #%3, found %4%5; %2 closed")
                    .arg(lk.parent->as<Polyline>() ? QStringLiteral("VERTEX") : QStringLiteral("ATTRIB"),
                         lk.parent->dxftype(), handle_text(lk.parent->handle), t,
                         near(e->tags().begin() == e->tags().end() ? 0 : (*e->tags().begin()).index())));
        lk.parent = nullptr;
    }
    // Type names first: a dynamic_cast per entity costs more than the compare.
    const auto *ins = t == QLatin1String("INSERT") ? e->as<Insert>() : nullptr;
    if ((t == QLatin1String("POLYLINE") && e->as<Polyline>()) || (ins && ins->attribs_follow))
        lk.parent = e;
    else if (t.size() == 6 &&
             (t == QLatin1String("VERTEX") || t == QLatin1String("ATTRIB") || t == QLatin1String("SEQEND")))
        note(QStringLiteral("%1 #%2 without its POLYLINE or INSERT").arg(t, handle_text(e->handle)));
    if (space)
        space->entities_.push_back(e);
}

void DocumentLoader::close_linker(Linker &lk, const QString &where)
{
    if (!lk.parent)
        return;
    problem(QStringLiteral("missing SEQEND of %1 #%2 in %3")
                .arg(lk.parent->dxftype(), handle_text(lk.parent->handle), where));
    lk.parent = nullptr;
}

void DocumentLoader::load_blocks(const Section &s)
{
    BlockLayout *current = nullptr;
    Linker lk;
    int unnamed = 0;
    for_each_object(s, [&](std::uint32_t b, std::uint32_t e) {
        const QString type = type_name(b);
        if (type == QLatin1String("BLOCK")) {
            if (current) {
                close_linker(lk, QStringLiteral("block \"%1\"").arg(current->name));
                problem(QStringLiteral("missing ENDBLK of block \"%1\"%2").arg(current->name, near(b)));
            }
            const auto *blk = make_entity(b, e)->as<BlockEntity>();
            if (!blk)
                throw DXFStructureError(QStringLiteral("BLOCK%1 read as another type").arg(near(b)));
            auto layout = std::make_unique<BlockLayout>();
            QString name = blk->name.trimmed();
            if (name.isEmpty()) {
                name = QStringLiteral("*RECOVERED_BLOCK%1").arg(++unnamed);
                problem(QStringLiteral("BLOCK without name%1; named \"%2\"").arg(near(b), name));
            }
            // R12 names of the layout blocks
            if (name.compare(QLatin1String("$MODEL_SPACE"), Qt::CaseInsensitive) == 0 ||
                name.compare(MODEL_SPACE, Qt::CaseInsensitive) == 0)
                name = MODEL_SPACE;
            else if (name.compare(QLatin1String("$PAPER_SPACE"), Qt::CaseInsensitive) == 0 ||
                     name.compare(PAPER_SPACE, Qt::CaseInsensitive) == 0)
                name = PAPER_SPACE;
            layout->name = name;
            layout->base_point = blk->base_point;
            layout->flags = blk->flags;
            layout->xref_path = blk->xref_path;
            layout->description = blk->description;
            layout->block = blk;
            if (const BlockRecord *r = doc_.block_records_.get(name))
                layout->block_record = r->handle;
            else if (blk->owner)
                layout->block_record = blk->owner;
            current = add_block(std::move(layout));
            return;
        }
        if (type == QLatin1String("ENDBLK")) {
            Entity *end = make_entity(b, e);
            if (!current) {
                problem(QStringLiteral("ENDBLK without BLOCK%1").arg(near(b)));
                return;
            }
            close_linker(lk, QStringLiteral("block \"%1\"").arg(current->name));
            current->endblk = end;
            current = nullptr;
            return;
        }
        Entity *ent = make_entity(b, e);
        if (!current) {
            problem(
                QStringLiteral("%1 outside of a block definition%2; ignored").arg(ent->dxftype(), near(b)));
            return;
        }
        place(lk, ent, current);
    });
    if (current) {
        close_linker(lk, QStringLiteral("block \"%1\"").arg(current->name));
        problem(QStringLiteral("missing ENDBLK of block \"%1\" at the end of the BLOCKS section")
                    .arg(current->name));
    }
}

void DocumentLoader::load_entities(const Section &s)
{
    BlockLayout *msp = ensure_block(MODEL_SPACE);
    BlockLayout *psp = ensure_block(PAPER_SPACE);
    const Handle msp_key = msp->block_record;
    const Handle psp_key = psp->block_record;
    Linker lk;
    for_each_object(s, [&](std::uint32_t b, std::uint32_t e) {
        Entity *ent = make_entity(b, e);
        EntitySpace *space = msp;
        // The owner decides; the paper-space flag only where the owner does not.
        if (ent->owner && ent->owner == msp_key)
            space = msp;
        else if (ent->owner && ent->owner == psp_key)
            space = psp;
        else if (ent->paperspace)
            space = psp;
        place(lk, ent, space); // sub-entities go to their parent, not to a space
    });
    close_linker(lk, QStringLiteral("the ENTITIES section"));
}

void DocumentLoader::load_objects(const Section &s)
{
    for_each_object(s, [&](std::uint32_t b, std::uint32_t e) {
        const QString type = type_name(b);
        std::unique_ptr<DXFObject> obj;
        if (type == QLatin1String("LAYOUT"))
            obj = std::make_unique<LayoutObject>();
        else
            obj = std::make_unique<DXFObject>(type);
        ctx_->load_object(*obj, b, e);
        register_handle(obj.get());
        doc_.objects_.push_back(std::move(obj));
    });
}

void DocumentLoader::build_layouts()
{
    BlockLayout *msp = ensure_block(MODEL_SPACE);
    BlockLayout *psp = ensure_block(PAPER_SPACE);
    // A block record without BLOCK definition is an empty block.
    for (const auto &br : doc_.block_records_) {
        if (!doc_.block_index_.contains(br->name.toCaseFolded())) {
            note(QStringLiteral("BLOCK_RECORD \"%1\" without block definition; an empty block is used")
                     .arg(br->name));
            ensure_block(br->name);
        }
    }
    // R12 has no layouts of its own; LAYOUT objects some writers add are ignored.
    const bool r12 = doc_.dxfversion_ <= QLatin1String("AC1009");
    auto model = std::make_unique<Layout>();
    model->name = QStringLiteral("Model");
    model->is_modelspace = true;
    model->block = msp;
    std::vector<std::unique_ptr<Layout>> paper;
    std::vector<const BlockLayout *> claimed;

    for (const auto &obj : doc_.objects_) {
        const auto *lo = obj->as<LayoutObject>();
        if (!lo || r12)
            continue;
        const BlockLayout *blk = nullptr;
        if (const DXFObject *rec = doc_.by_handle(lo->block_record)) {
            if (const auto *br = rec->as<BlockRecord>())
                blk = doc_.block_index_.value(br->name.toCaseFolded(), nullptr);
        }
        if (!blk) {
            for (const auto &br : doc_.block_records_) {
                if (br->layout == lo->handle && lo->handle) {
                    blk = doc_.block_index_.value(br->name.toCaseFolded(), nullptr);
                    break;
                }
            }
        }
        if (!blk) {
            note(QStringLiteral("LAYOUT \"%1\" #%2 has no valid block record; ignored")
                     .arg(lo->name, handle_text(lo->handle)));
            continue;
        }
        if (std::find(claimed.begin(), claimed.end(), blk) != claimed.end()) {
            note(QStringLiteral("LAYOUT \"%1\" uses the block of another layout; ignored").arg(lo->name));
            continue;
        }
        if (blk == msp) {
            model->layout_object = lo;
            model->taborder = lo->taborder;
            claimed.push_back(blk);
            continue;
        }
        auto l = std::make_unique<Layout>();
        l->name = lo->name.isEmpty() ? QStringLiteral("Layout%1").arg(paper.size() + 1) : lo->name;
        l->taborder = lo->taborder;
        l->block = blk;
        l->layout_object = lo;
        claimed.push_back(blk);
        paper.push_back(std::move(l));
    }
    if (std::find(claimed.begin(), claimed.end(), psp) == claimed.end()) {
        // No LAYOUT object (R12, or a broken link): the active paper space still
        // needs its layout.
        auto l = std::make_unique<Layout>();
        QString name = QStringLiteral("Layout1");
        for (int k = 2;
             std::any_of(paper.begin(), paper.end(),
                         [&](const auto &p) { return p->name.compare(name, Qt::CaseInsensitive) == 0; });
             ++k)
            name = QStringLiteral("Layout%1").arg(k);
        l->name = name;
        l->taborder = 1;
        l->block = psp;
        paper.insert(paper.begin(), std::move(l));
    }
    std::stable_sort(paper.begin(), paper.end(),
                     [](const auto &a, const auto &b) { return a->taborder < b->taborder; });
    doc_.layouts_.push_back(std::move(model));
    for (auto &p : paper)
        doc_.layouts_.push_back(std::move(p));
}

void DocumentLoader::link_mtext_columns()
{
    std::vector<const Entity *> detached;
    for (MText *mt : mtexts_with_xdata_) {
        if (!mt->has_xdata(QStringLiteral("ACAD")))
            continue;
        for (Handle h : mt->xdata_handles(QStringLiteral("ACAD_MTEXT_COLUMNS"))) {
            const DXFObject *o = doc_.by_handle(h);
            const auto *col = o ? o->as<MText>() : nullptr;
            if (col && col != mt) {
                mt->linked_columns.push_back(col);
                detached.push_back(col);
            }
        }
        for (Handle h : mt->xdata_handles(QStringLiteral("ACAD_MTEXT_TEXT_BORDERS"))) {
            const DXFObject *o = doc_.by_handle(h);
            const auto *frame = o ? o->as<Entity>() : nullptr;
            if (frame && frame->dxftype() == QLatin1String("LWPOLYLINE")) {
                mt->text_frames.push_back(frame);
                detached.push_back(frame);
            }
        }
    }
    if (detached.empty())
        return;
    std::sort(detached.begin(), detached.end());
    auto drop = [&](EntitySpace &space) {
        std::erase_if(space.entities_, [&](const Entity *e) {
            return std::binary_search(detached.begin(), detached.end(), e);
        });
    };
    for (auto &b : doc_.blocks_)
        drop(*b);
}

void DocumentLoader::note_references(const Entity *e)
{
    const QString &t = e->dxftype();
    if (t == QLatin1String("INSERT")) {
        if (const auto *ins = e->as<Insert>())
            references_.push_back({ins, {}, {}});
    }
    // Only tables the file has: a file without a STYLE table names no styles.
    const QString &lt = e->linetype;
    if (!doc_.linetypes_.empty() && !lt.isEmpty() && lt != last_known_linetype_) {
        if (lt.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) == 0 || doc_.linetypes_.contains(lt) ||
            lt.compare(QLatin1String("BYBLOCK"), Qt::CaseInsensitive) == 0 ||
            lt.compare(QLatin1String("CONTINUOUS"), Qt::CaseInsensitive) == 0)
            last_known_linetype_ = lt;
        else
            references_.push_back({nullptr, QStringLiteral("LTYPE"), lt});
    }
    if (!doc_.styles_.empty()) {
        const QString *style = nullptr;
        if (t == QLatin1String("TEXT") || t == QLatin1String("ATTRIB") || t == QLatin1String("ATTDEF")) {
            if (const auto *text = e->as<Text>())
                style = &text->style;
        } else if (t == QLatin1String("MTEXT")) {
            if (const auto *text = e->as<MText>())
                style = &text->style;
        }
        if (style && *style != last_known_style_) {
            if (doc_.styles_.contains(*style))
                last_known_style_ = *style;
            else
                references_.push_back({nullptr, QStringLiteral("STYLE"), *style});
        }
    }
    if (!doc_.dimstyles_.empty() && t == QLatin1String("DIMENSION")) {
        const auto *d = e->as<Dimension>();
        if (d && d->dimstyle != last_known_dimstyle_) {
            if (doc_.dimstyles_.contains(d->dimstyle))
                last_known_dimstyle_ = d->dimstyle;
            else
                references_.push_back({nullptr, QStringLiteral("DIMSTYLE"), d->dimstyle});
        }
    }
}

void DocumentLoader::check_references()
{
    QString last_found_block; // INSERTs of one block usually come in runs
    for (const Reference &r : references_) {
        if (r.insert) {
            const QString &name = r.insert->name;
            if (name != last_found_block && !doc_.block(name)) {
                if (!recover_)
                    throw DXFBlockDefinitionError(name);
                note(DXFBlockDefinitionError(name).message());
            } else {
                last_found_block = name;
            }
            continue;
        }
        if (!recover_)
            throw DXFTableEntryError(r.table, r.name);
        note(DXFTableEntryError(r.table, r.name).message());
    }
}

// ---------------------------------------------------------------------------

namespace {

QByteArray read_bytes(const QString &path)
{
    // Checked before opening: a FIFO or a device would block the open or the
    // read, and a file too large would be read whole only to be refused.
    namespace fs = std::filesystem;
#ifdef _WIN32
    const fs::path p(path.toStdWString());
#else
    const fs::path p(QFile::encodeName(path).toStdString());
#endif
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    if (!ec && fs::exists(st) && !fs::is_regular_file(st))
        throw DXFFileError(QStringLiteral("cannot read \"%1\": not a regular file").arg(path));
    if (!ec && fs::is_regular_file(st)) {
        const std::uintmax_t size = fs::file_size(p, ec);
        if (!ec && size > MAX_DXF_BYTES)
            throw DXFFileError(QStringLiteral("cannot read \"%1\": %2 bytes is too large for a DXF file")
                                   .arg(path)
                                   .arg(size));
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DXFFileError(QStringLiteral("cannot open \"%1\": %2").arg(path, f.errorString()));
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw DXFFileError(QStringLiteral("cannot read \"%1\": %2").arg(path, f.errorString()));
    return data;
}

} // namespace

std::unique_ptr<Document> read(const QByteArray &data)
{
    auto doc = std::make_unique<Document>();
    DocumentLoader(*doc, false, nullptr).run(data);
    return doc;
}

std::unique_ptr<Document> readfile(const QString &path)
{
    return read(read_bytes(path));
}

namespace recover {

Result read(const QByteArray &data)
{
    Result r;
    r.doc = std::make_unique<Document>();
    DocumentLoader loader(*r.doc, true, &r.messages);
    try {
        loader.run(data);
    } catch (const std::exception &e) {
        // Recover mode reports instead of throwing; what was read stays, and
        // the document gets its layouts so that callers can walk it.
        r.messages << QStringLiteral("reading stopped: %1").arg(QString::fromUtf8(e.what()));
        try {
            loader.ensure_layouts();
        } catch (const std::exception &) {
            r.doc = std::make_unique<Document>();
            DocumentLoader(*r.doc, true, nullptr).run(QByteArray());
        }
    }
    return r;
}

Result readfile(const QString &path)
{
    return read(read_bytes(path));
}

} // namespace recover

} // namespace dxf
