// Special profiles of the Tekla catalogue, the accessories filter and the
// sentences of excluded parts.
#include "part/dxf_diery.h"

#include "core/texty.h"

#include <QRegularExpression>

namespace dxf_diery {

const QString VYRADENE = QStringLiteral("príslušenstvo — nie je oceľový profil, vyradené (bez NC1)");
const QString VYRADENE_KOLIENKO = QStringLiteral("časť kolienka (výsek oblúka rúry) — NC1 netreba, vyradené");

const std::vector<std::pair<QString, KatalogProfil>> &TEKLA_KATALOG()
{
    using B = std::vector<KatalogBod>;
    static const std::vector<std::pair<QString, KatalogProfil>> k{
        {QStringLiteral("LSP35"),
         KatalogProfil{
             QStringLiteral("I"),
             36.0,
             35.0,
             1.0,
             1.0,
             1.601,
             {
                 {QStringLiteral("v"), B{{0, 34.0, 0}, {1, 34.0, 0}, {1, 36.0, 0}, {0, 36.0, 0}}},
                 {QStringLiteral("o"), B{{0, 8.0, 26.57}, {1, 8.0, 0}, {1, 27.0, 26.57}, {0, 27.0, 0}}},
                 {QStringLiteral("u"), B{{0, 33.0, 0}, {1, 33.0, 0}, {1, 35.0, 0}, {0, 35.0, 0}}},
                 {QStringLiteral("u"), B{{0, 0.0, 0}, {1, 0.0, 0}, {1, 2.0, 0}, {0, 2.0, 0}}},
             }}},
        {QStringLiteral("LSP25"),
         KatalogProfil{QStringLiteral("SO"),
                       25.0,
                       41.0,
                       0.0,
                       0.0,
                       1.627,
                       {
                           {QStringLiteral("v"), B{{0, 23.0, 0}, {1, 23.0, 0}, {1, 25.0, 0}, {0, 25.0, 0}}},
                           {QStringLiteral("v"), B{{0, 0.0, 0}, {1, 0.0, 0}, {1, 2.0, 0}, {0, 2.0, 0}}},
                           {QStringLiteral("o"), B{{0, 3.38, 0}, {1, 3.38, 0}, {1, 41.0, 0}, {0, 41.0, 0}}},
                           {QStringLiteral("u"), B{{0, 3.38, 0}, {1, 3.38, 0}, {1, 41.0, 0}, {0, 41.0, 0}}},
                           {QStringLiteral("h"), B{{0, 6.35, 0}, {1, 6.35, 0}, {1, 18.65, 0}, {0, 18.65, 0}}},
                       }}},
    };
    return k;
}

const KatalogProfil *katalog(const std::optional<QString> &profil)
{
    static const QRegularExpression medzery(QStringLiteral(R"([\s_]+)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QString k = profil.value_or(QString()).toUpper();
    k.remove(medzery);
    for (const auto &[meno, zaznam] : TEKLA_KATALOG())
        if (meno == k)
            return &zaznam;
    return nullptr;
}

namespace {

// Word stems of things that are no steel section (Slovak without diacritics,
// English, German); a stem must not follow a capital letter.
const QRegularExpression &PRISLUSENSTVO_()
{
    static const QRegularExpression re(
        QStringLiteral("(?:^|[^A-Z])(?:RETAZ|CHAIN|KETTE|VEKO|HADIC|HOSE|SPOJK|COUPLING|KUPPLUNG|KOLIEN|"
                       "KOLENO|ELBOW|ZAVES|PANT|"
                       "HINGE|SCHARNIER|ZAMOK|LOCK|SCHLOSS|KLUCK|HANDLE|KOLES|WHEEL|LOZISK|BEARING|PRUZIN|"
                       "SPRING|TESNEN|GASKET|"
                       "DICHTUNG|KARABIN|SHACKLE|LANO|ROPE|SEIL)"));
    return re;
}

} // namespace

bool je_prislusenstvo(const std::optional<QString> &profil)
{
    const QString p = profil.value_or(QString());
    const QString zlozeny = texty::ascii(p).toUpper();
    if (!PRISLUSENSTVO_().match(zlozeny).hasMatch())
        return false;
    if (prierez(p))
        return false;
    if (katalog(p))
        return false;
    return true;
}

bool vyradene(const Vysledok &r)
{
    if (r.kontrola.isEmpty())
        return false;
    for (const QString &s : r.kontrola)
        if (!s.startsWith(VYRADENE) && !s.startsWith(VYRADENE_KOLIENKO))
            return false;
    return true;
}

} // namespace dxf_diery
