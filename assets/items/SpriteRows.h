#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pixel/Sprite.h"

namespace assets::items {

// Sprite rows in blocks, so that a long straight stretch or a part several shapes share is
// written once and the rest of each map still reads as a picture.
using Rows = std::vector<std::string>;

// One row standing `times` times.
Rows repeated(std::string_view row, int times);
// Empty rows above a shape, to sit it lower in its cell.
inline Rows blankRows(int count) { return repeated("", count); }
// The blocks one under another, as one sprite.
pixel::Sprite stacked(std::initializer_list<Rows> blocks);

}  // namespace assets::items
