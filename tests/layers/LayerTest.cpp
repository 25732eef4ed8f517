#include <gtest/gtest.h>

#include <algorithm>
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
// the assets, the assets over the platform; render stands on the platform alone. Inside the game
// its folders stand in an order, each over the ones before it. The build gives each layer only
// the include roots below it, and its compiler launcher refuses any header opened against the
// layer's rules (cmake/Layers.cmake); this test reads the same rules and every file of the
// layers, and names any include that points up or sideways, climbs with "..", names a file by an
// absolute path or through a macro, or reaches a library outside its layer. An upward include
// inside the game passes only while cmake/MainOrderExceptions.txt lists it, and a line of that
// list the code no longer needs fails too, so the list only shrinks.

namespace {

namespace fs = std::filesystem;

// Files of the layers that are no C++ and never included.
bool isSource(const fs::path& file) {
    const std::string ext = file.extension().string();
    return file.filename() != "CMakeLists.txt" && ext != ".md" && ext != ".html";
}

fs::path sourceRoot() {
    if (const char* dir = std::getenv("HD_SOURCE_DIR")) return dir;
    return HD_SOURCE_ROOT;
}

// One layer's record in the build's rules: the layers whose roots it may include, the library
// families it may open and, for the game, its folders from the bottom.
struct Rule {
    std::set<std::string> includes;
    std::set<std::string> libraries;
    std::vector<std::string> order;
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
        // A record: "<layer> INCLUDES <layer,...> LIBRARIES [<family,...>]" or
        // "<layer> ORDER <folder,...>", quoted, one a line.
        for (std::string line; std::getline(in, line);) {
            const std::size_t open = line.find('"');
            const std::size_t close = line.find('"', open + 1);
            if (open == std::string::npos || close == std::string::npos) continue;
            std::stringstream words(line.substr(open + 1, close - open - 1));
            std::string layer, includesWord, includes, librariesWord, libraries;
            words >> layer >> includesWord >> includes >> librariesWord >> libraries;
            if (includesWord == "INCLUDES" && librariesWord == "LIBRARIES") {
                found[layer].includes = splitCommas(includes);
                found[layer].libraries = splitCommas(libraries);
            } else if (includesWord == "ORDER") {
                std::stringstream folders(includes);
                for (std::string folder; std::getline(folders, folder, ',');) found[layer].order.push_back(folder);
            }
        }
        return found;
    }();
    return read;
}

const std::vector<std::string> LAYERS = {"platform", "assets", "main", "render", "app"};

// The game's folders from the bottom, as its layer's ORDER record gives them.
const std::vector<std::string>& gameOrder() { return rules().at("main").order; }

bool inGame(const std::string& folder) { return std::find(gameOrder().begin(), gameOrder().end(), folder) != gameOrder().end(); }

// How high a game folder stands: 0 for the bottom one.
std::ptrdiff_t rankOf(const std::string& folder) {
    return std::find(gameOrder().begin(), gameOrder().end(), folder) - gameOrder().begin();
}

// The top folder an include names when it names one of ours ("core/global.h" -> core).
bool ourFolder(const std::string& top) {
    return inGame(top) || std::find(LAYERS.begin(), LAYERS.end(), top) != LAYERS.end() || top == "tests" || top == "tools" ||
           top == "bench";
}

// Whether cmake/Layers.cmake gave a record for every layer, for an assertion to say so.
testing::AssertionResult everyLayerHasItsRule() {
    for (const std::string& layer : LAYERS)
        if (!rules().count(layer))
            return testing::AssertionFailure()
                   << "no record for " << layer << " in " << (sourceRoot() / "cmake" / "Layers.cmake");
    if (gameOrder().empty())
        return testing::AssertionFailure() << "no ORDER record for main in " << (sourceRoot() / "cmake" / "Layers.cmake");
    return testing::AssertionSuccess();
}

// The build's layer of a folder: the game's subsystems are all the one layer main.
std::string buildLayer(const std::string& layer) { return inGame(layer) ? "main" : layer; }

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
            folders.insert(gameOrder().begin(), gameOrder().end());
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
    if (!ourFolder(top)) return std::nullopt;  // a system or library header
    if (top == "main" || top == "tests" || top == "tools" || top == "bench") return "'" + top + "/' is no include root";
    if (!reachableFrom(layer).count(top)) return "'" + top + "/' does not stand below " + layer;
    if (inGame(layer) && inGame(top) && rankOf(top) > rankOf(layer))
        return "'" + top + "/' stands above " + layer + " in the order inside main";
    return std::nullopt;
}

// The game folder above its own that an include of a game file names, if it names one.
std::optional<std::string> folderAbove(const std::string& layer, const Include& named) {
    if (named.computed || !inGame(layer)) return std::nullopt;
    const std::string top = named.path.substr(0, named.path.find('/'));
    if (top == named.path || !inGame(top) || rankOf(top) <= rankOf(layer)) return std::nullopt;
    return top;
}

// The upward includes inside the game that may stand for now: "<file> -> <folder> <why>", one a
// line, '#' opening a comment line; each entry keeps the line it was read from.
struct Exceptions {
    std::map<std::pair<std::string, std::string>, int> lines;
    std::vector<std::string> faults;  // lines that are no entry
};

Exceptions parseExceptions(const std::string& text) {
    Exceptions read;
    std::stringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::stringstream words(line);
        std::string file, arrow, folder, why;
        words >> file >> arrow >> folder >> why;
        if (file.empty() || file[0] == '#') continue;
        const std::string where = "line " + std::to_string(number) + ": " + line;
        if (arrow != "->" || folder.empty())
            read.faults.push_back(where + " (not \"<file> -> <folder> <why>\")");
        else if (why.empty())
            read.faults.push_back(where + " (gives no reason)");
        else if (!read.lines.emplace(std::pair{file, folder}, number).second)
            read.faults.push_back(where + " (listed twice)");
    }
    return read;
}

fs::path exceptionsFile() { return sourceRoot() / "cmake" / "MainOrderExceptions.txt"; }

// Every breach of one file's includes, but the upward ones its exceptions list, which it records
// as used. `file` is where the file lies, to find the headers beside it.
std::vector<std::string> breachesOf(const fs::path& relative, const std::string& text, const fs::path& file,
                                    const Exceptions& exceptions, std::set<std::pair<std::string, std::string>>& used) {
    std::vector<std::string> found;
    const std::string owner = layerOf(relative);
    for (const Line& line : logicalLines(text)) {
        const std::optional<Include> named = includeOf(line.text);
        if (!named) continue;
        if (const std::optional<std::string> above = folderAbove(owner, *named)) {
            const std::pair key{relative.generic_string(), *above};
            if (exceptions.lines.count(key)) {
                used.insert(key);
                continue;
            }
        }
        const bool beside = named->quoted && fs::exists(file.parent_path() / named->path);
        if (auto why = breach(owner, *named, beside))
            found.push_back(relative.generic_string() + ":" + std::to_string(line.number) + ": " + line.text + " (" + *why + ")");
    }
    return found;
}

// The exceptions no include needs any more.
std::vector<std::string> unneeded(const Exceptions& exceptions, const std::set<std::pair<std::string, std::string>>& used) {
    std::vector<std::string> stale;
    for (const auto& [key, line] : exceptions.lines)
        if (!used.count(key))
            stale.push_back("line " + std::to_string(line) + ": " + key.first + " -> " + key.second +
                            " is no longer needed (or names no upward include of that file): delete the line");
    return stale;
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
        // Inside the game each folder includes its own and those below it, never one above.
        {"dungeon", "#include \"windows/WindowClass.h\"", false, true},
        {"windows", "#include \"battle/Battle.h\"", false, true},
        {"core", "#include \"dungeon/Hero.h\"", false, true},
        {"battle", "#include \"title/TitleScreen.h\"", false, true},
        {"title", "#include \"core/global.h\"", false, false},
        {"save", "#include \"save/SaveData.h\"", false, false},
        {"items", "#include \"dungeon/Hero.h\"", false, false},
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
        {"items", "#include \"items/ItemTable.def\"", false, false},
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

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A listed upward include passes for its own file and folder only; an unlisted one fails; a
// line no include uses is stale, whatever made it so.
TEST(LayerTest, ExceptionsLetThroughOnlyWhatTheyNameAndGoStale) {
    ASSERT_TRUE(everyLayerHasItsRule());
    const Exceptions exceptions = parseExceptions(
        "# a comment\n"
        "main/dungeon/Hero.cpp -> battle  meeting a monster starts a battle\n"
        "main/dungeon/Hero.cpp -> title  the title was reached once\n"
        "main/windows/Menu.cpp -> core  names a folder below, so nothing uses it\n");
    ASSERT_TRUE(exceptions.faults.empty());
    std::set<std::pair<std::string, std::string>> used;
    const auto scan = [&](const char* relative, const char* text) {
        return breachesOf(relative, text, fs::path("/nonexistent") / relative, exceptions, used);
    };
    EXPECT_TRUE(scan("main/dungeon/Hero.cpp", "#include \"battle/Battle.h\"\n#include \"core/global.h\"").empty());
    EXPECT_EQ(scan("main/dungeon/Hero.cpp", "#include \"windows/WindowClass.h\"").size(), 1u);
    EXPECT_EQ(scan("main/dungeon/Treasure.cpp", "#include \"battle/Battle.h\"").size(), 1u);
    EXPECT_EQ(scan("main/windows/Menu.cpp", "#include \"core/global.h\"").size(), 0u);
    // An exception is for the upward include alone: the file's other breaches still fail.
    EXPECT_EQ(scan("main/dungeon/Hero.cpp", "#include \"battle/Battle.h\"\n#include <SDL2/SDL.h>").size(), 1u);
    const std::vector<std::string> stale = unneeded(exceptions, used);
    ASSERT_EQ(stale.size(), 2u);
    EXPECT_NE(stale[0].find("line 3: main/dungeon/Hero.cpp -> title"), std::string::npos) << stale[0];
    EXPECT_NE(stale[1].find("line 4: main/windows/Menu.cpp -> core"), std::string::npos) << stale[1];
}

TEST(LayerTest, AnExceptionIsOneWellFormedLineWithItsReason) {
    const Exceptions read = parseExceptions(
        "main/core/global.cpp -> title  builds the title screen\n"
        "\n"
        "main/core/global.cpp title  no arrow\n"
        "main/core/global.cpp -> dungeon\n"
        "main/core/global.cpp -> title  again\n"
        "  # an indented comment\n");
    EXPECT_EQ(read.lines.size(), 1u);
    ASSERT_EQ(read.faults.size(), 3u);
    EXPECT_NE(read.faults[0].find("line 3:"), std::string::npos) << read.faults[0];
    EXPECT_NE(read.faults[1].find("line 4:"), std::string::npos) << read.faults[1];
    EXPECT_NE(read.faults[2].find("listed twice"), std::string::npos) << read.faults[2];
}

TEST(LayerTest, NoSourceIncludesAgainstTheLayers) {
    const fs::path root = sourceRoot();
    ASSERT_TRUE(fs::exists(root / "main" / "core")) << root;
    ASSERT_TRUE(everyLayerHasItsRule());
    ASSERT_TRUE(fs::exists(exceptionsFile())) << exceptionsFile();
    const Exceptions exceptions = parseExceptions(readText(exceptionsFile()));
    for (const std::string& fault : exceptions.faults) ADD_FAILURE() << exceptionsFile().string() << " " << fault;
    std::set<std::pair<std::string, std::string>> used;
    int read = 0;
    std::vector<std::string> breaches;
    for (const std::string& layer : LAYERS) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || !isSource(file)) continue;
            const std::vector<std::string> found = breachesOf(fs::relative(file, root), readText(file), file, exceptions, used);
            breaches.insert(breaches.end(), found.begin(), found.end());
            ++read;
        }
    }
    EXPECT_GT(read, 100) << "the layers' sources were not found under " << root;
    for (const std::string& b : breaches) ADD_FAILURE() << b;
    for (const std::string& stale : unneeded(exceptions, used)) ADD_FAILURE() << exceptionsFile().string() << " " << stale;
}

}  // namespace
