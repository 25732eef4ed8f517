#pragma once
#include <string>

// What the merchant says: his greeting on each floor where he keeps shop, and his words as
// the final boss on floor 100.
namespace DialogueLines {

// The greeting of a merchant floor (floor 1 and every floor ending in 9); empty elsewhere.
const std::string& merchantLine(int floor);

// The final boss's words in the order they come: on arrival, his challenge, his defeat, the
// reward (only on the first win) and the farewell that leads to the escape.
extern const std::string FINAL_BOSS_ARRIVAL;
extern const std::string FINAL_BOSS_CHALLENGE;
extern const std::string FINAL_BOSS_DEFEAT;
extern const std::string FINAL_BOSS_REWARD;
extern const std::string FINAL_BOSS_FAREWELL;

// The joke contents the status panel gives a chest on the merchant's floor.
inline constexpr int SHOP_TREASURE_LINES = 10;
const std::string& shopTreasureLine(int k);

}  // namespace DialogueLines
