#include "part/weight_manager.h"

#include "core/cisla.h"
#include "core/profile_dims.h"
#include "core/profile_tables.h"
#include "core/texty.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <tuple>

namespace weight_manager {

namespace {

constexpr double HUSTOTA = 7.85;    // g/cm³: mm² x 7.85 / 1000 = kg/m
constexpr double PI_RURY = 3.14159; // the tube formula's own value of pi

Hmotnost tabulka(double kg)
{
    return {kg, QStringLiteral("table")};
}
Hmotnost vzorec(double kg)
{
    return {kg, QStringLiteral("formula")};
}
Hmotnost nezname(double kg)
{
    return {kg, QStringLiteral("unknown")};
}

std::optional<Hmotnost> z_vlastnej_tabulky(const QString &p)
{
    for (const auto &[seria, velkosti] : PROFILE_WEIGHTS()) {
        if (!p.startsWith(seria) || p.size() <= seria.size() || !p.at(seria.size()).isDigit())
            continue;
        qsizetype koniec = seria.size();
        while (koniec < p.size() && p.at(koniec).isDigit())
            ++koniec;
        bool ok = false;
        const int velkost = p.mid(seria.size(), koniec - seria.size()).toInt(&ok);
        if (ok) {
            for (const auto &[v, kg] : velkosti)
                if (v == velkost)
                    return tabulka(kg);
        }
        // no other prefix can match once one did
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Hmotnost> zo_vzorcov(const QString &p)
{
    static const QRegularExpression cislo_re(QStringLiteral(R"(\d+\.?\d*)"));
    static const QRegularExpression ciarka(QStringLiteral(R"((\d),(\d))"));
    // A comma between digits is a decimal comma ("PL 10,5x200", "CHS 48,3x2,6"), as
    // everywhere else in the designation grammar; read as a separator it would give
    // a trusted but wrong weight.
    QString cisla_text = p;
    cisla_text.replace(ciarka, QStringLiteral("\\1.\\2"));
    std::vector<double> d;
    auto it = cislo_re.globalMatch(cisla_text);
    while (it.hasNext()) {
        auto x = cisla::cislo(it.next().captured());
        if (!x)
            return std::nullopt;
        d.push_back(*x);
    }
    auto zacina = [&p](std::initializer_list<const char *> predpony) {
        for (const char *pr : predpony)
            if (p.startsWith(QLatin1String(pr)))
                return true;
        return false;
    };
    const std::size_t n = d.size();
    if (zacina({"PL", "BL", "FL"})) {
        if (n >= 2)
            return vzorec(d[0] * d[1] * HUSTOTA / 1000.0);
        if (n == 1)
            return nezname(0.0);
    }
    if (p.contains(QLatin1String("SHS")) || p.contains(QLatin1String("RHS"))) {
        const bool za_studena = zacina({"CF", "JAKL", "JEKL"});
        if (n >= 3)
            return vzorec(profile_family::plocha_jakla_mm2(d[0], d[1], d[2], za_studena) * HUSTOTA / 1000.0);
        if (n == 2)
            return vzorec(profile_family::plocha_jakla_mm2(d[0], d[0], d[1], za_studena) * HUSTOTA / 1000.0);
        return std::nullopt;
    }
    if (p.contains(QLatin1String("CHS")) || p.contains(QLatin1String("TR"))) {
        if (n >= 2)
            return vzorec((d[0] - d[1]) * d[1] * PI_RURY * HUSTOTA / 1000.0);
        return std::nullopt;
    }
    if (p.startsWith(QLatin1Char('L'))) {
        if (n >= 3)
            return vzorec((d[0] + d[1] - d[2]) * d[2] * HUSTOTA / 1000.0);
        if (n == 2)
            return vzorec((d[0] + d[0] - d[1]) * d[1] * HUSTOTA / 1000.0);
    }
    return std::nullopt;
}

// A number from a record: a number, or a text that reads as one (decimal comma allowed).
std::optional<double> cislo_z(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        QString t = texty::strip(v.toString());
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return cisla::cislo(t);
    }
    bool ok = false;
    const double x = v.toDouble(&ok);
    return ok ? std::optional(x) : std::nullopt;
}

QString text_z(const QVariantMap &m, const QString &kluc)
{
    auto it = m.constFind(kluc);
    if (it == m.constEnd() || !it->isValid() || it->isNull())
        return {};
    return it->toString();
}

// A present value that is not empty and not zero.
bool ma_hodnotu(const QVariantMap &m, const QString &kluc)
{
    auto it = m.constFind(kluc);
    if (it == m.constEnd() || !it->isValid() || it->isNull())
        return false;
    if (it->typeId() == QMetaType::QString)
        return !it->toString().isEmpty();
    auto x = cislo_z(*it);
    return !x || *x != 0.0;
}

} // namespace

const std::vector<std::pair<QString, std::vector<std::pair<int, double>>>> &PROFILE_WEIGHTS()
{
    static const std::vector<std::pair<QString, std::vector<std::pair<int, double>>>> t = {
        {"HEA",
         {{100, 16.7},
          {120, 19.9},
          {140, 24.7},
          {160, 30.4},
          {180, 35.5},
          {200, 42.3},
          {220, 50.5},
          {240, 60.3},
          {260, 68.2},
          {280, 76.4},
          {300, 88.3},
          {320, 97.6},
          {340, 105.0},
          {360, 112.0},
          {400, 125.0}}},
        {"HEB",
         {{100, 20.4},
          {120, 26.7},
          {140, 33.7},
          {160, 42.6},
          {180, 51.2},
          {200, 61.3},
          {220, 71.5},
          {240, 83.2},
          {260, 93.0},
          {280, 103.0},
          {300, 117.0},
          {320, 127.0},
          {340, 134.0},
          {360, 142.0},
          {400, 155.0}}},
        {"HEM",
         {{100, 41.8},
          {120, 52.1},
          {140, 63.2},
          {160, 76.2},
          {180, 88.9},
          {200, 103.0},
          {220, 117.0},
          {240, 157.0}}},
        {"IPE",
         {{80, 6.0},
          {100, 8.1},
          {120, 10.4},
          {140, 12.9},
          {160, 15.8},
          {180, 18.8},
          {200, 22.4},
          {220, 26.2},
          {240, 30.7},
          {270, 36.1},
          {300, 42.2},
          {330, 49.1},
          {360, 57.1},
          {400, 66.3},
          {450, 77.6},
          {500, 90.7}}},
        {"UNP",
         {{80, 8.6},
          {100, 10.6},
          {120, 13.4},
          {140, 16.0},
          {160, 18.8},
          {180, 22.0},
          {200, 25.3},
          {220, 29.4},
          {240, 33.2},
          {300, 46.2}}},
        {"UPE",
         {{80, 7.9},
          {100, 9.8},
          {120, 12.1},
          {140, 14.5},
          {160, 17.0},
          {180, 19.7},
          {200, 22.8},
          {220, 26.6},
          {240, 30.2},
          {300, 44.4}}},
    };
    return t;
}

Hmotnost get_weight_per_m_ex(const QString &profile_name)
{
    if (profile_name.isEmpty())
        return nezname(0.0);

    try {
        // A table row whose source gave no mass gives no weight; the next sources decide.
        if (auto p = profile_tables::najdi(profile_name); p && p->kg_m)
            return tabulka(*p->kg_m);
        if (auto kg = profile_tables::hmotnost_z_oznacenia(profile_name); kg && *kg != 0.0)
            return tabulka(*kg);
    } catch (const std::exception &) {
    }

    QString p = profile_dims::prepis_oznacenie(profile_name);
    p.remove(QLatin1Char(' '));

    if (auto h = z_vlastnej_tabulky(p))
        return *h;

    bool rodina_moze = true;
    for (const char *pr : {"PL", "BL", "FL", "SHS", "RHS", "CHS", "L"})
        rodina_moze = rodina_moze && !p.startsWith(QLatin1String(pr));
    if (rodina_moze) {
        try {
            if (auto h = profile_family::kg_m(profile_name))
                return *h;
        } catch (const std::exception &) {
        }
    }

    try {
        if (auto h = zo_vzorcov(p))
            return *h;
    } catch (const std::exception &) {
    }
    return nezname(FALLBACK_KG_PER_M);
}

double get_weight_per_m(const QString &profile_name)
{
    return get_weight_per_m_ex(profile_name).kg_m;
}

double get_total_weight(const QString &profile_name, double length_mm)
{
    return (length_mm / 1000.0) * get_weight_per_m(profile_name);
}

std::pair<double, QString> get_total_weight_ex(const QString &profile_name, double length_mm)
{
    const Hmotnost h = get_weight_per_m_ex(profile_name);
    return {(length_mm / 1000.0) * h.kg_m, h.zdroj};
}

std::vector<PodozrivaSkupina> compute_weight_suspects(const QVariantList &parts, double low, double high,
                                                      double min_abs_kg)
{
    using Kluc = std::tuple<QString, QString, double, QString, QString>;
    struct Skupina
    {
        Kluc kluc;
        int pocet = 0;
        std::optional<double> uvedena;
    };
    std::vector<Skupina> skupiny;
    std::map<Kluc, std::size_t> index;

    const QString K_PROFIL = QStringLiteral("Profil");
    const QString K_DLZKA = QStringLiteral("Dĺžka");
    const QString K_LENGTH = QStringLiteral("length");
    const QString K_ORIG = QStringLiteral("original_id");
    const QString K_ID = QStringLiteral("ID");

    for (const QVariant &v : parts) {
        const QVariantMap m = v.toMap();
        const QString profil = text_z(m, K_PROFIL);
        double dlzka = 0.0;
        if (ma_hodnotu(m, K_DLZKA))
            dlzka = cislo_z(m.value(K_DLZKA)).value_or(0.0);
        else if (ma_hodnotu(m, K_LENGTH))
            dlzka = cislo_z(m.value(K_LENGTH)).value_or(0.0);
        const QString znacka = m.contains(K_ORIG) ? text_z(m, K_ORIG) : text_z(m, K_ID);
        if (profil.isEmpty() || znacka.isEmpty() || !(dlzka > 0.0))
            continue;
        const Kluc k{profil, znacka, dlzka, text_z(m, QStringLiteral("assembly")),
                     texty::strip(text_z(m, QStringLiteral("material_class")))};
        auto it = index.find(k);
        if (it == index.end()) {
            std::optional<double> w = cislo_z(m.value(QStringLiteral("weight_kg")));
            if (w && !(*w > 0.0))
                w.reset();
            index.emplace(k, skupiny.size());
            skupiny.push_back({k, 1, w});
        } else {
            ++skupiny[it->second].pocet;
        }
    }

    std::vector<PodozrivaSkupina> out;
    for (const Skupina &s : skupiny) {
        if (!s.uvedena)
            continue;
        const auto &[profil, znacka, dlzka, zostava, material] = s.kluc;
        const Hmotnost h = get_weight_per_m_ex(profil);
        if (h.zdroj == QLatin1String("unknown"))
            continue;
        const double vypocitana = dlzka / 1000.0 * h.kg_m;
        if (!(vypocitana > 0.0))
            continue;
        const double pomer = *s.uvedena / vypocitana;
        if (std::abs(*s.uvedena - vypocitana) < min_abs_kg)
            continue;
        if (pomer < low || pomer > high)
            out.push_back({profil, znacka, zostava, dlzka, s.pocet, *s.uvedena, vypocitana, pomer});
    }
    return out;
}

bool looks_like_missing_multiplier(const std::vector<PodozrivaSkupina> &suspects, double min_share,
                                   double tol)
{
    if (suspects.empty())
        return false;
    int zasahy = 0;
    for (const auto &s : suspects) {
        const double r = s.ratio;
        const double n = double(cisla::zaokruhli_cele(r));
        if (r >= 1.9 && std::abs(r - n) <= tol * n)
            ++zasahy;
    }
    return double(zasahy) / double(suspects.size()) >= min_share;
}

} // namespace weight_manager
