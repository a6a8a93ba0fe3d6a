#pragma once
// The CAD program that produced a loaded DXF drawing, named from the traces
// programs leave in a file: block, layer and registered application names,
// title-stamp texts and the last saving user.
#include "dxf/dxf.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace zdroj_cad {

struct Zdroj
{
    QString program;
    QString dovod; // which trace decided, one Slovak sentence
    bool operator==(const Zdroj &) const = default;
};

// Never refuses: a drawing without known traces gets an unknown program.
// Reads the document only; the caller holds its lock.
Zdroj zdroj(const dxf::Document &doc);

// The title-stamp texts in layout order (model space and paper-space layouts;
// blocks inserted in paper space one level deep), handed to `f` until it
// answers true or the layout entities pass `limit`.
void _texty_peciatky(const dxf::Document &doc, const std::function<bool(const QString &)> &f,
                     int limit = 4000);
QStringList _texty_peciatky(const dxf::Document &doc, int limit = 4000);

// Stamp-text patterns (case ignored) and the program each names, in order.
const std::vector<std::pair<QRegularExpression, QString>> &TEXTY_();

} // namespace zdroj_cad
