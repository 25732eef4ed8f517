#pragma once
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/NullSoundSystem.h"
#include "platform/Ptr.h"
#include "platform/Scripted.h"
#include "platform/SoundSystem.h"
#include "platform/Stage.h"

namespace hdtest {

// A headless device for tests. Construction installs a fresh world: a stage of the given
// device size, the null sound back end, a scripted random source and clock, a data folder
// of its own (a new temporary folder, removed again at the end), log messages collected
// instead of printed, and an empty frame dispatcher and tweener. The destructor clears the
// dispatcher and tweener before the stage goes, then puts the default services back.
//
// Frames step exactly as in the program (handlers and tweens, then the sound's end
// notices). Input goes in device pixels; a release arrives between frames, as on a device.
// Derived harnesses (the game booted on this stage) put their content on stage() in their
// own constructor and drop it in their destructor, which runs first.
class TestStage {
public:
    explicit TestStage(int deviceWidth = 550, int deviceHeight = 400);
    virtual ~TestStage();
    TestStage(const TestStage&) = delete;
    TestStage& operator=(const TestStage&) = delete;

    pf::Stage& stage() { return *stage_; }
    const Ptr<pf::Stage>& stagePtr() const { return stage_; }

    void frames(int count);
    void press(double x, double y);
    void release(double x, double y);
    void moveTo(double x, double y);
    // A press and its release, no frame between.
    void tap(double x, double y);
    // A press, `count` frames, then the release.
    void hold(double x, double y, int count);

    // The stage drawn by the software renderer.
    pf::BitmapData snapshot() const;
    // Writes snapshot() as PNG; false when it could not be written.
    bool screenshot(const std::string& path) const;

    pf::NullSoundSystem& sound() { return *sound_; }
    const std::vector<pf::NullSoundSystem::Play>& plays() const { return sound_->plays(); }
    pf::ScriptedRandom& random() { return *random_; }
    pf::ScriptedClock& clock() { return *clock_; }
    const std::string& dataDir() const { return dataDir_; }
    // Log messages since the start (or the last clearLog).
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    std::string dataDir_;
    pf::NullSoundSystem* sound_;
    pf::ScriptedRandom* random_;
    pf::ScriptedClock* clock_;
    std::vector<std::string> log_;
    Ptr<pf::Stage> stage_;
};

}  // namespace hdtest
