// Profile names (user substitutions, EN grammar, catalogue), the EN section
// table, section data, faces and weight by formula.
#include "part/dxf_diery.h"
#include "part/dxf_diery_vaha.h"

#include "core/cisla.h"
#include "core/texty.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxf_diery {

// ------------------------------------------------------------ section table

const TabulkaEN &TAB_()
{
    static const TabulkaEN tab = detail::zostav_tab();
    return tab;
}

std::optional<RiadokTab> _tab(const QString &name)
{
    static const QRegularExpression re(QStringLiteral(R"(^(IPE|HEA|HEB|HEM|UPN|UPE)(\d+)$)"));
    // A full match: no trailing line break accepted either.
    const auto m = re.match(name);
    if (!m.hasMatch() || m.capturedLength(0) != name.size())
        return std::nullopt;
    const TabulkaEN &tab = TAB_();
    auto s = tab.find(m.captured(1));
    if (s == tab.end())
        return std::nullopt;
    bool ok = false;
    const int size = m.captured(2).toInt(&ok);
    if (!ok)
        return std::nullopt;
    auto r = s->second.find(size);
    if (r == s->second.end())
        return std::nullopt;
    return r->second;
}

// ------------------------------------------------------------- substitutions

void Zameny::nastav(const QString &kluc, const QString &hodnota)
{
    std::lock_guard<std::mutex> l(m_);
    mapa_.insert(kluc, hodnota);
}

void Zameny::odstran(const QString &kluc)
{
    std::lock_guard<std::mutex> l(m_);
    mapa_.remove(kluc);
}

void Zameny::zluc(const QMap<QString, QString> &dalsie)
{
    std::lock_guard<std::mutex> l(m_);
    for (auto it = dalsie.cbegin(); it != dalsie.cend(); ++it)
        mapa_.insert(it.key(), it.value());
}

void Zameny::vycisti()
{
    std::lock_guard<std::mutex> l(m_);
    mapa_.clear();
}

QMap<QString, QString> Zameny::kopia() const
{
    std::lock_guard<std::mutex> l(m_);
    return mapa_;
}

std::optional<QString> Zameny::hodnota(const QString &kluc) const
{
    std::lock_guard<std::mutex> l(m_);
    auto it = mapa_.constFind(kluc);
    if (it == mapa_.cend())
        return std::nullopt;
    return it.value();
}

bool Zameny::prazdne() const
{
    std::lock_guard<std::mutex> l(m_);
    return mapa_.isEmpty();
}

Zameny &ZAMENY()
{
    static Zameny z;
    return z;
}

QString kluc_zameny(const std::optional<QString> &profil)
{
    static const QRegularExpression medzery(QStringLiteral(R"(\s+)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QString s = texty::strip(profil.value_or(QString()));
    s.replace(medzery, QStringLiteral(" "));
    return s.toUpper();
}

QString _zamena(const QString &profil)
{
    if (ZAMENY().prazdne())
        return profil;
    return ZAMENY().hodnota(kluc_zameny(profil)).value_or(profil);
}

// ------------------------------------------------------------------ grammar

namespace {

// A number token: digits with at most one decimal point or comma.
#define N_ R"((\d+(?:[.,]\d+)?))"

struct Pravidla
{
    QRegularExpression staal{QStringLiteral(R"(^[IU]-(?:STAHL|STEEL))")};
    QRegularExpression lstaal{QStringLiteral(R"(^L-(?:STAHL|STEEL))")};
    QRegularExpression lprofil{QStringLiteral(R"(^([LU])-PROFILE?(?=\d))")};
    QRegularExpression iprofil{QStringLiteral(R"(^[IU]-PROFILE?(?=[A-Z]))")};

    QRegularExpression ipb{QStringLiteral(R"(^IPB([LV]?)(\d+)$)")};
    QRegularExpression ipe{QStringLiteral(R"(^(IPE|HEA|HEB|HEM)(\d+)$)")};
    QRegularExpression upn{QStringLiteral(R"(^(?:U|UPN|UNP)(\d+)$)")};
    QRegularExpression upe{QStringLiteral(R"(^UPE(\d+)$)")};
    QRegularExpression u3{QStringLiteral("^U" N_ "[X*/]" N_ "[X*/]" N_ "$")};
    QRegularExpression l{QStringLiteral("^L" N_ "[X*/]" N_ "(?:[X*/]" N_ ")?$")};
    QRegularExpression holy{QStringLiteral("^" N_ "[X*]" N_ "[X*]" N_ "$")};
    QRegularExpression flat{QStringLiteral("^FLAT" N_ "[X*/]" N_ "$")};
    QRegularExpression plt{QStringLiteral("^PLT" N_ "[X*/]" N_ "$")};
    QRegularExpression fl{QStringLiteral("^(?:FL|FLA|FLACH)" N_ "[X*/]" N_)};
    QRegularExpression pl{QStringLiteral("^(?:BL|PL)" N_ "[X*/]" N_ "$")};
    QRegularExpression jakl{
        QStringLiteral("^(?:HQ|SHS|RHS|QRO|FRQ|RRW|RRK)" N_ "[X*/]" N_ "(?:[X*/]" N_ ")?")};
    QRegularExpression ro{QStringLiteral("^(?:ROHR|RO|CHS|TUBE|TR)" N_ "[X*/]" N_ "$")};
    QRegularExpression prem{
        QStringLiteral("^(?:ROHR|RO|CHS|TUBE|PIPE)?(?:\u00D8|\u2300|%%C)" N_ "[X*/]" N_ "$")};
    QRegularExpression rd{QStringLiteral("^(?:RD|RND|D)" N_ "$")};
};

#undef N_

const Pravidla &pravidla()
{
    static const Pravidla p;
    return p;
}

} // namespace

Meno _dstv_name_en(const QString &profil)
{
    const Pravidla &P = pravidla();
    QString s = profil.toUpper();
    s.remove(QLatin1Char(' '));
    s.remove(P.staal);
    s.replace(P.lstaal, QStringLiteral("L"));
    s.replace(P.lprofil, QStringLiteral("\\1"));
    s.remove(P.iprofil);

    QRegularExpressionMatch m;
    if ((m = P.ipb.match(s)).hasMatch()) {
        const QString g = m.captured(1);
        const QString serie = g.isEmpty() ? QStringLiteral("HEB")
                              : g == u"L" ? QStringLiteral("HEA")
                                          : QStringLiteral("HEM");
        return {serie + m.captured(2), QStringLiteral("I")};
    }
    if ((m = P.ipe.match(s)).hasMatch())
        return {m.captured(1) + m.captured(2), QStringLiteral("I")};
    if ((m = P.upn.match(s)).hasMatch())
        return {"UPN" + m.captured(1), QStringLiteral("U")};
    if ((m = P.upe.match(s)).hasMatch())
        return {"UPE" + m.captured(1), QStringLiteral("U")};
    if ((m = P.u3.match(s)).hasMatch())
        return {"U" + m.captured(1) + "x" + m.captured(2) + "x" + m.captured(3), QStringLiteral("U")};
    if ((m = P.l.match(s)).hasMatch()) {
        QString n = "L" + m.captured(1) + "x" + m.captured(2);
        if (m.hasCaptured(3))
            n += "x" + m.captured(3);
        return {n, QStringLiteral("L")};
    }
    if ((m = P.holy.match(s)).hasMatch() &&
        _num(m.captured(3)) <= 0.25 * std::min(_num(m.captured(1)), _num(m.captured(2))))
        return {"L" + m.captured(1) + "x" + m.captured(2) + "x" + m.captured(3), QStringLiteral("L")};
    if ((m = P.flat.match(s)).hasMatch())
        return {"FLAT" + m.captured(1) + "*" + m.captured(2), QStringLiteral("B")};
    if ((m = P.plt.match(s)).hasMatch())
        return {"PLT" + m.captured(1) + "*" + m.captured(2), QStringLiteral("B")};
    if ((m = P.fl.match(s)).hasMatch())
        return {"FL" + m.captured(1) + "x" + m.captured(2), QStringLiteral("B")};
    if ((m = P.pl.match(s)).hasMatch())
        return {"PL" + m.captured(1) + "x" + m.captured(2), QStringLiteral("B")};
    if ((m = P.jakl.match(s)).hasMatch()) {
        QString a = m.captured(1), b = m.captured(2), t = m.captured(3);
        if (!m.hasCaptured(3)) {
            b = a;
            t = m.captured(2);
        }
        if (_num(a) == _num(b))
            return {"SHS" + a + "x" + t, QStringLiteral("M")};
        return {"RHS" + a + "x" + b + "x" + t, QStringLiteral("M")};
    }
    if ((m = P.ro.match(s)).hasMatch())
        return {"CHS" + m.captured(1) + "x" + m.captured(2), QStringLiteral("RO")};
    if ((m = P.prem.match(s)).hasMatch() && _num(m.captured(2)) <= 0.25 * _num(m.captured(1)))
        return {"CHS" + m.captured(1) + "x" + m.captured(2), QStringLiteral("RO")};
    if ((m = P.rd.match(s)).hasMatch())
        return {"RD" + m.captured(1), QStringLiteral("RU")};
    return {s, QStringLiteral("?")};
}

Meno _dstv_name(const QString &profil)
{
    const QString p = _zamena(profil);
    Meno m = _dstv_name_en(p);
    if (m.kod != u"?")
        return m;
    if (auto k = detail::najdi_v_katalogu(p))
        return {k->nazov, k->kod};
    return m;
}

QStringList katalog_mien()
{
    QStringList mena;
    for (const auto &[serie, velkosti] : TAB_())
        for (const auto &[size, riadok] : velkosti)
            mena << serie + QString::number(size);
    mena << detail::mena_dalsich_profilov();
    for (int size : detail::dalsie_velkosti_upn())
        mena << "UPN" + QString::number(size);
    mena.removeDuplicates();

    // Sort key: the leading run of capitals, then the pieces of the name with
    // every digit run compared as a whole number.
    struct Kus
    {
        bool cislo;
        qulonglong n;
        QString s;
    };
    static const QRegularExpression predpona(QStringLiteral("^[A-Z]*"));
    static const QRegularExpression kusy(QStringLiteral(R"(\d+|\D+)"));
    auto kluc = [](const QString &m) {
        std::pair<QString, std::vector<Kus>> k;
        k.first = predpona.match(m).captured(0);
        for (auto it = kusy.globalMatch(m); it.hasNext();) {
            const QString c = it.next().captured(0);
            if (c.front().isDigit())
                k.second.push_back({true, c.toULongLong(), QString()});
            else
                k.second.push_back({false, 0, c});
        }
        return k;
    };
    auto mensi = [](const std::vector<Kus> &a, const std::vector<Kus> &b) {
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            const Kus &x = a[i], &y = b[i];
            if (x.cislo && y.cislo) {
                if (x.n != y.n)
                    return x.n < y.n;
            } else if (!x.cislo && !y.cislo) {
                if (x.s != y.s)
                    return x.s < y.s;
            } else {
                // Pieces of different kinds: a number piece counts as its digits.
                const QString xs = x.cislo ? QString::number(x.n) : x.s;
                const QString ys = y.cislo ? QString::number(y.n) : y.s;
                if (xs != ys)
                    return xs < ys;
            }
        }
        return a.size() < b.size();
    };
    std::vector<std::pair<std::pair<QString, std::vector<Kus>>, QString>> s;
    for (const QString &m : mena)
        s.push_back({kluc(m), m});
    std::stable_sort(s.begin(), s.end(), [&](const auto &a, const auto &b) {
        if (a.first.first != b.first.first)
            return a.first.first < b.first.first;
        return mensi(a.first.second, b.first.second);
    });
    QStringList out;
    for (const auto &p : s)
        out << p.second;
    return out;
}

// ------------------------------------------------------------- section data

QString _plochy(const QString &code)
{
    if (code == u"L")
        return QStringLiteral("vu");
    if (code == u"M")
        return QStringLiteral("vouh");
    if (code == u"B" || code == u"RO" || code == u"RU")
        return QStringLiteral("v");
    return QStringLiteral("vou");
}

double hmotnost_m(const QString &code, double h, double b, double tw, double tf)
{
    double A;
    if (code == u"B")
        A = h * tw;
    else if (code == u"M")
        A = (2 * (h + b) - 4 * tw) * tw;
    else if (code == u"RO")
        A = std::numbers::pi * (h - tw) * tw;
    else if (code == u"RU")
        A = std::numbers::pi * h * h / 4;
    else if (code == u"I" || code == u"U")
        A = 2 * b * tf + std::max(h - 2 * tf, 0.0) * tw;
    else if (code == u"L") {
        const double t = tw != 0.0 ? tw : tf;
        A = (h + b - t) * t;
    } else
        return 0.0;
    return A * 0.00785;
}

std::optional<Prierez> prierez(const QString &profil_)
{
    const QString profil = _zamena(profil_);
    const Meno m = _dstv_name_en(profil);
    const QString &name = m.nazov;
    const QString &code = m.kod;
    if (code == u"?")
        return detail::najdi_v_katalogu(profil);
    if (code == u"U") {
        static const QRegularExpression u3(
            QStringLiteral(R"(^U(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?)$)"));
        QString n = name;
        n.replace(QLatin1Char(','), QLatin1Char('.'));
        const auto mm = u3.match(n);
        if (mm.hasMatch()) {
            const double h = mm.captured(1).toDouble(), b = mm.captured(2).toDouble(),
                         t = mm.captured(3).toDouble();
            return Prierez{name, code, h, b, t, t, cisla::zaokruhli(1.5 * t, 1)};
        }
    }
    if (code == u"I" || code == u"U") {
        if (auto r = _tab(name))
            return Prierez{name, code, r->h, r->b, r->tw, r->tf, r->r};
        return detail::najdi_v_katalogu(profil);
    }
    static const QRegularExpression cislo(QStringLiteral(R"(\d+(?:[.,]\d+)?)"));
    std::vector<double> n;
    for (auto it = cislo.globalMatch(name); it.hasNext();)
        n.push_back(_num(it.next().captured(0)));
    if (code == u"L") {
        if (n.size() < 2)
            return std::nullopt;
        double a, b, t;
        if (n.size() == 2) {
            a = b = n[0];
            t = n[1];
            if (t > a / 3)
                return std::nullopt; // the second number is a leg, not a thickness
        } else {
            a = n[0];
            b = n[1];
            t = n[2];
        }
        return Prierez{name, code, a, b, t, t, polomer_uholnika(a, b, t).r};
    }
    if (code == u"B") {
        if (n.size() < 2)
            return std::nullopt;
        double w, d;
        if (name.startsWith(u"FL") && !name.startsWith(u"FLAT")) {
            w = n[0];
            d = n[1];
        } else {
            w = n[1];
            d = n[0];
        }
        return Prierez{name, code, w, d, d, d, 0.0};
    }
    if (code == u"M") {
        if (n.size() < 2)
            return std::nullopt;
        double h, b, t;
        if (n.size() == 2) {
            h = b = n[0];
            t = n[1];
        } else {
            h = n[0];
            b = n[1];
            t = n[2];
        }
        const double r = cisla::zaokruhli((profil.contains(u"10210") ? 1.5 : 2.0) * t, 1);
        return Prierez{name, code, h, b, t, t, r};
    }
    if (code == u"RO") {
        if (n.size() < 2)
            return std::nullopt;
        return Prierez{name, code, n[0], n[0], n[1], n[1], 0.0};
    }
    if (code == u"RU") {
        if (n.empty())
            return std::nullopt;
        return Prierez{name, code, n[0], n[0], 0.0, 0.0, cisla::zaokruhli(n[0] / 2, 2)};
    }
    return std::nullopt;
}

} // namespace dxf_diery
