#include "title/Main.h"

#include "core/Audio.h"
#include "core/MuteSign.h"
#include "core/PauseCover.h"
#include "core/ScreenMetrics.h"
#include "core/global.h"
#include "platform/SoundSystem.h"
#include "title/QuestExits.h"
#include "title/QuestFlow.h"
#include "title/QuestObjects.h"
#include "title/TitleScreen.h"
#include "windows/LayerCover.h"
#include "windows/WindowClass.h"

Main::Main(Ptr<pf::Stage> stage) : stage_(std::move(stage)) {
    // A desktop can be sent to the background like any device, so the life cycle is always on.
    listeners_.push_back(stage_->addActivateListener([this] { handleActivate(); }));
    listeners_.push_back(stage_->addDeactivateListener([this] { handleDeactivate(); }));
    listeners_.push_back(stage_->addKeyListener([this](pf::KeyEvent& e) { handleKeys(e); }));
    // Touch points arrive as pointer presses, releases and clicks, and the stage is drawn
    // unscaled from the top-left corner: the platform does both without being asked.

    // The map and the fight tell the quest what happened through the flow.
    QuestFlow::install();
    QuestObjects::initialise(stage_);
    // Only now may a resize reach the registry.
    listeners_.push_back(stage_->addResizeListener([this] {
        handleResize();
        // A quest's layer is laid out again for the new screen; the title's never was.
        if (global::windows && global::windows->initiated()) global::windows->layOut();
        // A shade showing mid-fade covers the new device at once, not from the next fade on.
        layercover::refit();
        if (cover_) cover_->fit(global::SCREEN_WIDTH, global::SCREEN_HEIGHT);
        if (muteSign_) fitMuteSign();
    }));
    handleResize();

    stage_->addChild(global::game_stage);
    stage_->addChild(global::transition_fade);
    drawBlackness();

    global::titleScreen->initiate();
    global::game_stage->addChild(global::global_windows);

    listeners_.push_back(stage_->addKeyListener([this](pf::KeyEvent& e) { keyDownHandler(e); }));
    cover_ = std::make_shared<PauseCover>([this] { handleActivate(); });
    muteSign_ = std::make_shared<MuteSign>();
}

Main::~Main() {
    for (pf::ListenerId id : listeners_) stage_->removeListener(id);
    hideCover();
    if (muteSign_) muteSign_->removeFromParent();
    if (global::game_stage) global::game_stage->removeFromParent();
    if (global::transition_fade) global::transition_fade->removeFromParent();
    global::shutdown();
    QuestFlow::uninstall();
}

void Main::handleResize() {
    const ScreenMetrics m = ScreenMetrics::forDevice(global::STAGE->stageWidth(), global::STAGE->stageHeight());
    global::SCREEN_WIDTH = m.screenWidth;
    global::SCREEN_HEIGHT = m.screenHeight;
    global::game_stage->scaleX = global::game_stage->scaleY = m.scale;
    global::SCREEN_LEFT = m.left;
    global::game_stage->x = m.left;
    global::game_stage->y = m.top;
    global::WINDOWS_SCREEN_WIDTH = m.windowsWidth;
    global::WINDOWS_SCREEN_HEIGHT = m.windowsHeight;
}

void Main::drawBlackness() {
    // A fade puts it on the fade layer and raises its alpha; a resize redraws it to the device.
    layercover::paint(global::blackness, layercover::ShadeUnits::Device);
    global::blackness->alpha = 0;
}

void Main::keyDownHandler(pf::KeyEvent& event) {
    if (event.keyCode != pf::KeyCode::M) return;
    Audio& audio = *global::audio;
    // The mute leaves the Options toggles as they are: unmuting gives back what they say.
    audio.setMuted(!audio.muted());
    if (audio.muted()) {
        fitMuteSign();
        stage_->addChild(muteSign_);
    } else {
        muteSign_->removeFromParent();
    }
}

bool Main::muteSignShown() const { return muteSign_ && muteSign_->parent() != nullptr; }

void Main::fitMuteSign() { muteSign_->fit(ScreenMetrics::forDevice(global::STAGE->stageWidth(), global::STAGE->stageHeight())); }

void Main::handleActivate() {
    // The screen is kept awake by the front end for the whole run; nothing to ask for here.
    hideCover();
    unpause();
}

void Main::handleDeactivate() { pause(); }

void Main::handleKeys(pf::KeyEvent& event) {
    if (event.keyCode != pf::KeyCode::BACK) return;
    if (coverShown()) {
        handleActivate();
        return;
    }
    pause();
    showCover();
}

void Main::handleQuit() {
    if (global::windows) QuestExits::keepQuestForQuit(*global::windows);
}

bool Main::coverShown() const { return cover_ && cover_->parent() != nullptr; }

void Main::pause() {
    global::paused = true;
    Audio& audio = *global::audio;
    pf::sound().setVolume(audio.bgm_chan, 0);
    global::pausedBGM_ID = audio.bgm_id;
    pf::sound().stop(audio.bgm_chan);
    audio.setMusicHeld(true);
}

void Main::unpause() {
    global::paused = false;
    Audio& audio = *global::audio;
    audio.setMusicHeld(false);
    audio.applyMusicVolume();
    // The music may have changed while paused (a fight lost, a new area): play what is
    // current now, not what played when the pause began.
    audio.play_bgm(audio.bgm_id);
}

void Main::showCover() {
    cover_->fit(global::SCREEN_WIDTH, global::SCREEN_HEIGHT);
    stage_->addChild(cover_);
}

void Main::hideCover() {
    if (cover_) cover_->removeFromParent();
}
