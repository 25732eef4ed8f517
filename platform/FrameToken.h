#pragma once
#include <memory>

namespace pf {

class FrameDispatcher;

// The registration of a frame handler that has no owner to keep it. Destroying the token (or
// resetting it) removes the handler, so a handler cannot outlive the object that holds its
// token. Move-only; an empty token removes nothing. A handler removed some other way (by its
// key, or by its group's cancellation) leaves the token empty in effect.
class FrameToken {
public:
    FrameToken() = default;
    FrameToken(FrameDispatcher& dispatcher, std::weak_ptr<const void> entry);
    FrameToken(FrameToken&& other) noexcept;
    FrameToken& operator=(FrameToken&& other) noexcept;
    FrameToken(const FrameToken&) = delete;
    FrameToken& operator=(const FrameToken&) = delete;
    ~FrameToken();

    // Removes the handler now, if it is still registered.
    void reset();
    // Whether the handler is still registered.
    bool active() const;

private:
    FrameDispatcher* dispatcher_ = nullptr;
    std::weak_ptr<const void> entry_;
};

}  // namespace pf
