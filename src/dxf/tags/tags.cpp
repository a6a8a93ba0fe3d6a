#include "dxf/tags/tags.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace dxf {

namespace {

const char BINARY_SENTINEL[] = "AutoCAD Binary DXF\r\n\x1a";

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A raw value as shown in messages: printable ASCII, at most 40 characters.
QString shown(std::string_view s)
{
    QString t;
    for (std::size_t i = 0; i < s.size() && i < 40; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        t += (c >= 32 && c < 127) ? QChar(c) : QChar(u'?');
    }
    if (s.size() > 40)
        t += QStringLiteral("...");
    return t;
}

// ---- ASCII ----------------------------------------------------------------

// The line ends of a file in order. DXF lines are a few bytes long, so a
// search per line costs more than the search itself: the bytes are looked at
// sixteen at a time and the line ends of each block kept as bits.
class LineEnds
{
public:
    LineEnds(const char *base, std::size_t size, std::size_t start) : base_(base), size_(size)
    {
        mask_ = block_mask(0) & ~((1u << start) - 1u); // start < 16: lines begin after a byte order mark
    }
    // The next '\n' after the previous one; size when there is none.
    std::size_t next()
    {
        while (mask_ == 0) {
            block_ += 16;
            if (block_ >= size_)
                return size_;
            mask_ = block_mask(block_);
        }
        const std::size_t at = block_ + std::size_t(std::countr_zero(mask_));
        mask_ &= mask_ - 1u;
        return at;
    }

private:
    std::uint32_t block_mask(std::size_t b) const
    {
#if defined(__SSE2__) || defined(_M_X64)
        if (b + 16 <= size_) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base_ + b));
            return std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
        }
#endif
        std::uint32_t m = 0;
        for (std::size_t k = 0; k < 16 && b + k < size_; ++k)
            m |= std::uint32_t(base_[b + k] == '\n') << k;
        return m;
    }
    const char *base_;
    std::size_t size_;
    std::size_t block_ = 0;
    std::uint32_t mask_ = 0;
};

// Group codes are short unsigned numbers between blanks: parsed by hand, the
// general parser only for what looks unusual.
std::optional<std::int64_t> parse_group_code(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    std::int64_t v = 0;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && digits < 6) {
        v = v * 10 + (s[i] - '0');
        ++i;
        ++digits;
    }
    if (digits > 0 && i == s.size())
        return v;
    return parse_int(s);
}

TagStore load_ascii(QByteArray data, bool recover, QStringList *messages)
{
    TagStore store;
    store.bytes = std::move(data);
    const char *const base = store.bytes.constData();
    const std::size_t size = std::size_t(store.bytes.size());
    store.tags.reserve(size / 9);

    std::size_t pos = 0;
    if (size >= 3 && std::memcmp(base, "\xEF\xBB\xBF", 3) == 0)
        pos = 3; // UTF-8 byte order mark
    std::uint32_t line = 1;
    bool first = true;

    // One line: [pos, end) without the line ending; advances pos past it.
    LineEnds ends(base, size, pos);
    auto next_line = [&](std::size_t &b, std::size_t &e) -> bool {
        if (pos >= size)
            return false;
        const std::size_t stop = ends.next();
        b = pos;
        e = stop;
        if (e > b && base[e - 1] == '\r')
            --e;
        pos = stop < size ? stop + 1 : size;
        return true;
    };

    std::size_t cb, ce, vb, ve;
    while (next_line(cb, ce)) {
        const std::uint32_t code_line = line++;
        const std::string_view code_text(base + cb, ce - cb);
        auto code = parse_group_code(code_text);
        if (!code || *code < 0 || *code > MAX_GROUP_CODE) {
            if (!recover) {
                if (first)
                    throw NotDXFError(QStringLiteral("not a DXF file: invalid group code \"%1\" at line %2")
                                          .arg(shown(code_text))
                                          .arg(code_line));
                throw DXFStructureError(QStringLiteral("invalid group code \"%1\" at line %2")
                                            .arg(shown(code_text))
                                            .arg(code_line));
            }
            if (first && code_text.empty() && pos >= size)
                break;
            if (messages)
                messages->append(QStringLiteral("skipped invalid group code \"%1\" at line %2")
                                     .arg(shown(code_text))
                                     .arg(code_line));
            continue; // resynchronise: try the next line as group code
        }
        if (!next_line(vb, ve)) {
            if (!recover)
                throw DXFStructureError(
                    QStringLiteral("premature end of file: no value for group code %1 at line %2")
                        .arg(*code)
                        .arg(code_line));
            if (messages)
                messages->append(QStringLiteral("premature end of file after group code %1 at line %2")
                                     .arg(*code)
                                     .arg(code_line));
            break;
        }
        ++line;
        first = false;
        if (*code == 999)
            continue;
        store.tags.push_back(Tag{std::int32_t(*code), std::uint32_t(vb), std::uint32_t(ve - vb)});
        if (*code == 0 && trimmed(std::string_view(base + vb, ve - vb)) == "EOF")
            break;
    }
    return store;
}

// ---- binary ---------------------------------------------------------------

enum class BinType { Str, Int16, Int32, Int64, Double, Byte, Chunk };

BinType binary_type(int code)
{
    if ((code >= 310 && code <= 319) || code == 1004)
        return BinType::Chunk;
    if (code >= 290 && code <= 299)
        return BinType::Byte;
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070))
        return BinType::Int16;
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 459) || code == 1071)
        return BinType::Int32;
    if (code >= 160 && code <= 169)
        return BinType::Int64;
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
        return BinType::Double;
    return BinType::Str;
}

// The version decides between 1-byte (R12) and 2-byte group codes.
bool binary_is_r12(const QByteArray &data)
{
    const qsizetype at = data.indexOf("$ACADVER", 22);
    if (at < 0 || at > 1024)
        return true;
    qsizetype start = at + 10;
    if (start < data.size() && data[start] != 'A')
        ++start;
    const QByteArray ver = data.mid(start, 6);
    return !(ver.startsWith("AC") && ver > "AC1009");
}

TagStore load_binary(const QByteArray &data, bool recover, QStringList *messages)
{
    TagStore store;
    store.binary = true;
    store.bytes.reserve(data.size() * 2);
    const bool r12 = binary_is_r12(data);
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    const std::size_t size = std::size_t(data.size());
    std::size_t i = 22;
    char buf[64];

    auto truncated = [&](std::size_t at) {
        if (!recover)
            throw DXFStructureError(QStringLiteral("binary DXF truncated at byte %1").arg(at));
        if (messages)
            messages->append(QStringLiteral("binary DXF truncated at byte %1; read up to there").arg(at));
    };

    while (i < size) {
        const std::size_t tag_start = i;
        int code;
        if (r12) {
            if (p[i] == 255) {
                if (i + 3 > size) {
                    truncated(tag_start);
                    break;
                }
                code = p[i + 1] | (p[i + 2] << 8);
                i += 3;
            } else {
                code = p[i];
                i += 1;
            }
        } else {
            if (i + 2 > size) {
                truncated(tag_start);
                break;
            }
            code = p[i] | (p[i + 1] << 8);
            i += 2;
        }
        std::string_view value;
        bool ok = true;
        switch (binary_type(code)) {
        case BinType::Chunk: {
            if (i >= size) {
                ok = false;
                break;
            }
            const std::size_t len = p[i++];
            if (i + len > size) {
                ok = false;
                break;
            }
            static const char hex[] = "0123456789ABCDEF";
            std::string h;
            h.reserve(len * 2);
            for (std::size_t k = 0; k < len; ++k) {
                h.push_back(hex[p[i + k] >> 4]);
                h.push_back(hex[p[i + k] & 15]);
            }
            i += len;
            store.add(code, h);
            continue;
        }
        case BinType::Byte:
        case BinType::Int16:
        case BinType::Int32:
        case BinType::Int64: {
            const BinType t = binary_type(code);
            const std::size_t n = t == BinType::Byte    ? 1
                                  : t == BinType::Int16 ? 2
                                  : t == BinType::Int32 ? 4
                                                        : 8;
            if (i + n > size) {
                ok = false;
                break;
            }
            std::int64_t v = 0;
            if (n == 1) {
                v = p[i];
            } else if (n == 2) {
                std::int16_t x;
                std::memcpy(&x, p + i, 2);
                v = x;
            } else if (n == 4) {
                std::int32_t x;
                std::memcpy(&x, p + i, 4);
                v = x;
            } else {
                std::memcpy(&v, p + i, 8);
            }
            i += n;
            auto r = std::to_chars(buf, buf + sizeof buf, v);
            value = std::string_view(buf, std::size_t(r.ptr - buf));
            break;
        }
        case BinType::Double: {
            if (i + 8 > size) {
                ok = false;
                break;
            }
            double d;
            std::memcpy(&d, p + i, 8);
            i += 8;
            auto r = std::to_chars(buf, buf + sizeof buf, d);
            value = std::string_view(buf, std::size_t(r.ptr - buf));
            break;
        }
        case BinType::Str: {
            const void *z = std::memchr(p + i, 0, size - i);
            if (!z) {
                ok = false;
                break;
            }
            const std::size_t e = std::size_t(static_cast<const unsigned char *>(z) - p);
            value = std::string_view(reinterpret_cast<const char *>(p + i), e - i);
            i = e + 1;
            break;
        }
        }
        if (!ok) {
            truncated(tag_start);
            break;
        }
        if (code == 999)
            continue;
        store.add(code, value);
        if (code == 0 && value == "EOF")
            break;
    }
    return store;
}

template <class T> std::optional<T> parse_number(std::string_view s)
{
    s = trimmed(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return std::nullopt;
    T v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

template <class T> std::optional<T> salvage_number(std::string_view s)
{
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    T v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc())
        return std::nullopt;
    return v;
}

} // namespace

std::uint32_t TagStore::line(std::size_t i) const
{
    if (binary || i >= tags.size())
        return 0;
    std::call_once(lines_->counted, [this] {
        const char *const b = bytes.constData();
        const std::size_t n = std::size_t(bytes.size());
        for (const char *p = b; (p = static_cast<const char *>(std::memchr(p, '\n', n - std::size_t(p - b))));
             ++p)
            lines_->newlines.push_back(std::uint32_t(p - b));
    });
    // The value follows its group code's line: the code's line number is the
    // count of line ends before the value.
    const auto &nl = lines_->newlines;
    return std::uint32_t(std::lower_bound(nl.begin(), nl.end(), tags[i].offset) - nl.begin());
}

void TagStore::add(int code, std::string_view value)
{
    // Tags keep 32-bit offsets into the value bytes: refuse what would wrap.
    if (std::uint64_t(bytes.size()) + value.size() > std::numeric_limits<std::uint32_t>::max())
        throw DXFFileError(QStringLiteral("DXF data is too large to read: its values pass 4 GB"));
    const auto off = std::uint32_t(bytes.size());
    bytes.append(value.data(), qsizetype(value.size()));
    tags.push_back(Tag{code, off, std::uint32_t(value.size())});
}

bool is_binary_dxf(const QByteArray &data)
{
    return data.startsWith(QByteArray::fromRawData(BINARY_SENTINEL, sizeof BINARY_SENTINEL - 1));
}

TagStore load_tags(QByteArray data, bool recover, QStringList *messages)
{
    // Tag records keep 32-bit offsets; binary values are stored as text, about twice their size.
    if (std::uint64_t(data.size()) > MAX_DXF_BYTES)
        throw DXFFileError(QStringLiteral("DXF data of %1 bytes is too large to read").arg(data.size()));
    if (is_binary_dxf(data))
        return load_binary(data, recover, messages);
    return load_ascii(std::move(data), recover, messages);
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back()))
        s.remove_suffix(1);
    return s;
}

namespace {

// Plain decimals ("-12.5", "0.0", "100") with at most 15 digits convert
// exactly: the digits fit a double and so does the power of ten, and one
// correctly rounded division gives the nearest double, the same result as the
// general parser. Everything else (exponents, long mantissas, blanks, "inf")
// goes to the general parser.
std::optional<double> plain_decimal(std::string_view s)
{
    static constexpr double POW10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char *p = s.data();
    const char *const end = p + s.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t m = 0;
    int digits = 0;
    int fraction = -1; // digits after the point, -1 without a point
    for (; p != end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            if (++digits > 15)
                return std::nullopt;
            m = m * 10 + std::uint64_t(c - '0');
            if (fraction >= 0)
                ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    double v = double(m);
    if (fraction > 0)
        v /= POW10[fraction];
    return negative ? -v : v;
}

} // namespace

std::optional<double> parse_real(std::string_view s)
{
    if (auto v = plain_decimal(s))
        return v;
    return parse_number<double>(s);
}

std::optional<std::int64_t> parse_int(std::string_view s)
{
    return parse_number<std::int64_t>(s);
}

std::optional<double> salvage_real(std::string_view s)
{
    return salvage_number<double>(s);
}

std::optional<std::int64_t> salvage_int(std::string_view s)
{
    return salvage_number<std::int64_t>(s);
}

std::optional<Handle> parse_handle(std::string_view s)
{
    s = trimmed(s);
    if (s.empty() || s.size() > 16)
        return std::nullopt;
    Handle v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

QString handle_text(Handle h)
{
    if (h == 0)
        return {};
    return QString::number(qulonglong(h), 16).toUpper();
}

} // namespace dxf
