#include "platform/FontLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Rows of an image that hold any ink: [top, bottom), or top == bottom when none do.
struct InkRows {
    int top = 0;
    int bottom = 0;
};

InkRows inkRows(const pf::BitmapData& image) {
    InkRows rows{.top = image.height(), .bottom = 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.getPixel32(x, y) >> 24) < 0x40) continue;
            rows.top = std::min(rows.top, y);
            rows.bottom = std::max(rows.bottom, y + 1);
        }
    }
    if (rows.bottom == 0) rows.top = 0;
    return rows;
}

InkRows inkOf(const std::string& font, double size, bool bold, const std::string& text) {
    Ptr<pf::BitmapData> image = pf::FontLibrary::shared().renderLine(font, size, bold, 0xFFFFFF, text);
    EXPECT_NE(image, nullptr) << font << " " << size << " " << text;
    return image ? inkRows(*image) : InkRows{};
}

TEST(FontLibraryTest, FixedFaceLinesStartAtTheTopOfItsDigits) {
    pf::FontLibrary& fonts = pf::FontLibrary::shared();
    struct Case {
        double size;
        bool bold;
        bool accentsRise;  // whether hinting leaves accents above the capitals at this size
    };
    // The sizes the game uses, and the device sizes they become in a scaled window.
    const std::vector<Case> cases = {
        {.size = 8, .bold = false, .accentsRise = true},      {.size = 9.6, .bold = false, .accentsRise = true},
        {.size = 12, .bold = false, .accentsRise = true},     {.size = 19.25, .bold = false, .accentsRise = false},
        {.size = 32, .bold = false, .accentsRise = true},     {.size = 8, .bold = true, .accentsRise = true},
        {.size = 16, .bold = true, .accentsRise = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << (c.bold ? " bold" : ""));
        const int overhang = fonts.lineOverhang("fixed", c.size, c.bold);
        const double lineHeight = fonts.lineHeight("fixed", c.size, c.bold);
        const double ascent = fonts.ascent("fixed", c.size, c.bold);
        ASSERT_GT(lineHeight, ascent);
        ASSERT_GE(overhang, 0);

        // The image is the line plus the accents' rows above it, and its digits and capitals
        // reach exactly up to the line's top and down to the baseline.
        Ptr<pf::BitmapData> digits = fonts.renderLine("fixed", c.size, c.bold, 0xFFFFFF, "0123456789H");
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->height(), lineHeight + overhang);
        const InkRows ink = inkRows(*digits);
        EXPECT_EQ(ink.top, overhang);
        EXPECT_NEAR(ink.bottom, overhang + ascent, 1);

        // Accents rise above the capitals and are kept, not cut at the line's top; descenders
        // end inside the line.
        const InkRows accents = inkOf("fixed", c.size, c.bold, "\xC3\x89\xC3\x80\xC3\x85\xC3\x96\xC3\x9C\xC3\x91");
        EXPECT_GE(accents.top, 0);
        if (c.accentsRise) {
            EXPECT_LT(accents.top, overhang);
        }
        const InkRows descenders = inkOf("fixed", c.size, c.bold, "gjpqy()[]|$");
        EXPECT_LT(descenders.bottom, digits->height());
    }
    // The trim is real: the face's own ascent sat well above a third of an em over its digits.
    EXPECT_LE(fonts.ascent("fixed", 32, false), 0.8 * 32);
    EXPECT_LE(fonts.lineHeight("fixed", 32, false), 1.1 * 32);
}

TEST(FontLibraryTest, OtherFacesKeepTheirOwnLineBox) {
    pf::FontLibrary& fonts = pf::FontLibrary::shared();
    struct Case {
        const char* font;
        double size;
        double lineHeight;
        double ascent;
    };
    // SDL_ttf's own heights and ascents for these faces, untouched.
    const std::vector<Case> cases = {
        {.font = "averia", .size = 8, .lineHeight = 13, .ascent = 10},
        {.font = "averia", .size = 32, .lineHeight = 52, .ascent = 40},
        {.font = "Arial", .size = 8, .lineHeight = 9, .ascent = 8},
        {.font = "Arial", .size = 32, .lineHeight = 36, .ascent = 29},
        {.font = "Fixed", .size = 32, .lineHeight = 36, .ascent = 29},  // names are exact: this is the device font
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.font << " " << c.size);
        EXPECT_EQ(fonts.lineHeight(c.font, c.size, false), c.lineHeight);
        EXPECT_EQ(fonts.ascent(c.font, c.size, false), c.ascent);
        EXPECT_EQ(fonts.lineOverhang(c.font, c.size, false), 0);
    }
}

}  // namespace
