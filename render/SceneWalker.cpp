/*
 * Turns a tree into painter calls by recursion: walk folds an object's own properties into a copy
 * of its parent's state, and walkContent applies the scroll rectangle, then recurses into children
 * or paints the leaf. As each object gets its own copy, nothing leaks from one sibling to the
 * next.
 */
#include "render/SceneWalker.h"

#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "render/ColorLutCache.h"

namespace render {

void SceneWalker::walk(const pf::DisplayObject& object, const DrawState& parent) {
    if (!object.visible) return;
    DrawState state;
    state.matrix = parent.matrix.concat(object.localMatrix());
    state.alpha = parent.alpha * object.alpha;
    state.clip = parent.clip;
    if (object.colorTransform && !object.colorTransform->isIdentity()) {
        // The parent's transform acts on what the child's has already made.
        state.colorTransform =
            parent.colorTransform ? parent.colorTransform->concat(*object.colorTransform) : *object.colorTransform;
        state.lut = ColorLutCache::shared().lut(*state.colorTransform);
    } else {
        // With no transform of its own the object shares its parent's table, which saves a cache
        // lookup.
        state.colorTransform = parent.colorTransform;
        state.lut = parent.lut;
    }
    walkContent(object, std::move(state));
}

void SceneWalker::walkContent(const pf::DisplayObject& object, DrawState state) {
    if (state.alpha <= 0) return;
    if (object.scrollRect) {
        const pf::Rect& r = *object.scrollRect;
        // The clip is taken before the matrix shifts, as the window sits at the object's origin.
        // With r.x = 100 and r.width = 50, the clip covers local 0 to 50 and content at 100 lands
        // on 0.
        state.clip = state.clip.intersected(PixelRect::covering(state.matrix, {0, 0, r.width, r.height}));
        state.matrix = state.matrix.concat(pf::Matrix{1, 1, -r.x, -r.y});
    }
    if (state.clip.isEmpty()) return;

    if (const auto* container = dynamic_cast<const pf::Container*>(&object)) {
        for (const auto& child : container->children()) {
            if (child) walk(*child, state);
        }
    } else if (const auto* bitmap = dynamic_cast<const pf::Bitmap*>(&object)) {
        painter_.paintBitmap(*bitmap, state);
    } else if (const auto* shape = dynamic_cast<const pf::Shape*>(&object)) {
        painter_.paintShape(*shape, state);
    } else if (const auto* field = dynamic_cast<const pf::TextField*>(&object)) {
        painter_.paintText(*field, state);
    }
}

}  // namespace render
