/*
 * Shows the held items one tab at a time. A tab's name is its key: a press swaps the tabs, then
 * update() passes the current key to itemsOfTab, which reads the global item tables afresh, and
 * refills the scroller. Taps in the scroller go out through the two actions given at construction.
 * The constructor leaves the list empty, so update() has to run before items show, and again
 * whenever amounts change.
 */
#include "windows/ItemWindow.h"

#include "assets/AssetLibrary.h"
#include "assets/ui/ItemScreenPictures.h"
#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/Item.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "windows/PotionWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

constexpr int LIST_BOX_X = 20;
constexpr int LIST_BOX_Y = 42;
constexpr int LIST_BOX_WIDTH = 480;
constexpr int LIST_BOX_HEIGHT = 85;
// 35 units inside the box's left edge, which leaves room for the scroller's left arrow standing
// outside its view.
constexpr int LIST_X = 55;
constexpr int LIST_Y = 46;
constexpr int TAB_MARGIN = 6;

// The strip after ALL, left to right: off-hand follows weapons, hands come before legs.
struct TabRecord {
    // A pointer, not a copy: the table takes only the address, so it does not depend on the string
    // being constructed first.
    const std::string* key;
    const char* symbol;
};
// clang-format off
const TabRecord STRIP[] = {
    {.key = &ItemWindow::TAB_ITEM, .symbol = "itemsTab"},
    {.key = &ItemWindow::TAB_WEAPON, .symbol = "weaponsTab"},
    {.key = &ItemWindow::TAB_OFFHAND, .symbol = "offHandTab"},
    {.key = &ItemWindow::TAB_HEAD, .symbol = "headTab"},
    {.key = &ItemWindow::TAB_BODY, .symbol = "bodyTab"},
    {.key = &ItemWindow::TAB_HANDS, .symbol = "handsTab"},
    {.key = &ItemWindow::TAB_LEGS, .symbol = "legsTab"},
    {.key = &ItemWindow::TAB_BOOTS, .symbol = "bootsTab"},
    {.key = &ItemWindow::TAB_RINGS, .symbol = "ringsTab"},
    {.key = &ItemWindow::TAB_CHARMS, .symbol = "charmTab"},
};
// clang-format on

bool held(const Ptr<Item>& item) { return item && item->amount > 0; }

}  // namespace

ItemWindow::ItemWindow(ItemScroller::Action select, ItemScroller::Action use)
    : _useItemFunction(std::move(use)), _selectItemFunction(std::move(select)) {
    // Inactive tabs lie behind the panel; the active one is brought in front of it below.
    allTab = makeTab(TAB_ALL, "allTab", TAB_MARGIN);
    for (std::size_t n = 0; n < std::size(STRIP); ++n)
        equipTabs.push_back(makeTab(*STRIP[n].key, STRIP[n].symbol, TAB_MARGIN + TAB_SPACING * static_cast<double>(n + 1)));
    equipTabs.push_back(makeTab(TAB_ARTIFACTS, "artifactsTab", winWidth - TAB_SPACING - TAB_MARGIN));

    panel = windowkit::newWindow(0, PANEL_Y, winWidth, PANEL_HEIGHT);
    addChild(panel);
    auto listBox = std::make_shared<pf::Bitmap>(assets::ui::drawItemInfoBack(LIST_BOX_WIDTH, LIST_BOX_HEIGHT));
    listBox->x = LIST_BOX_X;
    listBox->y = LIST_BOX_Y;
    addChild(listBox);

    itemScroller = std::make_shared<ItemScroller>(
        winWidth - 100,
        [this](const Ptr<Item>& item) {
            if (_selectItemFunction) _selectItemFunction(item);
        },
        [this](const Ptr<Item>& item) {
            // The scroller gets this wrapper even when the use action is empty, so a second tap on
            // the selected item does nothing then, rather than selecting it again.
            if (_useItemFunction) _useItemFunction(item);
        });
    itemScroller->x = LIST_X;
    itemScroller->y = LIST_Y;
    addChild(itemScroller);

    currentTab = allTab;
    allTab->gotoAndStop(1);
    addChild(allTab);
}

Ptr<pf::Clip> ItemWindow::makeTab(const std::string& key, const std::string& symbol, double x) {
    Ptr<pf::Clip> tab = assets::AssetLibrary::instance().clip(symbol);
    tab->name = key;
    // Frame 2 is the inactive look, frame 1 the active one.
    tab->gotoAndStop(2);
    tab->x = x;
    tab->scaleX = tab->scaleY = TAB_SCALE;
    tab->mouseChildren = false;
    // A raw pointer, because a shared one held by the tab's own listener would keep the tab alive
    // for good.
    pf::Clip* raw = tab.get();
    // On the press, not the release: the tab changes as the finger lands.
    tab->addEventListener(pf::PointerEventType::Press, [this, raw](pf::PointerEvent&) {
        tabPressed(std::static_pointer_cast<pf::Clip>(raw->shared_from_this()));
    });
    addChild(tab);
    return tab;
}

std::vector<Ptr<Item>> ItemWindow::itemsOfTab(const std::string& key) {
    std::vector<Ptr<Item>> list;
    if (!global::game_items) return list;
    const auto& tables = global::game_items->all_items;
    const bool all = key == TAB_ALL, artifacts = key == TAB_ARTIFACTS;
    // Wings come ahead of the other types, and enter the artifacts tab whether starred or not.
    if (all || artifacts)
        for (const Ptr<Item>& wings : tables[ITEM_WINGS])
            if (held(wings)) list.push_back(wings);
    for (int type = ITEM_CONSUMABLE; type <= ITEM_EYE; ++type) {
        // Strip keys are type numbers written as text, so such a tab lets a single type through.
        if (!all && !artifacts && key != std::to_string(type)) continue;
        for (const Ptr<Item>& item : tables[type])
            if (held(item) && (!artifacts || item->star)) list.push_back(item);
    }
    return list;
}

const std::string& ItemWindow::tabOf(const Item& item) {
    for (const TabRecord& record : STRIP)
        if (*record.key == std::to_string(item._type)) return *record.key;
    // Reached when the type's number matches no key of the strip.
    return TAB_ARTIFACTS;
}

void ItemWindow::update() {
    // Refilling drops the selection, so the next tap on an item selects it and does not use it.
    itemScroller->setItems(itemsOfTab(currentTab->name));
    if (global::windows && global::windows->potionWindow) global::windows->potionWindow->update();
}

void ItemWindow::deselectItem() { itemScroller->deselectItem(); }

void ItemWindow::tabPressed(const Ptr<pf::Clip>& tab) {
    // Pressing the open tab keeps its list, selection and offset, and makes no sound.
    if (tab == currentTab) return;
    playSe(SE_SWAP_TAB);
    currentTab->gotoAndStop(2);
    tab->gotoAndStop(1);
    // The two trade places: the new tab comes in front of the panel, the old one goes behind.
    const int front = getChildIndex(currentTab.get()), back = getChildIndex(tab.get());
    // Both indices are read before either move, since moving one child shifts those between. With
    // the old tab at 14 and the new at 0, the old goes to 0, pushing the new to 1, then the new
    // goes to 14 and the panel is back at its own index.
    setChildIndex(currentTab.get(), static_cast<std::size_t>(back));
    setChildIndex(tab.get(), static_cast<std::size_t>(front));
    currentTab = tab;
    update();
}

void ItemWindow::showTab(const std::string& key) {
    if (allTab->name == key) return tabPressed(allTab);
    for (const Ptr<pf::Clip>& tab : equipTabs)
        if (tab->name == key) return tabPressed(tab);
}

void ItemWindow::selectSpecificItem(const Ptr<Item>& item) {
    if (!item) return;
    // The tab has to change first, because the scroller searches only the entries it lists. If the
    // tab is already open nothing is refilled, and an item missing from the list is not selected.
    showTab(tabOf(*item));
    itemScroller->findAndSelectItem(item);
}
