// Virtual entities, recursive decomposition, the work-budget hook and the
// referenced-blocks protocol.
//
// Virtual entities are free-standing copies (see clone_entity) placed where
// the drawing shows them; they keep their own properties (BYBLOCK stays
// BYBLOCK, layer "0" stays "0"), as in the block definition.
//
//  virtual_entities(doc, e)   one level of expansion of a block-carrying
//                             entity, in stored order:
//    INSERT      the block's entities (ATTDEF left out) transformed by the
//                insert's placement; nested INSERTs come back as transformed
//                INSERTs (or, when a shear makes that impossible, expanded);
//                CIRCLE/ARC under non-uniform scaling become ELLIPSEs, bulged
//                polylines become LINE/ARC/ELLIPSE pieces. A MINSERT gives the
//                INSERTs of its grid. Attached ATTRIBs are not included (see
//                decomposition and explode).
//    DIMENSION   the entities of its graphics block (moved by its insertion
//                point, code 12, and by any later transformation).
//    LEADER      one LINE per segment (a SPLINE for a spline path) and, with
//                an arrow head, an INSERT of the arrow block named by its
//                dimension style (DIMLDRBLK) scaled by DIMASZ x DIMSCALE,
//                or a SOLID "closed filled" arrow when the style names none.
//    ACAD_TABLE  the entities of its anonymous block, placed like an INSERT.
//    ARC_DIMENSION, LARGE_RADIAL_DIMENSION (kept as plain entities by the
//                document model): the entities of their graphics block.
//    MULTILEADER (a plain entity too, read from its tags): its MTEXT or an
//                INSERT of its content block, per leader line an arrow (an
//                INSERT of the arrow block of the line, the entity or its
//                style, else a SOLID "closed filled" arrow) and LINEs from
//                the arrow's end through the vertices to the landing and
//                dogleg (a SPLINE through them for a spline leader).
//    anything else: nothing (is_block_carrier() is false).
//
//  Decomposition              a lazy, ordered, depth-first walk over a set of
//                             entities that replaces every block carrier by
//                             what it expands into, at any depth; INSERTs
//                             deliver their ATTRIBs first. Memory holds one
//                             level of virtual copies per nesting depth.
//                             Each delivered entity comes with the properties
//                             it is drawn with: BYBLOCK colour, linetype and
//                             lineweight taken from the block reference that
//                             holds it, and layer "0" taken as the layer of
//                             that reference (the usual CAD rules).
//
// Budget: Decomposition calls budget->tick() once for every entity it
// delivers, before delivering it; a tick that throws stops the walk before the
// next entity is made.
//
// Referenced blocks: referenced_blocks() lists the handles of the
// BLOCK_RECORD entries whose blocks virtual_entities() (and so decomposition,
// bounding boxes and drawing) expands for an entity or a style.
#pragma once

#include "dxf/entities/document.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/geometry/math.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace dxf {

// ---- Work budget -----------------------------------------------------------------

class WorkBudget
{
public:
    virtual ~WorkBudget() = default;
    // One unit of work; throws to stop the operation.
    virtual void tick() = 0;
};

// A budget of a count and a time limit. The clock (seconds, monotonic) is read
// at every 256th tick only; `exceeded` is called (and must throw) when the
// count passes `max_items` or the elapsed time passes `max_seconds`.
class LimitedWorkBudget : public WorkBudget
{
public:
    using Clock = std::function<double()>;
    static double monotonic_seconds();
    LimitedWorkBudget(long long max_items, double max_seconds, std::function<void()> exceeded,
                      Clock clock = &LimitedWorkBudget::monotonic_seconds);
    void tick() override;
    long long count() const { return count_; }
    double start() const { return start_; }

private:
    Clock clock_;
    std::function<void()> exceeded_;
    long long max_items_;
    double max_seconds_;
    long long count_ = 0;
    double start_ = 0.0;
};

// ---- Virtual entities -------------------------------------------------------------

using EntityList = std::vector<std::unique_ptr<Entity>>;

bool is_block_carrier(const Entity &e);
// The block a carrier expands (nullptr when none or missing).
const BlockLayout *carried_block(const Document &doc, const Entity &e);
EntityList virtual_entities(const Document &doc, const Entity &e);
// A bulged LWPOLYLINE or 2D POLYLINE as LINE and ARC entities in WCS (3D
// polylines and meshes as LINEs); other entities give nothing.
EntityList polyline_pieces(const Entity &e);
// Boundary of each HATCH path as LWPOLYLINE (polyline paths) or LINE, ARC,
// ELLIPSE and SPLINE entities (edge paths), in WCS.
std::vector<EntityList> hatch_boundary_entities(const Entity &hatch);

// ---- Properties as drawn ---------------------------------------------------------

struct DrawProps
{
    QString layer = QStringLiteral("0");
    int color = BYLAYER;
    std::optional<std::uint32_t> true_color;
    QString linetype = QStringLiteral("BYLAYER");
    int lineweight = LINEWEIGHT_BYLAYER;
    static DrawProps of(const Entity &e);
    // The properties of `e` when it sits in a block referenced by an entity
    // drawn with `parent`.
    static DrawProps inherit(const Entity &e, const DrawProps &parent);
};

// ---- Decomposition --------------------------------------------------------------

struct DecomposedEntity
{
    const Entity *entity = nullptr;    // valid until the next call of next()
    const Entity *top_level = nullptr; // the entity of the input set it came from
    int depth = 0;                     // 0: an entity of the input set itself
    DrawProps props;
};

class Decomposition
{
public:
    Decomposition(const Document &doc, std::vector<const Entity *> entities, WorkBudget *budget = nullptr);
    ~Decomposition();
    Decomposition(const Decomposition &) = delete;
    Decomposition &operator=(const Decomposition &) = delete;
    // The next entity, or nullptr at the end.
    const DecomposedEntity *next();

private:
    struct Frame;
    const Document &doc_;
    WorkBudget *budget_;
    std::vector<std::unique_ptr<Frame>> stack_;
    DecomposedEntity current_;
};

// Calls `f` for every entity of the decomposition, in order.
void decompose(const Document &doc, const std::vector<const Entity *> &entities,
               const std::function<void(const DecomposedEntity &)> &f, WorkBudget *budget = nullptr);

// ---- Referenced blocks protocol ---------------------------------------------------

// Handles of BLOCK_RECORD entries: for an INSERT its block, a DIMENSION its
// graphics block, a LEADER its arrow block, an ACAD_TABLE its block, a
// MULTILEADER its arrow and content blocks; for a DIMSTYLE table entry its
// arrow blocks (DIMBLK, DIMBLK1, DIMBLK2, DIMLDRBLK); for an MLEADERSTYLE
// object its content and arrow blocks. Others: none.
std::vector<Handle> referenced_blocks(const Document &doc, const DXFObject &o);
// The block owned by a BLOCK_RECORD handle, or nullptr.
const BlockLayout *block_by_record(const Document &doc, Handle block_record);

} // namespace dxf
