/*
 * Checks how a text field breaks its text into lines, measures them and sizes its box, using the
 * real font faces. Glyph widths depend on the face, so most expected numbers are built from the
 * field's own measurements instead of being fixed. A gutter of 2 on each side lies between the box
 * and the text, which is why 4 is added to a text size or taken from a box size. Text, format,
 * wrapping and width feed the layout, and the tests read the result from the lines, the sizes and
 * the content version.
 */
#include "platform/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FontLibrary.h"

namespace {

pf::TextFormat format(const std::string& font = "averia", double size = 16, pf::TextAlign align = pf::TextAlign::Left,
                      double leading = 0) {
    pf::TextFormat f;
    f.font = font;
    f.size = size;
    f.align = align;
    f.leading = leading;
    return f;
}

// Wrapping, autosize and box size stay at the class defaults; a test that needs them sets them
// afterwards, and the field must then lay out again.
Ptr<pf::TextField> field(const std::string& text, const pf::TextFormat& f = format()) {
    auto t = std::make_shared<pf::TextField>();
    t->setFormat(f);
    t->setText(text);
    return t;
}

// Measures the text alone, without gutters, in a field of its own, so a test can size a box from
// it before wrapping anything.
double widthOf(const std::string& text, const pf::TextFormat& f = format()) { return field(text, f)->textWidth(); }

// An unknown name and an empty one both get the face used for "Arial", so a name without a face of
// its own still draws.
TEST(TextFieldTest, FontNamesPickTheirFaces) {
    EXPECT_NE(pf::fontPath("averia"), pf::fontPath("fixed"));
    EXPECT_NE(pf::fontPath("averia"), pf::fontPath("Arial"));
    EXPECT_EQ(pf::fontPath("Arial"), pf::fontPath("anything else"));
    EXPECT_EQ(pf::fontPath(""), pf::fontPath("Arial"));
    // The three faces really measure differently.
    const std::string sample = "Hundred Deep 1234";
    EXPECT_NE(widthOf(sample, format("averia")), widthOf(sample, format("fixed")));
    EXPECT_NE(widthOf(sample, format("averia")), widthOf(sample, format("Arial")));
}

TEST(TextFieldTest, WidthGrowsWithTextAndSize) {
    const double oneWord = widthOf("Gold");
    EXPECT_GT(oneWord, 0);
    EXPECT_GT(widthOf("Gold Gold"), oneWord);
    EXPECT_GT(widthOf("Gold", format("averia", 24)), oneWord);
    EXPECT_LT(widthOf("Gold", format("averia", 8)), oneWord);
    // Twice the em size is about twice as wide (hinting rounds each glyph).
    EXPECT_NEAR(widthOf("Gold", format("averia", 32)) / oneWord, 2.0, 0.15);
    EXPECT_GT(field("Gold", format("averia", 24))->lineHeight(), field("Gold")->lineHeight());
}

// Wrapping finds no word to place here, yet there must still be one line, so that an empty field
// has the height of a line and not zero.
TEST(TextFieldTest, EmptyTextIsOneLineOfNoWidth) {
    for (bool wrap : {false, true}) {
        auto t = field("");
        t->setWordWrap(wrap);
        EXPECT_EQ(t->numLines(), 1);
        EXPECT_EQ(t->textWidth(), 0);
        EXPECT_EQ(t->textHeight(), t->lineHeight());
        EXPECT_GT(t->lineHeight(), 0);
    }
}

// \r\n counts as one break, not two, and a lone \r counts as well. A break at the end opens an
// empty last line, so two breaks alone give three lines.
TEST(TextFieldTest, ExplicitBreaksMakeLinesAndLeadingGoesBetweenThem) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {.text = "one\ntwo", .lines = {"one", "two"}},
        {.text = "one\r\ntwo\rthree", .lines = {"one", "two", "three"}},
        {.text = "end\n", .lines = {"end", ""}},
        {.text = "\n\n", .lines = {"", "", ""}},
    };
    for (const Case& c : cases) {
        auto t = field(c.text, format("averia", 16, pf::TextAlign::Left, 3));
        EXPECT_EQ(t->lines(), c.lines) << c.text;
        // Leading counts between lines only: three lines with a leading of 3 add 6 to the height,
        // and a single line would add nothing.
        const double n = static_cast<double>(c.lines.size());
        EXPECT_DOUBLE_EQ(t->textHeight(), n * t->lineHeight() + (n - 1) * 3) << c.text;
    }
    // The width of the text is that of its widest line, not of the first or the last.
    EXPECT_DOUBLE_EQ(field("one\nthree")->textWidth(), widthOf("three"));
}

TEST(TextFieldTest, WordWrapFillsLinesGreedilyAtSpaces) {
    // A box exactly two words wide (plus the gutters) holds two words per line.
    const double pair = widthOf("word word");
    auto t = field("word word word word word");
    t->setWordWrap(true);
    // The 4 is the two gutters; the extra 0.5 keeps the fit clear of rounding at the exact edge.
    t->setWidth(pair + 4 + 0.5);
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"word word", "word word", "word"}));
    EXPECT_EQ(t->numLines(), 3);
    EXPECT_DOUBLE_EQ(t->textWidth(), pair);
    EXPECT_DOUBLE_EQ(t->textHeight(), 3 * t->lineHeight());

    // Spaces at a break neither start a line nor count in the line before it.
    t->setText("word word   word word ");
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"word word", "word word"}));
    t->setText("word word word word word");

    // A hair narrower and the pair no longer fits.
    t->setWidth(pair + 4 - 0.5);
    EXPECT_EQ(t->numLines(), 5);

    // Without wrapping the box width does not matter.
    t->setWordWrap(false);
    EXPECT_EQ(t->numLines(), 1);
}

// A box of 270 leaves 266 for the text. The sentence has single spaces only, so joining the lines
// with one space must give it back exactly; a lost word, or a word split in two, would show.
TEST(TextFieldTest, WrappedLinesFitTheBoxAndKeepEveryWord) {
    const std::string sentence =
        "You found the stairs to the next floor. The merchant waits below with potions, rings and charms.";
    auto t = field(sentence);
    t->setWordWrap(true);
    t->setWidth(270);
    ASSERT_GT(t->numLines(), 1);
    std::string joined;
    for (std::size_t i = 0; i < t->lines().size(); ++i) {
        EXPECT_LE(t->lineWidth(i), 270 - 4) << t->lines()[i];
        joined += (i ? " " : "") + t->lines()[i];
    }
    EXPECT_EQ(joined, sentence);
    // Each line is as full as it can be: its next word would not have fitted.
    for (std::size_t i = 0; i + 1 < t->lines().size(); ++i) {
        // On a line of one word find() gives npos, and substr then takes the whole line, which is
        // that word. The loop stops before the last line, as no word follows it.
        const std::string next = t->lines()[i + 1].substr(0, t->lines()[i + 1].find(' '));
        EXPECT_GT(widthOf(t->lines()[i] + " " + next), 270 - 4);
    }
}

// The box leaves 36 for the text. The long word is neither split nor dropped but sticks out of the
// box, and the words around it go on lines of their own, where "b c" fills up normally again.
TEST(TextFieldTest, WordLongerThanTheBoxKeepsALineOfItsOwn) {
    auto t = field("a Unbreakablyloooooongword b c");
    t->setWordWrap(true);
    t->setWidth(40);
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"a", "Unbreakablyloooooongword", "b c"}));
    EXPECT_GT(t->textWidth(), 40);
}

// Position and autosize are set before the text, so the box must grow to the right and downwards
// from a fixed corner.
TEST(TextFieldTest, AutoSizeFitsTheBoxToTheTextKeepingTheLeftEdge) {
    auto t = std::make_shared<pf::TextField>();
    t->x = 30;
    t->y = 7;
    t->setFormat(format("fixed", 8));
    t->setAutoSize(true);
    t->setText("Floor 12");
    EXPECT_DOUBLE_EQ(t->width(), t->textWidth() + 4);
    EXPECT_DOUBLE_EQ(t->height(), t->textHeight() + 4);
    EXPECT_EQ(t->x, 30);
    EXPECT_EQ(t->y, 7);

    // It follows later changes of text and size, and reports the box times its scale.
    t->setText("Floor 100 of 100");
    EXPECT_DOUBLE_EQ(t->width(), t->textWidth() + 4);
    t->setFormat(format("fixed", 16));
    EXPECT_DOUBLE_EQ(t->height(), t->textHeight() + 4);
    t->scaleX = 2;
    EXPECT_DOUBLE_EQ(t->width(), 2 * (t->textWidth() + 4));
    EXPECT_EQ(t->scaleX, 2);

    // A wrapping autosized field keeps its width and grows down.
    auto w = field("one two three four five six seven");
    // Wrapping needs a fixed width to break against, so here autosize may change the height only.
    w->setWordWrap(true);
    w->setWidth(60);
    w->setAutoSize(true);
    EXPECT_DOUBLE_EQ(w->width(), 60);
    EXPECT_DOUBLE_EQ(w->height(), w->textHeight() + 4);
    EXPECT_GT(w->numLines(), 2);
}

// Sizes are given in scaled units: a width of 50 at scaleX 2 makes a box of 25, while the height
// of 24 at scaleY 1 is the box height itself. The scale must not be changed to reach the size.
TEST(TextFieldTest, SettingTheSizeResizesTheBoxNotTheScale) {
    auto t = field("Yes");
    t->scaleX = 2;
    t->setWidth(50);
    t->setHeight(24);
    EXPECT_EQ(t->scaleX, 2);
    EXPECT_EQ(t->scaleY, 1);
    EXPECT_DOUBLE_EQ(t->width(), 50);
    EXPECT_DOUBLE_EQ(t->height(), 24);
    EXPECT_DOUBLE_EQ(t->contentBounds().width, 25);
    EXPECT_DOUBLE_EQ(t->contentBounds().height, 24);
}

TEST(TextFieldTest, AlignmentPlacesLinesInTheBox) {
    for (auto align : {pf::TextAlign::Left, pf::TextAlign::Center, pf::TextAlign::Right}) {
        auto t = field("Are You Sure?\nNo", format("averia", 18, align, 2));
        t->setWidth(200);
        for (std::size_t i = 0; i < 2; ++i) {
            const double lw = t->lineWidth(i);
            const double expected = align == pf::TextAlign::Left     ? 2
                                    : align == pf::TextAlign::Center ? (200 - lw) / 2
                                                                     : 200 - 2 - lw;
            EXPECT_DOUBLE_EQ(t->lineX(i), expected) << static_cast<int>(align) << " line " << i;
        }
        EXPECT_DOUBLE_EQ(t->lineY(0), 2);
        // The first 2 is the top gutter, the last one the leading passed to format().
        EXPECT_DOUBLE_EQ(t->lineY(1), 2 + t->lineHeight() + 2);
    }
}

// The version must grow with each change that alters the picture, since whoever draws the field
// can compare it to learn that a redraw is due.
TEST(TextFieldTest, ChangesBumpTheContentVersionAndHitsUseTheBox) {
    auto t = field("HP");
    t->setWidth(40);
    t->setHeight(20);
    auto before = t->contentVersion();
    t->setText("MP");
    EXPECT_GT(t->contentVersion(), before);
    before = t->contentVersion();
    t->setFormat(format("fixed"));
    EXPECT_GT(t->contentVersion(), before);

    // The box is 40 by 20, and any point in it counts whether or not a glyph lies there. A hidden
    // field is hit nowhere, not even inside its box.
    EXPECT_TRUE(t->hitTestLocal({39, 19}));
    EXPECT_FALSE(t->hitTestLocal({41, 5}));
    t->visible = false;
    EXPECT_FALSE(t->hitTestLocal({5, 5}));
}

// A panel re-applies the formats of all its fields after every hit, mostly unchanged or only
// recoloured: that must keep the layout and the box, and the same format must change nothing.
TEST(TextFieldTest, ReappliedOrRecolouredFormatKeepsTheLayout) {
    auto t = field("Gold 1250 and a long line to wrap");
    t->setWordWrap(true);
    t->setAutoSize(true);
    // The width is set on a field that already fits itself to its text; because it wraps, it must
    // keep the 90 and refit only its height.
    t->setWidth(90);
    // This is a copy, since plain auto drops a reference, so the later comparison is with the old
    // lines and not with the field's current ones.
    const auto lines = t->lines();
    const double height = t->height();
    ASSERT_GT(lines.size(), 1u);

    auto before = t->contentVersion();
    t->setFormat(t->format());
    EXPECT_EQ(t->contentVersion(), before) << "the same format again is no change";

    // Colour has no part in measuring, so it must raise the version while lines, width and height
    // stay as they were.
    pf::TextFormat red = t->format();
    red.color = 0xFF0000;
    t->setFormat(red);
    EXPECT_GT(t->contentVersion(), before) << "a new colour must be redrawn";
    EXPECT_EQ(t->format().color, 0xFF0000u);
    EXPECT_EQ(t->lines(), lines);
    EXPECT_DOUBLE_EQ(t->width(), 90);
    EXPECT_DOUBLE_EQ(t->height(), height);
}

// Everything but the colour still lays the text out again and refits an autosized box.
TEST(TextFieldTest, FormatChangesOtherThanColourLayOutAgain) {
    // A plain function pointer is enough for `change`, because the lambdas capture nothing.
    struct Case {
        const char* what;
        void (*change)(pf::TextFormat&);
    };
    const Case cases[] = {
        {"font", [](pf::TextFormat& f) { f.font = "fixed"; }},
        {"size", [](pf::TextFormat& f) { f.size = 24; }},
        {"leading", [](pf::TextFormat& f) { f.leading = 6; }},
    };
    for (const Case& c : cases) {
        // The text needs its two lines: leading lies between lines, so with a single line the
        // "leading" case would change no size.
        auto t = field("Gold 1250\nHP 30");
        t->setAutoSize(true);
        const double width = t->width();
        const double height = t->height();
        pf::TextFormat changed = t->format();
        c.change(changed);
        t->setFormat(changed);
        // Either size may differ, because leading changes the height and leaves the width alone.
        EXPECT_TRUE(t->width() != width || t->height() != height) << c.what;
        EXPECT_DOUBLE_EQ(t->width(), t->textWidth() + 4) << c.what;
        EXPECT_DOUBLE_EQ(t->height(), t->textHeight() + 4) << c.what;
    }
}

}  // namespace
