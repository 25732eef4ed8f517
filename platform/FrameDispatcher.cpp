#include "platform/FrameDispatcher.h"

#include <algorithm>
#include <cassert>

#include "platform/NestingDepth.h"
#include "platform/Services.h"
#include "platform/Tweener.h"

namespace pf {

FrameDispatcher& frames() {
    // Never destroyed: handlers and owners that outlive main() may still unregister on exit.
    static auto* instance = new FrameDispatcher();
    return *instance;
}

FrameToken FrameDispatcher::add(const void* key, std::function<void()> handler) {
    return addToGroup(current_, key, std::move(handler));
}

void FrameDispatcher::add(const void* key, std::function<void()> handler, std::shared_ptr<const void> owner) {
    addToGroup(current_, key, std::move(handler), std::move(owner));
}

FrameToken FrameDispatcher::addToGroup(HandlerGroup group, const void* key, std::function<void()> handler) {
    std::shared_ptr<Entry> entry = insert(group, key, std::move(handler), nullptr);
    if (!entry) return {};
    return FrameToken(*this, entry);
}

void FrameDispatcher::addToGroup(HandlerGroup group, const void* key, std::function<void()> handler,
                                 std::shared_ptr<const void> owner) {
    insert(group, key, std::move(handler), std::move(owner));
}

std::shared_ptr<FrameDispatcher::Entry> FrameDispatcher::insert(HandlerGroup group, const void* key,
                                                                std::function<void()> handler,
                                                                std::shared_ptr<const void> owner) {
    if (!handler) return nullptr;
    if (key != nullptr && has(key)) {
        // A second handler under a key would silently never run: the caller has lost track.
        assert(!"frame handler added twice under one key");
        logMessage("a frame handler was added under a key already registered; the first one stays");
        return nullptr;
    }
    auto entry =
        std::make_shared<Entry>(Entry{.key = key, .handler = std::move(handler), .owner = std::move(owner), .group = group});
    entries_.push_back(entry);
    return entry;
}

void FrameDispatcher::removeEntry(const void* entry) {
    markWhere([entry](const Entry& e) { return &e == entry; });
}

bool FrameDispatcher::holds(const void* entry) const {
    return std::any_of(entries_.begin(), entries_.end(), [entry](const auto& e) { return !e->removed && e.get() == entry; });
}

void FrameDispatcher::markRemoved(Entry& entry) {
    entry.removed = true;
    // The owner goes at once; a running handler's owner is held by the dispatch loop until
    // its call returns. The handler itself may be running, so it goes at the compaction.
    entry.owner.reset();
    hasRemoved_ = true;
}

// Releasing an owner may run its destructor, which may unregister something itself: while a
// removal walks the list, the list is only marked, never compacted, and walked by index.
void FrameDispatcher::markWhere(const std::function<bool(const Entry&)>& match) {
    {
        const NestingDepth depth(dispatching_);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const std::shared_ptr<Entry> entry = entries_[i];
            if (!entry->removed && match(*entry)) markRemoved(*entry);
        }
    }
    compact();
}

void FrameDispatcher::remove(const void* key) {
    if (key == nullptr) return;
    markWhere([key](const Entry& e) { return e.key == key; });
}

bool FrameDispatcher::has(const void* key) const {
    return std::any_of(entries_.begin(), entries_.end(), [key](const auto& e) { return !e->removed && e->key == key; });
}

std::size_t FrameDispatcher::size() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
}

std::size_t FrameDispatcher::countOutside(HandlerGroup group) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [group](const auto& e) {
        return !e->removed && e->group != RUN_GROUP && e->group != group;
    }));
}

void FrameDispatcher::dispatch() {
    ++frame_;
    {
        // Counted down even when a handler throws, so later frames still compact.
        const NestingDepth depth(dispatching_);
        // Handlers added during the frame land beyond `count` and wait for the next one.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = entries_[i].get();
            if (entry->removed) continue;
            const std::shared_ptr<const void> owner = entry->owner;
            entry->handler();
        }
    }
    compact();
    tweens().step();
}

HandlerGroup FrameDispatcher::newGroup() { return nextGroup_++; }

void FrameDispatcher::cancelGroup(HandlerGroup group) {
    markWhere([group](const Entry& e) { return e.group == group; });
    tweens().cancelGroup(group);
}

void FrameDispatcher::clear() {
    markWhere([](const Entry&) { return true; });
    // Whatever registers next belongs to the run again, not to a group of what was cleared.
    current_ = RUN_GROUP;
    tweens().clear();
}

void FrameDispatcher::compact() {
    if (dispatching_ > 0 || !hasRemoved_) return;
    hasRemoved_ = false;
    // Move the dead entries out before destroying them: a handler's destruction may release
    // an object whose destructor unregisters something else.
    std::vector<std::shared_ptr<Entry>> dead;
    auto alive = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; });
    dead.assign(std::make_move_iterator(alive), std::make_move_iterator(entries_.end()));
    entries_.erase(alive, entries_.end());
}

}  // namespace pf
