#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The layers point one way: app over render and the game, the game (main's subsystems) over
// the assets, the assets over the platform; render stands on the platform alone. The build
// gives each layer only the include roots below it; this test reads every source of the
// layers and names any include that points up or sideways, or that reaches a library outside
// its layer (SDL and the X libraries belong to platform, render and app; the store's SQLite and
// JSON to platform).

namespace {

namespace fs = std::filesystem;

const std::set<std::string> GAME = {"core", "windows", "dungeon", "battle", "items", "title"};

// The top folder an include names when it names one of ours ("core/global.h" -> core).
const std::set<std::string> OUR_FOLDERS = {"platform", "assets", "render", "app",   "main",  "core",  "windows",
                                           "dungeon",  "battle", "items",  "title", "tests", "tools", "bench"};

// The layer a source belongs to: its top folder, or for the game its subsystem's folder.
std::string layerOf(const fs::path& relative) {
    auto part = relative.begin();
    const std::string top = part->string();
    if (top == "main" && std::next(part) != relative.end()) return std::next(part)->string();
    return top;
}

std::set<std::string> reachableFrom(const std::string& layer) {
    std::set<std::string> below{"platform"};
    if (layer == "platform") return below;
    if (layer == "render") return {"platform", "render"};
    below.insert("assets");
    if (layer == "assets") return below;
    below.insert(GAME.begin(), GAME.end());
    if (GAME.count(layer)) return below;
    below.insert({"render", "app"});  // app
    return below;
}

bool mayUseSdl(const std::string& layer) { return layer == "platform" || layer == "render" || layer == "app"; }

struct Include {
    bool quoted;
    std::string path;
};

// The header an #include line names, or nothing for any other line.
std::optional<Include> includeOf(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return std::nullopt;
    const char close = line[at] == '"' ? '"' : '>';
    const std::size_t end = line.find(close, at + 1);
    if (end == std::string::npos) return std::nullopt;
    return Include{.quoted = close == '"', .path = line.substr(at + 1, end - at - 1)};
}

// Why the include line breaks the layers, or nothing when it keeps them. `sameFolder` tells
// whether a bare name ("Foo.h") lies beside the including file.
std::optional<std::string> breach(const std::string& layer, const std::string& line, bool sameFolder) {
    const std::optional<Include> named = includeOf(line);
    if (!named) return std::nullopt;
    const bool quoted = named->quoted;
    const std::string& path = named->path;
    if (path.find("..") != std::string::npos) return "climbs out of its folder";
    const auto slash = path.find('/');
    const std::string top = slash == std::string::npos ? "" : path.substr(0, slash);
    if (path.rfind("SDL", 0) == 0 || top == "SDL2")
        return mayUseSdl(layer) ? std::nullopt : std::optional<std::string>("SDL reaches only platform, render and app");
    if (top == "X11")
        return mayUseSdl(layer) ? std::nullopt : std::optional<std::string>("the window system reaches only where SDL does");
    if ((path == "sqlite3.h" || top == "nlohmann") && layer != "platform") return "the store's libraries belong to platform";
    if (top.empty()) {
        if (quoted && !sameFolder) return "names no layer and lies in no folder beside it";
        return std::nullopt;
    }
    if (!OUR_FOLDERS.count(top)) return std::nullopt;  // a system or library header
    if (top == "main" || top == "tests" || top == "tools" || top == "bench") return "'" + top + "/' is no include root";
    if (!reachableFrom(layer).count(top)) return "'" + top + "/' does not stand below " + layer;
    return std::nullopt;
}

fs::path sourceRoot() {
    if (const char* dir = std::getenv("HD_SOURCE_DIR")) return dir;
    return HD_SOURCE_ROOT;
}

TEST(LayerTest, TheRulesKnowUpSidewaysAndBelow) {
    struct Case {
        const char* layer;
        const char* line;
        bool sameFolder;
        bool breaks;
    };
    const std::vector<Case> cases = {
        {"platform", "#include \"platform/Stage.h\"", false, false},
        {"platform", "#include \"core/global.h\"", false, true},
        {"platform", "#include \"assets/AssetLibrary.h\"", false, true},
        {"platform", "#include <SDL.h>", false, false},
        {"platform", "#include <sqlite3.h>", false, false},
        {"assets", "#include \"platform/Bitmap.h\"", false, false},
        {"assets", "#include \"windows/WindowClass.h\"", false, true},
        {"assets", "#include <SDL_mixer.h>", false, true},
        {"assets", "#include <nlohmann/json.hpp>", false, true},
        {"dungeon", "#include \"windows/WindowClass.h\"", false, false},
        {"windows", "#include \"battle/Battle.h\"", false, false},
        {"core", "#include \"assets/AssetLibrary.h\"", false, false},
        {"title", "#include \"render/Renderer.h\"", false, true},
        {"items", "#include \"app/Session.h\"", false, true},
        {"battle", "#include <SDL.h>", false, true},
        {"app", "#include <X11/Xlib.h>", false, false},
        {"windows", "#include <X11/Xlib.h>", false, true},
        {"core", "#include \"main/core/global.h\"", false, true},
        {"core", "#include \"../dungeon/Hero.h\"", false, true},
        {"render", "#include \"platform/Stage.h\"", false, false},
        {"render", "#include \"assets/AssetLibrary.h\"", false, true},
        {"render", "#include \"core/global.h\"", false, true},
        {"render", "#include <SDL_image.h>", false, false},
        {"app", "#include \"render/Renderer.h\"", false, false},
        {"app", "#include \"title/QuestStart.h\"", false, false},
        {"app", "#include \"tests/support/GameHarness.h\"", false, true},
        {"platform", "#include <vector>", false, false},
        {"platform", "#include \"NestingDepth.h\"", true, false},
        {"platform", "#include \"Session.h\"", false, true},
        {"platform", "// #include is mentioned in a comment", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + ": " + c.line);
        EXPECT_EQ(breach(c.layer, c.line, c.sameFolder).has_value(), c.breaks);
    }
}

TEST(LayerTest, NoSourceIncludesAgainstTheLayers) {
    const fs::path root = sourceRoot();
    ASSERT_TRUE(fs::exists(root / "main" / "core")) << root;
    int read = 0;
    std::vector<std::string> breaches;
    for (const char* layer : {"platform", "assets", "main", "render", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
            const fs::path relative = fs::relative(file, root);
            const std::string owner = layerOf(relative);
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::optional<Include> named = includeOf(line);
                if (!named) continue;
                const bool beside = named->quoted && fs::exists(file.parent_path() / named->path);
                if (auto why = breach(owner, line, beside))
                    breaches.push_back(relative.string() + ":" + std::to_string(number) + ": " + line + " (" + *why + ")");
            }
            ++read;
        }
    }
    EXPECT_GT(read, 100) << "the layers' sources were not found under " << root;
    for (const std::string& b : breaches) ADD_FAILURE() << b;
}

}  // namespace
