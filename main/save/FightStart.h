#pragma once
#include <vector>

// What a fight can change of the quest snapshot: HP, MP, the gold and the pack's counts, as
// they stood when the fight began. A quit in mid-fight puts them back before the snapshot is
// written, so the continued quest starts the same fight again from where it began.
class FightStart {
public:
    // Taken where the fight starts; nothing without a hero and a catalogue.
    void keep();
    // Puts the values kept back; nothing when none were kept.
    void restore() const;

private:
    bool kept_ = false;
    int hp_ = 0;
    int mp_ = 0;
    int gold_ = 0;
    std::vector<int> amounts_;  // every item of the catalogue, table by table
};
