#pragma once
#include "platform/Container.h"

// Stand-in for the title screen and its windows, holding only what start-up needs: a plain
// title picture, the settings read from the store and the title theme. Until the title's
// windows land, a tap on the picture starts a new quest on floor 1.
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
    // The screen fade of a quest's start and end; the stand-in has no fade yet.
    void fadeTransition(int frames = 30) { (void)frames; }

    Ptr<pf::DisplayObject> title_screen;  // the title picture

    // The title is showing and no quest runs: a tap on it begins one.
    static bool mayBeginQuest();

private:
    void buildPicture();
    static void beginQuest();
    static void readSettings();
};
