#pragma once
#include <memory>

#include "assets/MapCell.h"
#include "dungeon/ChestContent.h"
#include "dungeon/MapObject.h"
#include "platform/FrameToken.h"
#include "platform/TextField.h"

class GameItems;

// A treasure on its cell: an item chest, a gold bag, a stat gem or an artifact chest. It draws
// its kind and content when made; the hero's stepping calls activateObject instead of entering
// its cell, and the opening then plays tick by tick and grants the content at its end.
//
// Two kinds of per-frame handler, with two owners:
// - the gem's bob (and its slide onto the hero) belongs to the floor: it is keyed by the
//   treasure and does not keep it alive, so dropping the floor stops it;
// - an opening (chest, artifact chest, bag) and the rising boost text belong to the quest:
//   they keep the treasure alive until they end, and grant only into the quest they were
//   started in. A reset that replaces the quest's catalogue stops them without a grant.
// Each opening freezes the hero under the treasure's own hold and releases only that one.
class Treasure : public MapObject {
public:
    static constexpr int CELL = assets::MAP_CELL;
    static constexpr int OPEN_CELL = 4;
    static constexpr int FRONT_CELL = 5;
    static constexpr int GLOW_CELL = 32;
    static constexpr int SLIDE_FRAMES = 15;
    static constexpr int GRANT_TICK = 45;  // a chest's grant
    static constexpr int BAG_GRANT_TICK = 16;
    static constexpr int BOOST_FRAMES = 30;

    int gold_contained = 0;
    Ptr<pf::Bitmap> gold_bag;
    Ptr<pf::Bitmap> artifact_chest;
    Ptr<pf::Bitmap> artifact_chest_front;
    int movement_timer = 0;
    bool activated = false;
    int stat_type = 0;
    int update_timer = 0;
    int frame = 0;
    ChestContent _item;
    Ptr<pf::Bitmap> chest;
    Ptr<pf::Bitmap> chest_front;
    Ptr<pf::Bitmap> stat_gem;
    Ptr<pf::Container> item_graphic;
    Ptr<pf::Bitmap> sparkles;
    Ptr<pf::TextField> stat_text;

    // For the 0-based cell: draws the kind and builds its pictures and content.
    Treasure(int column, int row);
    ~Treasure() override;

    // The hero tries to step onto the cell.
    void activateObject();

    // A continued quest lays the saved state over a fresh object: for a gem stat_type first,
    // then setType, then statUpdating (or the saved gold for a bag), last loadActivated when done.
    void setType(int kind);
    void statUpdating();
    void loadActivated() override;

    ChestContent determineItem() const;
    Ptr<Item> determineArtifact() const;
    void determineStatGem();
    void statBoost(int amount);

    void updateChest();
    void updateArtifactChest();
    void updateGoldBag();
    void updateGem();
    void updateStatBoost();

    // What the tests and the gallery look at.
    bool bobbing() const;
    bool opening() const;
    // The picture the kind shows on the map (chest, bag, gem or artifact chest).
    Ptr<pf::Bitmap> mapPicture() const;

private:
    void build(bool drawGemKind);
    void startOpening(int sound, void (Treasure::*tick)());
    void stopOpening();
    // False once the quest the opening began in has ended; the opening then stops ungranted.
    bool sameQuest();
    void tickChest(bool artifact);
    void bringOutFind(bool artifact);
    void grantChest(bool artifact);
    void takeGem();
    int applyGemBoost();
    void releaseHero();
    void leaveStatusPanel();
    static void showCell(pf::Bitmap& picture, int cell, int row = 0, int size = CELL);

    std::weak_ptr<GameItems> quest_;
    Ptr<pf::DisplayObject> gemHolder_;  // where the sliding gem was moved to
    pf::FrameToken bob_;                // the gem's bobbing, keyed by the treasure; it goes with the treasure
};
