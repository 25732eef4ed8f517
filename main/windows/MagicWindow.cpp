#include "windows/MagicWindow.h"

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/GameSpells.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "windows/SpellIcon.h"
#include "windows/WindowClass.h"

namespace {

constexpr double STRIKE_X = 45;
constexpr double HEAL_X = 0;
constexpr double FIRST_HEAL_Y = 10;

Ptr<Spell> spellOf(int id) { return global::game_spells ? global::game_spells->find(id) : nullptr; }

}  // namespace

MagicWindow::MagicWindow() {
    magics = WindowClass::newWindow(PANEL_WIDTH, 0, PANEL_WIDTH, hei - 32);
    addChild(magics);
    auto column = std::make_shared<pf::Container>();
    column->x = 10;
    column->y = 18;
    magics->addChild(column);
    for (int k = 1; k <= SLOTS; ++k) {
        auto slot = std::make_shared<pf::Container>();
        // Strikes down the right in steps of 55, heals down the left in steps of 65.
        const bool heal = k >= SPELL_MINOR_HEAL;
        slot->x = heal ? HEAL_X : STRIKE_X;
        slot->y = heal ? FIRST_HEAL_Y + HEAL_SPACING * (k - SPELL_MINOR_HEAL) : SPACING * (k - 1);
        if (const Ptr<Spell> spell = spellOf(k)) {
            auto placeholder = std::make_shared<SpellIcon>(spell, true, false);
            placeholder->alpha = PLACEHOLDER_ALPHA;
            placeholder->mouseEnabled = false;
            slot->addChild(placeholder);
        }
        holders[k] = slot;
        column->addChild(slot);
    }
    // Under the panel, its right edge where the open panel's right edge lies.
    button = assets::AssetLibrary::instance().clip("magicButton");
    button->gotoAndStop(1);
    button->x = PANEL_WIDTH - button->width();
    button->y = hei - 32;
    button->mouseChildren = false;
    button->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { buttonTap(); });
    addChild(button);
    update();
}

void MagicWindow::show() {
    SLIDE.slide(magics, *button, true);
    magicsShowing = true;
}

void MagicWindow::hide() {
    SLIDE.slide(magics, *button, false);
    magicsShowing = false;
}

void MagicWindow::update() {
    for (int k = 1; k <= SLOTS; ++k) {
        pf::Container& slot = *holders[k];
        if (slot.numChildren() > 1) slot.removeChildren(1);
        const Ptr<Spell> spell = spellOf(k);
        if (!spell || spell->amount <= 0) continue;
        auto icon = std::make_shared<SpellIcon>(spell, true, true);
        icon->addEventListener(pf::PointerEventType::Click, [this, spell](pf::PointerEvent&) { spellTap(spell); });
        slot.addChild(icon);
    }
}

void MagicWindow::buttonTap() {
    if (!SlidingPanel::toggleTapCounts()) return;
    if (magicsShowing)
        hide();
    else
        show();
}

void MagicWindow::spellTap(const Ptr<Spell>& spell) {
    WindowClass* layer = global::windows.get();
    // Sliding away under a window that opened, the list takes no more taps.
    if (layer == nullptr || layer->uiDisabled) return;
    if (global::audio) global::audio->play_se(SE_ARROW_CLICK);
    layer->useSpell(spell);
    update();
}
