// "Delete all data": the confirmation, the clearing of the store and what the title shows after.
#include "core/ScreenMetrics.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "platform/LocalStore.h"
#include "platform/Services.h"
#include "save/StoreKeys.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

// Builds the confirmation and the two notices once, then shows a window by adding it to the title
// layer and hides it by removing it. askToDeleteAll disarms the picture buttons; "No" arms them
// again, while "Yes" leaves them disarmed until the OK of the notice that follows. yesErase clears
// the store, opens it again to see what is left, picks the notice by the result and refreshes all
// that the title shows from the store.
constexpr int CONFIRM_WIDTH = 200;
constexpr int CONFIRM_HEIGHT = 80;
constexpr int CLEARED_WIDTH = 120;
constexpr int FAILED_WIDTH = 240;
constexpr int NOTICE_HEIGHT = 80;
constexpr double BUTTONS_TOP = 38;

// The margins left and right are equal: on the 550-wide stage a window 200 wide starts at (550 -
// 200) / 2 = 175.
Ptr<pf::Container> centredWindow(int width, int height) {
    auto window =
        windowkit::newWindow((ScreenMetrics::STAGE_WIDTH - width) / 2, (ScreenMetrics::STAGE_HEIGHT - height) / 2, width, height);
    return window;
}

void addHeading(pf::Container& window, int windowWidth, const std::string& text) {
    auto heading = windowkit::averiaTextField(text, 14);
    // The field must have its final width before x is worked out from it. Text 146 wide gives a
    // field of 150, which starts at 25 in a window of 200.
    heading->setWidth(heading->textWidth() + 4);
    heading->setHeight(20);
    heading->x = windowWidth / 2.0 - heading->width() / 2;
    heading->y = 8;
    heading->mouseEnabled = false;
    window.addChild(heading);
}

Ptr<pf::Container> addButton(pf::Container& window, const std::string& label, double centreX, std::function<void()> onClick) {
    auto button = windowkit::newButton(label);
    windowkit::centreButtonOn(*button, centreX, BUTTONS_TOP);
    button->addEventListener(pf::PointerEventType::Click, [onClick = std::move(onClick)](pf::PointerEvent&) { onClick(); });
    window.addChild(button);
    return button;
}

pf::Container& titleLayer() { return *global::global_windows; }

}  // namespace

void TitleScreen::createDeletionWindows() {
    dataClearConfirmWindow = centredWindow(CONFIRM_WIDTH, CONFIRM_HEIGHT);
    addHeading(*dataClearConfirmWindow, CONFIRM_WIDTH, "Really delete all data?");
    addButton(*dataClearConfirmWindow, "Yes", 60, [this] { yesErase(); });
    addButton(*dataClearConfirmWindow, "No", 140, [this] { noErase(); });

    const auto notice = [this](int width, const std::string& text) {
        auto window = centredWindow(width, NOTICE_HEIGHT);
        addHeading(*window, width, text);
        // A plain pointer, because a shared one held by the window's own button would form a cycle
        // and keep the window alive for good. The title's member owns the window while the
        // listener can run.
        pf::Container* self = window.get();
        addButton(*window, "OK", width / 2.0, [this, self] {
            self->removeFromParent();
            enableButtons();
        });
        return window;
    };
    data_cleared_window = notice(CLEARED_WIDTH, "Data Cleared!");
    dataNotClearedWindow = notice(FAILED_WIDTH, "Could not delete the data.");
}

void TitleScreen::askToDeleteAll() {
    disableButtons();
    playSe(SE_SHOW_WINDOW);
    titleLayer().addChild(dataClearConfirmWindow);
}

void TitleScreen::noErase() {
    dataClearConfirmWindow->removeFromParent();
    enableButtons();
}

void TitleScreen::yesErase() {
    dataClearConfirmWindow->removeFromParent();

    global::saveData->clear();
    // Opened afresh from the device: what it holds now is what the deletion really left.
    global::saveData.reset();
    global::saveData = pf::LocalStore::open(global::SAVE_NAME);
    pf::LocalStore& store = *global::saveData;
    const bool emptied = store.keys().empty();
    // The empty medal list goes back only into a store found empty; after a failure nothing is
    // written here.
    if (emptied) store.set(StoreKeys::MEDALS, pf::StoreValue::array());
    // Success needs both an empty store and a flush that worked; the flush is not tried when keys
    // are left.
    deletionWorked_ = emptied && store.flush();
    if (!deletionWorked_) pf::logMessage("Deleting all data failed: the saved data could not be cleared on this device.");

    if (deletionWorked_) {
        // The per-floor gem counts live on in memory for the whole run; left there, the next
        // descent or escape would write them back into the cleared store.
        global::statgemsfound.clear();
        global::art_found = true;
    }
    playSe(SE_SHOW_WINDOW);
    titleLayer().addChild(deletionWorked_ ? data_cleared_window : dataNotClearedWindow);

    // Done after a failure as well, because the store may have changed in part and the title must
    // show what it holds now.
    updateArtifactsWindow();
    updateMedalsWindow();
    setEnterContinueButton();
    createChooseFloorWindow();
}
