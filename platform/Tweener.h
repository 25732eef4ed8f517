#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/FrameDispatcher.h"
#include "platform/Ptr.h"

namespace pf {

class DisplayObject;

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY };
enum class Ease { Linear, EaseInQuad, EaseOutQuad };
// "linear", "easeinquad", "easeoutquad"; anything else is linear.
Ease easeByName(const std::string& name);
// The curve at progress t in [0, 1].
double easeValue(Ease ease, double t);

// Tweens counted in frames. A tween over n frames captures its start values when made and
// reaches its end values on the n-th frame step after that, then runs its end callback once.
// A new tween of a property replaces a running tween's hold on that property of the same
// object (a tween left with no property is dropped without its callback). A tween keeps its
// target alive and belongs to the dispatcher's current group.
class Tweener {
public:
    using Props = std::initializer_list<std::pair<TweenProperty, double>>;
    void to(const Ptr<DisplayObject>& target, int frames, Props props, Ease ease = Ease::Linear,
            std::function<void()> onComplete = {});
    // Cancels every tween of the object; no callback runs.
    void killTweensOf(const DisplayObject* target);
    bool isTweening(const DisplayObject* target) const;
    // Moves the start and the end of the object's running tween of `property` by `delta`, for
    // an object whose place was reckoned from something that moved; the object's own value is
    // the caller's to move. False when no running tween holds that property.
    bool shift(const DisplayObject* target, TweenProperty property, double delta);
    std::size_t size() const { return tweens_.size(); }
    // Running tweens that belong neither to the run nor to the given group.
    std::size_t countOutside(HandlerGroup group) const;

    // Driven by the frame dispatcher.
    void step();
    void cancelGroup(HandlerGroup group);
    void clear();

private:
    struct Channel {
        TweenProperty property;
        double from;
        double to;
    };
    struct Tween {
        Ptr<DisplayObject> target;
        std::vector<Channel> channels;
        int frames;
        int elapsed = 0;
        Ease ease;
        std::function<void()> onComplete;
        HandlerGroup group;
        bool dead = false;
    };
    void kill(Tween& tween);
    // Drops finished and cancelled tweens; only outside a step, so its indices stay valid.
    void compact();
    static void setProperty(DisplayObject& target, TweenProperty property, double value);
    static double property(const DisplayObject& target, TweenProperty property);
    std::vector<std::shared_ptr<Tween>> tweens_;
    int stepping_ = 0;
};

// The process's one tweener.
Tweener& tweens();

}  // namespace pf
