#pragma once
#include <SDL.h>

#include <optional>

namespace pf {
class Stage;
}

namespace app {

// Window sizes as input needs them: SDL gives mouse positions in window units, while the
// stage works in output pixels (the two differ on HiDPI screens).
struct WindowMetrics {
    int windowWidth = 1;
    int windowHeight = 1;
    int pixelWidth = 1;
    int pixelHeight = 1;
};

// Turns SDL events into the stage's input: one pointer (the left mouse button or the first
// finger down; others are ignored until it lifts), the game's key codes, and the
// application's activation. Requests that belong to the window come back as commands.
class InputMapper {
public:
    enum class Command { None, Quit, ToggleFullscreen };

    Command handle(const SDL_Event& event, pf::Stage& stage, const WindowMetrics& metrics);

    // The game's code for a key, or nothing when the game has no use for it: letters as their
    // upper-case ASCII, digits, space and Enter as ASCII, Escape and the device's Back key as
    // pf::KeyCode::BACK.
    static std::optional<int> gameKeyCode(const SDL_Keysym& key);
    // F11, and Alt with either Enter.
    static bool isFullscreenToggle(const SDL_Keysym& key);

private:
    enum class Pointer { None, Mouse, Finger };

    void handleKey(const SDL_KeyboardEvent& key, pf::Stage& stage, Command& command);
    void handleMouse(const SDL_Event& event, pf::Stage& stage, const WindowMetrics& metrics);
    void handleFinger(const SDL_TouchFingerEvent& finger, pf::Stage& stage, const WindowMetrics& metrics);
    void handleWindow(const SDL_WindowEvent& window, pf::Stage& stage);
    void setActive(bool active, pf::Stage& stage);

    Pointer pointer_ = Pointer::None;
    SDL_FingerID finger_ = 0;
    // The application starts active; only changes reach the stage, so the focus the window
    // gets on opening, or a repeated notice, is no activation.
    bool active_ = true;
};

}  // namespace app
