// The test program's own entry: one application object for all widget tests,
// destroyed before the toolkit's own statics.
#include <QApplication>
#include "ui/ui_tema.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Settings go to a temporary file, never to the user's own store, also
    // when the program is run by hand rather than by ctest.
    ui_tema::detail::nastav_testovy_beh(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
