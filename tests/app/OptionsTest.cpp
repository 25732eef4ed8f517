/*
 * Checks how parseOptions turns a list of arguments into an action, a set of options and, for a
 * bad list, an error text. Arguments are read from left to right: a fault or a request for help or
 * the version ends the reading, so what stands first decides the result. Most tests are tables of
 * argument lists with the expected outcome, run in a loop that names the failing list. The exact
 * wording of some errors is compared too, so changing a message or a limit means changing the
 * tables here.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

using app::OptionsAction;
using app::parseOptions;

// An empty argument list is valid and means a normal run with these values.
TEST(OptionsTest, DefaultsWithoutArguments) {
    const auto parsed = parseOptions({});
    ASSERT_EQ(parsed.action, OptionsAction::Run);
    EXPECT_EQ(parsed.options.windowWidth, 1100);
    EXPECT_EQ(parsed.options.windowHeight, 800);
    EXPECT_EQ(parsed.options.fps, 30);
    EXPECT_FALSE(parsed.options.fullscreen);
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_FALSE(parsed.options.newQuest);
    // The data folder, frame count and screenshot are optional values, and false here means not
    // given, which differs from an empty text or a 0.
    EXPECT_FALSE(parsed.options.dataDir);
    EXPECT_FALSE(parsed.options.frames);
    EXPECT_FALSE(parsed.options.screenshot);
    EXPECT_TRUE(parsed.options.resizes.empty());
}

TEST(OptionsTest, EveryOptionInBothSpellings) {
    // The same options go through both spellings, and the expectations below are shared, so the
    // two forms cannot drift apart unnoticed.
    for (bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "--name=value" : "--name value");
        std::vector<std::string> args;
        auto add = [&](const std::string& name, const std::string& value) {
            if (joined) {
                args.push_back(name + "=" + value);
            } else {
                args.push_back(name);
                args.push_back(value);
            }
        };
        add("--window", "640x480");
        add("--fps", "60");
        // The space must survive: each element of the list is already one whole argument and is
        // not split again.
        add("--data-dir", "/tmp/saves dir");
        // This one is required here, since --headless below is refused without --frames.
        add("--frames", "300");
        add("--screenshot", "out.png");
        // Read as frame, width and height: at frame 150 the window becomes 900 by 700.
        add("--resize-at", "150:900x700");
        // Switches bypass add because they take no value; in the joined spelling they would be an
        // error.
        args.push_back("--fullscreen");
        args.push_back("--headless");
        args.push_back("--new-quest");

        const auto parsed = parseOptions(args);
        ASSERT_EQ(parsed.action, OptionsAction::Run) << parsed.error;
        const auto& o = parsed.options;
        EXPECT_EQ(o.windowWidth, 640);
        EXPECT_EQ(o.windowHeight, 480);
        EXPECT_EQ(o.fps, 60);
        // With value_or a missing option shows up as a failed comparison instead of an exception.
        EXPECT_EQ(o.dataDir.value_or(""), "/tmp/saves dir");
        EXPECT_EQ(o.frames.value_or(0), 300);
        EXPECT_EQ(o.screenshot.value_or(""), "out.png");
        EXPECT_TRUE(o.fullscreen);
        EXPECT_TRUE(o.headless);
        EXPECT_TRUE(o.newQuest);
        // An assertion rather than an expectation, because the lines after it index the list and
        // must not run if it is empty.
        ASSERT_EQ(o.resizes.size(), 1u);
        EXPECT_EQ(o.resizes[0].frame, 150);
        EXPECT_EQ(o.resizes[0].width, 900);
        EXPECT_EQ(o.resizes[0].height, 700);
    }
}

TEST(OptionsTest, RepeatsTakeTheLastValueButResizesAddUp) {
    // The second --fps replaces 20 with 45, while both resizes are kept in the order given, so
    // index 1 is the one at frame 20.
    const auto parsed = parseOptions({"--fps", "20", "--fps", "45", "--resize-at", "10:100x100", "--resize-at", "20:200x150"});
    ASSERT_EQ(parsed.action, OptionsAction::Run) << parsed.error;
    EXPECT_EQ(parsed.options.fps, 45);
    ASSERT_EQ(parsed.options.resizes.size(), 2u);
    EXPECT_EQ(parsed.options.resizes[1].frame, 20);
    EXPECT_EQ(parsed.options.resizes[1].height, 150);
}

TEST(OptionsTest, HelpAndVersionStopTheParse) {
    struct Case {
        std::vector<std::string> args;
        OptionsAction action;
    };
    // Compare the last two cases: in the first of them --version is met before the bad 0, so the 0
    // is never judged; in the second the 0 comes first and wins over --help.
    const Case cases[] = {
        {.args = {"--help"}, .action = OptionsAction::Help},
        {.args = {"-h"}, .action = OptionsAction::Help},
        {.args = {"--version"}, .action = OptionsAction::Version},
        // Whatever follows is not looked at, not even a bad option.
        {.args = {"--fps", "60", "--help", "--bogus"}, .action = OptionsAction::Help},
        {.args = {"--version", "--fps", "0"}, .action = OptionsAction::Version},
        // A fault before them still counts.
        {.args = {"--fps", "0", "--help"}, .action = OptionsAction::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(parseOptions(c.args).action, c.action);
    }
}

TEST(OptionsTest, BadArgumentsGiveOneLineNamingTheFault) {
    struct Case {
        std::vector<std::string> args;
        // A fragment the error must contain, not the whole text, so the advice after it may be
        // reworded without touching this table.
        std::string mentions;
    };
    // Several cases sit just past a limit: 0 and 1001 for a frame rate of 1 to 1000, and 8193 for
    // a side of at most 8192. Numbers must be plain digits, so a sign, a leading space or a
    // trailing unit is refused, and the number of twenty nines, too large for 64 bits, must be
    // reported rather than wrap around. Frames count from 1, also in --resize-at. An empty value
    // after '=' is a bad value, not a missing one. The last case has no bad argument by itself;
    // the fault is the combination.
    const Case cases[] = {
        {.args = {"--bogus"}, .mentions = "unknown option --bogus"},
        {.args = {"-x"}, .mentions = "unknown option -x"},
        {.args = {"--bogus=3"}, .mentions = "unknown option --bogus"},
        {.args = {"save.dat"}, .mentions = "unexpected argument 'save.dat'"},
        {.args = {"--fps"}, .mentions = "--fps needs a value"},
        {.args = {"--window"}, .mentions = "--window needs a value"},
        {.args = {"--fullscreen=yes"}, .mentions = "--fullscreen takes no value"},
        {.args = {"--new-quest=1"}, .mentions = "--new-quest takes no value"},
        {.args = {"--fps", "0"}, .mentions = "'0' for --fps"},
        {.args = {"--fps", "1001"}, .mentions = "'1001' for --fps"},
        {.args = {"--fps", "-5"}, .mentions = "'-5' for --fps"},
        {.args = {"--fps", "+5"}, .mentions = "'+5' for --fps"},
        {.args = {"--fps", "30fps"}, .mentions = "'30fps' for --fps"},
        {.args = {"--fps", " 30"}, .mentions = "' 30' for --fps"},
        {.args = {"--fps", "99999999999999999999"}, .mentions = "for --fps"},
        {.args = {"--fps="}, .mentions = "'' for --fps"},
        {.args = {"--frames", "0"}, .mentions = "'0' for --frames"},
        {.args = {"--window", "800"}, .mentions = "'800' for --window"},
        {.args = {"--window", "0x600"}, .mentions = "'0x600' for --window"},
        {.args = {"--window", "800x"}, .mentions = "'800x' for --window"},
        {.args = {"--window", "x600"}, .mentions = "'x600' for --window"},
        {.args = {"--window", "800X600"}, .mentions = "'800X600' for --window"},
        {.args = {"--window", "800x600x2"}, .mentions = "'800x600x2' for --window"},
        {.args = {"--window", "99999x600"}, .mentions = "'99999x600' for --window"},
        {.args = {"--window", "16384x16384"}, .mentions = "'16384x16384' for --window"},
        {.args = {"--window", "8193x600"}, .mentions = "'8193x600' for --window"},
        {.args = {"--resize-at", "10:600x8193"}, .mentions = "'10:600x8193' for --resize-at"},
        {.args = {"--resize-at", "900x700"}, .mentions = "'900x700' for --resize-at"},
        {.args = {"--resize-at", "0:900x700"}, .mentions = "'0:900x700' for --resize-at"},
        {.args = {"--resize-at", "150:"}, .mentions = "'150:' for --resize-at"},
        {.args = {"--data-dir="}, .mentions = "'' for --data-dir"},
        {.args = {"--screenshot="}, .mentions = "'' for --screenshot"},
        {.args = {"--headless"}, .mentions = "--headless needs --frames N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto parsed = parseOptions(c.args);
        EXPECT_EQ(parsed.action, OptionsAction::Error);
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
        // The error is meant to be shown as a single line, so it must not contain a line break,
        // not even at its end.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

TEST(OptionsTest, EightThousandPixelsASideIsTheLargestWindow) {
    // The largest accepted size, one pixel below the 8193 that the table of bad arguments has
    // refused.
    const auto parsed = parseOptions({"--window", "8192x8192"});
    ASSERT_EQ(parsed.action, OptionsAction::Run) << parsed.error;
    EXPECT_EQ(parsed.options.windowWidth, 8192);
    // The default size fills in width and height as well, so only windowGiven tells a size the
    // user asked for from the default.
    EXPECT_TRUE(parsed.options.windowGiven);
    EXPECT_FALSE(parseOptions({}).options.windowGiven);
}

// What the error line echoes of an argument stays on one line and short, whatever it holds.
TEST(OptionsTest, EchoedArgumentsAreEscapedAndCut) {
    // Far too long to echo whole, and too large for a number as well; the error keeps the first 60
    // digits and adds three dots.
    const std::string longValue(100000, '7');
    struct Case {
        std::vector<std::string> args;
        // The complete error this time, since the escaping and the place of the cut are what is
        // being tested.
        std::string error;
    };
    // Line breaks and tabs become \n and \t, other control characters \x and two hex digits, so a
    // carriage return reads \x0d. Option names and stray arguments are escaped like values. The
    // explicit length 7 counts 3, escape, [, 2, J, tab and delete. For the cut, 59 letters and two
    // accented ones make 61 characters in 63 bytes: the first accented letter is the sixtieth and
    // stays whole, the second gives way to the dots. Exactly 60 characters are left uncut.
    const Case cases[] = {
        {.args = {"--fps=\n30"}, .error = "bad value '\\n30' for --fps: expected a whole number from 1 to 1000"},
        {.args = {"--window", "10\nx10"}, .error = "bad value '10\\nx10' for --window: expected WxH, e.g. 1100x800"},
        {.args = {"--fps", std::string("3\x1b[2J\t\x7f", 7)},
         .error = "bad value '3\\x1b[2J\\t\\x7f' for --fps: expected a whole number from 1 to 1000"},
        {.args = {"--bo\rgus"}, .error = "unknown option --bo\\x0dgus"},
        {.args = {"a\nb"}, .error = "unexpected argument 'a\\nb'"},
        {.args = {"--fps", longValue},
         .error = "bad value '" + std::string(60, '7') + "...' for --fps: expected a whole number from 1 to 1000"},
        // Sixty characters, not bytes: a letter of two bytes is kept whole.
        {.args = {"--fps", std::string(59, 'a') + "\xc3\xa9\xc3\xa9"},
         .error = "bad value '" + std::string(59, 'a') + "\xc3\xa9...' for --fps: expected a whole number from 1 to 1000"},
        {.args = {"--fps", std::string(60, 'a')},
         .error = "bad value '" + std::string(60, 'a') + "' for --fps: expected a whole number from 1 to 1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(parseOptions(c.args).error, c.error);
    }
}

TEST(OptionsTest, ValuesMayLookLikeOptions) {
    // The value after an option that takes one is taken whatever it looks like.
    const auto parsed = parseOptions({"--data-dir", "--frames", "--screenshot", "-"});
    ASSERT_EQ(parsed.action, OptionsAction::Run) << parsed.error;
    // --data-dir has taken --frames as its folder name, so no frame count is set, as the last
    // check confirms.
    EXPECT_EQ(parsed.options.dataDir.value_or(""), "--frames");
    EXPECT_EQ(parsed.options.screenshot.value_or(""), "-");
    EXPECT_FALSE(parsed.options.frames);
}

TEST(OptionsTest, HelpTextListsEveryOption) {
    // The name passed in is the program's, for use in the text; the test looks only for the
    // options.
    const std::string help = app::usageText("hundred-deep");
    for (const char* option : {"--window", "--fullscreen", "--fps", "--data-dir", "--frames", "--screenshot", "--headless",
                               "--new-quest", "--help", "--version", "--resize-at"}) {
        // A plain search for the name: it proves that the option is mentioned, not that its
        // description is right. A new option has to be added to this list by hand.
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
