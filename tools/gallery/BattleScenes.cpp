// Fights on a real floor: the hero caught just after his blow lands with both numbers in
// flight, the hero fallen, and the game-over screen that follows.
#include <memory>

#include "battle/Battle.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Monster.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "platform/Scripted.h"
#include "platform/Services.h"
#include "title/QuestStart.h"
#include "tools/gallery/QuestBoot.h"
#include "tools/gallery/SceneRegistry.h"

namespace gallery {

namespace {

constexpr int MAD_BAT = 2;
constexpr int GREEN_GOO = 1;

// A quest on floor 2 with the fight against the first monster of the map started on its cell;
// every draw reads 0.5, so the same fight is drawn every time.
Battle& bootFight(pf::Stage& stage, int kindId) {
    pf::setRandom(std::make_unique<pf::ScriptedRandom>(std::initializer_list<double>{}, 0.5));
    bootTitle(stage);
    global::helpShop = true;
    global::current_floor = 2;
    global::saveData->set("zoom", 1.75);
    QuestStart::startNewQuest();
    Ptr<Monster> foe;
    for (const auto& column : global::floor_objects)
        for (const auto& object : column)
            if (auto monster = std::dynamic_pointer_cast<Monster>(object); monster && !foe) foe = monster;
    // Its pictures too, so the status panel shows the monster the fight is against.
    foe->setKind(global::game_monsters->find(kindId));
    global::hero->setPosition(foe->grid_x, foe->grid_y);
    global::hero->facing = TilesetData::FACING_RIGHT;
    global::floorHolder->updatePosition();  // the camera on the hero's new cell
    global::battle_instance = Battle::start(foe);
    return *global::battle_instance;
}

void run(int frames) {
    for (int frame = 0; frame < frames; ++frame) pf::frames().dispatch();
}

// Fight frame 18 against the Mad Bat: its bite landed at 8, the hero's blow at 17.
void fightMidSwing(pf::Stage& stage) {
    bootFight(stage, MAD_BAT);
    run(Battle::OPENING_FRAMES + 18);
}

// The Goo's bite takes the hero's last HP at fight frame 21; he lies still from the 34th frame
// after, the shade comes at the 37th and is complete at the 88th.
void heroFallen(pf::Stage& stage) {
    bootFight(stage, GREEN_GOO);
    global::hero->hp = 2;
    run(Battle::OPENING_FRAMES + 21 + 35);
}

void gameOverScreen(pf::Stage& stage) {
    bootFight(stage, GREEN_GOO);
    global::hero->hp = 2;
    run(Battle::OPENING_FRAMES + 21 + 88);
}

const bool REGISTERED = [] {
    auto& scenes = SceneRegistry::shared();
    scenes.add("fight-mid-swing", Scene{.width = 550, .height = 400, .build = fightMidSwing});
    scenes.add("hero-fallen", Scene{.width = 550, .height = 400, .build = heroFallen});
    scenes.add("game-over", Scene{.width = 550, .height = 400, .build = gameOverScreen});
    return true;
}();

}  // namespace

}  // namespace gallery
