/*
 * Walks the bytes once, escaping control bytes and counting only those that begin a UTF-8
 * character.
 */
#include "app/ShownText.h"

namespace app {

std::string shownText(const std::string& text, std::size_t characters) {
    static const char* const HEX = "0123456789abcdef";
    std::string out;
    std::size_t counted = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continues = (byte & 0xC0) == 0x80;
        // With a limit of 3, "abcd" stops at 'd' as "abc..."; "abc" runs out first and stays
        // whole.
        if (!continues && counted++ == characters) return out + "...";
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += {'\\', 'x', HEX[byte >> 4], HEX[byte & 0xF]};
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace app
