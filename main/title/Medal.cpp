/*
 * Builds a medal's cell from its record and handles its selection by resizing the whole container.
 * Growth and shrinkage are relative steps, so each deselect() must answer one earlier
 * clickEvent().
 */
#include "title/Medal.h"

#include "assets/AssetLibrary.h"
#include "core/global.h"
#include "platform/Shape.h"
#include "save/MedalBook.h"
#include "title/TitleScreen.h"

namespace {

constexpr double TOUCH_ALPHA = 0.01;  // all but invisible, yet the whole cell takes taps

}  // namespace

Medal::Medal(int id) {
    // Comes first because it loads `mc`, which the centring and tinting below use.
    determineMedal(id);

    auto touch = std::make_shared<pf::Shape>();
    touch->graphics.beginFill(0x000000, TOUCH_ALPHA);
    touch->graphics.drawRect(0, 0, CELL, CELL);
    touch->graphics.endFill();
    addChild(touch);

    // A picture 25 wide gets x = 5, leaving equal margins in the 35-unit cell.
    mc->x = (CELL - mc->width()) / 2;
    mc->y = (CELL - mc->height()) / 2;
    if (!MedalBook::earned(id)) mc->colorTransform = pf::ColorTransform::silhouette(SILHOUETTE_RGB);
    addChild(mc);

    addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { clickEvent(); });
}

void Medal::determineMedal(int id) {
    _id = id;
    const MedalRecord& record = medalRecord(id);
    medal_name = std::string(record.name);
    medal_desc = std::string(record.description);
    mc = assets::AssetLibrary::instance().bitmap(std::string(record.icon));
}

void Medal::clickEvent() {
    setWidth(width() + GROWTH);
    setHeight(height() + GROWTH);
    // Half the growth keeps the centre still: 35 becomes 41 while x and y move back by 3.
    x -= GROWTH / 2;
    y -= GROWTH / 2;
    // Deselecting first shrinks a medal tapped twice back to a single enlargement.
    if (!global::titleScreen) return;
    global::titleScreen->deselectMedal();
    // shared_from_this() requires the medal to be owned by a shared pointer.
    global::titleScreen->selectMedal(std::static_pointer_cast<Medal>(shared_from_this()));
}

void Medal::deselect() {
    setWidth(width() - GROWTH);
    setHeight(height() - GROWTH);
    x += GROWTH / 2;
    y += GROWTH / 2;
}
