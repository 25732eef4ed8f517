#pragma once
#include <cstdint>
#include <string>

#include "assets/AssetLibrary.h"
#include "dungeon/TilesetData.h"

namespace dungeontest {

// A grid written as the layout files write one: '.' floor, '#' wall, '[' ']' 'I' the wall
// faces, '@' start, '>' stairs, 'm' monster, '$' treasure, 'S' the stall, 'B' the final boss.
// wallsOnly keeps the wall codes; otherwise the object codes.
inline TilesetData::Grid gridOf(const char (&rows)[11][12], bool wallsOnly) {
    TilesetData::Grid grid{};
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 11; ++c) {
            int wall = 0, object = 0;
            TilesetData::readCell(rows[r][c], wall, object);
            grid[r][c] = wallsOnly ? wall : object;
        }
    return grid;
}

// Replaces a symbol of the asset library with one flat colour, so a test can tell the pieces
// apart in a built picture.
inline void paintSymbol(const std::string& name, std::uint32_t argb, int width = 35, int height = 35) {
    assets::AssetLibrary::instance().registerBitmap(name,
                                                    [=] { return std::make_shared<pf::BitmapData>(width, height, true, argb); });
}

}  // namespace dungeontest
