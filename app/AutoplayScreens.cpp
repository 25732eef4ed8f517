// The player bot's use of the potion bar, the spell list, the equipment screen, the merchant's
// shop and the Escape Wings' prompt.
#include <algorithm>

#include "app/Autoplay.h"
#include "app/BotGear.h"
#include "app/FightForecast.h"
#include "battle/Battle.h"
#include "core/Enemy.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/Item.h"
#include "core/Spell.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/Stage.h"
#include "windows/EquipmentWindow.h"
#include "windows/ItemIcon.h"
#include "windows/ItemScrollIcon.h"
#include "windows/ItemScroller.h"
#include "windows/ItemWindow.h"
#include "windows/MagicWindow.h"
#include "windows/PotionWindow.h"
#include "windows/ShopWindow.h"
#include "windows/WindowClass.h"

namespace app {
namespace {

// Both screen handlers count a call before they compare, so 40 taps go through and the next call
// closes the window. Setting the counter to this limit by hand therefore means "close on the next
// call".
constexpr int SCREEN_TAP_LIMIT = 40;  // taps on one window before the bot closes it regardless
constexpr int FIRST_HEAL = 5;         // spell ids 5 to 7 heal, 1 to 4 strike
constexpr int STRIKES = 4;

// A maximum of zero or less counts as full, so the low-HP checks built on this stay quiet instead
// of dividing by zero.
double share(int value, int max) { return max > 0 ? static_cast<double>(value) / max : 1; }

// The id is the index into the spell table. Null stands for a missing table, an id out of range,
// an empty entry or an amount of zero, so callers need just one test.
Ptr<Spell> ownedSpell(int id) {
    if (!global::game_spells) return nullptr;
    const auto& spells = global::game_spells->_spells;
    if (id <= 0 || static_cast<std::size_t>(id) >= spells.size()) return nullptr;
    return spells[static_cast<std::size_t>(id)] && spells[static_cast<std::size_t>(id)]->amount > 0
               ? spells[static_cast<std::size_t>(id)]
               : nullptr;
}

// The foe's elemental defence against a strike spell: a strike's id is its element's code.
int foeDefenceAgainst(const Enemy& foe, int strikeId) { return foe.elemDef[static_cast<Element>(strikeId)]; }

}  // namespace

std::int64_t Autoplay::healingByMagic() const {
    const Hero* hero = global::hero.get();
    if (!hero) return 0;
    std::int64_t best = 0;
    for (int id = FIRST_HEAL; id <= FIRST_HEAL + 2; ++id) {
        if (const Ptr<Spell> spell = ownedSpell(id); spell && spell->mp_cost > 0) {
            // Integer division counts whole casts: with 25 MP, a cost of 10 and 30 HP a cast, this
            // is 2 * 30 = 60. The best single heal is taken, not the sum, because the heals all
            // draw on the same MP. The cast to 64 bits comes before the product so that it cannot
            // overflow an int.
            best = std::max(best, static_cast<std::int64_t>(hero->mp / spell->mp_cost) * spell->hp_recover);
        }
    }
    return best;
}

bool Autoplay::drinkIfLow(pf::Stage& stage) {
    const Ptr<Hero>& hero = global::hero;
    WindowClass* windows = global::windows.get();
    if (!hero || !windows || !windows->potionWindow || !global::game_items || windows->hud().uiDisabled) return false;
    // On the map a potion waits until HP is under 35%, while castHealIfLow already acts under 70%,
    // so MP is spent first there. In battle both start under 40%, and beforeFrame asks for the
    // potion first.
    if (share(hero->hp, hero->maxHP) >= (global::battle ? 0.4 : 0.35)) return false;
    PotionWindow& potions = *windows->potionWindow;
    // The smallest potion that the missing HP takes whole, else the largest held.
    int best = 0;
    const int missing = hero->maxHP - hero->hp;
    const auto& table = global::game_items->all_items[ITEM_CONSUMABLE];
    // The id indexes both the item table and the bar's holders, so the loop stops at the shorter
    // one. Index 0 is left out because best uses 0 for "none yet".
    for (std::size_t id = 1; id < table.size() && id < potions.holders.size(); ++id) {
        const Ptr<Item>& potion = table[id];
        if (!potion || potion->amount <= 0 || potion->hp_recover <= 0) continue;
        const Ptr<Item>& chosen = table[static_cast<std::size_t>(best)];
        // This settles on the largest recovery that fits the missing HP, or on the smallest one
        // held if none fits. With 70 HP missing, potions of 100, 50 and 60 are chosen in turn and
        // 60 stays; with just 200 and 100 held, 100 wins. The test for 0 must come first, since
        // chosen then refers to entry 0, which may be null.
        if (best == 0 || (potion->hp_recover <= missing && potion->hp_recover > chosen->hp_recover) ||
            (chosen->hp_recover > missing && potion->hp_recover < chosen->hp_recover)) {
            best = static_cast<int>(id);
        }
    }
    if (best == 0) return false;
    // A closed bar costs one tap to open. The potion itself is tapped on a later call, which works
    // out the choice again from the HP at that time.
    if (!potions.potionsShowing) return potions.button && tapObject(stage, *potions.button);
    const auto& holder = potions.holders[static_cast<std::size_t>(best)];
    return holder && tapObject(stage, *holder);
}

// Needs up to two calls, like the potion bar: one opens the spell list, a later one taps the
// spell. True means just that a tap was made, not that the spell was cast. The id goes straight in
// as an index, and the callers here pass 1 to 7.
bool Autoplay::castSpell(pf::Stage& stage, int id) {
    WindowClass* windows = global::windows.get();
    if (!windows || !windows->magicWindow || windows->hud().uiDisabled) return false;
    MagicWindow& magic = *windows->magicWindow;
    if (!magic.magicsShowing) return magic.button && tapObject(stage, *magic.button);
    const auto& holder = magic.holders[static_cast<std::size_t>(id)];
    return holder && tapObject(stage, *holder);
}

bool Autoplay::castHealIfLow(pf::Stage& stage) {
    const Ptr<Hero>& hero = global::hero;
    if (!hero || global::casting) return false;
    const double left = share(hero->hp, hero->maxHP);
    if (left >= (global::battle ? 0.4 : 0.7)) return false;
    const int missing = hero->maxHP - hero->hp;
    // The strongest heal the MP pays for whose gain the missing HP takes whole.
    for (int id = FIRST_HEAL + 2; id >= FIRST_HEAL; --id) {
        const Ptr<Spell> spell = ownedSpell(id);
        if (!spell || ItemUse::spellCost(*spell) > hero->mp) continue;
        // The first heal is exempt, so a wounded hero can still be healed when each one would
        // overshoot. With 50 HP missing and heals of 30, 60 and 100 for ids 5 to 7, ids 7 and 6
        // are passed over and 5 is cast.
        if (spell->hp_recover > missing && id > FIRST_HEAL) continue;
        return castSpell(stage, id);
    }
    return false;
}

bool Autoplay::strike(pf::Stage& stage) {
    const Ptr<Hero>& hero = global::hero;
    const Ptr<Battle>& fight = global::battle_instance;
    if (!hero || !fight || !fight->enemy_ref || global::casting || fight->battle_over) return false;
    const FightForecast f = FightForecast::of(*hero, *fight->enemy_ref);
    if (fight->enemy_hp <= f.heroHit) return false;  // the next plain hit ends it anyway
    // MP kept back for a heal when one is owned.
    int reserve = 0;
    for (int id = FIRST_HEAL; id <= FIRST_HEAL + 2; ++id) {
        if (const Ptr<Spell> heal = ownedSpell(id)) reserve = std::max(reserve, ItemUse::spellCost(*heal));
    }
    int best = 0, bestDefence = 1 << 30;
    for (int id = 1; id <= STRIKES; ++id) {
        const Ptr<Spell> spell = ownedSpell(id);
        // The reserve is the cost of the dearest heal owned. With 30 MP and a heal at 12, a strike
        // costing 20 is skipped because 32 is more than 30, while one costing 18 may still be
        // cast.
        if (!spell || ItemUse::spellCost(*spell) + reserve > hero->mp) continue;
        const int defence = foeDefenceAgainst(*fight->enemy_ref, id);
        // The lowest defence wins, and a foe with 100 or more against an element rules that strike
        // out. For defences of 20, 0, 100 and 0 the choice is id 2, as an equal value does not
        // replace an earlier one.
        if (defence < bestDefence && defence < 100) {
            bestDefence = defence;
            best = id;
        }
    }
    return best > 0 && castSpell(stage, best);
}

bool Autoplay::questLooksLost() const {
    const Hero* hero = global::hero.get();
    if (!hero) return false;
    // All three must hold: HP under 30%, no healing potion left, and too little MP to get back to
    // half. With 50 of 200 HP and 40 HP of healing by magic, 90 is under 100 and the quest counts
    // as lost.
    return share(hero->hp, hero->maxHP) < 0.3 && BotGear::potionHealing() == 0 && hero->hp + healingByMagic() < hero->maxHP * 0.5;
}

bool Autoplay::openPack(pf::Stage& stage) {
    WindowClass* windows = global::windows.get();
    if (!windows || windows->hud().uiDisabled || !windows->hud().inventoryButton()) return false;
    screenActions_ = 0;
    return tapObject(stage, *windows->hud().inventoryButton());
}

bool Autoplay::pickFromList(pf::Stage& stage, ItemScroller& list, const std::shared_ptr<Item>& item, bool& used) {
    used = false;
    for (std::size_t i = 0; i < list.currentItems.size(); ++i) {
        const auto icon = std::dynamic_pointer_cast<ItemIcon>(list.currentItems[i]);
        if (!icon || icon->_item != item) continue;
        // No point of the icon takes a tap, so the list has to move first. The hold lasts three
        // frames, during which beforeFrame does nothing else, and the next call checks the icon
        // again.
        if (!hitPoint(stage, *icon)) {
            // Out of the view: hold the arrow toward it for a moment.
            const double middle = ItemScroller::FIRST_X + ItemScroller::SPACING * static_cast<double>(i) + 21;
            const bool left = middle < list.offset();
            const Ptr<pf::Clip>& arrow = left ? list.leftArrow : list.rightArrow;
            return arrow && holdObject(stage, *arrow, 3);
        }
        // Compared by identity: the tap uses the item just when this very icon is already the
        // selected one, otherwise it selects it.
        const bool selected = list.selItem && static_cast<const ItemIcon*>(list.selItem.get()) == icon.get();
        used = selected;
        return tapObject(stage, *icon);
    }
    return false;
}

// Makes at most one tap per call and works out the wanted item anew each time, so the steps of
// tab, selection, ring slot and use follow from what the window shows.
bool Autoplay::handlePack(pf::Stage& stage) {
    WindowClass* windows = global::windows.get();
    if (!windows || !windows->itemWindowsOpen() || !windows->item_window || !windows->equip_window) return false;
    ItemWindow& pack = *windows->item_window;
    EquipmentWindow& gear = *windows->equip_window;
    const std::shared_ptr<Item> want = escaping_ ? BotGear::wings() : BotGear::bestUpgrade();
    if (!want || ++screenActions_ > SCREEN_TAP_LIMIT) {
        // beforeFrame counts this down once per action on the map and opens the pack for an
        // upgrade only at zero. An escape on the wings ignores it.
        if (want) packCooldown_ = 300;  // it could not be put on: leave it a while
        if (gear.closeButton && tapObject(stage, *gear.closeButton)) return true;
        return answerWindows(stage);
    }
    const std::string& tab = ItemWindow::tabOf(*want);
    if (!pack.currentTab || pack.currentTab->name != tab) {
        for (const Ptr<pf::Clip>& clip : pack.equipTabs) {
            if (clip && clip->name == tab) return tapObject(stage, *clip);
        }
        return false;
    }
    // A ring goes into the weaker ring slot: with the ring chosen, a tap on the slot moves
    // the target there.
    if (want->_type == ITEM_RING && gear.selRingSlot != 0 && pack.itemScroller && pack.itemScroller->selItem &&
        pack.itemScroller->selItem->_item == want) {
        const int slot = BotGear::slotFor(*want);
        if (gear.selRingSlot != slot && gear.slots[static_cast<std::size_t>(slot)]) {
            return tapObject(stage, *gear.slots[static_cast<std::size_t>(slot)]);
        }
    }
    bool used = false;
    if (pack.itemScroller && pickFromList(stage, *pack.itemScroller, want, used)) return true;
    screenActions_ = SCREEN_TAP_LIMIT;  // not listed: close next time
    return true;
}

bool Autoplay::handleShop(pf::Stage& stage) {
    WindowClass* windows = global::windows.get();
    if (!windows || !windows->shopShowing() || !windows->shop_window) return false;
    ShopWindow& shop = *windows->shop_window;
    // Set as soon as the shop shows, even if nothing is bought, so that walkOn stops choosing the
    // merchant as a goal on this floor.
    shopVisited_ = true;
    const std::shared_ptr<Item> want = BotGear::bestPurchase(global::gold);
    if (!want || ++screenActions_ > SCREEN_TAP_LIMIT) {
        if (shop.closeButton && tapObject(stage, *shop.closeButton)) return true;
        return answerWindows(stage);
    }
    bool used = false;
    if (shop.itemScroller && pickFromList(stage, *shop.itemScroller, want, used)) return true;
    screenActions_ = SCREEN_TAP_LIMIT;
    return true;
}

// Has to run before answerWindows, which taps any "No" it finds and would turn down the bot's own
// escape.
bool Autoplay::handleWingsPrompt(pf::Stage& stage) {
    WindowClass* windows = global::windows.get();
    if (!windows || !windows->useWingsWin || !windows->useWingsWin->visible) return false;
    const char* answer = escaping_ ? "Yes" : "No";
    for (const auto& child : windows->useWingsWin->children()) {
        if (!child) continue;
        const auto* button = dynamic_cast<const pf::Container*>(child.get());
        if (!button) continue;
        for (const auto& part : button->children()) {
            const auto* text = dynamic_cast<const pf::TextField*>(part.get());
            // The tap goes to the child that holds the label, not to the text itself.
            if (text && text->text() == answer) return tapObject(stage, *child);
        }
    }
    return false;
}

}  // namespace app
