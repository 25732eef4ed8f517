#pragma once
#include <functional>
#include <vector>

#include "platform/Container.h"

namespace pf {

// The root of the display tree, in device pixels. The front end (or a test) feeds it the
// device's size, pointer input, keys and the application's activation; the stage routes
// pointer events to their targets and notifies its listeners.
class Stage : public Container {
public:
    Stage(int deviceWidth, int deviceHeight);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Sets the device size and notifies the resize listeners.
    void resize(int deviceWidth, int deviceHeight);

    ListenerId addResizeListener(NotifyHandler handler);
    ListenerId addKeyListener(KeyHandler handler);
    ListenerId addActivateListener(NotifyHandler handler);
    ListenerId addDeactivateListener(NotifyHandler handler);
    void removeListener(ListenerId id);

    void keyDown(int keyCode);
    void activate();
    void deactivate();

    // Pointer input in device pixels. A press and a release go to the topmost visible,
    // enabled object under the point and bubble up to the stage; the stage's own listeners
    // (addEventListener on the stage) hear every press and release. A release reaches the
    // stage before the click it completes; the click goes to the release's target only when
    // that is also the press's target.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    bool pointerIsDown() const { return pointerDown_; }

    // The object under a device point that a press there would target (the stage when none).
    DisplayObject* hitTarget(double x, double y);
    // The pointer's last position on any stage; objects that are not displayed read it.
    static Point lastPointerPosition();

    // Every input the stage is fed, as it arrives: a recorder writes these down so that a run
    // can be played back exactly (resize carries the size in x and y, a key its code).
    struct InputNote {
        enum class Kind { Down, Move, Up, Key, Activate, Deactivate, Resize };
        Kind kind;
        double x = 0;
        double y = 0;
        int code = 0;
    };
    using InputObserver = std::function<void(const InputNote&)>;
    void setInputObserver(InputObserver observer) { inputObserver_ = std::move(observer); }

    // Keyboard focus: key events reach the stage's listeners while the focus is the stage
    // itself or nothing.
    void setFocus(DisplayObject* object) { focus_ = object; }
    DisplayObject* focus() const { return focus_; }

private:
    int width_;
    int height_;
    double pointerX_ = 0;
    double pointerY_ = 0;
    bool pointerDown_ = false;
    WeakPtr<DisplayObject> pressTarget_;
    DisplayObject* pressObject_ = nullptr;  // compared only; pressTarget_ tells whether it lives
    DisplayObject* focus_ = nullptr;

    struct Notify {
        ListenerId id;
        int kind;
        NotifyHandler notify;
        KeyHandler key;
    };
    std::vector<Notify> notifies_;
    InputObserver inputObserver_;

    void note(InputNote::Kind kind, double x = 0, double y = 0, int code = 0) {
        if (inputObserver_) inputObserver_(InputNote{.kind = kind, .x = x, .y = y, .code = code});
    }

    void setPointer(double x, double y);
    // Sends the event to the target's listeners, then to each ancestor's up to the stage.
    void bubble(PointerEventType type, DisplayObject* target, double x, double y);
    bool pressTargetIs(const DisplayObject* object) const;
    ListenerId addNotify(int kind, NotifyHandler notify, KeyHandler key);
    void notifyAll(int kind, KeyEvent* keyEvent);
};

}  // namespace pf
