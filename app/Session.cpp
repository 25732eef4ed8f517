#include "app/Session.h"

#include <string>

#include "app/Content.h"
#include "app/FrameStep.h"
#include "platform/FrameDispatcher.h"
#include "platform/Services.h"
#include "platform/Tweener.h"
#include "render/Renderer.h"

namespace app {

Session::Session(const Options& options, int deviceWidth, int deviceHeight) : options_(options) {
    pf::setDataDir(options.dataDir ? *options.dataDir : pf::defaultDataDir());
    render::installRasterizer();
    stage_ = std::make_shared<pf::Stage>(deviceWidth, deviceHeight);
    startContent(stage_, options.newQuest);
}

Session::~Session() {
    pf::frames().clear();
    pf::tweens().clear();
    stage_->removeChildren();
}

void Session::resizeStage(int deviceWidth, int deviceHeight) {
    if (deviceWidth <= 0 || deviceHeight <= 0) return;
    if (deviceWidth == stage_->stageWidth() && deviceHeight == stage_->stageHeight()) return;
    stage_->resize(deviceWidth, deviceHeight);
}

bool Session::tooSmallToDraw() {
    constexpr int MIN_WIDTH = 110;  // a fifth of the 550 by 400 stage
    constexpr int MIN_HEIGHT = 80;
    const int w = stage_->stageWidth(), h = stage_->stageHeight();
    if (w >= MIN_WIDTH && h >= MIN_HEIGHT) return false;
    if (!toldTooSmall_) {
        pf::logMessage("The window (" + std::to_string(w) + "x" + std::to_string(h) + ") is too small to draw the game; it stays blank until it is at least " +
                       std::to_string(MIN_WIDTH) + "x" + std::to_string(MIN_HEIGHT) + ".");
        toldTooSmall_ = true;
    }
    return true;
}

void Session::frame() {
    advanceFrame();
    ++framesRun_;
}

bool Session::finished() const { return options_.frames && framesRun_ >= *options_.frames; }

std::optional<ScheduledResize> Session::resizeDue() const {
    for (const auto& resize : options_.resizes) {
        if (resize.frame == framesRun_ + 1) return resize;
    }
    return std::nullopt;
}

}  // namespace app
