#pragma once
#include "platform/Container.h"
#include "platform/Events.h"
#include "platform/TextField.h"

class WindowClass;

// The "Are You Sure?" window with its Yes and No, centred on the in-quest layer. The window
// manager owns one and builds it in its stacking order; its answers are whatever the asker
// attaches.
class Confirmation {
public:
    using TapHandler = pf::PointerHandler;

    explicit Confirmation(WindowClass& layer) : layer_(layer) {}
    Confirmation(const Confirmation&) = delete;
    Confirmation& operator=(const Confirmation&) = delete;

    void createAYSWindow();
    // Shows "Are You Sure?" (unless a fight runs) and attaches the two handlers under `key`;
    // a handler pair attached under a key already attached is not attached again.
    void areYouSure(TapHandler yes, TapHandler no, const void* key);

    Ptr<pf::Container> AYSwindow;
    Ptr<pf::Container> yes_button;
    Ptr<pf::Container> no_button;
    Ptr<pf::TextField> AYS_text;

private:
    WindowClass& layer_;
};
