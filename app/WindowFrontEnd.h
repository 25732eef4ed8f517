#pragma once
#include "app/InputMapper.h"
#include "app/NativeWindow.h"
#include "app/Options.h"

struct SDL_Window;
struct SDL_Renderer;

namespace render {
class WindowRenderer;
}

namespace app {

class Session;

// The desktop program: a resizable window whose output size in pixels is the device's
// screen, the sound device, input, and frames paced on a steady clock. While the window is
// minimised or hidden the frames still run at pace, but nothing is drawn or presented. The
// stage follows the window's real size, which after a fullscreen switch can differ from what
// SDL believes; where no window manager carries out fullscreen, the window is made to cover
// its display by hand.
class WindowFrontEnd {
public:
    explicit WindowFrontEnd(const Options& options) : options_(options) {}
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // The process's exit code.
    int run();

private:
    bool openWindow();
    bool sizeFitsDisplay() const;
    void loop(Session& session, render::WindowRenderer& renderer);
    // Handles pending events; false when the program should end.
    bool pollEvents(Session& session);
    WindowMetrics metrics() const;
    // Asks the window system for the window's real size and brings the stage to it.
    void followWindowSize(Session& session);
    bool drawable() const;
    void draw(Session& session, render::WindowRenderer& renderer);
    // Fullscreen switching (WindowFullscreen.cpp).
    void toggleFullscreen();
    void startFullscreen();
    void enterFullscreenByHand();
    void leaveFullscreenByHand();
    bool saveScreenshot(Session& session, render::WindowRenderer& renderer);
    // One line on stderr with SDL's reason.
    static void complain(const char* what);

    const Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    InputMapper input_;
    bool refused_ = false;  // the command line asked for what cannot be had: exit code 2
    NativeWindow native_{nullptr};
    PixelSize realSize_;  // as the window system last told it; empty where only SDL knows
    // Fullscreen made by moving and sizing the window over its display, and where the window
    // goes back to when it ends.
    struct Place {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    bool fullscreenByHand_ = false;
    Place windowed_;
};

}  // namespace app
