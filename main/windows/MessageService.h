#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Container.h"
#include "platform/Events.h"

// The message windows: a framed message with an OK, centred 50 units above the middle of the
// layer it is shown on, freezing the hero until its OK. Messages may stack; each OK closes its
// own window and runs that window's follow-up. The window manager owns one per layer, and the
// merchant's and final boss's lines go through it.
class MessageService {
public:
    explicit MessageService(pf::Container& layer) : layer_(layer) {}
    MessageService(const MessageService&) = delete;
    MessageService& operator=(const MessageService&) = delete;

    // Shows the message. A caller wanting something after the OK sets msgCloseFunction after
    // this call.
    void newMessageWindow(const std::string& message);
    // The OK of a message window: closes the window the tapped OK belongs to, then runs its follow-up.
    void msgOKClick(pf::PointerEvent& event);
    void defaultMsgCloseFunction();
    // Puts every open message back in its place, for the layer as it is laid out now.
    void placeAll();

    std::function<void()> msgCloseFunction;
    Ptr<pf::Container> msg_window;  // the newest message window shown

private:
    // A message window and the follow-up its OK runs. The newest one's follow-up lives in
    // msgCloseFunction, where callers set it; an older one keeps its own here.
    struct OpenMessage {
        Ptr<pf::Container> window;
        std::function<void()> followUp;
        int height = 0;
    };
    void closeMessage(pf::Container* window);
    static void placeMessage(pf::Container& window, int height);

    pf::Container& layer_;
    std::vector<OpenMessage> openMessages_;
};
