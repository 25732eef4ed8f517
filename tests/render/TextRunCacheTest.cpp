#include "render/TextRunCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

}  // namespace
