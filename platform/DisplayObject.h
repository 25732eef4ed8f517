#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ColorTransform.h"
#include "platform/Events.h"
#include "platform/Geometry.h"
#include "platform/Ptr.h"

namespace pf {

class Container;
class Stage;

// A node of the retained display tree. Position, scale and alpha are plain fields, read by
// the renderer every frame. Objects are held by shared pointers; a parent owns its children
// and a child knows its parent by a plain pointer that the parent clears on removal.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    bool visible = true;
    std::string name;

    // Input switches: an object with mouseEnabled false is never the target itself (hits
    // fall through to what lies below or to its children, see Container::mouseChildren).
    bool mouseEnabled = true;

    // A hint that the subtree may be drawn once and reused; it never changes what is seen or hit.
    bool cacheAsBitmap = false;

    // The object shows only the part of its own content inside this rectangle, shifted so
    // that the rectangle's top-left corner sits at the object's origin; hits outside it miss.
    std::optional<Rect> scrollRect;

    // Applied to every pixel of the object and its children; alpha kept unless it says so.
    std::optional<ColorTransform> colorTransform;

    // When set, the object is hit wherever this other object is hit (the other object may be
    // invisible or fully transparent and is never the target itself).
    Ptr<DisplayObject> hitArea;

    Container* parent() const { return parent_; }
    // The stage this object hangs under, or nullptr when it is not displayed.
    Stage* stage() const;
    // Removes the object from its parent, if any.
    void removeFromParent();

    // Size of the scaled content in the parent's units. Setting it changes the scale so the
    // content takes that size (a text field overrides this: its box is resized instead).
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // The object's own content, in its own units, before its scroll rectangle; invisible
    // children count. Leaves override this.
    virtual Rect contentBounds() const;
    // Bounds after the scroll rectangle, in the object's own units.
    Rect localBounds() const;
    // Bounds in the coordinate space of `space` (nullptr: the stage's).
    Rect getBounds(const DisplayObject* space) const;

    // This object's transform within its parent.
    Matrix localMatrix() const;
    // From this object's units to stage (device) pixels. An object's units have their origin
    // at the object's position; with a scroll rectangle that is where the rectangle's corner shows.
    Matrix concatenatedMatrix() const;
    // Where the content (children, drawing) sits in the object's units: minus the scroll
    // rectangle's corner, or (0, 0) without one.
    Point scrollOffset() const;
    // From the object's content units to stage pixels: the concatenated matrix after the
    // scroll shift. Children are placed, and leaves draw, in these units.
    Matrix contentMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // The pointer's position in this object's units (readable every frame, e.g. while dragging).
    double mouseX() const;
    double mouseY() const;

    // Pointer listeners. A key makes a registration unique: adding again with a key already
    // registered for that event type does nothing and returns the existing id.
    ListenerId addEventListener(PointerEventType type, PointerHandler handler, const void* key = nullptr);
    void removeEventListener(ListenerId id);
    void removeEventListenerByKey(PointerEventType type, const void* key);
    bool hasEventListener(PointerEventType type) const;
    // Runs this object's own listeners of the event's type (no bubbling); used by the stage.
    void dispatchToListeners(PointerEvent& event);

    // True when the point (in this object's units) lies on the object's visible content.
    // Invisible objects are never hit; the scroll rectangle limits hits; with a hit area the
    // object is hit where the hit area is.
    virtual bool hitTestLocal(Point local) const;
    // The same test whatever the object's own visibility (how a hit area is tested).
    bool hitTestShape(Point local) const;
    // False when a scroll rectangle cuts the point (in this object's units) away.
    bool insideScrollRect(Point local) const;
    // True when the hit area (which must be set) lies under the point, given in this object's
    // units. A hit area with no parent is placed as if it were this object's child.
    bool hitAreaContains(Point local) const;

    // Bumped on every change that alters how the object looks, so that renderers and
    // bitmap caches can tell when to redraw. Leaves bump it from their setters.
    std::uint64_t contentVersion() const { return contentVersion_; }
    void markContentChanged() { ++contentVersion_; }

protected:
    friend class Container;
    // True when a point in content units lies on the object's own drawing, whatever its
    // visibility. The default is the content bounds; leaves with a finer shape override it.
    virtual bool hitTestContent(Point content) const;

    Container* parent_ = nullptr;
    std::uint64_t contentVersion_ = 0;

private:
    struct Listener {
        ListenerId id;
        PointerEventType type;
        const void* key;
        PointerHandler handler;
    };
    std::vector<Listener> listeners_;
};

}  // namespace pf
