#pragma once
#include <functional>
#include <vector>

#include "dungeon/ChestContent.h"
#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/FrameToken.h"
#include "platform/Geometry.h"
#include "platform/Shape.h"

struct Item;
class ItemScrollIcon;

// The one list widget of the game: a single row of item (and spell) icons, 70 units apart,
// seen through a view `wid` wide that scrolls by held arrows, by dragging and by flinging.
// A first tap on an item selects it (the select action), a second tap on the selected item
// uses it (the use action). With prices on, each entry shows what it costs above its icon:
// the buy price (four fifths while the Amulet of Charisma is worn) or, in sell mode, half
// the base price whatever is worn.
//
// The owner decides what selecting and using mean; the list only hands over the tapped item.
// Icons outside the view take no taps: the content is clipped to the view, hits included, and
// each name is cut with its icon.
class ItemScroller : public pf::Container {
public:
    using Action = std::function<void(const Ptr<Item>&)>;
    // An entry is an item or a spell, the shared record itself.
    using Entry = ChestContent;

    static constexpr double SCROLL_DAMP = 0.5;  // speed lost per frame
    static constexpr int SPACING = 70;          // from one entry to the next
    static constexpr int FIRST_X = 10;          // the first entry's left edge
    static constexpr int ENTRY_Y = 3;
    static constexpr int VIEW_HEIGHT = 100;
    static constexpr int PRICE_RISE = 16;   // how much lower the content shows with prices
    static constexpr double DRAG_SLOP = 2;  // a finger that moved this far or less still taps
    static constexpr double ARROW_START = 4;
    static constexpr double ARROW_MAX = 20;

    // The view width, the select action, the use action (may be empty), prices, sell prices.
    ItemScroller(int viewWidth, Action select, Action use = {}, bool prices = false, bool sellPrices = false);
    ~ItemScroller() override;

    // Replaces the entries. Found mode shows each item's `found` count; counts, when not
    // empty, give entry i its explicit count. The view keeps its offset as far as the new
    // length allows; the selection is dropped, so the next tap on any entry is a first tap.
    void setItems(const std::vector<Entry>& list, bool found = false, const std::vector<int>& counts = {});
    void setItems(const std::vector<Ptr<Item>>& list, bool found = false, const std::vector<int>& counts = {});
    // Selects the first entry holding the item (the select action runs, no sound) and scrolls
    // it to the middle of the view as far as the ends allow. An item not listed changes nothing.
    void findAndSelectItem(const Ptr<Item>& item);
    // Takes the frame off the selected entry; no action runs.
    void deselectItem();

    // The per-frame step: held arrows, coasting and damping.
    void update();
    void keepWithinBounds();

    // The price an entry shows in this list's mode.
    int priceOf(const Item& item) const;

    int wid;
    std::vector<Ptr<pf::Container>> currentItems;
    Ptr<ItemScrollIcon> selItem;
    int scrollTotalWidth = 0;
    int lastX = 0;
    double scrollSpeed = 0;
    pf::Rect scrollWindow;
    bool leftArrowIsDown = false;
    bool rightArrowIsDown = false;
    Action itemUseFunction;
    Action selectItemFunction;
    double scrollStart = 0;
    bool showPrice = false;
    bool showSellPrice = false;
    Ptr<pf::Container> holder;
    Ptr<pf::Bitmap> selectBox;
    Ptr<pf::Clip> leftArrow;
    Ptr<pf::Clip> rightArrow;

    double offset() const { return scrollWindow.x; }
    double maxOffset() const { return scrollTotalWidth - wid; }
    bool dragging() const { return dragging_; }

private:
    void listPressed();
    void dragStep();
    void endDrag();
    void arrowPressed(bool left);
    void arrowReleased();
    void iconTapped(const Ptr<pf::Container>& icon);
    void select(const Ptr<ItemScrollIcon>& icon);
    void addPrice(const Item& item, int index);
    // Cuts each name with its icon where the view's edges cut the icons.
    void clipCaptions();
    void listenForRelease(const void* key, void (ItemScroller::*onRelease)());
    void stopListening(const void* key);
    Ptr<pf::Clip> makeArrow(bool left);

    Ptr<pf::Shape> pressArea_;
    bool dragging_ = false;
    // Keys of the stage-wide release listeners and of the drag step.
    const char dragKey_ = 0;
    const char arrowKey_ = 0;
    pf::FrameToken updateToken_;
    pf::FrameToken dragToken_;
};
