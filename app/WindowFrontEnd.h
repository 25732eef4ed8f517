#pragma once
#include "app/InputMapper.h"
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
// minimised or hidden the frames still run at pace, but nothing is drawn or presented.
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
    bool drawable() const;
    void draw(Session& session, render::WindowRenderer& renderer);
    void toggleFullscreen();
    bool saveScreenshot(Session& session, render::WindowRenderer& renderer);

    const Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    InputMapper input_;
    bool refused_ = false;  // the command line asked for what cannot be had: exit code 2
};

}  // namespace app
