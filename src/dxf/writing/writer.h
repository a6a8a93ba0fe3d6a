// The DXF writer: ASCII DXF R2000 (AC1015) or R2010 (AC1024).
//
// Writes a NewDocument (new_document.h) with HEADER, CLASSES, TABLES (VPORT,
// LTYPE, LAYER, STYLE, VIEW, UCS, APPID, DIMSTYLE, BLOCK_RECORD), BLOCKS,
// ENTITIES and OBJECTS (root dictionary, groups, layouts, plot style names).
// Every object gets a fresh handle; owners point at their container;
// $HANDSEED is above every handle used.
//
// Entity types written: LINE, POINT, CIRCLE, ARC, ELLIPSE, SOLID, TRACE,
// 3DFACE, LWPOLYLINE, POLYLINE (with VERTEX and SEQEND), SPLINE, TEXT, ATTRIB,
// ATTDEF, MTEXT, INSERT (with ATTRIB and SEQEND), DIMENSION (with the
// dimension style overrides of the entity), LEADER and HATCH. Other types
// (IMAGE, WIPEOUT, VIEWPORT, unknown types) are left out and listed in
// WriteResult::skipped. A DIMENSION without a block name is written without
// one: readers that work from its points and text take it as it is.
// An entity's own group codes are written in the order of its group-code
// table (entities/field.h), the same table the reader reads it by.
//
// Text: R2000 files are written in the document's code page (1252 unless
// chosen or kept from a read document; $DWGCODEPAGE) with \U+XXXX escapes for
// characters outside it (readers decode them in texts; table names should
// keep to the code page); R2010 files in UTF-8. Reals are written
// in their shortest form that reads back to the same double.
#pragma once

#include "dxf/writing/new_document.h"

#include <QByteArray>
#include <QStringList>

namespace dxf {

struct WriteResult
{
    QByteArray data;
    QStringList skipped; // entity types left out, one entry per entity
};

WriteResult write(const NewDocument &doc);

// write() and save() throw DXFBlockDefinitionError when an INSERT names a
// block the document does not define (nothing is written then).
//
// Writes the file atomically (temporary file in the same folder, renamed).
// Throws DXFFileError when the file cannot be written.
void save(const NewDocument &doc, const QString &path);

// Writes a read document again in the given version (see
// NewDocument::from_document).
void saveas(const Document &doc, const QString &path, DxfVersion version);

} // namespace dxf
