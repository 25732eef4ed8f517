#pragma once
#include "platform/Container.h"
#include "platform/Ptr.h"

struct ChestContent;
class Monster;

// What the map tells the quest above it: the hero, the dungeon view and the treasures report
// here what a tap, a step or a find brought about, and the layer above answers with its windows,
// the fight and the store. The title sets the one listener when the game starts; until then (a
// test's bare map) nothing is told and nothing follows. Walk::Listener is the same pattern one
// level down.
class QuestEvents {
public:
    // The listener set, or nullptr.
    static QuestEvents* current();
    static void set(QuestEvents* events);

    // ---- Taps on the map ----
    // A press on a cell the hero may walk to; the status panel gives way to the map.
    virtual void mapPressed() = 0;
    // The tap that starts a walk; a "You found:" pop-up still open goes.
    virtual void walkTapped() = 0;
    // The object the status panel shows (global::statusObject) changed.
    virtual void statusObjectChanged() = 0;

    // ---- The hero ----
    // Gold was added to the purse.
    virtual void goldGained() = 0;
    // MP was added to the hero's.
    virtual void mpGained() = 0;
    // A "You found:" message stands on the layer: the cell underfoot waits for it.
    virtual bool messageShown() const = 0;
    // The hero stepped against the merchant's stall.
    virtual void merchantReached() = 0;
    // The hero stands on a live monster's cell: the whole fight's start. Told on every standing
    // frame until the answer starts the fight (which then holds the cell's triggers back).
    virtual void fightDue(const Ptr<Monster>& monster) = 0;
    // The hero stands on the stairs: the whole descent's start (Hero::startDescent and after).
    virtual void stairsReached() = 0;
    // The descent's frame under the full curtain: the floor left, the next one built and shown.
    virtual void floorDue() = 0;
    // The descent's last frame, the curtain gone: what arriving on the new floor starts.
    virtual void floorReached() = 0;

    // ---- Treasure ----
    // The picture of a find, as the windows show it, for a chest to raise on the map.
    virtual Ptr<pf::Container> findIcon(const ChestContent& content) = 0;
    // A chest's find was added to the pack.
    virtual void findGranted(const ChestContent& content) = 0;
    // A stat gem raised one of the hero's values; `meter` when it was HP or MP.
    virtual void gemTaken(bool meter) = 0;

protected:
    ~QuestEvents() = default;
};
