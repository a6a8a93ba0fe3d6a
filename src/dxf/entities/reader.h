// Entry points for reading DXF files.
//
// Strict mode (dxf::readfile, dxf::read) rejects malformed input with an
// exception the caller can tell apart: DXFFileError (cannot read the file),
// NotDXFError, DXFStructureError, DXFBlockDefinitionError (an INSERT names a
// block that does not exist), DXFTableEntryError (an entity names a text
// style, dimension style or linetype the tables lack).
//
// Recover mode (dxf::recover::readfile, dxf::recover::read) reads whatever can
// be read from damaged input: bad tags and values, missing SECTION/ENDSEC/EOF,
// broken nesting (BLOCK/ENDBLK, SEQEND), wrong counts, empty or duplicate
// handles, unknown sections, broken layout links. It returns the document with
// the list of repairs (English sentences) and throws only DXFFileError.
#pragma once

#include "dxf/entities/document.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

namespace dxf {

std::unique_ptr<Document> readfile(const QString &path);
std::unique_ptr<Document> read(const QByteArray &data);

namespace recover {

struct Result
{
    std::unique_ptr<Document> doc;
    QStringList messages; // one sentence per repair, in reading order
};

Result readfile(const QString &path);
Result read(const QByteArray &data);

} // namespace recover

} // namespace dxf
