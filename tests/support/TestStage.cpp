/*
 * Builds the headless world the tests run in and takes it down again. The constructor swaps
 * scripted services into the platform's shared slots and then creates the stage; input, frames and
 * drawing afterwards act on that stage. Because the services are shared, two of these objects must
 * not live at once.
 */
#include "support/TestStage.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "app/FrameStep.h"
#include "platform/FrameDispatcher.h"
#include "platform/NullSoundSystem.h"
#include "platform/Services.h"
#include "platform/Tweener.h"
#include "render/Renderer.h"

namespace hdtest {
namespace {

std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hundred-deep-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the pattern becomes the folder's path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
    return pattern;
}

void clearFrameWork() {
    pf::frames().clear();
    pf::tweens().clear();
}

}  // namespace

// The folder is made before the body runs; if that throws, no service has been replaced yet.
TestStage::TestStage(int deviceWidth, int deviceHeight) : dataDir_(makeTemporaryFolder()) {
    clearFrameWork();
    auto sound = std::make_unique<pf::NullSoundSystem>(30.0, pf::NullSoundSystem::Record::Plays);
    // The raw pointer is taken before the move, which empties the local one. The service slot owns
    // the object; the accessors rely on it staying installed. The random source and clock follow
    // the same pattern.
    sound_ = sound.get();
    pf::setSoundSystem(std::move(sound));
    auto random = std::make_unique<pf::ScriptedRandom>();
    random_ = random.get();
    pf::setRandom(std::move(random));
    auto clock = std::make_unique<pf::ScriptedClock>();
    clock_ = clock.get();
    pf::setClock(std::move(clock));
    pf::setDataDir(dataDir_);
    pf::setLogSink([this](const std::string& line) { log_.push_back(line); });
    // No test ever starts a browser: addresses to open are only taken in.
    pf::setUrlOpener([](const std::string&) { return true; });
    render::installRasterizer();
    stage_ = std::make_shared<pf::Stage>(deviceWidth, deviceHeight);
}

TestStage::~TestStage() {
    clearFrameWork();
    stage_->removeChildren();
    stage_.reset();
    pf::setSoundSystem(nullptr);
    pf::setRandom(nullptr);
    pf::setClock(nullptr);
    pf::setLogSink({});
    pf::setUrlOpener({});
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void TestStage::frames(int count) {
    for (int i = 0; i < count; ++i) app::advanceFrame();
}

void TestStage::press(double x, double y) { stage_->pointerDown(x, y); }
void TestStage::release(double x, double y) { stage_->pointerUp(x, y); }
void TestStage::moveTo(double x, double y) { stage_->pointerMove(x, y); }

void TestStage::tap(double x, double y) {
    press(x, y);
    release(x, y);
}

void TestStage::hold(double x, double y, int count) {
    press(x, y);
    frames(count);
    release(x, y);
}

pf::BitmapData TestStage::snapshot() const {
    pf::BitmapData image(stage_->stageWidth(), stage_->stageHeight(), false);
    render::drawStageSoftware(*stage_, image);
    return image;
}

bool TestStage::screenshot(const std::string& path) const { return render::savePng(snapshot(), path); }

}  // namespace hdtest
