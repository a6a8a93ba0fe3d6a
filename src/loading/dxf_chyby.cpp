#include "loading/dxf_chyby.h"

#include "dxf/tags/types.h"
#include "loading/dxf_poistka.h"
#include "loading/sablona.h"

#include <QRegularExpression>

#include <filesystem>
#include <system_error>
#include <typeinfo>

namespace dxf_chyby {

namespace {

// `_BLOK_RE`
const QRegularExpression &blok_re()
{
    static const QRegularExpression re(QStringLiteral("block definition for \"(.*?)\" does not exist"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// Missing file and access denied are the operating system's errors, not the
// drawing's, whichever layer reported them.
bool nenajdeny_alebo_zakazany(const std::error_code &ec)
{
    return ec == std::errc::no_such_file_or_directory || ec == std::errc::permission_denied ||
           ec == std::errc::operation_not_permitted;
}

QString text_chyby(const std::exception &exc)
{
    // A missing entry carries the bare entry name as its argument.
    if (const auto *t = dynamic_cast<const dxf::DXFTableEntryError *>(&exc))
        return t->entry_name;
    return QString::fromUtf8(exc.what());
}

QString bez_uvodzoviek(const QString &s)
{
    qsizetype a = 0, b = s.size();
    auto uvodzovka = [](QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); };
    while (a < b && uvodzovka(s[a]))
        ++a;
    while (b > a && uvodzovka(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

// The first n characters (code points: a letter outside the basic plane is
// never cut in half).
QString prvych_znakov(const QString &s, qsizetype n)
{
    qsizetype i = 0;
    for (qsizetype znakov = 0; i < s.size() && znakov < n; ++znakov)
        i += (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ? 2 : 1;
    return s.left(i);
}

QString posledna_cast(const QString &nazov)
{
    const qsizetype i = std::max(nazov.lastIndexOf(QLatin1Char('/')), nazov.lastIndexOf(QLatin1Char('\\')));
    return i >= 0 ? nazov.mid(i + 1) : nazov;
}

} // namespace

bool je_nie_dxf(const std::exception &exc)
{
    if (dynamic_cast<const dxf::NotDXFError *>(&exc))
        return true;
    if (const auto *s = dynamic_cast<const std::system_error *>(&exc)) {
        if (nenajdeny_alebo_zakazany(s->code()))
            return false;
        return QString::fromUtf8(s->what()).toLower().contains(QLatin1String("is not a dxf file"));
    }
    return false;
}

bool je_chyba_vykresu(const std::exception &exc)
{
    // The library reports a file it cannot open at all (missing, no rights)
    // with its own error kind; that is no fault of a drawing.
    if (dynamic_cast<const dxf::DXFFileError *>(&exc))
        return false;
    return dynamic_cast<const dxf::DXFError *>(&exc) != nullptr || je_nie_dxf(exc);
}

QString druh_chyby(const std::exception &exc)
{
    if (dynamic_cast<const dxf::NotDXFError *>(&exc))
        return QStringLiteral("NotDXFError");
    if (dynamic_cast<const dxf::DXFFileError *>(&exc))
        return QStringLiteral("DXFFileError");
    if (dynamic_cast<const dxf::DXFBlockDefinitionError *>(&exc))
        return QStringLiteral("DXFBlockDefinitionError");
    if (dynamic_cast<const dxf::DXFTableEntryError *>(&exc))
        return QStringLiteral("DXFTableEntryError");
    if (dynamic_cast<const dxf::DXFStructureError *>(&exc))
        return QStringLiteral("DXFStructureError");
    if (dynamic_cast<const dxf::DXFError *>(&exc))
        return QStringLiteral("DXFError");
    if (dynamic_cast<const std::filesystem::filesystem_error *>(&exc))
        return QStringLiteral("filesystem_error");
    if (dynamic_cast<const std::system_error *>(&exc))
        return QStringLiteral("system_error");
    if (dynamic_cast<const std::invalid_argument *>(&exc))
        return QStringLiteral("invalid_argument");
    if (dynamic_cast<const std::out_of_range *>(&exc))
        return QStringLiteral("out_of_range");
    if (dynamic_cast<const std::logic_error *>(&exc))
        return QStringLiteral("logic_error");
    if (dynamic_cast<const dxf_poistka::ChybaZlozitosti *>(&exc))
        return QStringLiteral("ChybaZlozitosti");
    if (dynamic_cast<const dxf_poistka::ChybaPrevodu *>(&exc))
        return QStringLiteral("ChybaPrevodu");
    if (dynamic_cast<const std::runtime_error *>(&exc))
        return QStringLiteral("runtime_error");
    return QStringLiteral("exception");
}

std::optional<QString> sprava_poskodeny(const QString &nazov, const std::exception &exc)
{
    if (!je_chyba_vykresu(exc))
        return std::nullopt;
    const QString meno = posledna_cast(nazov);
    const QString m = QStringLiteral("meno");
    if (je_nie_dxf(exc)) {
        return sablona::vypln(
            sablona::preloz(QStringLiteral("Súbor „{meno}“ nie je výkres DXF (alebo je celý "
                                           "poškodený). Otvorte ho v CAD programe a uložte znova "
                                           "ako DXF.")),
            {{m, meno}});
    }
    const QString text = text_chyby(exc);
    if (const auto zhoda = blok_re().match(text); zhoda.hasMatch()) {
        return sablona::vypln(
            sablona::preloz(QStringLiteral("Výkres „{meno}“ je poškodený: odkazuje na blok „{blok}“, ktorý v "
                                           "ňom nie je definovaný. Otvorte "
                                           "výkres v CAD programe, opravte ho (príkazy AUDIT / PURGE) a "
                                           "uložte znova, alebo ho pošlite na "
                                           "spracovanie.")),
            {{m, meno}, {QStringLiteral("blok"), zhoda.captured(1)}});
    }
    if (dynamic_cast<const dxf::DXFTableEntryError *>(&exc) ||
        dynamic_cast<const dxf::DXFBlockDefinitionError *>(&exc)) {
        return sablona::vypln(
            sablona::preloz(QStringLiteral("Výkres „{meno}“ je poškodený: odkazuje na záznam „{zaznam}“ "
                                           "(blok alebo štýl), ktorý v ňom nie je "
                                           "definovaný. Otvorte výkres v CAD programe, opravte ho (príkazy "
                                           "AUDIT / PURGE) a uložte znova, "
                                           "alebo ho pošlite na spracovanie.")),
            {{m, meno}, {QStringLiteral("zaznam"), bez_uvodzoviek(text)}});
    }
    const QString dovod = prvych_znakov(druh_chyby(exc) + QStringLiteral(": ") + text, 200);
    return sablona::vypln(
        sablona::preloz(QStringLiteral(
            "Výkres „{meno}“ má poškodenú štruktúru DXF ({dovod}). Otvorte výkres v CAD programe, opravte ho "
            "(príkazy AUDIT / PURGE) a uložte znova, alebo ho pošlite na spracovanie.")),
        {{m, meno}, {QStringLiteral("dovod"), dovod}});
}

} // namespace dxf_chyby
