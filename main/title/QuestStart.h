#pragma once

// Puts a new quest together on floor 1 at once, the way the title's Enter does after its
// fade: the hero readied, the floor's layers built, the dungeon view and the in-quest window
// layer put on the logical stage with the view at the stored zoom. Used by the command line's
// --new-quest to try the dungeon without the title screen.
class QuestStart {
public:
    QuestStart() = delete;

    static void startNewQuest();

private:
    static void buildFloor();
    static void showQuestLayers();
};
