#pragma once
// The block definitions of a loaded DXF drawing as the view model reads them:
// each entity of a block turned into a Prvok (type, layer, own linetype and
// the geometry of its type), in stored order, block coordinates unchanged.
#include "readers/common/dxf_diery_pohlad.h"

#include <map>
#include <memory>

namespace dxf {
class Document;
class Entity;
} // namespace dxf

namespace dxf_diery {

Prvok prvok_z_entity(const dxf::Entity &e);

// One reading's view of a document's blocks; converted blocks are kept for
// the life of this object. The document must outlive it and stay unchanged.
class BlokyDokumentu : public ZdrojBlokov
{
public:
    explicit BlokyDokumentu(const dxf::Document &doc) : doc_(doc) {}
    QStringList mena_blokov() const override;
    const std::vector<Prvok> *blok(const QString &meno) const override;
    // Extents through the loader's budgeted bounding box (ChybaZlozitosti
    // passes through when the drawing's work budget is spent).
    std::optional<std::pair<double, double>> rozsah_x(const Prvok &e) const override;
    // Through the module's _ents of the document: a missing block fails with
    // the DXF library's look-up error.
    std::vector<Prvok> rozvin(const QString &meno) const override;

private:
    const dxf::Document &doc_;
    mutable std::map<QString, std::unique_ptr<std::vector<Prvok>>> hotove_;
};

} // namespace dxf_diery
