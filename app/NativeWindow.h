#pragma once

struct SDL_Window;

namespace app {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelSize&) const = default;
};

// The window as the window system itself has it. SDL keeps its own record of a window's size,
// and that record can be wrong: asked for desktop fullscreen on an X server with no window
// manager, SDL records the desktop's size while nothing ever resizes the window. On X11 these
// answers come from the X server; on other video drivers there is nothing better than SDL.
class NativeWindow {
public:
    explicit NativeWindow(SDL_Window* window);

    // The window's size in pixels as the X server has it; empty when the window is not an X
    // window, so the caller keeps SDL's figures.
    PixelSize size() const;
    // Whether something on the desktop carries out a request for fullscreen: on X11, a window
    // manager that announces fullscreen windows (without one the request is a message nobody
    // reads); on other drivers the system does it itself.
    bool fullscreenHonoured() const;

private:
    void* display_ = nullptr;  // the X connection SDL opened, when the window is an X window
    unsigned long xwindow_ = 0;
};

}  // namespace app
