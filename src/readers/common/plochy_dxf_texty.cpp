// Text records of a drawing, the flat-drawing test, lone piece counts and
// the length written after a profile.
#include "readers/common/plochy_dxf.h"

#include "core/cisla.h"
#include "core/slovnik.h"
#include "core/texty.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace plochy_dxf {

namespace {

const QRegularExpression::PatternOptions UNI = QRegularExpression::UseUnicodePropertiesOption;

QString zluc_medzery(const QString &s)
{
    return texty::split(s).join(QLatin1Char(' '));
}

bool na_zaciatku(const QRegularExpression &re, const QString &t)
{
    return re.match(t, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

double vyska(double h)
{
    return std::max(h == 0.0 ? 2.5 : h, 0.1);
}

} // namespace

const QRegularExpression &PROFIL_RE()
{
    static const QRegularExpression re(
        QStringLiteral("(?:Rohr\\s*|CHS\\s*)?[Ø⌀]\\s*\\d+(?:[.,]\\d+)?\\s*[x×*]\\s*\\d+(?:[.,]\\d+)?"
                       "|\\b(?:[IUL]-(?:STAHL|STEEL|PROFILE?)\\s*(?:IPBL|IPBV|IPB|IPE|HEA|HEB|HEM|UNP|UPN|"
                       "UPE)?|IPBL|IPBV|IPB|IPE|"
                       "IPN|HEA|HEB|HEM|HE\\s?\\d+\\s?[ABM]|UPN|UNP|UPE|UAP|SHS|RHS|CHS|QRO|RRO|ROHR|RO|TUBE|"
                       "PL|BL|FL|FLA|L|U)"
                       "\\s*\\d+(?:[.,]\\d+)?(?:\\s*[x×*/]\\s*\\d+(?:[.,]\\d+)?)*"
                       "|\\bHE\\s?\\d+\\s?(?:AA|A|B|M)\\b"
                       "|\\b\\d+\\s*[x×]\\s*\\d+\\s*[x×]\\s*\\d+(?:[.,]\\d+)?\\s*U[BC]\\b"
                       "|\\bW\\s?\\d+\\s?[x×]\\s?\\d+(?:[.,]\\d+)?\\b"
                       "|\\bHSS\\s*[\\d.,/-]+(?:\\s*[x×]\\s*[\\d.,/-]+){1,2}"
                       "|\\bPIPE\\s*[\\d/-]+\\s*(?:STD|XS)\\b"
                       "|\\bHI\\d+(?:[.,]\\d+)?-\\d+(?:[.,]\\d+)?-\\d+(?:[.,]\\d+)?\\*\\d+(?:[.,]\\d+)?"
                       "|\\b(?:UB|UC|INP|HEAA|IPE\\s?[AORV]|IS[MLJ][BC]|ISWB|ISHB|ISA|BH|HN|HW|HM|H-)\\s*\\d+"
                       "(?:[.,]\\d+)?"
                       "(?:\\s*[x×*]\\s*\\d+(?:[.,]\\d+)?)*"),
        QRegularExpression::CaseInsensitiveOption | UNI);
    return re;
}

// ------------------------------------------------------------ drawing texts

Texty _texty(const dxf::Document &doc)
{
    Texty out;
    for (const dxf::Entity *e : doc.modelspace().query(QStringLiteral("TEXT MTEXT"))) {
        QString t;
        double hgt = 0.0, uhol = 0.0, x = 0.0, y = 0.0;
        if (const auto *m = e->as<dxf::MText>()) {
            t = m->plain_text();
            hgt = m->char_height;
            x = m->insert.x;
            y = m->insert.y;
            // An explicit rotation wins over the text direction, even when it is 0.
            const bool ma_rotaciu = m->tags().find(50).has_value();
            if (ma_rotaciu || !m->has_text_direction)
                uhol = m->rotation;
            else
                uhol = std::atan2(m->text_direction.y, m->text_direction.x) * 180.0 / M_PI;
        } else if (const auto *tx = e->as<dxf::Text>()) {
            t = tx->text;
            hgt = tx->height;
            x = tx->insert.x;
            y = tx->insert.y;
            uhol = tx->rotation;
        } else {
            continue;
        }
        t = texty::strip(t);
        if (t.isEmpty())
            continue;
        if (hgt == 0.0)
            hgt = 2.5;
        if (!std::isfinite(uhol))
            throw std::domain_error("text angle is not a finite number");
        const int rot = int(cisla::floor_mod(std::int64_t(cisla::zaokruhli_cele(uhol)), std::int64_t(360)));
        out.push_back({t, x, y, rot, hgt});
    }
    return out;
}

std::optional<double> _cislo(const QString &t)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(?:\\.[0-9]+)?")));
    const QString s = texty::strip(t).replace(QLatin1Char(','), QLatin1Char('.'));
    if (!re.match(s).hasMatch())
        return std::nullopt;
    return s.toDouble();
}

QString _vedla(const Texty &tx, const QString &label, double dy)
{
    const QString l = label.toLower();
    const TextZaznam *cap = nullptr;
    for (const TextZaznam &r : tx)
        if (r.t.toLower().startsWith(l)) {
            cap = &r;
            break;
        }
    if (!cap)
        return QString();
    const TextZaznam *best = nullptr;
    for (const TextZaznam &r : tx) {
        if (&r == cap)
            continue;
        if (std::fabs(r.y - cap->y) > dy || !(r.x > cap->x) || texty::rstrip(r.t).endsWith(QLatin1Char(':')))
            continue;
        if (!best || r.x < best->x)
            best = &r;
    }
    return best ? best->t : QString();
}

// ------------------------------------------------------------ flat drawings

bool je_plochy(const dxf::Document &doc)
{
    const dxf::Layout &ms = doc.modelspace();
    bool ma_insert = false, ma_text = false;
    for (const dxf::Entity *e : ms.entities()) {
        const QString &t = e->dxftype();
        if (t == QLatin1String("INSERT"))
            ma_insert = true;
        else if (t == QLatin1String("TEXT") || t == QLatin1String("MTEXT"))
            ma_text = true;
        if (ma_insert && ma_text)
            break;
    }
    // Step 1 (position balloons of a multi-part sheet) and the Advance Steel
    // one-part heading of step 3 are not read here: no balloon anchor and no
    // heading are found.
    int n = 0;
    for (const dxf::Entity *e : ms.query(QStringLiteral("LINE LWPOLYLINE"))) {
        if (_lw(*e) >= HRUBA && !_os(*e))
            ++n;
        else if (_bez_hrubok(doc).has_value() && _hrana(*e))
            ++n;
    }
    if (ma_insert)
        return n >= 8 && ma_text;
    return n >= 2 && ma_text;
}

// ------------------------------------------------ lone counts, length after profile

void _pocet_samostatny(const Texty &tx, Hlavicka &out, const TextZaznam *popis, const QString &stem)
{
    static const QRegularExpression na_dieru(QStringLiteral("[Ø⌀∅ϕφ]|%%c|\\bM\\d{1,2}\\b|\\bR\\d"),
                                             QRegularExpression::CaseInsensitiveOption | UNI);
    const QString stem_l = stem.toLower();
    std::vector<const TextZaznam *> kotvy;
    for (const TextZaznam &r : tx)
        if (&r == popis || na_zaciatku(slovnik::POZICIA_RE(), r.t) || texty::strip(r.t).toLower() == stem_l)
            kotvy.push_back(&r);
    if (kotvy.empty())
        return;
    struct Kand
    {
        double r;
        int n;
        const TextZaznam *z;
    };
    std::vector<Kand> kand;
    for (const TextZaznam &c : tx) {
        const std::optional<int> n = slovnik::pocet_samostatny(c.t);
        if (!n)
            continue;
        const double v = vyska(c.hgt);
        bool diera = false;
        for (const TextZaznam &o : tx) {
            if (&o == &c || !na_dieru.match(o.t).hasMatch())
                continue;
            if (std::hypot(o.x - c.x, o.y - c.y) <= 4.0 * v) {
                diera = true;
                break;
            }
        }
        if (diera)
            continue;
        double r = INFINITY;
        for (const TextZaznam *k : kotvy)
            r = std::min(r, std::hypot(k->x - c.x, k->y - c.y) / vyska(k->hgt));
        if (r <= POCET_SAMOSTATNY_DOSAH)
            kand.push_back({r, *n, &c});
    }
    if (kand.empty())
        return;
    const Kand *w = &kand.front();
    for (const Kand &k : kand)
        if (k.r < w->r)
            w = &k;
    out.pocet = w->n;
    out.pocet_text = zluc_medzery(w->z->t);
    out.pocet_z = true;
    std::set<int> ine;
    for (const Kand &k : kand)
        if (k.n != w->n)
            ine.insert(k.n);
    if (!ine.empty())
        out.pocet_ine = std::vector<int>(ine.begin(), ine.end());
}

std::optional<double> _dlzka_za_profilom(const QString &text, const QRegularExpressionMatch &m)
{
    static const QRegularExpression prva(
        QStringLiteral("\\s*[-–]\\s*(\\d+(?:[.,]\\d+)?)\\s*(?:mm)?(?![\\d.,]*\\s*[x×*/:])"), UNI);
    static const QRegularExpression druha(
        QStringLiteral("\\s+L\\s*=?\\s*(\\d+(?:[.,]\\d+)?)\\s*(?:mm)?(?![\\d.,]*\\s*[x×*/])"), UNI);
    const QString zvysok = text.mid(m.capturedEnd(0));
    for (const QRegularExpression *re : {&prva, &druha}) {
        const QRegularExpressionMatch z = re->match(zvysok, 0, QRegularExpression::NormalMatch,
                                                    QRegularExpression::AnchorAtOffsetMatchOption);
        if (z.hasMatch())
            return z.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    return std::nullopt;
}

} // namespace plochy_dxf
