#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/StoreValue.h"

namespace pf {

// The JSON text of a stored value and back (docs/store-format.md). Decoding never throws:
// text that is not a value of the store gives nothing.
class StoreCodec {
public:
    // What a stored value may be, far beyond anything the game writes; past these a file's
    // value is refused when decoding, so no file can make a launch slow or large.
    static constexpr int MAX_DEPTH = 64;  // arrays within arrays
    static constexpr std::size_t MAX_ARRAY_LENGTH = 20000;
    static constexpr std::size_t MAX_TEXT_BYTES = 256 * 1024;

    static std::string encode(const StoreValue& value);
    static std::optional<StoreValue> decode(const std::string& text);
};

}  // namespace pf
