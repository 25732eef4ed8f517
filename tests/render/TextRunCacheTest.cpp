#include "render/TextRunCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleRules.h"
#include "platform/Container.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "render/Renderer.h"

namespace {

pf::TextFormat format(const std::string& font, double size) {
    pf::TextFormat f;
    f.font = font;
    f.size = size;
    f.color = 0xFFFFFF;
    return f;
}

// A field as the HUD makes its numbers: a fixed box at the top of a scaled group.
struct ScaledField {
    std::shared_ptr<pf::Stage> stage;
    Ptr<pf::TextField> field;
};

ScaledField scaledField(const pf::TextFormat& f, const std::string& text, double scale) {
    ScaledField s{.stage = std::make_shared<pf::Stage>(240, 120), .field = std::make_shared<pf::TextField>()};
    auto group = std::make_shared<pf::Container>();
    group->scaleX = group->scaleY = scale;
    s.field->setFormat(f);
    s.field->setWidth(60);
    s.field->setHeight(14);
    s.field->setText(text);
    group->addChild(s.field);
    s.stage->addChild(group);
    return s;
}

// Device rows holding lit pixels: [top, bottom).
struct LitRows {
    int top = 0;
    int bottom = 0;
};

LitRows litRows(const pf::Stage& stage) {
    pf::BitmapData out(stage.stageWidth(), stage.stageHeight(), true, 0);
    render::drawStageSoftware(stage, out, 0xFF000000);
    LitRows rows{.top = out.height(), .bottom = 0};
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if ((out.getPixel32(x, y) & 0xFF) < 0x40) continue;
            rows.top = std::min(rows.top, y);
            rows.bottom = std::max(rows.bottom, y + 1);
        }
    }
    return rows;
}

TEST(TextRunCacheTest, FixedDigitsSitCloseUnderTheFieldTop) {
    // The HUD's numbers: size 8 in a field at the top of the panel, its bar 11 units down.
    // At every window scale the digits start below the gutter and end above the bar; once
    // hinting no longer rounds the small pixel glyphs up, they end within about 0.9 em of
    // the line's top (the face's own ascent put them near 1.2 em).
    for (double scale : {1.0, 1.2, 2.0, 2.4, 3.0, 4.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const LitRows digits = litRows(*scaledField(format("fixed", 8), "500", scale).stage);
        ASSERT_LT(digits.top, digits.bottom);
        EXPECT_GE(digits.top, std::floor(2 * scale));
        EXPECT_LE(litRows(*scaledField(format("fixed", 8), "500/500", scale).stage).bottom, 11 * scale);
        if (scale >= 2) {
            EXPECT_LE(digits.bottom, std::ceil((2 + 0.95 * 8) * scale));
        }
    }
}

TEST(TextRunCacheTest, FixedAccentsAndDescendersStayInTheLine) {
    // Scales where hinting keeps the accents above the capitals (at some it flattens them).
    for (double scale : {1.0, 3.0, 4.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const ScaledField descending = scaledField(format("fixed", 8), "g", scale);
        const LitRows capital = litRows(*scaledField(format("fixed", 8), "E", scale).stage);
        const LitRows accented = litRows(*scaledField(format("fixed", 8), "\xC3\x89\xC3\x96", scale).stage);
        const LitRows descender = litRows(*descending.stage);
        EXPECT_LT(accented.top, capital.top);
        EXPECT_GE(accented.top, std::floor(2 * scale));
        EXPECT_EQ(accented.bottom, capital.bottom);
        EXPECT_GT(descender.bottom, capital.bottom);
        EXPECT_LE(descender.bottom, std::ceil((2 + descending.field->lineHeight()) * scale));
    }
}

TEST(TextRunCacheTest, OtherFacesDrawFromTheirOwnAscent) {
    // The trim is the fixed face's alone: an averia capital keeps its room above.
    const ScaledField s = scaledField(format("averia", 32), "H", 1);
    const LitRows capital = litRows(*s.stage);
    EXPECT_EQ(s.field->lineHeight(), 52);
    EXPECT_EQ(capital.bottom, 2 + 40);
    EXPECT_EQ(capital.top, 2 + 40 - 22);
}

// The battle's numbers are light on purpose; over the temple's sand only their dark rim keeps
// them readable. At the window's scales the rim rings every letter one unit wide and leaves
// the letters where a plain field puts them.
TEST(TextRunCacheTest, AnEdgedNumberIsRingedInDarkWithItsLettersInPlace) {
    constexpr std::uint32_t SAND = 0xFFC8A878;
    auto draw = [](std::uint32_t colour, bool edged, double scale) {
        pf::TextFormat f = format("Arial", 14);
        f.color = colour;
        f.bold = true;
        f.edged = edged;
        f.edgeColor = BattleRules::NUMBER_EDGE_COLOUR;
        auto stage = scaledField(f, "48", scale).stage;
        pf::BitmapData out(stage->stageWidth(), stage->stageHeight(), true, 0);
        render::drawStageSoftware(*stage, out, SAND);
        return out;
    };
    auto channel = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    auto near = [&](std::uint32_t a, std::uint32_t b, int by) {
        return std::abs(channel(a, 16) - channel(b, 16)) <= by && std::abs(channel(a, 8) - channel(b, 8)) <= by &&
               std::abs(channel(a, 0) - channel(b, 0)) <= by;
    };
    auto dark = [&](std::uint32_t c) { return channel(c, 16) + channel(c, 8) + channel(c, 0) < 3 * 0x50; };
    struct Box {
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        void add(int x, int y) {
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
        }
    };
    const std::uint32_t colours[] = {BattleRules::enemyNumberColour(0), BattleRules::enemyNumberColour(1),
                                     BattleRules::enemyNumberColour(2), BattleRules::enemyNumberColour(3),
                                     BattleRules::enemyNumberColour(4), BattleRules::HERO_NUMBER_COLOUR};
    for (double scale : {1.0, 2.0}) {
        for (std::uint32_t colour : colours) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", colour " << std::hex << colour);
            const pf::BitmapData plain = draw(colour, false, scale), edged = draw(colour, true, scale);
            const std::uint32_t ink = 0xFF000000u | colour;
            Box plainLetters, edgedLetters, rim;
            int unringed = 0, rimOnPlain = 0;
            const int reach = static_cast<int>(scale) + 1;
            for (int y = 0; y < edged.height(); ++y)
                for (int x = 0; x < edged.width(); ++x) {
                    rimOnPlain += dark(plain.getPixel32(x, y));
                    // Letters by their solid cores: antialiased pixels take the ground's colour.
                    if (near(plain.getPixel32(x, y), ink, 2)) plainLetters.add(x, y);
                    if (dark(edged.getPixel32(x, y))) rim.add(x, y);
                    if (!near(edged.getPixel32(x, y), ink, 2)) continue;
                    edgedLetters.add(x, y);
                    // A letter pixel at the letter's border has the rim within reach.
                    bool border = false, ringed = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) border = border || near(edged.getPixel32(x + dx, y + dy), SAND, 24);
                    for (int dy = -reach; dy <= reach; ++dy)
                        for (int dx = -reach; dx <= reach; ++dx) ringed = ringed || dark(edged.getPixel32(x + dx, y + dy));
                    unringed += border && !ringed;
                }
            EXPECT_EQ(rimOnPlain, 0) << "a plain field has no dark pixels over sand";
            ASSERT_GE(edgedLetters.right, 0);
            EXPECT_EQ(unringed, 0);
            EXPECT_EQ(edgedLetters.left, plainLetters.left);
            EXPECT_EQ(edgedLetters.top, plainLetters.top);
            EXPECT_EQ(edgedLetters.right, plainLetters.right);
            EXPECT_EQ(edgedLetters.bottom, plainLetters.bottom);
            EXPECT_LT(rim.left, edgedLetters.left);
            EXPECT_GT(rim.right, edgedLetters.right);
            EXPECT_LT(rim.top, edgedLetters.top);
            EXPECT_GT(rim.bottom, edgedLetters.bottom);
        }
    }
}

}  // namespace
