#pragma once
#include <optional>
#include <string>

namespace hdtest {

struct PngSize {
    int width = 0;
    int height = 0;
};

// The size a PNG file's header gives, or nothing when the file is missing or no PNG.
std::optional<PngSize> readPngSize(const std::string& path);

}  // namespace hdtest
