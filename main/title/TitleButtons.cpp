// The title's six picture buttons: where they stand, their pressed pictures and arming.
#include "core/ScreenMetrics.h"
#include "core/global.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

// Builds the six picture buttons, lays them out and switches their listeners on and off.
// makeButtons fills pictureButtons_ once, and the other methods work through that list or through
// the named pointers copied from it. enableButtons attaches the press and click listeners under
// the key `this`, and disableButtons removes them by the same key. A press also puts a release
// listener on the stage, which ends in hidePressedPictures. While a message is open, arming is
// only noted in rearmAfterMessage_ and carried out when the message closes.
constexpr double RIGHT_EDGE = 540;
constexpr double LEFT_EDGE = 10;
constexpr double BOTTOM = 390;
constexpr double ENTER_TOP = 230;
constexpr double STACK_GAP = 5;          // between Medals and Artifacts
constexpr double KICK_ABOVE_BOTTOM = 4;  // the crowdfunding button above the stage's bottom edge
constexpr double KICK_WIDTH = 92;        // only this much of its picture shows
constexpr double KICK_HEIGHT = 46;
// Only the address is used, as the key for adding and removing the listener; the value is never
// read.
const int RELEASE_KEY = 0;  // the stage-wide release listener while a button is held

}  // namespace

// The reference returned points into pictureButtons_, so the next call may invalidate it when the
// vector grows. Copy what is needed from it at once, as bind does in makeButtons.
TitleScreen::PictureButton& TitleScreen::addPictureButton(const std::string& upSymbol, const std::string& downSymbol,
                                                          std::function<void()> action) {
    auto up = std::make_shared<pf::Container>();
    up->addChild(windowkit::library().bitmap(upSymbol));
    auto down = windowkit::library().bitmap(downSymbol);
    down->visible = false;
    down->mouseEnabled = false;
    up->addChild(down);
    up->mouseChildren = false;
    addChild(up);
    pictureButtons_.push_back({.up = up, .down = down, .action = std::move(action)});
    return pictureButtons_.back();
}

void TitleScreen::makeButtons() {
    const auto bind = [this](auto& up, auto& down, const PictureButton& button) {
        up = button.up;
        down = button.down;
    };
    bind(enterButtonUp, enterButtonDown, addPictureButton("enterUp", "enterDown", [this] { newQuest(); }));
    bind(continueButtonUp, continueButtonDown, addPictureButton("continueUp", "continueDown", [this] { loadQuest(); }));
    bind(artifactsButtonUp, artifactsButtonDown,
         addPictureButton("artifactsUp", "artifactsDown", [this] { showArtifactsWindow(false); }));
    bind(medalsButtonUp, medalsButtonDown, addPictureButton("medalsUp", "medalsDown", [this] { showMedalsWindow(); }));
    bind(deleteButtonUp, deleteButtonDown, addPictureButton("deleteUp", "deleteDown", [this] { askToDeleteAll(); }));
    bind(kickButtonUp, kickButtonDown, addPictureButton("crowdfundUp", "crowdfundDown", [this] { openCrowdfunding(); }));
    kickButtonUp->scrollRect = pf::Rect{0, 0, KICK_WIDTH, KICK_HEIGHT};
    placeButtons();
}

// Runs at construction and again from initiate, once the title picture has its final scale.
void TitleScreen::placeButtons() {
    const double scale = title_screen ? title_screen->scaleY : 1;
    // Scaling comes first because width() and height() include the scale, and every position below
    // is worked out from them.
    for (const auto& button : pictureButtons_) button.up->scaleX = button.up->scaleY = scale;
    const double stageWidth = ScreenMetrics::STAGE_WIDTH;
    for (const auto& entry : {enterButtonUp, continueButtonUp}) {
        entry->x = stageWidth / 2 - entry->width() / 2;
        entry->y = ENTER_TOP;
    }
    artifactsButtonUp->x = RIGHT_EDGE - artifactsButtonUp->width();
    artifactsButtonUp->y = BOTTOM - artifactsButtonUp->height();
    medalsButtonUp->x = RIGHT_EDGE - medalsButtonUp->width();
    // Stacked on the Artifacts button, so that one's y must be set already. With Artifacts 40 high
    // and Medals 30 high, Artifacts stands at 390 - 40 = 350 and Medals at 350 - 5 - 30 = 315.
    medalsButtonUp->y = artifactsButtonUp->y - STACK_GAP - medalsButtonUp->height();
    deleteButtonUp->x = LEFT_EDGE;
    deleteButtonUp->y = BOTTOM - deleteButtonUp->height();
    kickButtonUp->x = stageWidth / 2 - kickButtonUp->width() / 2;
    kickButtonUp->y = ScreenMetrics::STAGE_HEIGHT - KICK_ABOVE_BOTTOM - kickButtonUp->height();
}

void TitleScreen::enableButtons() {
    // A repeated call must not attach a second set of listeners, or one click would act twice.
    if (buttonsArmed_) return;
    if (messageOpen()) {
        rearmAfterMessage_ = true;
        return;
    }
    buttonsArmed_ = true;
    for (std::size_t i = 0; i < pictureButtons_.size(); ++i) {
        PictureButton& button = pictureButtons_[i];
        pf::DisplayObject* down = button.down.get();
        button.up->addEventListener(
            pf::PointerEventType::Press,
            [this, down](pf::PointerEvent&) {
                down->visible = true;
                // The listener sits on the stage so that a release away from the button hides the
                // picture too.
                if (global::STAGE)
                    global::STAGE->addEventListener(
                        pf::PointerEventType::Release, [this](pf::PointerEvent&) { hidePressedPictures(); }, &RELEASE_KEY);
            },
            this);
        // The action stays in pictureButtons_, so one that calls disableButtons removes this
        // listener but not the function being run.
        button.up->addEventListener(
            pf::PointerEventType::Click, [this, i](pf::PointerEvent&) { pictureButtons_[i].action(); }, this);
    }
}

// The stage's release listener is left in place, so a picture still pressed at this moment is
// hidden by the coming release.
void TitleScreen::disableButtons() {
    buttonsArmed_ = false;
    for (auto& button : pictureButtons_) {
        button.up->removeEventListenerByKey(pf::PointerEventType::Press, this);
        button.up->removeEventListenerByKey(pf::PointerEventType::Click, this);
    }
}

bool TitleScreen::messageOpen() const { return global::global_windows && global::global_windows->messages().msg_window; }

void TitleScreen::showMessage(const std::string& message) {
    WindowClass& layer = *global::global_windows;
    // Buttons already disarmed are left alone and not marked: some other window holds them, and
    // its closing calls enableButtons, which sets the mark if the message is still open.
    if (buttonsArmed_) {
        disableButtons();
        rearmAfterMessage_ = true;
    }
    layer.messages().newMessageWindow(message);
    layer.messages().msgCloseFunction = [this, &layer] {
        // The default close runs first so that messageOpen() tells the state after it. If a
        // message is still open then, the mark stays set for a later close.
        layer.messages().defaultMsgCloseFunction();
        if (!rearmAfterMessage_ || messageOpen()) return;
        rearmAfterMessage_ = false;
        enableButtons();
    };
}

// Hides all six without asking which was pressed. The destructor calls it too, since the stage's
// listener holds `this`.
void TitleScreen::hidePressedPictures() {
    for (auto& button : pictureButtons_) button.down->visible = false;
    if (global::STAGE) global::STAGE->removeEventListenerByKey(pf::PointerEventType::Release, &RELEASE_KEY);
}
