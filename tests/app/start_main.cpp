// The start-up tests run under the program's own application object, so the
// error hook's event filter is the one under test.
#include "app/start.h"

#include "ui/ui_tema.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    app::Aplikacia a(argc, argv);
    // Settings go to a temporary file, never to the user's own store, also
    // when the program is run by hand rather than by ctest.
    ui_tema::detail::nastav_testovy_beh(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
