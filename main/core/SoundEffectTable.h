#pragma once
#include <span>

struct SoundEffect {
    int id;
    const char* sound;  // the asset library's sound symbol
};

// Every effect id in id order.
std::span<const SoundEffect> soundEffectTable();
// The record of an effect id, or nullptr for an id outside the table.
const SoundEffect* findSoundEffect(int id);
