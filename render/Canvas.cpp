#include "render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "render/PixelMath.h"
#include "render/TexelRowStore.h"

namespace render {

namespace {

// Source over an opaque destination, exact for every a (0 keeps the destination's colour, 255
// gives the source's); red and blue share one multiply.
inline std::uint32_t overOpaque(std::uint32_t d, std::uint32_t s, unsigned a) {
    const unsigned ia = 255 - a;
    std::uint32_t rb = (s & 0xFF00FF) * a + (d & 0xFF00FF) * ia + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    std::uint32_t g = (s & 0xFF00) * a + (d & 0xFF00) * ia + 0x8000;
    g = ((g + ((g >> 8) & 0xFF00)) >> 8) & 0xFF00;
    return 0xFF000000 | rb | g;
}

// Source over a destination that may itself be translucent (straight alpha on both sides).
inline std::uint32_t overAny(std::uint32_t d, std::uint32_t s, unsigned a) {
    const unsigned da = d >> 24;
    if (da == 255) return overOpaque(d, s, a);
    const unsigned keep = div255(da * (255 - a));  // destination's share of the result
    const unsigned outA = a + keep;
    if (outA == 0) return 0;
    auto channel = [&](int shift) {
        const unsigned sc = (s >> shift) & 0xFF;
        const unsigned dc = (d >> shift) & 0xFF;
        return ((sc * a + dc * keep) + outA / 2) / outA;
    };
    return outA << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace

// The source texel under each device pixel centre of a run of device pixels: the floor of
// the centre's source position, kept inside the image (NaN lands on the first texel).
void Canvas::CentreMap::map(int first, int count, double scale, double offset, int size) {
    // On whole-pixel offsets every step below is exact, so placements the same distance from
    // their first pixel share the map: a floor of tiles at one scale works it out once.
    const bool whole = offset == std::floor(offset) && std::abs(offset) < 1e9;
    const bool same = valid_ && count == count_ && scale == scale_ && size == size_ &&
                      ((first == first_ && offset == offset_) ||
                       (whole && whole_ && static_cast<long long>(first) - static_cast<long long>(offset) == shift_));
    if (same) return;
    valid_ = true;
    first_ = first;
    offset_ = offset;
    whole_ = whole;
    shift_ = whole ? static_cast<long long>(first) - static_cast<long long>(offset) : 0;
    count_ = count;
    scale_ = scale;
    size_ = size;
    texels.resize(static_cast<std::size_t>(count));
    int* texel = texels.data();
    const double last = size - 1.0;
    for (int i = 0; i < count; ++i) {
        const double source = (first + i + 0.5 - offset) / scale;
        // Truncation is the floor here: negative positions have already gone to zero.
        texel[i] = static_cast<int>(source >= 0 ? std::min(source, last) : 0.0);
    }
    pattern = TexelRows::patternOf(texels);
    const auto [low, high] = std::minmax_element(texels.begin(), texels.end());
    lowest = *low;
    highest = *high;
}

namespace {

#if defined(__SSE2__)
// overOpaque on four pixels at once, a channel to each 16-bit lane: every sum of the formula
// stays under 65536 there, so the result is the same to the bit. Pixels whose alpha is 0 keep
// the destination as it is. With CONSTANT, the source is one colour.
template <bool CONSTANT>
int overOpaqueFour(std::uint32_t* dest, const std::uint32_t* source, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto blendHalf = [&](__m128i s, __m128i d) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
        x = _mm_add_epi16(x, half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    const __m128i one = _mm_set1_epi32(static_cast<int>(*source));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = CONSTANT ? one : _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
        const __m128i low = blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        const __m128i blended = _mm_or_si128(_mm_packus_epi16(low, high), alphaBits);
        const __m128i untouched = _mm_cmpeq_epi32(_mm_and_si128(s, alphaBits), zero);
        const __m128i out = _mm_or_si128(_mm_and_si128(untouched, d), _mm_andnot_si128(untouched, blended));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), out);
    }
    return i;
}
#endif

// Source over destination pixel by pixel; each source pixel's alpha is its final weight.
template <bool OPAQUE_DEST>
void overRun(std::uint32_t* dest, const std::uint32_t* source, int count) {
    int i = 0;
#if defined(__SSE2__)
    // Four at a time reads ahead of what it writes, so only where the two do not overlap.
    if (OPAQUE_DEST && (source + count <= dest || dest + count <= source)) i = overOpaqueFour<false>(dest, source, count);
#endif
    for (; i < count; ++i) {
        const std::uint32_t s = source[i];
        const unsigned a = s >> 24;
        if constexpr (OPAQUE_DEST) {
            // Blending is exact at both ends of alpha, so only the untouched pixels need telling
            // apart, which keeps the loop free of hard-to-predict branches over text edges.
            const std::uint32_t d = dest[i];
            dest[i] = a ? overOpaque(d, s, a) : d;
        } else {
            if (a == 0) continue;
            dest[i] = a == 255 ? s : overAny(dest[i], s, a);
        }
    }
}

// Bilinear sample with premultiplied weights, so transparent texels do not darken edges.
std::uint32_t sampleBilinear(const pf::BitmapData& src, double u, double v) {
    const int w = src.width();
    const int h = src.height();
    const double fu = u - 0.5;
    const double fv = v - 0.5;
    const int u0 = static_cast<int>(std::floor(fu));
    const int v0 = static_cast<int>(std::floor(fv));
    const double du = fu - u0;
    const double dv = fv - v0;
    double acc[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const int uu = std::clamp(u0 + (k & 1), 0, w - 1);
        const int vv = std::clamp(v0 + (k >> 1), 0, h - 1);
        const double weight = ((k & 1) ? du : 1 - du) * ((k >> 1) ? dv : 1 - dv);
        const std::uint32_t p = src.pixels()[static_cast<std::size_t>(vv) * w + uu];
        const double a = (p >> 24) * weight;
        acc[0] += a;
        acc[1] += ((p >> 16) & 0xFF) * a;
        acc[2] += ((p >> 8) & 0xFF) * a;
        acc[3] += (p & 0xFF) * a;
    }
    if (acc[0] <= 0) return 0;
    auto byte = [](double x) { return static_cast<std::uint32_t>(std::clamp(std::lround(x), 0L, 255L)); };
    return byte(acc[0]) << 24 | byte(acc[1] / acc[0]) << 16 | byte(acc[2] / acc[0]) << 8 | byte(acc[3] / acc[0]);
}

}  // namespace

Canvas::Canvas(pf::BitmapData& target)
    : pixels_(target.pixels()), width_(target.width()), height_(target.height()), opaque_(!target.transparent()) {}

Canvas::~Canvas() { finishClear(); }

void Canvas::clear(std::uint32_t argb) {
    clearArgb_ = opaque_ ? argb | 0xFF000000 : argb;
    clearPending_ = true;
}

void Canvas::finishClear() {
    if (!clearPending_) return;
    clearPending_ = false;
    std::fill(pixels_, pixels_ + static_cast<std::size_t>(width_) * height_, clearArgb_);
}

// The clear waits for the first image: the rows it covers wholly with opaque texels are
// cleared only beside it, as the image hides the rest.
void Canvas::clearAround(const PixelRect& area, TexelRows& texels) {
    clearPending_ = false;
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* row = pixels_ + static_cast<std::size_t>(y) * width_;
        const bool covered = y >= area.y0 && y < area.y1 &&
                             texels.row(rows_.texels[static_cast<std::size_t>(y - area.y0)]).coverage == Coverage::FULL;
        if (covered) {
            std::fill(row, row + area.x0, clearArgb_);
            std::fill(row + area.x1, row + width_, clearArgb_);
        } else {
            std::fill(row, row + width_, clearArgb_);
        }
    }
}

void Canvas::blend(std::uint32_t& dest, std::uint32_t source, unsigned alpha) const {
    unsigned a = source >> 24;
    if (alpha != 255) a = div255(a * alpha);
    if (a == 0) return;
    if (a == 255) {
        dest = source | 0xFF000000;
    } else {
        dest = opaque_ ? overOpaque(dest, source, a) : overAny(dest, source, a);
    }
}

void Canvas::fillSpan(int y, int x0, int x1, std::uint32_t argb, const PixelRect& clip) {
    finishClear();
    const PixelRect area = clip.intersected(bounds());
    if (y < area.y0 || y >= area.y1) return;
    fillRow(pixels_ + static_cast<std::size_t>(y) * width_, std::max(x0, area.x0), std::min(x1, area.x1), argb);
}

void Canvas::fillRow(std::uint32_t* row, int x0, int x1, std::uint32_t argb) const {
    const unsigned a = argb >> 24;
    if (x0 >= x1 || a == 0) return;
    if (a == 255) {
        std::fill(row + x0, row + x1, argb);
    } else if (opaque_) {
        int x = x0;
#if defined(__SSE2__)
        x += overOpaqueFour<true>(row + x0, &argb, x1 - x0);
#endif
        for (; x < x1; ++x) row[x] = overOpaque(row[x], argb, a);
    } else {
        for (int x = x0; x < x1; ++x) row[x] = overAny(row[x], argb, a);
    }
}

void Canvas::fillGradientSpan(int y, int x0, int x1, const std::uint32_t* ramp, double t0, double dt, const PixelRect& clip) {
    const PixelRect area = clip.intersected(bounds());
    if (y < area.y0 || y >= area.y1) return;
    const int from = std::max(x0, area.x0);
    const int to = std::min(x1, area.x1);
    if (from >= to) return;
    std::uint32_t* row = pixels_ + static_cast<std::size_t>(y) * width_;
    auto stepAt = [&](int x) { return static_cast<int>(std::clamp(t0 + (x - x0) * dt, 0.0, 1.0) * 255 + 0.5); };
    // The step only ever moves one way along the row, so a row whose ends agree is one colour
    // throughout, as a gradient running down the box gives on every row.
    if (stepAt(from) == stepAt(to - 1)) {
        fillRow(row, from, to, ramp[stepAt(from)]);
        return;
    }
    for (int x = from; x < to; ++x) blend(row[x], ramp[stepAt(x)], 255);
}

void Canvas::drawImage(const pf::BitmapData& source, const pf::Matrix& matrix, unsigned alpha,
                       const std::shared_ptr<const ColorLut>& lut, bool smoothing, const PixelRect& clip) {
    if (source.disposed() || source.width() <= 0 || source.height() <= 0 || alpha == 0) return;
    if (matrix.sx == 0 || matrix.sy == 0) return;
    const PixelRect area = PixelRect::covering(matrix, {0, 0, double(source.width()), double(source.height())})
                               .intersected(clip)
                               .intersected(bounds());
    if (area.isEmpty()) return;
    const bool unscaled = std::abs(matrix.sx) == 1 && std::abs(matrix.sy) == 1;
    if (smoothing && !unscaled) {
        finishClear();
        blendSmooth(source, matrix, area, alpha, lut.get());
        return;
    }
    columns_.map(area.x0, area.width(), matrix.sx, matrix.tx, source.width());
    rows_.map(area.y0, area.height(), matrix.sy, matrix.ty, source.height());
    drawNearest(source, area, alpha, lut);
}

// Device rows that fall on the same source row (any upscale) share one gathered row, and
// rows that are wholly opaque or wholly clear need no per-pixel blending at all.
void Canvas::drawNearest(const pf::BitmapData& source, const PixelRect& area, unsigned alpha,
                         const std::shared_ptr<const ColorLut>& lut) {
    // An image drawn into itself reads the cleared pixels.
    if (source.pixels() == pixels_) finishClear();
    TexelRows& texels = texelRowsFor(source, alpha, lut);
    if (clearPending_) clearAround(area, texels);
    const int w = area.width();
    TexelRow row{};
    int lastRow = -1;
    for (int j = 0; j < area.height(); ++j) {
        const int sourceRow = rows_.texels[static_cast<std::size_t>(j)];
        if (sourceRow != lastRow) row = texels.row(sourceRow);
        lastRow = sourceRow;
        if (row.coverage == Coverage::NONE) continue;
        std::uint32_t* dest = pixels_ + static_cast<std::size_t>(area.y0 + j) * width_ + area.x0;
        // memmove: an image drawn into itself overlaps its own rows.
        if (row.coverage == Coverage::FULL) {
            std::memmove(dest, row.texels, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
            continue;
        }
        for (std::size_t r = 0; r < row.runCount; ++r) {
            const TexelRun& run = row.runs[r];
            if (run.coverage == Coverage::FULL) {
                std::memmove(dest + run.start, row.texels + run.start,
                             static_cast<std::size_t>(run.length) * sizeof(std::uint32_t));
            } else {
                blendRun(dest + run.start, row.texels + run.start, run.length);
            }
        }
    }
}

TexelRows& Canvas::texelRowsFor(const pf::BitmapData& source, unsigned alpha, const std::shared_ptr<const ColorLut>& lut) {
    const TexelDraw draw{.source = source,
                         .columns = columns_.texels,
                         .pattern = columns_.pattern,
                         .firstRow = rows_.lowest,
                         .lastRow = rows_.highest,
                         .alpha = alpha,
                         .lut = lut};
    // An image drawn into itself changes under the draw, so its rows are not kept.
    if (source.pixels() == pixels_) {
        scratch_.reset(draw);
        return scratch_;
    }
    return TexelRowStore::shared().rowsFor(draw);
}

void Canvas::blendRun(std::uint32_t* dest, const std::uint32_t* source, int count) const {
    opaque_ ? overRun<true>(dest, source, count) : overRun<false>(dest, source, count);
}

void Canvas::blendSmooth(const pf::BitmapData& source, const pf::Matrix& matrix, const PixelRect& area, unsigned alpha,
                         const ColorLut* lut) {
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint32_t* row = pixels_ + static_cast<std::size_t>(y) * width_;
        const double v = (y + 0.5 - matrix.ty) / matrix.sy;
        for (int x = area.x0; x < area.x1; ++x) {
            std::uint32_t s = sampleBilinear(source, (x + 0.5 - matrix.tx) / matrix.sx, v);
            if (lut) s = lut->apply(s);
            blend(row[x], s, alpha);
        }
    }
}

}  // namespace render
