// What the converter does with a read drawing besides reading it: the fuse,
// then extents, drawing and explosion, each under its work budget. A refusal
// by the fuse or the budget and a DXF error are answers; anything else is a
// fault.
#include "dxf/dxf.h"
#include "dxf/frontend/frontend.h"
#include "loading/dxf_poistka.h"

#include <cstdint>

namespace {

class Nikam : public dxf::Backend
{
public:
    void draw_point(QPointF, const dxf::Properties &) override {}
    void draw_line(QPointF, QPointF, const dxf::Properties &) override {}
    void draw_polyline(const std::vector<QPointF> &, const dxf::Properties &) override {}
    void draw_filled_polygon(const std::vector<QPointF> &, const dxf::Properties &) override {}
    void draw_filled_paths(const std::vector<std::vector<QPointF>> &, const dxf::Properties &) override {}
    void draw_text(const dxf::TextItem &, const dxf::Properties &) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    auto r = dxf::recover::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    dxf::Document &doc = *r.doc;
    try {
        dxf_poistka::skontroluj(doc, QStringLiteral("fuzz.dxf"));
        for (const dxf::Layout *l : doc.layouts())
            (void)dxf_poistka::bbox_extents(l->entities(), false, QStringLiteral("fuzz.dxf"));
        Nikam nikam;
        const dxf::RenderContext ctx(doc);
        auto kreslic = dxf_poistka::frontend(ctx, nikam, std::nullopt, QStringLiteral("fuzz.dxf"));
        for (const dxf::Layout *l : doc.layouts())
            kreslic->draw_layout(*l);
        dxf_poistka::Rozpocet rozpocet(QStringLiteral("fuzz.dxf"));
        for (int prechod = 0; prechod < 3; ++prechod) {
            std::vector<std::uint64_t> odkazy;
            for (const dxf::Entity *e : doc.modelspace().entities())
                if (dxf::is_block_carrier(*e))
                    odkazy.push_back(e->handle);
            if (odkazy.empty() || dxf_poistka::rozloz(doc, odkazy, rozpocet).empty())
                break;
        }
    } catch (const dxf_poistka::ChybaPrevodu &) {
    } catch (const dxf::DXFError &) {
    }
    return 0;
}
