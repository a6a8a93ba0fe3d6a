#pragma once
// In-memory form of one DSTV NC1 text: header, contours, holes, markings,
// the blocks kept as text, and the reader's warnings. Plain data: it reads,
// checks and repairs nothing itself.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace dstv_draw::model {

// Face letters in their fixed order.
inline const std::array<QString, 4> &FACES()
{
    static const std::array<QString, 4> faces{QStringLiteral("v"), QStringLiteral("o"), QStringLiteral("u"),
                                              QStringLiteral("h")};
    return faces;
}
bool je_plocha(const QString &face);

// Display name of a DSTV type code; nullptr when the code is unknown.
const char *TYPE_NAMES(const QString &type_code);

// One warning of the reader. Other code recognises warnings by their text,
// which is therefore fixed; kind, line and values carry the same facts for
// code that would rather not parse sentences.
struct Warning
{
    enum class Kind {
        Text,            // free text (not made by the reader)
        NoStart,         // "Chyba blok ST - nie je to NC1 subor?"
        BadQuantity,     // tokens[0]: the quantity row
        EmptyTypeCode,   //
        BadLength,       // values[0]: the length
        SecondStart,     // line_no
        NoFace,          // line_no
        PointTooShort,   // line_no
        PointUnreadable, // line_no, tokens
        HoleTooShort,    // line_no
        HoleUnreadable,  // line_no, tokens
        NoOperations,    //
        ExtentTooHigh,   // face, values[0]: y_max, values[1..]: expected extents
        ContourRepaired, // values: coverage in %, length
        FallbackNoLength,
        FallbackNoDims,
    };
    Kind kind = Kind::Text;
    int line_no = 0; // 0: the warning is not about one line
    QString face;
    std::vector<double> values;
    QStringList tokens;
    QString text;

    Warning() = default;
    // A plain sentence appended by a caller is a warning of kind Text.
    Warning(const QString &t) : text(t) {}                 // NOLINT(google-explicit-constructor)
    Warning(const char *t) : text(QString::fromUtf8(t)) {} // NOLINT(google-explicit-constructor)
    Warning(Kind k, QString t) : kind(k), text(std::move(t)) {}
    bool operator==(const Warning &) const = default;
};

struct Header
{
    QString order;
    QString drawing;
    QString phase;
    QString piece;
    QString grade;
    int quantity = 0;
    QString profile_name;
    QString type_code;
    double length = 0.0;
    std::optional<double> length2;
    double height = 0.0;
    double width = 0.0;
    double flange_thickness = 0.0;
    double web_thickness = 0.0;
    double radius = 0.0;
    double weight_per_m = 0.0;
    double paint_surface = 0.0;
    std::array<double, 4> angles{0.0, 0.0, 0.0, 0.0};
    std::array<QString, 4> texts;

    QString type_name() const;
    bool has_mitre() const;
    bool operator==(const Header &) const = default;
};

struct ContourPoint
{
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
    QString x_suffix;
    QString y_suffix;
    std::vector<double> extra;
    int line_no = 0;
    bool operator==(const ContourPoint &) const = default;
};

struct Contour
{
    QString kind; // "AK" or "IK"
    QString face;
    std::vector<ContourPoint> points;

    double x_min() const;
    double x_max() const;
    double y_min() const;
    double y_max() const;
    bool operator==(const Contour &) const = default;
};

struct Hole
{
    QString face;
    double x = 0.0;
    double y = 0.0;
    double diameter = 0.0;
    QString x_suffix;
    QString hole_type;
    double depth = 0.0;
    bool slot = false;
    double slot_dx = 0.0;
    double slot_dy = 0.0;
    double slot_angle = 0.0;
    int line_no = 0;
    bool operator==(const Hole &) const = default;
};

struct Marking
{
    QString face;
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    double text_height = 0.0;
    QString text;
    int line_no = 0;
    bool operator==(const Marking &) const = default;
};

struct RawBlock
{
    QString kind;
    QString face;
    QStringList lines;
    bool operator==(const RawBlock &) const = default;
};

struct Part
{
    QString path;
    Header header;
    std::vector<Contour> contours;
    std::vector<Hole> holes;
    std::vector<Marking> markings;
    std::vector<RawBlock> raw_blocks;
    std::vector<Warning> warnings;
    QString raw_text;

    std::vector<Contour> contours_on(const QString &face,
                                     const std::optional<QString> &kind = std::nullopt) const;
    std::vector<Hole> holes_on(const QString &face) const;
    QStringList faces_used() const;
    // The warnings as the sentences that users see and match.
    QStringList warning_texts() const;
    bool operator==(const Part &) const = default;
};

} // namespace dstv_draw::model
