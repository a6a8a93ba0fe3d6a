// Every sentence the readers, the part engine and the checks put into a part
// record on the repository's drawings has a translation in every language:
// a sentence built in code without a matching template would reach a foreign
// user in Slovak.
#include "conversion/dxf_diery_spracuj.h"
#include "ui/ui_preklad.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The drawings of the repository the readers are tested on: the shipped
// samples (HiCAD, Tekla, flat) and the reader fixtures.
QStringList vykresy()
{
    QStringList out;
    for (const char *priecinok : {"samples", "tests/readers/hicad", "tests/readers/common/vykresy", "tests/dxf/samples"}) {
        const QDir d(QStringLiteral(ZV_SOURCE_DIR "/") + QString::fromLatin1(priecinok));
        for (const QString &f : d.entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name))
            out << d.filePath(f);
    }
    return out;
}

// Every distinct sentence of the records, with one drawing that gave it.
QHash<QString, QString> hlasenia()
{
    QHash<QString, QString> out;
    for (const QString &cesta : vykresy()) {
        dxf_diery::Diely diely;
        try {
            diely = dxf_diery::spracuj(cesta);
        } catch (const std::exception &) {
            continue; // a drawing that cannot be read reports through the run's error path
        }
        for (const auto &r : diely)
            for (const QStringList *zoznam : {&r.kontrola, &r.varovania, &r.info, &r.kolizie})
                for (const QString &s : *zoznam)
                    out.insert(s, QFileInfo(cesta).fileName());
    }
    return out;
}

// Translated: each "; " part has an entry, or a template took the whole
// sentence (the answer is not the parts' answers put together, which would
// keep the parts without an entry in Slovak).
bool prelozene(const QString &s)
{
    const QStringList casti = s.split(QStringLiteral("; "));
    QStringList po_castiach;
    bool vsetky = true;
    for (const QString &c : casti) {
        const auto p = ui_preklad::detail::_hladaj_hlasenie(c);
        vsetky = vsetky && p.has_value();
        po_castiach << p.value_or(c);
    }
    if (vsetky)
        return true;
    const auto cele = ui_preklad::detail::_hladaj_hlasenie(s);
    return cele && *cele != po_castiach.join(QStringLiteral("; "));
}

TEST(HlaseniaVykresov, EverySentenceOnTheRepositoryDrawingsIsTranslatedInEveryLanguage)
{
    ui_preklad::detail::nastav_priecinok(QStringLiteral(ZV_SOURCE_DIR "/locales"));
    ui_preklad::nacitaj(QStringLiteral("sk"));
    const QHash<QString, QString> vety = hlasenia();
    // the drawings do give sentences of every kind of record list
    ASSERT_GT(vety.size(), 40);
    for (const auto &[kod, meno] : ui_preklad::JAZYKY) {
        if (kod == u"sk")
            continue;
        ASSERT_EQ(ui_preklad::nacitaj(kod), kod);
        for (auto it = vety.begin(); it != vety.end(); ++it)
            EXPECT_TRUE(prelozene(it.key()))
                << kod.toStdString() << ": \"" << it.key().toStdString() << "\" (" << it.value().toStdString()
                << ") has no translation";
    }
    ui_preklad::detail::nastav_priecinok(QString());
    ui_preklad::nacitaj(QStringLiteral("sk"));
}

} // namespace
