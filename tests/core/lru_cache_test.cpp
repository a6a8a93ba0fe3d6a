#include "core/lru_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(LruCache, VyhadzujeNajdlhsieNepouzity)
{
    core::LruCache<int, std::string> c(2);
    c.put(1, "a");
    c.put(2, "b");
    ASSERT_EQ(c.get(1), "a"); // 1 is now the most recent
    c.put(3, "c");            // evicts 2
    EXPECT_FALSE(c.get(2).has_value());
    EXPECT_EQ(c.get(1), "a");
    EXPECT_EQ(c.get(3), "c");
    c.put(1, "A"); // update keeps the size
    EXPECT_EQ(c.size(), 2u);
    EXPECT_EQ(c.get(1), "A");
}

TEST(LruCache, ZnesieSubeznePouzitie)
{
    core::LruCache<int, int> c(64);
    std::vector<std::thread> vlakna;
    for (int t = 0; t < 8; ++t)
        vlakna.emplace_back([&c, t] {
            for (int i = 0; i < 5000; ++i) {
                c.put((i * 7 + t) % 200, i);
                (void)c.get((i * 3) % 200);
            }
        });
    for (auto &v : vlakna)
        v.join();
    EXPECT_LE(c.size(), 64u);
    for (int k = 0; k < 200; ++k) {
        if (auto v = c.get(k)) {
            EXPECT_GE(*v, 0);
        }
    }
}

} // namespace
