// The NC1 reader on any bytes: decoded as a file is, then parsed. The reader
// returns a part for every text; an exception is a fault.
#include "services/dstv_draw/parser.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto part = dstv_draw::parser::parse_text(dstv_draw::parser::decode_nc1_bytes(bytes));
    (void)part.warnings.size();
    return 0;
}
