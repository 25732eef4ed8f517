#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/BitmapData.h"
#include "render/ColorLut.h"

namespace render {

// How much of a row of pixels covers what lies beneath it.
enum class Coverage : std::uint8_t { NONE, FULL, PARTIAL };

// A stretch of a gathered row that is drawn one way: copied whole (FULL) or blended pixel by
// pixel (PARTIAL). Clear stretches are left out.
struct TexelRun {
    std::int32_t start;
    std::int32_t length;
    Coverage coverage;
};

// One gathered row as the canvas draws it.
struct TexelRow {
    const std::uint32_t* texels;
    Coverage coverage;     // of the whole row
    const TexelRun* runs;  // for a PARTIAL row: its stretches, left to right
    std::size_t runCount;
};

// One draw of an image as far as its texels go: which of them it shows and how.
struct TexelDraw {
    const pf::BitmapData& source;
    const std::vector<int>& columns;  // the source column under each device column
    std::size_t pattern;              // TexelRows::patternOf(columns)
    int firstRow;                     // the source rows it shows, firstRow..lastRow
    int lastRow;
    unsigned alpha;
    const std::shared_ptr<const ColorLut>& lut;
};

// The texels under a run of device columns, one source row at a time, colour-transformed and
// with the draw's alpha folded into their own, each row gathered once and told whether it is
// wholly clear, wholly opaque or neither; a row that is neither is cut into stretches to skip,
// copy and blend, worked out once with its texels. A floor draws the same tile many times the
// same way and the same layers every frame, so TexelRowStore keeps these between drawings.
class TexelRows {
public:
    // Starts over for a draw.
    void reset(const TexelDraw& draw);
    // Whether the rows kept serve this draw: the same image (by its serial), unchanged since,
    // the same columns, alpha and tables, and rows within those kept. The tables are held, so
    // no other can take their address.
    bool matches(const TexelDraw& draw) const;
    // Bytes held for gathered texels and stretches.
    std::size_t bytes() const;
    // A digest of a run of columns, to tell most different runs apart without comparing them.
    static std::size_t patternOf(const std::vector<int>& columns);

    // Source row `row` (within the draw's rows) under the columns.
    TexelRow row(int row) {
        const auto index = static_cast<std::size_t>(row - firstRow_);
        if (coverage_[index] == UNSEEN) gather(row, index);
        const auto coverage = static_cast<Coverage>(coverage_[index]);
        const std::uint32_t* texels = direct_ ? source_->pixels() + static_cast<std::size_t>(row) * sourceWidth_ + columns_[0]
                                              : texels_.get() + index * columns_.size();
        if (coverage != Coverage::PARTIAL) return {.texels = texels, .coverage = coverage, .runs = nullptr, .runCount = 0};
        return {.texels = texels, .coverage = coverage, .runs = runs_.data() + runsFrom_[index], .runCount = runCounts_[index]};
    }
    // Clear and opaque stretches shorter than this are blended with their neighbours: blending
    // keeps a clear pixel and copies an opaque one exactly, and a short stretch saves less
    // than it costs to tell apart.
    static constexpr int SHORTEST_RUN = 8;

private:
    static constexpr std::uint8_t UNSEEN = 0xFF;

    const pf::BitmapData* source_ = nullptr;  // read only while drawing the draw that matched
    std::uint64_t serial_ = 0;
    std::uint64_t version_ = 0;
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    int firstRow_ = 0;
    int lastRow_ = -1;
    unsigned alpha_ = 255;
    std::shared_ptr<const ColorLut> lut_;
    std::vector<int> columns_;
    std::size_t pattern_ = 0;
    bool contiguous_ = false;
    // Rows that need no change are read from the source itself.
    bool direct_ = false;
    std::unique_ptr<std::uint32_t[]> texels_;  // one gathered row per source row from firstRow_
    std::size_t capacity_ = 0;
    std::vector<std::uint8_t> coverage_;  // per source row from firstRow_: a Coverage, or UNSEEN
    // Per PARTIAL source row from firstRow_: where its stretches start in runs_, and how many.
    std::vector<std::uint32_t> runsFrom_;
    std::vector<std::uint32_t> runCounts_;
    std::vector<TexelRun> runs_;
    void cutIntoRuns(std::size_t index, const std::uint32_t* texels);
    // Gathers a row not seen yet and notes its coverage and stretches.
    void gather(int row, std::size_t index);
};

}  // namespace render
