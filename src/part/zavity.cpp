#include "part/zavity.h"

#include "core/cisla.h"

#include <cmath>
#include <numbers>

namespace zavity {

namespace {

// × is U+00D7, the inch mark the plain double quote; fine pitches with a
// decimal comma.
std::vector<Norma> vytvor_normy()
{
    const QString x = QStringLiteral("\u00d7");
    auto mf = [&](int d, const char *s) {
        return QStringLiteral("M") + QString::number(d) + x + QLatin1String(s);
    };
    return {
        {QStringLiteral("M"),
         {{"M3", 3, 2.5},    {"M4", 4, 3.3},    {"M5", 5, 4.2},    {"M6", 6, 5.0},    {"M8", 8, 6.8},
          {"M10", 10, 8.5},  {"M12", 12, 10.2}, {"M14", 14, 12.0}, {"M16", 16, 14.0}, {"M18", 18, 15.5},
          {"M20", 20, 17.5}, {"M22", 22, 19.5}, {"M24", 24, 21.0}, {"M27", 27, 24.0}, {"M30", 30, 26.5},
          {"M33", 33, 29.5}, {"M36", 36, 32.0}, {"M39", 39, 35.0}, {"M42", 42, 37.5}, {"M45", 45, 40.5},
          {"M48", 48, 43.0}, {"M52", 52, 47.0}, {"M56", 56, 50.5}, {"M60", 60, 54.5}, {"M64", 64, 58.0}}},
        {QStringLiteral("MF"),
         {{mf(8, "1"), 8, 7.0},
          {mf(10, "1"), 10, 9.0},
          {mf(10, "1,25"), 10, 8.8},
          {mf(12, "1,25"), 12, 10.8},
          {mf(12, "1,5"), 12, 10.5},
          {mf(14, "1,5"), 14, 12.5},
          {mf(16, "1,5"), 16, 14.5},
          {mf(18, "1,5"), 18, 16.5},
          {mf(20, "1,5"), 20, 18.5},
          {mf(22, "1,5"), 22, 20.5},
          {mf(24, "2"), 24, 22.0},
          {mf(27, "2"), 27, 25.0},
          {mf(30, "2"), 30, 28.0},
          {mf(36, "3"), 36, 33.0}}},
        {QStringLiteral("G"),
         {{"G1/8", 9.728, 8.8},
          {"G1/4", 13.157, 11.8},
          {"G3/8", 16.662, 15.25},
          {"G1/2", 20.955, 19.0},
          {"G5/8", 22.911, 21.0},
          {"G3/4", 26.441, 24.5},
          {"G7/8", 30.201, 28.25},
          {"G1", 33.249, 30.75},
          {"G1 1/4", 41.91, 39.5},
          {"G1 1/2", 47.803, 45.25},
          {"G2", 59.614, 57.0}}},
        {QStringLiteral("R"),
         {{"R1/8", 9.728, 8.4},
          {"R1/4", 13.157, 11.2},
          {"R3/8", 16.662, 14.75},
          {"R1/2", 20.955, 18.25},
          {"R3/4", 26.441, 23.75},
          {"R1", 33.249, 30.0},
          {"R1 1/4", 41.91, 38.5},
          {"R1 1/2", 47.803, 44.5},
          {"R2", 59.614, 56.0}}},
        {QStringLiteral("NPT"),
         {{"1/8\" NPT", 10.287, 8.7},
          {"1/4\" NPT", 13.716, 11.1},
          {"3/8\" NPT", 17.145, 14.3},
          {"1/2\" NPT", 21.336, 18.0},
          {"3/4\" NPT", 26.67, 23.0},
          {"1\" NPT", 33.401, 29.0},
          {"1 1/4\" NPT", 42.164, 38.0},
          {"1 1/2\" NPT", 48.26, 44.0},
          {"2\" NPT", 60.325, 56.0}}},
        {QStringLiteral("UNC"),
         {{"#10-24 UNC", 4.826, 3.8},
          {"1/4\"-20 UNC", 6.35, 5.1},
          {"5/16\"-18 UNC", 7.938, 6.6},
          {"3/8\"-16 UNC", 9.525, 8.0},
          {"7/16\"-14 UNC", 11.113, 9.4},
          {"1/2\"-13 UNC", 12.7, 10.8},
          {"9/16\"-12 UNC", 14.288, 12.2},
          {"5/8\"-11 UNC", 15.875, 13.5},
          {"3/4\"-10 UNC", 19.05, 16.5},
          {"7/8\"-9 UNC", 22.225, 19.5},
          {"1\"-8 UNC", 25.4, 22.25},
          {"1 1/8\"-7 UNC", 28.575, 25.0},
          {"1 1/4\"-7 UNC", 31.75, 28.0},
          {"1 1/2\"-6 UNC", 38.1, 34.0}}},
        {QStringLiteral("UNF"),
         {{"1/4\"-28 UNF", 6.35, 5.5},
          {"5/16\"-24 UNF", 7.938, 6.9},
          {"3/8\"-24 UNF", 9.525, 8.5},
          {"7/16\"-20 UNF", 11.113, 9.9},
          {"1/2\"-20 UNF", 12.7, 11.5},
          {"9/16\"-18 UNF", 14.288, 12.9},
          {"5/8\"-18 UNF", 15.875, 14.5},
          {"3/4\"-16 UNF", 19.05, 17.5},
          {"7/8\"-14 UNF", 22.225, 20.4},
          {"1\"-12 UNF", 25.4, 23.25}}},
    };
}

} // namespace

const std::vector<Norma> &NORMY()
{
    static const std::vector<Norma> normy = vytvor_normy();
    return normy;
}

const std::vector<Riadok> *riadky(const QString &norma)
{
    for (const Norma &n : NORMY())
        if (n.kod == norma)
            return &n.riadky;
    return nullptr;
}

const std::vector<PopisNormy> &POPIS_NORIEM()
{
    static const std::vector<PopisNormy> popisy{
        {QStringLiteral("M"), QStringLiteral("M – metrický hrubý (ISO)")},
        {QStringLiteral("MF"), QStringLiteral("M×s – metrický jemný")},
        {QStringLiteral("G"), QStringLiteral("G – rúrkový valcový (BSPP)")},
        {QStringLiteral("R"), QStringLiteral("R – rúrkový kužeľový (BSPT)")},
        {QStringLiteral("NPT"), QStringLiteral("NPT – americký rúrkový kužeľový")},
        {QStringLiteral("UNC"), QStringLiteral("UNC – palcový hrubý")},
        {QStringLiteral("UNF"), QStringLiteral("UNF – palcový jemný")},
    };
    return popisy;
}

QString nazov(double d, bool lavy)
{
    if (!(d > 0))
        return QString();
    const QString pripona = lavy ? QStringLiteral(" LH") : QString();
    if (std::fabs(d - std::round(d)) < 1e-6)
        return QStringLiteral("M") + cisla::g(d) + pripona;
    // MF, R and UNF are never searched: a fine metric thread has a whole
    // nominal diameter, R shares the G diameters, UNF the UNC ones.
    for (const char *kod : {"G", "NPT", "UNC"}) {
        for (const Riadok &r : *riadky(QLatin1String(kod))) {
            if (std::fabs(r.menovity - d) < 0.02) {
                if (qstrcmp(kod, "UNC") == 0)
                    return r.nazov.section(QLatin1Char('-'), 0, 0) + QStringLiteral(" UN") + pripona;
                return r.nazov + pripona;
            }
        }
    }
    return QStringLiteral("závit Ø") + cisla::g(d) + pripona;
}

std::vector<Navrh> navrhy(double d_diery)
{
    std::vector<Navrh> menovite, vrtane;
    for (const Norma &n : NORMY()) {
        for (const Riadok &r : n.riadky) {
            if (std::fabs(r.menovity - d_diery) < 0.05)
                menovite.push_back({n.kod, r.nazov, r.menovity});
            else if (std::fabs(r.vrtak - d_diery) <= 0.5)
                vrtane.push_back({n.kod, r.nazov, r.menovity});
        }
    }
    menovite.insert(menovite.end(), vrtane.begin(), vrtane.end());
    return menovite;
}

NavrhZahlbenia zahlbenie_navrh(double d_diery, double uhol)
{
    std::optional<double> skrutka;
    for (double m : SKRUTKY) {
        if (m < d_diery && d_diery <= 1.15 * m + 0.5) {
            skrutka = m;
            break;
        }
    }
    const double D = cisla::zaokruhli(skrutka ? 2 * *skrutka + 0.4 : 2 * d_diery, 1);
    double t = 0.0;
    if (uhol > 0 && uhol < 180)
        t = (D - d_diery) / 2 / std::tan(uhol / 2 * std::numbers::pi / 180.0);
    return {D, cisla::zaokruhli(std::max(t, 0.0), 2)};
}

std::optional<Riadok> najdi(const QString &norma, const QString &nazov_)
{
    if (const auto *rr = riadky(norma))
        for (const Riadok &r : *rr)
            if (r.nazov == nazov_)
                return r;
    return std::nullopt;
}

} // namespace zavity
