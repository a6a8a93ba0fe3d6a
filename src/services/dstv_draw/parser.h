#pragma once
// Reader of DSTV NC1 text into the part model. It never fails on a bad line:
// whatever it cannot read becomes a warning (with its line number where one
// line is at fault) and reading goes on. It keeps no state between calls, so
// the preview and a loading worker may read at the same time.
#include "services/dstv_draw/model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dstv_draw::parser {

// Tag that opens the warning of a replaced outline; the self-check matches it.
inline constexpr const char *CONTOUR_REPAIRED = "AK_NESPOLAHLIVY";

// The 13 block tokens, in the order they are listed.
const QStringList &BLOCK_TOKENS();

// Reads one NC1 text; `path` is only recorded. Returns a part for every text.
model::Part parse_text(const QString &text, const QString &path = QString());
// Reads the file at `path` (see decode_nc1_bytes). Throws ChybaSuboru when the
// file cannot be opened or read.
model::Part parse_file(const QString &path);
// Reads only the header of the file at `path`, stopping after its 24th header
// row; warnings are dropped. Throws ChybaSuboru like parse_file.
model::Header scan_header(const QString &path);

// Bytes of an NC1 file as text: a leading UTF-8 byte-order mark means UTF-8
// (bad sequences become U+FFFD); otherwise bytes that are valid UTF-8 are read
// as UTF-8 and anything else as Latin-1, the encoding our own NC1 files are
// saved in. CR LF and a lone CR become LF.
QString decode_nc1_bytes(const QByteArray &bytes);

struct ChybaSuboru : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Steps of the reader, reachable for tests.
namespace detail {
struct Cislo
{
    std::optional<double> value;
    QString suffix;
};
// One number token with a trailing suffix of ASCII letters ("65.00u").
Cislo num(const QString &token);
// One header number: up to the first comma, suffix dropped.
double to_float(const QString &text, double default_value = 0.0);
model::Header parse_header(const QStringList &rows, std::vector<model::Warning> &warnings);
void parse_blocks(const std::vector<std::pair<int, QString>> &lines, model::Part &part);
std::optional<model::ContourPoint> parse_point(const QStringList &tokens, int line_no,
                                               std::vector<model::Warning> &warnings);
std::optional<model::Hole> parse_hole(const QStringList &tokens, const QString &face, int line_no,
                                      std::vector<model::Warning> &warnings);
std::optional<model::Marking> parse_marking(const QStringList &tokens, const QString &face, int line_no);
void sanity_checks(model::Part &part);
void repair_unreliable_contours(model::Part &part);
// A token list as a list literal: ['12.5x', 'abc'].
QString zoznam_textom(const QStringList &tokens);
} // namespace detail

} // namespace dstv_draw::parser
