/*
 * Sorts SDL events by type and passes them to the stage as pointer, key and activation calls, or
 * returns a command for the window's owner. Mouse and finger share one pointer state: whichever
 * presses first owns the pointer until its own release, so the stage gets matching downs and ups.
 * Positions are converted to output pixels before they reach the stage.
 */
#include "app/InputMapper.h"

#include "platform/Events.h"
#include "platform/Stage.h"

namespace app {
namespace {

// In a window 800 units wide with 1600 pixels, unit 100 becomes pixel 200. A window size of 0
// would divide by zero, so the value then passes unchanged.
double toPixels(int windowUnits, int windowSize, int pixelSize) {
    return windowSize > 0 ? static_cast<double>(windowUnits) * pixelSize / windowSize : windowUnits;
}

}  // namespace

InputMapper::Command InputMapper::handle(const SDL_Event& event, pf::Stage& stage, const WindowMetrics& metrics) {
    Command command = Command::None;
    switch (event.type) {
        case SDL_QUIT: command = Command::Quit; break;
        case SDL_KEYDOWN: handleKey(event.key, stage, command); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: handleMouse(event, stage, metrics); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: handleFinger(event.tfinger, stage, metrics); break;
        case SDL_WINDOWEVENT: handleWindow(event.window, stage); break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false, stage); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true, stage); break;
        default: break;
    }
    return command;
}

// SDL's letter and digit codes run without gaps, so the distance from the first gives the result:
// 'c' is 2 past 'a' and becomes 'A' + 2, which is 'C'.
std::optional<int> InputMapper::gameKeyCode(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_AC_BACK || key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        return pf::KeyCode::BACK;
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return '0' + (key.sym - SDLK_0);
    if (key.sym == SDLK_SPACE) return ' ';
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return '\r';
    return std::nullopt;
}

bool InputMapper::isFullscreenToggle(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT));
}

void InputMapper::handleKey(const SDL_KeyboardEvent& key, pf::Stage& stage, Command& command) {
    // Tested before the game's keys, or Alt with Enter would also reach the stage as a plain
    // Enter. Repeats are swallowed too, so a held key toggles once.
    if (isFullscreenToggle(key.keysym)) {
        if (!key.repeat) command = Command::ToggleFullscreen;
        return;
    }
    // A held key would toggle the mute over and over.
    if (key.repeat) return;
    if (auto code = gameKeyCode(key.keysym)) stage.keyDown(*code);
}

void InputMapper::handleMouse(const SDL_Event& event, pf::Stage& stage, const WindowMetrics& metrics) {
    // Touch screens also send mouse events made from the touch; the finger events carry it.
    const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;

    if (event.type == SDL_MOUSEMOTION) {
        // Moves pass with no button down, so hovering works, but not while a finger holds the
        // pointer.
        if (pointer_ == Pointer::Finger) return;
        stage.pointerMove(toPixels(event.motion.x, metrics.windowWidth, metrics.pixelWidth),
                          toPixels(event.motion.y, metrics.windowHeight, metrics.pixelHeight));
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const double x = toPixels(event.button.x, metrics.windowWidth, metrics.pixelWidth);
    const double y = toPixels(event.button.y, metrics.windowHeight, metrics.pixelHeight);
    // A press counts only when the pointer is free, and a release only when the mouse took it; a
    // release whose press was ignored is ignored as well.
    if (event.type == SDL_MOUSEBUTTONDOWN && pointer_ == Pointer::None) {
        pointer_ = Pointer::Mouse;
        stage.pointerDown(x, y);
    } else if (event.type == SDL_MOUSEBUTTONUP && pointer_ == Pointer::Mouse) {
        pointer_ = Pointer::None;
        stage.pointerUp(x, y);
    }
}

void InputMapper::handleFinger(const SDL_TouchFingerEvent& finger, pf::Stage& stage, const WindowMetrics& metrics) {
    // SDL gives finger positions as fractions of the window, so they scale straight to pixels: 0.5
    // of 1600 is 800.
    const double x = finger.x * metrics.pixelWidth;
    const double y = finger.y * metrics.pixelHeight;
    if (finger.type == SDL_FINGERDOWN) {
        if (pointer_ != Pointer::None) return;
        pointer_ = Pointer::Finger;
        finger_ = finger.fingerId;
        stage.pointerDown(x, y);
        return;
    }
    // Other fingers, and a finger whose press was ignored, have no effect.
    if (pointer_ != Pointer::Finger || finger.fingerId != finger_) return;
    if (finger.type == SDL_FINGERMOTION) {
        stage.pointerMove(x, y);
    } else {
        pointer_ = Pointer::None;
        stage.pointerUp(x, y);
    }
}

void InputMapper::handleWindow(const SDL_WindowEvent& window, pf::Stage& stage) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false, stage);
    if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true, stage);
}

// Losing focus and then going to the background reaches the stage as one deactivation, because the
// second call finds the state unchanged.
void InputMapper::setActive(bool active, pf::Stage& stage) {
    if (active == active_) return;
    active_ = active;
    if (active) {
        stage.activate();
    } else {
        stage.deactivate();
    }
}

}  // namespace app
