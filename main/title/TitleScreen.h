#pragma once
#include <array>

#include "platform/Container.h"
#include "platform/Shape.h"

// The title screen: the game's home, shown at launch and after every quest, and the owner of
// the black fade that every move between the title and a quest runs behind.
//
// Stand-in for the title's own windows, holding only what start-up and the quests need: a
// plain title picture with Enter or Continue, the settings read from the store and the title
// theme.
class TitleScreen : public pf::Container {
public:
    static constexpr std::uint32_t PICTURE_RGB = 0x3a2818;  // dark parchment brown
    static constexpr std::uint32_t NAME_RGB = 0xf0e0b8;     // parchment
    static constexpr std::uint32_t RIM_RGB = 0xc8a870;
    static constexpr double RIM_INSET = 10;

    TitleScreen();

    // The one-time set-up at launch: puts the title screen and the title window layer on the
    // logical stage, takes the volumes and help flags from the store and starts the title theme.
    void initiate();

    Ptr<pf::DisplayObject> title_screen;  // the title picture

    // ---- Enter or Continue (TitleScreen.cpp) ----
    // Continue when the store holds a quest that can be continued (SaveData::continuable),
    // otherwise Enter; both in one spot.
    void setEnterContinueButton();
    // Arms and disarms the title's buttons: a press shows the pressed picture, the next
    // release anywhere hides it, a click acts.
    void enableButtons();
    void disableButtons();
    bool buttonsArmed() const { return buttonsArmed_; }

    Ptr<pf::Container> enterButtonUp;
    Ptr<pf::DisplayObject> enterButtonDown;
    Ptr<pf::Container> continueButtonUp;
    Ptr<pf::DisplayObject> continueButtonDown;

    // ---- Quest start, Continue and the return (TitleEntry.cpp) ----
    // Enter: the starting-floor chooser once the player has escaped from floor 9 or deeper,
    // otherwise a fade into a new quest on floor 1.
    void newQuest();
    // Continue: a fade into the saved quest.
    void loadQuest();
    // The "Choose Starting Floor" window, rebuilt from the store's deepest_floor.
    void createChooseFloorWindow();
    void cancelFloorSelection();
    // The chooser's floor buttons (" 1 ", " 9 " ... " 99 "): a fade into a new quest there.
    void startOnFloor(int floor);
    // Puts the title back after a quest, ready for the next one.
    void returnToTitleScreen();

    // The chooser's floors, in the order of floor_buttons.
    static constexpr std::array<int, 11> START_FLOORS = {1, 9, 19, 29, 39, 49, 59, 69, 79, 89, 99};
    Ptr<pf::Container> floor_window;
    // Entries 0 to 10 the floors of START_FLOORS (empty when not offered), 11 "Cancel".
    std::array<Ptr<pf::Container>, 12> floor_buttons;
    bool load_game = false;  // within the middle frame of a Continue

    // ---- The fade (TitleFade.cpp) ----
    // Runs one black fade over everything and raises the registry's fade_mid_point at its
    // middle frame, where the screen stays black until the pending waiter has lowered it.
    // While it runs it takes every tap, and a second fade is refused: false then.
    bool fadeTransition(int frames = DEFAULT_FADE);
    void updateFade();
    bool fading() const;
    // The waiters of Enter and Continue, acting at the middle frame.
    void newFade();
    void loadFade();

    static constexpr int DEFAULT_FADE = 30;
    // An odd length would never meet its middle frame, and four or fewer frames leave the
    // darkening no frame of its own.
    static constexpr int MIN_FADE = 6;
    static constexpr int MAX_FADE = 600;
    // Frames the middle may be held when no waiter takes it (not counting paused frames).
    static constexpr int MAX_HOLD = 300;
    int fade_frames = DEFAULT_FADE;
    int fade_timer = 0;

private:
    void buildPicture();
    void buildEnterContinue();
    static void readSettings();
    void showBlackness(bool shown);
    // Starts a fade and, when it runs, registers the waiter for its middle frame.
    void fadeInto(void (TitleScreen::*waiter)());

    bool buttonsArmed_ = false;
    int fade_hold_ = 0;
};
