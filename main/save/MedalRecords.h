#pragma once
#include <string_view>

#include "core/GameConstants.h"

// What a medal is called, what earned it and the picture symbol of its icon.
struct MedalRecord {
    int id = 0;
    std::string_view name;
    std::string_view description;
    std::string_view icon;
};

// The record of medal 1..28; an empty record for any other id.
const MedalRecord& medalRecord(int id);
