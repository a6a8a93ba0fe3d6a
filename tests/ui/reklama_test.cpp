#include "pomocne.h"
#include "ui/ui_preklad.h"
#include "ui/ui_reklama.h"
#include "ui/ui_tema.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using ui_reklama::ReklamaDralquin;

class Reklama : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test_ui::app();
        stara_ = ui_reklama::detail::nastav_otvaranie([this](const QUrl &u) { otvorene_.push_back(u); });
        ui_tema::detail::zabudni_aktivnu();
    }
    void TearDown() override
    {
        ui_reklama::detail::nastav_otvaranie(stara_);
        ui_tema::detail::zabudni_aktivnu();
    }
    // One tick of the card's clock, as its timer gives it.
    static void tik(ReklamaDralquin &r) { QMetaObject::invokeMethod(r.casovac(), "timeout"); }

    test_ui::VlastneNastavenia v_;
    std::vector<QUrl> otvorene_;
    ui_reklama::detail::Otvaranie stara_;
};

TEST_F(Reklama, SentencesFollowOneAnotherEveryTwelveSeconds)
{
    ReklamaDralquin r(QStringLiteral("/niet/logo.png"));
    EXPECT_EQ(r.casovac()->interval(), 12000);
    EXPECT_TRUE(r.casovac()->isActive());
    EXPECT_FALSE(r.casovac()->isSingleShot());
    const int poradie[] = {0, 1, 2, 0, 1};
    for (int i : poradie) {
        EXPECT_EQ(r.text->text(), ui_reklama::VETY.at(i));
        tik(r);
    }
    EXPECT_EQ(r.index_vety(), 5);
    EXPECT_EQ(r.odkaz->text(), QStringLiteral("<b>Viac na dralquin.sk →</b>"));
    EXPECT_EQ(r.toolTip(), ui_reklama::ODKAZ);
    EXPECT_EQ(r.nazov->text(), QStringLiteral("<b>Dralquin</b>"));
}

TEST_F(Reklama, OnlyALeftClickOpensThePageAndCloseHides)
{
    QWidget okno;
    auto *r = new ReklamaDralquin(QString(), &okno);
    okno.show();
    QTest::mouseClick(r, Qt::RightButton);
    QTest::mouseClick(r, Qt::MiddleButton);
    EXPECT_TRUE(otvorene_.empty());
    QTest::mouseClick(r->text, Qt::LeftButton); // a press on a label reaches the card
    ASSERT_EQ(otvorene_.size(), 1u);
    EXPECT_EQ(otvorene_[0], QUrl(ui_reklama::ODKAZ));
    QTest::mouseClick(r->zavri, Qt::LeftButton);
    EXPECT_EQ(otvorene_.size(), 1u);
    EXPECT_FALSE(r->isVisible());
}

TEST_F(Reklama, ColoursFollowTheTheme)
{
    struct Pripad
    {
        QString tema, pozadie, text, odkaz;
    } pripady[] = {
        {"dark", "#13233a", "#e2e8f0", "#8FCBEF"},
        {"light", "#E8F0F9", "#242830", "#1568B8"},
        {"fialová", "#E8F0F9", "#242830", "#1568B8"},
    };
    for (const auto &p : pripady) {
        ui_tema::set_theme(p.tema);
        ReklamaDralquin r{QString()};
        EXPECT_TRUE(r.styleSheet().startsWith(QStringLiteral("QFrame#ReklamaDralquin{background:") + p.pozadie))
            << r.styleSheet().toStdString();
        EXPECT_TRUE(r.styleSheet().contains(QStringLiteral("QLabel{color:") + p.text));
        EXPECT_EQ(r.odkaz->styleSheet(), QStringLiteral("color:") + p.odkaz + QStringLiteral(";background:transparent"));
    }
    // a theme switch restyles an existing card
    ui_tema::set_theme(QStringLiteral("light"));
    ReklamaDralquin r{QString()};
    ui_tema::set_theme(QStringLiteral("dark"));
    r.styl_temy();
    EXPECT_TRUE(r.styleSheet().contains(QStringLiteral("#13233a")));
}

TEST_F(Reklama, LogoWhenThereIsOne)
{
    QTemporaryDir d;
    const QString cesta = d.filePath(QStringLiteral("logo.png"));
    QImage obr(100, 50, QImage::Format_RGB32);
    obr.fill(Qt::blue);
    ASSERT_TRUE(obr.save(cesta));
    ReklamaDralquin s(cesta);
    EXPECT_EQ(s.logo->pixmap().height(), 28);
    EXPECT_EQ(s.logo->pixmap().width(), 56);
    ReklamaDralquin bez(d.filePath(QStringLiteral("niet.png")));
    EXPECT_TRUE(bez.logo->pixmap().isNull());
    QFile zly(d.filePath(QStringLiteral("zly.png")));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("nie je obrázok");
    zly.close();
    ReklamaDralquin zle(zly.fileName());
    EXPECT_TRUE(zle.logo->pixmap().isNull());
    EXPECT_EQ(zle.zavri->size(), QSize(20, 20));
}

TEST_F(Reklama, TextsAreTranslated)
{
    QTemporaryDir d;
    QFile f(d.filePath(QStringLiteral("de.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(R"({"%1": "Erster Satz", "%2": "Mehr auf dralquin.sk →",
                               "Skryť do ďalšieho spustenia": "Ausblenden"})")
                .arg(ui_reklama::VETY.at(0), ui_reklama::text_odkazu())
                .toUtf8());
    f.close();
    ui_preklad::detail::nastav_priecinok(d.path());
    ui_preklad::nacitaj(QStringLiteral("de"));
    ReklamaDralquin r{QString()};
    const QString veta = r.text->text(), odkaz = r.odkaz->text(), tip = r.zavri->toolTip();
    tik(r);
    const QString druha = r.text->text();
    ui_preklad::detail::nastav_priecinok(QString());
    ui_preklad::nacitaj(QStringLiteral("sk"));
    EXPECT_EQ(veta, "Erster Satz");
    EXPECT_EQ(odkaz, "<b>Mehr auf dralquin.sk →</b>");
    EXPECT_EQ(tip, "Ausblenden");
    EXPECT_EQ(druha, ui_reklama::VETY.at(1)); // no translation: Slovak
}

} // namespace
