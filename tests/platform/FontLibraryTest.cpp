#include "platform/FontLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Rows of an image that hold any ink at all: [top, bottom), or top == bottom when none do.
struct InkRows {
    int top = 0;
    int bottom = 0;
};

InkRows inkRows(const pf::BitmapData& image) {
    InkRows rows{.top = image.height(), .bottom = 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.getPixel32(x, y) >> 24) == 0) continue;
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

// Digits, ASCII letters and the Latin-1 letters (accented capitals and all) in UTF-8.
std::string lettersAndDigits() {
    std::string text = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (unsigned code = 0xC0; code <= 0xFF; ++code) {
        if (code == 0xD7 || code == 0xF7) continue;  // the multiplication and division signs
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

TEST(FontLibraryTest, FixedFaceLinesStartAtItsTallestLetter) {
    pf::FontLibrary& fonts = pf::FontLibrary::shared();
    struct Case {
        double size;
        bool bold;
    };
    // clang-format off
    // The sizes the game uses, and the device sizes they become in a scaled window.
    const std::vector<Case> cases = {
        {.size = 8, .bold = false},     {.size = 9.5, .bold = false}, {.size = 12, .bold = false},
        {.size = 19.25, .bold = false}, {.size = 32, .bold = false},  {.size = 8, .bold = true},
        {.size = 16, .bold = true},
    };
    // clang-format on
    const std::string letters = lettersAndDigits();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << (c.bold ? " bold" : ""));
        const int overhang = fonts.lineOverhang("fixed", c.size, c.bold);
        const double lineHeight = fonts.lineHeight("fixed", c.size, c.bold);
        const double ascent = fonts.ascent("fixed", c.size, c.bold);
        ASSERT_GT(lineHeight, ascent);
        ASSERT_GE(overhang, 0);

        // The image is the line plus any rows symbols need above it. The tallest letter
        // reaches exactly up to the line's top, so accents are inside the line and no empty
        // room is left above them; digits end at the baseline.
        Ptr<pf::BitmapData> image = fonts.renderLine("fixed", c.size, c.bold, 0xFFFFFF, letters);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->height(), lineHeight + overhang);
        EXPECT_EQ(inkRows(*image).top, overhang);
        const InkRows digits = inkOf("fixed", c.size, c.bold, "0123456789");
        EXPECT_GT(digits.top, overhang);
        EXPECT_NEAR(digits.bottom, overhang + ascent, 1);

        // Descenders end inside the line.
        EXPECT_LT(inkOf("fixed", c.size, c.bold, "gjpqy()[]|$").bottom, image->height());
    }
    // The trim is real: the face's own ascent is near 1.2 em, its letters stop near 0.9.
    EXPECT_LE(fonts.ascent("fixed", 32, false), 0.9 * 32);
    EXPECT_LE(fonts.lineHeight("fixed", 32, false), 1.2 * 32);
}

TEST(FontLibraryTest, OtherFacesKeepTheirOwnLineBox) {
    pf::FontLibrary& fonts = pf::FontLibrary::shared();
    struct Case {
        const char* font;
        double size;
        double lineHeight;
        double ascent;
    };
    // clang-format off
    // SDL_ttf's own heights and ascents for these faces, untouched.
    const std::vector<Case> cases = {
        {.font = "averia", .size = 8, .lineHeight = 13, .ascent = 10},
        {.font = "averia", .size = 32, .lineHeight = 52, .ascent = 40},
        {.font = "Arial", .size = 8, .lineHeight = 9, .ascent = 8},
        {.font = "Arial", .size = 32, .lineHeight = 36, .ascent = 29},
        {.font = "Fixed", .size = 32, .lineHeight = 36, .ascent = 29},  // names are exact: this is the device font
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.font << " " << c.size);
        EXPECT_EQ(fonts.lineHeight(c.font, c.size, false), c.lineHeight);
        EXPECT_EQ(fonts.ascent(c.font, c.size, false), c.ascent);
        EXPECT_EQ(fonts.lineOverhang(c.font, c.size, false), 0);
    }
}

}  // namespace
