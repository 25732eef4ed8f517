#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"
#include "app/Session.h"
#include "app/WindowFrontEnd.h"
#include "platform/FolderLock.h"

int main(int argc, char** argv) {
    const std::string program = "hundred-deep";
    const auto parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.action) {
        case app::OptionsAction::Help: std::fputs(app::usageText(program).c_str(), stdout); return 0;
        case app::OptionsAction::Version: std::printf("%s %s\n", program.c_str(), HD_VERSION); return 0;
        case app::OptionsAction::Error:
            std::fprintf(stderr, "%s: %s (see --help)\n", program.c_str(), parsed.error.c_str());
            return 2;
        case app::OptionsAction::Run: break;
    }
    app::Options options = parsed.options;
    if (std::string error = app::loadReplay(options); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 2;
    }
    // A replay without a folder of its own plays on a fresh one, removed at the end: the tape
    // does not carry the store it began on, and replaying into the player's own save would
    // write a recorded quest over it.
    std::string replayFolder;
    if (options.replay && !options.dataDir) {
        std::string pattern = (std::filesystem::temp_directory_path() / "hundred-deep-replay-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "%s: no fresh data folder could be made for the replay; give one with --data-dir\n",
                         program.c_str());
            return 2;
        }
        replayFolder = pattern;
        options.dataDir = replayFolder;
    }
    const auto removeReplayFolder = [&replayFolder] {
        std::error_code ignored;
        if (!replayFolder.empty()) std::filesystem::remove_all(replayFolder, ignored);
    };
    // Two copies on one data folder would each overwrite what the other saved: the second to
    // start refuses. The system drops the lock when this process ends, however it ends.
    const std::string folder = app::Session::dataFolder(options);
    const pf::FolderLock folderLock(folder, "hundred-deep.lock");
    if (folderLock.state() == pf::FolderLock::State::HeldElsewhere) {
        std::fprintf(stderr, "%s: another copy of the game is running on the data folder %s; close it first.\n", program.c_str(),
                     folder.c_str());
        return 2;
    }
    if (folderLock.state() == pf::FolderLock::State::Unavailable)
        std::fprintf(stderr, "%s: the data folder cannot be locked (%s: %s); a second copy started on it would not be noticed.\n",
                     program.c_str(), folderLock.path().c_str(), folderLock.why().c_str());
    const int result = options.headless ? app::HeadlessFrontEnd(options).run() : app::WindowFrontEnd(options).run();
    removeReplayFolder();
    return result;
}
