#include "app/hmotnost.h"

#include "core/profile_tables.h"
#include "core/profile_tables_data.h"
#include "part/dxf_diery.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>
#include <stdexcept>

namespace app {

const std::vector<RiadokHmotnosti> SAMOTEST_HMOTNOSTI = {
    {QStringLiteral("HEA120"), {114.0, 120.0, 5.0, 8.0, 12.0, QStringLiteral("I")}, 19.9},
    {QStringLiteral("IPE200"), {200.0, 100.0, 5.6, 8.5, 12.0, QStringLiteral("I")}, 22.4},
    {QStringLiteral("UPN160"), {160.0, 65.0, 7.5, 10.5, 10.5, QStringLiteral("U")}, 18.8},
};

const std::vector<RiadokHmotnosti> SAMOTEST_HMOTNOSTI_MIMO_NAHRADY = {
    {QStringLiteral("HEA1000"), {990.0, 300.0, 16.5, 31.0, 30.0, QStringLiteral("I")}, 272.0},
    {QStringLiteral("UPN380"), {380.0, 102.0, 13.5, 16.0, 16.0, QStringLiteral("U")}, 63.1},
    {QStringLiteral("IPE O 400"), {404.0, 182.0, 9.7, 15.5, 21.0, QStringLiteral("I")}, 75.7},
    {QStringLiteral("L60x6"), {60.0, 60.0, 6.0, 6.0, 8.0, QStringLiteral("L")}, 5.42},
};

double hmotnost_z_nc1(const QString &profil, const Rozmery &m, double dlzka)
{
    dxf_diery::Vysledok r(QStringLiteral("1"), 1, profil, dlzka);
    r.h = m.h;
    r.b = m.b;
    r.tf = m.tf;
    r.tw = m.tw;
    r.r = m.r;
    r.kod = m.kod;
    const QStringList riadky =
        dxf_diery::nc1_text(r, QStringLiteral("samotest"), QStringLiteral("samotest")).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < riadky.size(); ++i) {
        if (riadky.at(i).trimmed() != u"ST")
            continue;
        if (i + 16 >= riadky.size())
            throw std::runtime_error("NC1 header ends before its weight line");
        bool ok = false;
        const double kg = riadky.at(i + 16).trimmed().toDouble(&ok);
        if (!ok)
            throw std::runtime_error(
                QStringLiteral("NC1 weight line is not a number: '%1'").arg(riadky.at(i + 16)).toStdString());
        return kg;
    }
    throw std::runtime_error("NC1 text has no ST line");
}

bool _zbalene_ex()
{
#ifdef ZOLVIRT_ZBALENE
    return true;
#else
    return false;
#endif
}

namespace detail {

QStringList cesty_programu()
{
    QStringList c;
    if (QCoreApplication::instance())
        c << QCoreApplication::applicationDirPath();
    c << QCoreApplication::libraryPaths();
    return c;
}

QString samotest_hmotnost(bool zbalene, const QStringList &cesty, size_t riadkov_dat, size_t pocet,
                          const std::vector<RiadokHmotnosti> &hlavne, const std::vector<RiadokHmotnosti> &mimo)
{
    if (zbalene) {
        QStringList zle;
        for (const QString &c : cesty)
            if (c.toLower().contains(QLatin1String("dralquin 3.0")))
                zle << c;
        if (!zle.isEmpty())
            throw std::runtime_error(
                ("packaged program reads the Dralquin development tree: " + zle.join(QStringLiteral(", ")))
                    .toStdString());
        if (riadkov_dat == 0)
            throw std::runtime_error("core.profile_tables_data: the compiled section data is missing");
    }
    if (pocet < size_t(SAMOTEST_MIN_PROFILOV))
        throw std::runtime_error(QStringLiteral("profile catalogue has %1 profiles, expected >= %2 "
                                                "(core.profile_tables_data missing in the package?)")
                                     .arg(pocet)
                                     .arg(SAMOTEST_MIN_PROFILOV)
                                     .toStdString());
    auto zmeraj = [](const std::vector<RiadokHmotnosti> &tab, const char *koniec) {
        QStringList out;
        for (const auto &t : tab) {
            const double kgm = hmotnost_z_nc1(t.profil, t.rozmery);
            if (std::abs(kgm - t.kg_m) > 0.0005)
                throw std::runtime_error(QStringLiteral("kg/m %1: %2, expected %3%4")
                                             .arg(t.profil)
                                             .arg(kgm, 0, 'f', 3)
                                             .arg(t.kg_m, 0, 'f', 3)
                                             .arg(QLatin1String(koniec))
                                             .toStdString());
            out << t.profil + QLatin1Char(' ') + QString::number(kgm, 'f', 3);
        }
        return out;
    };
    const QStringList vystup = zmeraj(hlavne, " (profile tables missing in the package?)");
    const QStringList mimo_out =
        zmeraj(mimo, " (not in the fallback table - core.profile_tables_data missing in the package?)");
    return QStringLiteral("kg/m: ") + vystup.join(QStringLiteral(", ")) + QStringLiteral(" ok\n") +
           QStringLiteral("tabulky profilov: core.profile_tables_data %1 profilov, mimo nahradnej tabulky: ")
               .arg(pocet) +
           mimo_out.join(QStringLiteral(", ")) + QStringLiteral(" ok");
}

} // namespace detail

QString samotest_hmotnost()
{
    return detail::samotest_hmotnost(_zbalene_ex(), detail::cesty_programu(), profile_tables_data::RIADKY().size(),
                                     profile_tables::vsetky().size(), SAMOTEST_HMOTNOSTI,
                                     SAMOTEST_HMOTNOSTI_MIMO_NAHRADY);
}

} // namespace app
