#include "readers/common/zdroj_cad.h"

#include "core/cisla.h"
#include "core/texty.h"
#include "readers/common/tekla_vrstvy.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace zdroj_cad {

namespace {

const QRegularExpression::PatternOptions CI =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

bool na_zaciatku(const QRegularExpression &re, const QString &t)
{
    return re.match(t, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

// The BOCAD-3D sheet test: its application id and the layers of its part and
// parts-list block references.
bool je_bocad(const dxf::Document &doc)
{
    if (!doc.appid_names().contains(QStringLiteral("BOCAD_DwgExport"), Qt::CaseSensitive))
        return false;
    bool teile = false, zoznam = false;
    for (const dxf::Entity *e : doc.modelspace().query(QStringLiteral("INSERT"))) {
        teile = teile || e->layer.startsWith(QLatin1String("3_Teile"));
        zoznam = zoznam || e->layer.startsWith(QLatin1String("97_"));
    }
    return teile && zoznam;
}

QString najmensia(QStringList v)
{
    // character-code order
    std::sort(v.begin(), v.end(), [](const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); });
    return v.front();
}

} // namespace

const std::vector<std::pair<QRegularExpression, QString>> &TEXTY_()
{
    static const std::vector<std::pair<QRegularExpression, QString>> t = {
        {QRegularExpression(QStringLiteral("tekla\\s*structures"), CI), QStringLiteral("Tekla Structures")},
        {QRegularExpression(QStringLiteral("advance\\s*steel"), CI),
         QStringLiteral("Autodesk Advance Steel")},
        {QRegularExpression(QStringLiteral("solid\\s*works"), CI), QStringLiteral("SolidWorks")},
        {QRegularExpression(QStringLiteral("\\binventor\\b"), CI), QStringLiteral("Autodesk Inventor")},
        {QRegularExpression(QStringLiteral("\\bhicad\\b"), CI), QStringLiteral("HiCAD")},
        {QRegularExpression(QStringLiteral("\\bbocad\\b"), CI), QStringLiteral("BOCAD-3D")},
        {QRegularExpression(QStringLiteral("solid\\s*edge"), CI), QStringLiteral("Solid Edge")},
        {QRegularExpression(QStringLiteral("\\bcreo\\b|pro/?engineer"), CI), QStringLiteral("PTC Creo")},
        {QRegularExpression(QStringLiteral("\\ballplan\\b"), CI), QStringLiteral("Allplan")},
        {QRegularExpression(QStringLiteral("prostructures"), CI), QStringLiteral("ProStructures")},
        {QRegularExpression(QStringLiteral("\\bsds/?2\\b"), CI), QStringLiteral("SDS/2")},
    };
    return t;
}

void _texty_peciatky(const dxf::Document &doc, const std::function<bool(const QString &)> &f, int limit)
{
    int n = 0;
    for (const dxf::Layout *lay : doc.layouts()) {
        for (const dxf::Entity *e : lay->entities()) {
            if (const auto *m = e->as<dxf::MText>()) {
                if (f(m->text))
                    return;
            } else if (const auto *t = e->as<dxf::Text>(); t && e->dxftype() == QLatin1String("TEXT")) {
                if (f(t->text))
                    return;
            } else if (const auto *ins = e->as<dxf::Insert>(); ins && !lay->is_modelspace) {
                if (const dxf::BlockLayout *b = doc.block(ins->name)) {
                    for (const dxf::Entity *be : b->entities()) {
                        if (const auto *mt = be->as<dxf::MText>()) {
                            if (f(mt->text))
                                return;
                        } else if (const auto *bt = be->as<dxf::Text>();
                                   bt && be->dxftype() == QLatin1String("TEXT")) {
                            if (f(bt->text))
                                return;
                        }
                    }
                }
            }
            if (++n > limit)
                return;
        }
    }
}

QStringList _texty_peciatky(const dxf::Document &doc, int limit)
{
    QStringList out;
    _texty_peciatky(
        doc,
        [&](const QString &t) {
            out << t;
            return false;
        },
        limit);
    return out;
}

Zdroj zdroj(const dxf::Document &doc)
{
    QStringList bloky, vrstvy;
    QSet<QString> aplikacie, vrstvy_l;
    try {
        for (const dxf::BlockLayout *b : doc.blocks())
            bloky << b->name;
        vrstvy = doc.layers().names();
        for (const QString &a : doc.appid_names())
            aplikacie.insert(a.toUpper());
    } catch (const std::exception &) {
        return {QStringLiteral("neznámy"), QStringLiteral("výkres sa nedá prečítať")};
    }
    for (const QString &v : vrstvy)
        vrstvy_l.insert(v.toLower());

    bool bocad = false;
    try {
        bocad = je_bocad(doc);
    } catch (const std::exception &) {
    }
    if (bocad)
        return {QStringLiteral("BOCAD-3D"),
                QStringLiteral("aplikácia BOCAD_DwgExport, hladiny 3_Teile / 97_Stücklisten")};

    static const QRegularExpression tekla_blok(
        QStringLiteral("(Part|Mark|StraightDimension|Bolt|Connection|WeldMark)-\\d"));
    int tekla = 0;
    bool part = false;
    for (const QString &b : bloky)
        if (na_zaciatku(tekla_blok, b)) {
            ++tekla;
            part = part || b.startsWith(QLatin1String("Part-"));
        }
    if (tekla >= 2 && part)
        return {QStringLiteral("Tekla Structures"),
                QStringLiteral("bloky Part-/Mark-/StraightDimension- (DXF export Tekly)")};

    {
        QStringList casti, koty;
        bool znacka = false;
        for (const QString &v : vrstvy_l) {
            const QString druh = tekla_vrstvy::VRSTVY().value(v);
            if (druh == QLatin1String("Part"))
                casti << v;
            else if (druh == QLatin1String("StraightDimension"))
                koty << v;
            else if (druh == QLatin1String("Mark"))
                znacka = true;
        }
        if (!casti.isEmpty() && !koty.isEmpty() && znacka)
            return {QStringLiteral("Tekla Structures"),
                    QStringLiteral("vrstvy ") + cisla::text_retazca(najmensia(casti)) + QLatin1Char('/') +
                        cisla::text_retazca(najmensia(koty)) + QStringLiteral(" (export Tekly do DWG)")};
    }

    for (const QString &b : bloky) {
        const QString u = b.toUpper();
        if (u.startsWith(QLatin1String("_ANS")) || u.startsWith(QLatin1String("VIEW_")))
            return {QStringLiteral("HiCAD"), QStringLiteral("bloky _ANS/VIEW_, vrstvy LE_*/DIM49")};
    }
    if (vrstvy_l.contains(QStringLiteral("le_all")) && vrstvy_l.contains(QStringLiteral("dim49")))
        return {QStringLiteral("HiCAD"), QStringLiteral("bloky _ANS/VIEW_, vrstvy LE_*/DIM49")};

    const bool sw_blok = std::any_of(bloky.begin(), bloky.end(), [](const QString &b) {
        return b.toUpper().startsWith(QLatin1String("SW_"));
    });
    if (sw_blok || aplikacie.contains(QStringLiteral("SOLIDWORKS")))
        return {QStringLiteral("SolidWorks"), QStringLiteral("bloky SW_NOTE/SW_… (BALLOON, WELDING_SYMBOL)")};

    static const QRegularExpression norma(QStringLiteral("\\((ISO|ANSI|DIN|JIS|GB|BSI)\\)$"));
    static const QRegularExpression inventor(
        QStringLiteral("(sketch geometry|center mark|hidden narrow|visible)"));
    for (const QString &v : vrstvy)
        if (norma.match(v).hasMatch() && na_zaciatku(inventor, v.toLower()))
            return {QStringLiteral("Autodesk Inventor"),
                    QStringLiteral("vrstvy „Sketch Geometry (ISO)“, „Center Mark (ISO)“")};

    static const QRegularExpression am(QRegularExpression::anchoredPattern(QStringLiteral("am_\\d+")),
                                       QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &v : vrstvy_l)
        if (am.match(v).hasMatch())
            return {QStringLiteral("AutoCAD Mechanical"), QStringLiteral("vrstvy AM_0…AM_12")};

    if (std::any_of(vrstvy_l.begin(), vrstvy_l.end(),
                    [](const QString &v) { return v.startsWith(QLatin1String("pdf_")); })) {
        static const QRegularExpression creo(QStringLiteral("_(prt|drw|asm)_|mdl_small|_axis$"));
        const bool je_creo = std::any_of(vrstvy_l.begin(), vrstvy_l.end(),
                                         [](const QString &v) { return creo.match(v).hasMatch(); });
        return {je_creo ? QStringLiteral("PDF → DWG (pôvodne PTC Creo)") : QStringLiteral("PDF → DWG"),
                QStringLiteral("vrstvy PDF_… (PDFIMPORT v AutoCADe)")};
    }

    std::optional<Zdroj> z_textu;
    _texty_peciatky(doc, [&](const QString &t) {
        if (t.isEmpty())
            return false;
        for (const auto &[re, program] : TEXTY_())
            if (re.match(t).hasMatch()) {
                z_textu = Zdroj{program, QStringLiteral("text v pečiatke „") + texty::strip(t).left(40) +
                                             QStringLiteral("“")};
                return true;
            }
        return false;
    });
    if (z_textu)
        return *z_textu;

    static const QRegularExpression vypal(
        QRegularExpression::anchoredPattern(
            QStringLiteral("(outer|inner|outside|inside|cut|kontur\\w*|obrys\\w*|v[yý]pal\\w*)")),
        QRegularExpression::UseUnicodePropertiesOption);
    const QStringList vypal_mena = {QStringLiteral("vnější obrys"), QStringLiteral("vnejší obrys"),
                                    QStringLiteral("číslování"), QStringLiteral("\\u+00c8íslování")};
    for (const QString &v : vrstvy_l)
        if (vypal_mena.contains(v) || vypal.match(v).hasMatch())
            return {QStringLiteral("výpalok (CAM)"),
                    QStringLiteral("len vrstvy obrysu/číslovania — súbor pre pálenie, nie dielenský výkres")};

    QStringList prve;
    for (const QString &v : vrstvy.mid(0, 4))
        prve << cisla::text_retazca(v);
    QString dovod =
        QStringLiteral("bez stôp programu; vrstvy [") + prve.join(QStringLiteral(", ")) + QLatin1Char(']');
    try {
        const QString ulozil = doc.header_text(QStringLiteral("$LASTSAVEDBY"));
        if (!ulozil.isEmpty())
            dovod += QStringLiteral(", uložil ") + ulozil;
    } catch (const std::exception &) {
    }
    return {QStringLiteral("neznámy (AutoCAD/DWG)"), dovod};
}

} // namespace zdroj_cad
