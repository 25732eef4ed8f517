#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/Battle.h"
#include "core/Enemy.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/Monster.h"
#include "platform/FrameDispatcher.h"
#include "platform/Scripted.h"
#include "platform/Services.h"
#include "platform/SoundSystem.h"
#include "platform/Stage.h"
#include "platform/Tweener.h"
#include "title/QuestObjects.h"
#include "title/QuestStart.h"

// One frame of a fight on floor 2 with both damage numbers in flight: the meters, a swing or
// an attack under way, the two numbers moving and fading. Neither side can fall, and a number
// that lands is launched again, so every measured frame has both in the air. Only the fight's
// own step is timed; drawing is the renderer's. Budget: under 20 µs a frame.
namespace {

void fightFrameWithBothNumbers(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("hd-bench-fight-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    pf::setDataDir(dir.string());
    pf::setRandom(std::make_unique<pf::ScriptedRandom>(std::initializer_list<double>{}, 0.5));
    QuestObjects::initialise(std::make_shared<pf::Stage>(1100, 800));
    global::current_floor = 2;
    QuestStart::startNewQuest();

    Ptr<Monster> foe;
    for (const auto& column : global::floor_objects)
        for (const auto& object : column)
            if (auto monster = std::dynamic_pointer_cast<Monster>(object); monster && !foe) foe = monster;
    auto endless = std::make_shared<Enemy>(*global::game_monsters->find(2));
    endless->hp = 1 << 30;
    foe->monster_ref = endless;
    Hero& hero = *global::hero;
    hero.hp = hero.maxHP = 1 << 30;
    hero.setPosition(foe->grid_x, foe->grid_y);
    const Ptr<Battle> fight = Battle::start(foe);
    pf::frames().remove(fight.get());  // stepped by hand below
    while (!fight->enemyTextShowing || !fight->heroTextShowing) fight->update();

    for (auto _ : state) {
        fight->update();
        // A frame of the game ends with the sound system's frame, which lets finished effects go.
        pf::sound().update();
        // Keep both numbers in the air: one that landed takes off again from its first frame.
        if (!fight->enemyTextShowing) fight->enemyTextShowing = true;
        if (!fight->heroTextShowing) fight->heroTextShowing = true;
    }

    state.SetLabel("both numbers in flight");
    global::shutdown();
    pf::frames().clear();
    pf::tweens().clear();
    pf::setRandom(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(fightFrameWithBothNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace
