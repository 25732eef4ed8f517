/*
 * Moves numeric fields of display objects along an easing curve, one step per frame. to() turns a
 * property list into a record at the end of tweens_; step() advances the live records, writes
 * their channels into the target and fires the end callbacks. Cancelling only marks a record dead,
 * and compact() takes marked records out later, because an end callback may call back into the
 * tweener while step() is walking the list. Until then dead records stay in tweens_, so
 * isTweening(), shift() and countOutside() test the flag.
 */
#include "platform/Tweener.h"

#include <algorithm>

#include "platform/DisplayObject.h"
#include "platform/NestingDepth.h"

namespace pf {

Tweener& tweens() {
    // Never destroyed, like the frame dispatcher that drives it.
    static auto* instance = new Tweener();
    return *instance;
}

Ease easeByName(const std::string& name) {
    if (name == "easeinquad") return Ease::EaseInQuad;
    if (name == "easeoutquad") return Ease::EaseOutQuad;
    return Ease::Linear;
}

double easeValue(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::EaseInQuad: return t * t;
        case Ease::EaseOutQuad: return t * (2 - t);
        case Ease::Linear: break;
    }
    return t;
}

void Tweener::setProperty(DisplayObject& target, TweenProperty property, double value) {
    switch (property) {
        case TweenProperty::X: target.x = value; break;
        case TweenProperty::Y: target.y = value; break;
        case TweenProperty::Alpha: target.alpha = value; break;
        case TweenProperty::ScaleX: target.scaleX = value; break;
        case TweenProperty::ScaleY: target.scaleY = value; break;
    }
}

double Tweener::property(const DisplayObject& target, TweenProperty property) {
    switch (property) {
        case TweenProperty::X: return target.x;
        case TweenProperty::Y: return target.y;
        case TweenProperty::Alpha: return target.alpha;
        case TweenProperty::ScaleX: return target.scaleX;
        case TweenProperty::ScaleY: return target.scaleY;
    }
    return 0;
}

void Tweener::to(const Ptr<DisplayObject>& target, int frames, Props props, Ease ease, std::function<void()> onComplete) {
    if (!target || props.size() == 0) return;
    // The new tween takes its properties away from older tweens of the same object.
    for (const auto& older : tweens_) {
        if (older->dead || older->target != target) continue;
        // Only the contested channels go: an older tween of X and Y that loses X still moves Y and
        // still runs its callback.
        std::erase_if(older->channels, [&props](const Channel& c) {
            return std::any_of(props.begin(), props.end(), [&c](const auto& p) { return p.first == c.property; });
        });
        if (older->channels.empty()) kill(*older);
    }
    // At least one frame, since step() divides by frames; a count of 0 or less lands on the end
    // values at the next step.
    auto tween = std::make_shared<Tween>(Tween{
        .target = target,
        .channels = {},
        .frames = std::max(frames, 1),
        .ease = ease,
        .onComplete = std::move(onComplete),
        .group = pf::frames().currentGroup(),
    });
    for (const auto& [prop, value] : props) {
        // A property listed twice keeps its last value, so no two channels of a tween write the
        // same field.
        std::erase_if(tween->channels, [prop](const Channel& c) { return c.property == prop; });
        tween->channels.push_back({.property = prop, .from = property(*target, prop), .to = value});
    }
    compact();
    tweens_.push_back(std::move(tween));
}

void Tweener::kill(Tween& tween) {
    // The record stays in tweens_, so callers can kill while iterating over it.
    tween.dead = true;
    tween.onComplete = nullptr;
}

void Tweener::killTweensOf(const DisplayObject* target) {
    for (const auto& t : tweens_) {
        if (t->target.get() == target) kill(*t);
    }
    compact();
}

bool Tweener::isTweening(const DisplayObject* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) { return !t->dead && t->target.get() == target; });
}

bool Tweener::shift(const DisplayObject* target, TweenProperty property, double delta) {
    bool shifted = false;
    for (const auto& t : tweens_) {
        if (t->dead || t->target.get() != target) continue;
        for (Channel& c : t->channels) {
            if (c.property != property) continue;
            // Both ends move, so the curve keeps its shape: a linear 0 to 100 over 10 frames,
            // shifted by 20 after frame 5, gives 80 on frame 6 instead of 60.
            c.from += delta;
            c.to += delta;
            shifted = true;
        }
    }
    return shifted;
}

void Tweener::step() {
    {
        const NestingDepth depth(stepping_);
        // Tweens made by an end callback during this step start on the next one.
        const std::size_t count = tweens_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Own reference and index access, as a callback that calls to() can make the vector
            // reallocate.
            const std::shared_ptr<Tween> tween = tweens_[i];
            if (tween->dead) continue;
            ++tween->elapsed;
            const bool done = tween->elapsed >= tween->frames;
            const double k = easeValue(tween->ease, static_cast<double>(tween->elapsed) / tween->frames);
            for (const Channel& c : tween->channels) {
                // The last frame writes the end value itself, free of interpolation rounding.
                setProperty(*tween->target, c.property, done ? c.to : c.from + (c.to - c.from) * k);
            }
            if (!done) continue;
            // Marked before the callback runs, so there isTweening() no longer counts this tween.
            tween->dead = true;
            // Moved to a local because the callback may cancel this very tween, and kill() would
            // then destroy the function while it runs.
            std::function<void()> onComplete = std::move(tween->onComplete);
            tween->onComplete = nullptr;
            if (onComplete) onComplete();
        }
    }
    compact();
}

void Tweener::cancelGroup(HandlerGroup group) {
    for (const auto& t : tweens_) {
        if (t->group == group) kill(*t);
    }
    compact();
}

void Tweener::clear() {
    for (const auto& t : tweens_) kill(*t);
    compact();
}

void Tweener::compact() {
    if (stepping_ > 0) return;
    // Moved out before they die: a target's destructor may reach back into the tweener.
    std::vector<std::shared_ptr<Tween>> dead;
    // Stable, so the survivors keep stepping in the order they were made.
    auto alive = std::stable_partition(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; });
    if (alive == tweens_.end()) return;
    dead.assign(std::make_move_iterator(alive), std::make_move_iterator(tweens_.end()));
    tweens_.erase(alive, tweens_.end());
}

}  // namespace pf

namespace pf {

std::size_t Tweener::countOutside(HandlerGroup group) const {
    std::size_t count = 0;
    for (const auto& tween : tweens_) {
        if (!tween->dead && tween->group != RUN_GROUP && tween->group != group) ++count;
    }
    return count;
}

}  // namespace pf
