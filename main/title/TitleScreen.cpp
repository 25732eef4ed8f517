#include "title/TitleScreen.h"

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/ScreenMetrics.h"
#include "core/global.h"
#include "platform/LocalStore.h"
#include "save/MedalBook.h"
#include "save/SaveData.h"
#include "save/StoreKeys.h"
#include "title/QuestStart.h"
#include "windows/WindowClass.h"

TitleScreen::TitleScreen() {
    // A run begins in the run's own handler group; a quest of an earlier run in this process
    // (tests, replays) must not catch what this run registers.
    QuestStart::endQuestGroup();
    buildPicture();
    makeButtons();
}

TitleScreen::~TitleScreen() {
    if (global::STAGE) hidePressedPictures();
}

namespace {

// Enough of each, laid edge to edge, for a screen three times as high as it is wide.
constexpr int BEYOND_TILES = 4;

}  // namespace

void TitleScreen::buildPicture() {
    auto& library = assets::AssetLibrary::instance();
    for (int i = 0; i < BEYOND_TILES; ++i) {
        for (auto [tiles, symbol] : {std::pair{&skyTiles_, "titlesky"}, std::pair{&groundTiles_, "titleground"}}) {
            auto tile = library.bitmap(symbol);
            tile->mouseEnabled = false;
            tiles->push_back(tile);
            addChild(tile);
        }
    }
    title_screen = library.bitmap("titlescreen");
    title_screen->mouseEnabled = false;
    // Drawn once: nothing on it changes.
    title_screen->cacheAsBitmap = true;
    addChild(title_screen);
}

// Every other tile is mirrored side to side and every other pair upside down, so the stars
// and pebbles of one tile never line up in a visible repeat.
void TitleScreen::placeBeyondPicture() {
    const double scale = title_screen->scaleY;
    const auto lay = [&](pf::Bitmap& tile, double top, std::size_t i) {
        const bool mirrored = i % 2 == 1, upsideDown = (i / 2) % 2 == 1;
        tile.scaleX = mirrored ? -scale : scale;
        tile.scaleY = upsideDown ? -scale : scale;
        tile.x = title_screen->x + (mirrored ? title_screen->width() : 0);
        tile.y = top + (upsideDown ? tile.height() : 0);
    };
    for (std::size_t i = 0; i < skyTiles_.size(); ++i) {
        const double tileHeight = skyTiles_[i]->bitmapData()->height() * scale;
        lay(*skyTiles_[i], -static_cast<double>(i + 1) * tileHeight, i);
        lay(*groundTiles_[i], title_screen->height() + static_cast<double>(i) * tileHeight, i);
    }
}

void TitleScreen::initiate() {
    // The picture's height is the window height, centred on the 550-wide stage; a wider
    // picture reaches past both edges into the screen's margins, and its sky and ground go
    // on into the margins above and below.
    const double scale = global::WINDOWS_SCREEN_HEIGHT / (title_screen->height() / title_screen->scaleY);
    title_screen->scaleX = title_screen->scaleY = scale;
    title_screen->x = (ScreenMetrics::STAGE_WIDTH - title_screen->width()) / 2;
    placeBeyondPicture();

    pf::LocalStore& store = *global::saveData;
    if (!store.has(StoreKeys::MEDALS)) store.set(StoreKeys::MEDALS, pf::StoreValue::array());
    if (!store.has("deepest_floor")) store.set("deepest_floor", 0);
    if (MedalBook::earned(MEDAL_TREASURE_HUNTER)) global::art_found = true;

    global::game_stage->addChildAt(shared_from_this(), 0);
    if (!global::game_stage->contains(global::global_windows.get())) global::game_stage->addChild(global::global_windows);

    placeButtons();
    setEnterContinueButton();
    readSettings();
    global::audio->play_bgm(BGM_TITLE_THEME);
    enableButtons();

    createChooseFloorWindow();
    createDeletionWindows();
    createArtifactsWindow();
    createMedalsWindow();

    updateMedalsWindow();
    updateArtifactsWindow();
    setEnterContinueButton();
}

void TitleScreen::setEnterContinueButton() {
    enterButtonUp->visible = false;
    continueButtonUp->visible = false;
    const bool saved = global::saveClass && global::saveClass->continuable();
    (saved ? continueButtonUp : enterButtonUp)->visible = true;
}

void TitleScreen::readSettings() {
    const pf::LocalStore& store = *global::saveData;
    Audio& audio = *global::audio;
    audio.restoreVolumes(store.get("bgm_volume").asReal(audio.bgm_transform.volume),
                         store.get("se_volume").asReal(audio.se_transform.volume));
    if (store.has("helpWings")) global::helpWings = store.get("helpWings").asBool();
    if (store.has("helpShop")) global::helpShop = store.get("helpShop").asBool();
    if (store.has("helpHealth")) global::helpHealth = store.get("helpHealth").asBool();
}
