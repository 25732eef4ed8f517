#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/Battle.h"
#include "core/Enemy.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/MonsterData.h"
#include "core/Spell.h"
#include "core/global.h"
#include "dungeon/Monster.h"
#include "dungeon/WalkingFixture.h"
#include "platform/FrameDispatcher.h"

namespace hdtest {

// A fight started as a player starts one: an open room with the hero in it, a monster of a
// chosen kind on a cell beside him and a tap on that cell. Every random draw reads 0.5 unless
// a test queues others, so each hit deals its damage before the spread.
class BattleFixture : public WalkingFixture {
protected:
    static constexpr int ROOM = 1;
    static constexpr Cell HERO{5, 5};

    void SetUp() override { game.random().setFallback(0.5); }

    // The room with monsters of the kind on the cells given; the hero stands on HERO.
    void enterRoom(const Ptr<const Enemy>& kind, std::initializer_list<Cell> monsters) {
        static std::string rows[TilesetData::SIZE];
        Rows room;
        for (int row = 0; row < TilesetData::SIZE; ++row) {
            rows[row] = row == 0 || row == TilesetData::SIZE - 1 ? "###########" : "#.........#";
            for (Cell cell : monsters)
                if (cell.y == row) rows[row][cell.x] = 'm';
            room[row] = rows[row].c_str();
        }
        global::battle_instance = nullptr;
        drawLayout(ROOM, room);
        loadLayout(ROOM);
        openQuestLayer();
        putHeroOn(HERO);
        for (Cell cell : monsters) monsterAt(cell)->monster_ref = kind;
    }

    Ptr<Monster> monsterAt(Cell cell) { return std::dynamic_pointer_cast<Monster>(global::floor_objects[cell.x][cell.y]); }

    // A kind of the bestiary, or a copy of it changed by `edit` (a tougher Goo, say).
    static Ptr<const Enemy> kind(int id, void (*edit)(Enemy&) = nullptr) {
        Ptr<const Enemy> record = global::game_monsters->find(id);
        if (!edit) return record;
        auto copy = std::make_shared<Enemy>(*record);
        edit(*copy);
        return copy;
    }

    // Taps the monster's cell and runs frames until the fight has begun; the opening's first
    // frame is the next one. Then fight frame n is n frames after the opening's ten.
    Battle& walkIntoFight(Cell cell) {
        // The registry keeps a finished fight; the new one replaces it.
        const Ptr<Battle> before = global::battle_instance;
        tapCell(cell);
        for (int frame = 0; frame < 60 && global::battle_instance == before; ++frame) game.frames(1);
        EXPECT_TRUE(global::battle_instance && global::battle_instance != before) << "no fight started";
        fight_ = global::battle_instance;
        fightFrame_ = -Battle::OPENING_FRAMES;
        return *fight_;
    }
    Battle& fight() { return *fight_; }

    // One frame, counted in fight frames.
    void step() {
        game.frames(1);
        ++fightFrame_;
    }
    void toFightFrame(int n) {
        while (fightFrame_ < n) step();
    }
    int fightFrame() const { return fightFrame_; }

    Ptr<Item> item(int type, int id) { return global::game_items->find(type, id); }
    Ptr<Spell> spell(int id) { return global::game_spells->find(id); }
    WindowClass& layer() { return *global::windows; }

    Ptr<Battle> fight_;
    int fightFrame_ = 0;
};

}  // namespace hdtest
