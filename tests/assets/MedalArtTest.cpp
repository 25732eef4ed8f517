// Medal icons whose emblems read at the size they are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/title/TitlePictures.h"

namespace {

using assets::title::MEDAL_SIZE;

double luminance(std::uint32_t argb) {
    return (((argb >> 16) & 0xFF) * 299 + ((argb >> 8) & 0xFF) * 587 + (argb & 0xFF) * 114) / 1000.0;
}

// Seen from a little way off, each pixel blends with its neighbours: fine stripes melt into
// one tone while solid shapes keep theirs. The spread of tones left over the emblem's pixels
// says how well its shapes read.
double emblemSpread(int id) {
    const auto medal = assets::title::drawMedal(id);
    const auto emblem = assets::title::drawMedalEmblem(id);
    double sum = 0, squares = 0;
    int count = 0;
    for (int y = 1; y < MEDAL_SIZE - 1; ++y)
        for (int x = 1; x < MEDAL_SIZE - 1; ++x) {
            if ((emblem->getPixel32(x, y) >> 24) != 0xFF) continue;
            double seen = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) seen += luminance(medal->getPixel32(x + dx, y + dy)) / 9;
            sum += seen;
            squares += seen * seen;
            ++count;
        }
    if (count == 0) return 0;
    const double mean = sum / count;
    return std::sqrt(std::max(0.0, squares / count - mean * mean));
}

constexpr int FIRST_EYE_MEDAL = 1, LAST_EYE_MEDAL = 10;
constexpr int FIRST_DEPTH_MEDAL = 14, LAST_DEPTH_MEDAL = 18;

}  // namespace

// The stairs of the depth medals (floors 20 to 100) read at least as well as the least clear
// of the eye medallions, the family whose emblems read best.
TEST(MedalArt, TheDepthMedalsStairsReadAsClearlyAsTheEyes) {
    double eyes = std::numeric_limits<double>::infinity();
    for (int id = FIRST_EYE_MEDAL; id <= LAST_EYE_MEDAL; ++id) eyes = std::min(eyes, emblemSpread(id));
    for (int id = FIRST_DEPTH_MEDAL; id <= LAST_DEPTH_MEDAL; ++id) EXPECT_GE(emblemSpread(id), eyes) << "medal " << id;
}
