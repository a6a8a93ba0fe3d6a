#include "core/profile_tables.h"

#include "core/cisla.h"
#include "core/lru_cache.h"
#include "core/texty.h"

#include <QRegularExpression>
#include <atomic>

namespace profile_tables {

namespace {

constexpr auto U = QRegularExpression::UseUnicodePropertiesOption;

QRegularExpression re(const QString &vzor, bool cely = false)
{
    return QRegularExpression(cely ? QRegularExpression::anchoredPattern(vzor) : vzor, U);
}

struct HashQString
{
    size_t operator()(const QString &s) const noexcept { return ::qHash(s); }
};

core::LruCache<QString, QString, HashQString> &pamat_klucov()
{
    static core::LruCache<QString, QString, HashQString> c(8192);
    return c;
}

std::atomic<bool> skryta{false};

QString kluc_bez_pamate(const QString &name)
{
    QString s = texty::strip(name.toUpper());
    if (s.isEmpty())
        return {};

    static const QRegularExpression ciarka = re(QStringLiteral(R"((\d)\s*,\s*(\d))"));
    static const QRegularExpression oddelovac = re(QStringLiteral(R"(\s*[×*/X]\s*)"));
    static const QRegularExpression za_pismenom = re(QStringLiteral(R"((?<=[A-Z])[\s\-_]+(?=[\dA-Z]))"));
    static const QRegularExpression za_cislom = re(QStringLiteral(R"((?<=\d)[\s\-_]+(?=[A-Z(]))"));
    static const QRegularExpression medzery = re(QStringLiteral(R"(\s+)"));
    static const QRegularExpression cislo_re = re(QStringLiteral(R"(\d+(?:\.\d+)?)"));
    static const QRegularExpression he_pripona = re(QStringLiteral(R"(HE(\d+)(AA|A|B|C|M))"), true);
    static const QRegularExpression ipe_pripona = re(QStringLiteral(R"(IPE(\d+)(AA|A|O|V))"), true);
    static const QRegularExpression u_cislo = re(QStringLiteral(R"(^U\d)"));
    static const QRegularExpression l_dve = re(QStringLiteral(R"(L(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?))"), true);
    static const QRegularExpression is_bez_predpony =
        re(QStringLiteral(R"((JB|LB|MB|WB|HB|SC|JC|LC|MCP|MC)(\d+(?:\(\d+(?:\.\d+)?\))?))"), true);

    s.replace(ciarka, QStringLiteral("\\1.\\2"));
    s.replace(oddelovac, QStringLiteral("x"));
    s.replace(za_pismenom, QString());
    s.replace(za_cislom, QString());
    s.replace(medzery, QString());

    {
        QString vysledok;
        qsizetype poz = 0;
        auto it = cislo_re.globalMatch(s);
        while (it.hasNext()) {
            const auto m = it.next();
            vysledok += s.mid(poz, m.capturedStart() - poz);
            vysledok += detail::cislo(m.captured());
            poz = m.capturedEnd();
        }
        vysledok += s.mid(poz);
        s = vysledok;
    }

    static const std::pair<QString, QString> stare[] = {
        {QStringLiteral("IPBL"), QStringLiteral("HEA")},
        {QStringLiteral("IPBV"), QStringLiteral("HEM")},
        {QStringLiteral("IPB"), QStringLiteral("HEB")},
        {QStringLiteral("UNP"), QStringLiteral("UPN")},
    };
    for (const auto &[stary, novy] : stare) {
        if (s.startsWith(stary) && s.size() > stary.size() && s.at(stary.size()).isDigit()) {
            s = novy + s.mid(stary.size());
            break;
        }
    }

    if (auto m = he_pripona.match(s); m.hasMatch())
        s = QStringLiteral("HE") + m.captured(2) + m.captured(1);
    if (auto m = ipe_pripona.match(s); m.hasMatch())
        s = QStringLiteral("IPE") + m.captured(2) + m.captured(1);
    if (u_cislo.match(s).hasMatch())
        s = QStringLiteral("UPN") + s.mid(1);
    if (auto m = l_dve.match(s); m.hasMatch())
        s = QStringLiteral("L") + m.captured(1) + QStringLiteral("x") + m.captured(1) + QStringLiteral("x") +
            m.captured(2);
    if (is_bez_predpony.match(s).hasMatch())
        s = QStringLiteral("IS") + s;
    return s;
}

const detail::Index &index()
{
    static const detail::Index ix = detail::postav_index(profile_tables_data::RIADKY());
    return ix;
}

const detail::Index &prazdny_index()
{
    static const detail::Index ix;
    return ix;
}

const detail::Index &aktualny_index()
{
    return skryta.load() ? prazdny_index() : index();
}

} // namespace

size_t qHash(const Profil &p, size_t seed)
{
    return qHashMulti(seed, p.series, p.designation, p.norma, p.h, p.b, p.kg_m.value_or(-1.0));
}

const QSet<QString> &SERIE_S_ROZMERMI()
{
    static const QSet<QString> s = {
        QStringLiteral("IPEAA"), QStringLiteral("IPEA"),   QStringLiteral("IPE"),  QStringLiteral("IPEO"),
        QStringLiteral("IPEV"),  QStringLiteral("IPE750"), QStringLiteral("HEAA"), QStringLiteral("HEA"),
        QStringLiteral("HEB"),   QStringLiteral("HEM"),    QStringLiteral("HEC"),  QStringLiteral("HEX"),
        QStringLiteral("HL"),    QStringLiteral("HLZ"),    QStringLiteral("HD"),   QStringLiteral("HP"),
        QStringLiteral("HPA"),   QStringLiteral("IPN"),    QStringLiteral("UPN"),  QStringLiteral("UPE"),
        QStringLiteral("UAP"),
    };
    return s;
}

QString kluc(const QString &name)
{
    if (name.isEmpty())
        return {};
    if (auto v = pamat_klucov().get(name))
        return *v;
    QString k = kluc_bez_pamate(name);
    pamat_klucov().put(name, k);
    return k;
}

std::optional<Profil> najdi(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QString k = kluc(name);
    if (k.isEmpty())
        return std::nullopt;
    const auto &ix = aktualny_index();
    auto it = ix.mapa.constFind(k);
    if (it == ix.mapa.constEnd())
        return std::nullopt;
    return ix.vsetky[std::size_t(*it)];
}

const std::vector<Profil> &vsetky()
{
    return aktualny_index().vsetky;
}

std::vector<std::pair<QString, std::vector<Profil>>> serie()
{
    std::vector<std::pair<QString, std::vector<Profil>>> out;
    QHash<QString, std::size_t> kde;
    for (const Profil &p : vsetky()) {
        auto it = kde.constFind(p.series);
        if (it == kde.constEnd()) {
            kde.insert(p.series, out.size());
            out.emplace_back(p.series, std::vector<Profil>{p});
        } else {
            out[*it].second.push_back(p);
        }
    }
    return out;
}

std::optional<double> hmotnost_z_oznacenia(const QString &name)
{
    static const QRegularExpression bs =
        re(QStringLiteral(R"((UB|UC|UBP|PFC|TUB|TUC|ASB)(\d+)x(\d+)x(\d+(?:\.\d+)?))"), true);
    static const QRegularExpression us =
        re(QStringLiteral(R"((W|S|C|MC|HP|WT|ST|MT)(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?))"), true);
    static const QRegularExpression eu =
        re(QStringLiteral(R"((HD|HL|HLZ|HP|IPE|HE|UB|UC|W|J)(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?))"), true);
    static const QHash<QString, double> us_max_palce = {
        {QStringLiteral("W"), 44},  {QStringLiteral("WT"), 22}, {QStringLiteral("S"), 24},
        {QStringLiteral("ST"), 12}, {QStringLiteral("C"), 15},  {QStringLiteral("MC"), 18},
        {QStringLiteral("HP"), 18}, {QStringLiteral("MT"), 6},
    };

    const QString k = kluc(name);
    if (k.isEmpty())
        return std::nullopt;
    bool ok1 = false, ok2 = false;
    if (auto m = bs.match(k); m.hasMatch()) {
        const double kg = m.captured(4).toDouble(&ok1);
        if (ok1)
            return kg;
        return std::nullopt;
    }
    if (auto m = us.match(k); m.hasMatch()) {
        const double palce = m.captured(2).toDouble(&ok1);
        const double lb_ft = m.captured(3).toDouble(&ok2);
        if (ok1 && ok2 && palce <= us_max_palce.value(m.captured(1)))
            return cisla::zaokruhli(lb_ft * LB_FT_NA_KG_M, 2);
    }
    if (auto m = eu.match(k); m.hasMatch()) {
        const double hlbka = m.captured(2).toDouble(&ok1);
        const double kg = m.captured(3).toDouble(&ok2);
        if (ok1 && ok2 && hlbka >= 100)
            return kg;
    }
    return std::nullopt;
}

namespace detail {

QString cislo(const QString &t)
{
    QString s = t;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        while (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.isEmpty() ? QStringLiteral("0") : s;
}

QStringList kluce_profilu(const Profil &p)
{
    static const QRegularExpression rozmery = re(QStringLiteral(R"(\d+(?:\.\d+)?(?:x\d+(?:\.\d+)?)*)"));
    static const QRegularExpression zatvorky = re(QStringLiteral(R"(\(.*?\))"));

    QStringList kluce;
    const QString d = kluc(p.designation);
    kluce << d;
    if (auto m = rozmery.match(d); m.hasMatch() && !d.startsWith(p.series))
        kluce << kluc(p.series + m.captured());
    if (d.contains(QLatin1Char('('))) {
        QString bez = d;
        bez.replace(zatvorky, QString());
        kluce << bez;
    }
    if (p.series == QLatin1String("T") && p.tw) {
        kluce << kluc(QStringLiteral("T") + cislo(cisla::text(p.h)) + QStringLiteral("x") +
                      cislo(cisla::text(p.b)) + QStringLiteral("x") + cislo(cisla::text(*p.tw)));
    }
    kluce.removeAll(QString());
    return kluce;
}

Index postav_index(std::span<const profile_tables_data::RiadokDat> riadky)
{
    Index ix;
    ix.vsetky.reserve(riadky.size());
    for (const auto &r : riadky) {
        Profil p{QString::fromUtf8(r.series),
                 QString::fromUtf8(r.designation),
                 QString::fromUtf8(r.norma),
                 r.h,
                 r.b,
                 r.tw,
                 r.tf,
                 r.r1,
                 r.r2,
                 r.A_cm2,
                 r.kg_m};
        const int poz = int(ix.vsetky.size());
        ix.vsetky.push_back(p);
        const QStringList kluce = r.kluce ? QString::fromUtf8(r.kluce).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                          : kluce_profilu(p);
        for (const QString &k : kluce) {
            if (!ix.mapa.contains(k))
                ix.mapa.insert(k, poz);
        }
    }
    return ix;
}

void skry_tabulku(bool skry)
{
    skryta.store(skry);
}

} // namespace detail

} // namespace profile_tables
