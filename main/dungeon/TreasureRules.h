#pragma once
#include <vector>

#include "dungeon/ChestContent.h"

class GameItems;
class GameSpells;

// The chances and contents of treasure, apart from any picture so they can be checked on
// their own. Every draw takes one uniform r in [0, 1) from its caller. A weighted draw
// stands for a list holding each candidate as many times as its weight, in a fixed order,
// and takes the entry at floor(r * length).
class TreasureRules {
public:
    static constexpr int WINGS_FROM_FLOOR = 4;
    static constexpr int EYES_ABOVE_FLOOR = 10;
    static constexpr int EYE_WEIGHT = 10;
    static constexpr int WEIGHT_TOP = 20;  // the weight at home; one less per floor away

    struct Candidate {
        ChestContent content;
        int weight = 0;
    };

    // The map object kind (MapObject's OBJ_*) for r: on the merchant's floor a chest or a bag;
    // before any artifact was ever found the fixed odds; afterwards fewer gems the more were
    // taken on this floor over all quests.
    static int drawKind(double r, int tileset, bool artFound, int gemsTakenHere);
    // A gold bag's gold, more the deeper, to the nearest whole with halves up.
    static int goldAmount(int floor, double r);
    // A stat gem's kind in stat order; each bound is included.
    static int gemKind(double r);
    // Only the maximum HP and MP gems draw their boost; the others add 1 without a draw, so
    // taking one leaves every later draw of the quest where it was.
    static bool boostDraws(int statType);
    // What a gem of the kind adds: 2 to 5 maximum HP, 1 to 3 maximum MP, else 1 (r unread).
    static int gemBoost(int statType, double r);

    // An item chest's candidates: every non-artifact and every unowned spell within 19
    // floors of home, then the Escape Wings pushed in while the pack holds none, from floor 4.
    static std::vector<Candidate> itemCandidates(const GameItems& items, const GameSpells& spells, int floor);
    // An artifact chest's candidates: the artifacts near home, and above floor 10 the eyes
    // the pack does not hold.
    static std::vector<Candidate> artifactCandidates(const GameItems& items, int floor);
    // The weighted pick; an empty content when nothing has weight.
    static ChestContent pick(const std::vector<Candidate>& candidates, double r);

    static ChestContent determineItem(const GameItems& items, const GameSpells& spells, int floor, double r);
    static Ptr<Item> determineArtifact(const GameItems& items, int floor, double r);

private:
    static int weightAt(int rarity, int floor);
    // The draws promise candidates on floors 1 to 100; a floor from a damaged save is kept in.
    static int drawFloor(int floor);
};
