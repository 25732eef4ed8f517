#pragma once
#include <functional>

#include "platform/LocalStore.h"
#include "platform/Stage.h"

class TitleScreen;
class WindowClass;

namespace gallery {

// Boots the game on the scene's stage and sets the in-quest layer up as a quest start does,
// over a plain cave floor, with some gold, a wounded hero and the view zoomed in.
WindowClass& bootLayer(pf::Stage& stage);

// Boots the game at the title on the scene's stage, on a store of its own in a fresh
// temporary folder (removed at exit), so nothing of the player's saves is read or written;
// the seed writes the store first.
using StoreSeed = std::function<void(pf::LocalStore&)>;
TitleScreen& bootTitle(pf::Stage& stage, const StoreSeed& seed = {});

}  // namespace gallery
