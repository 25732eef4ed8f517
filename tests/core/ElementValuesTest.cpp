/*
 * Checks that the four element values can be reached by element, by name and in a fixed order, and
 * that adding a set and taking it off again restores the start.
 */
#include <gtest/gtest.h>

#include "core/ElementValues.h"
#include "core/GameConstants.h"

namespace {

// Each element reads and writes its own named value and no other, and its number is the code
// of a swing of that element.
TEST(ElementValues, EachElementReachesItsOwnNamedValue) {
    struct Case {
        Element element;
        // A pointer to a member lets each row name the field directly, apart from the index
        // operator under test.
        int ElementValues::*named;
        int swingCode;
    };
    const Case cases[] = {
        {Element::FIRE, &ElementValues::fire, ELEM_FIRE},
        {Element::WATER, &ElementValues::water, ELEM_WATER},
        {Element::AIR, &ElementValues::air, ELEM_AIR},
        {Element::EARTH, &ElementValues::earth, ELEM_EARTH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swingCode);
        // A fresh object per row: the total is 7 only if the other three values start at zero and
        // stay there.
        ElementValues values;
        values[c.element] = 7;
        EXPECT_EQ(values.*c.named, 7);
        EXPECT_EQ(values.total(), 7) << "only one value was written";
        // The const reference makes the next read go through the const form of the operator.
        const ElementValues& read = values;
        EXPECT_EQ(read[c.element], 7);
        EXPECT_EQ(static_cast<int>(c.element), c.swingCode);
    }
}

TEST(ElementValues, AddingWithASignAndTakingItOffAgain) {
    const ElementValues start{.fire = 1, .water = 2, .air = 3, .earth = 4};
    const ElementValues item{.fire = 10, .water = -20, .air = 30, .earth = 40};
    ElementValues values = start;
    values.add(item);
    EXPECT_EQ(values, (ElementValues{.fire = 11, .water = -18, .air = 33, .earth = 44}));
    // The sign turns each addition round: water goes from 2 to -18 and back by -18 + 20 = 2.
    values.add(item, -1);
    EXPECT_EQ(values, start);
    EXPECT_EQ(item.total(), 60);
    EXPECT_EQ(start.inOrder(), (std::array{1, 2, 3, 4})) << "fire, water, air, earth";
}

}  // namespace
