#pragma once
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/DisplayObject.h"

namespace pf {

// A display object that holds an ordered list of children, bottom to top.
class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    // When false, no descendant is ever the target: hits on them target this container.
    bool mouseChildren = true;

    // Adds on top; a child that already has a parent (this one included) moves here, on top.
    void addChild(const Ptr<DisplayObject>& child);
    // Inserts at index (clamped to 0..numChildren); a present child moves to that index.
    void addChildAt(const Ptr<DisplayObject>& child, std::size_t index);
    // Removes a direct child; anything else is ignored.
    void removeChild(const DisplayObject* child);
    void removeChildAt(std::size_t index);
    // Removes the children from index begin up to (not including) end.
    void removeChildren(std::size_t begin = 0, std::size_t end = std::numeric_limits<std::size_t>::max());
    // True for the container itself and every descendant.
    bool contains(const DisplayObject* object) const;
    // The first direct child with that name, or nullptr.
    Ptr<DisplayObject> getChildByName(const std::string& name) const;
    Ptr<DisplayObject> getChildAt(std::size_t index) const;
    // Index of a direct child, or -1.
    int getChildIndex(const DisplayObject* child) const;
    // Moves a direct child to index (clamped).
    void setChildIndex(const DisplayObject* child, std::size_t index);
    std::size_t numChildren() const { return children_.size(); }
    const std::vector<Ptr<DisplayObject>>& children() const { return children_; }

    Rect contentBounds() const override;

protected:
    bool hitTestContent(Point content) const override;

private:
    // Takes the child at index out of the list and clears its parent; the caller holds it.
    Ptr<DisplayObject> detach(std::size_t index);
    void insert(Ptr<DisplayObject> child, std::size_t index);
    std::vector<Ptr<DisplayObject>> children_;
};

}  // namespace pf
