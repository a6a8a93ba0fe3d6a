// The recovering DXF reader: any input gives a document with its layouts.
#include "dxf/dxf.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto r = dxf::recover::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!r.doc || r.doc->layouts().empty())
        std::abort();
    for (const dxf::Layout *l : r.doc->layouts())
        (void)l->entities().size();
    return 0;
}
