// Where the in-quest layer puts its parts on the device screen. The quest start and every
// resize lay it out by the same rules, so a window that changes shape in mid-quest (a desktop
// resize, a phone turned on its side) keeps the HUD, the buttons and every window on it.
#include <cmath>

#include "core/global.h"
#include "platform/Tweener.h"
#include "windows/EquipmentWindow.h"
#include "windows/ItemWindow.h"
#include "windows/MagicWindow.h"
#include "windows/MenuWindow.h"
#include "windows/PotionWindow.h"
#include "windows/ShopWindow.h"
#include "windows/TreasureWindow.h"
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

double WindowClass::rightGroupX(bool away) const { return away ? layerWidth() : layerWidth() - RIGHT_GROUP_WIDTH; }
double WindowClass::leftGroupX(bool away) { return away ? LEFT_GROUP_AWAY : 0; }
double WindowClass::bottomGroupY(bool away) const { return away ? layerHeight() : layerHeight() - BOTTOM_GROUP_HEIGHT; }

void WindowClass::layOut() {
    placeOnScreen();
    // Panels hide by sliding past the screen's edges; the layer is cut to the screen so
    // nothing slid out shows, or takes a tap, in a margin the device has beyond it.
    scrollRect = pf::Rect{0, 0, layerWidth(), layerHeight()};
    // The quick sale paints the shade to the device while it shows it.
    if (black && !black->parent()) {
        black->graphics.clear();
        black->graphics.beginFill(0x000000, 1);
        black->graphics.drawRect(0, 0, layerWidth(), layerHeight());
        black->graphics.endFill();
    }
    placeTopBar();
    placeGroups();
    placeWindows();
    placeFloorText();
    placeGold();
    laidOutWidth_ = layerWidth();
    laidOutHeight_ = layerHeight();
}

void WindowClass::placeOnScreen() {
    if (!global::game_stage) return;
    const pf::Container& stage = *global::game_stage;
    const double scale = stage.scaleX > 0 ? stage.scaleX : 1;
    x = -global::SCREEN_LEFT / scale;
    y = -stage.y / scale;
}

void WindowClass::placeTopBar() {
    if (!top_shade_) return;
    pf::Graphics& g = top_shade_->graphics;
    g.clear();
    g.beginGradientFill({{.rgb = 0x000000, .alpha = 0.4, .ratio = 50}, {.rgb = 0x000000, .alpha = 0, .ratio = 255}}, M_PI / 2,
                        pf::Rect{0, 0, layerWidth(), TOP_BAR_HEIGHT});
    g.drawRect(0, 0, layerWidth(), TOP_BAR_HEIGHT);
    g.endFill();
}

void WindowClass::placeFloorText() {
    if (floor_text) floor_text->x = layerWidth() / 2 - floor_text->width() / 2;
}

void WindowClass::placeGold() {
    if (!gold_text || !gold_icon) return;
    gold_text->x = layerWidth() - gold_text->width();
    gold_icon->x = gold_text->x - gold_icon->width() - 2;
    if (gold_in_shop && gold_in_shop->parent()) fitGoldPlate();
}

void WindowClass::placeGroups() {
    if (!uiButtonsLeft || !uiButtonsBottom || !uiButtonsRight) return;
    const double w = layerWidth(), h = layerHeight();
    const bool first = laidOutWidth_ <= 0;
    const double widened = first ? 0 : w - laidOutWidth_;
    const double heightened = first ? 0 : h - laidOutHeight_;
    keepGroupAt(*uiButtonsLeft, TweenProperty::X, leftGroupX(uiDisabled), 0);
    keepGroupAt(*uiButtonsBottom, TweenProperty::Y, bottomGroupY(uiDisabled), heightened);
    keepGroupAt(*uiButtonsRight, TweenProperty::X, rightGroupX(uiDisabled), widened);

    menuButton->y = h - 55;
    zOut->y = h - 120;
    zIn->y = h - 160;
    potionWindow->x = w / 2 - potionWindow->wid / 2.0 - 20;
    invButton->y = h - 95;
    magicWindow->y = h / 2 - magicWindow->hei / 2.0 - 40;
}

void WindowClass::centre(const Ptr<pf::Container>& window, int width, int height) {
    centredWindows_.push_back({.window = window, .width = width, .height = height});
    window->x = static_cast<int>(layerWidth() / 2 - width / 2.0);
    window->y = static_cast<int>(layerHeight() / 2 - height / 2.0);
}

void WindowClass::placeWindows() {
    const double w = layerWidth(), h = layerHeight();
    for (const CentredWindow& c : centredWindows_) {
        c.window->x = static_cast<int>(w / 2 - c.width / 2.0);
        c.window->y = static_cast<int>(h / 2 - c.height / 2.0);
    }
    messages_.placeAll();
    if (treasureWindow) treasureWindow->x = w / 2 - TreasureWindow::WIDTH / 2.0;
    if (item_window) {
        item_window->x = w / 2 - 260;
        item_window->y = h - 150;
    }
    if (equip_window) equip_window->x = w / 2 - EquipmentWindow::WIDTH / 2.0;
    if (shop_window) {
        shop_window->x = w / 2 - 250;
        shop_window->placeJunkWindow();
        // The gold lifted onto the shop keeps its place on the layer.
        if (gold_in_shop && gold_in_shop->parent()) gold_in_shop->x = -shop_window->x;
    }
    if (menu_window) {
        menu_window->x = w / 2 - MenuWindow::WIDTH / 2.0;
        menu_window->y = h / 2 - MenuWindow::HEIGHT / 2.0;
        if (menu_window->endWindow) menu_window->placeEndWindow();
    }
}
