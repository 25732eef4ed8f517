#include "render/ColorLutCache.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Past this many transforms (a fade to a colour makes a new one each frame) the tables that
// nothing holds any more are let go.
constexpr std::size_t MAX_LUTS = 256;

}  // namespace

ColorLutCache& ColorLutCache::shared() {
    static ColorLutCache cache;
    return cache;
}

std::shared_ptr<const ColorLut> ColorLutCache::lut(const pf::ColorTransform& transform) {
    const Key key{transform.redMultiplier, transform.greenMultiplier, transform.blueMultiplier, transform.alphaMultiplier,
                  transform.redOffset,     transform.greenOffset,     transform.blueOffset,     transform.alphaOffset};
    // NaN has no place in an ordered key; such a transform gets tables of its own.
    if (std::any_of(key.begin(), key.end(), [](double v) { return std::isnan(v); })) {
        return std::make_shared<const ColorLut>(transform);
    }
    if (auto found = luts_.find(key); found != luts_.end()) return found->second;
    if (luts_.size() >= MAX_LUTS) {
        std::erase_if(luts_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    return luts_.emplace(key, std::make_shared<const ColorLut>(transform)).first->second;
}

}  // namespace render
