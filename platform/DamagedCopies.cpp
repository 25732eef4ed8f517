#include "platform/DamagedCopies.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace pf {

namespace fs = std::filesystem;

namespace {

const char* const MARK = ".damaged-";
constexpr std::size_t STAMP_LENGTH = 15;  // yyyymmdd-hhmmss

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

bool taken(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool isSideFile(const std::string& name) {
    for (const char* side : DamagedCopies::SIDE_FILES) {
        const std::string suffix = side;
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
    }
    return false;
}

// Where a copy's name places it in time: its stamp, then its counter (none counts 1).
struct Age {
    std::string stamp;
    long counter = 1;
    bool operator<(const Age& other) const { return std::tie(stamp, counter) < std::tie(other.stamp, other.counter); }
};

// The age of a copy's name after the mark, or nothing for a name the game did not give.
std::optional<Age> ageOf(const std::string& rest) {
    if (rest.size() < STAMP_LENGTH) return std::nullopt;
    Age age{.stamp = rest.substr(0, STAMP_LENGTH)};
    if (rest.size() == STAMP_LENGTH) return age;
    if (rest[STAMP_LENGTH] != '-' || rest.size() > STAMP_LENGTH + 9) return std::nullopt;
    const std::string digits = rest.substr(STAMP_LENGTH + 1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    age.counter = std::stol(digits);
    return age;
}

// The copies beside the file that carry a name the game gives, with their ages.
std::vector<std::pair<Age, fs::path>> copiesOf(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + MARK;
    std::vector<std::pair<Age, fs::path>> copies;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0 || isSideFile(name)) continue;
        if (auto age = ageOf(name.substr(prefix.size()))) copies.emplace_back(*age, it->path());
    }
    return copies;
}

}  // namespace

// Newer than every copy already there, even after older ones were removed, so the newest
// copy is always the one that sorts last.
std::string DamagedCopies::freshName(const std::string& path) {
    const std::string stamp = utcStamp();
    long last = 0;
    for (const auto& [age, copy] : copiesOf(path))
        if (age.stamp == stamp) last = std::max(last, age.counter);
    const std::string base = path + MARK + stamp;
    auto numbered = [&base](long n) {
        std::string name = base;
        name += '-';
        name += std::to_string(n);
        return name;
    };
    std::string candidate = last > 0 ? numbered(last + 1) : base;
    for (long n = last + 2; taken(candidate); ++n) candidate = numbered(n);
    return candidate;
}

// The oldest copy is often the player's real progress, from before the file first broke; the
// copies after it are of a file that kept breaking, so only the newest of those matter.
std::size_t DamagedCopies::prune(const std::string& path) {
    auto copies = copiesOf(path);
    if (copies.size() <= KEEP + 1) return 0;
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t removed = 0;
    std::error_code ec;
    for (std::size_t i = 1; i + KEEP < copies.size(); ++i) {
        const std::string copy = copies[i].second.string();
        if (!fs::remove(copy, ec)) continue;
        ++removed;
        for (const char* side : SIDE_FILES) fs::remove(copy + side, ec);
    }
    return removed;
}

}  // namespace pf
