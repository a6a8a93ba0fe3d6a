#include "pomocne.h"
#include "ui/dialogy.h"

#include <QAbstractButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Dialogy, ARecorderAnswersInOrderAndCancelsWhenOutOfAnswers)
{
    dialogy::ZaznamDialogov z;
    z.odpovede_otazky = {QMessageBox::Yes};
    z.odpovede_volby = {2};
    z.odpovede_suborov = {{"/a.dxf", "/b.dxf"}, {"/c"}};
    z.odpovede_textu = {QStringLiteral("S355")};
    {
        dialogy::NahradaDialogov g(z);
        auto &s = dialogy::sluzba();
        EXPECT_TRUE(dialogy::ano_nie(nullptr, "Otázka", "Naozaj?"));
        EXPECT_FALSE(dialogy::ano_nie(nullptr, "Otázka", "Ešte raz?")); // no answer left: not Yes
        EXPECT_EQ(s.volba(nullptr, dialogy::Druh::kriticka, "Chyba", "t", {"OK", "Znova", "Poslať"}, 0), 2);
        EXPECT_EQ(s.volba(nullptr, dialogy::Druh::kriticka, "Chyba", "t", {"OK"}, 0), -1);
        EXPECT_EQ(s.otvor_subory(nullptr, "Otvoriť", "/", "DXF (*.dxf)"), QStringList({"/a.dxf", "/b.dxf"}));
        EXPECT_EQ(s.priecinok(nullptr, "Priečinok", "/"), "/c");
        EXPECT_EQ(s.uloz_subor(nullptr, "Uložiť", "/x.nc1", "NC1 (*.nc1)"), "");
        EXPECT_EQ(s.polozka(nullptr, "Akosť", "vyber", {"S235", "S355"}, 0, true), std::optional<QString>("S355"));
        EXPECT_EQ(s.text(nullptr, "Meno", "meno", "x"), std::nullopt);
        dialogy::varovanie(nullptr, "Pozor", "Niečo");
    }
    ASSERT_EQ(z.poziadavky.size(), 10u);
    EXPECT_EQ(z.typu("otazka").size(), 2u);
    EXPECT_EQ(z.poziadavky[2].tlacidla, QStringList({"OK", "Znova", "Poslať"}));
    EXPECT_EQ(z.poziadavky[4].filter, "DXF (*.dxf)");
    const auto spravy = z.typu("sprava");
    ASSERT_EQ(spravy.size(), 1u);
    EXPECT_EQ(spravy[0].druh, dialogy::Druh::varovanie);
    EXPECT_EQ(spravy[0].titulok, "Pozor");
    // the replacement is gone: the real dialogs serve again
    EXPECT_NE(dynamic_cast<dialogy::QtDialogy *>(&dialogy::sluzba()), nullptr);
}

// The real boxes, answered by a click as soon as the event loop runs.
void klikni_na(const QString &text)
{
    QTimer::singleShot(0, [text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == text) {
                b->click();
                return;
            }
        FAIL() << "no button " << text.toStdString();
    });
}

TEST(Dialogy, TheRealBoxesAnswerTheButtonPressed)
{
    test_ui::app();
    dialogy::QtDialogy q;
    klikni_na(QStringLiteral("Poslať"));
    EXPECT_EQ(q.volba(nullptr, dialogy::Druh::kriticka, "Chyba", "text", {"OK", "Poslať"}, 0), 1);
    klikni_na(QStringLiteral("No"));
    EXPECT_EQ(q.otazka(nullptr, dialogy::Druh::otazka, "Otázka", "text", QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Yes),
              QMessageBox::No);
    klikni_na(QStringLiteral("OK"));
    q.sprava(nullptr, dialogy::Druh::informacia, "Info", "text");
}

} // namespace
