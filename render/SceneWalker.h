#pragma once
#include "platform/DisplayObject.h"
#include "render/DrawState.h"
#include "render/Painter.h"

namespace render {

// Walks a display subtree bottom to top, accumulating matrix, alpha, colour transform and
// scroll-rectangle clips, and hands every visible leaf to a painter.
class SceneWalker {
public:
    explicit SceneWalker(Painter& painter) : painter_(painter) {}

    // Draws an object placed in its parent's state (its own position, scale, alpha,
    // visibility and colour transform apply).
    void walk(const pf::DisplayObject& object, const DrawState& parent);
    // Draws an object whose own placement is already in the state; its scroll rectangle and
    // its content still apply.
    void walkContent(const pf::DisplayObject& object, DrawState state);

private:
    Painter& painter_;
};

}  // namespace render
