/*
 * Finds or makes the gathered rows for a draw and stamps them with the current frame number.
 * endFrame advances that number and evicts by age, then by size, while rowsFor itself keeps the
 * entry count bounded.
 */
#include "render/TexelRowStore.h"

#include <functional>
#include <iterator>

namespace render {

TexelRowStore& TexelRowStore::shared() {
    static TexelRowStore store;
    return store;
}

std::size_t TexelRowStore::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::uint64_t>{}(key.serial);
    for (std::size_t part : {static_cast<std::size_t>(key.version), key.pattern, static_cast<std::size_t>(key.alpha),
                             std::hash<const ColorLut*>{}(key.lut)}) {
        h = h * 1000003 ^ part;
    }
    return h;
}

// The reference lasts until the entry is dropped, which endFrame, clear or a later rowsFor may do.
// Eviction comes before the insertion, so it cannot take the entry being returned.
TexelRows& TexelRowStore::rowsFor(const TexelDraw& draw) {
    const Key key{.serial = draw.source.serial(),
                  .version = draw.source.version(),
                  .pattern = draw.pattern,
                  .alpha = draw.alpha,
                  .lut = draw.lut.get()};
    // Drawings that never end a frame (pictures drawn into pictures) are bounded too.
    if (entries_.size() >= MAX_ENTRIES && !entries_.contains(key)) dropUnusedSince(frame_);
    Entry& entry = entries_[key];
    entry.lastFrame = frame_;
    if (!entry.rows) entry.rows = std::make_unique<TexelRows>();
    // A new entry, other columns with the same digest, or rows beyond those kept: start over.
    if (!entry.rows->matches(draw)) entry.rows->reset(draw);
    return *entry.rows;
}

std::size_t TexelRowStore::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_) total += entry.rows->bytes();
    return total;
}

void TexelRowStore::dropUnusedSince(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        it = it->second.lastFrame < frame ? entries_.erase(it) : std::next(it);
    }
    // Reached when too many entries are recent enough to stay; emptying the store is what keeps
    // the limit.
    if (entries_.size() >= MAX_ENTRIES) entries_.clear();
}

void TexelRowStore::endFrame() {
    ++frame_;
    // Guards the unsigned subtraction. The first entries to go are those last drawn in frame 0,
    // once frame_ reaches 31.
    if (frame_ > KEEP_FRAMES) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            it = it->second.lastFrame < frame_ - KEEP_FRAMES ? entries_.erase(it) : std::next(it);
        }
    }
    if (bytes() <= BUDGET_BYTES) return;
    // frame_ has already advanced, so frame_ - 1 is the frame just drawn and its entries stay.
    dropUnusedSince(frame_ - 1);
    if (bytes() > BUDGET_BYTES) entries_.clear();
}

void TexelRowStore::clear() { entries_.clear(); }

}  // namespace render
