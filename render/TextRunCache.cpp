#include "render/TextRunCache.h"

#include <cmath>
#include <iterator>

#include "platform/FontLibrary.h"

namespace render {

namespace {

// Past this many lines the cache drops those not drawn in the last few frames.
constexpr std::size_t MAX_RUNS = 2048;
constexpr std::uint64_t KEEP_FRAMES = 30;

// Where a line's drawn width is placed against its measured width: the device font's
// width differs slightly from the unscaled one, so centred and right text align by its own.
double alignShare(pf::TextAlign align) {
    switch (align) {
        case pf::TextAlign::Center: return 0.5;
        case pf::TextAlign::Right: return 1;
        case pf::TextAlign::Left: break;
    }
    return 0;
}

}  // namespace

TextRunCache& TextRunCache::shared() {
    static TextRunCache cache;
    return cache;
}

const TextRunCache::Entry& TextRunCache::run(const pf::TextFormat& format, double deviceSize,
                                              const std::string& text) {
    Key key{format.font, std::lround(deviceSize * 4), format.bold, format.color & 0xFFFFFF, text};
    auto found = runs_.find(key);
    if (found == runs_.end()) {
        pf::FontLibrary& fonts = pf::FontLibrary::shared();
        Entry entry{.image = fonts.renderLine(format.font, deviceSize, format.bold, format.color, text),
                    .overhang = fonts.lineOverhang(format.font, deviceSize, format.bold)};
        found = runs_.emplace(std::move(key), std::move(entry)).first;
    }
    found->second.lastFrame = frame_;
    return found->second;
}

std::vector<PlacedRun> TextRunCache::place(const pf::TextField& field, const pf::Matrix& matrix) {
    std::vector<PlacedRun> placed;
    const double fontScale = std::abs(matrix.sy);
    const pf::TextFormat& format = field.format();
    if (fontScale <= 0 || matrix.sx == 0 || format.size <= 0) return placed;
    const double squeeze = std::abs(matrix.sx) / fontScale;
    const double share = alignShare(format.align);
    const auto& lines = field.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const Entry& line = run(format, format.size * fontScale, lines[i]);
        const Ptr<pf::BitmapData>& image = line.image;
        if (!image) continue;
        const double drawnWidth = image->width() * squeeze;
        const double x = matrix.tx + matrix.sx * field.lineX(i) + share * (matrix.sx * field.lineWidth(i) - drawnWidth);
        const double y = matrix.ty + matrix.sy * field.lineY(i) - line.overhang;
        const bool squeezed = std::abs(squeeze - 1) > 1e-6;
        placed.push_back({image, pf::Matrix{squeezed ? squeeze : 1, 1, std::round(x), std::round(y)}});
    }
    return placed;
}

void TextRunCache::endFrame() {
    ++frame_;
    if (runs_.size() <= MAX_RUNS) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        it = frame_ - it->second.lastFrame > KEEP_FRAMES ? runs_.erase(it) : std::next(it);
    }
}

}  // namespace render
