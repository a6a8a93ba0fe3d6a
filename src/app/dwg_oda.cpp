#include "app/dwg_oda.h"

#include "ui/edicia.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"
#include "loading/dxf_poistka.h"
#include "ui/dialogy.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <mutex>
#include <vector>

namespace dwg_oda {

const QString ODA_CHYBA = QStringLiteral("program ODA File Converter sa nenašiel");
const QString ODKAZ_STIAHNUT = QStringLiteral("https://www.opendesign.com/guestfiles/oda_file_converter");

namespace {

// The temporary folders of this run's conversions, removed at exit.
std::mutex docasne_m;
std::vector<std::unique_ptr<QTemporaryDir>> &docasne()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> v;
    return v;
}

[[noreturn]] void zlyhanie(const QString &path, const QString &dovod)
{
    throw dxf_poistka::ChybaPrevodu(QFileInfo(path).fileName() + QStringLiteral(": ") +
                                    ui_preklad::tr(QStringLiteral("DWG sa nepodarilo previesť na DXF")) +
                                    QStringLiteral(" (") + dovod + QLatin1Char(')'));
}

} // namespace

namespace detail {

QString program(const QString &nastavene)
{
    if (!nastavene.isEmpty()) {
        const QFileInfo fi(nastavene);
        if (fi.isFile() && fi.isExecutable())
            return fi.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("ODAFileConverter"));
}

QStringList argumenty(const QString &vstup_dir, const QString &vystup_dir)
{
    // input folder, output folder, output version, output type, recurse,
    // audit (repair), input filter
    return {vstup_dir,           vystup_dir,       QStringLiteral("ACAD2018"), QStringLiteral("DXF"),
            QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("*.dwg")};
}

QString preved(const QString &path, const QString &program, int limit_ms)
{
    if (program.isEmpty())
        throw dxf_poistka::ChybaPrevodu(
            QFileInfo(path).fileName() + QStringLiteral(": ") + ODA_CHYBA + QStringLiteral(" — ") +
            ui_preklad::tr(QStringLiteral("nainštaluj ho alebo zadaj jeho cestu v nastaveniach.")));
    auto dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("zolvirt_dwg_XXXXXX")));
    if (!dir->isValid())
        zlyhanie(path, ui_preklad::tr(QStringLiteral("dočasný priečinok sa nedá vytvoriť")));
    const QString vstup = dir->filePath(QStringLiteral("vstup"));
    const QString vystup = dir->filePath(QStringLiteral("vystup"));
    if (!QDir().mkpath(vstup) || !QDir().mkpath(vystup))
        zlyhanie(path, ui_preklad::tr(QStringLiteral("dočasný priečinok sa nedá vytvoriť")));
    // a copy under a plain name: the converter sees only this one file
    if (!QFile::copy(path, QDir(vstup).filePath(QStringLiteral("vykres.dwg"))))
        zlyhanie(path, ui_preklad::tr(QStringLiteral("súbor sa nedá prečítať")));

    QProcess p;
    p.setProgram(program);
    p.setArguments(argumenty(vstup, vystup));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start();
    if (!p.waitForStarted(limit_ms))
        zlyhanie(path, ui_preklad::tr(QStringLiteral("program sa nedá spustiť")));
    if (!p.waitForFinished(limit_ms)) {
        p.kill();
        p.waitForFinished(5000);
        zlyhanie(path, ui_preklad::tr(QStringLiteral("prevod trval dlhšie ako {} s"))
                           .replace(QStringLiteral("{}"), QString::number(limit_ms / 1000.0)));
    }
    const QString vysledok = QDir(vystup).filePath(QStringLiteral("vykres.dxf"));
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !QFileInfo(vysledok).isFile()) {
        const QString hlasenie = QString::fromLocal8Bit(p.readAll()).trimmed().left(300);
        zlyhanie(path, hlasenie.isEmpty() ? ui_preklad::tr(QStringLiteral("program nevytvoril DXF súbor")) : hlasenie);
    }
    std::lock_guard lock(docasne_m);
    docasne().push_back(std::move(dir));
    return vysledok;
}

} // namespace detail

QString dwg_na_dxf(const QString &path)
{
    QString nastavene;
    if (auto s = ui_tema::nastavenia())
        nastavene = s->value(QStringLiteral("dwg_prevodnik"), QString()).toString();
    return detail::preved(path, detail::program(nastavene), LIMIT_MS);
}

void ukaz_chybu_oda(QWidget *okno, const QString &text, const QString &)
{
    const int v = dialogy::sluzba().volba(
        okno, dialogy::Druh::varovanie, ui_preklad::tr(QStringLiteral("DWG sa nedá previesť")),
        text + QStringLiteral("\n\n") +
            ui_preklad::tr(QStringLiteral("DWG výkresy sa čítajú cez bezplatný program ODA File Converter. Po "
                                          "inštalácii otvor výkres znova.")),
        {ui_preklad::tr(QStringLiteral("Stiahnuť ODA File Converter")), ui_preklad::tr(QStringLiteral("Zavrieť"))}, 1);
    if (v == 0)
        QDesktopServices::openUrl(QUrl(ODKAZ_STIAHNUT));
}

} // namespace dwg_oda
