#include "core/profily_katalog.h"

#include "core/cisla.h"
#include "core/profily_katalog_data.h"
#include "core/texty.h"

#include <QHash>
#include <QRegularExpression>

namespace profily_katalog {

namespace {

using Vysledok = std::pair<std::optional<section_tuple>, std::optional<QString>>;

const QString N = QStringLiteral(R"((\d+(?:[.,]\d+)?))");
const QString P = QStringLiteral(R"(((?:\d+-\d+/\d+|\d+/\d+|\d*[.,]?\d+)))");

QRegularExpression cely(const QString &vzor)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(vzor));
}

struct Vzory
{
    QRegularExpression hi = cely(QStringLiteral("HI") + N + "-" + N + "-" + N + R"(\*)" + N);
    QRegularExpression bh = cely(QStringLiteral("BH") + N + "X" + N + "X" + N + "X" + N);
    QRegularExpression h_valcovany =
        cely(QStringLiteral("(?:H-?|HW|HM|HN|HP|HT)") + N + "X" + N + "X" + N + "X" + N);
    QRegularExpression hss_jakel = cely(QStringLiteral("HSS") + P + "X" + P + "X" + P);
    QRegularExpression hss_rura = cely(QStringLiteral("HSS") + P + "X" + P);
    QRegularExpression pipe = cely(QStringLiteral(R"(PIPE(\d+-\d+/\d+|\d+/\d+|\d+)(STD|XS))"));
    QRegularExpression l_palce = cely(QStringLiteral("L") + P + "X" + P + "X" + P);
    QRegularExpression isa = cely(QStringLiteral("ISA") + N + "X" + N + "X" + N);
    QRegularExpression en = cely(QStringLiteral(R"((IPE|HEA|HEB|HEM|UPN|UPE)(\d+))"));
    QRegularExpression zlomok_zmiesany = cely(QStringLiteral(R"((\d+)-(\d+)/(\d+))"));
    QRegularExpression zlomok = cely(QStringLiteral(R"((\d+)/(\d+))"));
    QRegularExpression cislica_zlomok{QStringLiteral(R"((\d)\s+(\d+/\d+))"),
                                      QRegularExpression::UseUnicodePropertiesOption};
    QRegularExpression k_ipn = cely(QStringLiteral(R"((?:IPN|INP|I)-?(\d+))"));
    QRegularExpression k_he = cely(QStringLiteral(R"(HE(\d+)(AA|A|B|M))"));
    QRegularExpression k_upn = cely(QStringLiteral(R"((?:UPN|UNP|U)(\d+))"));
    QRegularExpression k_bs = cely(QStringLiteral(R"((\d+X\d+X\d+(?:\.\d+)?)(UB|UC))"));
    QRegularExpression k_is = cely(QStringLiteral(R"((MB|MC|LB|JB|WB|HB|LC|JC)(\d+))"));
    QRegularExpression r_kluc = cely(QStringLiteral(R"(([A-Z]+?)(\d+)(?:X(\d+)X\d+)?)"));
};

const Vzory &vzory()
{
    static const Vzory v;
    return v;
}

// Pipes after ASME B36.10, inches: outside diameter, STD wall, XS wall.
struct Rura
{
    double od, std_, xs;
};
const QHash<QString, Rura> &PIPE()
{
    static const QHash<QString, Rura> t = {
        {"1/2", {0.84, 0.109, 0.147}},    {"3/4", {1.05, 0.113, 0.154}}, {"1", {1.315, 0.133, 0.179}},
        {"1-1/4", {1.66, 0.14, 0.191}},   {"1-1/2", {1.9, 0.145, 0.2}},  {"2", {2.375, 0.154, 0.218}},
        {"2-1/2", {2.875, 0.203, 0.276}}, {"3", {3.5, 0.216, 0.3}},      {"3-1/2", {4.0, 0.226, 0.318}},
        {"4", {4.5, 0.237, 0.337}},       {"5", {5.563, 0.258, 0.375}},  {"6", {6.625, 0.28, 0.432}},
        {"8", {8.625, 0.322, 0.5}},       {"10", {10.75, 0.365, 0.5}},   {"12", {12.75, 0.375, 0.5}},
    };
    return t;
}

const QHash<int, double> &R_HE_VELKE()
{
    static const QHash<int, double> t = {{650, 27}, {700, 27}, {800, 30}, {900, 30}, {1000, 30}};
    return t;
}

const QHash<int, double> &R_UPE()
{
    static const QHash<int, double> t = {{330, 18}, {360, 18}, {400, 18}};
    return t;
}

// BS 4-1 root radius by serial size (h, b).
const QHash<std::pair<int, int>, double> &R_BS()
{
    static const QHash<std::pair<int, int>, double> t = {
        {{127, 76}, 7.6},   {{152, 89}, 7.6},   {{178, 102}, 7.6},   {{203, 102}, 7.6},  {{203, 133}, 7.6},
        {{254, 102}, 7.6},  {{254, 146}, 7.6},  {{305, 102}, 7.6},   {{305, 127}, 8.9},  {{305, 165}, 8.9},
        {{356, 127}, 10.2}, {{356, 171}, 10.2}, {{406, 140}, 10.2},  {{406, 178}, 10.2}, {{457, 152}, 10.2},
        {{457, 191}, 10.2}, {{533, 165}, 10.2}, {{533, 210}, 12.7},  {{533, 312}, 12.7}, {{610, 178}, 12.7},
        {{610, 229}, 12.7}, {{610, 305}, 16.5}, {{686, 254}, 15.2},  {{762, 267}, 16.5}, {{838, 292}, 17.8},
        {{914, 305}, 19.1}, {{914, 419}, 24.1}, {{1016, 305}, 30.0}, {{152, 152}, 7.6},  {{203, 203}, 10.2},
        {{254, 254}, 12.7}, {{305, 305}, 15.2}, {{356, 368}, 15.2},  {{356, 406}, 15.2},
    };
    return t;
}

const QHash<QString, detail::KatalogRiadok> &freecad_mapa()
{
    static const QHash<QString, detail::KatalogRiadok> m = [] {
        QHash<QString, detail::KatalogRiadok> out;
        for (const auto &[k, r] : detail::FREECAD())
            out.insert(k, r);
        return out;
    }();
    return m;
}

QString bez_medzier(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (!texty::je_medzera(c))
            out += c;
    return out;
}

double metricke(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return cisla::cislo(t).value_or(0.0);
}

double r2(double x)
{
    return cisla::zaokruhli(x, 2);
}

std::optional<int> cele(const QString &s)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

const QString POZN_H = QStringLiteral(": rozmery z názvu, polomer zaoblenia nie je v katalógu — v NC1 r = 0");
const QString POZN_PALCE = QStringLiteral(": rozmery v palcoch prepočítané na mm");
const QString POZN_PIPE = QStringLiteral(": rozmery podľa ASME B36.10 v palcoch prepočítané na mm");
const QString POZN_L_PALCE = QStringLiteral(
    ": rozmery v palcoch prepočítané na mm, polomer zaoblenia nie je v katalógu — v NC1 r = 0");
const QString POZN_R = QStringLiteral(": polomer zaoblenia nie je v katalógu — v NC1 r = 0");

QString pozn(const QString &meno, const QString &koniec)
{
    return QStringLiteral("profil ") + meno + koniec;
}

const RiadokEn *riadok_en(const EnTabulka *tab, const QString &seria, int n)
{
    if (!tab)
        return nullptr;
    auto s = tab->find(seria);
    if (s == tab->end())
        return nullptr;
    auto r = s->second.find(n);
    return r == s->second.end() ? nullptr : &r->second;
}

} // namespace

std::pair<std::optional<section_tuple>, std::optional<QString>> najdi_s_poznamkou(const QString &profil,
                                                                                  const EnTabulka *tab)
{
    if (profil.isEmpty())
        return {};
    if (tab && tab->empty())
        tab = nullptr;
    const Vzory &v = vzory();

    QString surovy = profil.toUpper();
    surovy.replace(QStringLiteral("×"), QStringLiteral("X"));
    surovy = bez_medzier(surovy);
    const QString p = detail::norm(profil);
    if (p.isEmpty())
        return {};

    // 1-3: welded and rolled I/H sections by their dimensions (metric)
    if (auto m = v.hi.match(surovy); m.hasMatch())
        return {section_tuple{surovy, "I", metricke(m.captured(1)), metricke(m.captured(4)),
                              metricke(m.captured(2)), metricke(m.captured(3)), 0.0},
                std::nullopt};
    if (auto m = v.bh.match(p); m.hasMatch())
        return {section_tuple{p, "I", metricke(m.captured(1)), metricke(m.captured(2)),
                              metricke(m.captured(3)), metricke(m.captured(4)), 0.0},
                std::nullopt};
    if (auto m = v.h_valcovany.match(p); m.hasMatch())
        return {section_tuple{p, "I", metricke(m.captured(1)), metricke(m.captured(2)),
                              metricke(m.captured(3)), metricke(m.captured(4)), 0.0},
                pozn(p, POZN_H)};

    const bool ma_zlomok = p.contains(QLatin1Char('/'));
    // 4: rectangular hollow section, inches or mm
    if (auto m = v.hss_jakel.match(p); m.hasMatch()) {
        auto a = detail::cislo(m.captured(1)), b = detail::cislo(m.captured(2)),
             t = detail::cislo(m.captured(3));
        if (a && b && t) {
            const bool palce = ma_zlomok || *t < 1.0;
            const double f = palce ? PALEC : 1.0;
            const double T = *t * f;
            return {section_tuple{p, "M", r2(*a * f), r2(*b * f), r2(T), r2(T), r2(2.0 * T)},
                    palce ? std::optional(pozn(p, POZN_PALCE)) : std::nullopt};
        }
    }
    // 5: tube, inches or mm
    if (auto m = v.hss_rura.match(p); m.hasMatch()) {
        auto d = detail::cislo(m.captured(1)), t = detail::cislo(m.captured(2));
        if (d && t) {
            const bool palce = ma_zlomok || *t < 1.0;
            const double f = palce ? PALEC : 1.0;
            return {section_tuple{p, "RO", r2(*d * f), r2(*d * f), r2(*t * f), r2(*t * f), 0.0},
                    palce ? std::optional(pozn(p, POZN_PALCE)) : std::nullopt};
        }
    }
    // 6: pipe by nominal size and wall class
    if (auto m = v.pipe.match(p); m.hasMatch()) {
        auto it = PIPE().constFind(m.captured(1));
        if (it != PIPE().constEnd()) {
            const double od = r2(it->od * PALEC);
            const double stena = r2((m.captured(2) == QLatin1String("STD") ? it->std_ : it->xs) * PALEC);
            return {section_tuple{p, "RO", od, od, stena, stena, 0.0}, pozn(p, POZN_PIPE)};
        }
    }
    // 7: angle in inches (a metric angle goes on)
    if (auto m = v.l_palce.match(p); m.hasMatch()) {
        auto a = detail::cislo(m.captured(1)), b = detail::cislo(m.captured(2)),
             t = detail::cislo(m.captured(3));
        if (a && b && t && (ma_zlomok || std::max(*a, *b) <= 12.0)) {
            return {
                section_tuple{p, "L", r2(*a * PALEC), r2(*b * PALEC), r2(*t * PALEC), r2(*t * PALEC), 0.0},
                pozn(p, POZN_L_PALCE)};
        }
    }
    // 8: Indian angle; the name keeps the numbers as written
    if (auto m = v.isa.match(p); m.hasMatch()) {
        const QString meno = QStringLiteral("L") + m.captured(1) + "x" + m.captured(2) + "x" + m.captured(3);
        const double t = metricke(m.captured(3));
        return {section_tuple{meno, "L", metricke(m.captured(1)), metricke(m.captured(2)), t, t, 0.0},
                pozn(p, POZN_R)};
    }

    // 9-12: catalogue key, extra UPN sizes, the EN table, the catalogue
    const QString k = detail::kluc_tabulky(p);
    if (k.startsWith(QLatin1String("UPN"))) {
        const QString zvysok = k.mid(3);
        bool len_cislice = !zvysok.isEmpty();
        for (QChar c : zvysok)
            len_cislice = len_cislice && c.isDigit();
        if (auto n = len_cislice ? cele(zvysok) : std::nullopt) {
            for (const auto &[velkost, r] : detail::UPN_DALSIE())
                if (velkost == *n)
                    return {section_tuple{k, "U", r.h, r.b, r.tw, r.tf, r.tf}, std::nullopt};
        }
    }
    if (auto m = v.en.match(k); m.hasMatch() && tab) {
        if (auto n = cele(m.captured(2))) {
            const QString seria = m.captured(1);
            if (const RiadokEn *r = riadok_en(tab, seria, *n)) {
                const bool u = seria == QLatin1String("UPN") || seria == QLatin1String("UPE");
                return {section_tuple{k, u ? "U" : "I", r->h, r->b, r->tw, r->tf, r->r}, std::nullopt};
            }
        }
    }
    auto it = freecad_mapa().constFind(k);
    if (it == freecad_mapa().constEnd())
        return {};
    const auto r = detail::r_tabulkovy(k, it->h, it->b, it->tw, it->tf, tab);
    if (!r)
        return {section_tuple{k, it->code, it->h, it->b, it->tw, it->tf, 0.0}, pozn(k, POZN_R)};
    return {section_tuple{k, it->code, it->h, it->b, it->tw, it->tf, *r}, std::nullopt};
}

std::optional<section_tuple> najdi(const QString &profil, const EnTabulka *tab)
{
    return najdi_s_poznamkou(profil, tab).first;
}

std::optional<QString> poznamka(const QString &profil, const EnTabulka *tab)
{
    return najdi_s_poznamkou(profil, tab).second;
}

namespace detail {

const std::vector<std::pair<QString, KatalogRiadok>> &FREECAD()
{
    static const std::vector<std::pair<QString, KatalogRiadok>> v = [] {
        std::vector<std::pair<QString, KatalogRiadok>> out;
        for (const auto &r : profily_katalog_data::FREECAD())
            out.emplace_back(QString::fromUtf8(r.kluc),
                             KatalogRiadok{QString::fromUtf8(r.kod), r.h, r.b, r.tw, r.tf});
        return out;
    }();
    return v;
}

const std::vector<std::pair<int, RiadokEn>> &UPN_DALSIE()
{
    static const std::vector<std::pair<int, RiadokEn>> v = {
        {50, {50, 38, 5, 7, 0}},      {65, {65, 42, 5.5, 7.5, 0}},    {320, {320, 100, 14, 17.5, 0}},
        {350, {350, 100, 14, 16, 0}}, {380, {380, 102, 13.5, 16, 0}}, {400, {400, 110, 14, 18, 0}},
    };
    return v;
}

QString norm(const QString &profil)
{
    QString s = texty::strip(profil.toUpper());
    s.replace(QStringLiteral("×"), QStringLiteral("X"));
    s.replace(vzory().cislica_zlomok, QStringLiteral("\\1-\\2"));
    return bez_medzier(s);
}

std::optional<double> cislo(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const Vzory &v = vzory();
    if (auto m = v.zlomok_zmiesany.match(t); m.hasMatch()) {
        const double c = m.captured(3).toDouble();
        if (c == 0.0)
            return std::nullopt;
        return m.captured(1).toDouble() + m.captured(2).toDouble() / c;
    }
    if (auto m = v.zlomok.match(t); m.hasMatch()) {
        const double b = m.captured(2).toDouble();
        if (b == 0.0)
            return std::nullopt;
        return m.captured(1).toDouble() / b;
    }
    return cisla::cislo(t);
}

QString kluc_tabulky(const QString &p)
{
    const Vzory &v = vzory();
    if (auto m = v.k_ipn.match(p); m.hasMatch())
        return QStringLiteral("IPN") + m.captured(1);
    if (auto m = v.k_he.match(p); m.hasMatch())
        return QStringLiteral("HE") + m.captured(2) + m.captured(1);
    if (auto m = v.k_upn.match(p); m.hasMatch())
        return QStringLiteral("UPN") + m.captured(1);
    if (auto m = v.k_bs.match(p); m.hasMatch())
        return m.captured(2) + m.captured(1);
    if (auto m = v.k_is.match(p); m.hasMatch())
        return QStringLiteral("IS") + m.captured(1) + m.captured(2);
    return p;
}

std::optional<double> r_tabulkovy(const QString &kluc, double, double, double tw, double tf,
                                  const EnTabulka *tab)
{
    if (tab && tab->empty())
        tab = nullptr;
    QString rodina;
    int n = 0;
    std::optional<int> stred;
    if (auto m = vzory().r_kluc.match(kluc); m.hasMatch()) {
        rodina = m.captured(1);
        n = cele(m.captured(2)).value_or(0);
        if (m.hasCaptured(3))
            stred = cele(m.captured(3));
    }
    if (rodina == QLatin1String("IPN"))
        return tw;
    if (rodina == QLatin1String("UPN"))
        return tf;
    if (rodina == QLatin1String("IPEA") || rodina == QLatin1String("IPEO")) {
        if (const RiadokEn *r = riadok_en(tab, QStringLiteral("IPE"), n))
            return r->r;
        return std::nullopt;
    }
    if (rodina == QLatin1String("HEA") || rodina == QLatin1String("HEAA") || rodina == QLatin1String("HEB") ||
        rodina == QLatin1String("HEM")) {
        if (const RiadokEn *r = riadok_en(tab, QStringLiteral("HEA"), n))
            return r->r;
        if (auto it = R_HE_VELKE().constFind(n); it != R_HE_VELKE().constEnd())
            return *it;
        if (rodina == QLatin1String("HEM") && 450 <= n && n <= 600)
            return 27.0;
        return std::nullopt;
    }
    if (rodina == QLatin1String("UPE")) {
        if (auto it = R_UPE().constFind(n); it != R_UPE().constEnd())
            return *it;
        return std::nullopt;
    }
    if ((rodina == QLatin1String("UB") || rodina == QLatin1String("UC")) && stred) {
        if (auto it = R_BS().constFind({n, *stred}); it != R_BS().constEnd())
            return *it;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace detail

} // namespace profily_katalog
