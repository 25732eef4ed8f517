// Fullscreen for the window front end. Desktop fullscreen is a request to the window manager;
// an X server without one never carries it out, while SDL records the window at the desktop's
// size all the same. There the window is moved over its display and sized to it by hand, which
// is what the player pressing F11 asked for, and SDL's record stays true.
#include <SDL.h>

#include "app/WindowFrontEnd.h"

namespace app {

void WindowFrontEnd::toggleFullscreen() {
    if (fullscreenByHand_) {
        leaveFullscreenByHand();
        return;
    }
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full && !native_.fullscreenHonoured()) {
        enterFullscreenByHand();
        return;
    }
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        complain("cannot switch fullscreen");
    }
}

// The window was opened fullscreen. Where nobody carries that out, SDL's fullscreen is left
// again and the window covers the display by hand; leaving it then brings the window to the
// size asked for, centred.
void WindowFrontEnd::startFullscreen() {
    if (native_.fullscreenHonoured()) return;
    SDL_SetWindowFullscreen(window_, 0);
    enterFullscreenByHand();
    windowed_ = Place{.x = static_cast<int>(SDL_WINDOWPOS_CENTERED),
                      .y = static_cast<int>(SDL_WINDOWPOS_CENTERED),
                      .width = options_.windowWidth,
                      .height = options_.windowHeight};
}

void WindowFrontEnd::enterFullscreenByHand() {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0) {
        complain("cannot switch fullscreen");
        return;
    }
    Place back;
    SDL_GetWindowPosition(window_, &back.x, &back.y);
    SDL_GetWindowSize(window_, &back.width, &back.height);
    const PixelSize real = native_.size();
    if (!real.empty()) {
        back.width = real.width;
        back.height = real.height;
    }
    windowed_ = back;
    fullscreenByHand_ = true;
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

void WindowFrontEnd::leaveFullscreenByHand() {
    fullscreenByHand_ = false;
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

}  // namespace app
