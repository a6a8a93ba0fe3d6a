#pragma once
// The catalogue and weight check of an installed build: the profile
// catalogue must be present and the NC1 writer must write the catalogue's
// weight per metre, measured along the same road as a real save.
#include <QString>
#include <QStringList>
#include <vector>

namespace app {

// Dimensions of one measured section: h, b, tw, tf, r in millimetres and the
// DSTV profile code (web thickness before flange thickness).
struct Rozmery
{
    double h = 0.0, b = 0.0, tw = 0.0, tf = 0.0, r = 0.0;
    QString kod;
};

struct RiadokHmotnosti
{
    QString profil;
    Rozmery rozmery;
    double kg_m = 0.0;
};

extern const std::vector<RiadokHmotnosti> SAMOTEST_HMOTNOSTI;
extern const std::vector<RiadokHmotnosti> SAMOTEST_HMOTNOSTI_MIMO_NAHRADY;
inline constexpr int SAMOTEST_MIN_PROFILOV = 900;

// The weight per metre that the NC1 header of such a part carries. Throws
// std::runtime_error when the text has no "ST" line or no number 16 lines after it.
double hmotnost_z_nc1(const QString &profil, const Rozmery &rozmery, double dlzka = 1000.0);

// True in the packaged build (a build option), false when run from the
// development tree.
bool _zbalene_ex();

// The whole check; the two-line report, or std::runtime_error naming the
// first fault.
QString samotest_hmotnost();

namespace detail {
// The check with its inputs given: packaged or not, the folders the program
// loads its code and data from, the rows of the compiled section data, the
// number of catalogue profiles and the two tables.
QString samotest_hmotnost(bool zbalene, const QStringList &cesty, size_t riadkov_dat, size_t pocet,
                          const std::vector<RiadokHmotnosti> &hlavne,
                          const std::vector<RiadokHmotnosti> &mimo);
// The folders the running program loads its own code and data from.
QStringList cesty_programu();
} // namespace detail

} // namespace app
