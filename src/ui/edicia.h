#pragma once
// The edition of the build: "predaj" (sale) or "beta" (internal). It is
// written when the program is built (-DZOLVIRT_EDICIA=predaj|beta) and decides
// whether DWG drawings open and whether the program may look for updates.
#include <QString>
#include <QStringList>
#include <optional>

namespace edicia {

inline const QString PREDAJ = QStringLiteral("predaj");
inline const QString BETA = QStringLiteral("beta");

// The edition text of this build as written by the build (tests may put
// another text in its place, see PrepniEdiciu).
QString EDICIA();

QString edicia();        // "beta" when EDICIA() is exactly "beta", else "predaj"
bool je_beta();
bool je_predaj();
bool dwg_povolene();     // DWG drawings may be opened (beta)
bool ota_povolena();     // updates may be looked for (sale)
QStringList pripony_vykresov(); // ".dxf" (and ".dwg" when DWG is allowed)

// For tests: while an object lives, EDICIA() answers `text` instead of the
// built edition, so one build tests both editions. Not for program code.
class PrepniEdiciu
{
public:
    explicit PrepniEdiciu(const QString &text);
    ~PrepniEdiciu();
    PrepniEdiciu(const PrepniEdiciu &) = delete;
    PrepniEdiciu &operator=(const PrepniEdiciu &) = delete;

private:
    std::optional<QString> predtym_;
};

} // namespace edicia
