/*
 * Holds a character picture as a rectangle of rows. The transforms copy the rows, edit the copy
 * and hand it to the vector constructor, which works out the width again, so the source sprite
 * stays unchanged.
 */
#include "assets/pixel/Sprite.h"

#include <algorithm>

#include "assets/pixel/Palette.h"

namespace assets::pixel {

Sprite::Sprite(std::initializer_list<std::string_view> rows) : Sprite(std::vector<std::string>(rows.begin(), rows.end())) {}

Sprite::Sprite(std::vector<std::string> rows) : rows_(std::move(rows)) {
    for (const auto& row : rows_) width_ = std::max(width_, static_cast<int>(row.size()));
    // Equal row lengths let at() check x against the one stored width and then index whichever row
    // it needs.
    for (auto& row : rows_) row.resize(static_cast<std::size_t>(width_), CLEAR);
}

char Sprite::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height()) return CLEAR;
    return rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

Sprite Sprite::mirrored() const {
    auto rows = rows_;
    for (auto& row : rows) std::reverse(row.begin(), row.end());
    return Sprite(std::move(rows));
}

Sprite Sprite::flipped() const { return Sprite(std::vector<std::string>(rows_.rbegin(), rows_.rend())); }

Sprite Sprite::symmetric() const {
    auto rows = rows_;
    // The last column is doubled too, so the new width is even: "#a." becomes "#a..a#".
    for (auto& row : rows) row += std::string(row.rbegin(), row.rend());
    return Sprite(std::move(rows));
}

Sprite Sprite::replaced(char from, char to) const {
    auto rows = rows_;
    for (auto& row : rows) std::replace(row.begin(), row.end(), from, to);
    return Sprite(std::move(rows));
}

std::string Sprite::unknownKeys(const Palette& palette) const {
    std::string unknown;
    for (const auto& row : rows_)
        for (char key : row)
            if (key != CLEAR && !palette.has(key) && unknown.find(key) == std::string::npos) unknown += key;
    return unknown;
}

}  // namespace assets::pixel
