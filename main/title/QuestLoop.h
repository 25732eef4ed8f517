#pragma once
#include "platform/DisplayObject.h"

class WindowClass;

// The quest's frame loop. A quest's start (QuestStart) runs it on the in-quest layer once that
// layer is built, and the quest's reset ends it by taking the layer's handlers off; nothing in
// the layer starts or stops it. Each frame, unless paused: the frame count, the HP blink and
// the heal and "Not Enough MP!" effects; then, outside a fight, the hero, the floor, the
// "You found:" pop-up's countdown, the exits' waiters and the wings.
class QuestLoop {
public:
    // Registers the loop under the layer's address, keeping the layer alive while it runs, and
    // hands the layer what lies above it: the title's fade for its exits, and the running
    // fight's HP for the status panel. A layer whose loop runs already is left as it is.
    static void start(const Ptr<WindowClass>& layer);
    // One frame of the quest.
    static void masterUpdate(WindowClass& layer);
};
