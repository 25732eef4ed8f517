// The in-quest panels: the status panel, the options menu, the potion and spell pickers, the
// merchant's shop and the junk sale, each in its place on the layer; and their icons close up.
#include <algorithm>
#include <memory>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/global.h"
#include "dungeon/Monster.h"
#include "dungeon/TilesetData.h"
#include "dungeon/Treasure.h"
#include "platform/FrameDispatcher.h"
#include "platform/Shape.h"
#include "tools/gallery/QuestBoot.h"
#include "tools/gallery/SceneRegistry.h"
#include "windows/MagicWindow.h"
#include "windows/MenuWindow.h"
#include "windows/PotionWindow.h"
#include "windows/SellJunkWindow.h"
#include "windows/ShopWindow.h"
#include "windows/WindowClass.h"

namespace gallery {

namespace {

// Builds the panel scenes by booting the quest layer, setting up game state through the globals,
// opening or refreshing a panel and letting some frames pass. The order matters: bootLayer creates
// the game and sets its own floor, gold and hero values, so a scene's changes come after it, and
// before the panel call that is to show them. The icon sheet is the exception, needing no game: it
// lays library pictures out in rows, starting a new row when the next picture would pass the right
// edge. REGISTERED gives every builder its scene names and sizes.
void panelIcons(pf::Stage& stage) {
    auto& library = assets::AssetLibrary::instance();
    constexpr double SCALE = 4;
    auto back = std::make_shared<pf::Shape>();
    back->graphics.beginFill(0xf0e0b8);
    back->graphics.drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    back->graphics.endFill();
    stage.addChild(back);
    double x = 8, y = 8, rowHeight = 0;
    auto place = [&](const Ptr<pf::DisplayObject>& picture) {
        // Scaled before it is measured, because the row is laid out by the enlarged width and
        // height.
        picture->scaleX = picture->scaleY = SCALE;
        // The row breaks before the picture is placed, and y moves down by the tallest picture of
        // the finished row, so rows never overlap.
        if (x + picture->width() > stage.stageWidth()) {
            x = 8;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        picture->x = x;
        picture->y = y;
        x += picture->width() + 8;
        rowHeight = std::max(rowHeight, picture->height());
        stage.addChild(picture);
    };
    for (const char* name : {"atticon", "deficon", "inticon", "agiicon", "attfireicon", "attwatericon", "attairicon",
                             "attearthicon", "deffireicon", "defwatericon", "defairicon", "defearthicon"})
        place(library.bitmap(name));
    // Starts a new row by hand, as place breaks a row just for lack of width. Clearing rowHeight
    // keeps the old row's height from being added again at the next break.
    x = 8;
    y += rowHeight + 8;
    rowHeight = 0;
    place(library.bitmap("enemyhpmeter"));
    for (const char* name : {"bgmsymbol", "sesymbol", "mutesymbol"}) place(library.bitmap(name));
    x = 8;
    y += rowHeight + 8;
    rowHeight = 0;
    for (const char* name : {"airstrike", "earthstrike", "firestrike", "waterstrike"}) {
        // Back and symbol go into one container so that place scales and moves them together; the
        // back is added first and lies underneath.
        auto icon = std::make_shared<pf::Container>();
        icon->addChild(library.bitmap("magic_back_normal"));
        icon->addChild(library.bitmap(name));
        place(icon);
    }
    for (const char* name : {"smallheal", "medheal", "largeheal"}) {
        auto icon = std::make_shared<pf::Container>();
        icon->addChild(library.bitmap("magic_back_normal"));
        auto picture = library.bitmap(name);
        // Set inside the container, so the inset of 2 becomes 8 on the stage at SCALE 4.
        picture->x = picture->y = 2;
        icon->addChild(picture);
        place(icon);
    }
}

// Passes 12 frames by hand, since no main loop runs here, so that whatever the panels do on a
// frame is done before the still picture is drawn.
void settle() {
    for (int frame = 0; frame < 12; ++frame) pf::frames().dispatch();
}

// Both pickers open over the map with a few potions and spells, and the status panel on a
// monster seen through three eyes.
void pickersAndStatus(pf::Stage& stage) {
    WindowClass& layer = bootLayer(stage);
    GameItems& items = *global::game_items;
    items.find(ITEM_CONSUMABLE, 1)->amount = 3;
    items.find(ITEM_CONSUMABLE, 2)->amount = 1;
    // A count of two digits beside the counts of 3 and 1, to show how both widths sit on the
    // icons.
    items.find(ITEM_CONSUMABLE, 4)->amount = 12;
    for (int id : {SPELL_FIRE_STRIKE, SPELL_AIR_STRIKE, SPELL_MINOR_HEAL, SPELL_HEAL}) global::game_spells->find(id)->amount = 1;
    for (int eye : {EYE_LIFE, EYE_STRENGTH, EYE_INFERNO}) items.find(ITEM_EYE, eye)->amount = 1;
    // The windows were set up by bootLayer before these amounts were given, so they are updated
    // before being shown.
    layer.potionWindow->update();
    layer.magicWindow->update();
    layer.potionWindow->show();
    layer.magicWindow->show();
    // Static so that it outlives this function, as the stage is drawn after the builder returns.
    // It is created after bootLayer, when the game's globals are in place.
    static Ptr<Monster> monster = std::make_shared<Monster>(4, 4);
    global::statusObject = monster;
    layer.updateStatusWindow();
    settle();
}

// A chest of the merchant's floor seen through the Eye of Wealth: one of his jokes.
void statusOfAChest(pf::Stage& stage) {
    WindowClass& layer = bootLayer(stage);
    global::game_items->find(ITEM_EYE, EYE_WEALTH)->amount = 1;
    // Set before the chest is made and the status window updated, so both happen on the merchant's
    // floor.
    global::current_tileset = TilesetData::SHOP_FLOOR_TILESET;
    static Ptr<Treasure> chest = std::make_shared<Treasure>(4, 4);
    chest->_type = MapObject::OBJ_CHEST;
    global::statusObject = chest;
    layer.updateStatusWindow();
    settle();
}

void optionsMenu(pf::Stage& stage) {
    WindowClass& layer = bootLayer(stage);
    // Comes before the new MenuWindow is made, so that the menu is constructed with the music
    // already silent.
    global::audio->bgm_transform.volume = 0;  // the music was off when the quest began
    // The layer's first menu was made while booting, before the volume changed, so it is replaced.
    // It must leave the layer before menu_window is reassigned: afterwards the pointer would name
    // the new window, and the old one would stay on the layer.
    layer.removeChild(layer.menu_window.get());
    layer.menu_window = std::make_shared<MenuWindow>();
    layer.menu_window->x = global::WINDOWS_SCREEN_WIDTH / 2.0 - MenuWindow::WIDTH / 2.0;
    // Placed by hand like the x above, with its top 115 units over the middle of the screen.
    layer.menu_window->y = global::WINDOWS_SCREEN_HEIGHT / 2.0 - 115;
    layer.addChild(layer.menu_window);
    layer.menu_window->visible = true;
    layer.hud().hideUIButtons();
    settle();
}

void endQuestWindow(pf::Stage& stage) {
    WindowClass& layer = bootLayer(stage);
    layer.menu_window->visible = true;
    layer.hud().hideUIButtons();
    // Calls the click handler directly in place of a real press, with the menu already visible as
    // it would be for a player.
    layer.menu_window->endClick();
    settle();
}

// The merchant's shop on floor 9, his stock rolled, a ring from the pack offered for sale.
WindowClass& shopOnFloorNine(pf::Stage& stage) {
    WindowClass& layer = bootLayer(stage);
    // bootLayer leaves the floor at 12, so this has to follow it and come before setShopInventory
    // rolls the stock.
    global::current_floor = 9;
    GameItems& items = *global::game_items;
    // The pack is filled before the shop opens, so these items are there to be offered; shopWindow
    // then selects this ring.
    items.find(ITEM_RING, 1)->amount = 3;
    items.find(ITEM_WEAPON, 2)->amount = 1;
    items.find(ITEM_HEAD, 1)->amount = 2;
    items.find(ITEM_CONSUMABLE, 1)->amount = 2;
    // The stock is rolled before openShopWindow, so the window opens on a filled shop.
    layer.setShopInventory();
    layer.hud().hideUIButtons();
    layer.openShopWindow();
    return layer;
}

void shopWindow(pf::Stage& stage) {
    WindowClass& layer = shopOnFloorNine(stage);
    // The item must be one the pack holds; shopOnFloorNine gave it an amount of 3.
    layer.shop_window->selectOwnedItem(global::game_items->find(ITEM_RING, 1));
    settle();
}

void junkSale(pf::Stage& stage) {
    WindowClass& layer = shopOnFloorNine(stage);
    // The junk window is opened from the shop window, so the shop has to be open first.
    layer.shop_window->openJunkWindow();
    settle();
}

// The lambda runs during static initialisation, and the bool exists just to give it something to
// initialise. The wide scenes reuse the same builders, since bootLayer takes its size from the
// stage it is given.
const bool REGISTERED = [] {
    auto& scenes = SceneRegistry::shared();
    scenes.add("panel-icons", Scene{.width = 1000, .height = 560, .build = panelIcons});
    scenes.add("pickers-and-status", Scene{.width = 550, .height = 400, .build = pickersAndStatus});
    scenes.add("pickers-and-status-wide", Scene{.width = 800, .height = 480, .build = pickersAndStatus});
    scenes.add("status-chest", Scene{.width = 550, .height = 400, .build = statusOfAChest});
    scenes.add("options-menu", Scene{.width = 550, .height = 400, .build = optionsMenu});
    scenes.add("end-quest", Scene{.width = 550, .height = 400, .build = endQuestWindow});
    scenes.add("shop", Scene{.width = 550, .height = 400, .build = shopWindow});
    scenes.add("shop-wide", Scene{.width = 800, .height = 480, .build = shopWindow});
    scenes.add("junk-sale", Scene{.width = 550, .height = 400, .build = junkSale});
    return true;
}();

}  // namespace

}  // namespace gallery
