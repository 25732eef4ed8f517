#pragma once
#include <array>

#include "platform/DisplayObject.h"
#include "platform/FrameDispatcher.h"

// Building a quest at the fade's middle frame, a new one or the saved one, and the handler
// group that the quest's handlers and tweens belong to.
//
// Every frame handler and tween registered while a quest runs joins its group; the reset
// after the quest cancels the group whole, so nothing of an old quest runs on in the next.
// What must outlive the quest (the fade, the title's own handlers, medal pop-ups) registers
// in the run's group explicitly.
class QuestStart {
public:
    QuestStart() = delete;

    // A new quest on current_floor, as Enter's fade does at its middle frame (also the test
    // door of --new-quest's older callers): the window layer initiated, this quest's gains
    // and layout marks cleared, 100 gold, then the floor built.
    static void startNewQuest();
    // The saved quest, as Continue's fade does at its middle frame. The snapshot must have
    // passed validateSnapshot.
    static void continueQuest();

    // Builds the quest's floor, view and windows; `load` is the Continue branch.
    static void startGame(bool load);
    // Applies the progress banked by earlier escapes to the fresh hero of a new quest.
    static void recoverStatsAndArtifacts();
    // The music a continued quest starts with on that floor.
    static int continueMusic(int floor);

    // The running quest's handler group: the dispatcher's current one (the run's between quests).
    static pf::HandlerGroup questGroup();
    // Stops every handler and tween of the running quest and returns to the run's group.
    static void endQuestGroup();
    // The quest's three layers on the logical stage, bottom to top: the dungeon view, the window
    // layer and the top layer (stage_mc). Any may be empty before the quest is built.
    static std::array<Ptr<pf::DisplayObject>, 3> questLayers();
    // The quest's layers leave the logical stage; the title comes back under them.
    static void takeQuestLayersOff();

private:
    static void beginQuestGroup();
    static void buildLayers(bool load);
    static void showQuestLayers();
    static void refreshDisplays();
};
