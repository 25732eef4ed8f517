#include "title/TitleScreen.h"

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/ScreenMetrics.h"
#include "core/global.h"
#include "platform/LocalStore.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "title/SaveData.h"
#include "windows/WindowClass.h"

namespace {

constexpr double ENTER_TOP = 230;
constexpr double BUTTON_WIDTH = 150;
constexpr double BUTTON_HEIGHT = 44;
constexpr std::uint32_t BUTTON_RGB = 0x5a3c22;
constexpr std::uint32_t BUTTON_DOWN_RGB = 0x7a5430;
const int RELEASE_KEY = 0;  // the stage-wide release listener while a button is held

Ptr<pf::TextField> centredText(const std::string& text, double size, std::uint32_t colour, double width, double height,
                               bool bold = false) {
    auto field = std::make_shared<pf::TextField>();
    field->setFormat({.font = "averia", .size = size, .color = colour, .bold = bold, .align = pf::TextAlign::Center});
    field->setWidth(width);
    field->setHeight(height);
    field->setText(text);
    field->mouseEnabled = false;
    return field;
}

// One face of a picture button: the library's picture when there is one, else a framed plate.
Ptr<pf::DisplayObject> buttonFace(const std::string& symbol, const std::string& label, std::uint32_t fill) {
    auto& library = assets::AssetLibrary::instance();
    if (library.hasBitmap(symbol)) return library.bitmap(symbol);
    auto face = std::make_shared<pf::Container>();
    auto plate = std::make_shared<pf::Shape>();
    plate->graphics.beginFill(fill);
    plate->graphics.lineStyle(2, TitleScreen::RIM_RGB);
    plate->graphics.drawRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT);
    plate->graphics.endFill();
    face->addChild(plate);
    auto text = centredText(label, 22, TitleScreen::NAME_RGB, BUTTON_WIDTH, BUTTON_HEIGHT - 8);
    text->y = 6;
    face->addChild(text);
    return face;
}

// The up picture, holding its pressed picture hidden and deaf to the pointer.
Ptr<pf::Container> pictureButton(const std::string& name, const std::string& label, Ptr<pf::DisplayObject>& down) {
    auto up = std::make_shared<pf::Container>();
    up->addChild(buttonFace(name + "Up", label, BUTTON_RGB));
    down = buttonFace(name + "Down", label, BUTTON_DOWN_RGB);
    down->visible = false;
    down->mouseEnabled = false;
    if (auto* holder = dynamic_cast<pf::Container*>(down.get())) holder->mouseChildren = false;
    up->addChild(down);
    up->mouseChildren = false;
    up->x = ScreenMetrics::STAGE_WIDTH / 2 - up->width() / 2;
    up->y = ENTER_TOP;
    return up;
}

}  // namespace

TitleScreen::TitleScreen() {
    buildPicture();
    buildEnterContinue();
}

void TitleScreen::buildPicture() {
    auto picture = std::make_shared<pf::Container>();
    auto ground = std::make_shared<pf::Shape>();
    ground->graphics.beginFill(PICTURE_RGB);
    ground->graphics.drawRect(0, 0, ScreenMetrics::STAGE_WIDTH, ScreenMetrics::STAGE_HEIGHT);
    ground->graphics.endFill();
    ground->graphics.lineStyle(2, RIM_RGB);
    ground->graphics.drawRect(RIM_INSET, RIM_INSET, ScreenMetrics::STAGE_WIDTH - 2 * RIM_INSET,
                              ScreenMetrics::STAGE_HEIGHT - 2 * RIM_INSET);
    ground->graphics.endFill();
    picture->addChild(ground);
    auto name = centredText("Hundred Deep", 40, NAME_RGB, ScreenMetrics::STAGE_WIDTH, 60, true);
    name->y = 110;
    picture->addChild(name);
    picture->mouseEnabled = false;
    picture->mouseChildren = false;
    title_screen = picture;
    addChild(title_screen);
}

void TitleScreen::buildEnterContinue() {
    enterButtonUp = pictureButton("enter", "Enter", enterButtonDown);
    continueButtonUp = pictureButton("continue", "Continue", continueButtonDown);
    addChild(enterButtonUp);
    addChild(continueButtonUp);
    continueButtonUp->visible = false;
}

void TitleScreen::initiate() {
    // The picture's height is the window height, centred on the 550-wide stage.
    const double scale = static_cast<double>(global::WINDOWS_SCREEN_HEIGHT) / ScreenMetrics::STAGE_HEIGHT;
    title_screen->scaleX = title_screen->scaleY = scale;
    title_screen->x = (ScreenMetrics::STAGE_WIDTH - ScreenMetrics::STAGE_WIDTH * scale) / 2;
    for (const auto& button : {enterButtonUp, continueButtonUp}) {
        button->scaleX = button->scaleY = scale;
        button->x = ScreenMetrics::STAGE_WIDTH / 2 - button->width() / 2;
    }

    global::game_stage->addChildAt(shared_from_this(), 0);
    if (!global::game_stage->contains(global::global_windows.get())) global::game_stage->addChild(global::global_windows);
    pf::LocalStore& store = *global::saveData;
    if (!store.has("deepest_floor")) store.set("deepest_floor", 0);

    setEnterContinueButton();
    readSettings();
    global::audio->play_bgm(BGM_TITLE_THEME);
    enableButtons();
    createChooseFloorWindow();
}

void TitleScreen::setEnterContinueButton() {
    enterButtonUp->visible = false;
    continueButtonUp->visible = false;
    const bool saved = global::saveClass && global::saveClass->continuable();
    (saved ? continueButtonUp : enterButtonUp)->visible = true;
}

void TitleScreen::enableButtons() {
    if (buttonsArmed_) return;
    buttonsArmed_ = true;
    const auto arm = [this](const Ptr<pf::Container>& up, const Ptr<pf::DisplayObject>& down, void (TitleScreen::*action)()) {
        pf::DisplayObject* pressed = down.get();
        up->addEventListener(
            pf::PointerEventType::Press,
            [pressed](pf::PointerEvent&) {
                pressed->visible = true;
                if (!global::STAGE) return;
                global::STAGE->addEventListener(
                    pf::PointerEventType::Release,
                    [pressed](pf::PointerEvent&) {
                        pressed->visible = false;
                        global::STAGE->removeEventListenerByKey(pf::PointerEventType::Release, &RELEASE_KEY);
                    },
                    &RELEASE_KEY);
            },
            this);
        up->addEventListener(pf::PointerEventType::Click, [this, action](pf::PointerEvent&) { (this->*action)(); }, this);
    };
    arm(enterButtonUp, enterButtonDown, &TitleScreen::newQuest);
    arm(continueButtonUp, continueButtonDown, &TitleScreen::loadQuest);
}

void TitleScreen::disableButtons() {
    buttonsArmed_ = false;
    for (const auto& up : {enterButtonUp, continueButtonUp}) {
        up->removeEventListenerByKey(pf::PointerEventType::Press, this);
        up->removeEventListenerByKey(pf::PointerEventType::Click, this);
    }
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
