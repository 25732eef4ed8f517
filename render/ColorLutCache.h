#pragma once
#include <array>
#include <map>
#include <memory>

#include "platform/ColorTransform.h"
#include "render/ColorLut.h"

namespace render {

// One set of tables per colour transform in use, so that a tinted or faded object does not
// rebuild its tables every frame, and every object with the same transform shares them.
class ColorLutCache {
public:
    static ColorLutCache& shared();

    std::shared_ptr<const ColorLut> lut(const pf::ColorTransform& transform);
    std::size_t size() const { return luts_.size(); }

private:
    using Key = std::array<double, 8>;
    std::map<Key, std::shared_ptr<const ColorLut>> luts_;
};

}  // namespace render
