// Countersink and thread notes that no reader took over to the holes.
#include "conversion/dxf_diery_spracuj.h"

#include "core/texty.h"
#include "loading/dxf_diely.h"
#include "readers/tekla/tekla_modul.h"

#include <QRegularExpression>
#include <QSet>
#include <mutex>

namespace dxf_diery {

namespace {

const QRegularExpression::PatternOptions UNI = QRegularExpression::UseUnicodePropertiesOption;

void texty_entity(const dxf::Entity &e, QStringList &surove)
{
    if (const auto *m = e.as<dxf::MText>())
        surove << m->plain_text();
    else if (const auto *t = e.as<dxf::Text>()) // TEXT, ATTRIB, ATTDEF
        surove << t->text;
    else if (const auto *i = e.as<dxf::Insert>())
        for (const dxf::Attrib *a : i->attribs)
            surove << a->text;
}

void blok_tekly(const dxf::Document &doc, const std::vector<const dxf::Entity *> &entity, QStringList &surove,
                QSet<QString> &videne)
{
    for (const dxf::Entity *e : entity) {
        texty_entity(*e, surove);
        const auto *i = e->as<dxf::Insert>();
        if (!i)
            continue;
        const QRegularExpressionMatch m = tekla_dxf::NAZOV().match(i->name);
        if (m.hasMatch() && m.hasCaptured(4) && !m.captured(4).isEmpty()) {
            const QString typ = m.captured(1);
            if (typ == QLatin1String("Text") || typ == QLatin1String("Mark") ||
                typ == QLatin1String("MarkSet"))
                continue;
        }
        const dxf::BlockLayout *b = doc.block(i->name);
        if (videne.contains(i->name) || !b)
            continue;
        videne.insert(i->name);
        blok_tekly(doc, b->entities(), surove, videne);
    }
}

} // namespace

void _zahlbenie_mimo_tekly(const QString &path, Diely &out)
{
    if (std::none_of(out.begin(), out.end(), [](const Vysledok &r) { return !r.diery.empty(); }))
        return;
    const dxf_diely::Dokument doc = dxf_diely::nacitaj(path);
    std::lock_guard zamok(doc->mutex());
    const CitatelPtr c = citatel(citatelia(), QStringLiteral("tekla"));
    const bool tekla = c && c->rozpozna(*doc);

    QStringList surove;
    if (tekla) {
        QSet<QString> videne;
        blok_tekly(*doc, doc->modelspace().entities(), surove, videne);
        for (const dxf::Layout *l : doc->layouts())
            if (l->name != QLatin1String("Model"))
                blok_tekly(*doc, l->entities(), surove, videne);
    } else {
        for (const dxf::Entity *e : doc->modelspace().entities())
            texty_entity(*e, surove);
        for (const dxf::BlockLayout *b : doc->blocks())
            for (const dxf::Entity *e : b->entities())
                texty_entity(*e, surove);
    }

    static const QRegularExpression r_cislo(QStringLiteral("Ř(?=\\d)"), UNI);
    QStringList poznamky;
    for (const QString &t : surove) {
        QString n = t;
        n.replace(r_cislo, QStringLiteral("Ø"));
        n.replace(QLatin1String("%%c"), QStringLiteral("Ø"))
            .replace(QLatin1String("%%C"), QStringLiteral("Ø"));
        const bool je = tekla_dxf::ZAHLBENIE_TEXT_().match(n).hasMatch() || tekla_dxf::zapustna_norma(n) ||
                        (tekla_dxf::ZAVIT_TEXT_().match(n).hasMatch() && tekla_dxf::M_ROZMER_().match(n).hasMatch());
        if (!je)
            continue;
        const QString p = texty::split(t).join(QLatin1Char(' '));
        if (!poznamky.contains(p))
            poznamky << p;
    }
    if (poznamky.isEmpty())
        return;

    QStringList citaty;
    for (const QString &p : poznamky.mid(0, 3))
        citaty << QStringLiteral("„") + p.left(60) + QStringLiteral("“");
    const QString msg = QStringLiteral("výkres spomína zahĺbenie / závit (") +
                        citaty.join(QStringLiteral("; ")) + QStringLiteral(") — ") +
                        (tekla ? QStringLiteral("mimo značiek pohľadov, prevodník ho k dieram nepriradil")
                               : QStringLiteral("pri tomto type výkresu ho prevodník do NC1 nezapisuje")) +
                        QStringLiteral(", NC1 je bez neho — overiť");

    std::vector<double> mm;
    for (const QString &p : poznamky) {
        auto it = tekla_dxf::M_ROZMER_().globalMatch(p);
        while (it.hasNext())
            mm.push_back(it.next().captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    }
    auto sedi = [&](const Vysledok &r) {
        return std::any_of(r.diery.begin(), r.diery.end(), [&](const Diera &d) {
            return std::any_of(mm.begin(), mm.end(),
                               [&](double m) { return 0.8 * m - 0.5 <= d.d && d.d <= m + 2.5; });
        });
    };
    std::vector<Vysledok *> ciel;
    for (Vysledok &r : out)
        if (!r.diery.empty() && (mm.empty() || sedi(r)))
            ciel.push_back(&r);
    if (ciel.empty())
        for (Vysledok &r : out)
            if (!r.diery.empty())
                ciel.push_back(&r);
    for (Vysledok *r : ciel)
        if (!r->varovania.contains(msg))
            r->varovania << msg;
}

} // namespace dxf_diery
