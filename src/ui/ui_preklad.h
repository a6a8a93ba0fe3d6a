#pragma once
// Interface language: the Slovak texts of the program translated from the
// locale file of the chosen language (locales/<code>.json beside the
// executable, English as the fallback), and the converter's Slovak messages
// translated for display from the same file's "_hlasenia" section.
//
// nacitaj() fills the tables once at start-up, before any worker thread
// exists; afterwards tr() and jazyk() only read them and may be called from
// any thread. preloz_hlasenie() is meant for the GUI thread (or the main
// thread of the window-less run).
#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ui_preklad {

// Language code -> the language's own name, in the order a chooser lists them.
extern const std::vector<std::pair<QString, QString>> JAZYKY;
bool je_jazyk(const QString &kod);

// The code in use: "sk" before nacitaj().
QString jazyk();

// Chooses and loads the interface language: `j`, or the setting "jazyk" when
// none is given. A code outside JAZYKY gives "sk". The language's own file is
// tried first, then en.json; with neither usable every text stays Slovak.
// Returns the chosen code (not the file that was loaded).
QString nacitaj(const std::optional<QString> &j = std::nullopt);

// Why the last nacitaj() could not use the chosen language's own file, as a
// sentence for the user (translated as far as the loaded tables allow);
// empty when nothing went wrong.
QString problem_nacitania();

// One Slovak interface text in the loaded language; the text itself when the
// file has no (non-empty text) translation. Formats nothing: pass templates
// unfilled ("zrkadlový k {}") and fill the result.
QString tr(const QString &text);

// One converter message in the loaded language, or the message itself.
QString preloz_hlasenie(const QString &text);

// A failure of a locale file's message section (a mark that cannot name a
// group, a template that does not match its own example in bounded work, a
// section that is not an object).
class ChybaLokalizacie : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

inline constexpr int MAX_HLBKA = 40;       // nesting depth at which searching stops
inline constexpr int MAX_HODNOT = 20000;   // entries of the value cache
// Work limit of one whole-message match of a template (the engine's match
// calls); a match that needs more counts as no match.
inline constexpr int LIMIT_ZHODY = 1000000;

// One template of the message section.
struct Sablona
{
    QRegularExpression vyraz; // the whole key, anchored, with the work limit
    QString en;               // the translation, unchanged from the file
    int pevne = 0;            // characters of the key outside its marks
    // the marks (first occurrence of each name) and their capture groups
    std::vector<std::pair<QString, int>> znacky;
    QString zaciatok, koniec; // fixed text before the first / after the last mark
};

struct Hlasenia
{
    QHash<QString, QString> presne;
    std::vector<Sablona> sablony;
};

// Prepares a message section: exact sentences and compiled templates, most
// specific (most fixed characters) first, ties in file order. `poradie` is the
// order of the keys in the file (keys missing from it come after, sorted).
// Throws ChybaLokalizacie.
Hlasenia _priprav_hlasenia(const QJsonObject &slovnik, const QStringList &poradie = {});
// The search of one message; none when not found.
std::optional<QString> _hladaj_hlasenie(const QString &text);
// The translation of the value of an ordinary mark, or the value itself.
QString _preloz_hodnotu(const QString &v);
// The folder of the locale files: "locales" beside the executable, or the
// folder set for tests.
QString _priecinok();
void nastav_priecinok(const QString &priecinok); // empty: beside the executable again
// The member keys of the object `clen` of the top-level JSON object, in file
// order (the first position of a repeated key); empty when absent.
QStringList poradie_klucov(const QByteArray &json, const QString &clen);
// Test access to the search state.
int hlbka();
void nastav_hlbku(int h);
qsizetype pocet_hodnot();
bool je_slovo_sablon(const QString &slovo);
const Hlasenia &hlasenia();

} // namespace detail

} // namespace ui_preklad
