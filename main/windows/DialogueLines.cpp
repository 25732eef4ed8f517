/*
 * Holds the merchant's fixed texts and looks them up by floor or by index. Both lookups hand out
 * references to strings that last until the program ends, and answer a number that has no line
 * with an empty string instead of failing.
 */
#include "windows/DialogueLines.h"

#include <array>

namespace DialogueLines {

namespace {

// merchantLine compares the floor for equality, so the table's order carries no meaning.
struct MerchantLine {
    int floor;
    std::string line;
};

// clang-format off
// One greeting per merchant floor. The hints in them are the game's own rules.
const MerchantLine MERCHANT_LINES[] = {
    {.floor = 1, .line = "A newcomer! You look far too weak to get very deep, so find the Escape Wings: they turn up in chests after floor 4. Until then, do buy something."},
    {.floor = 9, .line = "The Escape Wings take your artifacts and stat gems home with you. Ordinary gear stays in the cave for good, and between us, it isn't much to miss."},
    {.floor = 19, .line = "You again! After an escape you may begin a new quest at any shop you've visited. Starting deep with few artifacts, though, makes for a short quest."},
    {.floor = 29, .line = "So you can fight after all. The next floors bite back, so stock up on healing potions while I'm in a generous mood."},
    {.floor = 39, .line = "Ha! Such confidence. Do remember that potions work in the middle of a battle too."},
    {.floor = 49, .line = "Halfway already. I wouldn't count on the other half."},
    {.floor = 59, .line = "Any trouble so far? No? Give it time. Supplies, then?"},
    {.floor = 69, .line = "How do you like the catacombs? Very close now, aren't we? Only thirty floors to go."},
    {.floor = 79, .line = "I may have underestimated you. A little. Prepare well: the last twenty floors are not polite."},
    {.floor = 89, .line = "You're lucky to have come this far. Luck does run out, you know."},
    {.floor = 99, .line = "..."},
};
// clang-format on

const std::array<std::string, SHOP_TREASURE_LINES> SHOP_TREASURE = {
    "Contains a single left sock", "Contains half a sandwich", "Contains a very ordinary rock", "Contains an unpaid IOU",
    "Contains three bent nails",   "Contains a rude letter",   "Contains dust, mostly",         "Contains a map of this room",
    "Contains a tired old spoon",  "Contains nothing of note",
};

}  // namespace

// Walks the table until a floor matches exactly: 19 stops at the third entry, while 20 matches
// nothing and gets the empty string. If a floor were listed twice, the first entry would win.
const std::string& merchantLine(int floor) {
    // Static because a reference to it is returned; an ordinary local would be gone before the
    // caller read it.
    static const std::string none;
    for (const MerchantLine& entry : MERCHANT_LINES)
        if (entry.floor == floor) return entry.line;
    return none;
}

// A const at namespace scope is normally private to its source file. The extern declarations in
// the included header are what let other files link to these five.
const std::string FINAL_BOSS_ARRIVAL = "What?! You came all the way down here? To me?";
const std::string FINAL_BOSS_CHALLENGE = "I'm tired of this. Well then, come here and fight me!";
const std::string FINAL_BOSS_DEFEAT = "Impossible... beaten by a customer?";
const std::string FINAL_BOSS_REWARD = "You acquired the Blade of the Chosen!";
const std::string FINAL_BOSS_FAREWELL =
    "Congratulations, you have conquered the cave of Hundred Deep! Click OK to return to the surface with all of your artifacts.";

const std::string& shopTreasureLine(int k) {
    static const std::string none;
    // Both ends are tested before the cast, since a negative k would become a huge index. Valid
    // values are 0 to 9.
    return k >= 0 && k < SHOP_TREASURE_LINES ? SHOP_TREASURE[static_cast<std::size_t>(k)] : none;
}

}  // namespace DialogueLines
