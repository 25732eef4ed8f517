#include "app/Content.h"

#include "app/DemoScene.h"

namespace app {

// The demo scene stands in until the game's entry point is wired here.
void startContent(const Ptr<pf::Stage>& stage) { DemoScene::start(stage); }

}  // namespace app
