// The title screen and its windows, the medal grid half earned, medal pop-ups in flight and
// the 28 medal icons close up. Each scene boots the game on a store of its own in a fresh
// temporary folder, so nothing of the player's own saves is read or written.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "assets/AssetLibrary.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/global.h"
#include "platform/Bitmap.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "platform/Services.h"
#include "platform/Shape.h"
#include "save/StoreKeys.h"
#include "title/Main.h"
#include "title/Medal.h"
#include "title/TitleScreen.h"
#include "tools/gallery/QuestBoot.h"
#include "tools/gallery/SceneRegistry.h"
#include "windows/ItemScroller.h"
#include "windows/WindowClass.h"

namespace gallery {

namespace {

std::string freshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hd-gallery-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return std::filesystem::temp_directory_path().string();
    return pattern;
}

}  // namespace

TitleScreen& bootTitle(pf::Stage& stage, const StoreSeed& seed) {
    static Ptr<pf::Stage> device;
    static std::unique_ptr<Main> game;
    static std::string folder;
    folder = freshDataDir();
    pf::setDataDir(folder);
    if (seed) {
        const Ptr<pf::LocalStore> store = pf::LocalStore::open(global::SAVE_NAME);
        seed(*store);
        store->flush();
    }
    device = std::make_shared<pf::Stage>(stage.stageWidth(), stage.stageHeight());
    game = std::make_unique<Main>(device);
    stage.addChild(device);
    std::atexit([] {
        game.reset();
        device.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return *global::titleScreen;
}

namespace {

void earnHalf(pf::LocalStore& store) {
    pf::StoreValue medals = pf::StoreValue::array();
    for (int id = 1; id <= MEDAL_COUNT; id += 2) medals.set(static_cast<std::size_t>(id), true);
    store.set(StoreKeys::MEDALS, medals);
}

// A store after a few escapes: some artifacts (one owned twice), two spells, gem gains.
void bankSome(pf::LocalStore& store) {
    const GameItems catalogue;
    pf::StoreValue types = pf::StoreValue::array(), ids = pf::StoreValue::array(), amounts = pf::StoreValue::array();
    std::size_t k = 0;
    for (int type = 0; type <= ITEM_EYE; ++type)
        for (std::size_t id = 1; id < catalogue.all_items[type].size(); ++id) {
            if (!catalogue.all_items[type][id]->star) continue;
            types.set(k, type);
            ids.set(k, static_cast<int>(id));
            amounts.set(k, k % 5 == 0 ? (k == 5 ? 2 : 1) : 0);
            ++k;
        }
    store.set("all_artifacts_types", types);
    store.set("all_artifacts_ids", ids);
    store.set("all_artifacts_amounts", amounts);
    pf::StoreValue spells = pf::StoreValue::array();
    spells.set(1, true);
    spells.set(6, true);
    store.set("spells", spells);
    pf::StoreValue gains = pf::StoreValue::array();
    const int banked[] = {40, 6, 3, 2, 1, 4};
    for (std::size_t stat = 0; stat < 6; ++stat) gains.set(stat, banked[stat]);
    store.set("stat_bonuses", gains);
}

void titleScene(pf::Stage& stage) { bootTitle(stage); }

void mutedTitleScene(pf::Stage& stage) {
    bootTitle(stage);
    global::STAGE->keyDown(pf::KeyCode::M);
}

void artifactsScene(pf::Stage& stage) {
    TitleScreen& title = bootTitle(stage, bankSome);
    title.showArtifactsWindow(false);
}

// Owned Artifacts on a new store, and an escape that found nothing: each says so.
void emptyArtifactsScene(pf::Stage& stage) { bootTitle(stage).showArtifactsWindow(false); }

void foundNothingScene(pf::Stage& stage) { bootTitle(stage, bankSome).callFoundArtifactsWindow(); }

// After an escape: what the quest found, with its gem gains.
void foundScene(pf::Stage& stage) {
    TitleScreen& title = bootTitle(stage, bankSome);
    global::artifacts_found = {global::game_items->find(ITEM_EYE, EYE_INFERNO), global::game_items->find(ITEM_RING, 20)};
    global::artifacts_found.erase(std::remove(global::artifacts_found.begin(), global::artifacts_found.end(), nullptr),
                                  global::artifacts_found.end());
    global::spells_found = {global::game_spells->find(4)};
    global::stat_bonuses = {25, 2, 0, 1, 0, 0};
    title.callFoundArtifactsWindow();
    if (!title.itemScroller->currentItems.empty()) title.itemScroller->findAndSelectItem(global::artifacts_found.front());
}

void medalsScene(pf::Stage& stage) {
    TitleScreen& title = bootTitle(stage, earnHalf);
    title.showMedalsWindow();
    // The last tapped medal is enlarged, its name and description below the grid.
    auto medal = std::static_pointer_cast<Medal>(title.medalsHolder->getChildAt(12));
    medal->clickEvent();
}

void deleteScene(pf::Stage& stage) { bootTitle(stage, earnHalf).askToDeleteAll(); }

void clearedScene(pf::Stage& stage) {
    TitleScreen& title = bootTitle(stage, earnHalf);
    title.askToDeleteAll();
    title.yesErase();
}

// Three medals of one hit on their way down, over the title.
void popupScene(pf::Stage& stage) {
    bootTitle(stage);
    global::windows->medals().checkBattleMedals(300);
    for (int frame = 0; frame < 18; ++frame) pf::frames().dispatch();
}

// Every icon earned and unearned, three times the size.
void medalIcons(pf::Stage& stage) {
    bootTitle(stage, earnHalf);
    auto backdrop = std::make_shared<pf::Shape>();
    backdrop->graphics.beginFill(0xf0e0b8);  // the medal window's parchment
    backdrop->graphics.drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    backdrop->graphics.endFill();
    stage.addChild(backdrop);
    constexpr double ZOOM = 3;
    for (int id = 1; id <= MEDAL_COUNT; ++id)
        for (int look = 0; look < 2; ++look) {
            auto icon = assets::AssetLibrary::instance().bitmap(std::string(medalRecord(id).icon));
            if (look == 1) icon->colorTransform = pf::ColorTransform::silhouette(Medal::SILHOUETTE_RGB);
            icon->scaleX = icon->scaleY = ZOOM;
            icon->x = 8 + ((id - 1) % 7) * 40 * ZOOM;
            icon->y = 8 + ((id - 1) / 7) * 40 * ZOOM * 2 + look * 40 * ZOOM;
            stage.addChild(icon);
        }
}

const bool REGISTERED = [] {
    auto& scenes = SceneRegistry::shared();
    scenes.add("title", Scene{.width = 550, .height = 400, .build = titleScene});
    scenes.add("title-muted", Scene{.width = 800, .height = 480, .build = mutedTitleScene});
    scenes.add("title-wide", Scene{.width = 1000, .height = 480, .build = titleScene});
    // The extremes the picture must fill: four times as wide as high, and three times as high.
    scenes.add("title-widest", Scene{.width = 1600, .height = 400, .build = titleScene});
    scenes.add("title-tallest", Scene{.width = 400, .height = 1200, .build = titleScene});
    scenes.add("title-artifacts", Scene{.width = 550, .height = 400, .build = artifactsScene});
    scenes.add("title-found", Scene{.width = 550, .height = 400, .build = foundScene});
    scenes.add("title-artifacts-empty", Scene{.width = 550, .height = 400, .build = emptyArtifactsScene});
    scenes.add("title-found-nothing", Scene{.width = 550, .height = 400, .build = foundNothingScene});
    scenes.add("title-medals", Scene{.width = 550, .height = 400, .build = medalsScene});
    scenes.add("title-delete", Scene{.width = 550, .height = 400, .build = deleteScene});
    scenes.add("title-cleared", Scene{.width = 550, .height = 400, .build = clearedScene});
    scenes.add("medal-popups", Scene{.width = 550, .height = 400, .build = popupScene});
    scenes.add("medal-icons", Scene{.width = 16 + 7 * 40 * 3, .height = 16 + 8 * 40 * 3, .build = medalIcons});
    return true;
}();

}  // namespace

}  // namespace gallery
