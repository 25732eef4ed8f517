// The item screens on the in-quest layer: the inventory under the equipment window on each of
// its tabs, the equipment window comparing a ring, the help windows and the Escape Wings
// prompt, each at the design size and on a wide screen.
#include <string>
#include <vector>

#include "assets/ui/ItemScreenPictures.h"
#include "core/GameItems.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/FrameDispatcher.h"
#include "platform/Shape.h"
#include "tools/gallery/QuestBoot.h"
#include "tools/gallery/SceneRegistry.h"
#include "windows/EquipmentWindow.h"
#include "windows/ItemScrollIcon.h"
#include "windows/ItemScroller.h"
#include "windows/ItemWindow.h"
#include "windows/WindowClass.h"

namespace gallery {

namespace {

struct Held {
    int type;
    int id;
    int amount;
};

// A pack from some way down: a few of most kinds, counts, artifacts and the Wings.
// clang-format off
constexpr Held PACK[] = {
    {.type = 0, .id = 1, .amount = 4},
    {.type = 0, .id = 2, .amount = 1},
    {.type = 0, .id = 4, .amount = 2},
    {.type = 1, .id = 2, .amount = 1},
    {.type = 1, .id = 4, .amount = 1},
    {.type = 1, .id = 7, .amount = 1},
    {.type = 1, .id = 9, .amount = 1},
    {.type = 2, .id = 2, .amount = 1},
    {.type = 2, .id = 5, .amount = 1},
    {.type = 3, .id = 3, .amount = 1},
    {.type = 4, .id = 2, .amount = 1},
    {.type = 5, .id = 3, .amount = 1},
    {.type = 6, .id = 1, .amount = 1},
    {.type = 6, .id = 4, .amount = 1},
    {.type = 7, .id = 3, .amount = 2},
    {.type = 8, .id = 2, .amount = 1},
    {.type = 8, .id = 6, .amount = 1},
    {.type = 8, .id = 9, .amount = 1},
    {.type = 9, .id = 3, .amount = 1},
    {.type = 9, .id = 18, .amount = 1},
    {.type = 10, .id = 2, .amount = 1},
    {.type = 10, .id = 7, .amount = 1},
    {.type = 11, .id = 1, .amount = 1},
};
// clang-format on

struct Worn {
    int type;
    int id;
    int slot;
};
// clang-format off
constexpr Worn GEAR[] = {
    {.type = 1, .id = 5, .slot = 1},
    {.type = 2, .id = 1, .slot = 2},
    {.type = 3, .id = 2, .slot = 3},
    {.type = 4, .id = 1, .slot = 4},
    {.type = 7, .id = 1, .slot = 7},
    {.type = 8, .id = 1, .slot = 8},
    {.type = 9, .id = 9, .slot = 10},
};
// clang-format on

WindowClass& packedLayer(pf::Stage& stage) {
    WindowClass& layer = bootLayer(stage);
    for (const Held& held : PACK) global::game_items->find(held.type, held.id)->amount = held.amount;
    for (const Worn& worn : GEAR) {
        const Ptr<Item> item = global::game_items->find(worn.type, worn.id);
        ++item->amount;
        layer.itemUse().equipItem(item, worn.slot);
    }
    layer.updateEquipmentWindow();
    layer.updateItemWindow();
    return layer;
}

void settle() {
    for (int i = 0; i < 12; ++i) pf::frames().dispatch();
}

void inventoryOn(pf::Stage& stage, const std::string& tab) {
    WindowClass& layer = packedLayer(stage);
    layer.showItemWindow();
    layer.item_window->showTab(tab);
    // Something selected, so the details panel and a comparison show too.
    const std::vector<Ptr<Item>> listed = ItemWindow::itemsOfTab(tab);
    if (!listed.empty()) layer.item_window->itemScroller->findAndSelectItem(listed[listed.size() > 1 ? 1 : 0]);
    settle();
}

// The list part way along, so entries stand cut at both edges of its view: a name whose icon
// lies outside the view must not show.
void inventoryScrolled(pf::Stage& stage) {
    WindowClass& layer = packedLayer(stage);
    layer.showItemWindow();
    ItemScroller& list = *layer.item_window->itemScroller;
    list.scrollWindow.x = 2 * ItemScroller::SPACING + 18;
    list.keepWithinBounds();
    settle();
}

// The details panel on a ring with a bonus in every row; then, reopened, with nothing
// described: the bare back, not an empty slate as tall as the ring's.
void detailsOfATallRing(pf::Stage& stage, bool reopened) {
    WindowClass& layer = packedLayer(stage);
    const Ptr<Item> ring = global::game_items->find(ITEM_RING, 14);
    ring->amount = 1;
    layer.updateItemWindow();
    layer.showItemWindow(ring);
    settle();
    if (!reopened) return;
    layer.closeEquipmentAndItems();
    layer.showItemWindow();
    settle();
}

void comparingARing(pf::Stage& stage) {
    WindowClass& layer = packedLayer(stage);
    layer.showItemWindow(global::game_items->find(ITEM_RING, 6));
    settle();
}

void helpWindow(pf::Stage& stage, int which) {
    WindowClass& layer = bootLayer(stage);
    switch (which) {
        case 0:
            global::helpWings = false;
            layer.showTreasureWindow(ChestContent{.item = global::game_items->find(ITEM_WINGS, 1)});
            break;
        case 1:
            global::helpShop = false;
            global::current_floor = 9;
            layer.hud().updateFloor();
            break;
        case 2: layer.showHelpLowHealth(); break;
        default: layer.itemUse().useItem(global::game_items->find(ITEM_WINGS, 1)); break;
    }
    settle();
}

// Every item whose name is set smaller than the caption's own size to fit its list, six to a
// list box as in the inventory, at twice the design size.
constexpr int NAMES_PER_LIST = 6;
constexpr int NAME_LISTS = 9;
constexpr double NAMES_ZOOM = 2;
constexpr int NAME_LIST_PITCH = 92;

void shrunkNames(pf::Stage& stage) {
    bootLayer(stage);
    std::vector<ItemScroller::Entry> shrunk;
    for (const auto& table : global::game_items->all_items)
        for (const Ptr<Item>& item : table)
            if (item && ItemScrollIcon(item).caption()->format().size < ItemScrollIcon::CAPTION_SIZE)
                shrunk.push_back({.item = item});
    auto sheet = std::make_shared<pf::Container>();
    sheet->scaleX = sheet->scaleY = NAMES_ZOOM;
    auto backdrop = std::make_shared<pf::Shape>();
    backdrop->graphics.beginFill(0xf0e0b8);
    backdrop->graphics.drawRect(0, 0, stage.stageWidth() / NAMES_ZOOM, stage.stageHeight() / NAMES_ZOOM);
    backdrop->graphics.endFill();
    sheet->addChild(backdrop);
    for (std::size_t first = 0, row = 0; first < shrunk.size() && row < NAME_LISTS; first += NAMES_PER_LIST, ++row) {
        const double top = 4 + NAME_LIST_PITCH * static_cast<double>(row);
        auto box = std::make_shared<pf::Bitmap>(assets::ui::drawItemInfoBack(480, 85));
        box->x = 20;
        box->y = top;
        sheet->addChild(box);
        auto list = std::make_shared<ItemScroller>(420, [](const Ptr<Item>&) {});
        const auto end = shrunk.begin() + static_cast<std::ptrdiff_t>(std::min(shrunk.size(), first + NAMES_PER_LIST));
        list->setItems(std::vector<ItemScroller::Entry>(shrunk.begin() + static_cast<std::ptrdiff_t>(first), end));
        list->x = 55;
        list->y = top + 4;
        sheet->addChild(list);
    }
    stage.addChild(sheet);
    settle();
}

const bool REGISTERED = [] {
    auto& scenes = SceneRegistry::shared();
    // clang-format off
    const std::pair<const char*, const std::string*> tabs[] = {
        {"all", &ItemWindow::TAB_ALL},        {"items", &ItemWindow::TAB_ITEM},   {"weapons", &ItemWindow::TAB_WEAPON},
        {"offhand", &ItemWindow::TAB_OFFHAND}, {"head", &ItemWindow::TAB_HEAD},    {"body", &ItemWindow::TAB_BODY},
        {"hands", &ItemWindow::TAB_HANDS},    {"legs", &ItemWindow::TAB_LEGS},    {"boots", &ItemWindow::TAB_BOOTS},
        {"rings", &ItemWindow::TAB_RINGS},    {"charms", &ItemWindow::TAB_CHARMS}, {"artifacts", &ItemWindow::TAB_ARTIFACTS},
    };
    // clang-format on
    for (const auto& [name, key] : tabs) {
        const std::string tab = *key;
        scenes.add(std::string("inventory-") + name,
                   Scene{.width = 550, .height = 400, .build = [tab](pf::Stage& s) { inventoryOn(s, tab); }});
        scenes.add(std::string("inventory-") + name + "-wide",
                   Scene{.width = 800, .height = 480, .build = [tab](pf::Stage& s) { inventoryOn(s, tab); }});
    }
    scenes.add("item-names", Scene{.width = 1040, .height = 8 + NAME_LISTS * NAME_LIST_PITCH * 2, .build = shrunkNames});
    scenes.add("inventory-scrolled", Scene{.width = 550, .height = 400, .build = inventoryScrolled});
    scenes.add("equipment-details-tall",
               Scene{.width = 550, .height = 400, .build = [](pf::Stage& s) { detailsOfATallRing(s, false); }});
    scenes.add("equipment-details-reopened",
               Scene{.width = 550, .height = 400, .build = [](pf::Stage& s) { detailsOfATallRing(s, true); }});
    scenes.add("equipment-ring", Scene{.width = 550, .height = 400, .build = comparingARing});
    scenes.add("equipment-ring-wide", Scene{.width = 800, .height = 480, .build = comparingARing});
    const char* helps[] = {"help-wings", "help-shop", "help-health", "wings-prompt"};
    for (int which = 0; which < 4; ++which) {
        scenes.add(helps[which], Scene{.width = 550, .height = 400, .build = [which](pf::Stage& s) { helpWindow(s, which); }});
        scenes.add(std::string(helps[which]) + "-wide",
                   Scene{.width = 800, .height = 480, .build = [which](pf::Stage& s) { helpWindow(s, which); }});
    }
    return true;
}();

}  // namespace

}  // namespace gallery
