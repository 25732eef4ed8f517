/*
 * Ties a handler's registration to a token's lifetime: the token keeps a weak reference to the
 * dispatcher's entry, a move hands that reference over, and reset, which destruction and move
 * assignment both go through, asks the dispatcher to remove the entry.
 */
#include "platform/FrameToken.h"

#include <utility>

#include "platform/FrameDispatcher.h"

namespace pf {

FrameToken::FrameToken(FrameDispatcher& dispatcher, std::weak_ptr<const void> entry)
    : dispatcher_(&dispatcher), entry_(std::move(entry)) {}

FrameToken::FrameToken(FrameToken&& other) noexcept
    : dispatcher_(std::exchange(other.dispatcher_, nullptr)), entry_(std::move(other.entry_)) {
    other.entry_.reset();
}

FrameToken& FrameToken::operator=(FrameToken&& other) noexcept {
    if (this != &other) {
        // The handler held so far must be removed first, or it would stay registered with no token
        // left to remove it.
        reset();
        dispatcher_ = std::exchange(other.dispatcher_, nullptr);
        entry_ = std::move(other.entry_);
        other.entry_.reset();
    }
    return *this;
}

FrameToken::~FrameToken() { reset(); }

void FrameToken::reset() {
    // The dispatcher alone holds its entries, so a live entry means a live dispatcher.
    const std::shared_ptr<const void> entry = entry_.lock();
    entry_.reset();
    if (entry && dispatcher_ != nullptr) dispatcher_->removeEntry(entry.get());
    dispatcher_ = nullptr;
}

bool FrameToken::active() const {
    const std::shared_ptr<const void> entry = entry_.lock();
    return entry && dispatcher_ != nullptr && dispatcher_->holds(entry.get());
}

}  // namespace pf
