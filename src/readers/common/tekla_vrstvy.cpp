#include "readers/common/tekla_vrstvy.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace tekla_vrstvy {

const QHash<QString, QString> &VRSTVY()
{
    static const QHash<QString, QString> t = [] {
        const std::vector<std::pair<QString, QStringList>> tab = {
            {QStringLiteral("Part"),
             {QStringLiteral("Položka"), QStringLiteral("Part"), QStringLiteral("Teil"), QStringLiteral("Diel"),
              QStringLiteral("Część"), QStringLiteral("Pièce")}},
            {QStringLiteral("Bolt"),
             {QStringLiteral("Šroub"), QStringLiteral("Bolt"), QStringLiteral("Schraube"),
              QStringLiteral("Skrutka"), QStringLiteral("Śruba"), QStringLiteral("Boulon")}},
            {QStringLiteral("StraightDimension"),
             {QStringLiteral("Kóta"), QStringLiteral("Dimension"), QStringLiteral("Bemaßung"),
              QStringLiteral("Wymiar"), QStringLiteral("Cote")}},
            // the part-mark layer in the six languages, then the bolt-mark layer
            {QStringLiteral("Mark"),
             {QStringLiteral("Značka prvku"), QStringLiteral("Part mark"), QStringLiteral("Teilmarke"),
              QStringLiteral("Značka dielu"), QStringLiteral("Znacznik części"), QStringLiteral("Repère pièce"),
              QStringLiteral("Značka šroubu"), QStringLiteral("Bolt mark"), QStringLiteral("Schraubenmarke"),
              QStringLiteral("Značka skrutky"), QStringLiteral("Znacznik śruby"),
              QStringLiteral("Repère boulon")}},
            {QStringLiteral("Text"), {QStringLiteral("Text"), QStringLiteral("Texte"), QStringLiteral("Tekst")}},
            {QStringLiteral("Unknown"),
             {QStringLiteral("Jiný typ objektu"), QStringLiteral("Other object type"),
              QStringLiteral("Anderer Objekttyp"), QStringLiteral("Iný typ objektu"),
              QStringLiteral("Inny typ obiektu")}},
        };
        QHash<QString, QString> out;
        for (const auto &[druh, vrstvy] : tab)
            for (const QString &v : vrstvy)
                out.insert(v.toLower(), druh);
        return out;
    }();
    return t;
}

} // namespace tekla_vrstvy
