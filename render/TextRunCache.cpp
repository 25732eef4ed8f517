/*
 * Turns the lines of a text field into pixels at device size and works out where they land.
 * place() asks run() for each line's image; on a miss, run() has the font library draw it and
 * edged() ring it if the format asks for an edge. run() stamps entries with a frame counter that
 * only endFrame() advances, so lines age by frames only if endFrame() is called once in each.
 */
#include "render/TextRunCache.h"

#include <algorithm>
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

const TextRunCache::Entry& TextRunCache::run(const pf::TextFormat& format, double deviceSize, const std::string& text) {
    // -1 lies outside the 24-bit colours, so a black edge (0) and no edge get different keys.
    const std::int64_t edge = format.edged ? static_cast<std::int64_t>(format.edgeColor & 0xFFFFFF) : -1;
    Key key{format.font, std::lround(deviceSize * 4), format.bold, format.color & 0xFFFFFF, edge, text};
    auto found = runs_.find(key);
    if (found == runs_.end()) {
        pf::FontLibrary& fonts = pf::FontLibrary::shared();
        Entry entry{.image = fonts.renderLine(format.font, deviceSize, format.bold, format.color, text),
                    .overhang = fonts.lineOverhang(format.font, deviceSize, format.bold)};
        if (format.edged && entry.image) {
            // One unit of the field, in device pixels.
            const int radius = std::max(1, static_cast<int>(std::lround(deviceSize / format.size)));
            entry.image = edged(*entry.image, format.edgeColor, radius);
            // The ring adds radius pixels on each side, so both offsets grow with it and the
            // letters stay put.
            entry.overhang += radius;
            entry.inset = radius;
        }
        found = runs_.emplace(std::move(key), std::move(entry)).first;
    }
    found->second.lastFrame = frame_;
    return found->second;
}

Ptr<pf::BitmapData> TextRunCache::edged(const pf::BitmapData& letters, std::uint32_t rgb, int radius) {
    const int w = letters.width(), h = letters.height();
    auto out = std::make_shared<pf::BitmapData>(w + 2 * radius, h + 2 * radius);
    for (int y = 0; y < out->height(); ++y)
        for (int x = 0; x < out->width(); ++x) {
            // The edge is as solid as the most solid letter pixel within the radius.
            std::uint32_t cover = 0;
            // Adding radius rounds the disc out: at radius 2 the limit is 6, which takes offset
            // (2, 1) and leaves out the corner (2, 2).
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (dx * dx + dy * dy <= radius * radius + radius)
                        cover = std::max(cover, letters.getPixel32(x - radius + dx, y - radius + dy) >> 24);
            // The disc includes the pixel itself, so zero cover means no letter here either;
            // skipping it also keeps alpha, the divisor below, above zero.
            if (cover == 0) continue;
            const std::uint32_t letter = letters.getPixel32(x - radius, y - radius);
            const std::uint32_t la = letter >> 24;
            // The letter over its edge, neither premultiplied.
            const std::uint32_t alpha = la + cover * (255 - la) / 255;
            auto channel = [&](int shift) {
                const std::uint32_t l = (letter >> shift) & 0xFF, e = (rgb >> shift) & 0xFF;
                return ((l * la * 255 + e * cover * (255 - la)) / (alpha * 255)) << shift;
            };
            out->setPixel32(x, y, (alpha << 24) | channel(16) | channel(8) | channel(0));
        }
    return out;
}

std::vector<PlacedRun> TextRunCache::place(const pf::TextField& field, const pf::Matrix& matrix) {
    std::vector<PlacedRun> placed;
    const double fontScale = std::abs(matrix.sy);
    const pf::TextFormat& format = field.format();
    if (fontScale <= 0 || matrix.sx == 0 || format.size <= 0) return placed;
    // The vertical scale alone picks the font size and the width is fitted to it: at sx 1.5 and sy
    // 2, size 12 is rendered at 24 and squeezed to 0.75.
    const double squeeze = std::abs(matrix.sx) / fontScale;
    const double share = alignShare(format.align);
    const auto& lines = field.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const Entry& line = run(format, format.size * fontScale, lines[i]);
        const Ptr<pf::BitmapData>& image = line.image;
        if (!image) continue;
        const double drawnWidth = image->width() * squeeze;
        const double drawnInset = line.inset * squeeze;
        // An image 86 wide with inset 2 has letters 82 wide. Centred on a measured 80 that starts
        // at 20, x is 20 - 2 + 0.5 * (80 - 82) = 17, so the letters run from 19 to 101 about the
        // middle, 60.
        const double x = matrix.tx + matrix.sx * field.lineX(i) - drawnInset +
                         share * (matrix.sx * field.lineWidth(i) - (drawnWidth - 2 * drawnInset));
        const double y = matrix.ty + matrix.sy * field.lineY(i) - line.overhang;
        // Rounding noise must not count as a squeeze: the window renderer smooths any run whose
        // scale is not exactly 1.
        const bool squeezed = std::abs(squeeze - 1) > 1e-6;
        placed.push_back({image, pf::Matrix{squeezed ? squeeze : 1, 1, std::round(x), std::round(y)}});
    }
    return placed;
}

// Once the map is too large, an entry stamped 70 stays at frame 100 and goes at 101. Recent
// entries are kept even if that leaves the map above MAX_RUNS.
void TextRunCache::endFrame() {
    ++frame_;
    if (runs_.size() <= MAX_RUNS) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        it = frame_ - it->second.lastFrame > KEEP_FRAMES ? runs_.erase(it) : std::next(it);
    }
}

}  // namespace render
