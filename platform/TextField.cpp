/*
 * Breaks a text into lines, measures them with FontLibrary and places them inside a box. Setters
 * that affect the layout go through changed, which marks the cached lines and sizes as stale;
 * relayout rebuilds them when a getter next needs them. An autosized field cannot wait, since its
 * box depends on the result, so changed lays it out at once. The box is kept unscaled, and only
 * width, height and their setters take the scale into account.
 */
#include "platform/TextField.h"

#include <algorithm>

#include "platform/FontLibrary.h"

namespace pf {

namespace {

constexpr double GUTTER = 2;

// Splits at explicit breaks: "\n", "\r\n" and a lone "\r" each end a line.
std::vector<std::string> paragraphs(const std::string& text) {
    // Starting with one line makes an empty text give one empty line, and "a\n" give "a" and "".
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n' || c == '\r') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

std::string withoutTrailingSpaces(std::string line) {
    // For a line of spaces alone the search gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

bool TextFormat::laysOutAs(const TextFormat& other) const {
    // Comparing whole formats after evening out color makes any other field count, edgeColor
    // included.
    TextFormat recoloured = other;
    recoloured.color = color;
    return recoloured == *this;
}

TextField::TextField() = default;

void TextField::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    changed();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == format_) return;
    // Must be worked out before format_ is overwritten, or the new format would be compared with
    // itself.
    const bool sameLayout = format.laysOutAs(format_);
    format_ = format;
    if (sameLayout) {
        markContentChanged();
    } else {
        changed();
    }
}

void TextField::setWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    changed();
}

void TextField::setAutoSize(bool autoSize) {
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    changed();
}

double TextField::width() const { return boxWidth_ * scaleX; }
double TextField::height() const { return boxHeight_ * scaleY; }

void TextField::setWidth(double w) {
    // At scaleX 2, a width of 100 makes a box of 50, which width() reports as 100 again. A zero
    // scale cannot be divided by, so w is then taken as the box width itself.
    boxWidth_ = std::max(0.0, scaleX != 0 ? w / scaleX : w);
    changed();
}

void TextField::setHeight(double h) {
    boxHeight_ = std::max(0.0, scaleY != 0 ? h / scaleY : h);
    changed();
}

double TextField::textWidth() const {
    relayout();
    return textWidth_;
}

double TextField::textHeight() const {
    relayout();
    return textHeight_;
}

int TextField::numLines() const { return static_cast<int>(lines().size()); }

// The reference is to the cache itself, whose contents the next layout replaces.
const std::vector<std::string>& TextField::lines() const {
    relayout();
    return lines_;
}

double TextField::lineWidth(std::size_t index) const {
    relayout();
    return index < lineWidths_.size() ? lineWidths_[index] : 0;
}

double TextField::lineHeight() const { return FontLibrary::shared().lineHeight(format_.font, format_.size, format_.bold); }

double TextField::lineX(std::size_t index) const {
    // In a box of 100, a line of 60 leaves 36 free: centred it starts at 20, right-aligned at 38.
    // A line wider than the room makes this negative and starts left of the gutter.
    const double free = boxWidth_ - 2 * GUTTER - lineWidth(index);
    switch (format_.align) {
        case TextAlign::Center: return GUTTER + free / 2;
        case TextAlign::Right: return GUTTER + free;
        case TextAlign::Left: break;
    }
    return GUTTER;
}

double TextField::lineY(std::size_t index) const {
    return GUTTER + static_cast<double>(index) * (lineHeight() + format_.leading);
}

double TextField::capitalsMiddle() const {
    FontLibrary& fonts = FontLibrary::shared();
    const double top = fonts.capitalTop(format_.font, format_.size, format_.bold);
    const double baseline = fonts.ascent(format_.font, format_.size, format_.bold);
    return lineY(0) + (top + baseline) / 2;
}

Rect TextField::contentBounds() const { return {0, 0, boxWidth_, boxHeight_}; }

void TextField::changed() {
    dirty_ = true;
    if (autoSize_) {
        relayout();
        // A wrapping field keeps its width (it is what the lines wrap to) and grows downwards.
        if (!wordWrap_) boxWidth_ = textWidth_ + 2 * GUTTER;
        boxHeight_ = textHeight_ + 2 * GUTTER;
    }
    markContentChanged();
}

// Const because it fills only the mutable cache. Anything it reads, such as the box width when
// wrapping, must be followed by changed() when it is modified, or old lines stay in use.
void TextField::relayout() const {
    if (!dirty_) return;
    dirty_ = false;
    FontLibrary& fonts = FontLibrary::shared();
    auto measure = [&](const std::string& line) { return fonts.lineWidth(format_.font, format_.size, format_.bold, line); };
    const double room = boxWidth_ - 2 * GUTTER;
    lines_.clear();
    for (const std::string& paragraph : paragraphs(text_)) {
        if (!wordWrap_) {
            lines_.push_back(paragraph);
            continue;
        }
        // Greedy wrapping at spaces; a word too long for the box keeps a line of its own.
        std::string line;
        std::size_t start = 0;
        // Tells a line not yet begun from one begun with an empty word, so a paragraph's leading
        // spaces are kept.
        bool first = true;
        // The <= lets an empty paragraph through once, giving its empty line, and gives a trailing
        // space its last empty word.
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string::npos) end = paragraph.size();
            const std::string word = paragraph.substr(start, end - start);
            std::string candidate = first ? word : line + " " + word;
            start = end + 1;
            // With room for five equal-width characters, "aa bb cc" grows to "aa bb"; adding "cc"
            // is too wide, so "aa bb" is stored and "cc" begins the next line.
            if (!first && measure(candidate) > room) {
                // Spaces at a break hang off the line's end: they start no line of their own.
                if (word.empty()) continue;
                lines_.push_back(withoutTrailingSpaces(line));
                candidate = word;
            }
            line = std::move(candidate);
            first = false;
        }
        lines_.push_back(line);
    }
    lineWidths_.clear();
    textWidth_ = 0;
    for (const std::string& line : lines_) {
        lineWidths_.push_back(measure(line));
        textWidth_ = std::max(textWidth_, lineWidths_.back());
    }
    const double n = static_cast<double>(lines_.size());
    // Leading falls only between lines: three lines of height 14 with leading 2 give 46. There is
    // at least one line, so n - 1 is not negative.
    textHeight_ = n * lineHeight() + (n - 1) * format_.leading;
}

}  // namespace pf
