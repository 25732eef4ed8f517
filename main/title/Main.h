#pragma once
#include <vector>

#include "platform/Events.h"
#include "platform/Stage.h"

class MuteSign;
class PauseCover;

// The game's entry object. Constructing it on the device stage runs the start-up: the
// registry is built, the logical stage is fitted to the screen and stacked under the fade
// layer, the title screen starts. It then owns the input that belongs to no screen: the M key
// (mute), and the device's life cycle (losing the focus or the Back key pauses, activation
// resumes). A Back pause shows a "Paused" cover; the next Back or a tap on it resumes.
//
// Destroying Main ends the game: its listeners and layers leave the stage and the registry is
// emptied, so a new Main on the same or another stage starts from nothing.
class Main {
public:
    explicit Main(Ptr<pf::Stage> stage);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // One fitting pass of the logical stage to the device's current size.
    static void handleResize();
    // The M key: mutes every sound and shows the mute sign, or unmutes to the volumes the
    // Options toggles hold and takes the sign away.
    void keyDownHandler(pf::KeyEvent& event);
    void handleActivate();
    void handleDeactivate();
    // The Back key: pauses, or resumes a pause it started.
    void handleKeys(pf::KeyEvent& event);

    bool coverShown() const;
    bool muteSignShown() const;
    const Ptr<MuteSign>& muteSign() const { return muteSign_; }

    // The program is being closed (its window, a quit signal): a quest under way is kept in
    // the store as the player would expect to find it again.
    static void handleQuit();

private:
    void pause();
    void unpause();
    void showCover();
    void hideCover();
    void drawBlackness();
    void fitMuteSign();

    Ptr<pf::Stage> stage_;
    std::vector<pf::ListenerId> listeners_;
    Ptr<PauseCover> cover_;
    Ptr<MuteSign> muteSign_;
};
