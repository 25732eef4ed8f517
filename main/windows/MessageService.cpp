#include "windows/MessageService.h"

#include <algorithm>

#include "core/SoundIds.h"
#include "dungeon/Hero.h"
#include "windows/WindowKit.h"

namespace {

using namespace windowkit;
using pf::PointerEventType;

constexpr int LINE_HEIGHT = 24;   // a message line's box
constexpr int MESSAGE_LINE = 18;  // what each line adds to a message window
constexpr int MESSAGE_WIDTH = 300;

}  // namespace

void MessageService::newMessageWindow(const std::string& message) {
    auto text = windowkit::averiaTextField(message, 16, windowkit::TEXT_COLOR);
    // The window grows 18 units a line; our face's lines are taller, so they are set closer.
    pf::TextFormat format = text->format();
    format.leading = std::min(0.0, MESSAGE_LINE - text->lineHeight());
    text->setFormat(format);
    text->setWordWrap(true);
    text->setWidth(270);
    text->x = 15;
    text->y = 15;
    text->setHeight(text->numLines() * LINE_HEIGHT);

    const int height = text->numLines() * MESSAGE_LINE + 70;
    auto window = windowkit::newWindow(0, 0, MESSAGE_WIDTH, height);
    window->addChild(text);

    auto ok = windowkit::newButton("OK");
    ok->addEventListener(PointerEventType::Click, [this](pf::PointerEvent& e) { msgOKClick(e); });
    centreButtonOn(*ok, MESSAGE_WIDTH / 2.0, height - (ok->height() - global::buttonPadding) - 15);
    window->addChild(ok);

    placeMessage(*window, height);
    layer_.addChild(window);

    // A message opened over another keeps the older one's follow-up with the older window.
    if (!openMessages_.empty()) openMessages_.back().followUp = msgCloseFunction;
    openMessages_.push_back({.window = window, .followUp = {}, .height = height});
    msg_window = window;

    playSe(SE_SHOW_WINDOW);
    msgCloseFunction = [this] { defaultMsgCloseFunction(); };
    if (global::hero) global::hero->freeze_movement.take(window.get());
}

void MessageService::placeMessage(pf::Container& window, int height) {
    window.x = layerWidth() / 2 - MESSAGE_WIDTH / 2.0;
    window.y = layerHeight() / 2 - height / 2.0 - 50;
}

void MessageService::placeAll() {
    for (const OpenMessage& open : openMessages_) placeMessage(*open.window, open.height);
}

void MessageService::msgOKClick(pf::PointerEvent& event) {
    // The OK's own window, which need not be the newest one.
    if (event.currentTarget != nullptr) closeMessage(event.currentTarget->parent());
}

void MessageService::closeMessage(pf::Container* window) {
    auto open = std::find_if(openMessages_.begin(), openMessages_.end(),
                             [window](const OpenMessage& m) { return m.window.get() == window; });
    if (open == openMessages_.end()) return;
    const bool newest = std::next(open) == openMessages_.end();
    std::function<void()> followUp = newest ? msgCloseFunction : open->followUp;
    const Ptr<pf::Container> keep = open->window;  // alive until this call returns
    openMessages_.erase(open);
    if (newest) {
        msg_window = openMessages_.empty() ? nullptr : openMessages_.back().window;
        msgCloseFunction = openMessages_.empty() ? std::function<void()>{} : openMessages_.back().followUp;
    }
    layer_.removeChild(keep.get());
    if (global::hero) global::hero->freeze_movement.release(keep.get());
    // The follow-up may open the next message of a chain, which takes its own hold.
    if (followUp) followUp();
}

void MessageService::defaultMsgCloseFunction() {
    // The hold was the message's own and went with its window; the M key needs the focus back.
    if (global::STAGE) global::STAGE->setFocus(global::STAGE.get());
}
