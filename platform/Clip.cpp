#include "platform/Clip.h"

#include <algorithm>

#include "platform/FrameDispatcher.h"

namespace pf {

Clip::Clip() = default;

// The registration goes with the clip's token.
Clip::~Clip() = default;

int Clip::addFrame(std::vector<Ptr<DisplayObject>> content) {
    frames_.push_back(std::move(content));
    if (current_ == 0) show(1);
    return totalFrames();
}

void Clip::show(int frame) {
    if (frames_.empty()) return;
    frame = std::clamp(frame, 1, totalFrames());
    const auto& next = frames_[static_cast<std::size_t>(frame - 1)];
    if (current_ > 0) {
        // Objects shared with the next frame stay where they are, keeping their state.
        for (const Ptr<DisplayObject>& o : frames_[static_cast<std::size_t>(current_ - 1)]) {
            if (std::find(next.begin(), next.end(), o) == next.end()) removeChild(o.get());
        }
    }
    // A frame's objects lie below anything the game added to the clip by code.
    for (std::size_t i = 0; i < next.size(); ++i) addChildAt(next[i], i);
    current_ = frame;
}

void Clip::gotoAndStop(int frame) {
    stop();
    show(frame);
}

void Clip::gotoAndPlay(int frame) {
    show(frame);
    play();
}

void Clip::play() {
    if (playing_.active()) return;
    // A weak reference: the registration must not keep the clip alive, or a playing clip
    // would never be freed. The token unregisters with the clip, so the plain pointer is never stale.
    WeakPtr<DisplayObject> weak = weak_from_this();
    playing_ = frames().add(this, [this, weak] {
        const Ptr<DisplayObject> keep = weak.lock();
        advance();
    });
}

void Clip::stop() { playing_.reset(); }

void Clip::advance() {
    if (frames_.empty()) return;
    show(current_ >= totalFrames() ? 1 : current_ + 1);
}

void Clip::nextFrame() { gotoAndStop(current_ + 1); }

void Clip::prevFrame() { gotoAndStop(current_ - 1); }

}  // namespace pf
