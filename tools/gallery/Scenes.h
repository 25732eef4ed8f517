#pragma once
#include "tools/gallery/SceneRegistry.h"

namespace gallery {

// Adds every scene the gallery knows. To add one, write a function that builds it on a
// stage and register it here under a short name (see Scenes.cpp).
void registerScenes(SceneRegistry& registry);

}  // namespace gallery
