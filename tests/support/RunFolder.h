#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/Options.h"

namespace hdtest {

// A fresh folder under the system's temporary directory for one test's runs: their stores,
// reports and tapes. It goes, with everything in it, when this object does.
class RunFolder {
public:
    explicit RunFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder for " + prefix);
        path_ = pattern;
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // A seeded headless run that skips drawing, its store in data/ here.
    app::Options quietRun(std::uint64_t seed, long frames = 0) const {
        app::Options o;
        o.headless = true;
        o.noDraw = true;
        o.seed = seed;
        if (frames > 0) o.frames = frames;
        o.dataDir = path_ + "/data";
        return o;
    }

private:
    std::string path_;
};

}  // namespace hdtest
