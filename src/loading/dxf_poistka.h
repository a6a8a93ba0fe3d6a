#pragma once
// Block-bomb fuse and work budget.
//
// skontroluj() counts, without expanding anything, how many entities the block
// references of a freshly read drawing would create, and refuses a drawing
// that would nest blocks too deep, repeat a MINSERT too often, grow beyond
// MAX_ENTIT entities in one layout or reference itself. Rozpocet is the second
// fuse for everything that really expands blocks (bounding boxes, drawing):
// a tick per expanded entity and a time limit.
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dxf/frontend/frontend.h"
#include "dxf/geometry/bbox.h"

namespace dxf {
class Document;
class DXFObject;
class Entity;
class BlockLayout;
} // namespace dxf

namespace dxf_poistka {

// A drawing that cannot be opened or converted; what() is the finished
// message for the user (translated, placeholders filled), UTF-8. The loader's
// own refusals derive from it, so it sits on the loader's floor.
class ChybaPrevodu : public std::runtime_error
{
public:
    explicit ChybaPrevodu(const QString &sprava) : std::runtime_error(sprava.toStdString()) {}
    QString sprava() const { return QString::fromUtf8(what()); }
};

// Výkres je príliš zložitý (vnorené bloky) alebo poškodený (cyklus v blokoch) — neotvára sa.
class ChybaZlozitosti : public ChybaPrevodu
{
public:
    using ChybaPrevodu::ChybaPrevodu;
};

// ------------------------------------------------------------------ limits
inline constexpr int MAX_HLBKA = 16;
inline constexpr std::int64_t MAX_ENTIT = 250000;
inline constexpr std::int64_t MAX_MINSERT = 10000;
// `_POCET_SIPOK`: multiplicity of each block of a dimension or multileader style.
inline constexpr std::int64_t POCET_SIPOK_ = 2;

// One referenced block with its multiplicity (rows x columns of an INSERT,
// POCET_SIPOK_ for a style's block, else 1). Blocks are told apart by the
// identity of the library's block object, never by name.
struct Odkaz
{
    const dxf::BlockLayout *blok = nullptr;
    std::int64_t nasobnost = 1;
    bool operator==(const Odkaz &) const = default;
};

// Refuses the drawing with ChybaZlozitosti when a limit is passed. `nazov`:
// the drawing's path (only its file name goes into the message), or empty.
void skontroluj(const dxf::Document &doc, const QString &nazov = {});

// Refuses, as skontroluj does, when one of `bloky` inserted once would pass a
// limit. For readers that walk blocks nothing needs to insert (the view blocks
// of a part sheet), which the count of the layouts never reaches.
void skontroluj_bloky(const dxf::Document &doc, const std::vector<const dxf::BlockLayout *> &bloky,
                      const QString &nazov = {});

// The largest, over all layouts, of the number of entities that expanding the
// layout's reference entities would create (the layout's own plain entities
// not included). Raises as skontroluj; `nazov` goes into the messages as given.
std::int64_t spocitaj(const dxf::Document &doc, const QString &nazov = {}, int max_hlbka = MAX_HLBKA,
                      std::int64_t max_entit = MAX_ENTIT, std::int64_t max_minsert = MAX_MINSERT);

// The blocks that expanding `e` expands, in order, with their multiplicity.
std::vector<Odkaz> odkazy(const dxf::Document &doc, const dxf::Entity &e);

// ------------------------------------------------------------------ work budget
inline constexpr std::int64_t MAX_PRIMITIV = 500000;
inline constexpr double MAX_CAS_S = 120.0;

// Seconds of a monotonic clock.
using Hodiny = std::function<double()>;
double monotonne_hodiny();

// The work budget of one expanding operation: counts ticks and, at every
// 256th tick, compares the elapsed time of its clock with the limit.
class Rozpocet
{
public:
    // `hodiny` absent: the system's monotonic clock (tests inject their own).
    explicit Rozpocet(QString nazov = {}, std::optional<std::int64_t> max_poloziek = {},
                      std::optional<double> max_cas_s = {}, Hodiny hodiny = {});

    // Counts n items; throws ChybaZlozitosti when the budget is exceeded.
    void tik(std::int64_t n = 1)
    {
        pocet += n;
        if (pocet > max_poloziek || ((pocet & 255) == 0 && cas_() - zaciatok > max_cas_s))
            prekroceny();
    }
    // A fresh budget with the name, limits and clock of this one (count 0,
    // clock restarted).
    Rozpocet znova() const { return Rozpocet(nazov, max_poloziek, max_cas_s, cas_); }
    const Hodiny &hodiny() const { return cas_; }

private:
    Hodiny cas_; // `_cas`
public:
    QString nazov;
    std::int64_t max_poloziek = MAX_PRIMITIV;
    double max_cas_s = MAX_CAS_S;
    std::int64_t pocet = 0;
    double zaciatok = 0.0;

private:
    [[noreturn]] void prekroceny() const;
};

// Memo key (QString) of the path a document was read from. The loader sets it;
// the budget's messages name the drawing by it.
inline const QString MEMO_CESTA = QStringLiteral("zolvirt.cesta");

// The extents of `entities` with every block reference expanded, under a work
// budget: `rozpocet` when given (it keeps counting across calls), else a new
// default budget named `nazov` or, when that is empty, after the file of the
// first entity's document. One tick per entity the expansion delivers.
// Throws ChybaZlozitosti when the budget is spent; the caller holds the
// document's lock.
dxf::BoundingBox bbox_extents(const std::vector<const dxf::Entity *> &entities, bool fast = false,
                              const QString &nazov = {}, Rozpocet *rozpocet = nullptr);

// Explodes the block references `odkazy` of `doc` in one sweep (see
// dxf::explode_all) under the budget: one tick per entity the explosion
// makes. References that cannot be exploded stay. Throws ChybaZlozitosti when
// the budget is spent; the document is then unchanged. The caller holds the
// document's lock. Returns the handles of the new entities.
std::vector<std::uint64_t> rozloz(dxf::Document &doc, const std::vector<std::uint64_t> &odkazy,
                                  Rozpocet &rozpocet);

// The drawing front end under a work budget: every drawn entity, top-level
// or expanded from a block, counts one tick; each draw_layout() starts a
// fresh budget with the name and limits of the current one. ChybaZlozitosti
// thrown by a tick leaves draw_layout() to its caller.
class FrontendSRozpoctom : public dxf::Frontend
{
public:
    FrontendSRozpoctom(const dxf::RenderContext &ctx, dxf::Backend &backend, dxf::RenderConfig config,
                       Rozpocet rozpocet_)
        : dxf::Frontend(ctx, backend, std::move(config)), rozpocet(std::move(rozpocet_))
    {}
    void draw_layout(const dxf::Layout &layout, bool finalize = true, const Filter &filter = {}) override;
    void draw_entity(const dxf::Entity &e, const dxf::Properties &properties) override;

    Rozpocet rozpocet;
};

// A front end on `ctx` and `backend` (config absent: the library's defaults)
// with the budget `rozpocet`, or a default budget named `nazov`.
std::unique_ptr<FrontendSRozpoctom> frontend(const dxf::RenderContext &ctx, dxf::Backend &backend,
                                             std::optional<dxf::RenderConfig> config = {},
                                             const QString &nazov = {},
                                             std::optional<Rozpocet> rozpocet = {});

// -------------------------------------------------------- reachable by tests
namespace detail {

// (plain entities, reference entities with their reference lists) of a layout
// or block, in stored order.
struct Obsah
{
    std::int64_t ploche = 0;
    std::vector<std::pair<const dxf::Entity *, std::vector<Odkaz>>> odk;
};
Obsah _obsah(const dxf::Document &doc, const std::vector<const dxf::Entity *> &kontajner);
// (rows, columns) of an INSERT, each at least 1.
std::pair<std::int64_t, std::int64_t> _pole(const dxf::Entity &e);
// The blocks that `objekt` (an entity or a style) names through the library's
// referenced-blocks protocol; empty when it offers none.
std::vector<const dxf::BlockLayout *> _bloky_protokolu(const dxf::Document &doc,
                                                       const dxf::DXFObject &objekt);
// The block owned by the BLOCK_RECORD entry with this handle, or nullptr.
const dxf::BlockLayout *_blok_podla_handle(const dxf::Document &doc, std::uint64_t handle);
// The file name of a path (after the last / or \ and a drive prefix).
QString meno_suboru(const QString &cesta);

QString _text_entit(const QString &meno, std::int64_t maximum);
QString _text_hlbka(const QString &meno, std::int64_t maximum);
QString _text_minsert(const QString &meno, std::int64_t r, std::int64_t c, std::int64_t maximum);
QString _text_cyklus(const QString &meno, const QString &blok, const QString &cesta);
QString _text_rozpocet(const QString &meno);
// The file name of the drawing of the first entity; "" when it is not known.
QString _nazov_vykresu(const std::vector<const dxf::Entity *> &entities);

} // namespace detail

} // namespace dxf_poistka
