#include "ui/edicia.h"
#include "ui/verzia.h"

#include <gtest/gtest.h>

namespace {

TEST(Edicia, OnlyExactBetaSelectsTheBetaEdition)
{
    struct Pripad
    {
        QString text;
        bool beta;
    } pripady[] = {{"beta", true}, {"predaj", false}, {"Beta", false}, {"BETA", false},
                   {" beta", false}, {"beta ", false}, {"", false}, {"iná", false}};
    for (const auto &p : pripady) {
        edicia::PrepniEdiciu e(p.text);
        SCOPED_TRACE(p.text.toStdString());
        EXPECT_EQ(edicia::EDICIA(), p.text);
        EXPECT_EQ(edicia::edicia(), p.beta ? "beta" : "predaj");
        EXPECT_EQ(edicia::je_beta(), p.beta);
        EXPECT_NE(edicia::je_beta(), edicia::je_predaj());
        EXPECT_EQ(edicia::dwg_povolene(), p.beta);
        EXPECT_NE(edicia::dwg_povolene(), edicia::ota_povolena());
        EXPECT_EQ(edicia::pripony_vykresov(),
                  p.beta ? QStringList({".dxf", ".dwg"}) : QStringList({".dxf"}));
        EXPECT_EQ(verzia::text(), p.beta ? "1.1.2 (BETA)" : "1.1.2");
    }
}

TEST(Edicia, SwitchesNestAndComeBack)
{
    const QString povodna = edicia::EDICIA();
    {
        edicia::PrepniEdiciu a(QStringLiteral("beta"));
        {
            edicia::PrepniEdiciu b(QStringLiteral("predaj"));
            EXPECT_FALSE(edicia::je_beta());
        }
        EXPECT_TRUE(edicia::je_beta());
    }
    EXPECT_EQ(edicia::EDICIA(), povodna);
    // the build writes one of the two names
    EXPECT_TRUE(povodna == "predaj" || povodna == "beta") << povodna.toStdString();
}

TEST(Verzia, TextWithMarks)
{
    struct Pripad
    {
        QString verzia, oznacenie;
        bool beta;
        QString text;
    } pripady[] = {
        {"1.1.2", "", false, "1.1.2"},
        {"1.1.2", "", true, "1.1.2 (BETA)"},
        {"0.9", "vývoj", false, "0.9 (vývoj)"},
        {"0.9", "vývoj", true, "0.9 (vývoj, BETA)"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(verzia::detail::text(p.verzia, p.oznacenie, p.beta), p.text);
    EXPECT_EQ(verzia::VERZIA, "1.1.2");
    EXPECT_EQ(verzia::KOD, 5);
}

} // namespace
