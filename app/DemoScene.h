#pragma once
#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/Ptr.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace app {

// A placeholder scene on a 550 by 400 layer, fitted to the device the way the game fits its
// own: a parchment panel, a few shapes, a caption and a gem that bobs up and down.
class DemoScene : public std::enable_shared_from_this<DemoScene> {
public:
    static constexpr double LAYER_WIDTH = 550;
    static constexpr double LAYER_HEIGHT = 400;

    // Builds the scene on the stage; it lives while the frame dispatcher holds it.
    static void start(const Ptr<pf::Stage>& stage);

private:
    explicit DemoScene(const Ptr<pf::Stage>& stage);
    void build();
    void fit();
    void bob(bool down);
    void frame();

    WeakPtr<pf::Stage> stage_;
    Ptr<pf::Container> layer_;
    Ptr<pf::Bitmap> gem_;
    Ptr<pf::TextField> counter_;
    long frames_ = 0;
};

}  // namespace app
