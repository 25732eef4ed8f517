#pragma once
#include <cstddef>
#include <vector>

// A freeze that several openers share. Every window, dialogue or animation that must keep
// the hero still takes a hold under its own key (its own address) and releases only that
// one when it ends; the hero stays frozen while any hold remains. One shared Boolean let the
// first window to close free the hero under a window still open.
class Holds {
public:
    // Taking a hold twice under one key is one hold.
    void take(const void* holder);
    // Releasing a key that holds nothing does nothing.
    void release(const void* holder);
    void releaseAll() { holders_.clear(); }

    bool heldBy(const void* holder) const;
    std::size_t count() const { return holders_.size(); }
    // True while any hold remains: the hero is frozen.
    explicit operator bool() const { return !holders_.empty(); }

private:
    std::vector<const void*> holders_;
};
