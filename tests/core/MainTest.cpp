/*
 * Boots the whole game in a GameHarness, drives it with resizes, keys, frames, taps and activation
 * changes, and checks what the player would see and hear. Input goes in through the harness and
 * its stage, while results are read back from the global registry, the display tree and the
 * harness's sound record. Constructing the harness fills the registry and destroying it empties it
 * again, so the helpers that read globals need a living harness. The cases move from start-up and
 * shutdown through resizing and muting to pausing, where a fixture lays a tappable probe over the
 * stage to see which taps reach the game.
 */
#include "title/Main.h"

#include <gtest/gtest.h>

#include "core/Audio.h"
#include "core/MuteSign.h"
#include "core/PauseCover.h"
#include "core/global.h"
#include "platform/Events.h"
#include "platform/Shape.h"
#include "support/GameHarness.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

namespace {

using hdtest::GameHarness;
using Names = std::vector<std::string>;

// Looks the object up at each call instead of keeping a reference, because the registry's pointer
// is empty once a harness has ended and is filled anew by the next one.
Audio& audio() { return *global::audio; }

// The stage is scaled evenly by the smaller of width / 550 and height / 400 and centred in the
// space left over. For 800x480 the scales are 1.45 and 1.2, so 1.2 wins, the stage is 660 wide and
// x is (800 - 660) / 2 = 70. SCREEN_LEFT has to agree with that x.
void expectStageFitted(double scale, int x, int y) {
    EXPECT_DOUBLE_EQ(global::game_stage->scaleX, scale);
    EXPECT_DOUBLE_EQ(global::game_stage->scaleY, scale);
    EXPECT_EQ(global::game_stage->x, x);
    EXPECT_EQ(global::game_stage->y, y);
    EXPECT_EQ(global::SCREEN_LEFT, x);
}

// A refit has to replace the fade's rectangle, not add a second one. With any number of draw
// commands but one this gives a default Rect, so the caller's comparison fails without indexing an
// empty list.
pf::Rect blacknessRect() {
    const auto& commands = global::blackness->graphics.commands();
    return commands.size() == 1 ? commands[0].rect : pf::Rect{};
}

void expectRect(const pf::Rect& r, double x, double y, double width, double height) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, width);
    EXPECT_EQ(r.height, height);
}

// A hit test may return a nested child, so the parent chain is climbed until the container turns
// up. The container counts as inside itself, and a null object, meaning that nothing was hit,
// gives false.
bool isInside(const pf::DisplayObject* object, const pf::DisplayObject* container) {
    for (; object != nullptr; object = object->parent()) {
        if (object == container) return true;
    }
    return false;
}

// Both numbers are captured by value because the harness runs the returned function after this one
// has returned.
GameHarness::StoreSeed volumes(double bgm, double se) {
    return [bgm, se](pf::LocalStore& store) {
        store.set("bgm_volume", bgm);
        store.set("se_volume", se);
    };
}

TEST(MainStartUp, StacksTheLayersFitsTheStageAndStartsTheTitleTheme) {
    GameHarness game(800, 480, [](pf::LocalStore& store) { store.set("helpShop", true); });
    pf::Stage& stage = game.stage();
    ASSERT_EQ(stage.numChildren(), 2u);
    EXPECT_EQ(stage.getChildAt(0), global::game_stage);
    EXPECT_EQ(stage.getChildAt(1), global::transition_fade);
    expectStageFitted(1.2, 70, 0);
    EXPECT_EQ(global::SCREEN_WIDTH, 800);
    EXPECT_EQ(global::SCREEN_HEIGHT, 480);
    // The window metrics are the device size in logical units, cut to whole numbers: 800 / 1.2 =
    // 666.67 gives 666, and 480 / 1.2 gives 400.
    EXPECT_EQ(global::WINDOWS_SCREEN_WIDTH, 666);
    EXPECT_EQ(global::WINDOWS_SCREEN_HEIGHT, 400);

    // The title screen at the bottom of the logical stage, its window layer above it.
    ASSERT_EQ(global::game_stage->numChildren(), 2u);
    EXPECT_EQ(global::game_stage->getChildAt(0), global::titleScreen);
    EXPECT_EQ(global::game_stage->getChildAt(1), global::global_windows);
    // The middle of the device must hit the title screen, which shows that neither the empty
    // window layer nor the fade layer above it takes the tap.
    EXPECT_TRUE(isInside(stage.hitTarget(400, 240), global::titleScreen.get()));

    // The fade's rectangle: opaque black over the whole device, invisible, not yet on the layer.
    const auto& commands = global::blackness->graphics.commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_TRUE(commands[0].filled);
    EXPECT_EQ(commands[0].fillRgb, 0x000000u);
    EXPECT_EQ(commands[0].fillAlpha, 1.0);
    expectRect(blacknessRect(), 0, 0, 800, 480);
    EXPECT_EQ(global::blackness->alpha, 0.0);
    EXPECT_EQ(global::transition_fade->numChildren(), 0u);

    EXPECT_EQ(game.sound().playing(), Names{"TitleTheme"});
    EXPECT_EQ(audio().bgm_id, BGM_TITLE_THEME);
    EXPECT_TRUE(global::helpShop);
    EXPECT_FALSE(global::helpWings);
    EXPECT_FALSE(global::mute);
}

TEST(MainStartUp, EndingTheGameEmptiesTheStageAndTheRegistrySoASecondBootIsFresh) {
    // A weak pointer watches the first stage without keeping it alive, so it expires only if the
    // shutdown dropped the last owner.
    WeakPtr<pf::Container> firstStage;
    {
        GameHarness game;
        firstStage = global::game_stage;
        // Differs from the starting 100, so a value carried over into the second boot would show.
        global::gold = 5;
    }
    EXPECT_TRUE(firstStage.expired());
    EXPECT_FALSE(global::STAGE);
    EXPECT_FALSE(global::audio);

    GameHarness game(480, 800);
    EXPECT_EQ(global::gold, 100);
    EXPECT_EQ(game.stage().numChildren(), 2u);
    // On a portrait device the width decides: 480 / 550 = 0.873 makes the stage 349.09 high, and
    // (800 - 349.09) / 2 = 225.45 is cut to 225.
    expectStageFitted(480.0 / 550, 0, 225);
    EXPECT_EQ(game.sound().playing(), Names{"TitleTheme"});
}

TEST(MainResize, RefitsTheStageButLeavesWhatWasBuiltFromEarlierMetrics) {
    GameHarness game;
    // A quest's window layer, placed at the quest start from the metrics of then.
    global::windows->x = -3;
    global::windows->y = -4;
    global::game_stage->addChild(global::windows);

    game.stage().resize(800, 480);
    expectStageFitted(1.2, 70, 0);
    EXPECT_EQ(global::WINDOWS_SCREEN_WIDTH, 666);
    // With no fade showing, the rectangle keeps the 550x400 of the device the game was started on.
    expectRect(blacknessRect(), 0, 0, 550, 400);
    EXPECT_EQ(global::windows->x, -3);
    EXPECT_EQ(global::windows->y, -4);

    // The width decides again: 1109 / 550 = 2.016 makes the stage 806.5 high, leaving (1500 -
    // 806.5) / 2 = 346.7, cut to 346. Dividing 1109 by that same scale must come back as 550,
    // although whole numbers are cut and not rounded.
    game.stage().resize(1109, 1500);
    expectStageFitted(1109.0 / 550, 0, 346);
    EXPECT_EQ(global::WINDOWS_SCREEN_WIDTH, 550);
    EXPECT_EQ(global::SCREEN_HEIGHT, 1500);
}

// A screen turned or resized while the title's fade is dark: the fade covers the new device at
// once, not only from the next fade.
TEST(MainResize, AFadeShowingRefitsToTheNewDevice) {
    GameHarness game;
    // The fade has to be accepted and a few frames have to pass before the resize, otherwise alpha
    // would still be 0 and the case would be the one of the test before.
    ASSERT_TRUE(global::titleScreen->fadeTransition());
    game.frames(5);
    ASSERT_GT(global::blackness->alpha, 0);
    game.stage().resize(600, 1000);
    expectRect(blacknessRect(), 0, 0, 600, 1000);
}

// M silences every sound, the effects already sounding included, and M again gives each
// channel back the volume the Options toggles hold: a sound switched off there stays off.
TEST(MainMute, MSilencesEverySoundAndMAgainGivesBackThePlayersVolumes) {
    // Both settings are needed: with 1.0 the second M must bring the sound back, and with 0.0 it
    // must not raise a channel to full volume.
    for (double before : {0.0, 1.0}) {
        SCOPED_TRACE(before);
        GameHarness game(550, 400, volumes(before, before));
        EXPECT_EQ(audio().storedBgmVolume(), before);
        audio().play_se(SE_SWORD);
        // The next play_se puts its own channel in se_chan, so the first effect's channel is noted
        // here to check later that older effects are muted and restored too.
        const pf::ChannelId olderEffect = audio().se_chan;
        audio().play_se(SE_BITE);

        game.key(pf::KeyCode::M);
        EXPECT_TRUE(global::mute);
        EXPECT_EQ(game.sound().volume(audio().bgm_chan), 0.0);
        EXPECT_EQ(game.sound().volume(audio().se_chan), 0.0);
        EXPECT_EQ(game.sound().volume(olderEffect), 0.0);
        // What a saver writes now is the player's setting, not the mute.
        EXPECT_EQ(audio().storedBgmVolume(), before);
        EXPECT_EQ(audio().storedSeVolume(), before);

        game.key(pf::KeyCode::M);
        EXPECT_FALSE(global::mute);
        EXPECT_EQ(audio().storedBgmVolume(), before);
        EXPECT_EQ(audio().storedSeVolume(), before);
        EXPECT_EQ(game.sound().volume(audio().bgm_chan), before);
        EXPECT_EQ(game.sound().volume(audio().se_chan), before);
        EXPECT_EQ(game.sound().volume(olderEffect), before);
    }
}

// While muted a small sign says so, on the title as on every other screen, above the layers
// and refitted with them; taps go through it.
TEST(MainMute, TheMuteSignShowsOnlyWhileMuted) {
    GameHarness game(800, 480);
    EXPECT_FALSE(game.game().muteSignShown());
    game.key(pf::KeyCode::M);
    ASSERT_TRUE(game.game().muteSignShown());
    const Ptr<MuteSign>& sign = game.game().muteSign();
    EXPECT_EQ(game.stage().getChildAt(game.stage().numChildren() - 1), sign) << "above the stage and the fade";
    EXPECT_DOUBLE_EQ(sign->scaleX, 1.2);
    // The sign hangs on the device's stage and not on the game stage, so its place is its own
    // offset times the scale, without the 70 by which the game stage is shifted.
    EXPECT_DOUBLE_EQ(sign->x, MuteSign::LEFT * 1.2);
    EXPECT_DOUBLE_EQ(sign->y, MuteSign::TOP * 1.2);
    EXPECT_FALSE(sign->mouseEnabled);
    EXPECT_FALSE(sign->mouseChildren);

    // The game stage now starts at y = 225, yet the sign's y has no such shift. It is also the
    // same object as before, refitted in place, since the reference was taken before the resize.
    game.stage().resize(480, 800);
    EXPECT_DOUBLE_EQ(sign->scaleX, 480.0 / 550);
    EXPECT_DOUBLE_EQ(sign->y, MuteSign::TOP * 480.0 / 550) << "by the HUD, at the device's top";

    game.key(pf::KeyCode::M);
    EXPECT_FALSE(game.game().muteSignShown());
}

TEST(MainMute, OtherKeysAreIgnored) {
    GameHarness game;
    // Key codes are compared, not characters, so a lower-case 'm' (109) does not mute. The volume
    // of 1.0 below is the one that an unseeded store starts with.
    for (int code : {int('N'), int('m'), 0, 27}) game.key(code);
    EXPECT_FALSE(global::mute);
    EXPECT_FALSE(global::paused);
    EXPECT_EQ(game.sound().volume(audio().bgm_chan), 1.0);
}

TEST(MainLifeCycle, DeactivationDuringAnAreaLoopThenActivationPlaysTheIntroFromItsStart) {
    GameHarness game;
    audio().play_bgm(BGM_EARTH_CAVE_INTRO);
    // Read right after the start, this is the full length of the intro. Stepping exactly that many
    // frames brings the change from intro to loop.
    const int introLength = game.sound().framesLeft(audio().bgm_chan);
    game.frames(introLength);
    ASSERT_EQ(game.sound().playing(), Names{"EarthCave"});

    game.stage().deactivate();
    EXPECT_TRUE(global::paused);
    // The intro's id is remembered although the loop was sounding, which is why activation begins
    // with the intro again.
    EXPECT_EQ(global::pausedBGM_ID, BGM_EARTH_CAVE_INTRO);
    EXPECT_TRUE(game.sound().playing().empty());
    // Running past the intro's length shows that its end does not start the loop while the game is
    // paused.
    game.frames(introLength + 10);  // nothing comes back on its own
    EXPECT_TRUE(game.sound().playing().empty());

    game.stage().activate();
    EXPECT_FALSE(global::paused);
    EXPECT_EQ(game.sound().playing(), Names{"EarthCaveIntro"});
    EXPECT_EQ(game.sound().framesLeft(audio().bgm_chan), introLength);
}

TEST(MainLifeCycle, PauseAtTheTitleStopsTheThemeKeepsTheTitleTappableAndActivationRestartsIt) {
    GameHarness game;
    game.frames(5);
    game.stage().deactivate();
    EXPECT_TRUE(game.sound().playing().empty());
    // Deactivation alone puts no cover over the title, so a tap in its middle still finds the
    // title screen.
    EXPECT_FALSE(game.game().coverShown());
    EXPECT_TRUE(isInside(game.stage().hitTarget(275, 200), global::titleScreen.get()));

    // Forgets the plays so far, so the count below covers the activation alone and would reveal a
    // theme started twice.
    game.sound().clearPlays();
    game.stage().activate();
    EXPECT_EQ(game.sound().playing(), Names{"TitleTheme"});
    EXPECT_EQ(game.sound().plays().size(), 1u);
}

TEST(MainLifeCycle, ResumePlaysTheMusicThatIsCurrentThenNotTheOneOfThePause) {
    GameHarness game;
    game.stage().deactivate();
    // Music asked for during a pause stays silent but becomes the current one, and that is what
    // activation plays.
    audio().play_bgm(BGM_GAME_OVER);  // e.g. a fight lost while in the background
    EXPECT_TRUE(game.sound().playing().empty());
    game.stage().activate();
    EXPECT_EQ(game.sound().playing(), Names{"GameOvermp3"});
}

// Starts the game on an 800x480 device with a probe above the title. The harness is a member, so
// it is constructed before SetUp runs and the registry is filled by the time the probe is added.
class PauseCoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Something tappable over the whole logical stage, to see that the resuming tap
        // reaches nothing of the game.
        probe->graphics.beginFill(0x00ff00);
        probe->graphics.drawRect(0, 0, 550, 400);
        probe->graphics.endFill();
        // Press and click are counted apart, so one tap that gets through adds 2, and a tap of
        // which half leaks through adds 1.
        probe->addEventListener(pf::PointerEventType::Press, [this](pf::PointerEvent&) { ++probeHits; });
        probe->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { ++probeHits; });
        global::game_stage->addChild(probe);
    }
    // Looks the cover up by name on each call, so the result is null as soon as it has left the
    // stage.
    Ptr<PauseCover> cover() { return std::dynamic_pointer_cast<PauseCover>(game.stage().getChildByName("pauseCover")); }

    GameHarness game{800, 480};
    Ptr<pf::Shape> probe = std::make_shared<pf::Shape>();
    int probeHits = 0;
};

TEST_F(PauseCoverTest, BackPausesUnderADimCoverAndATapOnItResumesAndDoesNothingElse) {
    game.key(pf::KeyCode::BACK);
    EXPECT_TRUE(global::paused);
    EXPECT_TRUE(game.sound().playing().empty());
    ASSERT_TRUE(cover());
    EXPECT_EQ(game.stage().getChildAt(game.stage().numChildren() - 1), cover());
    EXPECT_EQ(cover()->label->text(), "Paused");
    expectRect(cover()->shade->getBounds(nullptr), 0, 0, 800, 480);
    EXPECT_LT(cover()->shade->graphics.commands().at(0).fillAlpha, 1.0);

    game.frames(3);
    game.tap(400, 240);
    EXPECT_FALSE(global::paused);
    EXPECT_FALSE(cover());
    // Neither half of the resuming tap may reach the probe, even though the cover is gone by the
    // end of it.
    EXPECT_EQ(probeHits, 0);
    EXPECT_EQ(game.sound().playing(), Names{"TitleTheme"});

    game.tap(400, 240);  // the game answers taps again
    EXPECT_EQ(probeHits, 2);
}

TEST_F(PauseCoverTest, TheNextBackOrAnActivationResumesToo) {
    game.key(pf::KeyCode::BACK);
    game.key(pf::KeyCode::BACK);
    EXPECT_FALSE(global::paused);
    EXPECT_FALSE(cover());
    EXPECT_EQ(game.sound().playing(), Names{"TitleTheme"});

    game.key(pf::KeyCode::BACK);
    // The game is already paused by the key here. Pauses do not add up: the single activation
    // below ends both and lifts the cover.
    game.stage().deactivate();  // sent to the background while paused
    EXPECT_TRUE(cover());
    game.stage().activate();
    EXPECT_FALSE(global::paused);
    EXPECT_FALSE(cover());
    EXPECT_EQ(game.sound().playing(), Names{"TitleTheme"});
}

TEST_F(PauseCoverTest, TheCoverFollowsTheScreenSizeAndStaysOnTop) {
    game.key(pf::KeyCode::BACK);
    game.stage().resize(480, 800);
    ASSERT_TRUE(cover());
    expectRect(cover()->shade->getBounds(nullptr), 0, 0, 480, 800);
    // The newcomer goes into the game stage while the cover is a child of the device's stage, so
    // later additions to the game land beneath it.
    global::game_stage->addChild(std::make_shared<pf::Shape>());  // e.g. a medal pop-up
    EXPECT_EQ(game.stage().getChildAt(game.stage().numChildren() - 1), cover());
}

// The word stays in the middle of the device however often the cover shows and whatever size
// the screen takes meanwhile.
TEST_F(PauseCoverTest, TheWordIsCentredOnTheDeviceAtEveryShowing) {
    struct Size {
        int width, height;
    };
    // The repeated first size shows the cover twice with no change between. The others grow the
    // device, turn it to portrait and give it a different shape, so an offset left from an earlier
    // showing would move the word.
    for (const Size size : {Size{800, 480}, Size{800, 480}, Size{1280, 800}, Size{480, 800}, Size{1250, 700}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        game.stage().resize(size.width, size.height);
        game.key(pf::KeyCode::BACK);
        ASSERT_TRUE(cover());
        const pf::TextField& label = *cover()->label;
        // Line offset and line width are in the label's own units and need its scale, while x is
        // already in the cover's units. The height below is used as it stands.
        const double middleX = label.x + (label.lineX(0) + label.lineWidth(0) / 2) * label.scaleX;
        const double middleY = label.y + label.height() / 2;
        EXPECT_NEAR(middleX, size.width / 2.0, 1.0);
        EXPECT_NEAR(middleY, size.height / 2.0, 1.0);
        // Takes the cover away before the next turn of the loop. Left up, the next BACK would
        // resume the game instead of showing it.
        game.key(pf::KeyCode::BACK);
        ASSERT_FALSE(cover());
    }
}

}  // namespace
