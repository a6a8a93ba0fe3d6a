#include "part/dxf_diery.h"

#include "dxf/entities/document.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/layouts.h"

namespace dxf_diery {

namespace {
void rozvin(const dxf::Document &doc, const QString &name, std::vector<const dxf::Entity *> &out)
{
    const dxf::BlockLayout &blok = doc.block_at(name);
    for (const dxf::Entity *e : blok) {
        if (const auto *ins = e->as<dxf::Insert>())
            rozvin(doc, ins->name, out);
        else
            out.push_back(e);
    }
}
} // namespace

std::vector<const dxf::Entity *> _ents(const dxf::Document &doc, const QString &name)
{
    std::vector<const dxf::Entity *> out;
    rozvin(doc, name, out);
    return out;
}

} // namespace dxf_diery
