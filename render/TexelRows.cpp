/*
 * Prepares source rows for drawing, each on its first request. reset records the draw and marks
 * its rows unseen; gather then picks the texels under the columns, applies colour table and alpha,
 * and classes the row; cutIntoRuns splits the mixed ones. Unscaled draws without recolouring or
 * fading skip the copy and read the source's own pixels.
 */
#include "render/TexelRows.h"

#include <algorithm>

#include "render/PixelMath.h"

namespace render {

namespace {

Coverage coverageOf(const std::uint32_t* pixels, std::size_t count) {
    // The top byte of the OR is 0 only if every alpha is 0, and that of the AND is 255 only if
    // every alpha is 255. Alphas 0x80 and 0x7F give 0xFF and 0, hence PARTIAL.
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

void TexelRows::reset(const TexelDraw& draw) {
    source_ = &draw.source;
    serial_ = draw.source.serial();
    version_ = draw.source.version();
    sourceWidth_ = draw.source.width();
    sourceHeight_ = draw.source.height();
    firstRow_ = draw.firstRow;
    lastRow_ = draw.lastRow;
    alpha_ = draw.alpha;
    lut_ = draw.lut;
    columns_ = draw.columns;
    pattern_ = draw.pattern;
    contiguous_ = true;
    // Columns such as 5, 6, 7 show the source one to one, so a row can be copied as a block or
    // used in place.
    for (std::size_t i = 1; i < columns_.size() && contiguous_; ++i) contiguous_ = columns_[i] == columns_[0] + int(i);
    direct_ = contiguous_ && !lut_ && alpha_ == 255;
    // Only the rows the draw shows: a large picture cut down to a corner keeps only that.
    const auto rows = static_cast<std::size_t>(lastRow_ - firstRow_ + 1);
    coverage_.assign(rows, UNSEEN);
    runsFrom_.assign(rows, 0);
    runCounts_.assign(rows, 0);
    runs_.clear();
    if (direct_) return;
    const std::size_t needed = rows * columns_.size();
    // The buffer only grows, so a smaller draw reuses it.
    if (needed > capacity_) {
        // Left unset: rows are written before they are read.
        texels_.reset(new std::uint32_t[needed]);
        capacity_ = needed;
    }
}

std::size_t TexelRows::patternOf(const std::vector<int>& columns) {
    std::size_t digest = columns.size();
    // Different columns may share a digest, which is why matches compares the columns themselves,
    // last, after the cheap tests.
    for (int c : columns) digest = digest * 1000003 ^ static_cast<std::size_t>(c);
    return digest;
}

bool TexelRows::matches(const TexelDraw& draw) const {
    return serial_ == draw.source.serial() && pattern_ == draw.pattern && lut_ == draw.lut && alpha_ == draw.alpha &&
           version_ == draw.source.version() && sourceWidth_ == draw.source.width() && sourceHeight_ == draw.source.height() &&
           draw.firstRow >= firstRow_ && draw.lastRow <= lastRow_ && columns_ == draw.columns;
}

std::size_t TexelRows::bytes() const {
    return capacity_ * sizeof(std::uint32_t) + runs_.capacity() * sizeof(TexelRun) +
           coverage_.capacity() * (1 + 2 * sizeof(std::uint32_t)) + columns_.capacity() * sizeof(int);
}

// Stretches of like pixels (clear, opaque, or between), then short clear and opaque ones
// folded into the blended stretches beside them; clear ones are dropped.
void TexelRows::cutIntoRuns(std::size_t index, const std::uint32_t* texels) {
    const auto count = static_cast<std::int32_t>(columns_.size());
    auto kindAt = [texels](std::int32_t i) {
        const std::uint32_t a = texels[i] >> 24;
        return a == 0 ? Coverage::NONE : a == 255 ? Coverage::FULL : Coverage::PARTIAL;
    };
    runsFrom_[index] = static_cast<std::uint32_t>(runs_.size());
    std::int32_t start = 0;
    while (start < count) {
        const Coverage kind = kindAt(start);
        std::int32_t end = start + 1;
        while (end < count && kindAt(end) == kind) ++end;
        // For 3 clear, 5 blended, 20 opaque and 4 clear pixels, the first two stretches join as a
        // PARTIAL run of 8, the opaque one stays FULL, and the last 4 become a PARTIAL run.
        const Coverage drawn = (kind != Coverage::PARTIAL && end - start < SHORTEST_RUN) ? Coverage::PARTIAL : kind;
        // Joins only within this row, not with the previous row's last run in runs_, and only when
        // the stretches touch: a dropped clear stretch leaves a gap that must stay undrawn.
        if (drawn == Coverage::PARTIAL && runs_.size() > runsFrom_[index] && runs_.back().coverage == Coverage::PARTIAL &&
            runs_.back().start + runs_.back().length == start) {
            runs_.back().length += end - start;
        } else if (drawn != Coverage::NONE) {
            // This may move runs_, so the pointer in a TexelRow holds only until another row is
            // gathered; the stored start indexes stay valid.
            runs_.push_back({start, end - start, drawn});
        }
        start = end;
    }
    runCounts_[index] = static_cast<std::uint32_t>(runs_.size() - runsFrom_[index]);
}

// Needs at least one column and a row within firstRow_ to lastRow_.
void TexelRows::gather(int row, std::size_t index) {
    const std::size_t count = columns_.size();
    const std::uint32_t* sourceRow = source_->pixels() + static_cast<std::size_t>(row) * sourceWidth_;
    const std::uint32_t* texels = sourceRow + columns_[0];
    if (!direct_) {
        std::uint32_t* out = texels_.get() + index * count;
        if (contiguous_) {
            std::copy_n(sourceRow + columns_[0], count, out);
        } else {
            const int* columns = columns_.data();
            for (std::size_t i = 0; i < count; ++i) out[i] = sourceRow[columns[i]];
        }
        // The table comes before the alpha, as it must see the texel's own alpha.
        if (const ColorLut* lut = lut_.get()) {
            for (std::size_t i = 0; i < count; ++i) out[i] = lut->apply(out[i]);
        }
        if (alpha_ != 255) {
            // Only the alpha byte is scaled; the colour stays as it is. A texel alpha of 128 at
            // alpha_ 128 becomes 64.
            for (std::size_t i = 0; i < count; ++i) out[i] = (out[i] & 0xFFFFFF) | div255((out[i] >> 24) * alpha_) << 24;
        }
        texels = out;
    }
    // Judged on the finished texels, so an opaque row drawn at half alpha counts as PARTIAL.
    // Storing it also ends the UNSEEN state, so the row is not gathered again.
    coverage_[index] = static_cast<std::uint8_t>(coverageOf(texels, count));
    if (coverage_[index] == static_cast<std::uint8_t>(Coverage::PARTIAL)) cutIntoRuns(index, texels);
}

}  // namespace render
