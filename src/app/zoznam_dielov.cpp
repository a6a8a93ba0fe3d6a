#include "app/zoznam_dielov.h"

#include "ui/edicia.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"
#include "core/cisla.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <unordered_map>

namespace zoznam_dielov {

namespace {

const QString PROFIL = QStringLiteral("profil");
const QString PLECH = QStringLiteral("plech");

struct StavRiadok
{
    QString stav, znacka, farba, tmava;
};
const std::vector<StavRiadok> &stavy()
{
    static const std::vector<StavRiadok> t = {
        {app::STAV_OK, QStringLiteral("✓"), QStringLiteral("#d9f2d0"), QStringLiteral("#1f3d24")},
        {app::STAV_OVERIT, QStringLiteral("⚠"), QStringLiteral("#fff2b3"), QStringLiteral("#4a3d10")},
        {app::STAV_RUCNE, QStringLiteral("✗"), QStringLiteral("#f8d0cc"), QStringLiteral("#4a1f1c")},
        {app::STAV_ULOZENE, QStringLiteral("💾"), QStringLiteral("#c8e1ff"), QStringLiteral("#1c3350")},
        {app::STAV_ZOSTAVA, QStringLiteral("▢"), QStringLiteral("#e8eaed"), QStringLiteral("#2a2f38")},
        {app::STAV_VYRADENE, QStringLiteral("⊘"), QStringLiteral("#eceff1"), QStringLiteral("#26292e")},
    };
    return t;
}

const StavRiadok *riadok_stavu(const QString &stav)
{
    for (const auto &s : stavy())
        if (s.stav == stav)
            return &s;
    return nullptr;
}

// The position as a number for ordering: digits only, else 0. Compared
// exactly however long it is: (digit count without leading zeros, digits).
struct CisloPozicie
{
    qsizetype dlzka = 0;
    QString cifry;
    bool operator<(const CisloPozicie &o) const { return dlzka != o.dlzka ? dlzka < o.dlzka : cifry < o.cifry; }
};
CisloPozicie cislo_pozicie(const QString &p)
{
    if (p.isEmpty())
        return {};
    for (const QChar c : p)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    qsizetype i = 0;
    while (i < p.size() && p.at(i) == QLatin1Char('0'))
        ++i;
    const QString cifry = p.mid(i);
    return {cifry.size(), cifry};
}

} // namespace

Skupina skupina_dielu(const dxf_diery::Vysledok &r)
{
    QString meno, kod;
    try {
        const dxf_diery::Meno m = dxf_diery::_dstv_name(r.profil);
        meno = m.nazov;
        kod = m.kod;
    } catch (const std::exception &) {
        meno = r.profil;
        kod.clear();
    }
    const bool plech = r.kod == QLatin1String("B") || (r.kod.isEmpty() && kod == QLatin1String("B"));
    if (plech) {
        double t = r.tf;
        if (t == 0.0)
            t = r.b;
        if (t == 0.0 && !meno.isEmpty()) {
            static const QRegularExpression cislo(QStringLiteral("[0-9]+(?:[.,][0-9]+)?"));
            QList<double> cisla_;
            auto it = cislo.globalMatch(meno);
            while (it.hasNext())
                cisla_ << it.next().captured(0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            if (cisla_.size() >= 2)
                t = meno.toUpper().startsWith(QLatin1String("FL")) ? cisla_.at(1) : cisla_.at(0);
        }
        return {PLECH, {}, cisla::zaokruhli(t, 2)};
    }
    QString v = kod == QLatin1String("?") ? QString() : meno;
    if (v.isEmpty())
        v = r.profil.trimmed();
    if (v.isEmpty())
        v = QStringLiteral("?");
    return {PROFIL, v, 0.0};
}

Prirodzeny _prirodzene(const QString &text)
{
    static const QRegularExpression kus(QStringLiteral("\\d+(?:\\.\\d+)?|\\D+"));
    Prirodzeny out;
    auto it = kus.globalMatch(text);
    while (it.hasNext()) {
        const QString k = it.next().captured(0);
        if (k.at(0).isDigit() && k.at(0) < QChar(0x80))
            out.push_back({0, k.toDouble(), QString()});
        else
            out.push_back({1, 0.0, k.toLower()});
    }
    return out;
}

bool pred(const Prirodzeny &a, const Prirodzeny &b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Kus &x = a[i], &y = b[i];
        if (x.rank != y.rank)
            return x.rank < y.rank;
        if (x.cislo != y.cislo)
            return x.cislo < y.cislo;
        if (x.text != y.text)
            return x.text.toUcs4() < y.text.toUcs4();
    }
    return a.size() < b.size();
}

QString text_hladania(const app::Diel &d, const Skupina &skupina)
{
    const QString hodnota = skupina.plech() ? cisla::text(skupina.hrubka) : skupina.profil;
    return QStringList{d.vykres, d.r.pozicia, d.r.profil, hodnota, d.r.akost, d.r.zrkadlovy_k}
        .join(QLatin1Char(' '))
        .toLower();
}

QString _zrkadlovy(const dxf_diery::Vysledok &r)
{
    if (r.zrkadlovy_k.isEmpty())
        return {};
    return QStringLiteral("   ⇋ ") + ui_preklad::tr(QStringLiteral("zrkadlový k {}")).replace(QStringLiteral("{}"), r.zrkadlovy_k);
}

QString znacka(const QString &stav)
{
    const StavRiadok *s = riadok_stavu(stav);
    return s ? s->znacka : QString();
}

QString farba_stavu(const QString &stav, bool tmava)
{
    const StavRiadok *s = riadok_stavu(stav);
    return s ? (tmava ? s->tmava : s->farba) : QString();
}

QString kluc_skupiny(const Skupina &sk)
{
    return sk.druh + QLatin1Char('|') + (sk.plech() ? cisla::text(sk.hrubka) : sk.profil);
}

QString kratke(double x)
{
    return cisla::g(x, 6);
}

QString text_riadku(const app::Diel &d)
{
    return text_riadku(d, d.stav());
}

QString text_riadku(const app::Diel &d, const QString &stav)
{
    QString t = znacka(stav) + QStringLiteral("  ");
    if (d.z_vykroja())
        t += QStringLiteral("[V] ");
    t += d.vykres + QStringLiteral(" · ") + d.r.pozicia + QStringLiteral("   ") + QString::number(d.r.pocet) +
         QStringLiteral("× ") + d.r.profil + QStringLiteral("  ") + kratke(d.r.dlzka) + _zrkadlovy(d.r);
    return t;
}

std::size_t Skupiny::Hash::operator()(const Kluc &k) const
{
    return qHash(std::get<0>(k)) ^ (qHash(std::get<1>(k)) << 1) ^ (std::hash<double>()(std::get<2>(k)) << 2) ^
           (std::hash<double>()(std::get<3>(k)) << 3);
}

const QString &Skupiny::stav(const app::Diel &d)
{
    auto it = stavy_.find(&d);
    if (it == stavy_.end())
        it = stavy_.insert(&d, d.stav());
    return *it;
}

const Skupina &Skupiny::skupina(const app::Diel &d)
{
    Kluc k{d.r.profil, d.r.kod, d.r.tf, d.r.b};
    auto it = mapa_.find(k);
    if (it == mapa_.end())
        it = mapa_.emplace(std::move(k), skupina_dielu(d.r)).first;
    return it->second;
}

QString stav_filtra(int index)
{
    switch (index) {
    case 1: return app::STAV_OK;
    case 2: return app::STAV_OVERIT;
    case 3: return app::STAV_RUCNE;
    case 4: return app::STAV_ULOZENE;
    case 5: return app::STAV_ZOSTAVA;
    case 6: return app::STAV_VYRADENE;
    default: return {};
    }
}

app::Diely viditelne(const app::Diely &diely, const Filtre &f, Skupiny &skupiny)
{
    const QString stav = stav_filtra(f.stav);
    static const QRegularExpression medzery(QStringLiteral("\\s+"));
    const QStringList slova = f.hladaj.toLower().split(medzery, Qt::SkipEmptyParts);
    app::Diely out;
    out.reserve(diely.size());
    for (const app::DielPtr &d : diely) {
        if (!stav.isEmpty() && skupiny.stav(*d) != stav)
            continue;
        if (!f.iba.isEmpty() && !f.iba.contains({d->vykres, d->r.pozicia}))
            continue;
        if (f.druh != 0 && skupiny.skupina(*d).plech() != (f.druh == 2))
            continue;
        if (!f.skupina.isEmpty() && kluc_skupiny(skupiny.skupina(*d)) != f.skupina)
            continue;
        if (!slova.isEmpty()) {
            const QString t = text_hladania(*d, skupiny.skupina(*d));
            if (!std::all_of(slova.begin(), slova.end(), [&](const QString &s) { return t.contains(s); }))
                continue;
        }
        out.push_back(d);
    }
    struct Kluc
    {
        bool rucne;
        QString vykres;
        CisloPozicie cislo;
    };
    std::vector<std::pair<Kluc, app::DielPtr>> k;
    k.reserve(out.size());
    for (const auto &d : out)
        k.push_back({{d->rucne(), d->vykres, cislo_pozicie(d->r.pozicia)}, d});
    std::stable_sort(k.begin(), k.end(), [](const auto &a, const auto &b) {
        if (a.first.rucne != b.first.rucne)
            return b.first.rucne;
        if (a.first.vykres != b.first.vykres)
            return a.first.vykres < b.first.vykres;
        return a.first.cislo < b.first.cislo;
    });
    for (std::size_t i = 0; i < k.size(); ++i)
        out[i] = std::move(k[i].second);
    return out;
}

std::vector<Polozka> polozky_skupin(const app::Diely &diely, int druh, Skupiny &skupiny)
{
    // profile groups in order of first occurrence, plates by thickness
    std::vector<std::pair<QString, int>> profily;
    QHash<QString, std::size_t> index_profilu;
    std::map<double, int> plechy;
    for (const app::DielPtr &d : diely) {
        const Skupina &sk = skupiny.skupina(*d);
        if (druh != 0 && sk.plech() != (druh == 2))
            continue;
        if (sk.plech()) {
            ++plechy[sk.hrubka];
        } else {
            auto it = index_profilu.find(sk.profil);
            if (it == index_profilu.end()) {
                index_profilu.insert(sk.profil, profily.size());
                profily.push_back({sk.profil, 1});
            } else {
                ++profily[*it].second;
            }
        }
    }
    std::vector<std::pair<Prirodzeny, std::size_t>> poradie;
    poradie.reserve(profily.size());
    for (std::size_t i = 0; i < profily.size(); ++i)
        poradie.push_back({_prirodzene(profily[i].first), i});
    std::stable_sort(poradie.begin(), poradie.end(),
                     [](const auto &a, const auto &b) { return pred(a.first, b.first); });

    std::vector<Polozka> out;
    out.push_back({druh == 1   ? ui_preklad::tr(QStringLiteral("všetky profily"))
                   : druh == 2 ? ui_preklad::tr(QStringLiteral("všetky hrúbky plechov"))
                               : ui_preklad::tr(QStringLiteral("všetky profily a hrúbky plechov")),
                   QString()});
    for (const auto &[kluc, i] : poradie) {
        const auto &[meno, n] = profily[i];
        out.push_back({meno + QStringLiteral("   (") + QString::number(n) + QLatin1Char(')'),
                       kluc_skupiny({PROFIL, meno, 0.0})});
    }
    for (const auto &[t, n] : plechy) {
        const QString hodnota = t == 0.0 ? QStringLiteral("? mm") : kratke(t) + QStringLiteral(" mm");
        out.push_back({ui_preklad::tr(QStringLiteral("plech {t}")).replace(QStringLiteral("{t}"), hodnota) +
                           QStringLiteral("   (") + QString::number(n) + QLatin1Char(')'),
                       kluc_skupiny({PLECH, {}, t})});
    }
    return out;
}

QString sucet(const app::Diely &diely, int zobrazenych)
{
    Skupiny s;
    return sucet(diely, zobrazenych, s);
}

QString sucet(const app::Diely &diely, int zobrazenych, Skupiny &skupiny)
{
    QHash<QString, int> n;
    for (const app::DielPtr &d : diely)
        ++n[skupiny.stav(*d)];
    QString t = QStringLiteral("✓ ") + QString::number(n.value(app::STAV_OK)) + QStringLiteral("   ⚠ ") +
                QString::number(n.value(app::STAV_OVERIT)) + QStringLiteral("   ✗ ") +
                QString::number(n.value(app::STAV_RUCNE)) + QStringLiteral("   💾 ") +
                QString::number(n.value(app::STAV_ULOZENE));
    if (n.value(app::STAV_ZOSTAVA))
        t += QStringLiteral("   ▢ ") + QString::number(n.value(app::STAV_ZOSTAVA));
    if (n.value(app::STAV_VYRADENE))
        t += QStringLiteral("   ⊘ ") + QString::number(n.value(app::STAV_VYRADENE));
    if (zobrazenych != int(diely.size()))
        t += QStringLiteral("   · ") + ui_preklad::tr(QStringLiteral("zobrazené {n} z {spolu}"))
                                          .replace(QStringLiteral("{n}"), QString::number(zobrazenych))
                                          .replace(QStringLiteral("{spolu}"), QString::number(diely.size()));
    return t;
}

bool prevezmi_z_inych_vykresov(app::Diely &diely, app::DielPtr &aktual)
{
    static const QString BEZ_DETAILU = QStringLiteral("bez vlastného detailu");
    QHash<QPair<QString, QString>, app::DielPtr> zdroje;
    for (const app::DielPtr &d : diely)
        if (!d->rucne() && d->podporovany()) {
            const QPair<QString, QString> k{d->r.pozicia, d->r.profil};
            if (!zdroje.contains(k))
                zdroje.insert(k, d);
        }
    bool zmena = false;
    for (app::DielPtr &d : diely) {
        if (!d->rucne() || !std::any_of(d->povodny.kontrola.begin(), d->povodny.kontrola.end(),
                                        [](const QString &s) { return s.contains(BEZ_DETAILU); }))
            continue;
        const app::DielPtr z = zdroje.value({d->r.pozicia, d->r.profil});
        if (!z || std::abs(z->r.dlzka - d->r.dlzka) > 1.0)
            continue;
        dxf_diery::Vysledok novy = z->povodny;
        novy.pocet = d->r.pocet;
        novy.varovania << QStringLiteral("diel bez vlastného detailu vo výkrese ") + d->vykres +
                              QStringLiteral(" — NC1 z výkresu ") + z->vykres +
                              QStringLiteral(", kde je nakreslený celý");
        auto n = std::make_shared<app::Diel>(d->vykres, novy, z->original);
        if (aktual == d)
            aktual = n;
        d = std::move(n);
        zmena = true;
    }
    return zmena;
}

} // namespace zoznam_dielov
