// Rotations (the same piece put into the machine differently) and corrections
// (the piece read wrongly) of a part's holes.
#include "part/upravy.h"

#include "core/cisla.h"

namespace upravy {

using dxf_diery::Diera;
using dxf_diery::Vysledok;

namespace {

const QString V = QStringLiteral("v");
const QString O = QStringLiteral("o");
const QString U = QStringLiteral("u");

double r2(double x)
{
    return cisla::zaokruhli(x, 2);
}

// The part carries an outline that the hole edits would leave behind.
bool ma_obrys(const Vysledok &r)
{
    return !r.ak.empty() || !r.ak_dalsie.empty() || !r.ik.empty();
}

void odmietni_obrys(const Vysledok &r, const QString &co)
{
    if (!r.ak.empty() || !r.ak_dalsie.empty())
        throw ChybaUpravy(QStringLiteral("diel so šikmým rezom — ") + co +
                          QStringLiteral(" zatiaľ nie (obrys by nesedel)"));
    if (!r.ik.empty())
        throw ChybaUpravy(QStringLiteral("diel s vnútorným výrezom — ") + co +
                          QStringLiteral(" zatiaľ nie (obrys by nesedel)"));
}

const QString OTOCENIE = QStringLiteral("otočenie/zámena");

bool i_u_alebo_rovnoramenny(const Vysledok &r)
{
    return r.kod == QLatin1String("I") || r.kod == QLatin1String("U") || _rovnoramenny(r);
}

void vymen_o_u(Diera &d)
{
    if (d.plocha == O)
        d.plocha = U;
    else if (d.plocha == U)
        d.plocha = O;
}

} // namespace

bool moze_otocit_koniec(const Vysledok &r)
{
    return !ma_obrys(r) && i_u_alebo_rovnoramenny(r);
}

bool moze_vymenit(const Vysledok &r)
{
    return moze_otocit_koniec(r);
}

bool moze_prevratit(const Vysledok &r)
{
    return !ma_obrys(r) && r.kod == QLatin1String("I");
}

void otoc_koniec(Vysledok &r)
{
    odmietni_obrys(r, OTOCENIE);
    if (!moze_otocit_koniec(r))
        throw ChybaUpravy(QStringLiteral("nerovnoramenný L sa otočiť nedá"));
    for (Diera &d : r.diery) {
        d.x = r2(r.dlzka - d.x);
        int odrazy = 1;
        if (r.kod == QLatin1String("I")) {
            if (d.plocha == O || d.plocha == U) {
                d.y = r2(r.b - d.y);
                odrazy = 2;
            }
            _otoc_stranu_stojiny(d);
        } else if (r.kod == QLatin1String("U")) {
            if (d.plocha == V) {
                d.y = r2(r.h - d.y);
                odrazy = 2;
            } else {
                vymen_o_u(d);
            }
        } else if (d.plocha == V) {
            _zamen_rameno_l(d, U);
        } else if (d.plocha == U) {
            _zamen_rameno_l(d, V);
        }
        if (odrazy % 2 == 1)
            _obrat_uhol(d);
    }
}

void prevrat(Vysledok &r)
{
    odmietni_obrys(r, OTOCENIE);
    if (!moze_prevratit(r))
        throw ChybaUpravy(QStringLiteral("tento profil sa prevrátiť nedá (nebol by v polohe pre stroj)"));
    for (Diera &d : r.diery) {
        if (d.plocha == V) {
            d.y = r2(r.h - d.y);
            _otoc_stranu_stojiny(d);
        } else {
            vymen_o_u(d);
            d.y = r2(r.b - d.y);
        }
        _obrat_uhol(d);
    }
}

void zrkadli_y(Vysledok &r, const QString &plocha)
{
    odmietni_obrys(r, QStringLiteral("zrkadlenie"));
    const double w = _sirka(r, plocha);
    for (Diera &d : r.diery) {
        if (d.plocha != plocha)
            continue;
        d.y = r2(w - d.y);
        _obrat_uhol(d);
    }
}

void vymen_plochy(Vysledok &r)
{
    odmietni_obrys(r, OTOCENIE);
    if (!moze_vymenit(r))
        throw ChybaUpravy(QStringLiteral("pri nerovnoramennom L sa plochy vymeniť nedajú (iná šírka)"));
    const bool uholnik = r.kod == QLatin1String("L");
    const QString a = uholnik ? V : O;
    for (Diera &d : r.diery) {
        if (d.plocha != a && d.plocha != U)
            continue;
        const QString druha = d.plocha == a ? U : a;
        if (uholnik)
            _zamen_rameno_l(d, druha);
        else
            d.plocha = druha;
    }
}

} // namespace upravy
