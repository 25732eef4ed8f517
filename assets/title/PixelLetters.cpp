/*
 * Measures and draws text in a small built-in pixel font. Both public functions look characters up
 * in the same table and advance by the same rule, so a caller can centre text by measuring it
 * first and then drawing it at the computed position. A change to the spacing in one has to be
 * made in the other, or centred labels drift.
 */
#include <array>
#include <string_view>

#include "assets/title/TitlePictures.h"

namespace assets::title {

namespace {

// The rows of one glyph must have equal length, because the width is read from the first row and
// then used to index the others. Widths differ between glyphs: 'I' and '1' take three columns, the
// rest five.
struct Glyph {
    char letter;
    std::array<std::string_view, LETTER_HEIGHT> rows;
};

// clang-format off
constexpr std::array<Glyph, 36> GLYPHS = {{
    {.letter = 'A', .rows = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {.letter = 'B', .rows = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {.letter = 'C', .rows = {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {.letter = 'D', .rows = {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {.letter = 'E', .rows = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {.letter = 'F', .rows = {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {.letter = 'G', .rows = {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {.letter = 'H', .rows = {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {.letter = 'I', .rows = {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {.letter = 'J', .rows = {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {.letter = 'K', .rows = {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {.letter = 'L', .rows = {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {.letter = 'M', .rows = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {.letter = 'N', .rows = {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {.letter = 'O', .rows = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {.letter = 'P', .rows = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {.letter = 'Q', .rows = {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {.letter = 'R', .rows = {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {.letter = 'S', .rows = {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {.letter = 'T', .rows = {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {.letter = 'U', .rows = {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {.letter = 'V', .rows = {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {.letter = 'W', .rows = {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {.letter = 'X', .rows = {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {.letter = 'Y', .rows = {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {.letter = 'Z', .rows = {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {.letter = '0', .rows = {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {.letter = '1', .rows = {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {.letter = '2', .rows = {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {.letter = '3', .rows = {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {.letter = '4', .rows = {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {.letter = '5', .rows = {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {.letter = '6', .rows = {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {.letter = '7', .rows = {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {.letter = '8', .rows = {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {.letter = '9', .rows = {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
}};
// clang-format on

constexpr int SPACE_WIDTH = 3;

// Searches the table in order and returns a pointer into it, which stays valid for the whole run.
// The match is exact, so lower-case letters, spaces and punctuation give null, which both callers
// treat as a blank.
const Glyph* glyphFor(char c) {
    for (const Glyph& glyph : GLYPHS)
        if (glyph.letter == c) return &glyph;
    return nullptr;
}

}  // namespace

// The result is in canvas pixels, and an empty text gives 0. For "A1" at scale 2 it is (5 + 1 + 3)
// * 2 = 18.
int lettersWidth(const std::string& text, int scale) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* glyph = glyphFor(text[i]);
        width += (glyph ? static_cast<int>(glyph->rows[0].size()) : SPACE_WIDTH) * scale;
        // The gap of one scaled column goes between characters, not after the last; a trailing gap
        // would push centred text to the left.
        if (i + 1 < text.size()) width += scale;
    }
    return width;
}

// Here x and y are the top-left corner of the first character. The return value is the distance
// the pen moved, equal to lettersWidth for the same text and scale, so a caller can go on from
// there.
int drawLetters(pixel::Canvas& canvas, const std::string& text, int x, int y, int scale, pixel::Argb color) {
    int pen = x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* glyph = glyphFor(text[i]);
        const int width = glyph ? static_cast<int>(glyph->rows[0].size()) : SPACE_WIDTH;
        // A character without a glyph paints nothing, but the pen still moves past it by the
        // blank's width.
        if (glyph)
            for (int row = 0; row < LETTER_HEIGHT; ++row)
                for (int column = 0; column < width; ++column)
                    if (glyph->rows[row][column] == '#')
                        canvas.fillRect(pen + column * scale, y + row * scale, scale, scale, color);
        pen += width * scale;
        if (i + 1 < text.size()) pen += scale;
    }
    return pen - x;
}

}  // namespace assets::title
