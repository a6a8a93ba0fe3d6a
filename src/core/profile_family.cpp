#include "core/profile_family.h"

#include "core/cisla.h"
#include "core/texty.h"

#include <QRegularExpression>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace profile_family {

namespace {

constexpr auto VOLBY =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

const QString C = QStringLiteral(R"((\d+(?:[.,]\d+)?))");
const QString S = QStringLiteral(R"(\s*[x×*/X]\s*)");
const QString ROUND_PREFIX = QStringLiteral(
    R"(RUNDSTAHL|RUNDEISEN|GU[ĽL]ATINA|KRUHOV[ÁA]\s*TY[ČC]|TY[ČC]\s*KRUHOV[ÁA]|KRUH|ROUND|ROND|RUND|RND|RD|KR|DIA|FI|D|R|Ø|⌀)");

struct Vzory
{
    QRegularExpression fastener{
        QStringLiteral(R"(^(?:NUT|WASHER|ANCHOR|BOLT|SCREW|MATICA|PODLO[ŽZ]KA|SKRUTKA|KOTVA)[_\s-]|^_M\d)"),
        VOLBY};
    QRegularExpression grating{QStringLiteral(R"(^(?:GRATING|MEISER|RO[ŠS]T|GR)\b|^GR\s*\d)"), VOLBY};
    QRegularExpression round{QStringLiteral("^(?:") + ROUND_PREFIX + QStringLiteral(R"()\s*\.?\s*[Ø⌀]?\s*)") +
                                 C + QStringLiteral(R"(\s*(?:MM)?$)"),
                             VOLBY};
    QRegularExpression square{QStringLiteral(R"(^(?:KV|VIERKANT|QUADRAT|[ŠS]TVOREC|VKT)\s*\.?\s*)") + C +
                                  QStringLiteral("$"),
                              VOLBY};
    QRegularExpression thread{
        QStringLiteral(R"(^(?:TF[-_ ]?M?|RM|M|GEWINDESTANGE\s*M?|Z[ÁA]VITOV[ÁA]\s*TY[ČC]\s*M?)\s*(\d+)$)"),
        VOLBY};
    QRegularExpression tube{
        QStringLiteral(R"(^(?:CFCHS|CHS|TUBE|ROHR|ROBN|RHSO|PIPE|EPD|RO|TR|PD)\s*-?\s*[Ø⌀]?\s*)") + C + S + C,
        VOLBY};
    QRegularExpression tube_d{QStringLiteral(R"(^[Ø⌀]\s*)") + C + S + C + QStringLiteral("$"), VOLBY};
    QRegularExpression hollow{
        QStringLiteral(
            R"(^(?:TUBE-[CR]-?|CFSHS|CFRHS|SHS|RHS|HSS|QRO|QR|FRQ|RRRK|RRO|RRW|RRS|RR|MSH|VKR|JAKL|JEKL|TRCTV|TROBD)\s*)") +
            C + S + C + QStringLiteral("(?:") + S + C + QStringLiteral(")?"),
        VOLBY};
    QRegularExpression hollow_plate_guard{QStringLiteral(R"(^(?:BLL|BLU))"), VOLBY};
    QRegularExpression flat{QStringLiteral(R"(^(?:FLACH|FLAT|FLA|FL|PLO|P[ÁA]SOVINA)\s*\.?\s*)") + C +
                                QStringLiteral("(?:") + S + C + QStringLiteral(")?"),
                            VOLBY};
    QRegularExpression plate{QStringLiteral(R"(^(?:PLATE|PLECH|BLECH|PLT|TRBL|PL|BL|SHEET|P|B)\s*\.?\s*)") +
                                 C + QStringLiteral("(?:") + S + C + QStringLiteral(")?"),
                             VOLBY};
    QRegularExpression bare_plate{QStringLiteral(R"(^[PB]\s*\.?\s*\d)"), VOLBY};
};

const Vzory &vzory()
{
    static const Vzory v;
    return v;
}

QString normalizuj(const QString &name)
{
    return texty::split(name).join(QLatin1Char(' '));
}

QString normalizuj_kod(const std::optional<QString> &kod)
{
    return kod ? texty::strip(*kod).toUpper() : QString();
}

bool je_teple_jakle(const QString &meno)
{
    const QString u = meno.toUpper();
    return u.startsWith(QLatin1String("SHS")) || u.startsWith(QLatin1String("RHS"));
}

std::optional<double> kg_m_rodiny(const QString &n, const QString &rodina)
{
    const Vzory &v = vzory();
    constexpr double H = HUSTOTA_KG_MM2_M;
    constexpr double PI = std::numbers::pi;
    if (rodina == QLatin1String("RD")) {
        auto d = priemer_gulatiny(n);
        if (!d || *d == 0.0)
            return std::nullopt;
        return PI / 4.0 * *d * *d * H;
    }
    if (rodina == QLatin1String("SQ")) {
        const double a = detail::f(v.square.match(n).captured(1));
        return a * a * H;
    }
    if (rodina == QLatin1String("MR")) {
        const double ds = 0.9 * detail::f(v.thread.match(n).captured(1));
        return PI / 4.0 * ds * ds * H;
    }
    if (rodina == QLatin1String("CHS")) {
        auto m = v.tube.match(n);
        if (!m.hasMatch())
            m = v.tube_d.match(n);
        const double d = detail::f(m.captured(1));
        const double t = detail::f(m.captured(2));
        if (0.0 < t && t < d / 2.0)
            return PI * (d - t) * t * H;
        return std::nullopt;
    }
    if (rodina == QLatin1String("SHS") || rodina == QLatin1String("RHS")) {
        auto m = v.hollow.match(n);
        double a = detail::f(m.captured(1));
        double b = a;
        double t = 0.0;
        if (m.hasCaptured(3)) {
            b = detail::f(m.captured(2));
            t = detail::f(m.captured(3));
        } else {
            t = detail::f(m.captured(2));
        }
        if (!(0.0 < t && t < std::min(a, b) / 2.0))
            return std::nullopt;
        return plocha_jakla_mm2(a, b, t, !je_teple_jakle(n)) * H;
    }
    if (rodina == QLatin1String("FL") || rodina == QLatin1String("PL")) {
        auto m = (rodina == QLatin1String("FL") ? v.flat : v.plate).match(n);
        if (!m.hasCaptured(2))
            return std::nullopt;
        return detail::f(m.captured(1)) * detail::f(m.captured(2)) * H;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> rodina(const QString &name, const std::optional<QString> &dstv_code)
{
    const QString n = normalizuj(name);
    if (n.isEmpty())
        return std::nullopt;
    const QString kod = normalizuj_kod(dstv_code);
    const Vzory &v = vzory();
    if (v.fastener.match(n).hasMatch())
        return QStringLiteral("FASTENER");
    if (v.grating.match(n).hasMatch())
        return QStringLiteral("GRATING");
    if (v.round.match(n).hasMatch())
        return QStringLiteral("RD");
    if (v.square.match(n).hasMatch())
        return QStringLiteral("SQ");
    if (v.thread.match(n).hasMatch() &&
        (kod.isEmpty() || kod == QLatin1String("RU") || n.toUpper().startsWith(QLatin1String("RM"))))
        return QStringLiteral("MR");
    if (v.tube.match(n).hasMatch() || v.tube_d.match(n).hasMatch())
        return QStringLiteral("CHS");
    if (auto m = v.hollow.match(n); m.hasMatch()) {
        if (!m.hasCaptured(3))
            return QStringLiteral("SHS");
        try {
            const double a = detail::f(m.captured(1));
            const double b = detail::f(m.captured(2));
            return std::abs(a - b) < 0.000001 ? QStringLiteral("SHS") : QStringLiteral("RHS");
        } catch (const std::exception &) {
            return std::nullopt;
        }
    }
    if (v.hollow_plate_guard.match(n).hasMatch())
        return std::nullopt;
    if (v.flat.match(n).hasMatch())
        return QStringLiteral("FL");
    if (v.plate.match(n).hasMatch() && (kod == QLatin1String("B") || !v.bare_plate.match(n).hasMatch()))
        return QStringLiteral("PL");
    if (kod == QLatin1String("RU"))
        return QStringLiteral("RD");
    return std::nullopt;
}

std::optional<double> priemer_gulatiny(const QString &name)
{
    auto m = vzory().round.match(normalizuj(name));
    if (!m.hasMatch())
        return std::nullopt;
    try {
        return detail::f(m.captured(1));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

double plocha_jakla_mm2(double a, double b, double t, bool za_studena)
{
    double ro = 0.0;
    double ri = 0.0;
    if (za_studena) {
        ro = t <= 6.0 ? 2.0 * t : (t <= 10.0 ? 2.5 * t : 3.0 * t);
        ri = ro - t;
    } else {
        ro = 1.5 * t;
        ri = t;
    }
    return 2.0 * t * (a + b - 2.0 * t) - (4.0 - std::numbers::pi) * (ro * ro - ri * ri);
}

std::optional<Hmotnost> kg_m(const QString &name, const std::optional<QString> &dstv_code)
{
    const QString n = normalizuj(name);
    const auto r = rodina(n, dstv_code);
    if (!r)
        return std::nullopt;
    try {
        if (auto kg = kg_m_rodiny(n, *r))
            return Hmotnost{*kg, QStringLiteral("formula")};
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

std::optional<QString> kanonicky_kluc_gulatiny(const QString &name)
{
    const auto d = priemer_gulatiny(name);
    if (!d || *d == 0.0)
        return std::nullopt;
    return QStringLiteral("RD|") + cisla::g(*d);
}

bool je_rezatelny(const QString &name, const std::optional<QString> &dstv_code)
{
    const auto r = rodina(name, dstv_code);
    return !(r && (*r == QLatin1String("GRATING") || *r == QLatin1String("FASTENER")));
}

namespace detail {

double f(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    auto x = cisla::cislo(t);
    if (!x)
        throw std::invalid_argument("not a number: " + s.toStdString());
    return *x;
}

} // namespace detail

} // namespace profile_family
