#pragma once
#include <vector>

#include "platform/Container.h"
#include "platform/FrameToken.h"

namespace pf {

// A multi-frame symbol: each frame is a list of display objects, and the clip shows the
// current frame's list as its children. Frames are counted from 1. A clip stands still on
// its frame unless play() was called, in which case it advances one frame per delivered
// frame and wraps from the last to the first. An object that appears in several frames is
// the same object in each, so named children keep their state across frames.
class Clip : public Container {
public:
    Clip();
    ~Clip() override;

    // Appends a frame; returns its number.
    int addFrame(std::vector<Ptr<DisplayObject>> content);
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    // Shows frame n (clamped to 1..totalFrames) and stops.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void play();
    void stop();
    bool isPlaying() const { return playing_.active(); }
    void nextFrame();
    void prevFrame();

private:
    void show(int frame);
    // One delivered frame while playing: the next frame, wrapping to the first.
    void advance();
    std::vector<std::vector<Ptr<DisplayObject>>> frames_;
    int current_ = 0;
    FrameToken playing_;  // the registration that advances it, while it plays
};

}  // namespace pf
