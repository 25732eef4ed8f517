/*
 * Keeps two records of the tree in step: the owning child list and each child's plain pointer back
 * to its parent. Adding, moving and reordering go through detach and insert, which update both and
 * mark the content changed. Adding refuses null, the container itself and its ancestors, so walks
 * up the parents end and the list holds no null.
 */
#include "platform/Container.h"

#include <algorithm>

namespace pf {

Container::Container() = default;

Container::~Container() {
    // A child may outlive the container through another reference, and its parent pointer would
    // then dangle.
    for (const Ptr<DisplayObject>& child : children_) child->parent_ = nullptr;
}

Ptr<DisplayObject> Container::detach(std::size_t index) {
    // Moved out before the erase, so the child stays alive while its parent is cleared and the
    // caller decides whether it lives on.
    Ptr<DisplayObject> child = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    markContentChanged();
    return child;
}

// The child must be non-null and already out of its former list, or it would stand in two lists
// with one parent.
void Container::insert(Ptr<DisplayObject> child, std::size_t index) {
    child->parent_ = this;
    // addChild passes the largest possible index and relies on this limit to land on top.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    markContentChanged();
}

void Container::addChild(const Ptr<DisplayObject>& child) { addChildAt(child, std::numeric_limits<std::size_t>::max()); }

void Container::addChildAt(const Ptr<DisplayObject>& child, std::size_t index) {
    if (!child || child.get() == this) return;
    // An ancestor of this container would become its own descendant: refuse the loop.
    if (const auto* asContainer = dynamic_cast<const Container*>(child.get()); asContainer && asContainer->contains(this)) {
        return;
    }
    // The reference may point into the old parent's list, which the removal below changes.
    Ptr<DisplayObject> keep = child;
    // Detaching comes first, so within the same container the index counts the list without the
    // child: moving A to 1 in A, B, C gives B, A, C. The parent pointer guarantees that the index
    // is found, as -1 would become a huge position.
    if (Container* old = keep->parent_) old->detach(static_cast<std::size_t>(old->getChildIndex(keep.get())));
    insert(std::move(keep), index);
}

void Container::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    if (index >= 0) removeChildAt(static_cast<std::size_t>(index));
}

void Container::removeChildAt(std::size_t index) {
    if (index >= children_.size()) return;
    // The child may die here; nothing of it is used afterwards.
    detach(index);
}

void Container::removeChildren(std::size_t begin, std::size_t end) {
    end = std::min(end, children_.size());
    if (begin >= end) return;
    // Move the removed ones out first, so that whatever their destruction does, the list
    // is already consistent.
    std::vector<Ptr<DisplayObject>> removed(std::make_move_iterator(children_.begin() + static_cast<std::ptrdiff_t>(begin)),
                                            std::make_move_iterator(children_.begin() + static_cast<std::ptrdiff_t>(end)));
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(begin), children_.begin() + static_cast<std::ptrdiff_t>(end));
    // Those held elsewhere live on without a parent; the others die when the local list goes,
    // after the change is marked.
    for (const Ptr<DisplayObject>& child : removed) child->parent_ = nullptr;
    markContentChanged();
}

bool Container::contains(const DisplayObject* object) const {
    // Climbs from the object to the root, so the cost is its depth rather than the size of this
    // tree; null gives false.
    for (const DisplayObject* o = object; o != nullptr; o = o->parent_) {
        if (o == this) return true;
    }
    return false;
}

Ptr<DisplayObject> Container::getChildByName(const std::string& childName) const {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&childName](const Ptr<DisplayObject>& c) { return c->name == childName; });
    return it == children_.end() ? nullptr : *it;
}

Ptr<DisplayObject> Container::getChildAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Compares addresses only and never reads through the argument, so null or a stranger
        // simply gives -1.
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

void Container::setChildIndex(const DisplayObject* child, std::size_t index) {
    const int current = getChildIndex(child);
    if (current < 0) return;
    // As in addChildAt, the index applies to the list after the child has left it.
    insert(detach(static_cast<std::size_t>(current)), index);
}

Rect Container::contentBounds() const {
    Rect bounds;
    for (const Ptr<DisplayObject>& child : children_) {
        // Child bounds are in the child's own space, so its matrix brings them into this one
        // before they are joined.
        bounds = bounds.united(child->localMatrix().apply(child->localBounds()));
    }
    return bounds;
}

bool Container::hitTestContent(Point content) const {
    return std::any_of(children_.begin(), children_.end(), [content](const Ptr<DisplayObject>& child) {
        // The point goes the other way, through the inverse matrix into the child's space. Any one
        // hit is enough, so the stacking order does not matter here.
        return child->hitTestLocal(child->localMatrix().invert(content));
    });
}

}  // namespace pf
