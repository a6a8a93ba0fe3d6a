#pragma once
// User message templates of the loading modules: translation first, then the
// named placeholders ({meno}, {max}, ...) are filled in the translated text.
#include <QString>
#include <initializer_list>
#include <utility>

namespace sablona {

// Translation of one Slovak template into the interface language. The
// translation tables belong to the application foundation, which the loading
// library does not link; until that layer installs its look-up here, a
// template stays Slovak (what a missing translation gives anyway).
using Prekladac = QString (*)(const QString &);
void nastav_prekladac(Prekladac p);
QString preloz(const QString &sablona);

// Fills every {name} of the list in one pass, so that a value that itself
// contains braces (a file name like "a{max}.dxf") is never filled again.
// Unknown placeholders stay as they are.
QString vypln(const QString &text, std::initializer_list<std::pair<QString, QString>> hodnoty);

} // namespace sablona
