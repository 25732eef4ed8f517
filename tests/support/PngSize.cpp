/*
 * Reads a PNG's width and height from its first 24 bytes, without decoding the image.
 */
#include "support/PngSize.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace hdtest {
namespace {

int bigEndian32(const unsigned char* bytes) {
    // Each byte is widened to unsigned before its shift: 00 00 02 26 gives 2 * 256 + 38 = 550.
    return static_cast<int>((std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
                            std::uint32_t(bytes[3]));
}

}  // namespace

std::optional<PngSize> readPngSize(const std::string& path) {
    // Signature (8 bytes), then the header chunk: length, "IHDR", width, height.
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[24] = {};
    std::ifstream file(path, std::ios::binary);
    // A file that is missing or shorter than 24 bytes ends here.
    if (!file.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    if (std::memcmp(head, SIGNATURE, sizeof SIGNATURE) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return PngSize{.width = bigEndian32(head + 16), .height = bigEndian32(head + 20)};
}

}  // namespace hdtest
