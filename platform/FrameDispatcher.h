#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/FrameToken.h"

namespace pf {

using HandlerGroup = int;
constexpr HandlerGroup RUN_GROUP = 0;  // lives for the whole run

// Delivers one frame to every registered handler, displayed or not, in registration order,
// then advances the tweens. A registration is named by its key (usually the owner's address,
// or the address of a member when one owner has several handlers): adding a key that is
// registered already is a mistake of the caller: it fails an assertion in a debug build and
// logs a warning in a release one, and the first registration stays. Adding and removing during dispatch is safe: a handler
// removed during a frame does not run later in that frame (the running one included, which
// finishes its call), a handler added during a frame first runs on the next frame.
// A registration with an owner keeps the owner alive until it is removed; one without an owner
// returns a token that removes it when the token goes, so nothing forgets to unregister.
// Every registration belongs to a group, by default the current one; cancelling a group
// removes all its handlers and tweens at once (the reset after a quest does this).
class FrameDispatcher {
public:
    [[nodiscard]] FrameToken add(const void* key, std::function<void()> handler);
    void add(const void* key, std::function<void()> handler, std::shared_ptr<const void> owner);
    [[nodiscard]] FrameToken addToGroup(HandlerGroup group, const void* key, std::function<void()> handler);
    void addToGroup(HandlerGroup group, const void* key, std::function<void()> handler, std::shared_ptr<const void> owner);
    void remove(const void* key);
    bool has(const void* key) const;
    std::size_t size() const;

    // One frame: every handler once, then one tween step.
    void dispatch();
    std::uint64_t frameNumber() const { return frame_; }

    HandlerGroup newGroup();
    void setCurrentGroup(HandlerGroup group) { current_ = group; }
    HandlerGroup currentGroup() const { return current_; }
    void cancelGroup(HandlerGroup group);
    // Live handlers that belong neither to the run nor to the given group (the running
    // quest's): after a reset there should be none.
    std::size_t countOutside(HandlerGroup group) const;

    // Drops every handler and tween (tests start from nothing).
    void clear();

private:
    friend class FrameToken;
    struct Entry {
        const void* key;
        std::function<void()> handler;
        std::shared_ptr<const void> owner;
        HandlerGroup group;
        bool removed = false;
    };
    // The new entry, or nothing when the key is taken or the handler empty.
    std::shared_ptr<Entry> insert(HandlerGroup group, const void* key, std::function<void()> handler,
                                  std::shared_ptr<const void> owner);
    void removeEntry(const void* entry);
    bool holds(const void* entry) const;
    void markRemoved(Entry& entry);
    void markWhere(const std::function<bool(const Entry&)>& match);
    // Drops removed entries; only outside a dispatch, so the loop's indices stay valid.
    void compact();
    std::vector<std::shared_ptr<Entry>> entries_;
    int dispatching_ = 0;
    bool hasRemoved_ = false;
    std::uint64_t frame_ = 0;
    HandlerGroup current_ = RUN_GROUP;
    HandlerGroup nextGroup_ = 1;
};

// The process's one dispatcher.
FrameDispatcher& frames();

}  // namespace pf
