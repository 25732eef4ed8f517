/*
 * Asks the shared cache for the lookup tables of many colour transforms, to show that equal
 * transforms get the same tables, different ones get different tables, and the cache does not grow
 * without limit. Both tests use the one cache that shared() returns, so entries left by one may
 * still be there for the other, and the size is checked against an upper bound only.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ColorTransform.h"
#include "render/ColorLutCache.h"

namespace {

// Pixels that reach every channel's low, middle and high levels.
const std::vector<std::uint32_t> PROBES = {0x00000000, 0xFFFFFFFF, 0x80FF4000, 0x1020C0F0, 0xFE01807F};

void expectTablesOf(const render::ColorLut& lut, const pf::ColorTransform& transform) {
    for (std::uint32_t p : PROBES) EXPECT_EQ(lut.apply(p), transform.apply(p)) << std::hex << p;
}

TEST(ColorLutCacheTest, EachTransformHasItsOwnSharedTables) {
    auto& cache = render::ColorLutCache::shared();
    // Every field of the transform tells one set of tables from another.
    std::vector<pf::ColorTransform> transforms(9);
    transforms[1].redMultiplier = 0.5;
    transforms[2].greenMultiplier = 0.5;
    transforms[3].blueMultiplier = 0.5;
    transforms[4].alphaMultiplier = 0.5;
    transforms[5].redOffset = 40;
    transforms[6].greenOffset = 40;
    transforms[7].blueOffset = 40;
    transforms[8].alphaOffset = 40;
    // Holding every set keeps them all alive, so no address can be freed and reused, and different
    // pointers below do mean different tables.
    std::vector<std::shared_ptr<const render::ColorLut>> luts;
    for (const auto& t : transforms) {
        luts.push_back(cache.lut(t));
        expectTablesOf(*luts.back(), t);
        EXPECT_EQ(cache.lut(t), luts.back()) << "asked again, the same tables";
    }
    for (std::size_t i = 0; i < luts.size(); ++i) {
        for (std::size_t j = i + 1; j < luts.size(); ++j) EXPECT_NE(luts[i], luts[j]) << i << " and " << j;
    }
}

TEST(ColorLutCacheTest, ManyPassingTransformsAreLetGoButHeldTablesStayRight) {
    auto& cache = render::ColorLutCache::shared();
    pf::ColorTransform kept;
    kept.redOffset = 17;
    const auto held = cache.lut(kept);
    // Alphas run from 0 to 0.9995 in 2000 distinct steps and each result is dropped at once,
    // leaving held as this test's only live reference.
    for (int i = 0; i < 2000; ++i) {
        pf::ColorTransform fading;
        fading.alphaMultiplier = i / 2000.0;
        cache.lut(fading);
    }
    EXPECT_LE(cache.size(), 300u);
    expectTablesOf(*held, kept);
    EXPECT_EQ(cache.lut(kept), held) << "tables still in use are not dropped";
}

}  // namespace
