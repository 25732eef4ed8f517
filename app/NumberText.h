#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// Numbers as the command line and the input tape write them: decimal digits only (no sign,
// no spaces, nothing after them).

// A whole number in [min, max].
inline std::optional<long> wholeNumber(const std::string& text, long min, long max) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

// A seed: any number that fits in 64 bits.
inline std::optional<std::uint64_t> seedNumber(const std::string& text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace app
