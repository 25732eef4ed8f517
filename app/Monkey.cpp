/*
 * Works on both sides of a frame: one half turns seeded draws into stage and session calls before
 * it runs, the other inspects the game's global state and the display tree after it. A gesture
 * begun in one frame lives on in the members until its hold count runs out, so input depends on
 * the frames before. A failed check does not stop the run; it goes through fail(), which counts
 * and logs. The tree walk leans on a small hash table of types that fills itself as new types turn
 * up.
 */
#include "app/Monkey.h"

#include <algorithm>
#include <cstdint>

#include "app/Session.h"
#include "battle/Battle.h"
#include "core/GameItems.h"
#include "core/Item.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "platform/Events.h"
#include "platform/FrameDispatcher.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/Tweener.h"
#include "windows/WindowClass.h"

namespace app {
namespace {

// Sizes a player's window may take, odd ones included.
constexpr int SIZES[][2] = {{1100, 800}, {550, 400}, {1250, 700}, {800, 600}, {600, 1000}, {1280, 900}, {731, 412}};
constexpr long MAX_REPORTS = 20;

}  // namespace

// The number of draws in a frame depends on the branches taken, so adding, removing or reordering
// one changes what the same seed does from there on.
void Monkey::beforeFrame(Session& session) {
    pf::Stage& stage = session.stage();
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    if (focusBack_ > 0 && --focusBack_ == 0) stage.activate();

    // No new gesture starts while the pointer is down. The last move goes out before the release,
    // so both carry the same point; nothing clamps it, and a drag can run off the window.
    if (down_) {
        x_ += dx_;
        y_ += dy_;
        stage.pointerMove(x_, y_);
        if (--holdLeft_ <= 0) {
            stage.pointerUp(x_, y_);
            down_ = false;
        }
    } else if (uniform() < 0.12) {
        x_ = uniform() * width;
        y_ = uniform() * height;
        const double kind = uniform();
        if (kind < 0.7) {  // a tap
            holdLeft_ = 1 + upTo(3);
            dx_ = dy_ = 0;
        } else if (kind < 0.85) {  // a hold, long enough to look at a cell
            holdLeft_ = 18 + upTo(30);
            dx_ = dy_ = 0;
        } else {  // a drag or a fling
            holdLeft_ = 3 + upTo(20);
            // Between -20 and +20 pixels a frame on each axis, for 3 to 22 frames.
            dx_ = (uniform() - 0.5) * 40;
            dy_ = (uniform() - 0.5) * 40;
        }
        stage.pointerDown(x_, y_);
        // A tap holds for 1, 2 or 3 frames, and the extra draw is made only for 1. If that tap is
        // not released here, the next frame releases it.
        if (holdLeft_ == 1 && uniform() < 0.5) {  // some taps land within one frame
            stage.pointerUp(x_, y_);
        } else {
            down_ = true;
        }
    }

    // One draw picks at most one of these: 0.0031 sends Back, 0.3 does nothing. It is made during
    // gestures too, so a resize or a loss of focus can land in the middle of a drag.
    const double event = uniform();
    if (event < 0.002) {
        stage.keyDown('M');
    } else if (event < 0.004) {
        stage.keyDown(pf::KeyCode::BACK);
    } else if (event < 0.005 && focusBack_ == 0) {
        stage.deactivate();
        // Counted down at the top of later calls: 1 gives the focus back before the very next
        // frame, and 60 is the longest wait.
        focusBack_ = 1 + upTo(60);
    } else if (event < 0.0055) {
        const auto& size = SIZES[upTo(static_cast<int>(std::size(SIZES)))];
        session.resizeStage(size[0], size[1]);
    }
}

void InvariantCheck::fail(const std::string& what) {
    if (++broken_ <= MAX_REPORTS) pf::logMessage("invariant broken: " + what);
}

namespace {

// The slot comes from bits 32 and up of the product. The mask stands in for a modulo, which holds
// only while the table size is a power of two.
std::size_t slotOf(const std::type_info* type, std::size_t mask) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> 32) & mask;
}

}  // namespace

InvariantCheck::Kind InvariantCheck::kindOf(const pf::DisplayObject& object) {
    const std::type_info* type = &typeid(object);
    if (!kinds_.empty()) {
        const std::size_t mask = kinds_.size() - 1;
        // The probe ends because a table at most half full has an empty slot, and reaching one
        // proves the type is not known yet.
        for (std::size_t i = slotOf(type, mask);; i = (i + 1) & mask) {
            if (kinds_[i].type == type) return kinds_[i].kind;
            if (!kinds_[i].type) break;
        }
    }
    return learnKind(object);
}

InvariantCheck::Kind InvariantCheck::learnKind(const pf::DisplayObject& object) {
    // Grows before inserting: with 64 slots the 33rd type gives 66 > 64, so the table doubles to
    // 128. Slots depend on the mask, so old entries are placed anew, and place() counts them again
    // from 0.
    if (2 * (kindsKnown_ + 1) > kinds_.size()) {
        std::vector<KindSlot> old = std::move(kinds_);
        kinds_.assign(std::max<std::size_t>(64, 2 * old.size()), KindSlot{});
        kindsKnown_ = 0;
        for (const KindSlot& slot : old) {
            if (slot.type) place(slot);
        }
    }
    const Kind kind{.container = dynamic_cast<const pf::Container*>(&object) != nullptr,
                    .floorHolder = dynamic_cast<const FloorHolder*>(&object) != nullptr};
    place(KindSlot{.type = &typeid(object), .kind = kind});
    return kind;
}

// Needs a free slot and a type not yet in the table; a duplicate would be counted but never found.
void InvariantCheck::place(const KindSlot& slot) {
    const std::size_t mask = kinds_.size() - 1;
    std::size_t i = slotOf(slot.type, mask);
    while (kinds_[i].type) i = (i + 1) & mask;
    kinds_[i] = slot;
    ++kindsKnown_;
}

// Each child names its container as its parent, the tree has no cycle, and the only dungeon
// view in it is the quest's.
bool InvariantCheck::treeConsistent(const pf::DisplayObject& object, int depth, int& floorHolders, std::string& why) {
    // A cycle whose parent links agree passes the test below, so only this limit ends the
    // recursion.
    if (depth > 100) {
        why = "the display tree is deeper than 100 (a cycle?)";
        return false;
    }
    const Kind kind = kindOf(object);
    if (kind.floorHolder) {
        ++floorHolders;
        if (&object != static_cast<const pf::DisplayObject*>(global::floorHolder.get())) {
            why = "a dungeon view that is not the quest's is on the stage";
            return false;
        }
    }
    if (!kind.container) return true;
    // The cast is unchecked; the dynamic_cast made when this type was learnt is what makes it
    // valid.
    const auto& container = static_cast<const pf::Container&>(object);
    for (const auto& child : container.children()) {
        if (!child || child->parent() != &container) {
            why = "a child whose parent is not its container";
            return false;
        }
        if (!treeConsistent(*child, depth + 1, floorHolders, why)) return false;
    }
    return true;
}

int InvariantCheck::fightsRunningTurns() {
    if (const Ptr<Battle>& latest = global::battle_instance) {
        // Without this test the same fight would be added every frame and counted as several.
        const bool known = std::any_of(fights_.begin(), fights_.end(), [&](const auto& fight) { return fight.lock() == latest; });
        if (!known) fights_.push_back(latest);
    }
    std::erase_if(fights_, [](const auto& fight) { return fight.expired(); });
    int running = 0;
    for (const auto& held : fights_) {
        const Ptr<Battle> fight = held.lock();
        if (fight && fight->running() && !fight->battle_over) ++running;
    }
    return running;
}

// A broken rule that lasts is reported again each frame: gold below 0 for 30 frames adds 30 to
// broken_ and uses up all 20 log lines.
void InvariantCheck::afterFrame(Session& session) {
    const long frame = session.framesRun();
    auto at = [frame](const std::string& what) { return what + " at frame " + std::to_string(frame); };
    if (const Ptr<Hero>& hero = global::hero) {
        if (hero->hp < 0 || hero->hp > hero->maxHP) {
            fail(at("hp " + std::to_string(hero->hp) + " outside 0.." + std::to_string(hero->maxHP)));
        }
        if (hero->mp < 0 || hero->mp > hero->maxMP) {
            fail(at("mp " + std::to_string(hero->mp) + " outside 0.." + std::to_string(hero->maxMP)));
        }
    }
    if (global::gold < 0) fail(at("gold " + std::to_string(global::gold)));
    if (global::game_items) {
        for (const auto& table : global::game_items->all_items) {
            for (const auto& item : table) {
                if (item && (item->amount < 0 || item->shop_amount < 0 || item->junk_amount < 0 || item->found < 0)) {
                    fail(at("a negative count of item " + std::to_string(item->_type) + "/" + std::to_string(item->_id)));
                }
            }
        }
    }
    const pf::HandlerGroup quest = pf::frames().currentGroup();
    if (const std::size_t stale = pf::frames().countOutside(quest)) {
        fail(at(std::to_string(stale) + " frame handler(s) of an ended quest still registered"));
    }
    if (const std::size_t stale = pf::tweens().countOutside(quest)) {
        fail(at(std::to_string(stale) + " tween(s) of an ended quest still running"));
    }
    int floorHolders = 0;
    std::string why;
    if (!treeConsistent(session.stage(), 0, floorHolders, why)) fail(at(why));
    // Any view but the quest's already fails the walk, so a count of 2 without that failure means
    // its container lists it twice.
    if (floorHolders > 1) fail(at(std::to_string(floorHolders) + " dungeon views on the stage"));
    if (const int fights = fightsRunningTurns(); fights > 1) fail(at(std::to_string(fights) + " fights running their turns"));
}

}  // namespace app
