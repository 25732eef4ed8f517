/*
 * Gives every row of HERO_VALUES its own number through its accessor and checks that the elemental
 * keys and maxHP land in the hero fields they are named for.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "dungeon/Hero.h"
#include "save/StoreKeys.h"

namespace {

namespace keys = StoreKeys;

// Throws for an unknown key, so a renamed one fails the test instead of reading another row.
const keys::HeroValueKey& heroKey(const std::string& name) {
    for (const keys::HeroValueKey& value : keys::HERO_VALUES)
        if (name == value.key) return value;
    throw std::runtime_error("no key " + name);
}

// The snapshot writes and reads the hero through these keys: a row that pointed at another
// element would swap two values on every save without any round trip noticing.
TEST(HeroValueKeys, EachElementalKeyHoldsItsOwnValue) {
    struct Case {
        const char* key;
        int (*named)(const Hero&);
    };
    const Case cases[] = {
        {"elem_att_fire", [](const Hero& h) { return h.elemAtt.fire; }},
        {"elem_att_water", [](const Hero& h) { return h.elemAtt.water; }},
        {"elem_att_air", [](const Hero& h) { return h.elemAtt.air; }},
        {"elem_att_earth", [](const Hero& h) { return h.elemAtt.earth; }},
        {"elem_def_fire", [](const Hero& h) { return h.elemDef.fire; }},
        {"elem_def_water", [](const Hero& h) { return h.elemDef.water; }},
        {"elem_def_air", [](const Hero& h) { return h.elemDef.air; }},
        {"elem_def_earth", [](const Hero& h) { return h.elemDef.earth; }},
        {"maxHP", [](const Hero& h) { return h.maxHP; }},
    };
    Hero hero;
    std::map<std::string, int> written;
    // Distinct numbers make a wrong accessor visible: if the fire row pointed at water,
    // elemAtt.fire would not hold the number noted for it.
    int next = 100;
    for (const keys::HeroValueKey& value : keys::HERO_VALUES) {
        value.of(hero) = next;
        written[value.key] = next++;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.named(hero), written.at(c.key));
        // Reading through a const Hero is checked as well, as it must reach the same field that
        // the writing did.
        EXPECT_EQ(heroKey(c.key).of(std::as_const(hero)), c.named(hero));
    }
}

}  // namespace
