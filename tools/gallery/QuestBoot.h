#pragma once
#include "platform/Stage.h"

class WindowClass;

namespace gallery {

// Boots the game on the scene's stage and sets the in-quest layer up as a quest start does,
// over a plain cave floor, with some gold, a wounded hero and the view zoomed in.
WindowClass& bootLayer(pf::Stage& stage);

}  // namespace gallery
