#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The layers point one way: app over render and the game, the game (main's subsystems) over
// the assets, the assets over the platform; render stands on the platform alone. The build
// gives each layer only the include roots below it, and its compiler launcher refuses any header
// opened against the layer's rules (cmake/Layers.cmake); this test reads the same rules and every
// file of the layers, and names any include that points up or sideways, climbs with "..", names a
// file by an absolute path or through a macro, or reaches a library outside its layer.

namespace {

namespace fs = std::filesystem;

const std::set<std::string> GAME = {"core", "dungeon", "items", "save", "windows", "battle", "title"};

// The top folder an include names when it names one of ours ("core/global.h" -> core).
const std::set<std::string> OUR_FOLDERS = {"platform", "assets", "render", "app",   "main",  "core",  "windows", "dungeon",
                                           "battle",   "items",  "save",   "title", "tests", "tools", "bench"};

// Files of the layers that are no C++ and never included.
bool isSource(const fs::path& file) {
    const std::string ext = file.extension().string();
    return file.filename() != "CMakeLists.txt" && ext != ".md" && ext != ".html";
}

fs::path sourceRoot() {
    if (const char* dir = std::getenv("HD_SOURCE_DIR")) return dir;
    return HD_SOURCE_ROOT;
}

// One layer's record in the build's rules: the layers whose roots it may include and the
// library families it may open.
struct Rule {
    std::set<std::string> includes;
    std::set<std::string> libraries;
};

std::set<std::string> splitCommas(const std::string& list) {
    std::set<std::string> items;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) items.insert(item);
    return items;
}

// The rules the build's guard applies, read from where the build keeps them.
const std::map<std::string, Rule>& rules() {
    static const std::map<std::string, Rule> read = [] {
        std::map<std::string, Rule> found;
        std::ifstream in(sourceRoot() / "cmake" / "Layers.cmake");
        // A record: "<layer> INCLUDES <layer,...> LIBRARIES [<family,...>]", quoted, one a line.
        for (std::string line; std::getline(in, line);) {
            const std::size_t open = line.find('"');
            const std::size_t close = line.find('"', open + 1);
            if (open == std::string::npos || close == std::string::npos) continue;
            std::stringstream words(line.substr(open + 1, close - open - 1));
            std::string layer, includesWord, includes, librariesWord, libraries;
            words >> layer >> includesWord >> includes >> librariesWord >> libraries;
            if (includesWord == "INCLUDES" && librariesWord == "LIBRARIES")
                found[layer] = Rule{splitCommas(includes), splitCommas(libraries)};
        }
        return found;
    }();
    return read;
}

const std::vector<std::string> LAYERS = {"platform", "assets", "main", "render", "app"};

// Whether cmake/Layers.cmake gave a record for every layer, for an assertion to say so.
testing::AssertionResult everyLayerHasItsRule() {
    for (const std::string& layer : LAYERS)
        if (!rules().count(layer))
            return testing::AssertionFailure()
                   << "no record for " << layer << " in " << (sourceRoot() / "cmake" / "Layers.cmake");
    return testing::AssertionSuccess();
}

// The build's layer of a folder: the game's subsystems are all the one layer main.
std::string buildLayer(const std::string& layer) { return GAME.count(layer) ? "main" : layer; }

// The layer a source belongs to: its top folder, or for the game its subsystem's folder.
std::string layerOf(const fs::path& relative) {
    auto part = relative.begin();
    const std::string top = part->string();
    if (top == "main" && std::next(part) != relative.end()) return std::next(part)->string();
    return top;
}

std::set<std::string> reachableFrom(const std::string& layer) {
    std::set<std::string> folders;
    for (const std::string& below : rules().at(buildLayer(layer)).includes) {
        if (below == "main")
            folders.insert(GAME.begin(), GAME.end());
        else
            folders.insert(below);
    }
    return folders;
}

bool mayUse(const std::string& layer, const std::string& family) { return rules().at(buildLayer(layer)).libraries.count(family); }

bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Line {
    int number;        // the physical line the logical line starts on
    std::string text;  // spliced, each comment a single space
};

// The file as the preprocessor reads its lines: backslash-newlines spliced, comments replaced
// by a space (a block comment may hide a newline inside a directive), string, character and raw
// string literals kept whole so that a "//" or "#include" inside one is left alone.
std::vector<Line> logicalLines(const std::string& text) {
    std::vector<Line> lines{{1, ""}};
    int physical = 1;
    std::size_t i = 0;
    bool numberToken = false;  // inside a pp-number, where ' separates digits
    const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    const auto put = [&](char c) { lines.back().text += c; };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\' && at(i + 1) == '\n') {
            i += 2;
            ++physical;
            continue;
        }
        if (c == '\n') {
            ++physical;
            lines.push_back({physical, ""});
            numberToken = false;
            ++i;
            continue;
        }
        if (c == '/' && at(i + 1) == '/') {
            while (i < text.size() && text[i] != '\n') i += text[i] == '\\' && at(i + 1) == '\n' ? (++physical, 2) : 1;
            put(' ');
            continue;
        }
        if (c == '/' && at(i + 1) == '*') {
            for (i += 2; i < text.size() && !(text[i] == '*' && at(i + 1) == '/'); ++i)
                if (text[i] == '\n') ++physical;
            i += 2;
            put(' ');
            continue;
        }
        std::size_t token = i;
        while (token > 0 && identifierChar(text[token - 1])) --token;
        const std::string prefix = text.substr(token, i - token);
        if (c == 'R' && at(i + 1) == '"' &&
            (prefix.empty() || prefix == "L" || prefix == "u" || prefix == "U" || prefix == "u8")) {
            const std::size_t open = text.find('(', i + 2);
            if (open != std::string::npos) {
                const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
                const std::size_t end = text.find(close, open);
                const std::size_t stop = end == std::string::npos ? text.size() : end + close.size();
                for (; i < stop; ++i) {
                    if (text[i] == '\n') ++physical;
                    put(text[i] == '\n' ? ' ' : text[i]);
                }
                continue;
            }
        }
        if (c == '"' || (c == '\'' && !numberToken)) {
            put(c);
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) put(text[i++]);
                put(text[i]);
            }
            if (i < text.size() && text[i] == c) put(text[i++]);
            continue;
        }
        if (token == i && identifierChar(c))
            numberToken = std::isdigit(static_cast<unsigned char>(c));
        else if (!identifierChar(c) && c != '\'' && c != '.')
            numberToken = false;
        put(c);
        ++i;
    }
    return lines;
}

struct Include {
    bool quoted;
    bool computed;  // "#include NAME": what it opens is a macro's
    std::string path;
};

// The header a logical line's include directive names (#include, #include_next, #import, or
// with the digraph %:), or nothing for any other line.
std::optional<Include> includeOf(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos) return std::nullopt;
    if (line[at] == '#')
        at += 1;
    else if (line.compare(at, 2, "%:") == 0)
        at += 2;
    else
        return std::nullopt;
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) return std::nullopt;
    std::size_t name = at;
    while (name < line.size() && identifierChar(line[name])) ++name;
    const std::string directive = line.substr(at, name - at);
    if (directive != "include" && directive != "include_next" && directive != "import") return std::nullopt;
    at = line.find_first_not_of(" \t", name);
    if (at == std::string::npos) return std::nullopt;
    if (line[at] != '"' && line[at] != '<') return Include{.quoted = false, .computed = true, .path = line.substr(at)};
    const char close = line[at] == '"' ? '"' : '>';
    const std::size_t end = line.find(close, at + 1);
    if (end == std::string::npos) return std::nullopt;
    return Include{.quoted = close == '"', .computed = false, .path = line.substr(at + 1, end - at - 1)};
}

// Why the include breaks the layers, or nothing when it keeps them. `sameFolder` tells whether
// a bare name ("Foo.h") lies beside the including file.
std::optional<std::string> breach(const std::string& layer, const Include& named, bool sameFolder) {
    const bool quoted = named.quoted;
    const std::string& path = named.path;
    if (named.computed) return "includes through a macro, which hides what it opens";
    if (path.find("..") != std::string::npos) return "climbs out of its folder";
    if (!path.empty() && path[0] == '/') return "names a file by an absolute path";
    const auto slash = path.find('/');
    const std::string top = slash == std::string::npos ? "" : path.substr(0, slash);
    if (path.rfind("SDL", 0) == 0 || top == "SDL2")
        return mayUse(layer, "SDL2") ? std::nullopt : std::optional<std::string>("SDL reaches only platform, render and app");
    if (top == "X11")
        return mayUse(layer, "X11") ? std::nullopt : std::optional<std::string>("the window system reaches only where SDL does");
    if ((path == "sqlite3.h" && !mayUse(layer, "SQLite")) || (top == "nlohmann" && !mayUse(layer, "JSON")))
        return "the store's libraries belong to platform";
    if (top.empty()) {
        if (quoted && !sameFolder) return "names no layer and lies in no folder beside it";
        return std::nullopt;
    }
    if (!OUR_FOLDERS.count(top)) return std::nullopt;  // a system or library header
    if (top == "main" || top == "tests" || top == "tools" || top == "bench") return "'" + top + "/' is no include root";
    if (!reachableFrom(layer).count(top)) return "'" + top + "/' does not stand below " + layer;
    return std::nullopt;
}

// The first include of a piece of source text and why it breaks the layers, if it does.
std::optional<std::string> breachIn(const std::string& layer, const std::string& text, bool sameFolder) {
    for (const Line& line : logicalLines(text))
        if (const std::optional<Include> named = includeOf(line.text)) return breach(layer, *named, sameFolder);
    return std::nullopt;
}

TEST(LayerTest, TheRulesKnowUpSidewaysAndBelow) {
    ASSERT_TRUE(everyLayerHasItsRule());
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
        // Any file an include names, not only headers.
        {"assets", "#include \"Table.inl\"", true, false},
        {"assets", "#include \"Table.inl\"", false, true},
        {"core", "#include \"items/ItemTable.def\"", false, false},
        // What a macro names is refused unread, in every layer.
        {"core", "#define HERO \"dungeon/Hero.h\"\n#include HERO", false, true},
        {"platform", "#include SDL_HEADER", false, true},
        // The directive in its other spellings.
        {"core", "#include /**/ <SDL2/SDL.h>", false, true},
        {"core", "#include /* a\n long note */ <sqlite3.h>", false, true},
        {"core", "#include \\\n<SDL2/SDL.h>", false, true},
        {"core", "#  include <SDL2/SDL.h>", false, true},
        {"core", "%:include <SDL2/SDL.h>", false, true},
        {"core", "#include_next <SDL2/SDL.h>", false, true},
        {"core", "#import \"../app/Session.h\"", false, true},
        {"platform", "#include <SDL2/SDL.h>", false, false},
        // Absolute paths, even to a header the layer could reach.
        // (The file exists, so the scan finds it "beside" the includer: the path must not pass for that.)
        {"core", "#include \"/home/player/hundred-deep/main/dungeon/Hero.h\"", true, true},
        {"app", "#include </usr/include/SDL2/SDL.h>", false, true},
        // Literals and comments are no directives, and do not swallow the one after them.
        {"core", "const char* s = \"#include <SDL2/SDL.h>\";", false, false},
        {"core", "auto s = R\"(\n#include <SDL2/SDL.h>\n)\";", false, false},
        {"core", "/*\n#include <SDL2/SDL.h>\n*/", false, false},
        {"core", "auto pattern = \"art/*.png\"; char q = '\"';\n#include <SDL2/SDL.h>", false, true},
        {"core", "auto s = R\"x(a)\" /* )x\";\n#include <SDL2/SDL.h>", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + ": " + c.line);
        EXPECT_EQ(breachIn(c.layer, c.line, c.sameFolder).has_value(), c.breaks);
    }
}

// Every file of a layer is read, whatever its extension, but the build's and the docs' own.
TEST(LayerTest, EveryFileAnIncludeCanNameIsRead) {
    for (const char* name : {"Hero.h", "Hero.cpp", "Table.inl", "Colors.def", "Walk.ipp", "Steps.inc", "Bare"})
        EXPECT_TRUE(isSource(name)) << name;
    for (const char* name : {"CMakeLists.txt", "README.md", "next-game.html"}) EXPECT_FALSE(isSource(name)) << name;
}

// A breach is reported on the physical line its directive starts on.
TEST(LayerTest, LogicalLinesKeepTheirPhysicalNumbers) {
    const std::string text =
        "int a;\n/* two\n lines */\n#define LONG \\\n 1\nauto s = R\"(\n)\";\n#include /*\n*/ <SDL2/SDL.h>\n";
    std::vector<int> directives;
    for (const Line& line : logicalLines(text))
        if (line.text.find('#') != std::string::npos && line.text.find('"') == std::string::npos)
            directives.push_back(line.number);
    EXPECT_EQ(directives, (std::vector<int>{4, 8}));
}

TEST(LayerTest, NoSourceIncludesAgainstTheLayers) {
    const fs::path root = sourceRoot();
    ASSERT_TRUE(fs::exists(root / "main" / "core")) << root;
    ASSERT_TRUE(everyLayerHasItsRule());
    int read = 0;
    std::vector<std::string> breaches;
    for (const std::string& layer : LAYERS) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || !isSource(file)) continue;
            const fs::path relative = fs::relative(file, root);
            const std::string owner = layerOf(relative);
            std::ifstream in(file);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (const Line& line : logicalLines(text)) {
                const std::optional<Include> named = includeOf(line.text);
                if (!named) continue;
                const bool beside = named->quoted && fs::exists(file.parent_path() / named->path);
                if (auto why = breach(owner, *named, beside))
                    breaches.push_back(relative.string() + ":" + std::to_string(line.number) + ": " + line.text + " (" + *why +
                                       ")");
            }
            ++read;
        }
    }
    EXPECT_GT(read, 100) << "the layers' sources were not found under " << root;
    for (const std::string& b : breaches) ADD_FAILURE() << b;
}

}  // namespace
