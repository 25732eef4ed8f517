#include "app/Autoplay.h"

#include <algorithm>

#include "app/BotGear.h"
#include "app/FightForecast.h"
#include "app/RunProbe.h"
#include "app/Session.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/MapObject.h"
#include "dungeon/Monster.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"
#include "windows/ZoomLevels.h"

namespace app {
namespace {

constexpr double CELL = FloorHolder::CELL;
constexpr double GROUND_TOP = FloorHolder::GROUND_OFFSET_Y;
constexpr double STEP_COST = 0.5;   // HP a step is worth: the shorter of two safe ways wins
constexpr int GIVE_UP_TRIES = 8;    // taps toward a goal that moved the hero nowhere
constexpr long WANDER_AFTER = 600;  // actions on one floor before random taps break a loop

// Shown all the way up.
bool showing(const pf::DisplayObject& object) {
    for (const pf::DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible || o->alpha <= 0) return false;
    }
    return true;
}

// Whether a tap's target is the object or lies inside it.
bool within(const pf::DisplayObject* target, const pf::DisplayObject& object) {
    for (const pf::DisplayObject* o = target; o; o = o->parent()) {
        if (o == &object) return true;
    }
    return false;
}

// The first showing text field whose text is one of the labels, topmost first.
const pf::DisplayObject* findLabel(const pf::DisplayObject& object, std::initializer_list<const char*> labels) {
    if (!object.visible) return nullptr;
    if (const auto* text = dynamic_cast<const pf::TextField*>(&object)) {
        for (const char* label : labels) {
            if (text->text() == label && showing(object)) return &object;
        }
    }
    if (const auto* container = dynamic_cast<const pf::Container*>(&object)) {
        for (auto it = container->children().rbegin(); it != container->children().rend(); ++it) {
            if (*it) {
                if (const auto* found = findLabel(**it, labels)) return found;
            }
        }
    }
    return nullptr;
}

int cellKey(BotMap::Cell cell) { return cell.column * BotMap::SIZE + cell.row; }

}  // namespace

std::optional<pf::Point> Autoplay::hitPoint(pf::Stage& stage, const pf::DisplayObject& object) const {
    if (!showing(object)) return std::nullopt;
    const pf::Rect box = object.getBounds(&stage);
    // The middle first, then points toward the corners: a label may cover part of a button.
    for (const auto& [fx, fy] : {std::pair{0.5, 0.5}, {0.3, 0.5}, {0.7, 0.5}, {0.5, 0.3}, {0.5, 0.7}}) {
        const pf::Point p{box.x + box.width * fx, box.y + box.height * fy};
        if (p.x < 0 || p.y < 0 || p.x >= stage.stageWidth() || p.y >= stage.stageHeight()) continue;
        if (within(stage.hitTarget(p.x, p.y), object)) return p;
    }
    return std::nullopt;
}

void Autoplay::tapAt(pf::Stage& stage, pf::Point p) {
    stage.pointerDown(p.x, p.y);
    stage.pointerUp(p.x, p.y);
    wait_ = 4;
}

bool Autoplay::tapObject(pf::Stage& stage, const pf::DisplayObject& object) {
    const auto p = hitPoint(stage, object);
    if (!p) return false;
    tapAt(stage, *p);
    return true;
}

bool Autoplay::holdObject(pf::Stage& stage, const pf::DisplayObject& object, int frames) {
    const auto p = hitPoint(stage, object);
    if (!p) return false;
    stage.pointerDown(p->x, p->y);
    holdPoint_ = *p;
    holdFrames_ = frames;
    return true;
}

bool Autoplay::answerWindows(pf::Stage& stage) {
    // Messages, helps and the found artifacts close on OK, the artifacts list on X; any
    // question the bot did not ask itself is declined.
    // The label's button takes the tap.
    const auto* label = findLabel(stage, {"OK", "X", "No"});
    if (!label) return false;
    return tapObject(stage, label->parent() ? *label->parent() : *label);
}

void Autoplay::onTitle(pf::Stage& stage) {
    if (answerWindows(stage)) return;
    TitleScreen* title = global::titleScreen.get();
    if (!title) return;
    wait_ = 10;
    if (title->floor_window && showing(*title->floor_window)) {
        // The deepest starting floor on offer: the banked gains go furthest there.
        for (int i = 10; i >= 0; --i) {
            const auto& button = title->floor_buttons[static_cast<std::size_t>(i)];
            if (button && tapObject(stage, *button)) return;
        }
        return;
    }
    if (title->continueButtonUp && tapObject(stage, *title->continueButtonUp)) return;
    if (title->enterButtonUp) tapObject(stage, *title->enterButtonUp);
}

bool Autoplay::zoomOut(pf::Stage& stage) {
    // The whole floor in sight, so that every cell can be tapped.
    WindowClass* windows = global::windows.get();
    if (zoomed_ || !windows || !global::floorHolder || windows->hud().uiDisabled) return false;
    if (global::floorHolder->scaleX <= ZoomLevels::MIN + 1e-9) {
        zoomed_ = true;
        return false;
    }
    return windows->hud().zoomOutButton() && tapObject(stage, *windows->hud().zoomOutButton());
}

std::optional<pf::Point> Autoplay::cellOnScreen(pf::Stage& stage, BotMap::Cell cell) const {
    const Ptr<FloorHolder>& view = global::floorHolder;
    if (!view) return std::nullopt;
    const pf::Point p = view->localToGlobal({CELL * cell.column + CELL / 2, CELL * cell.row + GROUND_TOP + CELL / 2});
    if (p.x < 0 || p.y < 0 || p.x >= stage.stageWidth() || p.y >= stage.stageHeight()) return std::nullopt;
    // Only where the tap reaches the map, not a button or window over it.
    if (!within(stage.hitTarget(p.x, p.y), *view)) return std::nullopt;
    return p;
}

double Autoplay::fightCost(const MapObject& object) const {
    const auto* monster = dynamic_cast<const Monster*>(&object);
    const Hero* hero = global::hero.get();
    if (!monster || !monster->monster_ref || !hero) return BotMap::NO_WAY;
    const FightForecast f = FightForecast::of(*hero, *monster->monster_ref);
    // What the hero could bring to bear: HP, the potions in the pack and the heals' MP.
    const std::int64_t reserve = hero->hp + BotGear::potionHealing() + healingByMagic();
    if (f.heroLoss >= reserve - std::max(1, hero->maxHP / 20)) return BotMap::NO_WAY;
    // HP counts for more the less is left of it.
    const double scarcity = static_cast<double>(hero->maxHP) / std::max(1, hero->hp);
    return f.heroLoss * scarcity + f.frames / 200.0;
}

void Autoplay::noteFloor() {
    if (global::current_floor == lastFloorSeen_) return;
    lastFloorSeen_ = global::current_floor;
    floorActions_ = 0;
    shopVisited_ = false;
    goalTries_.clear();
    lastHeroCell_ = {-1, -1};
}

bool Autoplay::tapAlong(pf::Stage& stage, const BotMap& map, BotMap::Cell goal) {
    const std::vector<BotMap::Cell> way = map.wayTo(goal);
    if (way.empty()) return false;
    // The walk ends at the first live monster on the way, where the fight starts.
    std::size_t end = 0;
    while (end + 1 < way.size() && map.kindAt(way[end]) != BotMap::Kind::MONSTER) ++end;
    for (std::size_t i = end + 1; i-- > 0;) {
        if (const auto p = cellOnScreen(stage, way[i])) {
            tapAt(stage, *p);
            wait_ = 6;
            return true;
        }
    }
    return false;
}

bool Autoplay::walkOn(pf::Stage& stage) {
    const Ptr<Hero>& hero = global::hero;
    const Ptr<FloorHolder>& view = global::floorHolder;
    if (!hero || !view || hero->walk.following() || view->findingPath || hero->freeze_movement) return false;
    BotMap map;
    if (!map.read([this](const MapObject& m) { return fightCost(m); }, STEP_COST)) return false;

    // A tap that moved the hero nowhere counts against its goal; a goal that keeps failing
    // is left for the rest of the floor.
    const BotMap::Cell here = map.hero();
    const bool stood = here == lastHeroCell_;
    lastHeroCell_ = here;

    const int floor = global::current_floor;
    const double hpShare = hero->maxHP > 0 ? static_cast<double>(hero->hp) / hero->maxHP : 1;
    std::optional<BotMap::Cell> goal;
    double bestScore = 0;
    const auto consider = [&](BotMap::Cell cell, double value) {
        const double cost = map.costTo(cell);
        if (cost >= BotMap::NO_WAY) return;
        if (goalTries_[cellKey(cell)] >= GIVE_UP_TRIES) return;
        const double score = value - cost;
        if (score > bestScore) {
            bestScore = score;
            goal = cell;
        }
    };
    for (const BotMap::Cell cell : map.cellsOf(BotMap::Kind::TREASURE)) {
        const MapObject* object = map.objectAt(cell);
        if (!object) continue;
        double value = 60;
        if (object->_type == MapObject::OBJ_STAT_GEM) value = 200;
        if (object->_type == MapObject::OBJ_ARTIFACT_CHEST) value = 160;
        if (object->_type == MapObject::OBJ_GOLD_BAG) value = 15 + floor * 0.5;
        consider(cell, value);
    }
    if (!shopVisited_) {
        for (const BotMap::Cell cell : map.cellsOf(BotMap::Kind::MERCHANT)) {
            if (BotGear::bestPurchase(global::gold)) consider(cell, 120);
        }
    }
    // Fights that pay for themselves: gold and a point of MP for little HP.
    if (hpShare > 0.5) {
        for (const BotMap::Cell cell : map.cellsOf(BotMap::Kind::MONSTER)) {
            const auto* monster = dynamic_cast<const Monster*>(map.objectAt(cell));
            if (monster && monster->monster_ref) consider(cell, 8 + monster->monster_ref->gold * 1.5);
        }
    }
    if (!goal) {
        // The way down, or the final boss where there is no way down.
        double cheapest = BotMap::NO_WAY;
        for (const auto kind : {BotMap::Kind::STAIRS, BotMap::Kind::BOSS}) {
            for (const BotMap::Cell cell : map.cellsOf(kind)) {
                if (map.costTo(cell) < cheapest && goalTries_[cellKey(cell)] < GIVE_UP_TRIES) {
                    cheapest = map.costTo(cell);
                    goal = cell;
                }
            }
        }
    }
    if (!goal) {
        // Every way down runs through a fight that would be lost.
        if (!escaping_ && BotGear::wings()) {
            escaping_ = true;
            return false;
        }
        // Nothing else to be done: take the cheapest fight on offer and hope.
        BotMap desperate;
        desperate.read(
            [](const MapObject& m) {
                const auto* monster = dynamic_cast<const Monster*>(&m);
                return monster && monster->monster_ref ? monster->monster_ref->hp * 1.0 : BotMap::NO_WAY;
            },
            STEP_COST);
        for (const auto kind : {BotMap::Kind::STAIRS, BotMap::Kind::BOSS}) {
            for (const BotMap::Cell cell : desperate.cellsOf(kind)) {
                if (tapAlong(stage, desperate, cell)) return true;
            }
        }
        return false;
    }
    if (stood) ++goalTries_[cellKey(*goal)];
    if (floorActions_ > WANDER_AFTER && floorActions_ % 7 == 0) {
        // A loop the goals do not break: a tap on any cell in sight.
        const BotMap::Cell cell{static_cast<int>((floorActions_ * 7) % BotMap::SIZE),
                                static_cast<int>((floorActions_ * 3) % BotMap::SIZE)};
        if (const auto p = cellOnScreen(stage, cell)) {
            tapAt(stage, *p);
            return true;
        }
    }
    return tapAlong(stage, map, *goal);
}

void Autoplay::beforeFrame(Session& session) {
    pf::Stage& stage = session.stage();
    if (holdFrames_ > 0) {
        if (--holdFrames_ == 0) {
            stage.pointerUp(holdPoint_.x, holdPoint_.y);
            wait_ = 2;
        }
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    TitleScreen* title = global::titleScreen.get();
    if (title && title->fading()) return;
    if (!questShowing()) {
        escaping_ = false;
        zoomed_ = false;
        lastFloorSeen_ = -1;
        onTitle(stage);
        return;
    }
    noteFloor();
    ++floorActions_;
    if (global::game_over) {
        tapAt(stage, {stage.stageWidth() / 2.0, stage.stageHeight() / 2.0});
        wait_ = 30;
        return;
    }
    if (global::battle) {
        if (drinkIfLow(stage) || castHealIfLow(stage)) return;
        strike(stage);
        return;
    }
    if (handleWingsPrompt(stage) || handleShop(stage) || handlePack(stage)) return;
    if (answerWindows(stage)) return;
    const Ptr<Hero>& hero = global::hero;
    if (!hero || hero->freeze_movement || !global::floorHolder || hero->walk.following() || global::floorHolder->findingPath) {
        return;
    }
    if (zoomOut(stage)) return;
    if (drinkIfLow(stage) || castHealIfLow(stage)) return;
    if (questLooksLost() && BotGear::wings()) escaping_ = true;
    if (packCooldown_ > 0) --packCooldown_;
    if ((escaping_ && BotGear::wings()) || (packCooldown_ == 0 && BotGear::bestUpgrade())) {
        if (openPack(stage)) return;
    }
    walkOn(stage);
}

}  // namespace app
