// dxf::NewDocument: a drawing being put together for writing.
//
// Two ways in:
//   - from scratch: NewDocument doc(DxfVersion::R2000); doc.add_layer(...);
//     doc.modelspace().add_line(...); dxf::save(doc, path);
//   - from a read document: NewDocument::from_document(read_doc, version)
//     refers to the read document's tables and entities (which must outlive it)
//     and writes them again in the chosen version.
//
// Entities and table entries are the library's own classes (dxf::Line,
// dxf::Layer, ...) with their public members; whatever the NewDocument makes
// it owns. Handles and owners are not kept here: the writer gives every object
// a fresh handle when it writes the file, so a written file is always
// consistent.
//
// Every new document has the standard content a DXF reader expects: linetypes
// ByBlock, ByLayer and Continuous, layer "0", text style "Standard", dimension
// style "Standard", application id "ACAD" and the active viewport "*Active";
// standard_setup() adds the usual linetypes (DASHED, HIDDEN, CENTER, ...) and
// a few text and dimension styles.
#pragma once

#include "dxf/entities/document.h"
#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_curve.h"
#include "dxf/entities/entities_hatch.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/entities/entities_text.h"

#include <memory>
#include <vector>

namespace dxf {

enum class DxfVersion { R2000, R2010 };

QString version_code(DxfVersion v); // "AC1015", "AC1024"

class NewDocument;

// The entities of the model space, the paper space or a block, in order.
class NewEntitySpace
{
public:
    const std::vector<const Entity *> &entities() const { return entities_; }
    std::size_t size() const { return entities_.size(); }

    // Takes ownership of a new entity and appends it.
    template <class T> T &add(std::unique_ptr<T> e)
    {
        T &ref = *e;
        append_owned(std::move(e));
        return ref;
    }
    // Appends an entity that someone else owns (a read document's entity);
    // it must outlive the NewDocument.
    void add_reference(const Entity *e) { entities_.push_back(e); }

    Line &add_line(Vec3 start, Vec3 end, const QString &layer = QStringLiteral("0"));
    Point &add_point(Vec3 location, const QString &layer = QStringLiteral("0"));
    Circle &add_circle(Vec3 center, double radius, const QString &layer = QStringLiteral("0"));
    Arc &add_arc(Vec3 center, double radius, double start_angle, double end_angle,
                 const QString &layer = QStringLiteral("0"));
    // Vertices (x, y, bulge): bulge is tan(angle/4) of the arc to the next vertex.
    LWPolyline &add_lwpolyline(const std::vector<LWVertex> &vertices, bool closed,
                               const QString &layer = QStringLiteral("0"));
    Text &add_text(const QString &text, Vec3 insert, double height,
                   const QString &layer = QStringLiteral("0"));
    // Aligned text: halign 0 left, 1 center, 2 right, 4 middle; valign 0 baseline,
    // 1 bottom, 2 middle, 3 top. The text stands at `align_point`.
    Text &add_aligned_text(const QString &text, Vec3 align_point, double height, int halign, int valign,
                           const QString &layer = QStringLiteral("0"));
    MText &add_mtext(const QString &text, Vec3 insert, double char_height,
                     const QString &layer = QStringLiteral("0"));
    Insert &add_insert(const QString &block_name, Vec3 insert, const QString &layer = QStringLiteral("0"));
    // A rotated linear dimension (angle in degrees: 0 horizontal, 90 vertical)
    // measuring p1-p2 with its dimension line through `line_point`. No graphics
    // block is made unless the caller names one: readers that use the entity's
    // points and text take it as it is.
    Dimension &add_linear_dim(Vec3 line_point, Vec3 p1, Vec3 p2, double angle, const QString &text = {},
                              const QString &layer = QStringLiteral("0"));

private:
    friend class NewDocument;
    explicit NewEntitySpace(NewDocument *doc) : doc_(doc) {}
    void append_owned(std::unique_ptr<Entity> e);
    NewDocument *doc_;
    std::vector<const Entity *> entities_;
};

struct NewBlock
{
    QString name;
    Vec3 base_point;
    int flags = 0; // 1 anonymous
    QString description;
    NewEntitySpace entities;
};

// The view of the active model-space viewport.
struct ActiveView
{
    Vec3 center;
    double height = 1000.0;
    double aspect_ratio = 1.8;
};

class NewDocument
{
public:
    explicit NewDocument(DxfVersion version = DxfVersion::R2000);
    ~NewDocument();
    NewDocument(const NewDocument &) = delete;
    NewDocument &operator=(const NewDocument &) = delete;

    // Refers to the tables, blocks and entities of `doc` (model space and its
    // first paper-space layout) and keeps its code page. Entity types the
    // writer does not know (see writer.h) are left out when written. `doc`
    // must outlive the result.
    static std::unique_ptr<NewDocument> from_document(const Document &doc, DxfVersion version);

    DxfVersion version() const { return version_; }

    // Windows code page of the text of an R2000 file ($DWGCODEPAGE): 1252 by
    // default; 874 and 1250..1258 can be chosen (others are ignored). R2010
    // files are always UTF-8.
    int codepage() const { return codepage_; }
    void set_codepage(int cp);

    // Adds the usual linetypes (DASHED, HIDDEN, CENTER, DASHDOT, DOT, PHANTOM,
    // DIVIDE, BORDER in millimetre sizes), text styles and dimension styles.
    void standard_setup();

    // Header variables: set (replacing an earlier value of the same name) with
    // the group code of the value. "$ACADVER", "$HANDSEED" and "$DWGCODEPAGE"
    // are always written by the writer itself.
    void set_header(const QString &name, int code,
                    const std::variant<QString, double, std::int64_t, Vec3> &value);
    void set_header_int(const QString &name, std::int64_t value, int code = 70);
    void set_header_real(const QString &name, double value, int code = 40);
    void set_header_point(const QString &name, Vec3 value, int code = 10);
    void set_header_text(const QString &name, const QString &value, int code = 1);
    const std::vector<std::pair<QString, HeaderValue>> &header() const { return header_; }
    const HeaderValue *header_var(const QString &name) const;

    // Table entries. add_* return the entry, new or (same name, any case) the
    // existing one when it is owned here; a referenced entry of the same name
    // is replaced by a new one.
    Layer &add_layer(const QString &name, int color = 7,
                     const QString &linetype = QStringLiteral("Continuous"));
    // Pattern: > 0 dash, < 0 gap, 0 dot; the total length is the sum of the
    // absolute values.
    Linetype &add_linetype(const QString &name, const QString &description,
                           const std::vector<double> &pattern);
    TextStyle &add_text_style(const QString &name, const QString &font = QStringLiteral("txt"));
    DimStyle &add_dimstyle(const QString &name);
    AppId &add_appid(const QString &name);

    const std::vector<const Layer *> &layers() const { return layers_; }
    const std::vector<const Linetype *> &linetypes() const { return linetypes_; }
    const std::vector<const TextStyle *> &text_styles() const { return styles_; }
    const std::vector<const DimStyle *> &dimstyles() const { return dimstyles_; }
    const std::vector<const AppId *> &appids() const { return appids_; }
    const Layer *layer(const QString &name) const;

    NewEntitySpace &modelspace() { return modelspace_; }
    const NewEntitySpace &modelspace() const { return modelspace_; }
    NewEntitySpace &paperspace() { return paperspace_; }
    const NewEntitySpace &paperspace() const { return paperspace_; }

    // A new block definition (throws DXFError when the name exists).
    NewBlock &add_block(const QString &name, Vec3 base_point = {});
    const std::vector<std::unique_ptr<NewBlock>> &blocks() const { return blocks_; }
    const NewBlock *block(const QString &name) const;

    ActiveView &active_view() { return active_view_; }
    const ActiveView &active_view() const { return active_view_; }

private:
    friend class NewEntitySpace;
    template <class T> T &add_entry(std::vector<const T *> &list, const QString &name);
    DxfVersion version_;
    int codepage_ = 1252;
    std::vector<std::pair<QString, HeaderValue>> header_;
    std::vector<std::unique_ptr<DXFObject>> owned_;
    std::vector<const Layer *> layers_;
    std::vector<const Linetype *> linetypes_;
    std::vector<const TextStyle *> styles_;
    std::vector<const DimStyle *> dimstyles_;
    std::vector<const AppId *> appids_;
    NewEntitySpace modelspace_{this};
    NewEntitySpace paperspace_{this};
    std::vector<std::unique_ptr<NewBlock>> blocks_;
    ActiveView active_view_;
};

} // namespace dxf
