/*
 * Exercises the process-wide services: data folder, log, clock, random numbers and the opening of
 * addresses and pages. The clock, the random source and the URL opener are globals, so a test that
 * installs its own hands back null or an empty function before it ends. Environment changes go
 * through EnvGuard, and LogCapture collects log lines while it is in scope.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/Scripted.h"
#include "platform/Services.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using hdtest::LogCapture;

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class EnvGuard {
public:
    void set(const char* name, const std::optional<std::string>& value) {
        // Only the first change of a name saves its old value; saving again would record the
        // test's own value as the one to restore.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // The text is copied because a later setenv or unsetenv may invalidate the pointer
            // from getenv.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    // An empty optional means the variable was unset, which is kept apart from set to an empty
    // string.
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(ServicesTest, DefaultDataDirFollowsTheEnvironment) {
    using Env = std::optional<std::string>;
    struct Case {
        Env own;
        Env xdg;
        Env home;
        std::string expected;
    };
    // The first usable variable wins, in the order own, xdg, home. An empty value counts as unset,
    // and a relative XDG path is passed over, so "relative/xdg" ends at
    // /home/p/.local/share/hundred-deep. Only the own folder is used without a suffix.
    const Case cases[] = {
        {.own = "/games/hd", .xdg = "/xdg", .home = "/home/p", .expected = "/games/hd"},
        {.own = "", .xdg = "/xdg", .home = "/home/p", .expected = "/xdg/hundred-deep"},
        {.own = std::nullopt, .xdg = "/xdg", .home = "/home/p", .expected = "/xdg/hundred-deep"},
        {.own = std::nullopt, .xdg = "relative/xdg", .home = "/home/p", .expected = "/home/p/.local/share/hundred-deep"},
        {.own = std::nullopt, .xdg = "", .home = "/home/p", .expected = "/home/p/.local/share/hundred-deep"},
        {.own = std::nullopt, .xdg = std::nullopt, .home = "/home/p", .expected = "/home/p/.local/share/hundred-deep"},
    };
    for (const Case& c : cases) {
        EnvGuard env;
        env.set("HUNDRED_DEEP_DATA_DIR", c.own);
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(pf::defaultDataDir(), c.expected);
    }
}

TEST(ServicesTest, SetDataDirCreatesTheFolder) {
    // mkdtemp writes the real name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/hd-services-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // None of the three levels exists yet, so creating just the last one would fail.
    const std::string dir = std::string(pattern) + "/a/b/c";
    pf::setDataDir(dir);
    EXPECT_EQ(pf::dataDir(), dir);
    EXPECT_TRUE(fs::is_directory(dir));
    fs::remove_all(pattern);
}

TEST(ServicesTest, LogGoesToTheSinkOneLineEach) {
    {
        LogCapture log;
        pf::logMessage("first\nsecond\r\nthird");
        pf::logMessage("plain");
        // Each line break character becomes one space, so "\r\n" leaves two between "second" and
        // "third".
        EXPECT_EQ(log.lines, (std::vector<std::string>{"first second  third", "plain"}));
    }
    testing::internal::CaptureStderr();
    pf::logMessage("to stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "to stderr\n");
}

TEST(ServicesTest, ClockIsSteadyOrScripted) {
    const double a = pf::clock().nowMs();
    const double b = pf::clock().nowMs();
    EXPECT_LE(a, b);

    // A read returns the current time and then moves it on by the step: 100, then 116.
    pf::setClock(std::make_unique<pf::ScriptedClock>(100.0, 16.0));
    EXPECT_EQ(pf::clock().nowMs(), 100.0);
    EXPECT_EQ(pf::clock().nowMs(), 116.0);
    auto& scripted = static_cast<pf::ScriptedClock&>(pf::clock());
    scripted.set(5.0);
    // With a step of zero, reading no longer moves the time, so 5 + 2.5 reads as 7.5 twice.
    scripted.setStep(0.0);
    scripted.advance(2.5);
    EXPECT_EQ(pf::clock().nowMs(), 7.5);
    EXPECT_EQ(pf::clock().nowMs(), 7.5);

    pf::setClock(nullptr);
    EXPECT_EQ(dynamic_cast<pf::ScriptedClock*>(&pf::clock()), nullptr);
}

TEST(ServicesTest, RandomIsUniformInUnitRangeOrScripted) {
    std::set<double> seen;
    double sum = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const double r = pf::random().next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(r);
        sum += r;
    }
    // Fewer than 10 repeats are tolerated in 20000 draws, which a generator with few distinct
    // values would exceed.
    EXPECT_GT(seen.size(), static_cast<std::size_t>(draws - 10));
    // The mean of 20000 uniform draws has a standard deviation of about 0.002, so a tolerance of
    // 0.02 makes a chance failure practically impossible.
    EXPECT_NEAR(sum / draws, 0.5, 0.02);

    // The listed values come out first, then the pushed one, and after that the fallback 0.5
    // repeats without end.
    pf::setRandom(std::make_unique<pf::ScriptedRandom>(std::initializer_list<double>{0.25, 0.75}, 0.5));
    auto& scripted = static_cast<pf::ScriptedRandom&>(pf::random());
    scripted.push(0.125);
    EXPECT_EQ(scripted.remaining(), 3u);
    EXPECT_EQ(pf::random().next(), 0.25);
    EXPECT_EQ(pf::random().next(), 0.75);
    EXPECT_EQ(pf::random().next(), 0.125);
    EXPECT_EQ(pf::random().next(), 0.5);
    EXPECT_EQ(pf::random().next(), 0.5);
    pf::setRandom(nullptr);
    EXPECT_EQ(dynamic_cast<pf::ScriptedRandom*>(&pf::random()), nullptr);
}

TEST(ServicesTest, OpenUrlRefusesAnythingButWebAddresses) {
    LogCapture log;
    // Near misses: other schemes, a scheme with no host, whitespace inside, and characters ahead
    // of an otherwise good address.
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.org",
        "http://",
        "https://example.org/a b",
        "https://example.org/\n--help",
        "-https://example.org",
        " https://example.org",
        "httpx://example.org",
    };
    for (const std::string& url : refused) EXPECT_FALSE(pf::openUrl(url)) << url;
    EXPECT_EQ(log.lines.size(), std::size(refused));
}

// Without a launcher for addresses on the PATH, opening one fails with a line in the log
// (the desktop library would report success and do nothing); with one, the address reaches
// it whole, as its only argument.
TEST(ServicesTest, OpenUrlLooksForTheLauncherAndSaysWhenThereIsNone) {
    LogCapture log;
    EnvGuard env;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("hd-launcher-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // PATH is replaced, not extended, so a launcher installed on the machine can't be found.
    env.set("PATH", folder.string());
    EXPECT_FALSE(pf::openUrl("https://example.org/next"));
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "Could not open https://example.org/next: no xdg-open on the PATH to hand it to a browser."});

    // A stand-in launcher that writes down what it was given; only shell built-ins, as the
    // PATH holds nothing else.
    const fs::path said = folder / "said";
    // printf repeats its format for each argument, so every argument ends in a bar and a split
    // address would show more than one.
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << said.string() << "'\n";
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    log.lines.clear();
    // A shell would act on the & and the $(x), so their unchanged arrival shows that none
    // interpreted the address.
    const std::string address = "https://example.org/next?a=1&b=$(x)";
    EXPECT_TRUE(pf::openUrl(address));
    std::string heard;
    // The launcher may still be running when openUrl returns, so its file is polled for up to 500
    // × 20 ms, or 10 seconds. An empty read counts as not ready, since the redirection creates the
    // file before printf fills it.
    for (int tries = 0; tries < 500 && heard.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(said);
        heard.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(heard, address + "|");
    EXPECT_TRUE(log.lines.empty());
    fs::remove_all(folder);
}

TEST(ServicesTest, OpenFilePageHandsOverOnlyAnExistingPageAsAnEncodedFileAddress) {
    LogCapture log;
    std::vector<std::string> opened;
    bool works = true;
    pf::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return works;
    });
    // The spaces in the folder and page names are there to come out as %20.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hd services page";
    std::filesystem::create_directories(folder);
    const std::string page = (folder / "next game.html").string();
    std::ofstream(page) << "<p>hello</p>";

    EXPECT_TRUE(pf::openFilePage(page));
    ASSERT_EQ(opened.size(), 1u);
    const std::string temp = std::filesystem::temp_directory_path().string();
    EXPECT_EQ(opened[0], "file://" + temp + "/hd%20services%20page/next%20game.html");

    // An empty path, a relative one, a missing file and a folder; the opener must not be called
    // for these, so the count stays at 1.
    for (const std::string& refused : {std::string(), std::string("next game.html"), page + ".missing", folder.string()})
        EXPECT_FALSE(pf::openFilePage(refused)) << refused;
    EXPECT_EQ(opened.size(), 1u);

    works = false;  // the desktop could not open it: reported, and logged
    // Drops whatever was logged so far, so the check below sees only this failure.
    log.lines.clear();
    EXPECT_FALSE(pf::openFilePage(page));
    EXPECT_FALSE(log.lines.empty());
    // The opener refers to this test's locals and must be gone before they are.
    pf::setUrlOpener({});
    std::filesystem::remove_all(folder);
}
