#pragma once

// Stand-in for the save service: quest snapshot, restore and reset, holding only what start-up needs.
class SaveData {
public:
    SaveData();
};
