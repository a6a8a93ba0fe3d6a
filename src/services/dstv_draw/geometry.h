#pragma once
// Tables of the drawing model of one NC1 part that decide which faces are
// drawn and in which order, and the nominal width of a face.
#include "services/dstv_draw/model.h"

#include <QString>
#include <QStringList>

namespace dstv_draw::geometry {

// Faces that always get a view for a type code (empty for codes without an entry).
QStringList EXPECTED_FACES(const QString &type_code);
// Order in which faces are considered and views listed, top to bottom: o, v, u, h.
const QStringList &STACK_ORDER();
// Types whose face h is the other side of the one web that face v shows.
bool SINGLE_WALL_TYPES(const QString &type_code);

// Nominal width of a face from the header: the height on v and h (the
// unrolled circumference on a tube), the width on o and u; 0.0 for another letter.
double face_width(const QString &code, const QString &face, const model::Header &hdr);

} // namespace dstv_draw::geometry
