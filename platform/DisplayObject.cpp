/*
 * Places display objects on the stage, measures them, tests points against them and runs their
 * pointer listeners. Points pass through three spaces: stage pixels, the object's own units, and
 * content units, which differ from the object's by the scroll shift. concatenatedMatrix and
 * contentMatrix call each other up the parent chain, and nothing is cached, so a changed position
 * or scale shows in the next call. Hit tests take object units, apply the scroll rectangle, then
 * ask the hit area or the content.
 */
#include "platform/DisplayObject.h"

#include <algorithm>

#include "platform/Container.h"
#include "platform/Stage.h"

namespace pf {

DisplayObject::DisplayObject() = default;

// A parent holds its children by shared pointer, so a child never dies while it has one.
DisplayObject::~DisplayObject() = default;

// Climbs to the topmost ancestor on each call; the cast yields nullptr when that root is not a
// Stage, and a Stage asked directly returns itself.
Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) parent_->removeChild(this);
}

double DisplayObject::width() const { return localMatrix().apply(localBounds()).width; }

double DisplayObject::height() const { return localMatrix().apply(localBounds()).height; }

void DisplayObject::setWidth(double w) {
    const double content = localBounds().width;
    // No scale can give empty content a width, so the scale is left alone instead of dividing by
    // zero.
    if (content == 0) return;
    // The sign of the scale survives, so a mirrored object stays mirrored: content 50 wide at
    // scaleX -1, set to 100, ends at scaleX -2.
    scaleX = (scaleX < 0 ? -w : w) / content;
}

void DisplayObject::setHeight(double h) {
    const double content = localBounds().height;
    if (content == 0) return;
    scaleY = (scaleY < 0 ? -h : h) / content;
}

Rect DisplayObject::contentBounds() const { return {}; }

Rect DisplayObject::localBounds() const {
    if (scrollRect) return {0, 0, scrollRect->width, scrollRect->height};
    return contentBounds();
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    const Rect onStage = concatenatedMatrix().apply(localBounds());
    if (space == nullptr) return onStage;
    const Matrix m = space->concatenatedMatrix();
    const Point a = m.invert({onStage.x, onStage.y});
    const Point b = m.invert({onStage.right(), onStage.bottom()});
    // A negative scale swaps the corners, so the smaller coordinate is picked afresh on each axis.
    // Two opposite corners are enough because the matrices only scale and shift.
    const double l = std::min(a.x, b.x);
    const double t = std::min(a.y, b.y);
    return {l, t, std::max(a.x, b.x) - l, std::max(a.y, b.y) - t};
}

Matrix DisplayObject::localMatrix() const { return {scaleX, scaleY, x, y}; }

Point DisplayObject::scrollOffset() const {
    if (!scrollRect) return {};
    return {-scrollRect->x, -scrollRect->y};
}

Matrix DisplayObject::concatenatedMatrix() const {
    if (parent_ == nullptr) return localMatrix();
    return parent_->contentMatrix().concat(localMatrix());
}

Matrix DisplayObject::contentMatrix() const {
    const Point shift = scrollOffset();
    // With a scroll rectangle at x 30 the shift is -30, so a child at x 30 shows at the object's
    // origin.
    return concatenatedMatrix().concat(Matrix{1, 1, shift.x, shift.y});
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }

Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().invert(p); }

namespace {

Point pointerOnStage(const DisplayObject& object) {
    if (const Stage* s = object.stage()) return {s->pointerX(), s->pointerY()};
    return Stage::lastPointerPosition();
}

}  // namespace

double DisplayObject::mouseX() const { return globalToLocal(pointerOnStage(*this)).x; }

double DisplayObject::mouseY() const { return globalToLocal(pointerOnStage(*this)).y; }

ListenerId DisplayObject::addEventListener(PointerEventType type, PointerHandler handler, const void* key) {
    if (key != nullptr) {
        for (const Listener& l : listeners_) {
            // The new handler is dropped and the registered one stays. A null key skips this
            // check, so such calls always add another listener.
            if (l.type == type && l.key == key) return l.id;
        }
    }
    const ListenerId id = nextListenerId();
    listeners_.push_back({.id = id, .type = type, .key = key, .handler = std::move(handler)});
    return id;
}

void DisplayObject::removeEventListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void DisplayObject::removeEventListenerByKey(PointerEventType type, const void* key) {
    std::erase_if(listeners_, [type, key](const Listener& l) { return l.type == type && l.key == key; });
}

bool DisplayObject::hasEventListener(PointerEventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [type](const Listener& l) { return l.type == type; });
}

void DisplayObject::dispatchToListeners(PointerEvent& event) {
    // Handlers may add or remove listeners, or drop the last reference to this object:
    // run from a list of ids taken now, look each one up again, and call a copy.
    const Ptr<DisplayObject> keepAlive = weak_from_this().lock();
    std::vector<ListenerId> ids;
    for (const Listener& l : listeners_) {
        if (l.type == event.type) ids.push_back(l.id);
    }
    event.currentTarget = this;
    // Converted once, so a handler that moves the object does not change the local point that
    // later handlers get.
    const Point local = globalToLocal({event.stageX, event.stageY});
    for (ListenerId id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
        // An earlier handler in this run removed this listener.
        if (it == listeners_.end()) continue;
        PointerHandler handler = it->handler;
        event.localX = local.x;
        event.localY = local.y;
        handler(event);
    }
}

bool DisplayObject::hitTestLocal(Point local) const { return visible && hitTestShape(local); }

bool DisplayObject::hitTestShape(Point local) const {
    if (!insideScrollRect(local)) return false;
    if (hitArea) return hitAreaContains(local);
    const Point shift = scrollOffset();
    // Subtracting the shift gives content units: local x 5 under a rectangle at x 30 tests content
    // x 35.
    return hitTestContent({local.x - shift.x, local.y - shift.y});
}

bool DisplayObject::insideScrollRect(Point local) const {
    return !scrollRect || Rect{0, 0, scrollRect->width, scrollRect->height}.contains(local);
}

bool DisplayObject::hitAreaContains(Point local) const {
    const DisplayObject& area = *hitArea;
    Point areaLocal;
    if (area.parent_ != nullptr) {
        // A parented area has its own place in the tree, so the point goes through stage pixels to
        // reach it.
        areaLocal = area.globalToLocal(localToGlobal(local));
    } else {
        const Point shift = scrollOffset();
        // Without a parent, only the area's own position and scale separate it from this object's
        // content units.
        areaLocal = area.localMatrix().invert({local.x - shift.x, local.y - shift.y});
    }
    // The hit area's own hit area is not followed: a chain could loop back here.
    if (!area.insideScrollRect(areaLocal)) return false;
    const Point shift = area.scrollOffset();
    return area.hitTestContent({areaLocal.x - shift.x, areaLocal.y - shift.y});
}

bool DisplayObject::hitTestContent(Point content) const { return contentBounds().contains(content); }

}  // namespace pf
