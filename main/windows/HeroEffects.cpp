/*
 * Places sheet animations and a rising text at the hero's cell on the dungeon floor and moves them
 * on by one step per call. A start method sets the object's position, zeroes its counter and
 * raises its update flag; the matching update method advances it until the counter reaches its
 * end, then takes the object off its parent and lowers the flag. The update methods don't test the
 * flag, so the caller must. createNotEnoughMP has to run before notEnoughMP, which uses the text
 * field unchecked.
 */
#include "windows/HeroEffects.h"

#include "assets/ui/UiPictures.h"
#include "core/SoundIds.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "platform/Container.h"
#include "windows/WindowKit.h"

namespace {

using namespace windowkit;

constexpr int ANIMATION_CELL = assets::ui::EFFECT_CELL;
constexpr int ANIMATION_COLUMNS = assets::ui::EFFECT_COLUMNS;
constexpr int NEMP_FRAMES = 40;
constexpr int WINGS_LIFT_OFF_CELL = 12;  // the cell where the wings lift off

}  // namespace

HeroEffects::HeroEffects() : item_animation(std::make_shared<pf::Container>()) {}

void HeroEffects::createNotEnoughMP() {
    NEMP = averiaTextField("Not Enough MP!", 12, 0xFFFFFF);
    NEMP->setWidth(NEMP->textWidth() + 4);
    NEMP->setHeight(14);
    NEMP->mouseEnabled = false;
}

void HeroEffects::showCell(pf::DisplayObject& sheet, int cell) {
    // Cells run row by row from 0: with cells of 45 and, say, 5 columns, cell 7 is column 2, row
    // 1, so the window starts at 90, 45.
    sheet.scrollRect = pf::Rect{static_cast<double>(ANIMATION_CELL * (cell % ANIMATION_COLUMNS)),
                                static_cast<double>(ANIMATION_CELL * (cell / ANIMATION_COLUMNS)), ANIMATION_CELL, ANIMATION_CELL};
}

Ptr<pf::DisplayObject> HeroEffects::animationOverHero(const std::string& sheet) {
    auto picture = library().bitmap(sheet);
    // Grid position 1 maps to 0, hence the minus one. The place is taken once, so the picture does
    // not follow a hero who moves on.
    picture->x = Hero::CELL * (global::hero->grid_x - 1) - 5;
    picture->y = Hero::CELL * (global::hero->grid_y - 1) + 10;
    picture->mouseEnabled = false;
    showCell(*picture, 0);
    if (global::floorHolder) global::floorHolder->addChild(picture);
    return picture;
}

void HeroEffects::startHealAnimation() {
    // The member is about to be overwritten, and with it the handle by which an unfinished
    // animation could be taken off the floor.
    if (global::floorHolder && item_animation) global::floorHolder->removeChild(item_animation.get());
    item_animation = animationOverHero("healframes");
    update_item_animation = true;
    playSe(SE_HEAL);
    item_animation_frame = 0;
}

void HeroEffects::updateItemAnimation() {
    // Tested before drawing, so the last cell stays up for a full step and the call after it
    // removes the picture.
    if (item_animation_frame == assets::ui::HEAL_CELLS) {
        item_animation->removeFromParent();
        update_item_animation = false;
        return;
    }
    showCell(*item_animation, item_animation_frame++);
}

void HeroEffects::notEnoughMP() {
    NEMP->x = Hero::CELL * (global::hero->grid_x - 1) + 17 - NEMP->width() / 2;
    NEMP->y = Hero::CELL * (global::hero->grid_y - 1) - 10;
    NEMP->alpha = 1;
    NEMP_timer = 0;
    if (global::floorHolder) global::floorHolder->addChild(NEMP);
    update_NEMP = true;
}

void HeroEffects::updateNEMP() {
    NEMP->y -= 1;
    // The cast keeps the division from truncating: at timer 10 alpha is 30 / 40 = 0.75. It reaches
    // 0 at timer 40, the 41st call, which also removes the text.
    NEMP->alpha = static_cast<double>(NEMP_FRAMES - NEMP_timer) / NEMP_FRAMES;
    if (NEMP_timer == NEMP_FRAMES) {
        NEMP->removeFromParent();
        update_NEMP = false;
    }
    ++NEMP_timer;
}

void HeroEffects::startWingsAnimation() {
    wings_animation = animationOverHero("wingsframes");
    update_wings_animation = true;
    wings_animation_frame = 0;
}

bool HeroEffects::updateWingsAnimation() {
    if (wings_animation_frame == assets::ui::WINGS_CELLS) {
        wings_animation->removeFromParent();
        update_wings_animation = false;
        return false;
    }
    showCell(*wings_animation, wings_animation_frame++);
    // The counter has already moved on, so this is true on the twelfth call, the one that showed
    // cell 11, and only once per run.
    return wings_animation_frame == WINGS_LIFT_OFF_CELL;
}
