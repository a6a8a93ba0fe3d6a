#include "dxf/writing/new_document.h"

#include "dxf/tags/encoding.h"

#include <cmath>

namespace dxf {

QString version_code(DxfVersion v)
{
    return v == DxfVersion::R2010 ? QStringLiteral("AC1024") : QStringLiteral("AC1015");
}

// ---------------------------------------------------------------------------
// NewEntitySpace

void NewEntitySpace::append_owned(std::unique_ptr<Entity> e)
{
    entities_.push_back(e.get());
    doc_->owned_.push_back(std::move(e));
}

Line &NewEntitySpace::add_line(Vec3 start, Vec3 end, const QString &layer)
{
    auto e = std::make_unique<Line>();
    e->start = start;
    e->end = end;
    e->layer = layer;
    return add(std::move(e));
}

Point &NewEntitySpace::add_point(Vec3 location, const QString &layer)
{
    auto e = std::make_unique<Point>();
    e->location = location;
    e->layer = layer;
    return add(std::move(e));
}

Circle &NewEntitySpace::add_circle(Vec3 center, double radius, const QString &layer)
{
    auto e = std::make_unique<Circle>();
    e->center = center;
    e->radius = radius;
    e->layer = layer;
    return add(std::move(e));
}

Arc &NewEntitySpace::add_arc(Vec3 center, double radius, double start_angle, double end_angle,
                             const QString &layer)
{
    auto e = std::make_unique<Arc>();
    e->center = center;
    e->radius = radius;
    e->start_angle = start_angle;
    e->end_angle = end_angle;
    e->layer = layer;
    return add(std::move(e));
}

LWPolyline &NewEntitySpace::add_lwpolyline(const std::vector<LWVertex> &vertices, bool closed,
                                           const QString &layer)
{
    auto e = std::make_unique<LWPolyline>();
    e->vertices = vertices;
    e->flags = closed ? 1 : 0;
    e->layer = layer;
    return add(std::move(e));
}

Text &NewEntitySpace::add_text(const QString &text, Vec3 insert, double height, const QString &layer)
{
    auto e = std::make_unique<Text>();
    e->text = text;
    e->insert = insert;
    e->height = height;
    e->layer = layer;
    return add(std::move(e));
}

Text &NewEntitySpace::add_aligned_text(const QString &text, Vec3 align_point, double height, int halign,
                                       int valign, const QString &layer)
{
    Text &t = add_text(text, align_point, height, layer);
    t.align_point = align_point;
    t.halign = halign;
    t.valign = valign;
    return t;
}

MText &NewEntitySpace::add_mtext(const QString &text, Vec3 insert, double char_height, const QString &layer)
{
    auto e = std::make_unique<MText>();
    e->text = text;
    e->insert = insert;
    e->char_height = char_height;
    e->layer = layer;
    return add(std::move(e));
}

Insert &NewEntitySpace::add_insert(const QString &block_name, Vec3 insert, const QString &layer)
{
    auto e = std::make_unique<Insert>();
    e->name = block_name;
    e->insert = insert;
    e->layer = layer;
    return add(std::move(e));
}

Dimension &NewEntitySpace::add_linear_dim(Vec3 line_point, Vec3 p1, Vec3 p2, double angle,
                                          const QString &text, const QString &layer)
{
    auto e = std::make_unique<Dimension>();
    e->dimtype = Dimension::LINEAR;
    e->defpoint = line_point;
    e->defpoint2 = p1;
    e->defpoint3 = p2;
    e->angle = angle;
    e->text = text;
    e->layer = layer;
    // Text middle point: halfway between the measured points, projected onto
    // the dimension line, so that a reader placing the text finds a sane spot.
    const double a = angle * M_PI / 180.0;
    const double ux = std::cos(a), uy = std::sin(a);
    const double mx = (p1.x + p2.x) / 2.0, my = (p1.y + p2.y) / 2.0;
    const double t = (mx - line_point.x) * ux + (my - line_point.y) * uy;
    e->text_midpoint = {line_point.x + t * ux, line_point.y + t * uy, 0.0};
    return add(std::move(e));
}

// ---------------------------------------------------------------------------
// NewDocument

NewDocument::NewDocument(DxfVersion version) : version_(version)
{
    for (const char *name : {"ByBlock", "ByLayer", "Continuous"})
        add_linetype(QString::fromLatin1(name), name[0] == 'C' ? QStringLiteral("Solid line") : QString(),
                     {});
    add_layer(QStringLiteral("0"));
    add_text_style(QStringLiteral("Standard"));
    add_dimstyle(QStringLiteral("Standard"));
    add_appid(QStringLiteral("ACAD"));
    set_header_point(QStringLiteral("$INSBASE"), {});
    set_header_point(QStringLiteral("$EXTMIN"), {});
    set_header_point(QStringLiteral("$EXTMAX"), {});
    set_header_point(QStringLiteral("$LIMMIN"), {}, 10);
    set_header_point(QStringLiteral("$LIMMAX"), {420.0, 297.0, 0.0}, 10);
    set_header_real(QStringLiteral("$LTSCALE"), 1.0);
    set_header_text(QStringLiteral("$TEXTSTYLE"), QStringLiteral("Standard"), 7);
    set_header_text(QStringLiteral("$CLAYER"), QStringLiteral("0"), 8);
    set_header_text(QStringLiteral("$CELTYPE"), QStringLiteral("ByLayer"), 6);
    set_header_text(QStringLiteral("$DIMSTYLE"), QStringLiteral("Standard"), 2);
    set_header_int(QStringLiteral("$INSUNITS"), 4);
    set_header_int(QStringLiteral("$MEASUREMENT"), 1);
    set_header_int(QStringLiteral("$LUNITS"), 2);
}

NewDocument::~NewDocument() = default;

namespace {

bool header_name_writer_owned(const QString &name)
{
    return name.compare(QLatin1String("$ACADVER"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("$HANDSEED"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("$DWGCODEPAGE"), Qt::CaseInsensitive) == 0;
}

// Header values that hold handles would point nowhere after the writer gives
// new handles; they are left for the reader's defaults.
bool is_handle_code(int code)
{
    return code == 5 || code == 105 || (code >= 320 && code <= 369) || (code >= 390 && code <= 399);
}

} // namespace

void NewDocument::set_codepage(int cp)
{
    if (detail::single_byte_table(cp))
        codepage_ = cp;
}

std::unique_ptr<NewDocument> NewDocument::from_document(const Document &doc, DxfVersion version)
{
    auto nd = std::make_unique<NewDocument>(version);
    const QString codec = doc.codec().name();
    if (codec.startsWith(QLatin1String("cp")))
        nd->set_codepage(codec.mid(2).toInt());
    for (const auto &[name, value] : doc.header()) {
        if (!header_name_writer_owned(name) && !is_handle_code(value.code))
            nd->set_header(name, value.code, value.value);
    }
    // Read entries replace the standard entries of the same name.
    auto import = [](auto &list, const auto &table) {
        for (const auto &e : table) {
            bool replaced = false;
            for (auto &p : list) {
                if (p->name.compare(e->name, Qt::CaseInsensitive) == 0) {
                    p = e.get();
                    replaced = true;
                }
            }
            if (!replaced)
                list.push_back(e.get());
        }
    };
    import(nd->layers_, doc.layers());
    import(nd->linetypes_, doc.linetypes());
    import(nd->styles_, doc.styles());
    import(nd->dimstyles_, doc.dimstyles());
    import(nd->appids_, doc.appids());
    for (const Entity *e : doc.modelspace().entities())
        nd->modelspace_.add_reference(e);
    const auto paper = doc.paperspace_layouts();
    if (!paper.empty()) {
        for (const Entity *e : paper.front()->entities())
            nd->paperspace_.add_reference(e);
    }
    for (const BlockLayout *b : doc.blocks()) {
        if (b->is_layout_block())
            continue;
        NewBlock &nb = nd->add_block(b->name, b->base_point);
        nb.flags = b->flags & 1; // xref links are not carried over
        nb.description = b->description;
        for (const Entity *e : b->entities())
            nb.entities.add_reference(e);
    }
    return nd;
}

void NewDocument::set_header(const QString &name, int code,
                             const std::variant<QString, double, std::int64_t, Vec3> &value)
{
    HeaderValue hv;
    hv.code = code;
    hv.value = value;
    for (auto &kv : header_) {
        if (kv.first.compare(name, Qt::CaseInsensitive) == 0) {
            kv.second = hv;
            return;
        }
    }
    header_.emplace_back(name, hv);
}

void NewDocument::set_header_int(const QString &name, std::int64_t value, int code)
{
    set_header(name, code, value);
}

void NewDocument::set_header_real(const QString &name, double value, int code)
{
    set_header(name, code, value);
}

void NewDocument::set_header_point(const QString &name, Vec3 value, int code)
{
    set_header(name, code, value);
}

void NewDocument::set_header_text(const QString &name, const QString &value, int code)
{
    set_header(name, code, value);
}

const HeaderValue *NewDocument::header_var(const QString &name) const
{
    for (const auto &kv : header_) {
        if (kv.first.compare(name, Qt::CaseInsensitive) == 0)
            return &kv.second;
    }
    return nullptr;
}

template <class T> T &NewDocument::add_entry(std::vector<const T *> &list, const QString &name)
{
    for (auto &p : list) {
        if (p->name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (const auto &o : owned_) {
            if (o.get() == p)
                return *const_cast<T *>(p);
        }
        auto e = std::make_unique<T>();
        e->name = name;
        T *raw = e.get();
        owned_.push_back(std::move(e));
        p = raw;
        return *raw;
    }
    auto e = std::make_unique<T>();
    e->name = name;
    T *raw = e.get();
    owned_.push_back(std::move(e));
    list.push_back(raw);
    return *raw;
}

Layer &NewDocument::add_layer(const QString &name, int color, const QString &linetype)
{
    Layer &l = add_entry(layers_, name);
    l.color = color;
    l.linetype = linetype;
    return l;
}

Linetype &NewDocument::add_linetype(const QString &name, const QString &description,
                                    const std::vector<double> &pattern)
{
    Linetype &lt = add_entry(linetypes_, name);
    lt.description = description;
    lt.elements.clear();
    lt.pattern_length = 0.0;
    for (double d : pattern) {
        LinetypeElement el;
        el.length = d;
        lt.elements.push_back(el);
        lt.pattern_length += std::abs(d);
    }
    return lt;
}

TextStyle &NewDocument::add_text_style(const QString &name, const QString &font)
{
    TextStyle &s = add_entry(styles_, name);
    s.font = font;
    return s;
}

DimStyle &NewDocument::add_dimstyle(const QString &name)
{
    return add_entry(dimstyles_, name);
}

AppId &NewDocument::add_appid(const QString &name)
{
    return add_entry(appids_, name);
}

const Layer *NewDocument::layer(const QString &name) const
{
    for (const Layer *l : layers_) {
        if (l->name.compare(name, Qt::CaseInsensitive) == 0)
            return l;
    }
    return nullptr;
}

NewBlock &NewDocument::add_block(const QString &name, Vec3 base_point)
{
    if (block(name) || name.startsWith(QLatin1String("*Model_Space"), Qt::CaseInsensitive) ||
        name.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive))
        throw DXFError(QStringLiteral("block \"%1\" already exists").arg(name));
    blocks_.push_back(std::unique_ptr<NewBlock>(new NewBlock{name, base_point, 0, {}, NewEntitySpace(this)}));
    return *blocks_.back();
}

const NewBlock *NewDocument::block(const QString &name) const
{
    for (const auto &b : blocks_) {
        if (b->name.compare(name, Qt::CaseInsensitive) == 0)
            return b.get();
    }
    return nullptr;
}

void NewDocument::standard_setup()
{
    // ISO-sized patterns in drawing units of millimetres.
    add_linetype(QStringLiteral("DASHED"), QStringLiteral("Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _"),
                 {12.7, -6.35});
    add_linetype(QStringLiteral("HIDDEN"), QStringLiteral("Hidden __ __ __ __ __ __ __ __ __ __ __ __ __ __"),
                 {6.35, -3.175});
    add_linetype(QStringLiteral("CENTER"), QStringLiteral("Center ____ _ ____ _ ____ _ ____ _ ____ _ ____"),
                 {31.75, -6.35, 6.35, -6.35});
    add_linetype(QStringLiteral("DASHDOT"), QStringLiteral("Dash dot __ . __ . __ . __ . __ . __ . __ . __"),
                 {12.7, -6.35, 0.0, -6.35});
    add_linetype(QStringLiteral("DOT"), QStringLiteral("Dot . . . . . . . . . . . . . . . . . . . . . . . ."),
                 {0.0, -6.35});
    add_linetype(QStringLiteral("PHANTOM"), QStringLiteral("Phantom ______  __  __  ______  __  __  ______"),
                 {31.75, -6.35, 6.35, -6.35, 6.35, -6.35});
    add_linetype(QStringLiteral("DIVIDE"), QStringLiteral("Divide ____ . . ____ . . ____ . . ____ . . ____"),
                 {12.7, -6.35, 0.0, -6.35, 0.0, -6.35});
    add_linetype(QStringLiteral("BORDER"), QStringLiteral("Border __ __ . __ __ . __ __ . __ __ . __ __ ."),
                 {12.7, -6.35, 12.7, -6.35, 0.0, -6.35});
    add_text_style(QStringLiteral("ARIAL"), QStringLiteral("arial.ttf"));
    add_text_style(QStringLiteral("ISOCPEUR"), QStringLiteral("isocpeur.ttf"));
    DimStyle &iso = add_dimstyle(QStringLiteral("ISO-25"));
    iso.vars.set(QStringLiteral("DIMASZ"), 2.5);
    iso.vars.set(QStringLiteral("DIMEXO"), 0.625);
    iso.vars.set(QStringLiteral("DIMEXE"), 1.25);
    iso.vars.set(QStringLiteral("DIMTXT"), 2.5);
    iso.vars.set(QStringLiteral("DIMGAP"), 0.625);
    iso.vars.set(QStringLiteral("DIMDEC"), 2);
    iso.vars.set(QStringLiteral("DIMTAD"), 1);
    iso.vars.set(QStringLiteral("DIMTIH"), 0);
    iso.vars.set(QStringLiteral("DIMTOH"), 0);
    iso.vars.set(QStringLiteral("DIMDSEP"), int('.'));
    iso.vars.set(QStringLiteral("DIMLFAC"), 1.0);
}

} // namespace dxf
