// Where the HUD's parts stand on the layer: the top bar across the screen's width, the floor
// in its middle, the gold at its right end, and the button groups along the edges.
#include <cmath>

#include "platform/Tweener.h"
#include "windows/Hud.h"
#include "windows/MagicWindow.h"
#include "windows/PotionWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

using namespace windowkit;
using pf::TweenProperty;

namespace {

constexpr double TOP_BAR_HEIGHT = 40;
constexpr double RIGHT_GROUP_WIDTH = 95;
constexpr double LEFT_GROUP_AWAY = -100;
constexpr double BOTTOM_GROUP_HEIGHT = 70;

double& axisOf(pf::DisplayObject& object, TweenProperty axis) { return axis == TweenProperty::X ? object.x : object.y; }

// A group at rest goes to its place; one sliding goes on sliding, between ends moved by as
// much as its place moved, so it lands where the new screen wants it.
void keepGroupAt(pf::Container& group, TweenProperty axis, double place, double moved) {
    if (pf::tweens().shift(&group, axis, moved))
        axisOf(group, axis) += moved;
    else
        axisOf(group, axis) = place;
}

}  // namespace

double Hud::rightGroupX(bool away) { return away ? layerWidth() : layerWidth() - RIGHT_GROUP_WIDTH; }
double Hud::leftGroupX(bool away) { return away ? LEFT_GROUP_AWAY : 0; }
double Hud::bottomGroupY(bool away) { return away ? layerHeight() : layerHeight() - BOTTOM_GROUP_HEIGHT; }

void Hud::placeTopBar() {
    if (!topShade_) return;
    pf::Graphics& g = topShade_->graphics;
    g.clear();
    g.beginGradientFill({{.rgb = 0x000000, .alpha = 0.4, .ratio = 50}, {.rgb = 0x000000, .alpha = 0, .ratio = 255}}, M_PI / 2,
                        pf::Rect{0, 0, layerWidth(), TOP_BAR_HEIGHT});
    g.drawRect(0, 0, layerWidth(), TOP_BAR_HEIGHT);
    g.endFill();
}

void Hud::placeFloorText() {
    if (floor_text) floor_text->x = layerWidth() / 2 - floor_text->width() / 2;
}

void Hud::placeGold() {
    if (!gold_text || !gold_icon) return;
    gold_text->x = layerWidth() - gold_text->width();
    gold_icon->x = gold_text->x - gold_icon->width() - 2;
    if (goldInShop && goldInShop->parent()) fitGoldPlate();
}

void Hud::placeGroups(double laidOutWidth, double laidOutHeight) {
    if (!uiButtonsLeft || !uiButtonsBottom || !uiButtonsRight) return;
    const double w = layerWidth(), h = layerHeight();
    const bool first = laidOutWidth <= 0;
    const double widened = first ? 0 : w - laidOutWidth;
    const double heightened = first ? 0 : h - laidOutHeight;
    keepGroupAt(*uiButtonsLeft, TweenProperty::X, leftGroupX(uiDisabled), 0);
    keepGroupAt(*uiButtonsBottom, TweenProperty::Y, bottomGroupY(uiDisabled), heightened);
    keepGroupAt(*uiButtonsRight, TweenProperty::X, rightGroupX(uiDisabled), widened);

    menuButton->y = h - 55;
    zOut->y = h - 120;
    zIn->y = h - 160;
    layer_.potionWindow->x = w / 2 - layer_.potionWindow->wid / 2.0 - 20;
    invButton->y = h - 95;
    layer_.magicWindow->y = h / 2 - layer_.magicWindow->hei / 2.0 - 40;
}
