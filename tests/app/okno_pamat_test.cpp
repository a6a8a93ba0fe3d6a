// The window keeps in the loader's cache only the drawings its list shows.
#include "app/obrazok_view.h"
#include "app/okno.h"
#include "app/original.h"
#include "conversion/dxf_diery_spracuj.h"
#include "dxf/entities/document.h"
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"
#include "pomocne.h"
#include "ui/dialogy.h"

#include <QFile>
#include <QGraphicsScene>
#include <QListWidget>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString SAMPLES = QStringLiteral(ZV_SOURCE_DIR "/samples/");

bool dockaj(app::Okno &w)
{
    if (!w.bezi())
        return true;
    QSignalSpy spy(&w, &app::Okno::nacitanie_skoncilo);
    return spy.wait(60000);
}

bool v_cache(const QString &cesta)
{
    return dxf_diely::DOCS_.obsahuje(dxf_diely::_kluc(cesta));
}

// A reader placed first that gives no part for the drawings named in `prazdne`.
struct PrazdneVykresy
{
    explicit PrazdneVykresy(std::shared_ptr<QSet<QString>> prazdne) : povodne(dxf_diery::citatelia())
    {
        auto c = povodne;
        c.insert(c.begin(), std::make_shared<dxf_diery::CitatelFn>(
                                QStringLiteral("test"), dxf_diery::Citatel::Druh::Rozhoduje,
                                [prazdne](const dxf::Document &d) {
                                    const QString *p = d.memo<QString>(dxf_poistka::MEMO_CESTA);
                                    return p && prazdne->contains(dxf_diely::kluc_cesty(*p));
                                },
                                [](const QString &, dxf::Document &, const dxf_diery::Nastavenia &) {
                                    return dxf_diery::Diely{};
                                }));
        dxf_diery::nastav_citatelov(c);
    }
    ~PrazdneVykresy() { dxf_diery::nastav_citatelov(povodne); }
    std::vector<dxf_diery::CitatelPtr> povodne;
};

} // namespace

TEST(OknoPamat, DokumentyLenVykresovVZozname)
{
    test_okno::aplikacia();
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.dxf"));
    const QString b = dir.filePath(QStringLiteral("b.dxf"));
    const QString nula = dir.filePath(QStringLiteral("nula.dxf"));
    ASSERT_TRUE(QFile::copy(SAMPLES + QStringLiteral("hicad_ipe.dxf"), a));
    ASSERT_TRUE(QFile::copy(SAMPLES + QStringLiteral("hicad_tri_diely.dxf"), b));
    ASSERT_TRUE(QFile::copy(SAMPLES + QStringLiteral("hicad_uholnik.dxf"), nula));
    auto prazdne = std::make_shared<QSet<QString>>(QSet<QString>{dxf_diely::kluc_cesty(nula)});
    PrazdneVykresy citatel(prazdne);
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);

    app::Okno w;
    w.nacitaj({a, nula, b});
    ASSERT_TRUE(dockaj(w));
    ASSERT_EQ(w.diely.size(), 4u);
    // the listed drawings stay cached (nothing shown is parsed twice); the
    // drawing without parts is forgotten
    EXPECT_TRUE(v_cache(a));
    EXPECT_TRUE(v_cache(b));
    EXPECT_FALSE(v_cache(nula));

    // show a part of a: its pane draws from a's document
    ASSERT_EQ(w.diely.front()->original->path, a);
    w.zoznam->setCurrentRow(0);
    ASSERT_EQ(w.aktual, w.diely.front());
    const std::weak_ptr<dxf::Document> doc_a = w.aktual->original->dokument;
    ASSERT_EQ(doc_a.lock(), dxf_diely::DOCS_.najdi(dxf_diely::_kluc(a)));

    // a re-read that gives a no part removes a from the list: its document
    // leaves the cache and, once no part holds it, memory
    prazdne->insert(dxf_diely::kluc_cesty(a));
    w._znova_vykres(w.aktual);
    EXPECT_EQ(w.diely.size(), 3u);
    for (const app::DielPtr &d : w.diely)
        EXPECT_EQ(d->original->path, b);
    EXPECT_FALSE(v_cache(a));
    EXPECT_TRUE(doc_a.expired());

    // b still shows, from its cached document
    w.zoznam->setCurrentRow(0);
    ASSERT_TRUE(w.aktual);
    EXPECT_EQ(w.aktual->original->path, b);
    EXPECT_TRUE(v_cache(b));
    EXPECT_EQ(w.aktual->original->dokument, dxf_diely::DOCS_.najdi(dxf_diely::_kluc(b)));
    auto *pane = qobject_cast<app::ObrazokView *>(w.original_pane());
    ASSERT_TRUE(pane && pane->scene());
    EXPECT_FALSE(pane->scene()->items().isEmpty());

    // asking to release a drawing that is still listed keeps it
    w._uvolni_opustene({b, a});
    EXPECT_TRUE(v_cache(b));
    // a re-read that keeps the parts keeps exactly one cached version
    const dxf_diely::Dokument stary_b = dxf_diely::DOCS_.najdi(dxf_diely::_kluc(b));
    w._znova_vykres(w.aktual);
    EXPECT_EQ(w.diely.size(), 3u);
    ASSERT_TRUE(v_cache(b));
    EXPECT_NE(dxf_diely::DOCS_.najdi(dxf_diely::_kluc(b)), stary_b);
    EXPECT_EQ(w.aktual->original->dokument, dxf_diely::DOCS_.najdi(dxf_diely::_kluc(b)));
    dxf_diely::uvolni(b);
}
