#pragma once
#include <optional>

#include "platform/Geometry.h"

namespace pf {
class DisplayObject;
class Stage;
}  // namespace pf

namespace app {

class Session;

// A player bot that plays only through the game's own input: taps at stage points, as a
// person's finger would land them. It reads the registry only to choose what to do next:
// start or continue a quest from the title, answer every message, drink a potion when low,
// open treasure near its way, walk to the stairs, leave the merchant's shop, and after a game
// over tap its way back to the title and into the next quest.
class Autoplay {
public:
    // Input for the frame about to run.
    void beforeFrame(Session& session);

private:
    bool tapObject(pf::Stage& stage, const pf::DisplayObject& object);
    void tapAt(pf::Stage& stage, pf::Point point);
    bool answerWindows(pf::Stage& stage);
    bool drinkIfLow(pf::Stage& stage);
    bool walkOn(pf::Stage& stage);
    // The stage point of a floor cell's middle, when it lies on the screen.
    std::optional<pf::Point> cellOnScreen(const pf::Stage& stage, int column, int row) const;

    int wait_ = 0;  // frames until the next action
    long lastFloorSeen_ = -1;
    int stuck_ = 0;  // actions on this floor without a change of floor
};

}  // namespace app
