/*
 * Sets up the platform services for one run, steps its frames and takes it all down again. The
 * constructor puts the random source, clock and observers in place before the content starts, so
 * they cover it from its first step. In each frame, input from the tape, monkey or bot goes in
 * first, then the game advances, then the checks look at the result. The count of frames run ties
 * this together: it stamps recorded input, picks the tape events and resizes that are due, and
 * goes into the digest.
 */
#include "app/Session.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "app/Autoplay.h"
#include "app/Content.h"
#include "app/FrameStep.h"
#include "app/InputTape.h"
#include "app/Monkey.h"
#include "app/OutputFiles.h"
#include "app/QuitSignal.h"
#include "app/RunProbe.h"
#include "platform/FrameDispatcher.h"
#include "platform/Services.h"
#include "platform/Tweener.h"
#include "render/Renderer.h"

namespace app {
namespace {

void feed(pf::Stage& stage, Session& session, const pf::Stage::InputNote& note) {
    using Kind = pf::Stage::InputNote::Kind;
    switch (note.kind) {
        case Kind::Down: stage.pointerDown(note.x, note.y); break;
        case Kind::Move: stage.pointerMove(note.x, note.y); break;
        case Kind::Up: stage.pointerUp(note.x, note.y); break;
        case Kind::Key: stage.keyDown(note.code); break;
        case Kind::Activate: stage.activate(); break;
        case Kind::Deactivate: stage.deactivate(); break;
        // A resize note carries the new size in x and y. It goes through the session, so a
        // replayed resize meets the same checks as one from the window.
        case Kind::Resize: session.resizeStage(static_cast<int>(note.x), static_cast<int>(note.y)); break;
    }
}

}  // namespace

std::string Session::dataFolder(const Options& options) { return options.dataDir ? *options.dataDir : pf::defaultDataDir(); }

Session::Session(const Options& options, int deviceWidth, int deviceHeight) : options_(options) {
    pf::setDataDir(dataFolder(options));
    render::installRasterizer();

    // The tape's seed wins over the one in the options, and the system is asked only when there is
    // neither.
    seed_ = options.replay ? options.replay->seed : options.seed ? *options.seed : pf::entropySeed();
    auto random = std::make_unique<CountingRandom>(pf::makeSeededRandom(seed_));
    // The plain pointer is taken before ownership moves away. It serves to read the draw count and
    // is good only until the destructor clears the random slot.
    random_ = random.get();
    pf::setRandom(std::move(random));
    std::fprintf(stderr, "hundred-deep: seed %llu\n", static_cast<unsigned long long>(seed_));
    // A run meant to be repeated keeps time by its frames.
    if (options.seed || options.replay || options.recordFile) {
        auto clock = std::make_unique<FrameClock>(options.fps);
        clock_ = clock.get();
        pf::setClock(std::move(clock));
    }
    // Made before the content starts, so lines logged while it starts count as errors too.
    if (options.reportFile) probe_ = std::make_unique<RunProbe>();
    if (options.monkey) monkey_ = std::make_unique<Monkey>(seed_);
    if (options.autoplay) bot_ = std::make_unique<Autoplay>();
    if (options.monkey || options.autoplay) invariants_ = std::make_unique<InvariantCheck>();
    // Nobody sits at a headless run, and random or scripted taps must not start a browser on
    // the desktop each time they land on NEXT GAME: such runs take addresses in and open none.
    if (options.headless || options.monkey || options.autoplay) {
        pf::setUrlOpener([](const std::string&) { return true; });
        ownsUrlOpener_ = true;
    }

    stage_ = std::make_shared<pf::Stage>(deviceWidth, deviceHeight);
    if (options.recordFile) {
        recorder_ = std::make_unique<TapeWriter>();
        InputTape header;
        header.seed = seed_;
        header.fps = options.fps;
        header.stageWidth = deviceWidth;
        header.stageHeight = deviceHeight;
        header.newQuest = options.newQuest;
        // A recording that cannot be made fails the run at its end (the front end has tried
        // the file before the run, so this is rare).
        if (recorder_->open(*options.recordFile, header)) {
            // Input is stamped with the number of frames already run. After 5 frames it gets 5,
            // and on replay feedTape(5) hands it over just before the sixth frame, where it first
            // took effect.
            stage_->setInputObserver([this](const pf::Stage::InputNote& note) { recorder_->write(framesRun_, note); });
        }
    }
    startContent(stage_, options.newQuest);
}

Session::~Session() {
    // Must come first: the digest and the report read the stage and the game, which the steps
    // below take apart.
    finish();
    stage_->setInputObserver(nullptr);
    stopContent();
    pf::frames().clear();
    pf::tweens().clear();
    stage_->removeChildren();
    probe_.reset();
    if (clock_) pf::setClock(nullptr);
    pf::setRandom(nullptr);
    if (ownsUrlOpener_) pf::setUrlOpener({});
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
    // Either side alone is enough to fail: 110 by 80 is drawn, 109 by 300 is not.
    if (w >= MIN_WIDTH && h >= MIN_HEIGHT) return false;
    if (!toldTooSmall_) {
        pf::logMessage("The window (" + std::to_string(w) + "x" + std::to_string(h) +
                       ") is too small to draw the game; it stays blank until it is at least " + std::to_string(MIN_WIDTH) + "x" +
                       std::to_string(MIN_HEIGHT) + ".");
        toldTooSmall_ = true;
    }
    return true;
}

void Session::feedTape(long upToFrame) {
    if (!options_.replay) return;
    const auto& events = options_.replay->events;
    // The events must be in frame order, since the loop stops at the first later one. nextEvent_
    // keeps its place between calls, so no event is fed twice.
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= upToFrame) {
        feed(*stage_, *this, events[nextEvent_].note);
        ++nextEvent_;
    }
}

void Session::frame() {
    feedTape(framesRun_);
    if (monkey_) monkey_->beforeFrame(*this);
    if (bot_) bot_->beforeFrame(*this);
    advanceFrame();
    // The count and the clock move on only after the game has advanced, so the whole frame sees
    // one number and one time. The probe and the checks then see the new count.
    ++framesRun_;
    if (clock_) clock_->nextFrame();
    if (probe_) probe_->afterFrame();
    if (invariants_) invariants_->afterFrame(*this);
}

bool Session::quitting() const { return quit_ || quitRequested(); }

bool Session::finished() const { return quitting() || (options_.frames && framesRun_ >= *options_.frames); }

std::optional<ScheduledResize> Session::resizeDue() const {
    for (const auto& resize : options_.resizes) {
        // Resizes number frames from 1: one given for frame 1 is due while framesRun_ is still 0.
        // If several name the same frame, the first in the list is returned.
        if (resize.frame == framesRun_ + 1) return resize;
    }
    return std::nullopt;
}

std::uint64_t Session::digest() const { return stateDigest(*stage_, framesRun_, random_ ? random_->draws() : 0); }

bool Session::finish() {
    // A later call returns true whatever the first one found, so the result that counts is that of
    // the first call.
    if (finished_) return true;
    finished_ = true;
    // A player closing the game in mid-quest finds the quest again on Continue.
    if (quitting()) quitContent();
    // Input that came after the last frame of the recorded run still acted on the game.
    if (options_.replay && framesRun_ == options_.replay->endFrame) feedTape(framesRun_);
    bool sound = true;
    if (recorder_) {
        stage_->setInputObserver(nullptr);
        if (!recorder_->finish(framesRun_)) {
            std::fprintf(stderr, "hundred-deep: %s\n", cannotWrite("recording", *options_.recordFile).c_str());
            sound = false;
        }
    }
    // The digest goes to stdout and the messages to stderr, so a script can read it alone.
    if (options_.recordFile || options_.replay) std::printf("digest %s\n", digestText(digest()).c_str());
    if (invariants_ && invariants_->broken() > 0) {
        std::fprintf(stderr, "hundred-deep: %ld invariant check(s) broke\n", invariants_->broken());
        sound = false;
    }
    if (!options_.reportFile || !probe_) return sound;
    const RunReport report = probe_->report(*stage_, framesRun_, random_ ? random_->draws() : 0);
    std::ofstream out(*options_.reportFile, std::ios::trunc);
    out << reportJson(report);
    // Closing writes out what is still buffered, so the test below also catches a write that fails
    // only then, as well as a file that never opened.
    out.close();
    if (out) return sound;
    std::fprintf(stderr, "hundred-deep: %s\n", cannotWrite("report", *options_.reportFile).c_str());
    return false;
}

}  // namespace app
