/*
 * Reads the game's globals and the display tree to tell how a run went and to reduce its state to
 * one 64-bit number. The probe learns of quests and fights by comparing each frame with the one
 * before, so afterFrame has to run once per frame for its tallies to hold. A report joins those
 * tallies with the values of the moment and a fresh digest. The digest is one running hash over a
 * fixed sequence of values, so two digests can be compared only when both were built from the same
 * sequence.
 */
#include "app/RunProbe.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "core/GameItems.h"
#include "core/Item.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/MapObject.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "windows/WindowClass.h"

namespace app {
namespace {

// FNV-1a over the bytes of each value fed in.
class Hasher {
public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 0x100000001b3ull;
        }
    }
    // Widening to 64 bits first makes a bool, an int and a long of equal value hash alike. The
    // bytes go in as they lie in memory, so the result also depends on the machine's byte order.
    void number(std::int64_t value) { bytes(&value, sizeof value); }
    void real(double value) {
        if (value == 0) value = 0;  // -0 and 0 alike
        bytes(&value, sizeof value);
    }
    void text(const std::string& value) {
        // The length goes first to keep neighbouring strings apart: "ab" then "c" feeds 2, ab, 1,
        // c, while "a" then "bc" feeds 1, a, 2, bc.
        number(static_cast<std::int64_t>(value.size()));
        bytes(value.data(), value.size());
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void hashStoreValue(Hasher& h, const pf::StoreValue& value) {
    // The kind goes in ahead of the value, so false, integer 0 and an unset value, which adds
    // nothing more, still hash differently.
    h.number(static_cast<int>(value.kind()));
    switch (value.kind()) {
        case pf::StoreValue::Kind::Unset: break;
        case pf::StoreValue::Kind::Bool: h.number(value.asBool()); break;
        case pf::StoreValue::Kind::Int: h.number(value.asInt()); break;
        case pf::StoreValue::Kind::Real: h.real(value.asReal()); break;
        case pf::StoreValue::Kind::Array:
            h.number(static_cast<std::int64_t>(value.size()));
            for (const auto& item : value.items()) hashStoreValue(h, item);
            break;
    }
}

void hashTree(Hasher& h, const pf::DisplayObject& object) {
    h.real(object.x);
    h.real(object.y);
    h.real(object.scaleX);
    h.real(object.scaleY);
    h.real(object.alpha);
    h.number(object.visible);
    if (const auto* text = dynamic_cast<const pf::TextField*>(&object)) h.text(text->text());
    if (const auto* container = dynamic_cast<const pf::Container*>(&object)) {
        // The child count marks where each subtree ends, so the same objects nested in another way
        // give another hash. A null child is counted but adds nothing else.
        h.number(static_cast<std::int64_t>(container->numChildren()));
        for (const auto& child : container->children()) {
            if (child) hashTree(h, *child);
        }
    }
}

void hashHero(Hasher& h, const Hero& hero) {
    for (int value : {hero.hp, hero.mp, hero.att, hero.def, hero.intel, hero.agi, hero.maxHP, hero.maxMP}) h.number(value);
    for (Element e : ELEMENTS) h.number(hero.elemAtt[e]);
    for (Element e : ELEMENTS) h.number(hero.elemDef[e]);
    for (int value :
         {hero.grid_x, hero.grid_y, hero.facing, hero.walk.stepFacing(), hero.walk.stepFrameIndex(), hero.stair_timer})
        h.number(value);
    for (const auto& item : hero.all_equipment) {
        // An empty slot still feeds two numbers, so moving an item from one slot to another
        // changes the hash.
        h.number(item ? item->_type : -1);
        h.number(item ? item->_id : -1);
    }
}

int medalsEarned() {
    if (!global::saveData) return 0;
    const pf::StoreValue medals = global::saveData->get("medals");
    int earned = 0;
    // Ids start at 1, so entry 0 is never counted. A shorter list ends the loop early: with 10
    // entries, ids 1 to 9 are looked at.
    for (std::size_t id = 1; id <= 28 && id < medals.size(); ++id) {
        const pf::StoreValue& entry = medals.at(id);
        if (entry.isBool() && entry.asBool()) ++earned;
    }
    return earned;
}

}  // namespace

bool questShowing() {
    // Existing is not enough: both objects must also have a parent, that is, be attached to a
    // display container.
    return global::floorHolder && global::floorHolder->parent() && global::windows && global::windows->parent();
}

// The three flags hold what the last afterFrame saw, and the numbers are totals since the probe
// was made. Only errors changes between frames, whenever a line is logged.
struct RunProbe::Counts {
    std::atomic<long> errors{0};
    bool inQuest = false;
    bool inFight = false;
    bool fallen = false;
    int deepest = 0;
    int started = 0;
    int ended = 0;
    int won = 0;
    int lost = 0;
};

RunProbe::RunProbe() : counts_(std::make_shared<Counts>()) {
    // Every line the game logs reports a problem; the probe counts them and still lets the
    // player's log have them.
    std::weak_ptr<Counts> counts = counts_;
    // The sink holds a weak pointer, so it does not keep the counts alive, and a line that reaches
    // it after they are gone is still printed.
    pf::setLogSink([counts](const std::string& line) {
        if (auto c = counts.lock()) ++c->errors;
        std::fprintf(stderr, "%s\n", line.c_str());
    });
}

RunProbe::~RunProbe() { pf::setLogSink(nullptr); }

long RunProbe::errors() const { return counts_->errors; }

void RunProbe::afterFrame() {
    Counts& c = *counts_;
    const bool inQuest = questShowing();
    // Only a change since the last call counts. A quest that ends and is followed by another
    // between two calls shows no gap and goes on as the same one.
    if (inQuest && !c.inQuest) ++c.started;
    if (!inQuest && c.inQuest) ++c.ended;
    c.inQuest = inQuest;
    if (inQuest && global::current_floor > c.deepest) c.deepest = global::current_floor;

    const bool fallen = inQuest && global::game_over;
    if (fallen && !c.fallen) ++c.lost;
    const bool inFight = inQuest && global::battle;
    // A lost fight lasts until its game over takes the quest down, and then the hero has
    // fallen no more: what ends after a fall is no win.
    if (!inFight && c.inFight && !fallen && !c.fallen) ++c.won;
    // Stored after the test for a win, which needs the previous frame's value. Say a frame has
    // both battle and game over set: lost goes up. On the next the quest is gone, so fallen is
    // false, but c.fallen is still true and no win is counted.
    c.fallen = fallen;
    c.inFight = inFight;
}

RunReport RunProbe::report(const pf::Stage& stage, long frames, std::uint64_t draws) const {
    RunReport r;
    r.frames = frames;
    r.floor = global::current_floor;
    r.deepestFloor = counts_->deepest;
    // With no hero, hp and mp stay 0 in the report.
    if (global::hero) {
        r.hp = global::hero->hp;
        r.mp = global::hero->mp;
    }
    r.gold = global::gold;
    r.fightsWon = counts_->won;
    r.fightsLost = counts_->lost;
    r.medals = medalsEarned();
    r.questsStarted = counts_->started;
    r.questsEnded = counts_->ended;
    r.errors = counts_->errors;
    r.digest = stateDigest(stage, frames, draws);
    return r;
}

// Adding, removing or reordering a value here changes every digest, so digests noted before such a
// change no longer match those made after it.
std::uint64_t stateDigest(const pf::Stage& stage, long frames, std::uint64_t draws) {
    Hasher h;
    h.number(frames);
    h.number(static_cast<std::int64_t>(draws));
    for (int value : {global::current_floor, global::current_tileset, global::gold, global::frameCount}) h.number(value);
    for (bool flag : {global::battle, global::stop_movement, global::casting, global::game_over, global::paused,
                      global::endingQuest, global::fade_mid_point, global::art_found}) {
        h.number(flag);
    }
    for (int bonus : global::stat_bonuses) h.number(bonus);
    for (const auto& [floor, count] : global::statgemsfound) {
        h.number(floor);
        h.number(count);
    }
    for (const auto& [layout, used] : global::used_tilesets) {
        h.number(layout);
        h.number(used);
    }
    h.number(questShowing());
    if (global::hero) hashHero(h, *global::hero);
    if (global::game_items) {
        for (const auto& table : global::game_items->all_items) {
            for (const auto& item : table) {
                if (!item) continue;
                for (int count : {item->amount, item->shop_amount, item->junk_amount, item->found}) h.number(count);
            }
        }
    }
    for (const auto& column : global::floor_objects) {
        for (const auto& cell : column) {
            const auto* object = dynamic_cast<const MapObject*>(cell.get());
            // A cell that is empty or holds something other than a MapObject feeds -2 and 0 rather
            // than being skipped, so every cell keeps its place in the sequence and an object's
            // position counts.
            h.number(object ? object->_type : -2);
            h.number(object ? object->gone : 0);
        }
    }
    if (global::saveData) {
        for (const auto& key : global::saveData->keys()) {
            h.text(key);
            hashStoreValue(h, global::saveData->get(key));
        }
    }
    hashTree(h, stage);
    return h.value();
}

std::string digestText(std::uint64_t digest) {
    // Sixteen hex digits and the terminator. Leading zeros are kept, so 255 becomes
    // 00000000000000ff and the text has the same length for any digest.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, digest);
    return text;
}

std::string reportJson(const RunReport& r) {
    // At their longest, ten ints of 11 characters, two longs of 20 and the digest's 16 come to
    // 166, which leaves ample room for the names. A new field has to fit as well, since snprintf
    // cuts off what does not and the JSON would lose its end.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer,
                  "{\"frames\": %ld, \"floor\": %d, \"deepest_floor\": %d, \"hp\": %d, \"mp\": %d, \"gold\": %d, "
                  "\"fights_won\": %d, \"fights_lost\": %d, \"medals\": %d, \"quests_started\": %d, "
                  "\"quests_ended\": %d, \"errors\": %ld, \"digest\": \"%s\"}\n",
                  r.frames, r.floor, r.deepestFloor, r.hp, r.mp, r.gold, r.fightsWon, r.fightsLost, r.medals, r.questsStarted,
                  r.questsEnded, r.errors, digestText(r.digest).c_str());
    return buffer;
}

}  // namespace app
