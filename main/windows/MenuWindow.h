#pragma once
#include "platform/Bitmap.h"
#include "platform/Container.h"

// The options menu: the music and effects toggles, "Save and Exit" behind a confirmation and
// "End Quest" behind a window of its own. The menu only raises the exit's waiter and starts
// the title's fade (the layer's exitFade); what the exit saves and resets is the waiter's
// business (title/QuestExits).
class MenuWindow : public pf::Container {
public:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 230;
    static constexpr int END_WIDTH = 280;
    static constexpr int END_HEIGHT = 120;
    static constexpr int END_TEXT_ROOM = 14;  // from each side of the end window to its widest line
    static constexpr double SYMBOL_SCALE = 1.5;

    MenuWindow();

    Ptr<pf::Container> exit_button;
    Ptr<pf::Container> end_button;
    Ptr<pf::Container> endWindow;  // "End this quest?", on the layer only while it asks
    Ptr<pf::Bitmap> bgm_sym;
    Ptr<pf::Bitmap> se_sym;
    // The marks show what the audio player's settings hold: each while its sound is off in
    // Options. The M key's mute is its own sign and leaves them as they are.
    Ptr<pf::Bitmap> bgm_mute;
    Ptr<pf::Bitmap> se_mute;
    Ptr<pf::Container> closeButton;
    Ptr<pf::Container> bgmToggle;
    Ptr<pf::Container> seToggle;
    Ptr<pf::Container> endYesButton;
    Ptr<pf::Container> endNoButton;

    // Sets the two marks from the audio player's settings; run whenever the menu opens.
    void showVolumes();
    // Hides the menu and gives the hero and the button groups back.
    void close();
    void cancelClick();
    void exitClick();
    void yesExit();
    void noExit();
    void bgmClick();
    void seClick();
    void endClick();
    void endYes();
    void endNo();
    // Takes down the menu and whichever confirmation is up, as when a fight starts.
    void dismiss();
    // Centres the end window on the layer's screen as it is now.
    void placeEndWindow();

private:
    Ptr<pf::Container> makeToggle(const Ptr<pf::Bitmap>& symbol, const Ptr<pf::Bitmap>& mark, double centreX,
                                  void (MenuWindow::*onTap)());
    void buildEndWindow();
    void leaveQuest();
    int endWidth_ = END_WIDTH;
};
