#include "app/panel_dielu.h"

#include "part/upravy.h"
#include "services/dstv_draw/dstv_draw.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QSet>
#include <algorithm>
#include <cstdio>

namespace app {

using ui_preklad::tr;

QString cislo_g(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return QString::fromLatin1(buf);
}

namespace {

QStringList rozne(const QStringList &l)
{
    QStringList out;
    QSet<QString> videne;
    for (const QString &s : l)
        if (!videne.contains(s)) {
            videne.insert(s);
            out << s;
        }
    return out;
}

const QString SAMOKONTROLA = QStringLiteral("samokontrola: ");

} // namespace

std::vector<RiadokSpravy> riadky_sprav(const Diel &d, bool tip_vykroja)
{
    const dxf_diery::Vysledok &r = d.r;
    const dxf_diery::Vysledok &p = d.povodny;
    const QString chyba = ui_tema::color(QStringLiteral("error"));
    const QString varovanie = ui_tema::color(QStringLiteral("warn"));
    const QString akcent = ui_tema::color(QStringLiteral("accent"));
    const QString tlmena = ui_tema::color(QStringLiteral("text_dim"));
    std::vector<RiadokSpravy> out;
    const QStringList kontrola = rozne(p.kontrola);
    for (const QString &s : kontrola)
        out.push_back({QStringLiteral("✗ ") + ui_preklad::preloz_hlasenie(s), chyba});
    bool citac_bez_akosti = false;
    for (const QString &s : rozne(p.varovania)) {
        const bool ba = bez_akosti(s);
        citac_bez_akosti = citac_bez_akosti || ba;
        if (ba && !r.akost.isEmpty())
            continue;
        out.push_back({QStringLiteral("⚠ ") + ui_preklad::preloz_hlasenie(s), varovanie});
    }
    if (UKAZ_KOLIZIE.load())
        for (const QString &s : rozne(p.kolizie))
            out.push_back({QStringLiteral("⚠ ") + ui_preklad::preloz_hlasenie(s), varovanie});
    QSet<QString> citane;
    for (const QString &s : kontrola)
        citane.insert(s.startsWith(SAMOKONTROLA) ? s.mid(SAMOKONTROLA.size()) : s);
    for (const QString &f : d.problemy())
        if (!citane.contains(f))
            out.push_back({QStringLiteral("✗ ") + ui_preklad::preloz_hlasenie(SAMOKONTROLA + f), chyba});
    if (r.akost.isEmpty() && !citac_bez_akosti)
        out.push_back({tr(QStringLiteral("⚠ akosť nie je zadaná")), varovanie});
    if (d.hist.zmenene())
        out.push_back({tr(QStringLiteral("✏ upravené ručne")), akcent});
    if (!d.ulozene.isEmpty())
        out.push_back({tr(QStringLiteral("💾 uložené: {}")).replace(QStringLiteral("{}"), d.ulozene), akcent});
    if (!r.zrkadlovy_k.isEmpty())
        out.push_back({tr(QStringLiteral("⇋ ZRKADLOVÝ kus k {}")).replace(QStringLiteral("{}"), r.zrkadlovy_k), akcent});
    if (out.empty())
        out.push_back({tr(QStringLiteral("✓ všetky kontroly prešli")), QStringLiteral("#2e7d32")});
    if (tip_vykroja && d.stav() == STAV_RUCNE && !d.z_vykroja())
        out.push_back({tr(QStringLiteral("ℹ Tip: diely výkresu s viacerými dielmi sa dajú vykrojiť ručne — pravý klik na diel → „Vykrojiť diely tohto výkresu…“ (alebo tlačidlo ✂ v lište).")),
                       tlmena});
    for (const QString &s : rozne(p.info))
        out.push_back({QStringLiteral("ℹ ") + ui_preklad::preloz_hlasenie(s), tlmena});
    return out;
}

std::vector<std::size_t> poradie_dier(const std::vector<dxf_diery::Diera> &diery)
{
    std::vector<std::size_t> idx(diery.size());
    for (std::size_t i = 0; i < idx.size(); ++i)
        idx[i] = i;
    auto kluc = [&diery](std::size_t i) {
        const auto &h = diery[i];
        return std::make_tuple(int(QStringLiteral("vou").indexOf(h.plocha.isEmpty() ? QStringLiteral("-") : h.plocha)), h.x, h.y);
    };
    std::stable_sort(idx.begin(), idx.end(), [&kluc](std::size_t a, std::size_t b) { return kluc(a) < kluc(b); });
    return idx;
}

QString profil_dielu(const Diel &d)
{
    const QString kluc = dxf_diery::kluc_zameny(d.povodny.profil);
    if (const auto z = dxf_diery::ZAMENY().hodnota(kluc))
        return *z;
    if (dxf_diery::prierez(d.povodny.profil))
        return dxf_diery::_dstv_name(d.povodny.profil).nazov;
    return d.povodny.profil;
}

QString info_dielu(const Diel &d)
{
    const QMap<QString, QString> druhy = {
        {QStringLiteral("I"), tr(QStringLiteral("profil I / H"))},
        {QStringLiteral("U"), tr(QStringLiteral("profil U"))},
        {QStringLiteral("L"), tr(QStringLiteral("uholník L"))},
        {QStringLiteral("M"), tr(QStringLiteral("jäkel (uzavretý profil)"))},
        {QStringLiteral("RO"), tr(QStringLiteral("rúra"))},
        {QStringLiteral("RU"), tr(QStringLiteral("guľatina (tyč)"))},
        {QStringLiteral("B"), tr(QStringLiteral("plech"))},
        {QStringLiteral("C"), tr(QStringLiteral("profil C"))},
        {QStringLiteral("T"), tr(QStringLiteral("profil T"))},
    };
    const dxf_diery::Vysledok &r = d.r;
    const QString esc_profil = r.profil.toHtmlEscaped();
    const QString profil = r.profil.toUpper();
    if (!d.podporovany()) {
        std::optional<dxf_diery::Prierez> pr;
        if (!profil.isEmpty())
            pr = dxf_diery::prierez(profil);
        const QString druh = pr ? druhy.value(pr->kod, pr->kod) + QStringLiteral(" — ") + tr(QStringLiteral("NC1 sa nevyrobil"))
                                : tr(QStringLiteral("nepodporovaný profil"));
        QString pozn;
        if (!r.montaz_pohlady.isEmpty())
            pozn = QStringLiteral(" · ") + tr(QStringLiteral("výkres: len montážny pohľad")) + QLatin1Char(' ') +
                   r.montaz_pohlady.mid(0, 3).join(QStringLiteral(", "));
        return QStringLiteral("<table cellspacing=0 cellpadding=1><tr><td><b>") + tr(QStringLiteral("Druh")) +
               QStringLiteral(":</b> ") + druh.toHtmlEscaped() + QStringLiteral("</td><td>&nbsp;&nbsp;<b>") +
               tr(QStringLiteral("Profil")) + QStringLiteral(":</b> ") + esc_profil + pozn.toHtmlEscaped() +
               QStringLiteral("</td></tr></table>");
    }
    std::optional<dstv_draw::model::Header> hl;
    try {
        const QString text = d.nc1();
        if (!text.isEmpty())
            hl = dstv_draw::parse_text(text).header;
    } catch (...) {
        hl.reset(); // the panel falls back on the record
    }
    const QString kod = hl && !hl->type_code.isEmpty() ? hl->type_code : r.kod;
    const double vyska = hl ? hl->height : r.h, sirka = hl ? hl->width : r.b;
    const double tf = hl ? hl->flange_thickness : r.tf, tw = hl ? hl->web_thickness : r.tw;
    const double rad = hl ? hl->radius : r.r;
    const double dlzka = hl && hl->length != 0 ? hl->length : r.dlzka;
    QString druh = kod.isEmpty() ? QStringLiteral("?") : druhy.value(kod, kod);
    if (profil.startsWith(QLatin1String("NUT")))
        druh = tr(QStringLiteral("matica (nakupovaný diel)"));
    else if (profil.startsWith(QLatin1String("WASHER")))
        druh = tr(QStringLiteral("podložka (nakupovaný diel)"));
    else if (!r.ka.empty()) {
        const bool zenske = druh == tr(QStringLiteral("rúra")) || druh == tr(QStringLiteral("guľatina (tyč)"));
        druh = (zenske ? tr(QStringLiteral("ohýbaná {}")) : tr(QStringLiteral("ohýbaný {}"))).replace(QStringLiteral("{}"), druh);
    }
    const double t = tw != 0 ? tw : tf;
    const QString x = QStringLiteral(" × ");
    QString rozmer;
    if (kod == QLatin1String("I") || kod == QLatin1String("U")) {
        rozmer = cislo_g(vyska) + x + cislo_g(sirka) + QStringLiteral(", ") + tr(QStringLiteral("pásnica")) + QLatin1Char(' ') +
                 cislo_g(tf) + QStringLiteral(", ") + tr(QStringLiteral("stojina")) + QLatin1Char(' ') + cislo_g(tw);
        if (rad != 0)
            rozmer += QStringLiteral(", R ") + cislo_g(rad);
    } else if (kod == QLatin1String("L") || kod == QLatin1String("M"))
        rozmer = cislo_g(vyska) + x + cislo_g(sirka) + x + cislo_g(t);
    else if (kod == QLatin1String("RO"))
        rozmer = QStringLiteral("Ø ") + cislo_g(r.h) + x + cislo_g(t);
    else if (kod == QLatin1String("RU"))
        rozmer = QStringLiteral("Ø ") + cislo_g(r.h);
    else if (kod == QLatin1String("B"))
        rozmer = tr(QStringLiteral("hrúbka")) + QLatin1Char(' ') + cislo_g(tw != 0 ? tw : sirka) + x +
                 tr(QStringLiteral("šírka")) + QLatin1Char(' ') + cislo_g(vyska);
    else
        rozmer = cislo_g(vyska) + x + cislo_g(sirka);
    const double kgm = hl ? hl->weight_per_m : 0.0;
    QString hmotnost = QStringLiteral("—");
    if (kgm != 0) {
        const double kus = kgm * dlzka / 1000.0;
        hmotnost = QString::number(kgm, 'f', 2) + QStringLiteral(" kg/m → ") + QString::number(kus, 'f', 1) + QStringLiteral(" kg/ks");
        if (r.pocet > 1)
            hmotnost += QStringLiteral(" (× ") + QString::number(r.pocet) + QStringLiteral(" = ") +
                        QString::number(kus * r.pocet, 'f', 1) + QStringLiteral(" kg)");
        if (kod == QLatin1String("B"))
            hmotnost += QStringLiteral(" ≈ ") + tr(QStringLiteral("obdĺžnik"));
    }
    const QString akost = r.akost.isEmpty()
                              ? QStringLiteral("<span style='color:") + ui_tema::color(QStringLiteral("error")) + QStringLiteral("'>") +
                                    tr(QStringLiteral("nezadaná")).toHtmlEscaped() + QStringLiteral("</span>")
                              : r.akost.toHtmlEscaped();
    const std::vector<std::pair<QString, QString>> bunky = {
        {tr(QStringLiteral("Druh")), QStringLiteral("<b>") + druh.toHtmlEscaped() + QStringLiteral("</b>")},
        {tr(QStringLiteral("Profil")), esc_profil},
        {tr(QStringLiteral("Rozmer")), rozmer.toHtmlEscaped()},
        {tr(QStringLiteral("Akosť")), akost},
        {tr(QStringLiteral("Dĺžka")), cislo_g(dlzka) + QStringLiteral(" mm")},
        {tr(QStringLiteral("Hmotnosť")), hmotnost.toHtmlEscaped()},
    };
    QString html = QStringLiteral("<table cellspacing=0 cellpadding=1>");
    for (std::size_t i = 0; i < bunky.size(); i += 2) {
        html += QStringLiteral("<tr>");
        for (std::size_t j = i; j < i + 2; ++j)
            html += QStringLiteral("<td style='color:#5f6368'>") + bunky[j].first.toHtmlEscaped() + QStringLiteral(":</td><td>&nbsp;") +
                    bunky[j].second + QStringLiteral("&nbsp;&nbsp;&nbsp;</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace app
