#pragma once
// The view of a source drawing: the loaded document that every part of one
// drawing shares, and the file the user opened.
#include <QString>
#include <memory>

namespace dxf {
class Document;
}

namespace app {

class Original
{
public:
    // Loads the drawing at `path` through the loader (its cache, its fuse);
    // throws what the loader throws.
    explicit Original(const QString &path);

    // The file the document was read from (for a DWG drawing the temporary DXF).
    QString path;
    // The file the user chose; equal to `path` after construction, the DWG
    // file for a converted DWG drawing.
    QString zdroj;
    // The loaded document, shared with the loader's cache. Whoever reads it
    // while a worker may still hold it takes dokument->mutex().
    std::shared_ptr<dxf::Document> dokument;
};

} // namespace app
