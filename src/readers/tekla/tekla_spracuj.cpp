#include "readers/tekla/tekla_spracuj.h"

#include "readers/tekla/tekla_mierka.h"
#include "readers/tekla/tekla_stroj.h"
#include "readers/tekla/tekla_zahlbenia.h"

#include "core/cisla.h"
#include "core/texty.h"
#include "dxf/entities/document.h"
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace tekla_dxf {

using dxf_diery::Vysledok;

namespace {
std::mutex stroj_zamok;
// The reader's own part engine unless start-up or a test installs another.
StrojDielov &stroj_()
{
    static StrojDielov s{
        [](Vysledok &r, std::vector<TPohladPtr> &vs, std::optional<double> mierka) {
            _spracuj_diel(r, vs, mierka);
        },
        [](const TPohlad &v, std::optional<double> mierka) { return _mierka_pohladu(v, mierka); }};
    return s;
}
} // namespace

void nastav_stroj(const StrojDielov &s)
{
    std::lock_guard z(stroj_zamok);
    stroj_() = s;
}

StrojDielov stroj()
{
    std::lock_guard z(stroj_zamok);
    return stroj_();
}

const QString BEZ_STROJA = QStringLiteral("tvar, diery a rezy dielu sa z pohľadov Tekla nečítajú — ručne");

namespace detail {
std::optional<qint64> cely_pocet(const QString &s)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\s*[+-]?\\d+\\s*")));
    if (!re.match(s).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 v = texty::strip(s).toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}
} // namespace detail

namespace {

using detail::cely_pocet;

std::optional<double> dlzka_textu(const QString &s)
{
    const auto v = cisla::cislo(QString(s).replace(QLatin1Char(','), QLatin1Char('.')));
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

template <class V> const V *najdi(const std::vector<std::pair<QString, V>> &m, const QString &k)
{
    for (const auto &[kk, v] : m)
        if (kk == k)
            return &v;
    return nullptr;
}

int na_int(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The whole reading of one sheet: its working data as members, one method
// per step.
class Citanie
{
public:
    Citanie(dxf::Document &doc, const StrojDielov &stroj, dxf_poistka::Rozpocet &rozpocet)
        : doc_(doc), stroj_(stroj), rozpocet_(rozpocet)
    {}

    std::vector<Vysledok> spusti()
    {
        views = nacitaj_pohlady(doc_, &rozpocet_);
        tab = precitaj(QStringLiteral("tabuľka dielu"), [&] { return _tabulka(doc_, &rozpocet_); });
        nadpisy = precitaj(QStringLiteral("nadpisy detailov"), [&] { return _nadpisy(doc_, &rozpocet_); });
        mierka =
            precitaj(QStringLiteral("mierka výkresu"), [&] { return _mierka_vykresu(doc_, &rozpocet_); });
        vlastne_pohlady();
        if (!nadpisy.empty())
            poloha = precitaj(QStringLiteral("nadpisy detailov"),
                              [&] { return _nadpisy_poloha(doc_, &rozpocet_); });
        podla_nadpisov();
        tabulka_dielu();
        kus =
            precitaj(QStringLiteral("kusovník zostavy"), [&] { return _kusovnik_zostavy(doc_, &rozpocet_); });
        for (const auto &[p, vs] : podla_pozicie)
            s_detailom << p;
        podla_kusovnika();
        for (const auto &[p, vs] : podla_pozicie)
            pozicia(p, vs);
        bez_detailu();
        _zahlbenia_nevyhodnotene(views, out);
        return out;
    }

private:
    template <class F> auto precitaj(const QString &co, F &&f) -> decltype(f())
    {
        try {
            return f();
        } catch (const dxf_poistka::ChybaZlozitosti &) {
            throw;
        } catch (const std::exception &e) {
            chyby_vykresu
                << QStringLiteral("%1 sa nedá prečítať (%2) — ručne").arg(co, QString::fromUtf8(e.what()));
            return {};
        }
    }

    std::vector<TPohladPtr> *zoznam(const QString &p)
    {
        for (auto &[pp, vs] : podla_pozicie)
            if (pp == p)
                return &vs;
        return nullptr;
    }

    void pridaj(const QString &p, const TPohladPtr &v)
    {
        if (auto *z = zoznam(p))
            z->push_back(v);
        else
            podla_pozicie.emplace_back(p, std::vector<TPohladPtr>{v});
    }

    void vlastne_pohlady()
    {
        for (const TPohladPtr &v : views.poradie)
            if (!v->pozicia.isEmpty() && !v->segs.empty())
                pridaj(v->pozicia, v);
    }

    void podla_nadpisov()
    {
        if (poloha.empty())
            return;
        for (const TPohladPtr &v : views.poradie) {
            if (!v->pozicia.isEmpty() || v->segs.empty())
                continue;
            const auto [x0, y0, x1, y1] = _bbox(*v);
            (void)y0;
            std::optional<std::pair<double, QString>> naj;
            for (const auto &[p, miesto] : poloha) {
                const auto [tx, ty] = miesto;
                if (ty > y1 && x0 - 1.0 <= tx && tx <= x1 + 1.0) {
                    const std::pair<double, QString> kluc{ty - y1, p};
                    if (!naj || kluc < *naj)
                        naj = kluc;
                }
            }
            if (!naj)
                continue;
            const QString p = naj->second;
            auto *z = zoznam(p);
            if (!z)
                continue;
            for (const TPohladPtr &w : *z) {
                const auto b = _bbox(*w);
                const double prekryv = std::min(x1, b[2]) - std::max(x0, b[0]);
                if (prekryv >= 0.8 * std::min(x1 - x0, b[2] - b[0])) {
                    v->pozicia = p;
                    z->push_back(v);
                    break;
                }
            }
        }
    }

    void tabulka_dielu()
    {
        if (tab.value(QStringLiteral("MARK")).isEmpty() || podla_pozicie.size() != 1)
            return;
        for (const TPohladPtr &v : podla_pozicie.front().second) {
            v->profil = tab.value(QStringLiteral("PROFILE"), v->profil);
            if (const auto d = dlzka_textu(tab.value(QStringLiteral("LENGTH"), QStringLiteral("0"))))
                v->dlzka = *d;
        }
    }

    static int pocet_dielov(const TPohlad &v)
    {
        return int(std::count_if(v.bloky.begin(), v.bloky.end(),
                                 [](const QString &b) { return b.startsWith(QLatin1String("Part")); }));
    }

    void podla_kusovnika()
    {
        for (const TPohladPtr &v : views.poradie) {
            if (!v->pozicia.isEmpty() || v->segs.empty() || pocet_dielov(*v) != 1)
                continue;
            for (const QStringList &z : v->znacky_dielu) {
                if (z.size() != 1)
                    continue;
                const QString &t = z.front();
                const RiadokZoznamu *riadok = kus.najdi(t);
                if (riadok && !s_detailom.contains(t)) {
                    v->pozicia = t;
                    v->profil = riadok->value(QStringLiteral("PROFILE"));
                    pridaj(t, v);
                    break;
                }
            }
        }
    }

    // Count of step 2: the title, else the single-part list when it names the position.
    qint64 pocet_zo_zoznamov(const QString &p, QStringList &kontrola) const
    {
        const qint64 *n = najdi(nadpisy, p);
        const bool nadpis = n && *n != 0;
        if (tab.value(QStringLiteral("MARK")) != p && !nadpis)
            return 1;
        if (nadpis)
            return *n;
        QString q = tab.value(QStringLiteral("QUANTITY"));
        if (q.isEmpty())
            q = QStringLiteral("1");
        const auto v = cisla::cislo(q);
        if (v && std::isfinite(*v) && *v == std::trunc(*v) && std::abs(*v) < 1e15)
            return qint64(*v);
        kontrola << QStringLiteral("počet „%1“ z tabuľky dielu nie je celé číslo — počet ručne").arg(q);
        return 1;
    }

    void pozicia(const QString &p, const std::vector<TPohladPtr> &vs0)
    {
        QStringList kontrola;
        std::vector<TPohladPtr> vs = bez_zostavnych(vs0);
        const TPohlad &vedenie = *vs.front();
        qint64 pocet = pocet_zo_zoznamov(p, kontrola);
        QString profil = vedenie.profil;
        double dlzka = vedenie.dlzka;
        QString akost =
            tab.value(QStringLiteral("MARK")) == p ? tab.value(QStringLiteral("MATERIAL")) : QString();
        if (const RiadokZoznamu *riadok = kus.najdi(p); riadok && !riadok->isEmpty()) {
            if (profil.isEmpty())
                profil = riadok->value(QStringLiteral("PROFILE"));
            bool citatelna = true;
            if (dlzka == 0.0) {
                const QString lt = riadok->value(QStringLiteral("LENGTH"), QStringLiteral("0"));
                if (const auto d = dlzka_textu(lt)) {
                    dlzka = *d;
                } else {
                    citatelna = false;
                    kontrola << QStringLiteral("dĺžka „%1“ z kusovníka nie je číslo — ručne").arg(lt);
                }
            }
            if (citatelna && riadok->contains(QStringLiteral("QUANTITY"))) {
                const QString q = riadok->value(QStringLiteral("QUANTITY"));
                if (const auto n = cely_pocet(q))
                    pocet = *n;
                else
                    kontrola
                        << QStringLiteral("počet „%1“ z kusovníka nie je celé číslo — počet ručne").arg(q);
            }
            if (akost.isEmpty())
                akost = riadok->value(QStringLiteral("MATERIAL"));
        }
        Vysledok r(p, na_int(pocet), profil, cisla::zaokruhli(dlzka, 1));
        r.zdroj = QStringLiteral("Tekla");
        r.akost = akost;
        r.dlzka_popis = r.dlzka;
        r.kontrola << kontrola;
        poznamky_pozicie(r, vs);
        out.push_back(r);
        Vysledok &v = out.back();
        try {
            druh_dielu(v, vs);
        } catch (const dxf_poistka::ChybaZlozitosti &) {
            throw;
        } catch (const std::exception &e) {
            v.kontrola
                << QStringLiteral("čítanie dielu zlyhalo: %1 — ručne").arg(QString::fromUtf8(e.what()));
        }
    }

    // Failures of the sheet and of the position's views, and a position
    // listed twice with different counts.
    void poznamky_pozicie(Vysledok &r, const std::vector<TPohladPtr> &vs) const
    {
        r.kontrola << chyby_vykresu;
        for (const TPohladPtr &v : vs)
            for (const QString &ch : v->chyby)
                r.kontrola << QStringLiteral("pohľad %1: %2 — ručne").arg(v->vid, ch);
        if (const RiadokZoznamu *riadok = kus.najdi(r.pozicia))
            for (const auto &[pp, q] : kus.ine_pocty)
                if (pp == r.pozicia)
                    r.varovania << QStringLiteral(
                                       "pozícia %1 je v kusovníkoch výkresu s rôznym počtom (%2 a %3) — "
                                       "použitý prvý, overiť")
                                       .arg(r.pozicia, riadok->value(QStringLiteral("QUANTITY")), q);
    }

    void spusti_stroj(Vysledok &r, std::vector<TPohladPtr> &vs)
    {
        if (!stroj_.spracuj_diel) {
            r.kontrola << BEZ_STROJA;
            return;
        }
        stroj_.spracuj_diel(r, vs, mierka);
    }

    void druh_dielu(Vysledok &r, std::vector<TPohladPtr> &vs)
    {
        static const QRegularExpression matica(QStringLiteral("^\\s*NUT[_ ]?M(\\d+)"),
                                               QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression podlozka(QStringLiteral("^\\s*WASHER[_ ]?M(\\d+)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression kotva(QStringLiteral("^\\s*ANCHOR[_ ]?M(\\d+)"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QString &profil = r.profil;
        if (const auto m = matica.match(profil); m.hasMatch() && r.dlzka > 0.0) {
            const int M = m.captured(1).toInt();
            for (const auto &[mm, s] : DIN934_S_())
                if (mm == M) {
                    r.kod = QStringLiteral("RU");
                    r.h = r.b = s;
                    r.tw = r.tf = 0.0;
                    r.info << QStringLiteral(
                                  "matica M%1 — nakupovaný diel; NC1 ako Tekla (guľatina Ø%2 × %3), na "
                                  "pílu nie")
                                  .arg(m.captured(1), cisla::g(s), cisla::g(r.dlzka));
                    return;
                }
        }
        if (podlozka.match(profil).hasMatch() && r.dlzka > 0.0) {
            if (!_podlozka(r, vs))
                r.kontrola << QStringLiteral("podložka: vonkajší Ø / otvor z pohľadu nevyšiel — ručne");
            return;
        }
        if (const auto m = kotva.match(profil); m.hasMatch() && r.dlzka > 0.0) {
            const double d = m.captured(1).toDouble();
            r.kod = QStringLiteral("RU");
            r.h = r.b = d;
            r.tw = r.tf = 0.0;
            r.r = d / 2.0;
            r.varovania << QStringLiteral("kotva M%1 — závitová tyč; NC1 ako Tekla (guľatina Ø%2 × %3)")
                               .arg(m.captured(1), cisla::g(d), cisla::g(r.dlzka));
            spusti_stroj(r, vs);
            return;
        }
        if (const dxf_diery::KatalogProfil *k = dxf_diery::katalog(profil); k && r.dlzka > 0.0) {
            r.kod = k->kod;
            r.h = k->h;
            r.b = k->b;
            r.tf = k->tf;
            r.tw = k->tw;
            r.r = 0.0;
            const bool diery = std::any_of(vs.begin(), vs.end(), [](const TPohladPtr &v) {
                return std::any_of(v->bolty.begin(), v->bolty.end(),
                                   [](const SkupinaDier &g) { return !g.kruhy.empty(); });
            });
            if (diery)
                r.kontrola << QStringLiteral("%1 s dierami — katalóg Tekly diery nemá, ručne").arg(profil);
            else
                r.info << QStringLiteral(
                              "%1: rebríková priečka (DIN 24532) — NC1 z katalógu ako Tekla (I %2 × %3, "
                              "%4 kg/m), dĺžka z kusovníka")
                              .arg(profil, cisla::g(k->h), cisla::g(k->b), cisla::g(k->kgm));
            return;
        }
        const auto pr = dxf_diery::prierez(profil);
        if (!pr) {
            const auto meno = dxf_diery::_dstv_name(profil);
            const QString hore = profil.toUpper();
            if (hore.startsWith(QLatin1String("BL")) || hore.startsWith(QLatin1String("PL")) ||
                hore.startsWith(QLatin1String("FL")))
                r.kontrola << QStringLiteral("plech — nie pre linku");
            else if (meno.kod == QLatin1String("?"))
                r.kontrola << QStringLiteral(
                                  "profil %1 zatiaľ nepodporovaný — prierez nie je v tabuľke profilov ani "
                                  "vo výkrese, ručne")
                                  .arg(profil);
            else
                r.kontrola << QStringLiteral("profil nie je v tabuľke");
            return;
        }
        r.kod = pr->kod;
        r.h = pr->h;
        r.b = pr->b;
        r.tw = pr->tw;
        r.tf = pr->tf;
        r.r = pr->r;
        spusti_stroj(r, vs);
    }

    void bez_detailu()
    {
        for (const auto &polozka : kus.riadky) {
            // plain references: a lambda below captures `p`
            const auto &p = polozka.first;
            const auto &riadok = polozka.second;
            if (zoznam(p))
                continue;
            QStringList kontrola;
            const QString lt = riadok.value(QStringLiteral("LENGTH"), QStringLiteral("0"));
            const QString qt = riadok.value(QStringLiteral("QUANTITY"), QStringLiteral("1"));
            auto d = dlzka_textu(lt);
            auto n = cely_pocet(qt);
            if (!d || !n) {
                if (!d)
                    kontrola << QStringLiteral("dĺžka „%1“ z kusovníka nie je číslo — ručne").arg(lt);
                if (!n)
                    kontrola
                        << QStringLiteral("počet „%1“ z kusovníka nie je celé číslo — počet ručne").arg(qt);
                d = 0.0;
                n = 1;
            }
            Vysledok r(p, na_int(*n), riadok.value(QStringLiteral("PROFILE")), cisla::zaokruhli(*d, 1));
            r.zdroj = QStringLiteral("Tekla");
            r.akost = riadok.value(QStringLiteral("MATERIAL"));
            r.dlzka_popis = r.dlzka;
            r.kontrola << kontrola << chyby_vykresu;
            QStringList kde;
            for (const TPohladPtr &v : views.poradie)
                if (std::any_of(v->znacky_dielu.begin(), v->znacky_dielu.end(),
                                [&](const QStringList &z) { return z.contains(p); }))
                    kde << v->vid;
            r.montaz_pohlady = kde;
            const QString kde3 = QStringList(kde.mid(0, 3)).join(QStringLiteral(", "));
            try {
                const auto pr = dxf_diery::prierez(r.profil);
                if (!kde.isEmpty() && pr && pr->kod == QLatin1String("B") && r.dlzka > 0.0) {
                    r.kod = pr->kod;
                    r.h = pr->h;
                    r.b = pr->b;
                    r.tw = pr->tw;
                    r.tf = pr->tf;
                    r.r = pr->r;
                    auto vysl =
                        _plech_z_montaze(doc_, views, p, r, mierka, stroj_.mierka_pohladu, &rozpocet_);
                    if (!vysl.pohlady.empty()) {
                        r.varovania << QStringLiteral(
                                           "plech bez vlastného detailu — tvar z montážneho pohľadu %1 "
                                           "(presná kresba, bez kót) — overiť")
                                           .arg(vysl.pohlady.front()->vid);
                        spusti_stroj(r, vysl.pohlady);
                    } else {
                        r.kontrola << QStringLiteral(
                                          "položka kusovníka bez vlastného detailu vo výkrese — v montážnom "
                                          "pohľade %1 %2, ručne")
                                          .arg(kde3, vysl.dovod);
                    }
                } else if (!kde.isEmpty()) {
                    r.kontrola << QStringLiteral(
                                      "položka kusovníka bez vlastného detailu vo výkrese — označená len v "
                                      "montážnom pohľade %1, ručne")
                                      .arg(kde3);
                } else {
                    r.kontrola << QStringLiteral(
                        "položka kusovníka bez vlastného detailu vo výkrese — značka vo "
                        "výkrese nenájdená, ručne");
                }
            } catch (const dxf_poistka::ChybaZlozitosti &) {
                throw;
            } catch (const std::exception &e) {
                r.kontrola
                    << QStringLiteral("čítanie dielu zlyhalo: %1 — ručne").arg(QString::fromUtf8(e.what()));
            }
            out.push_back(r);
        }
    }

    dxf::Document &doc_;
    const StrojDielov &stroj_;
    dxf_poistka::Rozpocet &rozpocet_;

    MapaPohladov views;
    RiadokZoznamu tab;
    std::vector<std::pair<QString, qint64>> nadpisy;
    std::vector<std::pair<QString, std::pair<double, double>>> poloha;
    std::optional<double> mierka;
    std::vector<std::pair<QString, std::vector<TPohladPtr>>> podla_pozicie;
    Kusovnik kus;
    QStringList s_detailom;
    QStringList chyby_vykresu;
    std::vector<Vysledok> out;
};

} // namespace

std::vector<Vysledok> spracuj_dokument(dxf::Document &doc, const StrojDielov &s,
                                       dxf_poistka::Rozpocet &rozpocet)
{
    std::lock_guard zamok(doc.mutex());
    return Citanie(doc, s, rozpocet).spusti();
}

std::vector<Vysledok> spracuj(const QString &path)
{
    const dxf_diely::Dokument doc = dxf_diely::nacitaj(path);
    dxf_poistka::Rozpocet rozpocet(dxf_poistka::detail::meno_suboru(path));
    return spracuj_dokument(*doc, stroj(), rozpocet);
}

} // namespace tekla_dxf
