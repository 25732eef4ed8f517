#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "render/TexelRows.h"

namespace render {

// The gathered rows of the images drawn lately, kept from one drawing to the next. The floor's
// layers, its tiles and the HUD's pictures are drawn the same way frame after frame, so their
// rows are gathered under the device columns and cut into stretches once, not every frame.
// An entry serves only the same state of the same picture (its serial and version), with the
// same columns, alpha and colour table.
class TexelRowStore {
public:
    static TexelRowStore& shared();

    // Rows that serve this draw: kept ones if they do, else fresh ones to be gathered.
    TexelRows& rowsFor(const TexelDraw& draw);
    // Marks the end of a frame: lets go of entries unused for a while, and of the older ones
    // while the store holds more than its budget of texels.
    void endFrame();
    void clear();

    std::size_t size() const { return entries_.size(); }
    // Bytes of gathered texels held.
    std::size_t bytes() const;

    // Entries not drawn for this many frames are let go.
    static constexpr std::uint64_t KEEP_FRAMES = 30;
    // Past this, entries not drawn in the last frame are let go, and then, if still past it,
    // every entry: an uncommonly large frame costs one frame of gathering, never memory.
    static constexpr std::size_t BUDGET_BYTES = std::size_t{8} << 20;
    // At most this many entries: past it, those not drawn in this frame go first.
    static constexpr std::size_t MAX_ENTRIES = 4096;

private:
    struct Key {
        std::uint64_t serial;
        std::uint64_t version;
        std::size_t pattern;
        unsigned alpha;
        const ColorLut* lut;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::unique_ptr<TexelRows> rows;  // apart, so rehashing never moves rows in use
        std::uint64_t lastFrame = 0;
    };
    void dropUnusedSince(std::uint64_t frame);
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace render
