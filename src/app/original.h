#pragma once
// The view of a source drawing: the loaded document that every part of one
// drawing shares, the file the user opened, the kind of the drawing, the
// blocks that hold each part's views, and the scenes drawn from them.
//
// Threads: the record is made on the loading worker's thread (or the GUI
// thread for a re-read); its scenes are drawn and cached on the GUI thread
// only. Drawing a scene holds the document's lock and the record's own lock:
// the part's view blocks are inserted into the shared model space for the
// length of one drawing and deleted again.
#include "dxf/frontend/frontend.h"
#include "loading/dxf_diely.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class QGraphicsScene;

namespace tekla_dxf {
struct MapaPohladov;
}


namespace obrazok_originalu {

// Dark theme: white lines on black. Read whenever something is drawn; the
// window's theme switch sets it and empties the scene caches.
inline std::atomic<bool> TMAVA{false};

// A scene that shows `text` as an error, upright in the y-flipped pane.
std::shared_ptr<QGraphicsScene> chybova_scena(const QString &text);

// The drawing configuration: monochrome (white on black when dark, black on
// white otherwise), minimum line width 0.18 (1/300 inch).
dxf::RenderConfig konfiguracia();

// Draws the model space of `doc` into `backend` through the budgeted front
// end with konfiguracia(), WIPEOUT masks hidden; `filter` picks top-level
// entities (all when empty). `cesta` names the drawing in the budget's
// message. The caller holds the document's lock.
void kresli(const dxf::Document &doc, dxf::Backend &backend, bool finalize, const QString &cesta,
            const std::function<bool(const dxf::Entity &)> &filter = {});

// The blocks of a HiCAD part's views: the views labelled `pozicia`, then the
// unlabelled views just below the first of them (more than half their width
// over it, their top less than 400 units below its bottom and less than 1
// above); for each, the first block named VIEW_<n>_ and the first named
// _ANS<n, at least 4 digits>_. `names`: upper-case name -> stored name.
QStringList bloky_hicad(const std::vector<dxf_diely::Pohlad> &views,
                        const std::vector<std::pair<QString, QString>> &names, const QString &pozicia);

// The heading blocks of a Tekla sheet: for every model-space reference of a
// block named "Unknown-…" whose joined texts hold "Pos. <position>," the block
// name under that position (twice when inserted twice), in model-space order.
std::map<QString, QStringList> nadpisy_tekla(const dxf::Document &doc);

// The blocks of a Tekla part's views: the views whose mark names `pozicia`
// (whole-assembly views left out when the part has a detail of its own),
// else the first assembly view of `montaz`; then the position's headings.
QStringList bloky_tekla(const tekla_dxf::MapaPohladov &views, const std::map<QString, QStringList> &nadpisy,
                        const QString &pozicia, const QStringList &montaz);

} // namespace obrazok_originalu

namespace app {

class Original
{
public:
    // Loads the drawing at `path` through the loader (its cache, its fuse)
    // and indexes its views; throws what the loader or a reader throws.
    explicit Original(const QString &path);
    ~Original();
    Original(const Original &) = delete;
    Original &operator=(const Original &) = delete;

    // The file the document was read from (for a DWG drawing the temporary DXF).
    QString path;
    // The file the user chose; equal to `path` after construction, the DWG
    // file for a converted DWG drawing.
    QString zdroj;
    // The loaded document, shared with the loader's cache. Whoever reads it
    // while a worker may still hold it takes dokument->mutex().
    std::shared_ptr<dxf::Document> dokument;

    // Block names: upper-case form -> name as stored, in the document's order.
    std::vector<std::pair<QString, QString>> _names;
    bool bocad = false;
    bool tekla = false;
    bool plochy = false;
    // HiCAD and other drawings: the views of the VIEW_ blocks.
    std::vector<dxf_diely::Pohlad> views;
    // Tekla exports: the views by number, and position -> heading blocks.
    std::shared_ptr<const tekla_dxf::MapaPohladov> _tviews;
    std::map<QString, QStringList> _tnadpisy;

    // The blocks that hold the views of position `pozicia`, in drawing order.
    // Empty when none is known (the scene then falls back to the whole drawing).
    QStringList _bloky(const QString &pozicia, const QStringList &montaz = {}) const;

    // The scene of a part's cut-out, cached per position (GUI thread only).
    // `cely` (when given) tells whether the part's views were not found and
    // the scene shows the whole drawing instead. Throws what drawing throws;
    // nothing is cached then.
    std::shared_ptr<QGraphicsScene> scena(const QString &pozicia, const QStringList &montaz = {},
                                          bool *cely = nullptr) const;
    // Drops every cached scene (theme switch).
    void vycisti_cache() const;

private:
    struct Zaznam
    {
        std::shared_ptr<QGraphicsScene> scena;
        bool cely = false;
    };
    // Draws the part's view blocks with `backend`; false when it has none.
    bool _kresli(dxf::Backend &backend, const QString &pozicia, const QStringList &montaz) const;

    mutable std::map<QString, Zaznam> _cache; // GUI thread only
    mutable std::mutex _lock;
};

} // namespace app
