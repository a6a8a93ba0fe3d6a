#include "services/dstv_draw/parser.h"

#include "core/cisla.h"
#include "core/texty.h"
#include "services/dstv_draw/fallback.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace dstv_draw::parser {

using model::Contour;
using model::ContourPoint;
using model::Header;
using model::Hole;
using model::Marking;
using model::Part;
using model::RawBlock;
using model::Warning;
using Kind = model::Warning::Kind;

const QStringList &BLOCK_TOKENS()
{
    static const QStringList tokeny{QStringLiteral("ST"), QStringLiteral("EN"), QStringLiteral("AK"),
                                    QStringLiteral("IK"), QStringLiteral("BO"), QStringLiteral("SI"),
                                    QStringLiteral("KO"), QStringLiteral("KA"), QStringLiteral("PU"),
                                    QStringLiteral("SC"), QStringLiteral("TO"), QStringLiteral("UE"),
                                    QStringLiteral("PR")};
    return tokeny;
}

namespace {

const int POCET_RIADKOV_HLAVICKY = 24;

bool je_komentar(const QString &riadok)
{
    return texty::lstrip(riadok).startsWith(QLatin1String("**"));
}

bool je_start(const QString &riadok)
{
    return texty::strip(riadok) == QLatin1String("ST");
}

// Unicode code point at i (surrogate pairs joined); `dlzka` gets its length in QChars.
char32_t znak_na(const QString &s, qsizetype i, int &dlzka)
{
    const QChar c = s.at(i);
    if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
        dlzka = 2;
        return QChar::surrogateToUcs4(c, s.at(i + 1));
    }
    dlzka = 1;
    return c.unicode();
}

bool ascii_pismeno(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Reads a run of decimal digits (any script) from i; appends their ASCII form.
qsizetype cifry(const QString &s, qsizetype i, std::string &ascii)
{
    while (i < s.size()) {
        int d = 1;
        const char32_t z = znak_na(s, i, d);
        if (QChar::category(z) != QChar::Number_DecimalDigit) {
            break;
        }
        ascii.push_back(static_cast<char>('0' + QChar::digitValue(z)));
        i += d;
    }
    return i;
}

double na_double(const std::string &ascii)
{
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: huge values become infinite, tiny ones zero.
        const std::size_t z = ascii.find_first_not_of("-0");
        const std::size_t bodka = ascii.find('.');
        const bool velke = z != std::string::npos && (bodka == std::string::npos || z < bodka);
        const bool zaporne = !ascii.empty() && ascii.front() == '-';
        if (velke) {
            return zaporne ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
        }
        return zaporne ? -0.0 : 0.0;
    }
    (void)ptr;
    return v;
}

Warning varovanie(Kind kind, int line_no, QString text)
{
    Warning w(kind, std::move(text));
    w.line_no = line_no;
    return w;
}

QString riadok_txt(int line_no)
{
    return QStringLiteral("riadok %1: ").arg(line_no);
}

} // namespace

namespace detail {

Cislo num(const QString &token)
{
    std::string ascii;
    qsizetype i = 0;
    const qsizetype n = token.size();
    if (i < n && token.at(i) == QLatin1Char('-')) {
        ascii.push_back('-');
        ++i;
    }
    const std::size_t pred_ciframi = ascii.size();
    i = cifry(token, i, ascii);
    if (ascii.size() == pred_ciframi) {
        return {};
    }
    if (i < n && (token.at(i) == QLatin1Char('.') || token.at(i) == QLatin1Char(','))) {
        std::string zlomok;
        const qsizetype j = cifry(token, i + 1, zlomok);
        if (!zlomok.empty()) {
            ascii.push_back('.');
            ascii += zlomok;
            i = j;
        }
    }
    const qsizetype zac_pripony = i;
    while (i < n && ascii_pismeno(token.at(i))) {
        ++i;
    }
    if (i != n) {
        return {};
    }
    return {na_double(ascii), token.mid(zac_pripony)};
}

double to_float(const QString &text, double default_value)
{
    const QString s = texty::strip(text);
    if (s.isEmpty()) {
        return default_value;
    }
    const qsizetype ciarka = s.indexOf(QLatin1Char(','));
    const Cislo c = num(ciarka < 0 ? s : s.left(ciarka));
    return c.value ? *c.value : default_value;
}

QString zoznam_textom(const QStringList &tokens)
{
    QStringList casti;
    casti.reserve(tokens.size());
    for (const QString &t : tokens) {
        casti.append(cisla::text_retazca(t));
    }
    return QLatin1Char('[') + casti.join(QLatin1String(", ")) + QLatin1Char(']');
}

Header parse_header(const QStringList &rows_in, std::vector<Warning> &warnings)
{
    QStringList rows = rows_in;
    while (rows.size() < POCET_RIADKOV_HLAVICKY) {
        rows.append(QString());
    }
    Header hdr;
    hdr.order = texty::strip(rows[0]);
    hdr.drawing = texty::strip(rows[1]);
    hdr.phase = texty::strip(rows[2]);
    hdr.piece = texty::strip(rows[3]);
    hdr.grade = texty::strip(rows[4]);

    const QString kusy = texty::strip(rows[5]);
    if (!kusy.isEmpty()) {
        // A decimal comma or a letter makes the count unreadable, unlike the dimension rows.
        const std::optional<double> v = cisla::cislo(kusy);
        bool citatelny = v && std::isfinite(*v);
        if (citatelny) {
            const double t = std::trunc(*v);
            citatelny = t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max();
            if (citatelny) {
                hdr.quantity = static_cast<int>(t);
            }
        }
        if (!citatelny) {
            Warning w(
                Kind::BadQuantity,
                QStringLiteral("Hlavicka: nečitatelny pocet kusov %1").arg(cisla::text_retazca(rows[5])));
            w.tokens = QStringList{rows[5]};
            warnings.push_back(w);
        }
    }

    hdr.profile_name = texty::strip(rows[6]);
    hdr.type_code = texty::strip(rows[7]).toUpper();

    const QStringList dlzky = texty::strip(rows[8]).split(QLatin1Char(','));
    hdr.length = to_float(dlzky.value(0));
    if (dlzky.size() >= 2 && !texty::strip(dlzky[1]).isEmpty()) {
        hdr.length2 = to_float(dlzky[1]);
    }

    hdr.height = to_float(rows[9]);
    hdr.width = to_float(rows[10]);
    hdr.flange_thickness = to_float(rows[11]);
    hdr.web_thickness = to_float(rows[12]);
    hdr.radius = to_float(rows[13]);
    hdr.weight_per_m = to_float(rows[14]);
    hdr.paint_surface = to_float(rows[15]);
    for (int i = 0; i < 4; ++i) {
        hdr.angles[static_cast<std::size_t>(i)] = to_float(rows[16 + i]);
        hdr.texts[static_cast<std::size_t>(i)] = texty::strip(rows[20 + i]);
    }

    if (hdr.type_code.isEmpty()) {
        warnings.push_back(
            Warning(Kind::EmptyTypeCode, QStringLiteral("Hlavicka: prazdny kod typu profilu")));
    }
    if (!(hdr.length > 0)) {
        Warning w(Kind::BadLength, QStringLiteral("Hlavicka: dlzka <= 0 (%1)").arg(cisla::g(hdr.length)));
        w.values = {hdr.length};
        warnings.push_back(w);
    }
    return hdr;
}

std::optional<ContourPoint> parse_point(const QStringList &tokens, int line_no,
                                        std::vector<Warning> &warnings)
{
    if (tokens.size() < 2) {
        warnings.push_back(
            varovanie(Kind::PointTooShort, line_no,
                      riadok_txt(line_no) + QStringLiteral("bod kontury ma menej ako 2 hodnoty")));
        return std::nullopt;
    }
    const Cislo x = num(tokens[0]);
    const Cislo y = num(tokens[1]);
    if (!x.value || !y.value) {
        Warning w = varovanie(Kind::PointUnreadable, line_no,
                              riadok_txt(line_no) + QStringLiteral("necitatelny bod kontury ") +
                                  zoznam_textom(tokens));
        w.tokens = tokens;
        warnings.push_back(w);
        return std::nullopt;
    }
    ContourPoint p;
    p.x = *x.value;
    p.y = *y.value;
    p.x_suffix = x.suffix;
    p.y_suffix = y.suffix;
    if (tokens.size() >= 3) {
        if (const Cislo r = num(tokens[2]); r.value) {
            p.radius = *r.value;
        }
    }
    for (qsizetype i = 3; i < tokens.size(); ++i) {
        if (const Cislo e = num(tokens[i]); e.value) {
            p.extra.push_back(*e.value);
        }
    }
    p.line_no = line_no;
    return p;
}

std::optional<Hole> parse_hole(const QStringList &tokens, const QString &face, int line_no,
                               std::vector<Warning> &warnings)
{
    if (tokens.size() < 3) {
        warnings.push_back(
            varovanie(Kind::HoleTooShort, line_no,
                      riadok_txt(line_no) + QStringLiteral("BO riadok ma menej ako 3 hodnoty")));
        return std::nullopt;
    }
    const Cislo x = num(tokens[0]);
    const Cislo y = num(tokens[1]);
    const Cislo d = num(tokens[2]);
    if (!x.value || !y.value || !d.value) {
        Warning w =
            varovanie(Kind::HoleUnreadable, line_no,
                      riadok_txt(line_no) + QStringLiteral("necitatelny BO riadok ") + zoznam_textom(tokens));
        w.tokens = tokens;
        warnings.push_back(w);
        return std::nullopt;
    }
    Hole h;
    h.face = face;
    h.x = *x.value;
    h.y = *y.value;
    h.diameter = *d.value;
    h.x_suffix = x.suffix;
    h.hole_type = y.suffix;
    h.line_no = line_no;
    if (tokens.size() >= 4) {
        const Cislo sd = num(tokens[3]);
        h.depth = sd.value.value_or(0.0);
        std::array<double, 3> vals{0.0, 0.0, 0.0};
        for (qsizetype i = 4; i < std::min<qsizetype>(7, tokens.size()); ++i) {
            vals[static_cast<std::size_t>(i - 4)] = num(tokens[i]).value.value_or(0.0);
        }
        h.slot_dx = vals[0];
        h.slot_dy = vals[1];
        h.slot_angle = vals[2];
        h.slot = sd.suffix == QLatin1String("l") || h.slot_dx != 0.0 || h.slot_dy != 0.0;
    }
    return h;
}

std::optional<Marking> parse_marking(const QStringList &tokens, const QString &face, int line_no)
{
    if (tokens.size() < 2) {
        return std::nullopt;
    }
    const Cislo x = num(tokens[0]);
    const Cislo y = num(tokens[1]);
    if (!x.value || !y.value) {
        return std::nullopt;
    }
    Marking m;
    m.face = face;
    m.x = *x.value;
    m.y = *y.value;
    if (tokens.size() > 2) {
        m.angle = num(tokens[2]).value.value_or(0.0);
    }
    if (tokens.size() > 3) {
        m.text_height = num(tokens[3]).value.value_or(0.0);
    }
    if (tokens.size() > 4) {
        m.text = tokens.mid(4).join(QLatin1Char(' '));
    }
    m.line_no = line_no;
    return m;
}

namespace {

// State of one pass over the block lines.
class CitacBlokov
{
public:
    explicit CitacBlokov(Part &part) : part_(part) {}

    void citaj(const std::vector<std::pair<int, QString>> &lines)
    {
        for (const auto &[line_no, raw] : lines) {
            if (!riadok(line_no, raw)) {
                return; // EN or a second ST: the contour is already closed
            }
        }
        flush_contour();
    }

private:
    Part &part_;
    QString block_;
    QString face_;
    std::optional<Contour> contour_;
    std::optional<std::size_t> raw_block_; // index into part_.raw_blocks

    void flush_contour()
    {
        if (contour_ && !contour_->points.empty()) {
            part_.contours.push_back(std::move(*contour_));
        }
        contour_.reset();
    }

    // False when reading stops.
    bool riadok(int line_no, const QString &raw)
    {
        const QString stripped = texty::strip(raw);
        if (stripped.isEmpty()) {
            return true;
        }
        if (BLOCK_TOKENS().contains(stripped)) {
            flush_contour();
            raw_block_.reset();
            if (stripped == QLatin1String("EN")) {
                return false;
            }
            if (stripped == QLatin1String("ST")) {
                part_.warnings.push_back(varovanie(
                    Kind::SecondStart, line_no,
                    riadok_txt(line_no) +
                        QStringLiteral("dalsi blok ST - subor obsahuje viac dielov, parsovany je len prvy")));
                return false;
            }
            block_ = stripped;
            return true;
        }
        if (block_.isEmpty()) {
            return true;
        }
        QStringList tokens = texty::split(stripped);
        if (!tokens.isEmpty() && model::je_plocha(tokens.front())) {
            const QString new_face = tokens.takeFirst();
            const bool obrys = block_ == QLatin1String("AK") || block_ == QLatin1String("IK");
            if (obrys && contour_ && new_face != face_) {
                flush_contour();
            }
            face_ = new_face;
        }
        if (face_.isEmpty()) {
            part_.warnings.push_back(
                varovanie(Kind::NoFace, line_no,
                          riadok_txt(line_no) + QStringLiteral("operacia bez urcenej plochy - preskocene")));
            return true;
        }
        if (block_ == QLatin1String("AK") || block_ == QLatin1String("IK")) {
            if (!contour_) {
                contour_ = Contour{block_, face_, {}};
            }
            if (auto p = parse_point(tokens, line_no, part_.warnings)) {
                contour_->points.push_back(std::move(*p));
            }
        } else if (block_ == QLatin1String("BO")) {
            if (auto h = parse_hole(tokens, face_, line_no, part_.warnings)) {
                part_.holes.push_back(std::move(*h));
            }
        } else if (block_ == QLatin1String("SI")) {
            if (auto m = parse_marking(tokens, face_, line_no)) {
                part_.markings.push_back(std::move(*m));
            }
        } else {
            if (!raw_block_ || part_.raw_blocks[*raw_block_].kind != block_ ||
                part_.raw_blocks[*raw_block_].face != face_) {
                part_.raw_blocks.push_back(RawBlock{block_, face_, {}});
                raw_block_ = part_.raw_blocks.size() - 1;
            }
            part_.raw_blocks[*raw_block_].lines.append(stripped);
        }
        return true;
    }
};

} // namespace

void parse_blocks(const std::vector<std::pair<int, QString>> &lines, Part &part)
{
    CitacBlokov(part).citaj(lines);
}

void sanity_checks(Part &part)
{
    if (part.contours.empty() && part.holes.empty()) {
        part.warnings.push_back(
            Warning(Kind::NoOperations, QStringLiteral("Subor nema ziadne AK/IK/BO operacie")));
        return;
    }
    const Header &hdr = part.header;
    const double h = hdr.height;
    const double b = hdr.width;
    auto expected = [&](const QString &face) -> std::vector<double> {
        const QString &code = hdr.type_code;
        if (face == QLatin1String("v")) {
            if (code == QLatin1String("RO")) {
                return {std::numbers::pi * h};
            }
            if (code == QLatin1String("RU")) {
                return {h, std::numbers::pi * h};
            }
            return {h};
        }
        if (face == QLatin1String("h")) {
            return {h};
        }
        if (face == QLatin1String("o") || face == QLatin1String("u")) {
            return {b};
        }
        return {};
    };
    for (const Contour &c : part.contours) {
        if (c.kind != QLatin1String("AK")) {
            continue;
        }
        const std::vector<double> exp = expected(c.face);
        if (exp.empty()) {
            continue;
        }
        const double y_max = c.y_max();
        const bool privysoky = std::all_of(exp.begin(), exp.end(), [&](double e) { return y_max > e + 1.0; });
        if (!privysoky) {
            continue;
        }
        QStringList ocakavane;
        for (double e : exp) {
            ocakavane.append(cisla::f(e, 2));
        }
        Warning w(Kind::ExtentTooHigh,
                  QStringLiteral("AK %1: y_max %2 presahuje ocakavany rozmer %3")
                      .arg(c.face, cisla::f(y_max, 2), ocakavane.join(QLatin1Char('/'))));
        w.face = c.face;
        w.values.push_back(y_max);
        w.values.insert(w.values.end(), exp.begin(), exp.end());
        part.warnings.push_back(w);
    }
}

void repair_unreliable_contours(Part &part)
{
    const Header &hdr = part.header;
    const double L = hdr.length;
    const QString &code = hdr.type_code;
    if (!(L > 100.0) || code == QLatin1String("B") || code == QLatin1String("SO") ||
        code == QLatin1String("RU") || code == QLatin1String("RO")) {
        return;
    }
    std::vector<double> spans;
    for (const Contour &c : part.contours) {
        if (c.kind == QLatin1String("AK") && !c.points.empty()) {
            spans.push_back(c.x_max() - c.x_min());
        }
    }
    if (spans.size() < 2) {
        return;
    }
    const double najdlhsi = *std::max_element(spans.begin(), spans.end());
    if (najdlhsi >= 0.6 * L) {
        return;
    }
    const Part nahrada = fallback::part_from_dims(hdr.profile_name, L, hdr.height, hdr.width,
                                                  std::vector<double>(hdr.angles.begin(), hdr.angles.end()));
    if (nahrada.contours.empty()) {
        return;
    }
    std::vector<Contour> nove;
    for (Contour &c : part.contours) {
        if (c.kind != QLatin1String("AK")) {
            nove.push_back(std::move(c));
        }
    }
    nove.insert(nove.end(), nahrada.contours.begin(), nahrada.contours.end());
    part.contours = std::move(nove);
    const double pokrytie = 100.0 * najdlhsi / L;
    Warning w(Kind::ContourRepaired,
              QStringLiteral("%1: AK obrys pokryva len %2 % dlzky (%3 mm) - nahradeny obrysom z hlavicky")
                  .arg(QLatin1String(CONTOUR_REPAIRED), cisla::f(pokrytie, 0), cisla::f(L, 0)));
    w.values = {pokrytie, L};
    part.warnings.push_back(w);
}

} // namespace detail

Part parse_text(const QString &text, const QString &path)
{
    Part part;
    part.path = path;
    part.raw_text = text;

    const QStringList raw_lines = texty::splitlines(text);
    std::vector<std::pair<int, QString>> lines;
    lines.reserve(static_cast<std::size_t>(raw_lines.size()));
    for (qsizetype i = 0; i < raw_lines.size(); ++i) {
        if (!je_komentar(raw_lines[i])) {
            lines.emplace_back(static_cast<int>(i + 1), raw_lines[i]);
        }
    }
    const auto st =
        std::find_if(lines.begin(), lines.end(), [](const auto &l) { return je_start(l.second); });
    if (st == lines.end()) {
        part.warnings.push_back(
            Warning(Kind::NoStart, QStringLiteral("Chyba blok ST - nie je to NC1 subor?")));
        return part;
    }
    const std::size_t st_idx = static_cast<std::size_t>(st - lines.begin());
    QStringList hdr_rows;
    for (std::size_t i = st_idx + 1; i < lines.size() && hdr_rows.size() < POCET_RIADKOV_HLAVICKY; ++i) {
        hdr_rows.append(lines[i].second);
    }
    part.header = detail::parse_header(hdr_rows, part.warnings);
    const std::size_t prvy_blok = std::min(lines.size(), st_idx + 1 + POCET_RIADKOV_HLAVICKY);
    const std::vector<std::pair<int, QString>> bloky(lines.begin() + static_cast<std::ptrdiff_t>(prvy_blok),
                                                     lines.end());
    detail::parse_blocks(bloky, part);
    detail::sanity_checks(part);
    detail::repair_unreliable_contours(part);
    return part;
}

QString decode_nc1_bytes(const QByteArray &bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder dec(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = dec.decode(bytes.mid(3));
    } else {
        QStringDecoder dec(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = dec.decode(bytes);
        if (dec.hasError()) {
            text = QString::fromLatin1(bytes);
        }
    }
    if (text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return text;
}

Part parse_file(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        throw ChybaSuboru(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        throw ChybaSuboru(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
    }
    return parse_text(decode_nc1_bytes(bytes), path);
}

Header scan_header(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        throw ChybaSuboru(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
    }
    // Read in chunks and stop once the header is complete; only whole lines are
    // decoded (a line end is an ASCII byte, so no character is cut in two).
    QByteArray buffer;
    QStringList rows;
    bool koniec_suboru = false;
    while (true) {
        const QByteArray kus = f.read(8192);
        if (f.error() != QFileDevice::NoError) {
            throw ChybaSuboru(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
        }
        koniec_suboru = kus.isEmpty();
        buffer += kus;
        qsizetype hranica = buffer.size();
        if (!koniec_suboru) {
            // Keep a trailing CR back: it may be the first half of CR LF.
            const qsizetype lf = buffer.lastIndexOf('\n');
            const qsizetype cr = buffer.size() >= 2 ? buffer.lastIndexOf('\r', buffer.size() - 2) : -1;
            hranica = std::max(lf, cr) + 1;
            if (hranica <= 0) {
                continue;
            }
        }
        // Lines end only at LF, CR LF or CR here.
        const QString text = decode_nc1_bytes(buffer.left(hranica));
        QStringList lines = text.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.back().isEmpty()) {
            lines.removeLast();
        }
        rows.clear();
        bool seen_st = false;
        for (const QString &l : lines) {
            if (je_komentar(l)) {
                continue;
            }
            if (!seen_st) {
                seen_st = je_start(l);
                continue;
            }
            rows.append(l);
            if (rows.size() == POCET_RIADKOV_HLAVICKY) {
                break;
            }
        }
        if (rows.size() == POCET_RIADKOV_HLAVICKY || koniec_suboru) {
            break;
        }
    }
    std::vector<Warning> zahodene;
    return detail::parse_header(rows, zahodene);
}

} // namespace dstv_draw::parser
