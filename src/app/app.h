#pragma once
// The main module: the window-less diagnostics run and the program's constants.
#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

namespace dxf_diery {
struct Nastavenia;
}

namespace app {

// The product title.
inline const QString NAZOV = QStringLiteral("Dralquin Vodirezez — DXF → NC1");

// The production tolerance (mm) of the setting "tolerancia": the window sets
// it, every conversion the program starts is handed it.
extern std::atomic<double> TOLERANCIA_VYROBY;
// The settings a conversion started now is handed.
dxf_diery::Nastavenia nastavenia_prevodu();

// The diagnostics run: converts the drawings named in `subory` (options
// first) without a window and writes the summary `vystup`. Returns the exit
// status: 0 after a run (whatever happened to the drawings), 1 when the
// output argument names a drawing or NC1 file. Failures outside the handling
// of one drawing (writing the summary) are thrown to the caller.
int _kontrola(const QString &vystup, const QStringList &subory);

namespace detail {
// The drawing paths of the command line with folders expanded into their DXF
// files (sorted by name; subfolders too when `podpriecinky`).
QStringList vykresy(const QStringList &cesty, bool podpriecinky);
// Text of an NC1 file as written: Latin-1 (one "?" for each character it cannot
// hold), every line ended by CR LF (a lone CR or LF becomes CR LF).
QByteArray nc1_bajty(const QString &text);
// Threads of the window-less run; 0 (the default) = one per core. The report
// and the files are the same for every count.
void nastav_vlakna(int n);

// The folder that receives a drawing's NC1 files: the --nc1 folder, or, for
// `vykres` (the drawing's file name without extension) not empty, its
// subfolder named by the NC1 file name rules. Created when missing. Throws
// std::runtime_error when it cannot be created or when its real path (links
// resolved) lies outside the --nc1 folder.
QString cielovy_priecinok(const QString &nc1, const QString &vykres);

// The NC1 files of one run. A path is handed out once (compared without
// case, as Windows and FAT file systems compare names): a later part whose
// name is taken gets NAME~2.nc1 (~3, ...) and learns who holds the name.
class VystupNc1
{
public:
    struct Miesto
    {
        QString cesta;                  // where to write
        QString nazov;                  // the name the part asked for
        QString kto;                    // the part that asked
        std::optional<QString> drzitel; // the part that had the name first
    };
    Miesto pridel(const QString &priecinok, const QString &nazov, const QString &kto) const;
    // Marks the place as taken by drawing `vykres` while its file is still
    // being written: a later part asking for the name gets another.
    void zaber(const Miesto &m, int vykres);
    // The file was written: the place stays taken for good.
    void potvrd(const Miesto &m);
    // The file was not written: the place is free again.
    void uvolni(const Miesto &m);
    // The drawing other than `vykres` that has taken, and not yet written, a
    // place that handing out `nazov` would look at; the caller then waits for
    // that write first, so names follow what was really written.
    std::optional<int> caka_na_zapis(const QString &priecinok, const QString &nazov, int vykres) const;

private:
    static QString kluc(const QString &cesta);
    template <class F> static void miesta(const QString &priecinok, const QString &nazov, F f);
    QHash<QString, QString> drzitelia_;
    QHash<QString, int> rozpisane_; // taken places whose file is being written, by drawing
};
} // namespace detail

} // namespace app
