// The start-up tests run under the program's own application object, so the
// error hook's event filter is the one under test.
#include "app/start.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    app::Aplikacia a(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
