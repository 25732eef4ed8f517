#include "title/TitleScreen.h"

#include "core/Audio.h"
#include "core/ScreenMetrics.h"
#include "core/global.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "title/QuestStart.h"
#include "windows/WindowClass.h"

TitleScreen::TitleScreen() { buildPicture(); }

void TitleScreen::buildPicture() {
    auto picture = std::make_shared<pf::Container>();
    auto ground = std::make_shared<pf::Shape>();
    ground->graphics.beginFill(PICTURE_RGB);
    ground->graphics.drawRect(0, 0, ScreenMetrics::STAGE_WIDTH, ScreenMetrics::STAGE_HEIGHT);
    ground->graphics.endFill();
    ground->graphics.lineStyle(2, RIM_RGB);
    ground->graphics.drawRect(RIM_INSET, RIM_INSET, ScreenMetrics::STAGE_WIDTH - 2 * RIM_INSET,
                              ScreenMetrics::STAGE_HEIGHT - 2 * RIM_INSET);
    picture->addChild(ground);

    auto name = std::make_shared<pf::TextField>();
    name->setFormat({.font = "averia", .size = 40, .color = NAME_RGB, .bold = true, .align = pf::TextAlign::Center});
    name->setWidth(ScreenMetrics::STAGE_WIDTH);
    name->setHeight(60);
    name->y = 110;
    name->setText("Hundred Deep");
    name->mouseEnabled = false;
    picture->addChild(name);

    auto hint = std::make_shared<pf::TextField>();
    hint->setFormat({.font = "averia", .size = 18, .color = RIM_RGB, .align = pf::TextAlign::Center});
    hint->setWidth(ScreenMetrics::STAGE_WIDTH);
    hint->setHeight(28);
    hint->y = 270;
    hint->setText("Tap to begin");
    hint->mouseEnabled = false;
    picture->addChild(hint);

    picture->addEventListener(pf::PointerEventType::Click, [](pf::PointerEvent&) { beginQuest(); });
    title_screen = picture;
    addChild(title_screen);
}

void TitleScreen::initiate() {
    // The picture's height is the window height, centred on the 550-wide stage.
    const double scale = static_cast<double>(global::WINDOWS_SCREEN_HEIGHT) / ScreenMetrics::STAGE_HEIGHT;
    title_screen->scaleX = title_screen->scaleY = scale;
    title_screen->x = (ScreenMetrics::STAGE_WIDTH - ScreenMetrics::STAGE_WIDTH * scale) / 2;

    global::game_stage->addChildAt(shared_from_this(), 0);
    if (!global::game_stage->contains(global::global_windows.get())) global::game_stage->addChild(global::global_windows);

    readSettings();
    global::audio->play_bgm(BGM_TITLE_THEME);
}

bool TitleScreen::mayBeginQuest() {
    return !global::floorHolder && global::windows && global::game_stage &&
           !global::game_stage->contains(global::windows.get());
}

void TitleScreen::beginQuest() {
    if (!mayBeginQuest()) return;
    global::audio->play_se(SE_BUTTON_CLICK);
    QuestStart::startNewQuest();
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
