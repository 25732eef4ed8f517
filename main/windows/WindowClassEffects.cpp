// The effects the quest's frame loop (QuestLoop) steps: the HP blink, the heal, the wings and
// "Not Enough MP!" over the hero, and the "You found:" pop-up's countdown.
#include "assets/ui/UiPictures.h"
#include "core/SoundIds.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

using namespace windowkit;
using pf::TweenProperty;

constexpr int ANIMATION_CELL = assets::ui::EFFECT_CELL;
constexpr int ANIMATION_COLUMNS = assets::ui::EFFECT_COLUMNS;
// Serves as both the gap between blinks and the length of a fade, so one fade runs out as the next
// is due.
constexpr int HP_BLINK_FRAMES = 10;
constexpr double HP_BLINK_SHARE = 0.2;
constexpr int NEMP_FRAMES = 40;
constexpr int WINGS_FADE_CELL = 12;  // the escape's fade starts as the wings lift off

}  // namespace

// Only builds the line. It gets a parent in notEnoughMP, which hangs it on the floor holder so
// that it moves with the map.
void WindowClass::createNotEnoughMP() {
    NEMP = averiaTextField("Not Enough MP!", 12, 0xFFFFFF);
    NEMP->setWidth(NEMP->textWidth() + 4);
    NEMP->setHeight(14);
    NEMP->mouseEnabled = false;
}

void WindowClass::countDownTreasureWindow() {
    // The count is tested before it is lowered, so the close runs once, on the step from 1 to 0.
    // At 0 the call does nothing.
    if (treasureWinTime > 0 && --treasureWinTime <= 0) closeTreasureWindow();
}

void WindowClass::blinkHp() {
    if (!global::hero || !hero_hp_white) return;
    const Hero& hero = *global::hero;
    // The cast matters: whole-number division would give 0 for any HP below the maximum. With 50
    // maximum HP, 10 gives 0.2 and blinks, 11 gives 0.22 and does not.
    if (static_cast<double>(hero.hp) / hero.maxHP <= HP_BLINK_SHARE) {
        if (global::frameCount % HP_BLINK_FRAMES == 0) {
            hero_hp_white->alpha = 1;
            pf::tweens().to(hero_hp_white, HP_BLINK_FRAMES, {{TweenProperty::Alpha, 0}}, pf::Ease::EaseInQuad);
        }
    } else {
        // A blink still fading must not run on over a bar that has healed.
        pf::tweens().killTweensOf(hero_hp_white.get());
        hero_hp_white->alpha = 0;
    }
}

void WindowClass::showCell(pf::DisplayObject& sheet, int cell) {
    // Cells run left to right, then down: the remainder picks the column and the quotient the row,
    // so cell ANIMATION_COLUMNS is the first of the second row.
    sheet.scrollRect = pf::Rect{static_cast<double>(ANIMATION_CELL * (cell % ANIMATION_COLUMNS)),
                                static_cast<double>(ANIMATION_CELL * (cell / ANIMATION_COLUMNS)), ANIMATION_CELL, ANIMATION_CELL};
}

Ptr<pf::DisplayObject> WindowClass::animationOverHero(const std::string& sheet) {
    auto picture = library().bitmap(sheet);
    // Grid positions count from 1, so a hero in column 1 puts the picture at x -5. The position is
    // taken once; the picture does not follow a later step.
    picture->x = Hero::CELL * (global::hero->grid_x - 1) - 5;
    picture->y = Hero::CELL * (global::hero->grid_y - 1) + 10;
    picture->mouseEnabled = false;
    showCell(*picture, 0);
    if (global::floorHolder) global::floorHolder->addChild(picture);
    return picture;
}

void WindowClass::startHealAnimation() {
    // A heal during another starts the animation over from the hero's present cell.
    if (global::floorHolder && item_animation) global::floorHolder->removeChild(item_animation.get());
    item_animation = animationOverHero("healframes");
    update_item_animation = true;
    playSe(SE_HEAL);
    item_animation_frame = 0;
}

void WindowClass::updateItemAnimation() {
    // Tested before drawing, so the last cell, HEAL_CELLS - 1, stays up until the following update
    // takes the picture away.
    if (item_animation_frame == assets::ui::HEAL_CELLS) {
        item_animation->removeFromParent();
        update_item_animation = false;
        return;
    }
    showCell(*item_animation, item_animation_frame++);
}

// Position, opacity and timer are all set afresh, so a second call in mid-run starts the message
// over.
void WindowClass::notEnoughMP() {
    NEMP->x = Hero::CELL * (global::hero->grid_x - 1) + 17 - NEMP->width() / 2;
    NEMP->y = Hero::CELL * (global::hero->grid_y - 1) - 10;
    NEMP->alpha = 1;
    NEMP_timer = 0;
    if (global::floorHolder) global::floorHolder->addChild(NEMP);
    update_NEMP = true;
}

void WindowClass::updateNEMP() {
    NEMP->y -= 1;
    NEMP->alpha = static_cast<double>(NEMP_FRAMES - NEMP_timer) / NEMP_FRAMES;
    // The timer runs from 0 to 40 inclusive: opacity is 1 at 0, 0.5 at 20 and 0 at 40, when the
    // line is removed after rising 41 units.
    if (NEMP_timer == NEMP_FRAMES) {
        NEMP->removeFromParent();
        update_NEMP = false;
    }
    ++NEMP_timer;
}

void WindowClass::startWingsAnimation() {
    wings_animation = animationOverHero("wingsframes");
    update_wings_animation = true;
    wings_animation_frame = 0;
}

void WindowClass::updateWingsAnimation() {
    if (wings_animation_frame == assets::ui::WINGS_CELLS) {
        wings_animation->removeFromParent();
        update_wings_animation = false;
        return;
    }
    showCell(*wings_animation, wings_animation_frame++);
    // Read after the increment, so it holds on the twelfth update, just after cell 11 is shown.
    // The equality lets a run start the fade once at most.
    if (wings_animation_frame == WINGS_FADE_CELL && global::titleScreen) global::titleScreen->fadeTransition(30);
}
