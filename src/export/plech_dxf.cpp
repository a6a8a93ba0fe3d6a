// The DXF drawing of one plate: 1:1 in millimetres, R2000, one layer per
// technology (cut, mark, ignore), texts only on request and always ASCII.
#include "export/plech_export.h"

#include "check/nazvy_suborov.h"
#include "check/samokontrola.h"
#include "dxf/writing/new_document.h"
#include "ui/ui_preklad.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace plech_export {

const std::vector<Hladina> &HLADINY()
{
    static const std::vector<Hladina> h{
        {QStringLiteral("OBRYS"), 7, QStringLiteral("Continuous"), true},
        {QStringLiteral("OTVORY"), 1, QStringLiteral("Continuous"), true},
        {QStringLiteral("OHYB"), 5, QStringLiteral("DASHED"), true},
        {QStringLiteral("POZNAMKY"), 2, QStringLiteral("Continuous"), false},
        {QStringLiteral("ZNACENIE"), 6, QStringLiteral("Continuous"), true},
        {QStringLiteral("POZICIA"), 3, QStringLiteral("Continuous"), false},
    };
    return h;
}

namespace {

// Characters of messages that would vanish in the reduction to ASCII and are
// written in ASCII first; ZNAKY_DXF_ (no leading underscore before a capital).
const std::vector<std::pair<QChar, QString>> &ZNAKY_DXF_()
{
    static const std::vector<std::pair<QChar, QString>> z{
        {QChar(0x00D7), QStringLiteral("x")},   {QChar(0x2013), QStringLiteral("-")},
        {QChar(0x2014), QStringLiteral("-")},   {QChar(0x2192), QStringLiteral("->")},
        {QChar(0x2248), QStringLiteral("~")},   {QChar(0x2260), QStringLiteral("!=")},
        {QChar(0x2264), QStringLiteral("<=")},  {QChar(0x2265), QStringLiteral(">=")},
        {QChar(0x2026), QStringLiteral("...")}, {QChar(0x201E), QStringLiteral("\"")},
        {QChar(0x201C), QStringLiteral("\"")},  {QChar(0x201D), QStringLiteral("\"")},
        {QChar(0x2019), QStringLiteral("'")},   {QChar(0x00B7), QStringLiteral("-")},
        {QChar(0x00B0), QStringLiteral("%%d")}, {QChar(0x00B1), QStringLiteral("%%p")},
        {QChar(0x00D8), QStringLiteral("%%c")}, {QChar(0x00F8), QStringLiteral("%%c")},
    };
    return z;
}

bool pismeno(QChar c)
{
    return c.isLetter();
}

// Pieces of a text for greedy wrapping: runs of white space, and words split
// after a hyphen that stands between letters (Ab-Cd breaks after the hyphen).
QStringList kusy_textu(const QString &text)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype j = i;
        if (text.at(i).isSpace()) {
            while (j < n && text.at(j).isSpace())
                ++j;
            out << text.mid(i, j - i);
            i = j;
            continue;
        }
        while (j < n && !text.at(j).isSpace()) {
            const QChar c = text.at(j);
            ++j;
            const bool za = j + 1 < n && (pismeno(text.at(j + 1)) ||
                                          (text.at(j + 1) == QLatin1Char('-') && j + 2 < n && pismeno(text.at(j + 2))));
            if (c == QLatin1Char('-') && j - 1 >= i + 2 && pismeno(text.at(j - 2)) && pismeno(text.at(j - 3)) &&
                j < n && pismeno(text.at(j)) && za) {
                break;
            }
        }
        out << text.mid(i, j - i);
        i = j;
    }
    return out;
}

// Greedy wrap into lines of at most `sirka` characters; further lines begin
// with `odsadenie`, which counts toward the width.
QStringList zalom(const QString &text, int sirka, const QString &odsadenie)
{
    QStringList kusy = kusy_textu(text);
    std::reverse(kusy.begin(), kusy.end());
    QStringList riadky;
    while (!kusy.isEmpty()) {
        const QString ods = riadky.isEmpty() ? QString() : odsadenie;
        const int miesto = sirka - int(ods.size());
        if (!riadky.isEmpty() && kusy.last().trimmed().isEmpty())
            kusy.removeLast();
        QStringList riadok;
        int dlzka = 0;
        while (!kusy.isEmpty() && dlzka + kusy.last().size() <= miesto) {
            dlzka += int(kusy.last().size());
            riadok << kusy.takeLast();
        }
        if (!kusy.isEmpty() && kusy.last().size() > miesto) {
            // A word longer than the room left is cut at the limit.
            const int zvysok = std::max(miesto - dlzka, 1);
            riadok << kusy.last().left(zvysok);
            kusy.last() = kusy.last().mid(zvysok);
            dlzka += zvysok;
        }
        if (!riadok.isEmpty() && riadok.last().trimmed().isEmpty())
            riadok.removeLast();
        if (!riadok.isEmpty())
            riadky << ods + riadok.join(QString());
    }
    return riadky;
}

} // namespace

QString ascii_poznamka(const QString &text)
{
    static const QRegularExpression biele(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    QString s = text.split(biele, Qt::SkipEmptyParts).join(QLatin1Char(' '));
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        const auto &z = ZNAKY_DXF_();
        const auto it = std::find_if(z.begin(), z.end(), [c](const auto &p) { return p.first == c; });
        if (it != z.end())
            out += it->second;
        else
            out += c;
    }
    return samokontrola::ascii_text(out);
}

namespace detail {

using ui_preklad::tr;

QStringList _riadky_varovani(const Plech &p)
{
    if (p.varovania.isEmpty())
        return {};
    QStringList out;
    out << ascii_poznamka(p.na_kontrolu() ? tr(QStringLiteral("POZOR - NA KONTROLU, pred rezom over:"))
                                          : tr(QStringLiteral("Poznámky k plechu:")));
    for (const QString &w : p.varovania) {
        const QStringList r = zalom(QStringLiteral("- ") + ascii_poznamka(w), 80, QStringLiteral("  "));
        if (r.isEmpty())
            out << QStringLiteral("-");
        else
            out << r;
    }
    return out;
}

} // namespace detail

std::unique_ptr<dxf::NewDocument> dxf_dokument(const Plech &p, bool znacka_pozicie, bool poznamky)
{
    auto doc = std::make_unique<dxf::NewDocument>(dxf::DxfVersion::R2000);
    doc->set_header_int(QStringLiteral("$INSUNITS"), 4);
    doc->set_header_int(QStringLiteral("$MEASUREMENT"), 1);
    doc->set_header_int(QStringLiteral("$LUNITS"), 2);
    doc->add_linetype(QStringLiteral("DASHED"), QStringLiteral("Dashed __ __ __"), {12.7, -6.35});

    const bool s_poznamkami = poznamky && (!p.poznamky.empty() || !p.varovania.isEmpty());
    for (const Hladina &h : HLADINY()) {
        bool pouzita = true;
        if (h.meno == QLatin1String("OHYB"))
            pouzita = !p.ohyby.empty();
        else if (h.meno == QLatin1String("POZNAMKY"))
            pouzita = s_poznamkami;
        else if (h.meno == QLatin1String("ZNACENIE"))
            pouzita = !p.znacky.empty();
        else if (h.meno == QLatin1String("POZICIA"))
            pouzita = znacka_pozicie;
        if (!pouzita)
            continue;
        dxf::Layer &l = doc->add_layer(h.meno, h.farba, h.typ_ciary);
        l.plot = h.tlacit;
        if (h.meno == QLatin1String("POZICIA"))
            l.color = -h.farba; // switched off
    }

    dxf::NewEntitySpace &msp = doc->modelspace();
    auto krivka = [&msp](const Krivka &k, const QString &hladina) {
        std::vector<dxf::LWVertex> v;
        v.reserve(k.size());
        for (const Vrchol &x : k)
            v.push_back(dxf::LWVertex{x.x, x.y, 0.0, 0.0, x.bulge});
        msp.add_lwpolyline(v, true, hladina);
    };
    for (const Krivka &k : p.obrysy)
        krivka(k, QStringLiteral("OBRYS"));
    for (const Krivka &k : p.otvory)
        krivka(k, QStringLiteral("OTVORY"));
    for (const Kruh &k : p.kruhy)
        msp.add_circle({k.x, k.y, 0.0}, k.r, QStringLiteral("OTVORY"));
    for (const Ohyb &o : p.ohyby)
        msp.add_line({o.x1, o.y1, 0.0}, {o.x2, o.y2, 0.0}, QStringLiteral("OHYB"));
    for (const Bod &b : p.znacky)
        msp.add_point({b.x, b.y, 0.0}, QStringLiteral("ZNACENIE"));

    const Rozsah r = p.rozsah();
    const double dx = std::max(r.x1 - r.x0, 1.0);
    const double dy = std::max(r.y1 - r.y0, 1.0);
    const double vyska = std::min(std::max(0.02 * std::max(dx, dy), 2.5), 20.0);

    if (poznamky) {
        // Notes close to each other become one text, so they do not overlap.
        struct Skupina
        {
            double x, y;
            QStringList texty;
        };
        std::vector<Skupina> zluc;
        for (const Poznamka &n : p.poznamky) {
            auto it = std::find_if(zluc.begin(), zluc.end(), [&](const Skupina &g) {
                return std::hypot(n.x - g.x, n.y - g.y) < 2.5 * vyska;
            });
            if (it == zluc.end())
                zluc.push_back({n.x, n.y, {n.text}});
            else if (!it->texty.contains(n.text))
                it->texty << n.text;
        }
        for (const Skupina &g : zluc)
            msp.add_text(samokontrola::ascii_text(g.texty.join(QStringLiteral(" / "))), {g.x, g.y, 0.0}, vyska,
                         QStringLiteral("POZNAMKY"));
    }

    if (znacka_pozicie) {
        const QString text = samokontrola::ascii_text(p.pozicia);
        const double n = std::max<double>(double(text.size()), 1.0);
        const double v = std::min({std::max(0.12 * std::min(dx, dy), 3.0), 60.0, 1.4 * dx / n});
        msp.add_aligned_text(text, {(r.x0 + r.x1) / 2.0, (r.y0 + r.y1) / 2.0, 0.0}, v, 1, 2,
                             QStringLiteral("POZICIA"));
    }

    double dole = r.y0;
    double pohlad_y0 = r.y0;
    if (poznamky) {
        const QStringList riadky = detail::_riadky_varovani(p);
        for (int i = 0; i < int(riadky.size()); ++i) {
            const double y = r.y0 - (2.0 + 1.5 * i) * vyska;
            msp.add_text(riadky[i], {r.x0, y, 0.0}, vyska, QStringLiteral("POZNAMKY"));
            dole = y;
        }
        if (!riadky.isEmpty())
            pohlad_y0 = dole - vyska;
    }
    doc->set_header_point(QStringLiteral("$EXTMIN"), {r.x0, dole, 0.0});
    doc->set_header_point(QStringLiteral("$EXTMAX"), {r.x1, r.y1, 0.0});
    doc->active_view().height = std::max(r.y1 - pohlad_y0, 1.0) * 1.2;
    doc->active_view().center = {(r.x0 + r.x1) / 2.0, (r.y1 + pohlad_y0) / 2.0, 0.0};
    return doc;
}

} // namespace plech_export
