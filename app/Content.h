#pragma once
#include "platform/Ptr.h"
#include "platform/Stage.h"

namespace app {

// Puts what the program shows onto a freshly made device stage.
void startContent(const Ptr<pf::Stage>& stage);

}  // namespace app
