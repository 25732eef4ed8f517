#pragma once
#include <cstdint>
#include <functional>

namespace pf {

class DisplayObject;

using ListenerId = std::uint64_t;
// A fresh id, unique across every kind of listener in the process (never 0).
ListenerId nextListenerId();

enum class PointerEventType { Press, Release, Click };

// A pointer event on its way from the object under the pointer (target) up to the stage.
// Stage coordinates are device pixels; local coordinates are those of the object whose
// listener is running (currentTarget).
struct PointerEvent {
    PointerEventType type = PointerEventType::Press;
    double stageX = 0;
    double stageY = 0;
    double localX = 0;
    double localY = 0;
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    bool propagationStopped = false;

    void stopPropagation() { propagationStopped = true; }
};
using PointerHandler = std::function<void(PointerEvent&)>;

// Key codes follow the game's expectations: letters are their upper-case ASCII code (M is 77).
namespace KeyCode {
constexpr int M = 77;
constexpr int BACK = 16777238;  // the device's Back key (Escape on the desktop)
}  // namespace KeyCode

struct KeyEvent {
    int keyCode = 0;
};
using KeyHandler = std::function<void(KeyEvent&)>;
using NotifyHandler = std::function<void()>;

}  // namespace pf
