#include "title/Medal.h"

#include "assets/AssetLibrary.h"
#include "core/global.h"
#include "platform/LocalStore.h"
#include "platform/Shape.h"
#include "save/SaveData.h"
#include "title/TitleScreen.h"

namespace {

constexpr double TOUCH_ALPHA = 0.01;  // all but invisible, yet the whole cell takes taps

pf::StoreValue storedMedals() {
    if (!global::saveData) return pf::StoreValue::array();
    pf::StoreValue medals = global::saveData->get(Medal::STORE_KEY);
    return medals.isArray() ? medals : pf::StoreValue::array();
}

}  // namespace

Medal::Medal(int id) {
    determineMedal(id);

    auto touch = std::make_shared<pf::Shape>();
    touch->graphics.beginFill(0x000000, TOUCH_ALPHA);
    touch->graphics.drawRect(0, 0, CELL, CELL);
    touch->graphics.endFill();
    addChild(touch);

    mc->x = (CELL - mc->width()) / 2;
    mc->y = (CELL - mc->height()) / 2;
    if (!earned(id)) mc->colorTransform = pf::ColorTransform::silhouette(SILHOUETTE_RGB);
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
    x -= GROWTH / 2;
    y -= GROWTH / 2;
    // Deselecting first shrinks a medal tapped twice back to a single enlargement.
    if (!global::titleScreen) return;
    global::titleScreen->deselectMedal();
    global::titleScreen->selectMedal(std::static_pointer_cast<Medal>(shared_from_this()));
}

void Medal::deselect() {
    setWidth(width() - GROWTH);
    setHeight(height() - GROWTH);
    x += GROWTH / 2;
    y += GROWTH / 2;
}

namespace {

bool earnedIn(const pf::StoreValue& medals, int id) {
    if (id < 1 || id > MEDAL_COUNT) return false;
    const pf::StoreValue& entry = medals.at(static_cast<std::size_t>(id));
    return entry.isBool() && entry.asBool();
}

}  // namespace

bool Medal::earned(int id) { return earnedIn(storedMedals(), id); }

int Medal::earnedCount() {
    const pf::StoreValue medals = storedMedals();
    int count = 0;
    for (int id = 1; id <= MEDAL_COUNT; ++id)
        if (earnedIn(medals, id)) ++count;
    return count;
}

bool Medal::record(int id) {
    pf::StoreValue medals = storedMedals();
    medals.set(static_cast<std::size_t>(id), true);
    global::saveData->set(STORE_KEY, medals);
    // Through the save service, so a medal that cannot reach the file is tried again.
    return global::saveClass ? global::saveClass->flush("the medal") : global::saveData->flush();
}
