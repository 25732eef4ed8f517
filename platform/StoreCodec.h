#pragma once
#include <optional>
#include <string>

#include "platform/StoreValue.h"

namespace pf {

// The JSON text of a stored value and back (docs/store-format.md). Decoding never throws:
// text that is not a value of the store gives nothing.
class StoreCodec {
public:
    // Arrays nested deeper than this are refused when decoding.
    static constexpr int MAX_DEPTH = 64;

    static std::string encode(const StoreValue& value);
    static std::optional<StoreValue> decode(const std::string& text);
};

}  // namespace pf
