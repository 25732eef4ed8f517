#pragma once
#include "platform/Container.h"

// Stand-in for the options menu: its frame, title and buttons. The X closes it; "Save and
// Exit" asks for confirmation; the audio toggles and the exits come with the quest's exits.
class MenuWindow : public pf::Container {
public:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 230;

    MenuWindow();

    Ptr<pf::Container> close_button;
    Ptr<pf::Container> exit_button;
    Ptr<pf::Container> end_button;

    // Hides the menu and gives the hero and the button groups back.
    void close();

private:
    void askSaveAndExit();
};
