#pragma once
// The localised layer names of a Tekla drawing exported through DWG with
// anonymous blocks, where the layer of a block's entities is all that tells
// the kind of drawing object. One table for the recognition of the producing
// program and for the Tekla anonymous-block reader.
#include <QHash>
#include <QString>

namespace tekla_vrstvy {

// Lower-cased layer name -> object kind ("Part", "Bolt", "StraightDimension",
// "Mark", "Text", "Unknown"): 37 names in Czech, English, German, Slovak,
// Polish and French, as far as each kind has them.
const QHash<QString, QString> &VRSTVY();

} // namespace tekla_vrstvy
