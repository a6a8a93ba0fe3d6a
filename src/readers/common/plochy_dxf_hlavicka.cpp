// The title block of a part sheet and the one-row part table.
#include "readers/common/plochy_dxf.h"

#include "core/cisla.h"
#include "core/slovnik.h"
#include "core/texty.h"
#include "dxf/geometry/decompose.h"
#include "part/dxf_diery.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>

namespace plochy_dxf {

namespace {

const QRegularExpression::PatternOptions UNI = QRegularExpression::UseUnicodePropertiesOption;
const QRegularExpression::PatternOptions CI = QRegularExpression::CaseInsensitiveOption | UNI;

QRegularExpressionMatch na_zaciatku(const QRegularExpression &re, const QString &t, qsizetype od = 0)
{
    return re.match(t, od, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
}

QString bodky(QString s)
{
    return s.replace(QLatin1Char(','), QLatin1Char('.'));
}

double cislo_ciarka(const QString &s)
{
    return bodky(s).toDouble();
}

QString zluc_medzery(const QString &s)
{
    return texty::split(s).join(QLatin1Char(' '));
}

bool znamy_prierez(const QString &p)
{
    return dxf_diery::prierez(bodky(p)).has_value();
}

double vzdialenost(const TextZaznam &a, const TextZaznam &b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::optional<double> mierka_z(const QString &t)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
                                           QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*:\\s*(\\d+(?:[.,]\\d+)?)")),
                                       UNI);
    const QRegularExpressionMatch m = re.match(texty::strip(t));
    if (!m.hasMatch())
        return std::nullopt;
    const double a = cislo_ciarka(m.captured(1));
    if (!(a > 0))
        return std::nullopt;
    return cislo_ciarka(m.captured(2)) / a;
}

// A plate description of a one-part table: "P 4x766,4x1052,4" -> (4, (766.4,
// 1052.4)), "PL 10xØ200" -> (10, (200, 200)).
std::optional<std::pair<double, std::pair<double, double>>> plech_pelva(const QString &popis)
{
    static const QString N = QStringLiteral("(\\d+(?:[.,]\\d+)?)");
    static const QRegularExpression obdlznik(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:P|PL)\\s*") + N +
                                            QStringLiteral("\\s*[-xX×]\\s*") + N +
                                            QStringLiteral("\\s*[xX×]\\s*") + N),
        UNI);
    static const QRegularExpression kruh(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:P|PL)\\s*") + N +
                                            QStringLiteral("\\s*[xX×]\\s*Ø\\s*") + N),
        UNI);
    const QString s = zluc_medzery(popis);
    if (const auto m = obdlznik.match(s); m.hasMatch())
        return std::make_pair(cislo_ciarka(m.captured(1)),
                              std::make_pair(cislo_ciarka(m.captured(2)), cislo_ciarka(m.captured(3))));
    if (const auto m = kruh.match(s); m.hasMatch()) {
        const double d = cislo_ciarka(m.captured(2));
        return std::make_pair(cislo_ciarka(m.captured(1)), std::make_pair(d, d));
    }
    return std::nullopt;
}

const QRegularExpression &POCET_RE_()
{
    static const QRegularExpression re(QStringLiteral("\\.{2,}\\s*(\\d+)\\s*[x×](?!\\s*\\d)"), CI);
    return re;
}
const QRegularExpression &POCET_RIADOK_RE_()
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)\\s*[x×]\\s*$"),
                                       UNI | QRegularExpression::MultilineOption);
    return re;
}
const QRegularExpression &POCET_ZA_PROFILOM_RE_()
{
    static const QRegularExpression re(
        QStringLiteral("\\s*[-–—,;:/|]*\\s*(?:L\\s*=?\\s*\\d+(?:[.,]\\d+)?\\s*(?:mm)?\\s*[-–—,;:/"
                       "|]*\\s*)?\\(?\\s*(\\d{1,3})"
                       "\\s*[x×]\\s*\\)?\\s*$"),
        CI);
    return re;
}
const QRegularExpression &NADPIS_RE_()
{
    static const QRegularExpression re(QStringLiteral("\\s*Pos\\.?\\s*(\\d{1,4}[A-Za-z]?)\\b[ \\t]*\\n?(.*)"),
                                       CI | QRegularExpression::DotMatchesEverythingOption);
    return re;
}
const QRegularExpression &PLECH_RE_()
{
    static const QRegularExpression re(QStringLiteral("\\b(?:Blech|Plate|Platte|Plech)\\b"), CI);
    return re;
}

// A count read from the profile text by the first form that fits.
std::optional<int> pocet_pri_profile(const QString &t, const QRegularExpressionMatch &m)
{
    const QString p = QRegularExpression::escape(m.captured(0));
    const QRegularExpression pred(QStringLiteral("(\\d+)\\s*[x×]\\s*") + p, UNI);
    const QRegularExpression bodky_za(p + QStringLiteral("\\s*\\.{2,}\\s*(\\d+)\\s*[x×]"), UNI);
    const QRegularExpression kusy(QStringLiteral("(\\d+)\\s*(?:Stck|Stk|Stück|St|pcs|pc|ks|szt)\\.?\\s*") + p,
                                  CI);
    static const QRegularExpression anz(
        QStringLiteral("\\bAnz(?:ahl)?\\.?\\s*:?\\s*(\\d+)\\s*[x×]?(?![\\d.,])"), CI);
    for (const QRegularExpression *re : {&pred, &bodky_za, &kusy, &anz, &POCET_RE_(), &POCET_RIADOK_RE_()}) {
        const QRegularExpressionMatch c = re->match(t);
        if (c.hasMatch())
            return c.captured(1).toInt();
    }
    const QRegularExpressionMatch c = na_zaciatku(POCET_ZA_PROFILOM_RE_(), t, m.capturedEnd(0));
    if (c.hasMatch())
        return c.captured(1).toInt();
    return std::nullopt;
}

void pocet_zo_slov(Hlavicka &out, const QString &t)
{
    if (const auto p = slovnik::pocet_z_textu(t)) {
        out.pocet = p->pocet;
        out.pocet_text = p->text;
        out.pocet_z = true;
    }
}

} // namespace

// ------------------------------------------------------------- part table

namespace {

struct Bunka
{
    double x = 0.0;
    double y = 0.0;
    double h = 0.0;
    QString t;
};

// The text cells of the model space and of the blocks inserted there (two
// levels deep), in world coordinates, in model-space order.
std::vector<Bunka> bunky(const dxf::Document &doc)
{
    std::vector<Bunka> out;
    QHash<QString, bool> s_textom;
    auto ma_text = [&](const QString &meno) {
        auto it = s_textom.constFind(meno);
        if (it != s_textom.constEnd())
            return it.value();
        bool ano = false;
        if (const dxf::BlockLayout *b = doc.block(meno))
            for (const dxf::Entity *e : b->entities()) {
                const QString &t = e->dxftype();
                if (t == QLatin1String("TEXT") || t == QLatin1String("MTEXT") ||
                    t == QLatin1String("INSERT")) {
                    ano = true;
                    break;
                }
            }
        s_textom.insert(meno, ano);
        return ano;
    };
    auto pridaj = [&](const dxf::Entity &e) {
        Bunka b;
        if (const auto *m = e.as<dxf::MText>()) {
            b = {m->insert.x, m->insert.y, m->char_height, m->plain_text()};
        } else if (e.dxftype() == QLatin1String("TEXT")) {
            const auto *t = e.as<dxf::Text>();
            b = {t->insert.x, t->insert.y, t->height, t->text};
        } else {
            return;
        }
        b.t = zluc_medzery(b.t);
        if (!b.t.isEmpty())
            out.push_back(b);
    };
    std::function<void(const dxf::Entity &, int)> vloz = [&](const dxf::Entity &e, int hlbka) {
        const auto *ins = e.as<dxf::Insert>();
        if (!ins || hlbka > 2 || !ma_text(ins->name))
            return;
        for (const auto &v : dxf::virtual_entities(doc, e)) {
            try {
                if (v->as<dxf::Insert>())
                    vloz(*v, hlbka + 1);
                else
                    pridaj(*v);
            } catch (const std::exception &) {
            }
        }
    };
    for (const dxf::Entity *e : doc.modelspace().entities()) {
        try {
            if (e->as<dxf::Insert>())
                vloz(*e, 1);
            else
                pridaj(*e);
        } catch (const std::exception &) {
        }
    }
    return out;
}

} // namespace

Texty _texty_s_blokmi(const dxf::Document &doc, const Texty &tx)
{
    std::set<std::tuple<QString, double, double>> kluce;
    for (const TextZaznam &r : tx)
        kluce.insert({r.t, cisla::zaokruhli(r.x, 1), cisla::zaokruhli(r.y, 1)});
    Texty out = tx;
    try {
        for (const Bunka &b : bunky(doc))
            if (!kluce.count({b.t, cisla::zaokruhli(b.x, 1), cisla::zaokruhli(b.y, 1)}))
                out.push_back({b.t, b.x, b.y, 0, b.h});
    } catch (const std::exception &) {
        // block texts end here; what was gathered stays
    }
    return out;
}

TabulkaPelva _tabulka_pelva(const Texty &tx)
{
    static const QStringList SLOVA = {QStringLiteral("QTY"),         QStringLiteral("POS"),
                                      QStringLiteral("DESCRIPTION"), QStringLiteral("MATERIAL"),
                                      QStringLiteral("WEIGHT"),      QStringLiteral("REMARK")};
    auto slovo = [](const TextZaznam &r) { return texty::strip(r.t).toUpper(); };
    TabulkaPelva out;
    // header word -> record, in the order of first occurrence
    std::vector<std::pair<QString, const TextZaznam *>> hlavicka;
    const TextZaznam *q = nullptr;
    for (const TextZaznam &kand : tx) {
        if (slovo(kand) != QLatin1String("QTY"))
            continue;
        const double h = kand.hgt > 0 ? kand.hgt : 2.5;
        std::vector<std::pair<QString, const TextZaznam *>> riadok;
        for (const TextZaznam &r : tx) {
            if (std::fabs(r.y - kand.y) >= 0.5 * h)
                continue;
            const QString w = slovo(r);
            if (!SLOVA.contains(w))
                continue;
            auto it = std::find_if(riadok.begin(), riadok.end(), [&](const auto &p) { return p.first == w; });
            if (it != riadok.end())
                it->second = &r;
            else
                riadok.push_back({w, &r});
        }
        auto ma = [&](const char *w) {
            return std::any_of(riadok.begin(), riadok.end(),
                               [&](const auto &p) { return p.first == QLatin1String(w); });
        };
        if (ma("QTY") && ma("POS") && ma("DESCRIPTION")) {
            q = &kand;
            hlavicka = std::move(riadok);
            break;
        }
    }
    if (!q)
        return out;
    const double h = q->hgt > 0 ? q->hgt : 2.5;
    std::vector<const TextZaznam *> data;
    static const QRegularExpression druhy(QRegularExpression::anchoredPattern(QStringLiteral("\\d{1,3}")),
                                          UNI);
    for (const TextZaznam &r : tx) {
        const double d = r.y - q->y;
        if (d > 0.5 * h && d <= 3.2 * h && r.x >= q->x - 3 * h)
            data.push_back(&r);
        if (d > 3.2 * h && d <= 5.5 * h && std::fabs(r.x - q->x) <= 6 * h &&
            druhy.match(texty::strip(r.t)).hasMatch())
            return out;
    }
    if (data.empty())
        return out;
    std::map<QString, QString> bunky;
    for (const TextZaznam *r : data) {
        const std::pair<QString, const TextZaznam *> *best = nullptr;
        for (const auto &p : hlavicka)
            if (!best || std::fabs(p.second->x - r->x) < std::fabs(best->second->x - r->x))
                best = &p;
        bunky.try_emplace(best->first, zluc_medzery(r->t));
    }
    auto bunka = [&](const char *w) {
        auto it = bunky.find(QLatin1String(w));
        return it == bunky.end() ? QString() : it->second;
    };
    const QString popis = bunka("DESCRIPTION");
    bool nieco = false;
    if (const auto pl = plech_pelva(popis)) {
        out.plech_t = pl->first;
        out.plech_rozmery = pl->second;
        nieco = true;
    } else {
        static const QRegularExpression prof(
            QStringLiteral("^(?P<p>[A-Za-z]{1,4}\\s*\\d+(?:[.,]\\d+)?(?:\\s*[x×]\\s*\\d+(?:[.,]\\d+)?)*)\\s*-"
                           "\\s*(?P<L>\\d+(?:[.,]\\d+)?)$"));
        const QRegularExpressionMatch m = prof.match(popis);
        if (m.hasMatch()) {
            const QString p = bodky(zluc_medzery(m.captured(QStringLiteral("p"))));
            if (dxf_diery::prierez(p)) {
                out.profil = p;
                out.dlzka = cislo_ciarka(m.captured(QStringLiteral("L")));
                nieco = true;
            }
        }
    }
    if (!nieco)
        out.tabulka_nerozpoznana = true;
    out.nazov = popis;
    out.tabulka_pelva = true;
    static const QRegularExpression qty(QRegularExpression::anchoredPattern(QStringLiteral("\\d{1,4}")), UNI);
    const QString qc = bunka("QTY");
    if (qty.match(qc).hasMatch() && qc.toInt() > 0) {
        out.pocet = qc.toInt();
        out.pocet_z = true;
    }
    const QString mat = bunka("MATERIAL");
    static const QRegularExpression s3(QStringLiteral("S\\d{3}"), CI);
    if (!mat.isEmpty() && (slovnik::je_akost(mat) || na_zaciatku(s3, mat).hasMatch()))
        out.material = mat;
    return out;
}

// ------------------------------------------------------------- title block

namespace {

// A position mark ("POS. 12") and its text.
struct Poz
{
    QString znacka;
    const TextZaznam *r;
};

// What the title-block rules share: the drawing, its texts, the heading being
// filled, and the facts one rule finds for the rules after it.
struct HlavickaKontext
{
    const dxf::Document &doc;
    const Texty tx;
    // the file name without its extension
    const QString stem;
    Hlavicka out;
    // a column title block (a "DESIGNATION" column) is on the sheet
    bool stlpce = false;
    // the position marks (rule 12)
    std::vector<Poz> pos;
    // the text that gave the description (rule 12)
    const TextZaznam *popis = nullptr;

    HlavickaKontext(const dxf::Document &d, const QString &path, Texty t)
        : doc(d), tx(std::move(t)), stem(QFileInfo(path).completeBaseName())
    {}
};

// 1. column title block
void stlpcova_hlavicka(HlavickaKontext &k)
{
    const Texty &tx = k.tx;
    Hlavicka &out = k.out;
    std::vector<const TextZaznam *> hl;
    for (const TextZaznam &r : tx)
        if (r.t.toUpper() == QLatin1String("DESIGNATION"))
            hl.push_back(&r);
    k.stlpce = !hl.empty();

    if (k.stlpce) {
        const double hy = hl.front()->y;
        std::vector<const TextZaznam *> riadok;
        std::map<QString, double> stlp;
        for (const TextZaznam &r : tx) {
            const double d = r.y - hy;
            if (-12 < d && d < -1)
                riadok.push_back(&r);
            if (std::fabs(d) < 1.0)
                stlp[r.t.toUpper()] = r.x;
        }
        auto pod = [&](const char *nazov) {
            auto it = stlp.find(QLatin1String(nazov));
            if (it == stlp.end() || riadok.empty())
                return QString();
            const TextZaznam *b = nullptr;
            for (const TextZaznam *r : riadok)
                if (!b || std::fabs(r->x - it->second) < std::fabs(b->x - it->second))
                    b = r;
            return b->t;
        };
        out.nazov = pod("DESIGNATION");
        std::optional<double> q;
        if (stlp.count(QStringLiteral("QTE")))
            q = _cislo(pod("QTE"));
        out.pocet = (q && *q != 0) ? int(*q) : 1;
        out.pocet_z = q && *q != 0;
        out.material = pod("MATIERE");
    }
}

// 2. profile from the description
void profil_z_popisu(HlavickaKontext &k)
{
    Hlavicka &out = k.out;
    static const QRegularExpression z_popisu(
        QStringLiteral("\\b(IPE|IPN|HEA|HEB|HEM|UPN|UPE|UAP|L)\\s*(\\d+(?:[.,]\\d+)?(?:\\s*[x×*]\\s*\\d+(?:[."
                       ",]\\d+)?)*)"),
        CI);
    if (const auto m = z_popisu.match(out.nazov); m.hasMatch())
        out.profil = m.captured(1).toUpper() + QLatin1Char(' ') + bodky(m.captured(2));
}

// 3. scale
void mierka_vykresu(HlavickaKontext &k)
{
    const Texty &tx = k.tx;
    Hlavicka &out = k.out;
    if (const QString v = _vedla(tx, QStringLiteral("Ech"), 4.0); !v.isEmpty())
        out.mierka = mierka_z(v);
    if (!out.mierka || *out.mierka == 0) {
        out.mierka.reset();
        for (const TextZaznam &r : tx) {
            if (!texty::strip(r.t).startsWith(QLatin1Char('1')))
                continue;
            if (const auto m = mierka_z(r.t); m && *m != 0) {
                out.mierka = m;
                break;
            }
        }
    }
}

// 4. file name
void pozicia_z_nazvu(HlavickaKontext &k)
{
    const QString pred = texty::strip(k.stem.section(QStringLiteral(" - "), 0, 0));
    k.out.pozicia = pred.isEmpty() ? k.stem : pred;
}

// 5. The Advance Steel one-part heading and its bill of materials are not
// read here: no rule.

// 6. count, section and length in one text
void pocet_prierez_dlzka(HlavickaKontext &k)
{
    Hlavicka &out = k.out;
    if (out.profil.isEmpty()) {
        static const QRegularExpression re(
            QStringLiteral(
                "\\s*(\\d+)\\s*[x×]\\s*(\\d+(?:[.,]\\d+)?(?:\\s*[x×*]\\s*\\d+(?:[.,]\\d+)?){1,2})\\s+L\\s*="),
            CI);
        for (const TextZaznam &r : k.tx) {
            const QRegularExpressionMatch m = na_zaciatku(re, r.t);
            if (!m.hasMatch() || !znamy_prierez(m.captured(2)))
                continue;
            out.profil = bodky(m.captured(2)).remove(QRegularExpression(QStringLiteral("\\s"), UNI));
            if (out.nazov.isEmpty())
                out.nazov = r.t;
            out.pocet = m.captured(1).toInt();
            out.pocet_z = true;
            break;
        }
    }
}

// 7. profile text
void text_profilu(HlavickaKontext &k)
{
    Hlavicka &out = k.out;
    if (out.profil.isEmpty()) {
        for (const TextZaznam &r : k.tx) {
            const QRegularExpressionMatch m = PROFIL_RE().match(r.t);
            if (!m.hasMatch() || !znamy_prierez(m.captured(0)))
                continue;
            out.profil = bodky(m.captured(0));
            if (out.nazov.isEmpty())
                out.nazov = r.t;
            if (const auto d = _dlzka_za_profilom(r.t, m); d && *d != 0)
                out.dlzka = d;
            if (const auto n = pocet_pri_profile(r.t, m)) {
                out.pocet = *n;
                out.pocet_z = true;
            } else {
                pocet_zo_slov(out, r.t);
            }
            break;
        }
    }
}

// 8. plate text
void text_plechu(HlavickaKontext &k)
{
    Hlavicka &out = k.out;
    if (out.profil.isEmpty()) {
        for (const TextZaznam &r : k.tx) {
            const QRegularExpressionMatch m = slovnik::PLECH_RE().match(r.t);
            if (!m.hasMatch())
                continue;
            out.plech_t = cislo_ciarka(m.captured(QStringLiteral("t")));
            if (m.hasCaptured(QStringLiteral("a")) && !m.captured(QStringLiteral("a")).isEmpty())
                out.plech_rozmery = std::make_pair(cislo_ciarka(m.captured(QStringLiteral("a"))),
                                                   cislo_ciarka(m.captured(QStringLiteral("b"))));
            else if (m.hasCaptured(QStringLiteral("a2")) && !m.captured(QStringLiteral("a2")).isEmpty())
                out.plech_rozmery = std::make_pair(cislo_ciarka(m.captured(QStringLiteral("a2"))),
                                                   cislo_ciarka(m.captured(QStringLiteral("b2"))));
            const QStringList riadky = texty::splitlines(r.t);
            QString riadok_plechu = riadky.isEmpty() ? QString() : riadky.front();
            for (const QString &l : riadky)
                if (slovnik::PLECH_RE().match(l).hasMatch() || PLECH_RE_().match(l).hasMatch()) {
                    riadok_plechu = l;
                    break;
                }
            if (out.nazov.isEmpty())
                out.nazov = na_zaciatku(NADPIS_RE_(), r.t).hasMatch() ? zluc_medzery(r.t) : riadok_plechu;
            static const QRegularExpression akost(QStringLiteral("\\b(S\\d{3}[A-Z0-9+]*|HB\\s?\\d{3})\\b"),
                                                  UNI);
            if (const auto a = akost.match(m.captured(QStringLiteral("zvysok")));
                a.hasMatch() && out.material.isEmpty())
                out.material = a.captured(1);
            QRegularExpressionMatch c = POCET_RE_().match(r.t);
            if (!c.hasMatch())
                c = POCET_RIADOK_RE_().match(r.t);
            if (c.hasMatch()) {
                out.pocet = c.captured(1).toInt();
                out.pocet_z = true;
            } else {
                pocet_zo_slov(out, r.t);
            }
            break;
        }
    }
}

// 9. profile from the file name
void profil_zo_suboru(HlavickaKontext &k)
{
    Hlavicka &out = k.out;
    if (out.profil.isEmpty() && !out.plech_t) {
        QString s = k.stem;
        s.replace(QRegularExpression(QStringLiteral("_+")), QStringLiteral(" "));
        const QRegularExpressionMatch m = PROFIL_RE().match(s);
        if (m.hasMatch()) {
            const QString p = bodky(m.captured(0));
            if (const auto pr = dxf_diery::prierez(p)) {
                out.profil = p;
                QSet<QString> rozmery;
                for (double v : {pr->h, pr->b})
                    if (v != 0)
                        rozmery.insert(cisla::g(v, 6));
                QSet<QString> vsetky;
                for (const TextZaznam &r : k.tx)
                    vsetky.insert(bodky(texty::strip(r.t)));
                out.profil_z_nazvu = (!rozmery.isEmpty() && vsetky.contains(rozmery))
                                         ? QStringLiteral("potvrdený")
                                         : QStringLiteral("nepotvrdený");
            }
        }
    }
}

// 10. one pass over all texts
void prechod_textami(HlavickaKontext &k)
{
    Hlavicka &out = k.out;
    static const QRegularExpression item(QStringLiteral("\\s*ITEM\\b\\s*[:.]?\\s*([^\\s,]+)"), CI);
    static const QRegularExpression qty(QStringLiteral("\\bQTY\\.?\\s*[:.]?\\s*(\\d+)\\b"), CI);
    static const QRegularExpression dlzka(QStringLiteral("(?<![A-Za-z])L\\s*=\\s*(\\d+(?:[.,]\\d+)?)"), UNI);
    for (const TextZaznam &r : k.tx) {
        if (!k.stlpce) {
            if (const auto m = na_zaciatku(slovnik::POZICIA_RE(), r.t); m.hasMatch())
                out.pozicia = m.captured(1);
            else if (const auto m2 = na_zaciatku(item, r.t); m2.hasMatch())
                out.pozicia = m2.captured(1);
            if (const auto m = qty.match(r.t); m.hasMatch()) {
                out.pocet = m.captured(1).toInt();
                out.pocet_z = true;
            }
        }
        if (const auto m = dlzka.match(r.t); m.hasMatch() && !out.dlzka)
            out.dlzka = cislo_ciarka(m.captured(1));
        if (out.material.isEmpty())
            out.material = slovnik::akost_s(r.t);
        if (!out.mierka || *out.mierka == 0) {
            if (const auto m = slovnik::MIERKA_RE().match(r.t); m.hasMatch()) {
                const double a = cislo_ciarka(m.captured(1));
                out.mierka = a == 0 ? std::nullopt : std::optional<double>(cislo_ciarka(m.captured(2)) / a);
            }
        }
    }
}

// 11. other grades
void ine_akosti(HlavickaKontext &k)
{
    Hlavicka &out = k.out;
    if (out.material.isEmpty())
        for (const TextZaznam &r : k.tx) {
            out.material = slovnik::akost_ina(r.t);
            if (!out.material.isEmpty())
                break;
        }
}

// 12. position marks and the description record
void znacky_a_popis(HlavickaKontext &k)
{
    for (const TextZaznam &r : k.tx)
        if (const auto m = na_zaciatku(slovnik::POZICIA_RE(), r.t); m.hasMatch())
            k.pos.push_back({m.captured(1), &r});
    if (!k.out.nazov.isEmpty())
        for (const TextZaznam &r : k.tx)
            if (r.t == k.out.nazov) {
                k.popis = &r;
                break;
            }
}

// 13. count from count words
void pocet_zo_slov_vykresu(HlavickaKontext &k)
{
    Hlavicka &out = k.out;
    if (!out.pocet_z && !k.stlpce) {
        struct Kand
        {
            slovnik::Pocet p;
            const TextZaznam *r;
        };
        std::vector<Kand> kand;
        std::set<int> hodnoty;
        for (const TextZaznam &r : k.tx)
            if (const auto p = slovnik::pocet_z_textu(r.t)) {
                kand.push_back({*p, &r});
                hodnoty.insert(p->pocet);
            }
        const TextZaznam *kotva = k.popis ? k.popis : (k.pos.empty() ? nullptr : k.pos.front().r);
        if (hodnoty.size() == 1 || (!hodnoty.empty() && kotva)) {
            const Kand *v = &kand.front();
            if (hodnoty.size() > 1)
                for (const Kand &c : kand)
                    if (vzdialenost(*c.r, *kotva) < vzdialenost(*v->r, *kotva))
                        v = &c;
            out.pocet = v->p.pocet;
            out.pocet_text = v->p.text;
            out.pocet_z = true;
            if (hodnoty.size() > 1) {
                std::vector<int> ine;
                for (int h : hodnoty)
                    if (h != v->p.pocet)
                        ine.push_back(h);
                out.pocet_ine = ine;
            }
        } else if (!hodnoty.empty()) {
            out.pocet_nejasny = std::vector<int>(hodnoty.begin(), hodnoty.end());
        } else {
            _pocet_samostatny(k.tx, out, k.popis, k.stem);
        }
    }
}

// 14. the mark nearest to the description
void znacka_pri_popise(HlavickaKontext &k)
{
    if (!k.stlpce && k.popis) {
        std::set<QString> roz;
        for (const Poz &p : k.pos)
            roz.insert(p.znacka);
        if (roz.size() > 1) {
            const Poz *b = nullptr;
            for (const Poz &p : k.pos)
                if (!b || vzdialenost(*p.r, *k.popis) < vzdialenost(*b->r, *k.popis))
                    b = &p;
            k.out.pozicia = b->znacka;
        }
    }
}

// 15. part table of a one-part sheet
void tabulka_dielu(HlavickaKontext &k)
{
    Hlavicka &out = k.out;
    if (!k.stlpce) {
        const TabulkaPelva t = _tabulka_pelva(_texty_s_blokmi(k.doc, k.tx));
        if (!t.prazdna()) {
            out.plech_t.reset();
            out.plech_rozmery.reset();
            out.dlzka.reset();
            out.profil.clear();
            if (t.plech_t)
                out.plech_t = t.plech_t;
            if (t.plech_rozmery)
                out.plech_rozmery = t.plech_rozmery;
            if (t.profil)
                out.profil = *t.profil;
            if (t.dlzka)
                out.dlzka = t.dlzka;
            if (t.tabulka_nerozpoznana)
                out.tabulka_nerozpoznana = true;
            if (t.nazov)
                out.nazov = *t.nazov;
            out.tabulka_pelva = true;
            if (t.pocet) {
                out.pocet = *t.pocet;
                out.pocet_z = true;
            }
            if (t.material)
                out.material = *t.material;
        }
    }
}

// The rules in the order they run: a later rule sees what the earlier ones
// found and may overwrite it.
using PravidloHlavicky = void (*)(HlavickaKontext &);
constexpr PravidloHlavicky PRAVIDLA_HLAVICKY[] = {
    stlpcova_hlavicka, profil_z_popisu,       mierka_vykresu,    pozicia_z_nazvu, pocet_prierez_dlzka,
    text_profilu,      text_plechu,           profil_zo_suboru,  prechod_textami, ine_akosti,
    znacky_a_popis,    pocet_zo_slov_vykresu, znacka_pri_popise, tabulka_dielu,
};

} // namespace

Hlavicka hlavicka(const dxf::Document &doc, const QString &path, const std::optional<Texty> &tx_)
{
    HlavickaKontext k(doc, path, tx_ ? *tx_ : _texty(doc));
    for (PravidloHlavicky pravidlo : PRAVIDLA_HLAVICKY)
        pravidlo(k);
    return std::move(k.out);
}

} // namespace plochy_dxf
