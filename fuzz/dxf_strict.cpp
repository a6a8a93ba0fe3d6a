// The strict DXF reader: any input is read or refused with a DXF error.
#include "dxf/dxf.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const auto doc = dxf::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        (void)doc->modelspace().size();
    } catch (const dxf::DXFError &) {
    }
    return 0;
}
