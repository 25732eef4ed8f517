#pragma once

class WindowClass;

// The ways out of a quest: "Save and Exit", "End Quest" and the escape with the Escape Wings,
// each acting at the middle frame of its fade, while the screen is black. The escape banks
// what later quests start with. The in-quest layer only raises the waiters' flags (the
// options menu, the wings prompt, the final boss's last words); leaving is the title's.
class QuestExits {
public:
    QuestExits() = delete;

    // Hands the layer the title's fade, which its exits start and which bars leaving while it
    // runs. The quest's loop does it as it starts on the layer.
    static void connect(WindowClass& layer);

    // The waiters, stepped by the quest's loop while their flag is raised; they act once, on
    // the fade's middle frame: "Save and Exit" or "End Quest" (wait_for_exit_to_menu, with
    // endingQuest for the latter) and the escape (wait_for_wings_exit).
    static void waitForExitToMenu(WindowClass& layer);
    static void waitForWingsExit(WindowClass& layer);

    // The program is closing in mid-quest (the window closed, a quit signal): keeps the quest
    // in the store as the player would expect to find it, as "Save and Exit" does. An exit
    // under way is carried out as its waiter would (the escape banks, "End Quest" ends), a lost
    // fight stays lost, a descent arrives, and a fight not yet decided is saved as the floor
    // stood when it began. Nothing is taken off the stage: the program ends next.
    static void keepQuestForQuit(WindowClass& layer);

private:
    // The escape's store writes, from the artifacts banked to the flush.
    static void bankEscape();
};
