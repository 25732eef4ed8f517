/*
 * Feeds hand-built SDL events to an InputMapper and checks both what reaches a real pf::Stage and
 * which Command comes back. A Recorder owns the stage and writes presses, releases, keys and
 * activation changes into one list, so comparing that list checks their order as well as their
 * content. Small builder functions fill in the event fields a test cares about. What one event
 * does can depend on those before it, such as which finger is down or whether the focus was lost,
 * so the order of the calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputMapper.h"
#include "platform/Events.h"
#include "platform/Stage.h"

namespace {

using app::InputMapper;
using Command = InputMapper::Command;

// A window of 400 by 300 units shown on 800 by 600 pixels, as on a HiDPI screen.
const app::WindowMetrics HIDPI{.windowWidth = 400, .windowHeight = 300, .pixelWidth = 800, .pixelHeight = 600};

// Everything the stage heard, as readable lines.
struct Recorder {
    // The order of these members matters: they are initialised from top to bottom and stage is
    // bound to *owner, so owner has to come first.
    Ptr<pf::Stage> owner = std::make_shared<pf::Stage>(800, 600);
    pf::Stage& stage = *owner;
    std::vector<std::string> heard;

    // The listeners capture this, so a Recorder must stay where it was built for as long as its
    // stage can send events. A copy would share the stage, yet new lines would still land in the
    // original's list.
    Recorder() {
        stage.addEventListener(pf::PointerEventType::Press, [this](pf::PointerEvent& e) { note("press", e); });
        stage.addEventListener(pf::PointerEventType::Release, [this](pf::PointerEvent& e) { note("release", e); });
        stage.addKeyListener([this](pf::KeyEvent& e) { heard.push_back("key " + std::to_string(e.keyCode)); });
        stage.addActivateListener([this] { heard.push_back("activate"); });
        stage.addDeactivateListener([this] { heard.push_back("deactivate"); });
    }
    // The casts cut toward zero. The positions the tests expect come out whole, so nothing is
    // lost: -30 window units times 2 is written as -60.
    void note(const char* what, const pf::PointerEvent& e) {
        heard.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.stageX)) + "," +
                        std::to_string(static_cast<int>(e.stageY)));
    }
};

// Positions are in window units, as SDL reports the mouse, not in pixels. The defaults stand for
// the left button of an ordinary mouse; a test passes SDL_TOUCH_MOUSEID as which to imitate a
// mouse event made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// Unlike the mouse, SDL gives a finger's position as a fraction of the window from 0 to 1, so x =
// 0.25 on 800 pixels is 200.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// With the scancode left unknown, a test shows that the key symbol alone is enough. A repeat other
// than 0 marks an event the keyboard sends because the key is still held.
SDL_Event keyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

// All window events share one type, and the kind of change sits in window.event, so both have to
// be set.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Pixels per window unit are 800 / 400 = 2 across and 600 / 300 = 2 down, so the press at 100,50
// arrives as 200,100.
TEST(InputMapperTest, MousePositionsBecomeOutputPixels) {
    Recorder r;
    InputMapper input;
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), r.stage, HIDPI);
    input.handle(mouseMotion(150, 75), r.stage, HIDPI);
    // The Recorder does not listen for moves, so the motion to 150,75 is read from the stage
    // itself, as 300,150, while the button is still down.
    EXPECT_TRUE(r.stage.pointerIsDown());
    EXPECT_DOUBLE_EQ(r.stage.pointerX(), 300);
    EXPECT_DOUBLE_EQ(r.stage.pointerY(), 150);
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 200, 100), r.stage, HIDPI);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"press 200,100", "release 400,200"}));
}

TEST(InputMapperTest, AReleaseOutsideTheWindowStillEndsThePress) {
    // SDL keeps reporting a held button past the window's edge (it captures the mouse), with
    // positions beyond the window; the press must end there, or the next one would be refused.
    Recorder r;
    InputMapper input;
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), r.stage, HIDPI);
    input.handle(mouseMotion(-30, 400), r.stage, HIDPI);
    // The position is scaled but not clamped to the stage: -30 becomes -60 and 400 becomes 800,
    // though the stage is only 600 high.
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, -30, 400), r.stage, HIDPI);
    EXPECT_FALSE(r.stage.pointerIsDown());
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), r.stage, HIDPI);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"press 200,100", "release -60,800", "press 20,40"}));
}

TEST(InputMapperTest, OnlyTheLeftButtonAndRealMiceCount) {
    Recorder r;
    InputMapper input;
    // Press and release are both sent, so neither half of a right click may slip through by
    // itself.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), r.stage, HIDPI);
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT), r.stage, HIDPI);
    // The mouse events a touch screen makes up from a touch.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), r.stage, HIDPI);
    input.handle(mouseMotion(20, 20, SDL_TOUCH_MOUSEID), r.stage, HIDPI);
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), r.stage, HIDPI);
    // A release whose press the stage never had (pressed outside the window).
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 10), r.stage, HIDPI);
    EXPECT_TRUE(r.heard.empty());
    // An empty list would not reveal a stray move. Had the touch-made motion to 20 been let
    // through, the pointer would stand at 40.
    EXPECT_DOUBLE_EQ(r.stage.pointerX(), 0);
}

TEST(InputMapperTest, TouchFollowsTheFirstFingerOnly) {
    Recorder r;
    InputMapper input;
    // These fractions are exact in binary floating point, so the products are whole: 0.25 * 800 =
    // 200 and 0.5 * 600 = 300.
    input.handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), r.stage, HIDPI);
    // A second finger, and the mouse, wait until the first one lifts.
    input.handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), r.stage, HIDPI);
    input.handle(finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), r.stage, HIDPI);
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), r.stage, HIDPI);
    input.handle(mouseMotion(2, 2), r.stage, HIDPI);
    input.handle(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), r.stage, HIDPI);
    // Finger 7 still steers after the events of finger 8 and the mouse: 0.5 * 800 = 400.
    EXPECT_DOUBLE_EQ(r.stage.pointerX(), 400);
    // Finger 8 lifts while finger 7 is down. This must not end the press, or the list would hold a
    // release at 640,480 in place of the one at 400,450.
    input.handle(finger(SDL_FINGERUP, 8, 0.8f, 0.8f), r.stage, HIDPI);
    input.handle(finger(SDL_FINGERUP, 7, 0.5f, 0.75f), r.stage, HIDPI);
    // Then a new touch starts a new press.
    input.handle(finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f), r.stage, HIDPI);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"press 200,300", "release 400,450", "press 0,0"}));
}

TEST(InputMapperTest, KeysReachTheGameAsItsCodes) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        int code;  // -1: the game never hears it
    };
    // Letters are expected as capitals: SDLK_a is the code of a small 'a', but the game hears 'A'.
    // Escape and the Back key of a device both arrive as BACK, while modifier, function and arrow
    // keys are dropped.
    const Case cases[] = {
        {.sym = SDLK_m, .scancode = SDL_SCANCODE_M, .code = pf::KeyCode::M},
        {.sym = SDLK_a, .scancode = SDL_SCANCODE_A, .code = 'A'},
        {.sym = SDLK_z, .scancode = SDL_SCANCODE_Z, .code = 'Z'},
        {.sym = SDLK_7, .scancode = SDL_SCANCODE_7, .code = '7'},
        {.sym = SDLK_SPACE, .scancode = SDL_SCANCODE_SPACE, .code = ' '},
        {.sym = SDLK_ESCAPE, .scancode = SDL_SCANCODE_ESCAPE, .code = pf::KeyCode::BACK},
        {.sym = SDLK_AC_BACK, .scancode = SDL_SCANCODE_AC_BACK, .code = pf::KeyCode::BACK},
        // Known by its scancode alone, as some devices send it.
        {.sym = SDLK_UNKNOWN, .scancode = SDL_SCANCODE_AC_BACK, .code = pf::KeyCode::BACK},
        {.sym = SDLK_LSHIFT, .scancode = SDL_SCANCODE_LSHIFT, .code = -1},
        {.sym = SDLK_F1, .scancode = SDL_SCANCODE_F1, .code = -1},
        {.sym = SDLK_UP, .scancode = SDL_SCANCODE_UP, .code = -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        // A new stage and mapper for each case keep one key from influencing the next.
        Recorder r;
        InputMapper input;
        EXPECT_EQ(input.handle(keyDown(c.sym, KMOD_NONE, 0, c.scancode), r.stage, HIDPI), Command::None);
        // A code of -1 turns into an empty list, so the comparison below also proves that a
        // dropped key causes no other event.
        const auto expected = c.code < 0 ? std::vector<std::string>{} : std::vector<std::string>{"key " + std::to_string(c.code)};
        EXPECT_EQ(r.heard, expected);
    }
}

TEST(InputMapperTest, HeldKeysDoNotRepeat) {
    Recorder r;
    InputMapper input;
    input.handle(keyDown(SDLK_m), r.stage, HIDPI);
    input.handle(keyDown(SDLK_m, KMOD_NONE, 1), r.stage, HIDPI);
    input.handle(keyDown(SDLK_m, KMOD_NONE, 1), r.stage, HIDPI);
    // Three events leave one line, since the two marked as repeats are dropped; 77 is the code of
    // 'M'.
    EXPECT_EQ(r.heard, (std::vector<std::string>{"key 77"}));
}

TEST(InputMapperTest, FullscreenKeysStayWithTheWindow) {
    Recorder r;
    InputMapper input;
    EXPECT_EQ(input.handle(keyDown(SDLK_F11), r.stage, HIDPI), Command::ToggleFullscreen);
    // Left and right Alt are separate modifier bits, and the two Enter keys have separate symbols,
    // so these two lines cover each of them once.
    EXPECT_EQ(input.handle(keyDown(SDLK_RETURN, KMOD_LALT), r.stage, HIDPI), Command::ToggleFullscreen);
    EXPECT_EQ(input.handle(keyDown(SDLK_KP_ENTER, KMOD_RALT), r.stage, HIDPI), Command::ToggleFullscreen);
    // Held down, the toggle does not flicker.
    EXPECT_EQ(input.handle(keyDown(SDLK_F11, KMOD_NONE, 1), r.stage, HIDPI), Command::None);
    EXPECT_TRUE(r.heard.empty());
    // Enter alone is an ordinary key.
    EXPECT_EQ(input.handle(keyDown(SDLK_RETURN), r.stage, HIDPI), Command::None);
    // 13 is the carriage return code, which is also the value of SDLK_RETURN.
    EXPECT_EQ(r.heard, (std::vector<std::string>{"key 13"}));
}

TEST(InputMapperTest, FocusChangesBecomeActivationOnlyWhenTheyChange) {
    Recorder r;
    InputMapper input;
    // The focus a new window receives is no activation: the program was never inactive.
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), r.stage, HIDPI);
    // Only the first loss is heard, because the program already counts as inactive when the second
    // arrives.
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), r.stage, HIDPI);
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), r.stage, HIDPI);
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), r.stage, HIDPI);
    // The app events of mobile systems lead to the same two notifications as the focus events. The
    // program is active again by now, so going to the background is a real change.
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    input.handle(background, r.stage, HIDPI);
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    input.handle(foreground, r.stage, HIDPI);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate"}));
}

TEST(InputMapperTest, EveryBackKeyReachesTheGame) {
    // Pausing and resuming by Back is the game's decision; the front end passes every press.
    Recorder r;
    InputMapper input;
    // The expected line is built from the constant, so the test does not depend on its number.
    const std::string back = "key " + std::to_string(pf::KeyCode::BACK);
    input.handle(keyDown(SDLK_ESCAPE), r.stage, HIDPI);
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), r.stage, HIDPI);
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), r.stage, HIDPI);
    input.handle(keyDown(SDLK_ESCAPE), r.stage, HIDPI);
    // Two presses in a row with no key-up between them: both have repeat 0, so both count as new
    // presses.
    input.handle(keyDown(SDLK_ESCAPE), r.stage, HIDPI);
    EXPECT_EQ(r.heard, (std::vector<std::string>{back, "deactivate", "activate", back, back}));
}

TEST(InputMapperTest, QuitEndsTheProgram) {
    Recorder r;
    InputMapper input;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting is handed back as a Command, as the fullscreen toggle is, and acting on it is left
    // to the caller.
    EXPECT_EQ(input.handle(quit, r.stage, HIDPI), Command::Quit);
}

}  // namespace
