#include "core/zapis.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zapis {

ChybaZapisu::ChybaZapisu(const QString &cesta_, const QString &dovod_)
    : std::runtime_error(QStringLiteral("súbor %1 sa nedá zapísať: %2").arg(cesta_, dovod_).toStdString()),
      cesta(cesta_), dovod(dovod_)
{}

void zapis_subor(const QString &cesta, const QByteArray &obsah)
{
    // QSaveFile writes through a symbolic link into its target; the link
    // itself is what gets replaced.
    const QFileInfo ciel(cesta);
    if (ciel.isSymLink() && !QFile::remove(cesta))
        throw ChybaZapisu(cesta, QStringLiteral("symbolický odkaz sa nedá nahradiť"));
    if (ciel.isDir())
        throw ChybaZapisu(cesta, QStringLiteral("je to priečinok"));
    QSaveFile f(cesta);
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw ChybaZapisu(cesta, f.errorString());
    // Short writes are repeated until the system refuses; its reason (a full
    // disk, a quota) is what the user needs to read.
    const char *p = obsah.constData();
    qint64 zostava = obsah.size();
    while (zostava > 0) {
        const qint64 n = f.write(p, zostava);
        if (n <= 0) {
            const QString dovod = f.errorString();
            f.cancelWriting();
            throw ChybaZapisu(cesta, dovod);
        }
        p += n;
        zostava -= n;
    }
    if (!f.commit())
        throw ChybaZapisu(cesta, f.errorString());
}

} // namespace zapis
