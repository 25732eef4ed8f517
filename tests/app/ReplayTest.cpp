/*
 * Checks that a seeded session recorded to a tape replays to the same digest, that drawing has no
 * part in the state, and that bad tapes and option sets are turned down with a telling message.
 * playRecorded drives a session by hand and leaves a tape, the replay helper runs a session from a
 * tape, and the first test compares their digests. Both helpers call finish before they ask for
 * the digest. Runs that are compared get data folders of their own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HeadlessFrontEnd.h"
#include "app/InputTape.h"
#include "app/Options.h"
#include "app/Session.h"
#include "platform/NullSoundSystem.h"
#include "platform/SoundSystem.h"
#include "support/RunFolder.h"

namespace {

// Seeded runs, recorded input and replays: a replay of a recorded run ends in the same state,
// drawing or not never changes the state, and a damaged tape is refused with its line.
class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override { pf::setSoundSystem(std::make_unique<pf::NullSoundSystem>(30)); }
    void TearDown() override { pf::setSoundSystem(nullptr); }

    // Gives a folder that no earlier call in this test returned: the counter goes up before it is
    // used, so the names run data1, data2 and on. A run that shared a folder could find what the
    // run before it had stored and end in another state.
    std::string freshDataDir() {
        std::string dir = folder_ + "/data" + std::to_string(++dataDirs_);
        std::filesystem::create_directories(dir);
        return dir;
    }

    // A file that can't be opened reads as empty text and raises no failure here, so callers must
    // also look for content they expect.
    static std::string readFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // run_ must stay above folder_: members are built in the order they are declared, and folder_
    // takes its path from run_.
    hdtest::RunFolder run_{"hundred-deep-replay"};
    const std::string folder_ = run_.path();
    int dataDirs_ = 0;
};

// A player's session on a small stage: taps around the hero, a drag, the mute key, the window
// losing and regaining focus, and a resize, spread over some hundred frames.
std::uint64_t playRecorded(app::Options options) {
    app::Session session(options, options.windowWidth, options.windowHeight);
    // Runs frames until that many have been run, and none if the count is already reached, so the
    // input that follows lands between two frames. Calls must go forward in time.
    auto at = [&](long frame) {
        while (session.framesRun() < frame) session.frame();
    };
    pf::Stage& stage = session.stage();
    // The first tap is Enter on the title, or a step down and right in a quest; it comes after
    // a quest's opening fade, which takes every tap.
    const double points[][2] = {{330, 255}, {275, 260}, {200, 200}, {350, 200}, {275, 100}, {240, 230}};
    // With 37 frames between them the six taps come after 35, 72, 109, 146, 183 and 220 frames,
    // and the drag starts at 257. The resize comes at 287, which leaves frames to run before the
    // 320 the test asks for.
    long frame = 35;
    for (const auto& p : points) {
        at(frame);
        stage.pointerDown(p[0], p[1]);
        at(frame + 1);
        stage.pointerMove(p[0] + 0.5, p[1] + 0.25);
        stage.pointerUp(p[0] + 0.5, p[1] + 0.25);
        frame += 37;
    }
    at(frame);
    stage.pointerDown(100, 100);
    for (int i = 1; i <= 5; ++i) {
        at(frame + i);
        stage.pointerMove(100 + 20 * i, 100 + 7 * i);
    }
    stage.pointerUp(200, 135);
    stage.keyDown('M');
    at(frame + 20);
    stage.deactivate();
    at(frame + 30);
    stage.activate();
    session.resizeStage(600, 420);
    while (!session.finished()) session.frame();
    // This input shares its frame number with the end line, which the parser allows: it refuses an
    // end that comes before the last event, not one on the same frame.
    stage.pointerDown(275, 200);  // after the last frame: still part of the run
    session.finish();
    return session.digest();
}

// loadReplay writes into the options, so it must come before the session is built: the stage size
// passed on below is then the tape's.
std::uint64_t replay(app::Options options) {
    EXPECT_EQ(app::loadReplay(options), "");
    app::Session session(options, options.windowWidth, options.windowHeight);
    while (!session.finished()) session.frame();
    session.finish();
    return session.digest();
}

// Records a run, replays it, then alters the tape in two ways to show that the digest does depend
// on what the tape says. Without those two, a digest that never varied would pass.
TEST_F(ReplayTest, AReplayEndsInTheRecordedState) {
    for (bool newQuest : {true, false}) {
        SCOPED_TRACE(newQuest ? "from a quest" : "from the title");
        app::Options recording;
        recording.headless = true;
        recording.frames = 320;
        recording.windowWidth = 550;
        recording.windowHeight = 400;
        recording.newQuest = newQuest;
        recording.seed = 1234;
        recording.dataDir = freshDataDir();
        recording.recordFile = folder_ + "/run.tape";
        const std::uint64_t recorded = playRecorded(recording);

        const std::string tape = readFile(*recording.recordFile);
        EXPECT_NE(tape.find("seed 1234\n"), std::string::npos);
        EXPECT_NE(tape.find("end 320\n"), std::string::npos);
        EXPECT_NE(tape.find(" key 77\n"), std::string::npos);
        EXPECT_NE(tape.find(" resize 600 420\n"), std::string::npos);

        // Only the tape and a data folder are given; seed, length, stage size and way of starting
        // are left for the tape to supply.
        app::Options replaying;
        replaying.replayFile = recording.recordFile;
        replaying.dataDir = freshDataDir();
        EXPECT_EQ(replay(replaying), recorded);

        // The same input on another seed, or one tap fewer, ends elsewhere.
        std::string other = tape;
        other.replace(other.find("seed 1234"), 9, "seed 4321");
        // The unnamed stream is closed at the end of this statement, so the tape is written out
        // before replay opens it.
        std::ofstream(folder_ + "/other.tape") << other;
        replaying.replayFile = folder_ + "/other.tape";
        replaying.dataDir = freshDataDir();
        EXPECT_NE(replay(replaying), recorded);
        std::string fewer = tape;
        // The fourth tap: the first ones may fall in the quest's opening fade, which takes them.
        auto firstTap = fewer.find(" down ");
        for (int i = 0; i < 3; ++i) firstTap = fewer.find(" down ", firstTap + 1);
        // Cuts out the whole line of that tap: from just after the newline before it, for a length
        // equal to the distance between the two newlines. With newlines at 100 and 120 that is 20
        // characters, 101 to 120, so the line's own newline goes too. The move and release of the
        // tap stay on the tape.
        fewer.erase(fewer.rfind('\n', firstTap) + 1, fewer.find('\n', firstTap) - fewer.rfind('\n', firstTap));
        std::ofstream(folder_ + "/fewer.tape") << fewer;
        replaying.replayFile = folder_ + "/fewer.tape";
        replaying.dataDir = freshDataDir();
        // On the title the taps may miss every button; in a quest each one walks.
        if (newQuest) {
            EXPECT_NE(replay(replaying), recorded);
        }
    }
}

TEST_F(ReplayTest, DrawingNeverChangesTheState) {
    auto run = [&](bool noDraw) {
        app::Options o;
        o.headless = true;
        o.noDraw = noDraw;
        o.frames = 150;
        o.windowWidth = 550;
        o.windowHeight = 400;
        o.newQuest = true;
        o.seed = 99;
        o.dataDir = freshDataDir();
        o.reportFile = folder_ + (noDraw ? "/nodraw.json" : "/draw.json");
        EXPECT_EQ(app::HeadlessFrontEnd(o).run(), 0);
        return readFile(*o.reportFile);
    };
    const std::string drawn = run(false);
    const std::string skipped = run(true);
    EXPECT_EQ(drawn, skipped);
    // Two missing reports would both read as empty and compare equal, so the report must also hold
    // these entries. The digest is checked for presence only, as its value is not fixed here.
    for (const char* key : {"\"frames\": 150", "\"floor\": 1", "\"deepest_floor\": 1", "\"quests_started\": 1",
                            "\"quests_ended\": 0", "\"errors\": 0", "\"digest\": \""}) {
        EXPECT_NE(drawn.find(key), std::string::npos) << key << " in " << drawn;
    }
}

TEST_F(ReplayTest, ADamagedTapeIsRefusedWithItsLine) {
    const std::string head = "hundred-deep input 1\nseed 5\nfps 30\nstage 550 400\nstart title\n";
    struct Case {
        std::string text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {.text = "", .line = 1, .says = "empty tape"},
        {.text = "hundred-deep input 2\n", .line = 1, .says = "first line"},
        {.text = head + "3 down 10 10\n", .line = 7, .says = "no end line"},
        {.text = head + "3 down 10\nend 9\n", .line = 6, .says = "down takes 2"},
        {.text = head + "3 down 10 nan\nend 9\n", .line = 6, .says = "finite"},
        {.text = head + "3 down 10 1e9\nend 9\n", .line = 6, .says = "within 100000"},
        {.text = head + "5 up 1 1\n4 up 1 1\nend 9\n", .line = 7, .says = "must not decrease"},
        {.text = head + "-1 up 1 1\nend 9\n", .line = 6, .says = "frame number"},
        {.text = head + "3 jump 1 1\nend 9\n", .line = 6, .says = "unknown event"},
        {.text = head + "3 resize 0 400\nend 9\n", .line = 6, .says = "1 to 8192"},
        {.text = head + "3 key 99999999999\nend 9\n", .line = 6, .says = "key code"},
        {.text = head + "12 up 1 1\nend 9\n", .line = 7, .says = "before the last event"},
        {.text = head + "end 9\n3 up 1 1\n", .line = 7, .says = "follow the end"},
        {.text = "hundred-deep input 1\n3 up 1 1\n", .line = 2, .says = "come after"},
        {.text = head + "seed 6\n", .line = 6, .says = "second seed"},
        {.text = head + "3 up 1 1\x01\nend 9\n", .line = 6, .says = "control character"},
        {.text = head + std::string(300, '1') + "\nend 9\n", .line = 6, .says = "longer than 200"},
        {.text = "hundred-deep input 1\nseed 99999999999999999999\n", .line = 2, .says = "seed"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        const app::TapeLoad load = app::parseTape(in, "t.tape");
        EXPECT_FALSE(load.tape) << c.says;
        EXPECT_EQ(load.error.rfind("t.tape:" + std::to_string(c.line) + ": ", 0), 0u) << load.error;
        EXPECT_NE(load.error.find(c.says), std::string::npos) << load.error;
    }

    // The comment and the blank line are skipped, leaving five events. The tape also holds edges
    // that must pass: an event on frame 0, two events on one frame, and a last event on the end
    // frame.
    std::istringstream good(head + "# a comment\n\n0 down 1.5 2.25\n0 move 3 4\n8 up 3 4\n9 key 77\n9 deactivate\nend 9\n");
    const app::TapeLoad load = app::parseTape(good, "t.tape");
    ASSERT_TRUE(load.tape) << load.error;
    EXPECT_EQ(load.tape->seed, 5u);
    EXPECT_EQ(load.tape->events.size(), 5u);
    EXPECT_EQ(load.tape->events[0].note.x, 1.5);
    EXPECT_EQ(load.tape->endFrame, 9);
    EXPECT_FALSE(load.tape->newQuest);

    app::Options missing;
    missing.replayFile = folder_ + "/no such tape";
    EXPECT_NE(app::loadReplay(missing).find("cannot read"), std::string::npos);
}

// Only a regular file is read as a tape, and only so much of it: a FIFO with no writer, a
// device that never ends, a folder, an endless line and a file past the size limit are each
// refused at once with a line naming the path, on one line whatever the path holds.
TEST_F(ReplayTest, OnlyARegularFileOfBoundedSizeIsReadAsATape) {
    const std::string fifo = folder_ + "/fifo";
    // Opening a FIFO for reading normally waits for a writer and none will come, so a loader that
    // opened it before checking its type would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string endlessLine = folder_ + "/one line";
    {
        std::ofstream out(endlessLine);
        out << "hundred-deep input 1\n" << std::string(5'000'000, '7');
    }
    const std::string huge = folder_ + "/huge";
    {
        std::ofstream out(huge);
        out << "hundred-deep input 1\n";
    }
    // 2 to the power 30 is 1 GiB, so the file is one byte over the limit.
    std::filesystem::resize_file(huge, (std::uintmax_t{1} << 30) + 1);  // sparse: costs no disk
    const std::string newline = folder_ + "/two\nlines";
    {
        std::ofstream out(newline);
        out << "hundred-deep input 2\n";
    }
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {.path = fifo, .error = fifo + ": not a regular file"},
        {.path = "/dev/zero", .error = "/dev/zero: not a regular file"},
        {.path = folder_, .error = folder_ + ": not a regular file"},
        {.path = endlessLine, .error = endlessLine + ":2: line longer than 200 characters"},
        {.path = huge, .error = huge + ": larger than 1 GiB, the most a tape may hold"},
        {.path = newline, .error = folder_ + "/two\\nlines:1: expected the first line 'hundred-deep input 1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        app::Options o;
        o.replayFile = c.path;
        EXPECT_EQ(app::loadReplay(o), c.error);
        EXPECT_FALSE(o.replay);
    }
}

TEST_F(ReplayTest, TestOptionsAndTheirConflicts) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // empty: accepted
    };
    // The first two cases sit on either side of the unsigned 64-bit limit: 18446744073709551615 is
    // the largest such number, and one more must be refused rather than wrap to 0.
    const Case cases[] = {
        {.args = {"--seed", "18446744073709551615"}, .error = ""},
        {.args = {"--seed", "18446744073709551616"}, .error = "bad value"},
        {.args = {"--seed", "-1"}, .error = "bad value"},
        {.args = {"--record", "a", "--replay", "b"}, .error = "cannot be used together"},
        {.args = {"--replay", "b", "--seed", "3"}, .error = "tape carries its seed"},
        {.args = {"--replay", "b", "--new-quest"}, .error = "how it began"},
        {.args = {"--replay", "b"}, .error = ""},
        {.args = {"--no-draw"}, .error = "needs --frames"},
        {.args = {"--no-draw", "--frames", "3", "--report", "r.json"}, .error = ""},
    };
    for (const auto& c : cases) {
        const auto parsed = app::parseOptions(c.args);
        if (*c.error == 0) {
            EXPECT_EQ(parsed.action, app::OptionsAction::Run) << parsed.error;
            // None of these cases asks for headless; it must follow from --no-draw or --replay. A
            // seed alone leaves it off.
            EXPECT_EQ(parsed.options.headless, parsed.options.noDraw || parsed.options.replayFile.has_value());
        } else {
            EXPECT_EQ(parsed.action, app::OptionsAction::Error);
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
    }
}

}  // namespace
