#pragma once
#include "platform/Ptr.h"
#include "platform/Stage.h"

// Builds the objects the registry (core/global.h) points to. It lives at the top because it
// is the one place that must see every one of their types; the registry itself only names them.
class QuestObjects {
public:
    QuestObjects() = delete;

    // Resets every field, then builds the objects in a fixed order; the device stage becomes
    // STAGE. The save service is told here how to reach the player.
    static void initialise(Ptr<pf::Stage> stage);
    // Assigns a fresh Quest, QuestLayers and Catalogues, with a new hero, window manager,
    // catalogues and floor layers, and every other field of them at its initial value: the
    // launch and the reset after a quest both start from here. The other parts are untouched.
    static void renewQuest();
};
