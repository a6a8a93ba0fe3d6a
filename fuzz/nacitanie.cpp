// A drawing file through the loader and the dispatch to the readers, as the
// window-less run handles it: a failure is an exception, reported for that
// drawing; anything else (a signal, an abort, a hang) is a fault.
#include "conversion/dxf_diery_spracuj.h"
#include "loading/dxf_diely.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("vykres.dxf"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    try {
        const auto diely = dxf_diery::spracuj(path);
        (void)diely.size();
    } catch (const std::exception &) {
    }
    // every input is a new drawing
    dxf_diely::DOCS_.vymaz();
    dxf_diely::OPRAVENE.vymaz();
    return 0;
}
