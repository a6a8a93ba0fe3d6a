// NC1 file names and ASCII texts for the machines.
#include "check/nazvy_suborov.h"
#include "check/samokontrola.h"
#include "tlac.h"

#include <gtest/gtest.h>

using namespace samokontrola;

namespace {

TEST(AsciiText, DropsWhatHasNoAsciiForm)
{
    const std::pair<QString, QString> pripady[] = {
        {QString(), ""},
        {"", ""},
        {QString::fromUtf8("Pièce ĺô"), "Piece lo"},
        {QString::fromUtf8("x² ﬁ …"), "x2 fi ..."},
        {QString::fromUtf8("a\u00A0b"), "a b"},
        {QString::fromUtf8("½"), "12"},
        {QString::fromUtf8("ØßĐŁµ°×–—"), ""},
        {"plain\tASCII\x01", "plain\tASCII\x01"},
    };
    for (const auto &[vstup, vystup] : pripady) {
        EXPECT_EQ(ascii_text(vstup), vystup);
    }
}

TEST(NazovSuboru, Rule)
{
    const std::pair<QStringList, QString> pripady[] = {
        {{QString::fromUtf8("Nosník 12 / A"), "poz. 3"}, "Nosnik-12-A_poz.-3.nc1"},
        {{}, "diel.nc1"},
        {{"  ", "--", "..", QString::fromUtf8("Ø")}, "diel.nc1"},
        {{"a - b"}, "a-b.nc1"},
        {{"-.-a"}, "a.nc1"},
        {{"a.b."}, "a.b.nc1"},
        {{"x.nc1"}, "x.nc1.nc1"},
        {{"a_b", "c"}, "a_b_c.nc1"},
        {{"AbC"}, "AbC.nc1"},
        {{"a:b*c?d\"e<f>g|h\\i"}, "a-b-c-d-e-f-g-h-i.nc1"},
    };
    for (const auto &[casti, nazov] : pripady) {
        EXPECT_EQ(nazov_suboru(casti), nazov) << casti.join('|').toStdString();
    }
}

TEST(NazovSuboru, NeverAPathOrAControlCharacter)
{
    for (const QString &zly :
         {QStringLiteral("../../etc/passwd"), QStringLiteral("C:\\Windows\\x"), QStringLiteral("/abs/path"),
          QString("a") + QChar(0) + "b" + QChar(0x1b) + "[31m", QStringLiteral("a\x7f b\x05")}) {
        const QString n = nazov_suboru({zly});
        EXPECT_FALSE(n.contains('/')) << n.toStdString();
        EXPECT_FALSE(n.contains('\\')) << n.toStdString();
        EXPECT_FALSE(n.contains(':')) << n.toStdString();
        EXPECT_FALSE(n.startsWith('.')) << n.toStdString();
        for (QChar c : n) {
            EXPECT_GE(c.unicode(), 0x20) << n.toStdString();
            EXPECT_NE(c.unicode(), 0x7F) << n.toStdString();
        }
    }
    EXPECT_EQ(nazov_suboru({"../../etc/passwd"}), "etc-passwd.nc1");
    EXPECT_EQ(nazov_suboru({QString("a") + QChar(0x1b) + "[31m"}), "a-[31m.nc1");
    EXPECT_EQ(nazov_suboru({QString("a") + QChar(0) + "b"}), "a-b.nc1");
}

TEST(NazovSuboru, WindowsDeviceNamesGetAPrefix)
{
    const std::pair<QStringList, QString> pripady[] = {
        {{"CON"}, "_CON.nc1"},       {{"nul"}, "_nul.nc1"},        {{"Com1"}, "_Com1.nc1"},
        {{"LPT9"}, "_LPT9.nc1"},     {{"aux.x"}, "_aux.x.nc1"},    {{QString::fromUtf8("COM¹")}, "_COM1.nc1"},
        {{"PRN", "2"}, "PRN_2.nc1"}, {{"CONSOLE"}, "CONSOLE.nc1"}, {{"COM10"}, "COM10.nc1"},
    };
    for (const auto &[casti, nazov] : pripady) {
        EXPECT_EQ(nazov_suboru(casti), nazov) << casti.join('|').toStdString();
    }
}

TEST(NazovSuboru, OverLongNamesAreShortenedAndStayDistinct)
{
    const QString a = QString(300, 'A') + "1";
    const QString b = QString(300, 'A') + "2";
    const QString na = nazov_suboru({a});
    const QString nb = nazov_suboru({b});
    EXPECT_LE(na.size(), NAZOV_MAX);
    EXPECT_TRUE(na.endsWith(".nc1"));
    EXPECT_TRUE(na.startsWith(QString(200, 'A')));
    EXPECT_NE(na, nb);
    EXPECT_EQ(na, nazov_suboru({a})); // stable from run to run
    const QString presne = QString(NAZOV_MAX - 4, 'B');
    EXPECT_EQ(nazov_suboru({presne}), presne + ".nc1");
    EXPECT_EQ(nazov_suboru({presne + "C"}).size(), NAZOV_MAX);
}

} // namespace
