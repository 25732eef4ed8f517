#include "platform/Stage.h"

#include <algorithm>

namespace pf {

namespace {

enum NotifyKind { RESIZE, KEY, ACTIVATE, DEACTIVATE };

Point lastPointer;

// What a press on the point would reach inside one subtree: whether the subtree's shape is
// hit at all, and which object, if any, takes the event. A hit without a target happens
// where only objects with mouseEnabled off lie; their parent may then take it.
struct HitResult {
    bool hit = false;
    DisplayObject* target = nullptr;
};

HitResult findTarget(DisplayObject& object, Point global);

HitResult containerTarget(Container& container, Point global, Point local) {
    if (!container.mouseChildren) {
        const bool hit = container.hitTestLocal(local);
        return {hit, hit && container.mouseEnabled ? &container : nullptr};
    }
    bool childHit = false;
    const auto& children = container.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (*it == container.hitArea) continue;  // a hit area is never the target
        const HitResult r = findTarget(**it, global);
        if (r.target != nullptr) return r;
        childHit = childHit || r.hit;
    }
    const bool hit = container.hitArea ? true : childHit;
    return {hit, hit && container.mouseEnabled ? &container : nullptr};
}

HitResult findTarget(DisplayObject& object, Point global) {
    if (!object.visible) return {};
    const Point local = object.globalToLocal(global);
    if (!object.insideScrollRect(local)) return {};
    if (object.hitArea && !object.hitAreaContains(local)) return {};
    if (auto* container = dynamic_cast<Container*>(&object)) return containerTarget(*container, global, local);
    const bool hit = object.hitTestLocal(local);
    return {hit, hit && object.mouseEnabled ? &object : nullptr};
}

// A display object and, when shared pointers own it, a reference that keeps it alive while
// handlers run (a handler may take it off the display).
struct PathStep {
    DisplayObject* object;
    Ptr<DisplayObject> keep;
};

}  // namespace

Stage::Stage(int deviceWidth, int deviceHeight) : width_(deviceWidth), height_(deviceHeight) {}

Stage::~Stage() = default;

void Stage::resize(int deviceWidth, int deviceHeight) {
    note(InputNote::Kind::Resize, deviceWidth, deviceHeight);
    width_ = deviceWidth;
    height_ = deviceHeight;
    notifyAll(RESIZE, nullptr);
}

ListenerId Stage::addNotify(int kind, NotifyHandler notify, KeyHandler key) {
    const ListenerId id = nextListenerId();
    notifies_.push_back({.id = id, .kind = kind, .notify = std::move(notify), .key = std::move(key)});
    return id;
}

ListenerId Stage::addResizeListener(NotifyHandler handler) { return addNotify(RESIZE, std::move(handler), {}); }
ListenerId Stage::addKeyListener(KeyHandler handler) { return addNotify(KEY, {}, std::move(handler)); }
ListenerId Stage::addActivateListener(NotifyHandler handler) { return addNotify(ACTIVATE, std::move(handler), {}); }
ListenerId Stage::addDeactivateListener(NotifyHandler handler) { return addNotify(DEACTIVATE, std::move(handler), {}); }

void Stage::removeListener(ListenerId id) {
    std::erase_if(notifies_, [id](const Notify& n) { return n.id == id; });
}

void Stage::notifyAll(int kind, KeyEvent* keyEvent) {
    // Listeners may remove themselves or others: run from the ids taken now, call copies.
    std::vector<ListenerId> ids;
    for (const Notify& n : notifies_) {
        if (n.kind == kind) ids.push_back(n.id);
    }
    for (ListenerId id : ids) {
        auto it = std::find_if(notifies_.begin(), notifies_.end(), [id](const Notify& n) { return n.id == id; });
        if (it == notifies_.end()) continue;
        if (keyEvent != nullptr) {
            KeyHandler handler = it->key;
            handler(*keyEvent);
        } else {
            NotifyHandler handler = it->notify;
            handler();
        }
    }
}

void Stage::keyDown(int keyCode) {
    note(InputNote::Kind::Key, 0, 0, keyCode);
    if (focus_ != nullptr && focus_ != this) return;
    KeyEvent event{.keyCode = keyCode};
    notifyAll(KEY, &event);
}

void Stage::activate() {
    note(InputNote::Kind::Activate);
    notifyAll(ACTIVATE, nullptr);
}

void Stage::deactivate() {
    note(InputNote::Kind::Deactivate);
    notifyAll(DEACTIVATE, nullptr);
}

Point Stage::lastPointerPosition() { return lastPointer; }

void Stage::setPointer(double x, double y) {
    pointerX_ = x;
    pointerY_ = y;
    lastPointer = {x, y};
}

DisplayObject* Stage::hitTarget(double x, double y) {
    const HitResult r = findTarget(*this, {x, y});
    return r.target != nullptr ? r.target : this;
}

void Stage::bubble(PointerEventType type, DisplayObject* target, double x, double y) {
    // The path is fixed before any handler runs, as handlers may rearrange the tree.
    std::vector<PathStep> path;
    for (DisplayObject* o = target; o != nullptr; o = o->parent()) path.push_back({o, o->weak_from_this().lock()});
    PointerEvent event{.type = type, .stageX = x, .stageY = y, .target = target};
    for (const PathStep& step : path) {
        step.object->dispatchToListeners(event);
        if (event.propagationStopped) break;
    }
}

bool Stage::pressTargetIs(const DisplayObject* object) const {
    if (pressObject_ == nullptr || object != pressObject_) return false;
    // The stage itself may live outside a shared pointer; anything else must still exist.
    if (object == this) return true;
    const Ptr<DisplayObject> pressed = pressTarget_.lock();
    return pressed.get() == object;
}

void Stage::pointerDown(double x, double y) {
    note(InputNote::Kind::Down, x, y);
    setPointer(x, y);
    pointerDown_ = true;
    DisplayObject* target = hitTarget(x, y);
    pressObject_ = target;
    pressTarget_ = target->weak_from_this();
    bubble(PointerEventType::Press, target, x, y);
}

void Stage::pointerMove(double x, double y) {
    note(InputNote::Kind::Move, x, y);
    setPointer(x, y);
}

void Stage::pointerUp(double x, double y) {
    note(InputNote::Kind::Up, x, y);
    setPointer(x, y);
    pointerDown_ = false;
    DisplayObject* target = hitTarget(x, y);
    const bool clicks = pressTargetIs(target);
    pressObject_ = nullptr;
    pressTarget_.reset();
    const Ptr<DisplayObject> keep = target->weak_from_this().lock();
    bubble(PointerEventType::Release, target, x, y);
    // The release's handlers may have taken the target off the display: then no click.
    if (clicks && (target == this || target->stage() == this)) bubble(PointerEventType::Click, target, x, y);
}

}  // namespace pf
