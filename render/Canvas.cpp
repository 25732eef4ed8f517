#include "render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// x / 255 rounded, exact for every product of two bytes.
inline unsigned div255(unsigned x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Source over an opaque destination, 0 < a < 255; red and blue share one multiply.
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

// The source texel under each device pixel centre of a run of device pixels.
void mapCentres(std::vector<int>& out, int first, int count, double scale, double offset, int size) {
    out.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double source = (first + i + 0.5 - offset) / scale;
        out[static_cast<std::size_t>(i)] = static_cast<int>(std::clamp(std::floor(source), 0.0, size - 1.0));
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

void Canvas::clear(std::uint32_t argb) {
    if (opaque_) argb |= 0xFF000000;
    std::fill(pixels_, pixels_ + static_cast<std::size_t>(width_) * height_, argb);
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
    const PixelRect area = clip.intersected(bounds());
    if (y < area.y0 || y >= area.y1) return;
    x0 = std::max(x0, area.x0);
    x1 = std::min(x1, area.x1);
    std::uint32_t* row = pixels_ + static_cast<std::size_t>(y) * width_;
    for (int x = x0; x < x1; ++x) blend(row[x], argb, 255);
}

void Canvas::fillGradientSpan(int y, int x0, int x1, const std::uint32_t* ramp, double t0, double dt,
                              const PixelRect& clip) {
    const PixelRect area = clip.intersected(bounds());
    if (y < area.y0 || y >= area.y1) return;
    const int from = std::max(x0, area.x0);
    const int to = std::min(x1, area.x1);
    std::uint32_t* row = pixels_ + static_cast<std::size_t>(y) * width_;
    for (int x = from; x < to; ++x) {
        const double t = std::clamp(t0 + (x - x0) * dt, 0.0, 1.0);
        blend(row[x], ramp[static_cast<int>(t * 255 + 0.5)], 255);
    }
}

void Canvas::drawImage(const pf::BitmapData& source, const pf::Matrix& matrix, unsigned alpha, const ColorLut* lut,
                       bool smoothing, const PixelRect& clip) {
    if (source.disposed() || source.width() <= 0 || source.height() <= 0 || alpha == 0) return;
    if (matrix.sx == 0 || matrix.sy == 0) return;
    const PixelRect area =
        PixelRect::covering(matrix, {0, 0, double(source.width()), double(source.height())})
            .intersected(clip)
            .intersected(bounds());
    if (area.isEmpty()) return;
    const bool unscaled = std::abs(matrix.sx) == 1 && std::abs(matrix.sy) == 1;
    if (smoothing && !unscaled) {
        blendSmooth(source, matrix, area, alpha, lut);
        return;
    }
    mapCentres(columns_, area.x0, area.width(), matrix.sx, matrix.tx, source.width());
    mapCentres(rows_, area.y0, area.height(), matrix.sy, matrix.ty, source.height());
    if (opaque_) {
        lut ? blendRows<true, true>(source, area, alpha, lut) : blendRows<true, false>(source, area, alpha, lut);
    } else {
        lut ? blendRows<false, true>(source, area, alpha, lut) : blendRows<false, false>(source, area, alpha, lut);
    }
}

template <bool OPAQUE_DEST, bool WITH_LUT>
void Canvas::blendRows(const pf::BitmapData& source, const PixelRect& area, unsigned alpha, const ColorLut* lut) {
    const int w = area.width();
    const int srcWidth = source.width();
    // Columns map one to one in an unscaled, unflipped draw: walk the source row directly.
    const bool contiguous = w == 1 || columns_[static_cast<std::size_t>(w - 1)] - columns_[0] == w - 1;
    for (int j = 0; j < area.height(); ++j) {
        const std::uint32_t* src = source.pixels() + static_cast<std::size_t>(rows_[static_cast<std::size_t>(j)]) * srcWidth;
        std::uint32_t* dst = pixels_ + static_cast<std::size_t>(area.y0 + j) * width_ + area.x0;
        const std::uint32_t* srcRun = src + columns_[0];
        for (int i = 0; i < w; ++i) {
            std::uint32_t s = contiguous ? srcRun[i] : src[columns_[static_cast<std::size_t>(i)]];
            if constexpr (WITH_LUT) s = lut->apply(s);
            unsigned a = s >> 24;
            if (alpha != 255) a = div255(a * alpha);
            if (a == 0) continue;
            if (a == 255) {
                dst[i] = s | 0xFF000000;
            } else if constexpr (OPAQUE_DEST) {
                dst[i] = overOpaque(dst[i], s, a);
            } else {
                dst[i] = overAny(dst[i], s, a);
            }
        }
    }
}

void Canvas::blendSmooth(const pf::BitmapData& source, const pf::Matrix& matrix, const PixelRect& area,
                         unsigned alpha, const ColorLut* lut) {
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
