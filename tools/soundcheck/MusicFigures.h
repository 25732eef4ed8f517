#pragma once

namespace assets {
class AssetLibrary;
}

// The arrangement and balance figures of every track and of the fight effects, printed as a
// table; returns how many miss their targets.
int reportMusicFigures(assets::AssetLibrary& library);
