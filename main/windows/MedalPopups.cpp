// The "New Medal!" pop-ups. They share one timer per window manager's medals: every pop-up showing
// adds one to it each frame, so the thresholds scale with their number and a batch leaves
// together; a grant while others show restarts the timer and they all slide down again.
#include <algorithm>

#include "assets/AssetLibrary.h"
#include "core/SoundIds.h"
#include "platform/FrameDispatcher.h"
#include "save/MedalRecords.h"
#include "windows/MedalAwards.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

constexpr int POPUP_WIDTH = 150;
constexpr int POPUP_HEIGHT = 50;
constexpr int POPUP_X = 145;  // centred on x 220
constexpr int SPREAD = 75;    // a pair stands 75 either side; a third goes 150 right
constexpr double STEP = 2;    // units a frame, down and up
constexpr int DESCENT_FRAMES = 25;
constexpr int REST_UNTIL = 100;
constexpr int GONE_AT = 125;
// The medal stands whole inside the frame's border on the left; the heading and the medal's
// name share the room to its right, the heading centred in it.
constexpr double FRAME_BORDER = 5;
constexpr double ICON_X = 5;
constexpr double TEXT_LEFT = 40;

Ptr<pf::TextField> label(const std::string& text, int size, double height) {
    auto field = windowkit::averiaTextField(text, size);
    field->setWidth(field->textWidth() + 4);
    field->setHeight(height);
    field->mouseEnabled = false;
    return field;
}

}  // namespace

void MedalAwards::gainMedal(int id) {
    playSe(SE_MEDAL_GAINED);
    auto popup = windowkit::newWindow(POPUP_X, -POPUP_HEIGHT, POPUP_WIDTH, POPUP_HEIGHT);
    // A notice, not a window: taps pass through it to whatever lies below.
    popup->mouseEnabled = false;
    popup->mouseChildren = false;
    gained_medal_window.push_back(popup);
    current_gained_medals = static_cast<int>(gained_medal_window.size());

    const int n = current_gained_medals;
    if (n == 2) {
        gained_medal_window[0]->x -= SPREAD;
        popup->x += SPREAD;
    } else if (n == 3) {
        gained_medal_window[0]->x -= SPREAD;
        gained_medal_window[1]->x -= SPREAD;
        popup->x += 2 * SPREAD;
    }

    auto heading = label("New Medal!", 16, 22);
    heading->x = (TEXT_LEFT + POPUP_WIDTH - FRAME_BORDER) / 2 - heading->width() / 2;
    heading->y = 5;
    popup->addChild(heading);

    // In full colour: the pop-up follows the medal's record in the store.
    const MedalRecord& record = medalRecord(id);
    auto icon = assets::AssetLibrary::instance().bitmap(std::string(record.icon));
    icon->x = ICON_X;
    icon->y = (POPUP_HEIGHT - icon->height()) / 2;
    icon->mouseEnabled = false;
    popup->addChild(icon);

    auto name = label(std::string(record.name), 10, 16);
    // The longest names would touch the right border; they start a little further left.
    name->x = std::min(TEXT_LEFT, POPUP_WIDTH - FRAME_BORDER - name->width());
    name->y = 24;
    popup->addChild(name);

    medal_timer = 0;
    if (global::game_stage) global::game_stage->addChild(popup);
    // Outside the quest's handler group: the reset after an escape must not cut it short.
    pf::frames().addToGroup(
        pf::RUN_GROUP, popup.get(), [this, popup] { updateMedalWindow(popup); }, owner_.shared_from_this());
}

void MedalAwards::updateMedalWindow(const Ptr<pf::Container>& popup) {
    ++medal_timer;
    const int n = current_gained_medals;
    if (medal_timer <= DESCENT_FRAMES * n) {
        popup->y += STEP;
    } else if (medal_timer >= GONE_AT * n) {
        pf::frames().remove(popup.get());
        popup->removeFromParent();
        auto& showing = gained_medal_window;
        showing.erase(std::remove(showing.begin(), showing.end(), popup), showing.end());
        current_gained_medals = static_cast<int>(showing.size());
    } else if (medal_timer > REST_UNTIL * n) {
        popup->y -= STEP;
    }
}
