#pragma once
#include <string>

#include "platform/DisplayObject.h"
#include "platform/TextField.h"

// The effects shown over the hero's cell on the dungeon view: the heal and wings animations
// and the rising "Not Enough MP!". The window manager owns one; the quest's frame loop steps
// each while its flag is up.
class HeroEffects {
public:
    HeroEffects();

    void createNotEnoughMP();
    // A heal during another starts the animation over from the hero's present cell.
    void startHealAnimation();
    void updateItemAnimation();
    void notEnoughMP();
    void updateNEMP();
    void startWingsAnimation();
    // Steps the wings; true on the step they lift off, where the escape's fade begins.
    bool updateWingsAnimation();

    bool update_item_animation = false;
    Ptr<pf::DisplayObject> item_animation;
    int item_animation_frame = 0;
    bool update_NEMP = false;
    Ptr<pf::TextField> NEMP;
    int NEMP_timer = 0;
    bool update_wings_animation = false;
    Ptr<pf::DisplayObject> wings_animation;
    int wings_animation_frame = 0;

private:
    // One cell of a 45 by 45 animation sheet, shown through its clipping window.
    static void showCell(pf::DisplayObject& sheet, int cell);
    static Ptr<pf::DisplayObject> animationOverHero(const std::string& sheet);
};
