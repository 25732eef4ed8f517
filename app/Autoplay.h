#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/BotMap.h"
#include "platform/Geometry.h"

struct Item;
class ItemScroller;
class MapObject;

namespace pf {
class DisplayObject;
class Stage;
}  // namespace pf

namespace app {

class Session;

// A player bot that plays only through the game's own input: taps and holds at stage points,
// as a person's finger would land them. It reads the registry only to choose what to do next.
// On the title it enters the deepest starting floor on offer. In a quest it opens the treasure
// it can reach, fights what blocks its way or pays for itself and walks around what would cost
// too much, drinks potions and casts heals when low, strikes with its spells, puts on better
// gear through the equipment screen, buys from the merchant, takes the stairs, and flies out
// on the Escape Wings when the quest looks lost; after a game over or an escape it taps its
// way into the next quest.
class Autoplay {
public:
    // Input for the frame about to run.
    void beforeFrame(Session& session);

private:
    // ---- Taps (Autoplay.cpp) ----
    bool tapObject(pf::Stage& stage, const pf::DisplayObject& object);
    void tapAt(pf::Stage& stage, pf::Point point);
    // Presses on the object now and lets go after the given frames.
    bool holdObject(pf::Stage& stage, const pf::DisplayObject& object, int frames);
    // The stage point where a tap reaches the object, when one does.
    std::optional<pf::Point> hitPoint(pf::Stage& stage, const pf::DisplayObject& object) const;

    // ---- The title and the map (Autoplay.cpp) ----
    void onTitle(pf::Stage& stage);
    bool answerWindows(pf::Stage& stage);
    bool zoomOut(pf::Stage& stage);
    bool walkOn(pf::Stage& stage);
    double fightCost(const MapObject& monster) const;
    // The stage point of a floor cell's middle, when a tap there reaches the map.
    std::optional<pf::Point> cellOnScreen(pf::Stage& stage, BotMap::Cell cell) const;
    bool tapAlong(pf::Stage& stage, const BotMap& map, BotMap::Cell goal);
    void noteFloor();

    // ---- Potions, spells, gear, the merchant and the wings (AutoplayScreens.cpp) ----
    bool drinkIfLow(pf::Stage& stage);
    bool castHealIfLow(pf::Stage& stage);
    bool strike(pf::Stage& stage);
    bool castSpell(pf::Stage& stage, int id);
    // HP that the heals owned could give back with the MP at hand.
    std::int64_t healingByMagic() const;
    bool questLooksLost() const;
    bool openPack(pf::Stage& stage);
    bool handlePack(pf::Stage& stage);
    bool handleShop(pf::Stage& stage);
    bool handleWingsPrompt(pf::Stage& stage);
    // Selects the item in the list with a first tap and uses it with a second, scrolling
    // the list to it first; false when it is not listed.
    bool pickFromList(pf::Stage& stage, ItemScroller& list, const std::shared_ptr<Item>& item, bool& used);

    int wait_ = 0;        // frames until the next action
    int holdFrames_ = 0;  // frames until a held press is let go
    pf::Point holdPoint_{};
    long lastFloorSeen_ = -1;
    long floorActions_ = 0;     // actions on this floor
    int screenActions_ = 0;     // taps spent on the open window
    bool shopVisited_ = false;  // the merchant was seen on this floor
    bool escaping_ = false;
    bool zoomed_ = false;
    int packCooldown_ = 0;  // actions before the pack is opened again after a fruitless look
    BotMap::Cell lastHeroCell_{-1, -1};
    std::map<int, int> goalTries_;  // by cell: taps toward it that moved the hero nowhere
};

}  // namespace app
