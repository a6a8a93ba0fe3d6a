#include "readers/tekla/tekla_zoznam.h"

#include "core/cisla.h"
#include "core/slovnik.h"
#include "dxf/entities/document.h"
#include "dxf/entities/entities_text.h"
#include "loading/dxf_diely.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <tuple>

namespace tekla_zoznam {

const QString ZDROJ = QStringLiteral("výkres Tekly (čiary bez blokov)");

const QRegularExpression &ZNACKA_()
{
    static const QRegularExpression r(QRegularExpression::anchoredPattern(QStringLiteral("[a-z]{1,3}\\d{1,4}")));
    return r;
}

const QRegularExpression &NADPIS_()
{
    static const QRegularExpression r(QStringLiteral("^([A-Za-z]{1,3}\\d{1,4}),\\s*Ks:\\s*(\\d+)$"));
    return r;
}

const QRegularExpression &CELE_()
{
    static const QRegularExpression r(QStringLiteral("^\\d{1,4}$"));
    return r;
}

const QRegularExpression &CISLO_()
{
    static const QRegularExpression r(QStringLiteral("^\\d+(?:[.,]\\d+)?$"));
    return r;
}

const QRegularExpression &PLECH_()
{
    static const QRegularExpression r(
        QStringLiteral("^(?:PL|BL)\\s*(\\d+(?:[.,]\\d+)?)\\s*\\*\\s*(\\d+(?:[.,]\\d+)?)$"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}

const QRegularExpression &PLECH_ANY_()
{
    static const QRegularExpression r(QStringLiteral("^(?:PL|BL)\\s*\\d"), QRegularExpression::CaseInsensitiveOption);
    return r;
}

namespace {

constexpr std::int64_t MIB = 1024 * 1024;

using KlucT = std::tuple<QString, std::int64_t, std::int64_t>;

KlucT t(const Kluc &k)
{
    return {k.cesta, k.cas, k.velkost};
}

// The module's state for the whole run, behind one lock. Files are read
// outside the lock; of two threads that read one file version at once the
// first stored result stays, so every caller gets the same object.
struct Stav
{
    std::mutex m;
    std::int64_t precitane = 0;
    std::map<KlucT, std::optional<QSet<QString>>> znacky;
    std::map<KlucT, CitaniePtr> listy;
    QHash<QString, QSet<QString>> vypalky;
};

Stav &stav()
{
    static Stav s;
    return s;
}

std::filesystem::path fs_cesta(const QString &q)
{
    return std::filesystem::path(QFile::encodeName(q).toStdString());
}

QString q_meno(const std::filesystem::path &p)
{
    return QFile::decodeName(QByteArray::fromStdString(p.filename().string()));
}

// The names of a folder's entries, or nothing when it cannot be listed.
std::optional<QStringList> vypis(const QString &priecinok)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(fs_cesta(priecinok), ec);
    if (ec)
        return std::nullopt;
    QStringList out;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec)
            return std::nullopt;
        out << q_meno(it->path());
    }
    if (ec)
        return std::nullopt;
    std::sort(out.begin(), out.end());
    return out;
}

bool je_dxf(const QString &meno)
{
    return meno.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive);
}

bool je_priecinok(const QString &cesta)
{
    std::error_code ec;
    return std::filesystem::is_directory(fs_cesta(cesta), ec);
}

// The folder above `priecinok`, or nothing when `priecinok` is a root.
std::optional<QString> nad(const QString &priecinok)
{
    QDir d(priecinok);
    if (d.isRoot() || !d.cdUp())
        return std::nullopt;
    return d.absolutePath();
}

QString spoj(const QString &priecinok, const QString &meno)
{
    return priecinok.endsWith(QLatin1Char('/')) ? priecinok + meno : priecinok + QLatin1Char('/') + meno;
}

QString nazov_vykresu(const QString &cesta)
{
    return QFileInfo(cesta).completeBaseName();
}

QString g(double x)
{
    return cisla::g(x, 6);
}

// Every maximal run of ASCII letters and digits that is one to three letters
// followed by one to four digits, lower-cased.
QSet<QString> znacky_v_bajtoch(const QByteArray &b)
{
    auto alnum = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    auto pismeno = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    QSet<QString> out;
    const qsizetype n = b.size();
    qsizetype i = 0;
    while (i < n) {
        if (!alnum(b[i])) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && alnum(b[j]))
            ++j;
        qsizetype p = i;
        while (p < j && pismeno(b[p]))
            ++p;
        const qsizetype pismen = p - i, cifier = j - p;
        bool cisla_ = cifier >= 1 && cifier <= 4;
        for (qsizetype q = p; q < j && cisla_; ++q)
            cisla_ = b[q] >= '0' && b[q] <= '9';
        if (pismen >= 1 && pismen <= 3 && cisla_)
            out.insert(QString::fromLatin1(b.mid(i, j - i)).toLower());
        i = j;
    }
    return out;
}

// The part lists of a loaded drawing (the caller holds its lock).
Citanie citaj_zoznamy(const dxf::Document &doc, const QString &cesta)
{
    std::vector<TextPolozka> tx;
    for (const dxf::Entity *e : doc.modelspace().entities()) {
        if (e->dxftype() != u"TEXT")
            continue;
        const auto *x = static_cast<const dxf::Text *>(e);
        const QString s = x->text.simplified();
        if (!s.isEmpty())
            tx.push_back({x->insert.x, x->insert.y, x->height, s});
    }
    Citanie c;
    for (const TextPolozka &p : tx) {
        const auto m = NADPIS_().match(p.text);
        bool ok = false;
        const int n = m.hasMatch() ? m.captured(2).toInt(&ok) : 0;
        if (ok)
            c.nadpisy.insert(m.captured(1).toLower(), n);
    }
    std::optional<int> celkom;
    for (const TextPolozka &l : tx) {
        if (!l.text.toUpper().startsWith(QLatin1String("TOTAL NUMBER")))
            continue;
        const TextPolozka *naj = nullptr;
        for (const TextPolozka &p : tx)
            if (std::fabs(p.y - l.y) < 3.0 && p.x - l.x > 5.0 && CELE_().match(p.text).hasMatch() &&
                (!naj || p.x < naj->x))
                naj = &p;
        if (naj)
            celkom = naj->text.toInt();
    }
    auto akost_bunky = [](const QString &s) { return s.size() <= 14 && !_akost(s).isEmpty(); };
    std::vector<double> vysky;
    for (const TextPolozka &p : tx)
        if (akost_bunky(p.text) && p.text.toUpper().startsWith(QLatin1Char('S')))
            vysky.push_back(p.vyska);
    std::sort(vysky.begin(), vysky.end());
    const double vyska = vysky.empty() ? 0.0 : vysky[vysky.size() / 2];
    std::vector<TextPolozka> tabulka;
    if (vyska > 0.0)
        for (const TextPolozka &p : tx)
            if (std::fabs(p.vyska - vyska) <= vyska / 10.0)
                tabulka.push_back(p);
    for (const TextRiadok &r : _riadky(tabulka, 1.0)) {
        QStringList bunky;
        for (const TextPolozka &p : r.polozky)
            bunky << p.text;
        if (!ZNACKA_().match(bunky.front().toLower()).hasMatch())
            continue;
        qsizetype ia = -1;
        for (qsizetype i = 2; i < bunky.size(); ++i)
            if (akost_bunky(bunky[i])) {
                ia = i;
                break;
            }
        if (ia < 0 || ia + 2 >= bunky.size() || !CELE_().match(bunky[ia + 1]).hasMatch() ||
            !CISLO_().match(bunky[ia + 2]).hasMatch())
            continue;
        RiadokZoznamu z;
        z.poz = bunky.front().toLower();
        z.profil = bunky[ia - 1];
        z.akost = bunky[ia];
        z.ks = bunky[ia + 1].toInt();
        z.dlzka = _c(bunky[ia + 2]);
        if (ia == 2)
            z.celkom = celkom;
        z.vykres = cesta;
        c.riadky.push_back(std::move(z));
    }
    return c;
}

} // namespace

// ------------------------------------------------------------------ recognition

bool je_tekla_rozbita(const dxf::Document &doc)
{
    const dxf::Layout &ms = doc.modelspace();
    for (const dxf::Entity *e : ms.entities())
        if (e->dxftype() == u"INSERT")
            return false;
    for (const dxf::Entity *e : ms.entities())
        if (e->dxftype() == u"TEXT" && static_cast<const dxf::Text *>(e)->text.trimmed() == u"Tekla Structures")
            return true;
    return false;
}

// ------------------------------------------------------------------ part lists

std::optional<Kluc> _kluc(const QString &cesta)
{
    const QFileInfo fi(cesta);
    if (cesta.isEmpty() || !fi.exists())
        return std::nullopt;
    return Kluc{cesta, fi.lastModified().toMSecsSinceEpoch(), fi.size()};
}

std::vector<TextRiadok> _riadky(std::vector<TextPolozka> tx, double tol)
{
    std::stable_sort(tx.begin(), tx.end(), [](const TextPolozka &a, const TextPolozka &b) { return a.y > b.y; });
    std::vector<TextRiadok> out;
    for (TextPolozka &p : tx) {
        if (!out.empty() && out.back().y - p.y < tol)
            out.back().polozky.push_back(std::move(p));
        else
            out.push_back({p.y, {std::move(p)}});
    }
    for (TextRiadok &r : out)
        std::sort(r.polozky.begin(), r.polozky.end(), [](const TextPolozka &a, const TextPolozka &b) {
            return std::tie(a.x, a.y, a.vyska, a.text) < std::tie(b.x, b.y, b.vyska, b.text);
        });
    return out;
}

double _c(const QString &t)
{
    QString s = t;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("not a number: " + t.toStdString());
    return v;
}

QString _kratko(const QString &meno)
{
    static const QRegularExpression r(QStringLiteral("(?<![A-Za-z0-9])([A-Za-z]{1,3}-\\d{1,3})(?![A-Za-z0-9])"));
    const auto m = r.match(meno);
    return m.hasMatch() ? m.captured(1) : meno.left(24);
}

QString _akost(const QString &t)
{
    return slovnik::akost_z_textu(t);
}

std::optional<QSet<QString>> _znacky_suboru(const QString &cesta)
{
    const auto k = _kluc(cesta);
    if (!k || k->velkost > MAX_MB * MIB)
        return std::nullopt;
    Stav &s = stav();
    {
        std::lock_guard l(s.m);
        if (const auto it = s.znacky.find(t(*k)); it != s.znacky.end())
            return it->second;
        if (s.precitane > MAX_PRECITANE_MB * MIB)
            return std::nullopt;
        s.precitane += k->velkost;
    }
    std::optional<QSet<QString>> vysledok;
    QFile f(cesta);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray b = f.readAll();
        if (f.error() == QFileDevice::NoError && b.contains("Tekla Structures"))
            vysledok = znacky_v_bajtoch(b);
    }
    std::lock_guard l(s.m);
    return s.znacky.emplace(t(*k), std::move(vysledok)).first->second;
}

CitaniePtr _cti(const QString &cesta, bool pop)
{
    const auto k = _kluc(cesta);
    if (!k)
        return nullptr;
    Stav &s = stav();
    {
        std::lock_guard l(s.m);
        if (const auto it = s.listy.find(t(*k)); it != s.listy.end())
            return it->second;
    }
    // A document the loader held before this call stays in its cache: the
    // dispatcher or the window still works on it.
    bool mal = false;
    try {
        mal = dxf_diely::DOCS_.obsahuje(dxf_diely::_kluc(cesta));
    } catch (const std::exception &) {
        mal = false;
    }
    CitaniePtr citanie;
    dxf_diely::Dokument doc;
    try {
        doc = dxf_diely::nacitaj(cesta);
        std::lock_guard zamok(doc->mutex());
        citanie = std::make_shared<const Citanie>(citaj_zoznamy(*doc, cesta));
    } catch (const std::exception &) {
        citanie = nullptr;
    }
    if (pop && !mal && doc) {
        try {
            const dxf_diely::Kluc kd = dxf_diely::_kluc(cesta);
            // only this call's own document, and only while nobody else took it
            const dxf_diely::Dokument v_cache = dxf_diely::DOCS_.najdi(kd);
            if (v_cache == doc && doc.use_count() <= 3)
                dxf_diely::DOCS_.odstran(kd);
        } catch (const std::exception &) {
        }
    }
    std::lock_guard l(s.m);
    return s.listy.emplace(t(*k), std::move(citanie)).first->second;
}

// ------------------------------------------------------------------ manual-action records

QSet<QString> _vypalky_okolo(const QString &cesta)
{
    const QFileInfo fi(cesta);
    const QString priecinok = QDir::cleanPath(fi.absolutePath());
    Stav &s = stav();
    {
        std::lock_guard l(s.m);
        if (const auto it = s.vypalky.constFind(priecinok); it != s.vypalky.constEnd())
            return *it;
    }
    const QString vlastny = QDir::cleanPath(fi.absoluteFilePath());
    QSet<QString> mena;
    [&] {
        QStringList priecinky{priecinok};
        // Beside a folder right below a file-system root only the folder
        // itself is searched: its "siblings" would be the whole disk.
        if (const auto horny = nad(priecinok); horny && !QDir(*horny).isRoot()) {
            const auto zoznam = vypis(*horny);
            if (!zoznam)
                return;
            for (const QString &m : *zoznam)
                priecinky << spoj(*horny, m);
        }
        for (const QString &p : priecinky) {
            if (!je_priecinok(p))
                continue;
            const auto zoznam = vypis(p);
            if (!zoznam)
                return;
            QStringList dxf;
            for (const QString &m : *zoznam)
                if (je_dxf(m))
                    dxf << m;
            if (dxf.size() > MAX_SUBOROV)
                continue;
            for (const QString &m : dxf)
                if (QDir::cleanPath(spoj(p, m)) != vlastny)
                    mena.insert(m.left(m.size() - 4).toLower());
        }
    }();
    std::lock_guard l(s.m);
    return *s.vypalky.insert(priecinok, mena);
}

namespace {

const QString SPRAVA_A = QStringLiteral(
    "výkres Tekly uložený rozbitý do čiar (bez blokov Part / Mark) a bez zoznamu dielov (zostava, rezy, "
    "axonometria) — nie je z čoho robiť NC1; diely sú vo výkresoch dielcov a na listoch plechov");

dxf_diery::Vysledok cely_vykres(const QString &path, const QString &sprava)
{
    dxf_diery::Vysledok r(nazov_vykresu(path), 1, QString(), 0.0);
    r.zdroj = QStringLiteral("nerozpoznaný výkres");
    r.kontrola << sprava;
    return r;
}

dxf_diery::Vysledok z_riadku(const RiadokZoznamu &z, int pocet, const QString &sprava)
{
    dxf_diery::Vysledok r(z.poz, pocet, z.profil, z.dlzka);
    r.zdroj = ZDROJ;
    r.akost = z.akost;
    r.kontrola << sprava;
    return r;
}

QString prvych(const QStringList &polozky, qsizetype n, const QString &oddelovac)
{
    QString s = polozky.mid(0, n).join(oddelovac);
    if (polozky.size() > n)
        s += QStringLiteral(" …");
    return s;
}

} // namespace

std::vector<dxf_diery::Vysledok> spracuj(const QString &path, const dxf::Document &doc)
{
    if (!je_tekla_rozbita(doc))
        return {};
    const CitaniePtr c = _cti(path, false);
    if (!c || c->riadky.empty())
        return {cely_vykres(path, SPRAVA_A)};
    const QSet<QString> vypalky = _vypalky_okolo(path);
    const bool list_plechov = !c->nadpisy.isEmpty();
    std::vector<dxf_diery::Vysledok> out;
    QStringList preskocene;
    QSet<QString> videne;
    for (const RiadokZoznamu &z : c->riadky) {
        const bool plech = PLECH_ANY_().match(z.profil).hasMatch();
        if (list_plechov) {
            if (!plech || videne.contains(z.poz))
                continue;
            videne.insert(z.poz);
            if (vypalky.contains(z.poz)) {
                preskocene << z.poz;
                continue;
            }
            const int pocet = c->nadpisy.value(z.poz, z.ks);
            out.push_back(z_riadku(
                z, pocet,
                QStringLiteral("plech ") + z.poz + QLatin1Char(' ') + z.profil + QStringLiteral(" L=") +
                    g(z.dlzka) + QStringLiteral(" (") + QString::number(pocet) +
                    QStringLiteral(" ks): list plechov je výkres Tekly uložený rozbitý do čiar (bez blokov) — "
                                   "obrys, rezy a diery sa z neho spoľahlivo čítať nedajú a výpalok ") +
                    z.poz.toUpper() +
                    QStringLiteral(".dxf v zákazke nie je; použi „✂ Vykrojiť diely“ (vyber pole plechu na "
                                   "liste) alebo zadaj ručne")));
        } else {
            if (plech)
                continue;
            const int zostav = z.celkom && *z.celkom != 0 ? *z.celkom : 1;
            out.push_back(z_riadku(
                z, z.ks * zostav,
                z.profil + QStringLiteral(" L=") + g(z.dlzka) + QStringLiteral(" (") + QString::number(z.ks) +
                    QStringLiteral(" ks × ") + QString::number(zostav) +
                    QStringLiteral(" zostáv): výkres zostavy Tekly je uložený rozbitý do čiar (bez blokov Part / "
                                   "Mark) — diery a rezy profilu sa z neho spoľahlivo čítať nedajú (kóty, "
                                   "popisy a skryté hrany sú v tej istej hladine), ručne podľa výkresu")));
        }
    }
    if (out.empty()) {
        if (list_plechov)
            return {cely_vykres(path, QStringLiteral("list plechov Tekly (čiary bez blokov): všetky plechy (") +
                                          QString::number(preskocene.size()) +
                                          QStringLiteral(") majú výpalok DXF v zákazke — NC1 sa robí z výpalkov"))};
        QStringList znacky;
        for (const RiadokZoznamu &z : c->riadky)
            znacky << z.poz;
        return {cely_vykres(path, QStringLiteral("zostava Tekly (čiary bez blokov) len z plechov (") +
                                      prvych(znacky, 6, QStringLiteral(", ")) +
                                      QStringLiteral(") — plechy sú na listoch plechov a vo výpalkoch DXF; z tohto "
                                                     "výkresu NC1 nevzniká"))};
    }
    if (!preskocene.isEmpty()) {
        QStringList rozne(preskocene.begin(), preskocene.end());
        rozne.removeDuplicates();
        std::sort(rozne.begin(), rozne.end());
        out.front().info << QStringLiteral("plechy so samostatným výpalkom v zákazke (") +
                                prvych(rozne, 8, QStringLiteral(", ")) +
                                QStringLiteral(") sa z listu neberú — NC1 sa robí z výpalkov");
    }
    return out;
}

// ------------------------------------------------------------------ plate data for burn-outs

QStringList _zdroje(const QString &cesta)
{
    const QString vlastny = QDir::cleanPath(QFileInfo(cesta).absolutePath());
    const auto horny = nad(vlastny);
    // A burn-out directly below a file-system root: its "siblings" would be
    // the whole disk, so nothing is searched.
    if (!horny || QDir(*horny).isRoot())
        return {};
    QStringList out;
    const auto zoznam = vypis(*horny);
    if (!zoznam)
        return out;
    for (const QString &m : *zoznam) {
        const QString p = spoj(*horny, m);
        if (je_priecinok(p)) {
            if (QDir::cleanPath(p) == vlastny)
                continue;
            const auto vnutri = vypis(p);
            if (!vnutri)
                return out;
            QStringList dxf;
            for (const QString &n : *vnutri)
                if (je_dxf(n))
                    dxf << spoj(p, n);
            if (dxf.size() <= MAX_SUBOROV)
                out << dxf;
        } else if (je_dxf(m)) {
            out << p;
        }
    }
    return out;
}

std::optional<KontextPlechu> z_zoznamu(const QString &cesta, const std::optional<QString> &znacka,
                                       std::optional<double> L, std::optional<double> W)
{
    const QString z = znacka.value_or(QString()).trimmed().toLower();
    if (!ZNACKA_().match(z).hasMatch())
        return std::nullopt;
    std::vector<RiadokZoznamu> riadky;
    std::set<int> n_nadpis;
    std::set<std::pair<QString, std::int64_t>> videne; // one list found in two folders counts once
    for (const QString &p : _zdroje(cesta)) {
        const QFileInfo fi(p);
        if (!videne.insert({fi.fileName(), fi.size()}).second)
            continue;
        const auto znacky = _znacky_suboru(p);
        if (!znacky || !znacky->contains(z))
            continue;
        const CitaniePtr c = _cti(p);
        if (!c || (c->riadky.empty() && c->nadpisy.isEmpty()))
            continue;
        for (const RiadokZoznamu &r : c->riadky)
            if (r.poz == z)
                riadky.push_back(r);
        if (const auto it = c->nadpisy.constFind(z); it != c->nadpisy.constEnd())
            n_nadpis.insert(*it);
    }
    if (riadky.empty())
        return std::nullopt;
    std::vector<QRegularExpressionMatch> zhody;
    for (const RiadokZoznamu &r : riadky) {
        zhody.push_back(PLECH_().match(r.profil));
        if (!zhody.back().hasMatch())
            return std::nullopt;
    }
    const RiadokZoznamu &prvy = riadky.front();
    KontextPlechu k;
    k.poz = znacka.value_or(QString());
    k.hrubka = _c(zhody.front().captured(1));
    k.a = _c(zhody.front().captured(2));
    k.b = prvy.dlzka;
    k.akost = prvy.akost;
    k.profil = prvy.profil;
    k.vykres = prvy.vykres;
    k.rozmery_txt = g(k.a) + QStringLiteral(" × ") + g(k.b);

    std::set<std::tuple<double, double, double>> trojice;
    for (std::size_t i = 0; i < riadky.size(); ++i)
        trojice.insert({cisla::zaokruhli(_c(zhody[i].captured(1)), 2), cisla::zaokruhli(_c(zhody[i].captured(2)), 2),
                        riadky[i].dlzka});
    if (trojice.size() > 1) {
        QStringList polozky;
        for (std::size_t i = 0; i < riadky.size() && i < 4; ++i)
            polozky << riadky[i].profil + QStringLiteral(" L") + g(riadky[i].dlzka) + QLatin1Char(' ') +
                           nazov_vykresu(riadky[i].vykres);
        k.rozpor = QStringLiteral("zoznamy dielov uvádzajú pre značku „") + k.poz + QStringLiteral("“ rôzne rozmery (") +
                   polozky.join(QStringLiteral("; ")) + QLatin1Char(')');
    }

    std::vector<const RiadokZoznamu *> zost;
    for (const RiadokZoznamu &r : riadky)
        if (r.celkom && *r.celkom != 0)
            zost.push_back(&r);
    std::optional<long long> n_sucet;
    QStringList polozky;
    for (const RiadokZoznamu *r : zost) {
        n_sucet = n_sucet.value_or(0) + (long long)(r->ks) * *r->celkom;
        polozky << QString::number(r->ks) + QStringLiteral(" × ") + QString::number(*r->celkom) +
                       QStringLiteral(" (") + _kratko(nazov_vykresu(r->vykres)) + QLatin1Char(')');
    }
    const QString zostavy_txt = prvych(polozky, 6, QStringLiteral(" + "));
    if (n_nadpis.size() == 1) {
        const int h = *n_nadpis.begin();
        if (n_sucet && *n_sucet == h) {
            k.pocet = h;
            k.pocet_ok = true;
            k.pocet_popis = QString::number(h) + QStringLiteral(" ks: nadpis „") + z + QStringLiteral(", Ks: ") +
                            QString::number(h) + QStringLiteral("“ listu plechov aj súčet zostáv (Ks × CELKOM KS: ") +
                            zostavy_txt + QStringLiteral(") sa zhodujú");
        } else if (n_sucet) {
            k.pocet = h;
            k.pocet_popis = QString::number(h) + QStringLiteral(" ks z nadpisu listu plechov, ale súčet zostáv dáva ") +
                            QString::number(*n_sucet) + QStringLiteral(" ks (") + zostavy_txt + QLatin1Char(')');
        } else {
            k.pocet = h;
            k.pocet_popis = QString::number(h) + QStringLiteral(" ks len z nadpisu „") + z +
                            QStringLiteral(", Ks: N“ listu plechov (súčet zostáv sa nenašiel)");
        }
    } else if (n_nadpis.empty() && n_sucet) {
        k.pocet = int(*n_sucet);
        k.pocet_popis = QString::number(*n_sucet) + QStringLiteral(" ks len zo súčtu zostáv (Ks × CELKOM KS: ") +
                        zostavy_txt + QStringLiteral("), list plechov diel neuvádza");
    }

    k.zdroj = QStringLiteral("zo zoznamu dielov výkresu ") + nazov_vykresu(prvy.vykres) + QStringLiteral(" („") +
              prvy.poz + QLatin1Char(' ') + prvy.profil + QStringLiteral("“, dĺžka ") + g(k.b) + QLatin1Char(')');

    if (L && W && *L != 0.0 && *W != 0.0) {
        auto tol = [](double v) { return std::max(1.0, 0.01 * v); };
        k.rozmery_ok = (std::fabs(k.a - *L) <= tol(k.a) && std::fabs(k.b - *W) <= tol(k.b)) ||
                       (std::fabs(k.a - *W) <= tol(k.a) && std::fabs(k.b - *L) <= tol(k.b));
    }
    return k;
}

namespace detail {

void vymaz()
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    s.precitane = 0;
    s.znacky.clear();
    s.listy.clear();
    s.vypalky.clear();
}

std::int64_t precitane()
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    return s.precitane;
}

void nastav_precitane(std::int64_t n)
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    s.precitane = n;
}

} // namespace detail

} // namespace tekla_zoznam
