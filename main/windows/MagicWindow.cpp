/*
 * Builds the panel and its toggle, then supplies the three overrides that place a slot, draw its
 * faded spell and draw the tappable icon of an owned one. Spells are looked up by id in the global
 * table, and a tap hands the record to the layer's item use.
 */
#include "windows/MagicWindow.h"

#include "core/GameSpells.h"
#include "core/global.h"
#include "windows/SpellIcon.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

constexpr double STRIKE_X = 45;
constexpr double HEAL_X = 0;
constexpr double FIRST_HEAL_Y = 10;

// Null while the spell table does not exist, so both icon makers test the result.
Ptr<Spell> spellOf(int id) { return global::game_spells ? global::game_spells->find(id) : nullptr; }

}  // namespace

MagicWindow::MagicWindow() : SlidingBar(pf::TweenProperty::X, PANEL_WIDTH, SLOTS) {
    magics = windowkit::newWindow(PANEL_WIDTH, 0, PANEL_WIDTH, hei - 32);
    addChild(magics);
    auto column = std::make_shared<pf::Container>();
    column->x = 10;
    column->y = 18;
    magics->addChild(column);
    buildSlots(*column);
    // Under the panel, its right edge where the open panel's right edge lies.
    button = makeToggle("magicButton");
    button->x = PANEL_WIDTH - button->width();
    button->y = hei - 32;
    addChild(button);
    update();
}

// Strikes down the right in steps of 55, heals down the left in steps of 65.
void MagicWindow::placeSlot(pf::Container& slot, int id) const {
    // Strike ids count from 1: id 1 stands at y 0, id 4 at 165. The heals stand at 10, 75 and 140.
    const bool heal = id >= SPELL_MINOR_HEAL;
    slot.x = heal ? HEAL_X : STRIKE_X;
    slot.y = heal ? FIRST_HEAL_Y + HEAL_SPACING * (id - SPELL_MINOR_HEAL) : SPACING * (id - 1);
}

Ptr<pf::DisplayObject> MagicWindow::placeholderIcon(int id) const {
    const Ptr<Spell> spell = spellOf(id);
    return spell ? std::make_shared<SpellIcon>(spell, true, false) : nullptr;
}

Ptr<pf::DisplayObject> MagicWindow::heldIcon(int id) {
    const Ptr<Spell> spell = spellOf(id);
    // A spell with none left gets no tappable icon.
    if (!spell || spell->amount <= 0) return nullptr;
    auto icon = std::make_shared<SpellIcon>(spell, true, true);
    icon->addEventListener(pf::PointerEventType::Click, [this, spell](pf::PointerEvent&) {
        slotTap(true, [spell](WindowClass& layer) { layer.itemUse().useSpell(spell); });
    });
    return icon;
}
