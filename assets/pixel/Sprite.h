#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace assets::pixel {

class Palette;

// A picture written as rows of characters so that art reads as a map in the source:
// '.' is transparent, every other character a key of the palette it is drawn with.
// Rows may differ in length; short rows are padded with '.' to the longest.
class Sprite {
public:
    static constexpr char CLEAR = '.';

    Sprite() = default;
    Sprite(std::initializer_list<std::string_view> rows);
    explicit Sprite(std::vector<std::string> rows);

    int width() const { return width_; }
    int height() const { return static_cast<int>(rows_.size()); }
    // The key at a point; '.' outside the sprite.
    char at(int x, int y) const;

    // Left and right swapped.
    Sprite mirrored() const;
    // Top and bottom swapped.
    Sprite flipped() const;
    // Each row followed by its own mirror image: symmetric things are drawn by their left half.
    Sprite symmetric() const;
    // Every `from` key turned into `to`.
    Sprite replaced(char from, char to) const;
    // Keys used by the sprite that the palette lacks, each once, in order of first use.
    std::string unknownKeys(const Palette& palette) const;

private:
    std::vector<std::string> rows_;
    int width_ = 0;
};

}  // namespace assets::pixel
