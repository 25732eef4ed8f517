#pragma once
#include "assets/monsters/Pose.h"
#include "assets/pixel/Canvas.h"

namespace assets::monsters {

// One drawing routine per kind, grouped in files by body plan. Each draws a whole cell of
// the given size in a pose, the kind centred and facing left.

// Slimes (SlimeArt.cpp).
pixel::Canvas drawGreenGoo(int width, int height, const Pose& pose);
pixel::Canvas drawRedGoo(int width, int height, const Pose& pose);
pixel::Canvas drawSludgeBeast(int width, int height, const Pose& pose);
// Winged things (WingedArt.cpp).
pixel::Canvas drawMadBat(int width, int height, const Pose& pose);
pixel::Canvas drawVampireBat(int width, int height, const Pose& pose);
pixel::Canvas drawSparky(int width, int height, const Pose& pose);
pixel::Canvas drawCaveFalcon(int width, int height, const Pose& pose);
pixel::Canvas drawMutantMosquito(int width, int height, const Pose& pose);
// Beasts on four legs (BeastArt.cpp).
pixel::Canvas drawGreenLizard(int width, int height, const Pose& pose);
pixel::Canvas drawGiantFrog(int width, int height, const Pose& pose);
pixel::Canvas drawTortoise(int width, int height, const Pose& pose);
pixel::Canvas drawBabyDragon(int width, int height, const Pose& pose);
// Fighters on two legs (FighterArt.cpp; the golem in GolemArt.cpp).
pixel::Canvas drawAngryGoblin(int width, int height, const Pose& pose);
pixel::Canvas drawWarGoblin(int width, int height, const Pose& pose);
pixel::Canvas drawDwarvenCaveMan(int width, int height, const Pose& pose);
pixel::Canvas drawYoungNinja(int width, int height, const Pose& pose);
pixel::Canvas drawWaterNewt(int width, int height, const Pose& pose);
pixel::Canvas drawGolem(int width, int height, const Pose& pose);
// The dead (UndeadArt.cpp).
pixel::Canvas drawSkeleton(int width, int height, const Pose& pose);
pixel::Canvas drawBloodBones(int width, int height, const Pose& pose);
pixel::Canvas drawZombie(int width, int height, const Pose& pose);
pixel::Canvas drawRottingCorpse(int width, int height, const Pose& pose);
// Spell casters (CasterArt.cpp).
pixel::Canvas drawBlizzardMage(int width, int height, const Pose& pose);
pixel::Canvas drawDruid(int width, int height, const Pose& pose);
pixel::Canvas drawVampire(int width, int height, const Pose& pose);
pixel::Canvas drawMerchant(int width, int height, const Pose& pose);

}  // namespace assets::monsters
