// Names of exception types as failure entries show them.
#include "core/vynimky.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace skuska {
struct ChybaDielu : std::runtime_error
{
    using std::runtime_error::runtime_error;
    struct Vnorena : std::logic_error
    {
        using std::logic_error::logic_error;
    };
};
} // namespace skuska

TEST(Vynimky, MenoDynamickehoTypu)
{
    struct Pripad
    {
        std::exception_ptr e;
        const char *typ;
        const char *kratky;
    };
    const Pripad pripady[] = {
        {std::make_exception_ptr(std::runtime_error("x")), "std::runtime_error", "runtime_error"},
        {std::make_exception_ptr(skuska::ChybaDielu("x")), "skuska::ChybaDielu", "ChybaDielu"},
        {std::make_exception_ptr(skuska::ChybaDielu::Vnorena("x")), "skuska::ChybaDielu::Vnorena", "Vnorena"},
    };
    for (const Pripad &p : pripady) {
        try {
            std::rethrow_exception(p.e);
        } catch (const std::exception &e) {
            // the dynamic type, also when caught as the base
            EXPECT_EQ(vynimky::typ(e), QString::fromLatin1(p.typ));
            EXPECT_EQ(vynimky::kratky_typ(e), QString::fromLatin1(p.kratky));
        }
    }
}
