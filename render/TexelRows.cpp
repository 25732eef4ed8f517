#include "render/TexelRows.h"

#include <algorithm>

#include "render/PixelMath.h"

namespace render {

namespace {

Coverage coverageOf(const std::uint32_t* pixels, std::size_t count) {
    std::uint32_t all = 0xFFFFFFFF;
    std::uint32_t any = 0;
    for (std::size_t i = 0; i < count; ++i) {
        all &= pixels[i];
        any |= pixels[i];
    }
    if ((any >> 24) == 0) return Coverage::NONE;
    if ((all >> 24) == 255) return Coverage::FULL;
    return Coverage::PARTIAL;
}

}  // namespace

void TexelRows::reset(const pf::BitmapData& source, const std::vector<int>& columns, unsigned alpha,
                      const std::shared_ptr<const ColorLut>& lut) {
    source_ = &source;
    version_ = source.version();
    sourceWidth_ = source.width();
    sourceHeight_ = source.height();
    alpha_ = alpha;
    lut_ = lut;
    columns_ = columns;
    pattern_ = patternOf(columns);
    contiguous_ = true;
    for (std::size_t i = 1; i < columns_.size() && contiguous_; ++i) contiguous_ = columns_[i] == columns_[0] + int(i);
    direct_ = contiguous_ && !lut && alpha == 255;
    coverage_.assign(static_cast<std::size_t>(sourceHeight_), UNSEEN);
    if (direct_) return;
    const std::size_t needed = static_cast<std::size_t>(sourceHeight_) * columns_.size();
    if (needed > capacity_) {
        // Left unset: rows are written before they are read.
        texels_.reset(new std::uint32_t[needed]);
        capacity_ = needed;
    }
}

std::size_t TexelRows::patternOf(const std::vector<int>& columns) {
    std::size_t digest = columns.size();
    for (int c : columns) digest = digest * 1000003 ^ static_cast<std::size_t>(c);
    return digest;
}

bool TexelRows::matches(const pf::BitmapData& source, const std::vector<int>& columns, std::size_t pattern,
                        unsigned alpha, const std::shared_ptr<const ColorLut>& lut) const {
    return source_ == &source && pattern_ == pattern && lut_ == lut && version_ == source.version() && sourceWidth_ == source.width() &&
           sourceHeight_ == source.height() && alpha_ == alpha && columns_ == columns;
}

const std::uint32_t* TexelRows::row(int row, Coverage& coverage) {
    const std::size_t count = columns_.size();
    const std::uint32_t* sourceRow = source_->pixels() + static_cast<std::size_t>(row) * sourceWidth_;
    std::uint8_t& seen = coverage_[static_cast<std::size_t>(row)];
    if (direct_) {
        const std::uint32_t* texels = sourceRow + columns_[0];
        if (seen == UNSEEN) seen = static_cast<std::uint8_t>(coverageOf(texels, count));
        coverage = static_cast<Coverage>(seen);
        return texels;
    }
    std::uint32_t* out = texels_.get() + static_cast<std::size_t>(row) * count;
    if (seen == UNSEEN) {
        if (contiguous_) {
            std::copy_n(sourceRow + columns_[0], count, out);
        } else {
            const int* columns = columns_.data();
            for (std::size_t i = 0; i < count; ++i) out[i] = sourceRow[columns[i]];
        }
        if (const ColorLut* lut = lut_.get()) {
            for (std::size_t i = 0; i < count; ++i) out[i] = lut->apply(out[i]);
        }
        if (alpha_ != 255) {
            for (std::size_t i = 0; i < count; ++i) out[i] = (out[i] & 0xFFFFFF) | div255((out[i] >> 24) * alpha_) << 24;
        }
        seen = static_cast<std::uint8_t>(coverageOf(out, count));
    }
    coverage = static_cast<Coverage>(seen);
    return out;
}

}  // namespace render
