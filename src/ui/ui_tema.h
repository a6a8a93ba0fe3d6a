#pragma once
// Settings store and colour themes of the interface.
//
// nastavenia() is the only place that decides where the user's options live:
// every reader and writer gets its QSettings from it. The themes are "dark"
// and "light"; the dark stylesheet "style.qss" beside the executable is the
// single source of both, the light one is derived by a fixed colour map.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QApplication;
class QSettings;
class QWidget;

namespace ui_tema {

// Application name of the store (organisation "Dralquin").
inline const QString APLIKACIA = QStringLiteral("ZOLVIRT");
inline const QString ORGANIZACIA = QStringLiteral("Dralquin");

// A new settings object, owned by the caller: the INI file named by
// ZOLVIRT_NASTAVENIA when that is set and not empty, else in an automated
// test run a per-process INI file in the temporary folder, else the native
// store of Dralquin / ZOLVIRT for the current user.
std::unique_ptr<QSettings> nastavenia();

// Read-back rules of the stored options (the store gives booleans and numbers
// back as text, so each key is converted by its own rule). Each takes the
// store; a null store gives the key's default.
namespace kluc {
QString tema(QSettings *s);            // "dark" or "light"
QString jazyk(QSettings *s);           // a code of JAZYKY, else "sk"
QString akost(QSettings *s);           // "" by default
QStringList akosti_vlastne(QSettings *s);
std::optional<double> tolerancia(QSettings *s);         // none when not a number
std::optional<double> kusovnik_tolerancia(QSettings *s); // none when not a number
bool kolizie(QSettings *s);            // "true"/"1" in any case
QString koty_x(QSettings *s);          // "retaz" or "postupne"
bool nahlad_zozadu(QSettings *s);      // exactly "1" or "true"
bool nahlad_skratit(QSettings *s);     // exactly "1" or "true", default on
QString profil_zameny(QSettings *s);   // "{}" for an empty value
bool aktualizacie_auto(QSettings *s);  // off for false/0/no/nie
bool statistika_anonymna(QSettings *s);
QString spracovanie_email(QSettings *s);
QString plechy_dxf_ciel(QSettings *s);
QString kusovnik_priecinok(QSettings *s);
// "akosti_vlastne" after the user applied `akost`: put first, an equal older
// entry removed, cut to 15. Not written when `akost` is empty after trimming
// or `vstavane` holds it.
void pridaj_vlastnu_akost(QSettings *s, const QString &akost, const QStringList &vstavane);
} // namespace kluc

// The theme names, in this order; DEFAULT_THEME replaces an unknown name.
inline const QStringList VALID_THEMES = {QStringLiteral("dark"), QStringLiteral("light")};
inline const QString DEFAULT_THEME = QStringLiteral("light");

// "dark" or "light": the active theme, else the stored one, else "light".
QString current_theme();
// Makes `name` (any case) the active theme and stores it; any other name
// gives "light". Restyles nothing.
void set_theme(const QString &name);
// Styles the application for `theme` (the current theme when none; any case;
// any other name gives "light") and answers the theme applied.
QString apply_theme(QApplication *app, const std::optional<QString> &theme = std::nullopt);
// The stylesheet of `theme` made from the dark stylesheet text.
QString build_stylesheet(const QString &base_qss, const QString &theme = QStringLiteral("dark"));
// A stylesheet fragment or one colour, re-coloured for the light theme.
QString themed_qss(const QString &qss, const std::optional<QString> &theme = std::nullopt);
QString map_color(const QString &hex_color, const std::optional<QString> &theme = std::nullopt);
// The colour text of a role ("text", "accent", "bg" ...) in `theme`.
QString color(const QString &role, const std::optional<QString> &theme = std::nullopt);
// Switches the native title bar of the widget's window to the theme (Windows
// only; a no-op elsewhere). Never fails.
void apply_native_titlebar(QWidget *widget, const std::optional<QString> &theme = std::nullopt);

namespace detail {
// The theme name normalised: "dark" or "light"; unknown names give "light".
QString normalizuj(const QString &name);
QString _apply_map(const QString &qss);
QString _base_qss_path();
extern const QString LIGHT_OVERRIDE;
// Forgets the active theme (as at program start).
void zabudni_aktivnu();
// Marks the process as an automated test run (tests call it; the test
// environment variable ZOLVIRT_TEST_BEH does the same).
void nastav_testovy_beh(bool ano);
bool testovy_beh();
// The platform call of the title bar: (native handle, 1 for dark / 0 for
// light). Tests replace it to see that it is called; the default calls the
// desktop window manager on Windows and does nothing elsewhere.
using TitulkovaFunkcia = std::function<void(quintptr okno, int tmava)>;
TitulkovaFunkcia nastav_titulkovu_funkciu(TitulkovaFunkcia f);
} // namespace detail

} // namespace ui_tema
