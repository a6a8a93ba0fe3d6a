// The low-level tag loader.
//
// A DXF file is a sequence of (group code, value) tags. load_tags() reads ASCII
// or binary DXF (told apart by the binary sentinel) into a TagStore: one compact
// Tag record per tag pointing at the value bytes (the file bytes themselves for
// ASCII; an arena of text values for binary), so that loading does no heap
// allocation per tag. Values stay raw bytes in the file's encoding until a
// caller converts them (parse_real, parse_int, Codec::decode).
//
// Comments (group code 999) are dropped; reading stops at (0, EOF).
#pragma once

#include "dxf/tags/types.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace dxf {

struct Tag
{
    std::int32_t code = 0;
    std::uint32_t offset = 0; // value bytes in TagStore::bytes
    std::uint32_t length = 0;
};

struct TagStore
{
    QByteArray bytes;
    std::vector<Tag> tags;
    bool binary = false;

    std::string_view value(const Tag &t) const { return {bytes.constData() + t.offset, t.length}; }
    std::string_view value(std::size_t i) const { return value(tags[i]); }
    // Appends a tag whose value is not in the file (binary DXF).
    void add(int code, std::string_view value);
    // Line number of the group code of tag i in an ASCII file, else 0. Only
    // messages ask for it: the lines are counted from the bytes on first use
    // (safe from several threads) instead of being stored with every tag.
    std::uint32_t line(std::size_t i) const;

private:
    struct Lines
    {
        std::once_flag counted;
        std::vector<std::uint32_t> newlines; // offsets of the '\n' bytes
    };
    std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
};

inline constexpr int MAX_GROUP_CODE = 1071;

// Reads all tags. Strict mode throws NotDXFError when the data does not start
// like a DXF file and DXFStructureError on malformed tags; recover mode skips
// what it cannot read and appends an English sentence per repair to *messages.
// The largest DXF data read: tag records keep 32-bit offsets.
inline constexpr std::uint64_t MAX_DXF_BYTES = 0x7FFFFFFEu;
TagStore load_tags(QByteArray data, bool recover, QStringList *messages = nullptr);

bool is_binary_dxf(const QByteArray &data);

// Value conversions of raw tag values. Leading/trailing blanks are ignored.
std::optional<double> parse_real(std::string_view s);
std::optional<std::int64_t> parse_int(std::string_view s);
// Like C's strtod/strtoll: the longest valid number at the start of s after
// blanks (e.g. "47.11xyz" -> 47.11); nullopt when there is none.
std::optional<double> salvage_real(std::string_view s);
std::optional<std::int64_t> salvage_int(std::string_view s);
// Hexadecimal handle; nullopt for empty or invalid text.
std::optional<Handle> parse_handle(std::string_view s);

std::string_view trimmed(std::string_view s);

} // namespace dxf
