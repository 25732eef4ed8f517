#include "app/Autoplay.h"

#include <algorithm>
#include <array>
#include <deque>

#include "app/RunProbe.h"
#include "app/Session.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/Item.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/MapObject.h"
#include "dungeon/TilesetData.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "title/TitleScreen.h"
#include "windows/PotionWindow.h"
#include "windows/WindowClass.h"

namespace app {
namespace {

constexpr int GRID = TilesetData::SIZE;
constexpr double CELL = 35;
constexpr double GROUND_TOP = 26;

// Shown all the way up, and not slid off the screen.
bool showing(const pf::DisplayObject& object, const pf::Stage& stage) {
    for (const pf::DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible || o->alpha <= 0) return false;
    }
    const pf::Rect box = object.getBounds(&stage);
    const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    return cx >= 0 && cy >= 0 && cx < stage.stageWidth() && cy < stage.stageHeight();
}

// The first showing text field whose text is one of the labels, depth first.
const pf::DisplayObject* findLabel(const pf::DisplayObject& object, const pf::Stage& stage,
                                   std::initializer_list<const char*> labels) {
    if (!object.visible) return nullptr;
    if (const auto* text = dynamic_cast<const pf::TextField*>(&object)) {
        for (const char* label : labels) {
            if (text->text() == label && showing(object, stage)) return &object;
        }
    }
    if (const auto* container = dynamic_cast<const pf::Container*>(&object)) {
        // Topmost first: the newest window lies last.
        for (auto it = container->children().rbegin(); it != container->children().rend(); ++it) {
            if (*it) {
                if (const auto* found = findLabel(**it, stage, labels)) return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

void Autoplay::tapAt(pf::Stage& stage, pf::Point p) {
    stage.pointerDown(p.x, p.y);
    stage.pointerUp(p.x, p.y);
    wait_ = 6;
}

bool Autoplay::tapObject(pf::Stage& stage, const pf::DisplayObject& object) {
    if (!showing(object, stage)) return false;
    const pf::Rect box = object.getBounds(&stage);
    tapAt(stage, {box.x + box.width / 2, box.y + box.height / 2});
    return true;
}

bool Autoplay::answerWindows(pf::Stage& stage) {
    // Messages, helps and the found artifacts close on OK; the shop, the pack and the
    // artifacts list on X; the wings prompt is declined.
    if (const auto* ok = findLabel(stage, stage, {"OK", "X", "No"})) return tapObject(stage, *ok);
    return false;
}

std::optional<pf::Point> Autoplay::cellOnScreen(const pf::Stage& stage, int column, int row) const {
    if (!global::floorHolder) return std::nullopt;
    const pf::Point p =
        global::floorHolder->localToGlobal({CELL * column + CELL / 2, CELL * row + GROUND_TOP + CELL / 2});
    // Keep clear of the screen's edges, where the button bars lie.
    const double marginX = stage.stageWidth() * 0.12, marginY = stage.stageHeight() * 0.14;
    if (p.x < marginX || p.y < marginY || p.x > stage.stageWidth() - marginX || p.y > stage.stageHeight() - marginY) {
        return std::nullopt;
    }
    return p;
}

bool Autoplay::drinkIfLow(pf::Stage& stage) {
    const Ptr<Hero>& hero = global::hero;
    WindowClass* windows = global::windows.get();
    if (!hero || !windows || !windows->potionWindow || !global::game_items || windows->uiDisabled) return false;
    const double share = hero->maxHP > 0 ? static_cast<double>(hero->hp) / hero->maxHP : 1;
    if (share >= (global::battle ? 0.4 : 0.5)) return false;
    PotionWindow& potions = *windows->potionWindow;
    int best = 0, bestHeal = 0;
    const auto& table = global::game_items->all_items[ITEM_CONSUMABLE];
    for (std::size_t id = 1; id < table.size() && id < potions.holders.size(); ++id) {
        if (table[id] && table[id]->amount > 0 && table[id]->hp_recover > bestHeal) {
            best = static_cast<int>(id);
            bestHeal = table[id]->hp_recover;
        }
    }
    if (best == 0) return false;
    if (!potions.potionsShowing) return potions.button && tapObject(stage, *potions.button);
    return potions.holders[static_cast<std::size_t>(best)] && tapObject(stage, *potions.holders[static_cast<std::size_t>(best)]);
}

bool Autoplay::walkOn(pf::Stage& stage) {
    const Ptr<Hero>& hero = global::hero;
    const Ptr<FloorHolder>& view = global::floorHolder;
    if (!hero || !view || !global::game_tilesets || view->moving || view->findingPath || hero->freeze_movement) return false;
    const int layout = global::current_tileset;
    if (layout < 1 || layout > TilesetData::LAYOUT_COUNT) return false;
    const auto& walls = global::game_tilesets->_floor[static_cast<std::size_t>(layout)];
    const auto& objects = global::game_tilesets->_floor_objects[static_cast<std::size_t>(layout)];
    const int heroColumn = hero->grid_x - 1, heroRow = hero->grid_y - 1;

    // The goal: treasure close by, else the stairs (or the final boss).
    int goalColumn = -1, goalRow = -1, bestDistance = 5;
    for (int c = 0; c < GRID; ++c) {
        for (int r = 0; r < GRID; ++r) {
            const auto* object = dynamic_cast<const MapObject*>(global::floor_objects[c][r].get());
            if (!object || object->gone || object->_type == MapObject::OBJ_MONSTER) continue;
            const int distance = std::abs(c - heroColumn) + std::abs(r - heroRow);
            if (distance < bestDistance) {
                bestDistance = distance;
                goalColumn = c;
                goalRow = r;
            }
        }
    }
    if (goalColumn < 0) {
        for (int r = 0; r < GRID; ++r) {
            for (int c = 0; c < GRID; ++c) {
                if (objects[r][c] == TilesetData::STAIRS || objects[r][c] == TilesetData::FINAL_BOSS) {
                    goalColumn = c;
                    goalRow = r;
                }
            }
        }
    }
    if (goalColumn < 0) return false;

    // Distances to the goal over open ground; the on-screen cell nearest to it is tapped.
    std::array<std::array<int, GRID>, GRID> distance{};
    for (auto& row : distance) row.fill(-1);
    std::deque<std::pair<int, int>> open{{goalColumn, goalRow}};
    distance[goalColumn][goalRow] = 0;
    while (!open.empty()) {
        auto [c, r] = open.front();
        open.pop_front();
        for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nc = c + dc, nr = r + dr;
            if (nc < 0 || nr < 0 || nc >= GRID || nr >= GRID || distance[nc][nr] >= 0) continue;
            if (walls[nr][nc] != TilesetData::FLOOR) continue;
            distance[nc][nr] = distance[c][r] + 1;
            open.emplace_back(nc, nr);
        }
    }
    // Now and then, when the same floor has taken long, a random open cell breaks a loop.
    const bool wander = ++stuck_ % 25 == 0;
    std::optional<pf::Point> best;
    int bestScore = 1 << 30;
    for (int c = 0; c < GRID; ++c) {
        for (int r = 0; r < GRID; ++r) {
            if (distance[c][r] < 0 || (c == heroColumn && r == heroRow)) continue;
            const auto point = cellOnScreen(stage, c, r);
            if (!point) continue;
            const int score = wander ? static_cast<int>((c * 7 + r * 13 + stuck_ * 5) % 31) : distance[c][r];
            if (score < bestScore) {
                bestScore = score;
                best = point;
            }
        }
    }
    if (!best) return false;
    tapAt(stage, *best);
    wait_ = 10;
    return true;
}

void Autoplay::beforeFrame(Session& session) {
    pf::Stage& stage = session.stage();
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (global::current_floor != lastFloorSeen_) {
        lastFloorSeen_ = global::current_floor;
        stuck_ = 0;
    }
    TitleScreen* title = global::titleScreen.get();
    if (title && title->fading()) return;
    if (!questShowing()) {
        if (answerWindows(stage)) return;
        if (!title) return;
        if (title->floor_window && showing(*title->floor_window, stage) && title->floor_buttons[0]) {
            tapObject(stage, *title->floor_buttons[0]);
        } else if (title->continueButtonUp && showing(*title->continueButtonUp, stage)) {
            tapObject(stage, *title->continueButtonUp);
        } else if (title->enterButtonUp) {
            tapObject(stage, *title->enterButtonUp);
        }
        wait_ = 10;
        return;
    }
    if (global::game_over) {
        tapAt(stage, {stage.stageWidth() / 2.0, stage.stageHeight() / 2.0});
        wait_ = 30;
        return;
    }
    if (drinkIfLow(stage)) return;
    if (global::battle) return;
    if (answerWindows(stage)) return;
    walkOn(stage);
}

}  // namespace app
