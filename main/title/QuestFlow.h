#pragma once
#include "battle/QuestEnd.h"
#include "dungeon/QuestEvents.h"

// The quest run from above the map: it answers what the hero, the dungeon view and the
// treasures report (QuestEvents) with the windows, the fight and the store, and takes a lost
// fight's quest back to the title (QuestEnd). Each answer keeps the order of its effects, as a
// seeded run replays them frame for frame. Every window call waits for the in-quest layer
// (questLayer()); the store's steps run with or without it.
class QuestFlow final : public QuestEvents, public QuestEnd {
public:
    // Sets the one flow as both listeners, for the game's lifetime; uninstall clears them.
    static void install();
    static void uninstall();

    // ---- QuestEvents ----
    void mapPressed() override;
    void walkTapped() override;
    void statusObjectChanged() override;
    void goldGained() override;
    void mpGained() override;
    bool messageShown() const override;
    void merchantReached() override;
    // Nothing the options menu offers may run under a fight, and no gear is changed in one: the
    // menu closes and the fight's start is kept for a quit before the fight begins; the
    // "You found:" pop-up and any open item screens close after.
    void fightDue(const Ptr<Monster>& monster) override;
    void stairsReached() override;
    // The quest leaves the floor: the old one taken off, the gem counts written, the next floor
    // built in the quest layers' old place on the stage, the store flushed.
    void floorDue() override;
    // The depth medals, the merchant's stock or the final boss's talk, the floors-descended
    // count and the arrival's snapshot.
    void floorReached() override;
    Ptr<pf::Container> findIcon(const ChestContent& content) override;
    void findGranted(const ChestContent& content) override;
    void gemTaken(bool meter) override;

    // ---- QuestEnd ----
    bool canFade() const override;
    bool startFade(int frames) override;
    bool fading() const override;
    void questLeft() override;
};
