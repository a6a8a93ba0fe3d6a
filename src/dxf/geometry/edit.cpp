#include "dxf/geometry/edit.h"

#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/entities/reader.h"
#include "dxf/geometry/decompose.h"
#include "dxf/geometry/measure.h"
#include "dxf/geometry/owned.h"
#include "dxf/geometry/transform.h"

#include <QSet>
#include <algorithm>
#include <unordered_map>

namespace dxf {

namespace {

using Graveyard = std::shared_ptr<std::vector<std::unique_ptr<Entity>>>;
const QString NEXT_HANDLE = QStringLiteral("dxf.edit.next_handle");
const QString GRAVEYARD = QStringLiteral("dxf.edit.removed");

Handle next_handle(Document &doc)
{
    Handle *next = doc.memo<Handle>(NEXT_HANDLE);
    if (!next) {
        Handle mx = 0;
        const auto &handles = EditAccess::handles(doc);
        for (auto it = handles.constBegin(); it != handles.constEnd(); ++it)
            mx = std::max(mx, it.key());
        for (const auto &o : doc.objects())
            mx = std::max(mx, o->handle);
        bool ok = false;
        const Handle seed = doc.header_text(QStringLiteral("$HANDSEED")).toULongLong(&ok, 16);
        if (ok)
            mx = std::max(mx, seed > 0 ? seed - 1 : 0);
        next = &doc.set_memo<Handle>(NEXT_HANDLE, mx + 1);
    }
    return (*next)++;
}

// Sub-entities that belong to an entity and carry handles of their own.
std::vector<Entity *> sub_entities(Entity &e)
{
    std::vector<Entity *> out;
    if (auto *p = dynamic_cast<Polyline *>(&e)) {
        for (const Vertex *v : p->vertices)
            out.push_back(const_cast<Vertex *>(v));
        if (p->seqend)
            out.push_back(const_cast<Entity *>(p->seqend));
    } else if (auto *i = dynamic_cast<Insert *>(&e)) {
        for (const Attrib *a : i->attribs)
            out.push_back(const_cast<Attrib *>(a));
        if (i->seqend)
            out.push_back(const_cast<Entity *>(i->seqend));
    }
    return out;
}

void register_entity(Document &doc, Entity &e, Handle owner)
{
    auto &handles = EditAccess::handles(doc);
    e.handle = next_handle(doc);
    e.owner = owner;
    EditAccess::set_document(e, &doc);
    handles.insert(e.handle, &e);
    for (Entity *s : sub_entities(e)) {
        s->handle = next_handle(doc);
        s->owner = e.handle;
        EditAccess::set_document(*s, &doc);
        handles.insert(s->handle, s);
    }
}

// Moves the given entities out of the document's entity list into the store
// of removed entities (they stay alive) and forgets their handles.
void retire(Document &doc, const QSet<const Entity *> &gone)
{
    if (gone.isEmpty())
        return;
    QSet<const Entity *> all = gone;
    for (const Entity *e : gone)
        for (Entity *s : sub_entities(*const_cast<Entity *>(e)))
            all.insert(s);
    auto &handles = EditAccess::handles(doc);
    for (const Entity *e : all) {
        auto it = handles.find(e->handle);
        if (it != handles.end() && it.value() == e)
            handles.erase(it);
    }
    Graveyard *g = doc.memo<Graveyard>(GRAVEYARD);
    if (!g)
        g = &doc.set_memo<Graveyard>(GRAVEYARD, std::make_shared<std::vector<std::unique_ptr<Entity>>>());
    auto &list = EditAccess::entities(doc);
    std::vector<std::unique_ptr<Entity>> keep;
    keep.reserve(list.size());
    for (auto &p : list) {
        if (all.contains(p.get()))
            (*g)->push_back(std::move(p));
        else
            keep.push_back(std::move(p));
    }
    list = std::move(keep);
}

const BlockLayout *find_container(const Document &doc, const Entity &e)
{
    if (e.owner)
        if (const BlockLayout *b = block_by_record(doc, e.owner)) {
            const auto &l = b->entities();
            if (std::find(l.begin(), l.end(), &e) != l.end())
                return b;
        }
    for (const BlockLayout *b : doc.blocks()) {
        const auto &l = b->entities();
        if (std::find(l.begin(), l.end(), &e) != l.end())
            return b;
    }
    return nullptr;
}

Entity &entity_in_container(Document &doc, Handle h, const BlockLayout **container)
{
    Entity *e = mutable_entity(doc, h);
    const BlockLayout *c = e ? find_container(doc, *e) : nullptr;
    if (!e || !c)
        throw EditError(QStringLiteral("no entity with handle %1 in a layout or block").arg(handle_text(h)));
    if (container)
        *container = c;
    return *e;
}

std::unique_ptr<Entity> attrib_to_text(const Attrib &a)
{
    auto t = std::make_unique<Text>();
    Entity &dst = *t;
    dst.layer = a.layer;
    dst.color = a.color;
    dst.true_color = a.true_color;
    dst.linetype = a.linetype;
    dst.lineweight = a.lineweight;
    dst.ltscale = a.ltscale;
    dst.extrusion = a.extrusion;
    dst.invisible = a.invisible;
    dst.paperspace = a.paperspace;
    t->text = a.text;
    t->insert = a.insert;
    t->align_point = a.align_point;
    t->height = a.height;
    t->rotation = a.rotation;
    t->width = a.width;
    t->oblique = a.oblique;
    t->style = a.style;
    t->text_generation_flag = a.text_generation_flag;
    t->halign = a.halign;
    t->valign = a.valign;
    t->thickness = a.thickness;
    return t;
}

// The entities that replace the reference `e` (an INSERT, all copies of a
// MINSERT, a DIMENSION), BYBLOCK properties resolved. Throws EditError for
// an entity that carries no block and DXFBlockDefinitionError when the block
// is missing: without its block a reference would vanish.
EntityList exploded_parts(const Document &doc, const Entity &e)
{
    if (!is_block_carrier(e))
        throw EditError(QStringLiteral("%1 cannot be exploded").arg(e.dxftype()));
    EntityList parts;
    auto take = [&](const Entity &ref) {
        for (auto &v : virtual_entities(doc, ref))
            parts.push_back(std::move(v));
        if (auto *ins = dynamic_cast<const Insert *>(&ref))
            for (const Attrib *a : ins->attribs)
                parts.push_back(attrib_to_text(*a));
    };
    if (auto *ins = dynamic_cast<const Insert *>(&e); ins && ins->is_minsert()) {
        if (!doc.block(ins->name))
            throw DXFBlockDefinitionError(ins->name);
        for (auto &single : minsert_copies(*ins))
            take(*single);
    } else {
        if (auto *i = dynamic_cast<const Insert *>(&e); i && !doc.block(i->name))
            throw DXFBlockDefinitionError(i->name);
        if (auto *d = dynamic_cast<const Dimension *>(&e); d && !carried_block(doc, *d))
            throw DXFBlockDefinitionError(d->block_name);
        take(e);
    }
    for (auto &p : parts)
        inherit_byblock(*p, e);
    return parts;
}

} // namespace

Entity *mutable_entity(Document &doc, Handle h)
{
    const DXFObject *o = doc.by_handle(h);
    // Entities are created mutable and owned by the document.
    return o ? const_cast<Entity *>(dynamic_cast<const Entity *>(o)) : nullptr;
}

const BlockLayout *container_of(const Document &doc, const Entity &e)
{
    return find_container(doc, e);
}

Handle add_entity(Document &doc, const BlockLayout &target, std::unique_ptr<Entity> e, Handle before)
{
    if (!e)
        throw EditError(QStringLiteral("no entity to add"));
    Entity &ref = *e;
    register_entity(doc, ref, target.block_record);
    // An entity copied from a paper-space layout into the model (or back)
    // belongs to its new space.
    ref.paperspace = target.name.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive);
    auto &list = EditAccess::list(target);
    auto pos = list.end();
    if (before)
        pos = std::find_if(list.begin(), list.end(), [&](const Entity *x) { return x->handle == before; });
    list.insert(pos, &ref);
    EditAccess::entities(doc).push_back(std::move(e));
    return ref.handle;
}

void delete_entity(Document &doc, Handle h)
{
    const BlockLayout *c = nullptr;
    Entity &e = entity_in_container(doc, h, &c);
    auto &list = EditAccess::list(*c);
    list.erase(std::remove(list.begin(), list.end(), &e), list.end());
    retire(doc, {&e});
}

void delete_entities(Document &doc, const std::vector<Handle> &handles)
{
    QSet<const Entity *> gone;
    for (Handle h : handles)
        if (Entity *e = mutable_entity(doc, h))
            gone.insert(e);
    if (gone.isEmpty())
        return;
    QSet<const Entity *> removed;
    for (const BlockLayout *b : doc.blocks()) {
        auto &list = EditAccess::list(*b);
        const auto old = list.size();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Entity *x) {
                                      if (!gone.contains(x))
                                          return false;
                                      removed.insert(x);
                                      return true;
                                  }),
                   list.end());
        (void)old;
    }
    retire(doc, removed);
}

void rename_block(Document &doc, const QString &old_name, const QString &new_name)
{
    const BlockLayout *b = doc.block(old_name);
    if (!b)
        throw DXFBlockDefinitionError(old_name);
    if (new_name.isEmpty())
        throw EditError(QStringLiteral("a block needs a name"));
    const BlockLayout *other = doc.block(new_name);
    if (other && other != b)
        throw EditError(QStringLiteral("block \"%1\" already exists").arg(new_name));
    const QString real_old = b->name;
    auto *bl = const_cast<BlockLayout *>(b);
    bl->name = new_name;
    if (bl->block)
        const_cast<BlockEntity *>(bl->block)->name = new_name;
    auto &index = EditAccess::block_index(doc);
    index.remove(real_old.toCaseFolded());
    index.insert(new_name.toCaseFolded(), bl);
    if (auto *rec = const_cast<BlockRecord *>(doc.block_records().get(real_old))) {
        auto &ti = EditAccess::table_index(doc.block_records());
        ti.remove(real_old.toCaseFolded());
        rec->name = new_name;
        ti.insert(new_name.toCaseFolded(), rec);
    }
    auto same = [&](const QString &n) {
        return doc.block(n) == nullptr && n.compare(real_old, Qt::CaseInsensitive) == 0;
    };
    // References anywhere: layouts, blocks, sub-entities and copies added later.
    for (const auto &p : doc.all_entities()) {
        if (auto *i = dynamic_cast<Insert *>(p.get())) {
            if (same(i->name))
                i->name = new_name;
        } else if (auto *d = dynamic_cast<Dimension *>(p.get())) {
            if (!d->block_name.isEmpty() && same(d->block_name))
                d->block_name = new_name;
        }
    }
    for (const auto &s : doc.dimstyles()) {
        auto *ds = const_cast<DimStyle *>(s.get());
        for (const char *var : {"DIMBLK", "DIMBLK1", "DIMBLK2", "DIMLDRBLK"}) {
            const QString v = QString::fromLatin1(var);
            if (auto t = ds->vars.text(v); t && !t->isEmpty() && same(*t))
                ds->vars.set(v, new_name);
        }
    }
}

void rename_blocks(Document &doc, const std::vector<std::pair<QString, QString>> &names)
{
    // Everything is checked before anything changes.
    QHash<QString, const BlockLayout *> old_blocks; // case-folded old name
    QSet<QString> new_folded;
    for (const auto &[old_name, new_name] : names) {
        const BlockLayout *b = doc.block(old_name);
        if (!b)
            throw DXFBlockDefinitionError(old_name);
        if (new_name.isEmpty())
            throw EditError(QStringLiteral("a block needs a name"));
        if (old_blocks.contains(b->name.toCaseFolded()) || new_folded.contains(new_name.toCaseFolded()))
            throw EditError(QStringLiteral("block \"%1\" renamed twice").arg(old_name));
        old_blocks.insert(b->name.toCaseFolded(), b);
        new_folded.insert(new_name.toCaseFolded());
    }
    for (const auto &[old_name, new_name] : names) {
        const BlockLayout *other = doc.block(new_name);
        if (other && !old_blocks.contains(other->name.toCaseFolded()))
            throw EditError(QStringLiteral("block \"%1\" already exists").arg(new_name));
    }
    QHash<QString, QString> map; // case-folded old name -> new name
    struct Change
    {
        BlockLayout *layout;
        BlockRecord *record;
        QString old_name, new_name;
    };
    std::vector<Change> changes;
    for (const auto &[old_name, new_name] : names) {
        auto *bl = const_cast<BlockLayout *>(doc.block(old_name));
        changes.push_back({bl, const_cast<BlockRecord *>(doc.block_records().get(bl->name)), bl->name, new_name});
        map.insert(bl->name.toCaseFolded(), new_name);
    }
    auto &index = EditAccess::block_index(doc);
    auto &ti = EditAccess::table_index(doc.block_records());
    for (const Change &c : changes) {
        index.remove(c.old_name.toCaseFolded());
        if (c.record)
            ti.remove(c.old_name.toCaseFolded());
    }
    for (const Change &c : changes) {
        c.layout->name = c.new_name;
        if (c.layout->block)
            const_cast<BlockEntity *>(c.layout->block)->name = c.new_name;
        index.insert(c.new_name.toCaseFolded(), c.layout);
        if (c.record) {
            c.record->name = c.new_name;
            ti.insert(c.new_name.toCaseFolded(), c.record);
        }
    }
    auto renamed_to = [&](const QString &n) -> const QString * {
        const auto it = map.constFind(n.toCaseFolded());
        return it == map.constEnd() ? nullptr : &it.value();
    };
    // References anywhere, in one walk: layouts, blocks, sub-entities and copies added later.
    for (const auto &p : doc.all_entities()) {
        if (auto *i = dynamic_cast<Insert *>(p.get())) {
            if (const QString *n = renamed_to(i->name))
                i->name = *n;
        } else if (auto *d = dynamic_cast<Dimension *>(p.get())) {
            if (!d->block_name.isEmpty())
                if (const QString *n = renamed_to(d->block_name))
                    d->block_name = *n;
        }
    }
    for (const auto &s : doc.dimstyles()) {
        auto *ds = const_cast<DimStyle *>(s.get());
        for (const char *var : {"DIMBLK", "DIMBLK1", "DIMBLK2", "DIMLDRBLK"}) {
            const QString v = QString::fromLatin1(var);
            if (auto t = ds->vars.text(v); t && !t->isEmpty())
                if (const QString *n = renamed_to(*t))
                    ds->vars.set(v, *n);
        }
    }
}

std::vector<Handle> transform_in_place(Document &doc, Handle h, const Matrix44 &m)
{
    const BlockLayout *c = nullptr;
    Entity &e = entity_in_container(doc, h, &c);
    if (transform_entity(e, m))
        return {h};
    auto copies = transformed_copies(e, m);
    std::vector<Handle> out;
    for (auto &copy : copies)
        out.push_back(add_entity(doc, *c, std::move(copy), h));
    delete_entity(doc, h);
    return out;
}

std::vector<Handle> move(Document &doc, Handle h, const Vec3 &offset)
{
    return transform_in_place(doc, h, Matrix44::translate(offset));
}

std::vector<Handle> scale(Document &doc, Handle h, double factor, const Vec3 &origin)
{
    Entity &e = entity_in_container(doc, h, nullptr);
    if (auto *d = dynamic_cast<Dimension *>(&e); d && factor != 0.0) {
        const QString txt = d->text;
        QString bare = txt;
        bare.remove(QLatin1Char(' '));
        if (bare.isEmpty() || bare.contains(QLatin1String("<>"))) {
            double lfac = dimension_lfac(*d);
            if (lfac == 0.0)
                lfac = 1.0;
            EditAccess::overrides(*d).set(QStringLiteral("DIMLFAC"), lfac / factor);
        }
    }
    const Matrix44 m =
        Matrix44::translate(-origin).chain(Matrix44::scale(factor)).chain(Matrix44::translate(origin));
    return transform_in_place(doc, h, m);
}

std::vector<Handle> rotate(Document &doc, Handle h, double angle_degrees, const Vec3 &center)
{
    const Matrix44 m = Matrix44::translate(-center)
                           .chain(Matrix44::z_rotate(to_radians(angle_degrees)))
                           .chain(Matrix44::translate(center));
    return transform_in_place(doc, h, m);
}

std::vector<Handle> mirror(Document &doc, Handle h, const Vec3 &a, const Vec3 &b)
{
    return transform_in_place(doc, h, Matrix44::mirror_xy(a, b));
}

void set_dimvar_override(Document &doc, Handle dimension, const QString &name, double value)
{
    auto *d = dynamic_cast<Dimension *>(mutable_entity(doc, dimension));
    if (!d)
        throw EditError(QStringLiteral("no DIMENSION with handle %1").arg(handle_text(dimension)));
    EditAccess::overrides(*d).set(name, value);
}

std::vector<Handle> copy_entities(Document &doc, const std::vector<const Entity *> &entities,
                                  const BlockLayout &target, const Matrix44 &m)
{
    // Copy first: the target may be the source.
    std::vector<std::unique_ptr<Entity>> copies;
    const bool identity = m.is_identity();
    for (const Entity *e : entities) {
        if (identity) {
            copies.push_back(clone_entity(*e));
            continue;
        }
        for (auto &c : transformed_copies(*e, m))
            copies.push_back(std::move(c));
    }
    std::vector<Handle> out;
    for (auto &c : copies)
        out.push_back(add_entity(doc, target, std::move(c)));
    return out;
}

std::vector<Handle> explode(Document &doc, Handle h)
{
    const BlockLayout *c = nullptr;
    Entity &e = entity_in_container(doc, h, &c);
    std::vector<Handle> out;
    for (auto &p : exploded_parts(doc, e))
        out.push_back(add_entity(doc, *c, std::move(p), h));
    delete_entity(doc, h);
    return out;
}

std::vector<Handle> explode_all(Document &doc, const std::vector<Handle> &handles, WorkBudget *budget)
{
    // First every reference's parts, while the document is still untouched:
    // a budget that stops the work leaves the drawing as it was.
    std::unordered_map<const Entity *, EntityList> parts;
    for (Handle h : handles) {
        const Entity *e = mutable_entity(doc, h);
        if (!e || parts.count(e) || !is_block_carrier(*e))
            continue;
        EntityList p;
        try {
            p = exploded_parts(doc, *e);
        } catch (const DXFError &) {
            continue; // this reference stays
        }
        if (budget)
            for (std::size_t i = 0; i < p.size(); ++i)
                budget->tick();
        parts.emplace(e, std::move(p));
    }
    if (parts.empty())
        return {};
    // Then one sweep over each container puts the parts in the place of
    // their reference.
    std::vector<Handle> out;
    QSet<const Entity *> gone;
    auto &owned = EditAccess::entities(doc);
    for (const BlockLayout *b : doc.blocks()) {
        auto &list = EditAccess::list(*b);
        if (std::none_of(list.begin(), list.end(), [&](const Entity *x) { return parts.count(x) != 0; }))
            continue;
        const bool paperspace = b->name.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive);
        std::vector<const Entity *> fresh;
        fresh.reserve(list.size());
        for (const Entity *x : list) {
            const auto it = parts.find(x);
            if (it == parts.end()) {
                fresh.push_back(x);
                continue;
            }
            for (auto &p : it->second) {
                register_entity(doc, *p, b->block_record);
                p->paperspace = paperspace;
                fresh.push_back(p.get());
                out.push_back(p->handle);
                owned.push_back(std::move(p));
            }
            gone.insert(x);
            parts.erase(it);
        }
        list = std::move(fresh);
    }
    retire(doc, gone);
    return out;
}

std::unique_ptr<Document> fresh_copy(const Document &doc)
{
    // The tags as read (repairs included) give the drawing again, in ASCII.
    const TagStore &store = doc.tag_store();
    QByteArray text;
    text.reserve(qsizetype(store.bytes.size() + store.tags.size() * 8));
    for (std::size_t i = 0; i < store.tags.size(); ++i) {
        text.append(QByteArray::number(store.tags[i].code));
        text.append('\n');
        const std::string_view v = store.value(i);
        text.append(v.data(), qsizetype(v.size()));
        text.append('\n');
    }
    try {
        return read(text);
    } catch (const DXFFileError &) {
        throw;
    } catch (const DXFError &) {
        // A drawing that needed repairs when it was read needs them again.
        return recover::read(text).doc;
    }
}

} // namespace dxf
