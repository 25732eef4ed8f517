// Where the in-quest layer puts its parts on the device screen. The quest start and every
// resize lay it out by the same rules, so a window that changes shape in mid-quest (a desktop
// resize, a phone turned on its side) keeps the HUD, the buttons and every window on it.
#include "core/global.h"
#include "windows/EquipmentWindow.h"
#include "windows/ItemWindow.h"
#include "windows/MenuWindow.h"
#include "windows/ShopWindow.h"
#include "windows/TreasureWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

using namespace windowkit;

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
    hud_.placeTopBar();
    hud_.placeGroups(laidOutWidth_, laidOutHeight_);
    placeWindows();
    hud_.placeFloorText();
    hud_.placeGold();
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
        if (hud_.goldInShop && hud_.goldInShop->parent()) hud_.goldInShop->x = -shop_window->x;
    }
    if (menu_window) {
        menu_window->x = w / 2 - MenuWindow::WIDTH / 2.0;
        menu_window->y = h / 2 - MenuWindow::HEIGHT / 2.0;
        if (menu_window->endWindow) menu_window->placeEndWindow();
    }
}
