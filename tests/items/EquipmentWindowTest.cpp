/*
 * Drives the equipment window through a running quest layer and holds three things against each
 * other: the comparison shown beside the hero's values, the values the hero really has, and the
 * contents of hero.all_equipment. The tests put gear on with wear, open the window, then select an
 * item through the layer or by tapping a slot, and read the comparison back with shown. A first
 * tap selects and previews, while a second on the same item puts it on or takes it off. Rings have
 * two slots, 8 and 9, so selRingSlot carries the chosen one between the two taps and goes back to
 * 0 once the ring is on.
 */
#include "windows/EquipmentWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/GameItems.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "items/ItemInfo.h"
#include "windows/ItemScrollIcon.h"
#include "windows/ItemWindow.h"
#include "windows/QuestLayer.h"

namespace {

using Values = std::array<int, EquipmentWindow::VALUES>;

// Dereferences the global catalogue, so it can be called only while the game that fills it exists;
// here that means from inside a test body.
Ptr<Item> item(int type, int id) { return global::game_items->find(type, id); }

class EquipmentWindowTest : public ::testing::Test {
protected:
    // Must stay the first member: the references below bind to objects this one owns, and members
    // are initialised in the order they are declared. For the same reason layer comes before
    // equip.
    hdtest::QuestLayer game;
    WindowClass& layer = game.windows();
    EquipmentWindow& equip = *layer.equip_window;
    Hero& hero = game.hero();

    // Puts an item on as the quest start does, its values added.
    void wear(const Ptr<Item>& thing, int slot) {
        // Putting an item on uses up one unit, so one is added first and the amount ends where it
        // began.
        ++thing->amount;
        layer.itemUse().equipItem(thing, slot);
    }
    // What the comparison shows: the value beside each field, or the present one where none shows.
    Values shown() const {
        // Starts from the present values, so an index whose comparison field is hidden keeps what
        // the hero has now.
        Values out = EquipmentWindow::heroValues();
        // The number follows two leading characters, which substr(2) drops; without that, stoi
        // would not start at the digits.
        for (int i = 0; i < EquipmentWindow::VALUES; ++i)
            if (equip.newValueTexts[i]->visible) out[i] = std::stoi(equip.newValueTexts[i]->text().substr(2));
        return out;
    }
    // Zero means either that nothing is selected or that the selected item changes none of the
    // compared values.
    int comparisonsShown() const {
        int n = 0;
        for (const auto& field : equip.newValueTexts) n += field->visible ? 1 : 0;
        return n;
    }
    // Gives null for an empty holder. The cast is unchecked, so it relies on child 0 of a filled
    // holder being an ItemIcon.
    Ptr<ItemIcon> wornIcon(int slot) const {
        const auto& holder = equip.equippedItemHolders[slot];
        return holder->numChildren() ? std::static_pointer_cast<ItemIcon>(holder->getChildAt(0)) : nullptr;
    }
    // The point lies 14 units in from the slot's corner, so it hits the worn icon when there is
    // one and the bare slot otherwise.
    void tapSlot(int slot) { game.tapOn(*equip.slots[slot], 14, 14); }
    void open() {
        layer.showItemWindow();
        game.frames(10);
    }
};

// After the second tap the hero's values are what the first tap's comparison showed, for
// every item that can be worn, into either ring slot, over whatever the slot held.
TEST_F(EquipmentWindowTest, PuttingOnGivesExactlyTheValuesTheComparisonShowed) {
    // Some slots start filled and others empty, so the loop below goes through both ways of
    // putting things back.
    wear(item(ITEM_WEAPON, 2), 1);
    wear(item(ITEM_BODY, 3), 3);
    wear(item(ITEM_RING, 2), 8);
    wear(item(ITEM_RING, 5), 9);
    wear(item(ITEM_CHARM, 9), 10);
    open();
    int checked = 0;
    for (int type = ITEM_WEAPON; type <= ITEM_CHARM; ++type)
        for (std::size_t id = 1; id < global::game_items->all_items[type].size(); ++id)
            for (int ringSlot : {8, 9}) {
                // Only rings have a second slot to try; for other types the second pass would
                // repeat the first.
                if (type != ITEM_RING && ringSlot == 9) continue;
                const Ptr<Item> thing = item(type, static_cast<int>(id));
                // A copy of the slots, but one of pointers: item amounts are not part of it and
                // have to be restored separately below.
                const auto before = hero.all_equipment;
                const Values heroBefore = EquipmentWindow::heroValues();
                thing->amount += 1;
                layer.itemWinSelectItem(thing);
                // With both ring slots worn the selection aims at slot 8 by itself, so only slot 9
                // needs a tap.
                if (type == ITEM_RING && ringSlot == 9) tapSlot(9);
                const Values expected = shown();
                // The slot and the expected values are read before the item is used, because using
                // it resets selRingSlot to 0 and hides the comparison.
                const int slot = type == ITEM_RING ? equip.selRingSlot : equip.targetSlotOf(*thing);
                layer.itemUse().useItem(thing);
                ASSERT_EQ(EquipmentWindow::heroValues(), expected) << thing->item_name << " into slot " << slot;
                EXPECT_EQ(hero.all_equipment[slot], thing);
                EXPECT_EQ(comparisonsShown(), 0);
                EXPECT_EQ(equip.selRingSlot, 0);
                ++checked;
                // Back as it was, through the same operation.
                if (before[slot]) {
                    // Swapping the old item in sends the tested one back to the pack, so its unit
                    // returns without further work.
                    layer.itemUse().equipItem(before[slot], slot);
                } else {
                    // With no earlier item there is nothing to swap in, so the three effects are
                    // undone by hand: the values, the slot and the unit used up.
                    hero.removeItemStats(*thing);
                    hero.all_equipment[slot] = nullptr;
                    ++thing->amount;
                }
                // Takes away the unit added before the selection; both branches above have
                // returned the one that was worn.
                thing->amount -= 1;
                ASSERT_EQ(EquipmentWindow::heroValues(), heroBefore);
                ASSERT_EQ(hero.all_equipment, before);
            }
    // Keeps the test from passing on a nearly empty catalogue, where the loops would check next to
    // nothing.
    EXPECT_GT(checked, 100);
}

// Slot 8 is preferred whenever it is empty, slot 9 is taken only when it alone is free, and with
// both worn the choice falls back to 8.
TEST_F(EquipmentWindowTest, RingTargetsTheFirstEmptyRingSlot) {
    const Ptr<Item> ruby = item(ITEM_RING, 3), band = item(ITEM_RING, 1);
    const struct {
        bool ring1Worn;
        bool ring2Worn;
        int target;
    } cases[] = {
        {.ring1Worn = false, .ring2Worn = false, .target = 8},
        {.ring1Worn = true, .ring2Worn = false, .target = 9},
        {.ring1Worn = false, .ring2Worn = true, .target = 8},
        {.ring1Worn = true, .ring2Worn = true, .target = 8},
    };
    open();
    for (const auto& c : cases) {
        // The slots are written directly, so the hero's values do not include the band. Only the
        // choice of slot is checked here.
        hero.all_equipment[8] = c.ring1Worn ? band : nullptr;
        hero.all_equipment[9] = c.ring2Worn ? band : nullptr;
        ruby->amount = 1;
        layer.itemWinSelectItem(ruby);
        EXPECT_EQ(equip.selRingSlot, c.target);
        EXPECT_EQ(equip.ringGlow->parent(), equip.slots[c.target].get());
    }
}

TEST_F(EquipmentWindowTest, TappingTheOtherRingSlotMovesTheTargetAndRedoesTheComparison) {
    const Ptr<Item> weak = item(ITEM_RING, 1), strong = item(ITEM_RING, 6), candidate = item(ITEM_RING, 3);
    wear(weak, 8);
    wear(strong, 9);
    candidate->amount = 1;
    open();
    // Selects through the pack's own list, because the last step of the test taps the icon that
    // list holds as selected.
    layer.item_window->selectSpecificItem(candidate);
    ASSERT_EQ(equip.selRingSlot, 8);
    const Values overWeak = shown();
    // Forgets the sounds made so far, so that the single click counted below belongs to the slot
    // tap.
    game.sound().clearPlays();

    // The tap lands on the ring worn there: it chooses the slot, it does not select the ring.
    tapSlot(9);
    EXPECT_EQ(equip.selRingSlot, 9);
    EXPECT_EQ(equip.ringGlow->parent(), equip.slots[9].get());
    EXPECT_FALSE(equip.selItem);
    EXPECT_EQ(game.playsOf(SE_BUTTON_CLICK), 1);
    Values overStrong = EquipmentWindow::heroValues();
    const Values c = EquipmentWindow::itemValues(*candidate), s = EquipmentWindow::itemValues(*strong);
    // The hero's values already contain the strong ring, so the swap adds the candidate and
    // subtracts that ring: with 20 now, 3 from the candidate and 6 from the worn ring, 17 should
    // show.
    for (int i = 0; i < EquipmentWindow::VALUES; ++i) overStrong[i] += c[i] - s[i];
    EXPECT_EQ(shown(), overStrong);
    EXPECT_NE(shown(), overWeak);

    // The second tap in the pack puts it into the glowing slot.
    game.frames(1);
    const pf::Point p = layer.item_window->itemScroller->selItem->localToGlobal({14, 14});
    game.tap(p.x, p.y);
    EXPECT_EQ(hero.all_equipment[9], candidate);
    EXPECT_EQ(hero.all_equipment[8], weak);
    EXPECT_EQ(strong->amount, 1) << "the ring taken out goes back to the pack";
}

TEST_F(EquipmentWindowTest, NoRingChoiceEverPutsARingOutsideTheRingSlots) {
    const Ptr<Item> ring = item(ITEM_RING, 2);
    // Covers 0, the value for no choice, slots 1 and 10, which hold a weapon and a charm, and two
    // numbers outside the slots altogether.
    for (int stray : {0, 1, 10, -3, 42}) {
        ring->amount = 1;
        equip.selRingSlot = stray;
        layer.itemUse().useItem(ring);
        const bool inRingSlot = hero.all_equipment[8] == ring || hero.all_equipment[9] == ring;
        EXPECT_TRUE(inRingSlot) << "choice " << stray;
        for (int slot : {0, 1, 10}) EXPECT_NE(hero.all_equipment[slot], ring) << "choice " << stray;
        // Empties both ring slots so that the next stray value meets the same starting point.
        hero.all_equipment[8] = hero.all_equipment[9] = nullptr;
    }
}

TEST_F(EquipmentWindowTest, WornItemShowsTheValuesWithoutItThenComesOff) {
    const Ptr<Item> helm = item(ITEM_HEAD, 4);
    const Ptr<Item> ring = item(ITEM_RING, 4);
    wear(helm, 2);
    wear(ring, 8);
    wear(ring, 9);  // two units of one ring, one in each slot
    open();

    // Slot 9 goes first, so the check after the loop can tell that taking off one unit left the
    // same ring in slot 8.
    const struct {
        int slot;
        Ptr<Item> thing;
    } cases[] = {{.slot = 9, .thing = ring}, {.slot = 2, .thing = helm}};
    for (const auto& c : cases) {
        // Worked out before the first tap, as the present values less the item's own, and then
        // used twice: for the preview and for the real values once the item is off.
        Values without = EquipmentWindow::heroValues();
        const Values own = EquipmentWindow::itemValues(*c.thing);
        for (int i = 0; i < EquipmentWindow::VALUES; ++i) without[i] -= own[i];
        // Both ring slots point to one Item, so its amount rises by one while the other slot still
        // refers to it.
        const int amount = c.thing->amount;
        tapSlot(c.slot);
        EXPECT_EQ(equip.selItem, wornIcon(c.slot));
        EXPECT_EQ(equip.equip_glow_one->parent(), wornIcon(c.slot).get());
        EXPECT_EQ(shown(), without) << "slot " << c.slot;
        game.sound().clearPlays();
        tapSlot(c.slot);
        EXPECT_EQ(game.playsOf(SE_UNEQUIP), 1);
        EXPECT_FALSE(hero.all_equipment[c.slot]);
        EXPECT_FALSE(wornIcon(c.slot)) << "the slot shows its empty picture again";
        EXPECT_EQ(EquipmentWindow::heroValues(), without);
        EXPECT_EQ(c.thing->amount, amount + 1);
        EXPECT_FALSE(equip.selItem);
        EXPECT_EQ(equip.equip_glow_one->parent(), nullptr) << "the frame outlives the icon it sat on";
        EXPECT_EQ(comparisonsShown(), 0);
    }
    EXPECT_EQ(hero.all_equipment[8], ring) << "the other unit stays worn";
}

TEST_F(EquipmentWindowTest, TakingOffAMaxHpItemLowersHpAndTheHudAtOnce) {
    const Ptr<Item> vest = item(ITEM_BODY, 1);
    // Changing a copy leaves the catalogue's vest as it is for everything else that reads it.
    Item sturdy = *vest;  // a piece of gear that gives maximum HP
    sturdy.maxHP = 120;
    const auto piece = std::make_shared<Item>(sturdy);
    wear(piece, 3);
    // Only a hero at full health shows the lowering: with 220 of 220, losing 120 from the maximum
    // must bring hp down to 100 as well.
    hero.hp = hero.maxHP;
    const int lowered = hero.maxHP - 120;
    open();
    tapSlot(3);
    tapSlot(3);
    EXPECT_EQ(hero.maxHP, lowered);
    EXPECT_EQ(hero.hp, lowered);
    EXPECT_EQ(layer.hud().hero_hp_text->text(), std::to_string(lowered) + "/" + std::to_string(lowered));
}

TEST_F(EquipmentWindowTest, ComparisonShowsOnlyTheValuesThatChange) {
    const Ptr<Item> worn = item(ITEM_BOOTS, 1);
    wear(worn, 7);
    // Being a separate object with another _id, the twin is a real replacement, yet each of its
    // differences comes to zero.
    auto twin = std::make_shared<Item>(*worn);  // the same values as what the slot holds
    twin->_id = 99;
    auto healthOnly = std::make_shared<Item>(*item(ITEM_LEGS, 1));
    // With these four cleared, only the two maximums differ, and they have no field in the
    // comparison.
    for (int* v : {&healthOnly->att, &healthOnly->def, &healthOnly->intel, &healthOnly->agi}) *v = 0;
    healthOnly->maxHP = 40;
    healthOnly->maxMP = 5;
    open();
    const struct {
        const char* name;
        Ptr<Item> thing;
    } cases[] = {
        {.name = "equal to the worn item", .thing = twin},          {.name = "MaxHP and MaxMP only", .thing = healthOnly},
        {.name = "the Escape Wings", .thing = item(ITEM_WINGS, 1)}, {.name = "an eye", .thing = item(ITEM_EYE, 3)},
        {.name = "a potion", .thing = item(ITEM_CONSUMABLE, 1)},
    };
    for (const auto& c : cases) {
        layer.itemWinSelectItem(c.thing);
        EXPECT_EQ(comparisonsShown(), 0) << c.name;
        // The item's details still appear, which shows that the selection worked and only the
        // comparison stayed empty.
        EXPECT_TRUE(global::itemInfo->itemDetails->visible) << c.name;
        EXPECT_EQ(global::itemInfo->item_name->text(), c.thing->item_name);
    }
    // A better weapon shows in green, a worse one in red.
    wear(item(ITEM_WEAPON, 5), 1);
    layer.itemWinSelectItem(item(ITEM_WEAPON, 1));
    EXPECT_EQ(equip.newValueTexts[0]->format().color, EquipmentWindow::LOWER);
    // With the slot emptied, weapon 5 is compared with nothing, so its value counts as a gain.
    hero.all_equipment[1] = nullptr;
    layer.itemWinSelectItem(item(ITEM_WEAPON, 5));
    EXPECT_EQ(equip.newValueTexts[0]->format().color, EquipmentWindow::HIGHER);
}

TEST_F(EquipmentWindowTest, RebuildingTheSlotsClearsEveryHolderAndDropsTheSelection) {
    wear(item(ITEM_HANDS, 2), 5);
    wear(item(ITEM_CHARM, 3), 10);
    open();
    tapSlot(5);
    ASSERT_TRUE(equip.selItem);
    // Gear taken off elsewhere (the quest's reset, a test) leaves no stale icon behind.
    hero.removeItemStats(*hero.all_equipment[5]);
    // The line above reads the item through this slot, so the slot may be cleared only after it.
    hero.all_equipment[5] = nullptr;
    // Direct writes to the hero do not reach the window; this call rebuilds the icons from
    // all_equipment.
    equip.updateEquippedItems();
    EXPECT_FALSE(wornIcon(5));
    EXPECT_TRUE(wornIcon(10));
    EXPECT_FALSE(equip.selItem);
    EXPECT_EQ(equip.equip_glow_one->parent(), nullptr);
    tapSlot(10);
    EXPECT_EQ(equip.selItem, wornIcon(10)) << "the next tap on a worn item is a first tap";
    // Had the old selection survived, the tap could have counted as a second one and taken the
    // charm off.
    EXPECT_TRUE(hero.all_equipment[10]);
}

TEST_F(EquipmentWindowTest, EmptySlotsTakeNoTapsUnlessARingWaits) {
    open();
    game.sound().clearPlays();
    // No ring is selected, so slots 8 and 9 must ignore taps just like the others.
    for (int slot : {1, 2, 7, 10, 8, 9}) tapSlot(slot);
    EXPECT_EQ(game.playsOf(SE_BUTTON_CLICK), 0);
    EXPECT_EQ(equip.selRingSlot, 0);
    EXPECT_EQ(comparisonsShown(), 0);
}

}  // namespace
