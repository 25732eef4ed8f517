// Item pictures read by shape and stand out from their icon background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/items/ItemPictures.h"

namespace {

using assets::AssetLibrary;
constexpr int CELL = assets::items::ITEM_CELL;
constexpr int WEAPONS = 1, OFFHANDS = 6, RINGS = 8;

int luminance(std::uint32_t argb) {
    return static_cast<int>((((argb >> 16) & 0xFF) * 299 + ((argb >> 8) & 0xFF) * 587 + (argb & 0xFF) * 114) / 1000);
}

// The solid pixels of one item's cell, glows left out.
std::vector<std::pair<int, int>> solidPixels(int row, int id, std::vector<std::uint32_t>* colours = nullptr) {
    const auto sheet = AssetLibrary::instance().bitmapData("allitems");
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) {
            const std::uint32_t p = sheet->getPixel32((id - 1) * CELL + x, row * CELL + y);
            if ((p >> 24) != 0xFF) continue;
            out.emplace_back(x, y);
            if (colours) colours->push_back(p);
        }
    return out;
}

// How far a weapon's point has bent away from where its hilt aims. Weapons lie on the cell's
// diagonal, hilt bottom left: slices across it have x − y fixed, and a slice's centre is the
// mean of x + y over its pixels. The line through the centres of the lower two fifths (hilt
// and the blade's root, straight on every weapon) is carried on to the point.
double bend(int id) {
    std::map<int, std::pair<double, int>> slices;
    for (auto [x, y] : solidPixels(WEAPONS, id)) {
        auto& [sum, count] = slices[x - y];
        sum += x + y;
        ++count;
    }
    std::vector<std::pair<double, double>> centres;
    for (const auto& [along, slice] : slices)
        if (slice.second >= 2) centres.emplace_back(along, slice.first / slice.second);
    const std::size_t root = centres.size() * 2 / 5;
    if (root < 2) return 0;
    // A least-squares line through the root's centres.
    double sa = 0, sc = 0, saa = 0, sac = 0;
    for (std::size_t i = 0; i < root; ++i) {
        const auto [a, c] = centres[i];
        sa += a, sc += c, saa += a * a, sac += a * c;
    }
    const double n = static_cast<double>(root);
    const double slope = (n * sac - sa * sc) / (n * saa - sa * sa);
    const double offset = (sc - slope * sa) / n;
    const auto [tipAlong, tipCentre] = centres.back();
    return std::abs(tipCentre - (offset + slope * tipAlong));
}

}  // namespace

TEST(ItemShapeTest, SabresBendAndStraightSwordsDoNot) {
    struct Case {
        const char* name;
        int id;
        bool curved;
    };
    const Case cases[] = {
        {"Cutlass", 3, true},
        {"Katana", 6, true},
        {"Steel Scimitar", 7, true},
        {"Fire Cutlass", 12, true},
        {"Steel Longsword", 5, false},
        {"Mithril Longsword", 9, false},
        {"Titanium Longsword", 21, false},
    };
    for (const Case& c : cases) {
        if (c.curved) {
            EXPECT_GE(bend(c.id), 2.5) << c.name;
        } else {
            EXPECT_LE(bend(c.id), 1.0) << c.name;
        }
    }
}

// Dark steel and dark rings vanish on the icon background unless some of their pixels catch
// the light: each needs a rim clearly lighter than the background it sits on.
TEST(ItemShapeTest, DarkPiecesCatchTheLightOnTheirBackground) {
    const auto back = AssetLibrary::instance().bitmapData("itembacknormal");
    long sum = 0;
    for (int y = 2; y < 26; ++y)
        for (int x = 2; x < 26; ++x) sum += luminance(back->getPixel32(x, y));
    const int ground = static_cast<int>(sum / (24 * 24));
    struct Case {
        const char* name;
        int row;
        int id;
    };
    const Case cases[] = {{"Hidden Dagger", OFFHANDS, 6}, {"Ninja Knife", OFFHANDS, 11}, {"Obsidian Ring", RINGS, 7},
                          {"Warlock's Ring", RINGS, 16},  {"Titan Ring", RINGS, 17},     {"Assassin Ring", RINGS, 19}};
    for (const Case& c : cases) {
        std::vector<std::uint32_t> colours;
        solidPixels(c.row, c.id, &colours);
        const auto lit =
            std::count_if(colours.begin(), colours.end(), [&](std::uint32_t p) { return luminance(p) >= ground + 60; });
        EXPECT_GE(lit, 14) << c.name << " against a ground of " << ground;
    }
}
