// The window manager's hosting of the status panel on the left.
#include "dungeon/MapObject.h"
#include "windows/StatusWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

using namespace windowkit;
using pf::TweenProperty;

// The panel starts at the same offset that hiding returns it to, so the first show has the full
// way to slide.
void WindowClass::createStatusWindow() {
    statusWindow = std::make_shared<StatusWindow>();
    statusWindow->x = STATUS_HIDDEN_X;
    statusWindow->y = 50;
    addChild(statusWindow);
}

void WindowClass::showStatusWindow() { slide(statusWindow, TweenProperty::X, 0); }

void WindowClass::hideStatusWindow() { slide(statusWindow, TweenProperty::X, STATUS_HIDDEN_X); }

void WindowClass::updateStatusWindow() {
    // The refill does not look at `gone`, so a panel sliding away still shows the object it was
    // showing. The slide is chosen afterwards, which brings the panel in with its new content
    // already set.
    statusWindow->update();
    const auto* object = dynamic_cast<const MapObject*>(global::statusObject.get());
    if (global::statusObject && !(object && object->gone))
        showStatusWindow();
    else
        hideStatusWindow();
}
