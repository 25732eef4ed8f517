#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DisplayObject.h"

namespace pf {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string font = "averia";  // "averia", "fixed", or any other name for the device font "Arial"
    double size = 12;             // in logical units (the font's em size)
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;  // extra space between lines
    // A rim one unit wide around the letters in edgeColor (0xRRGGBB), so light text reads
    // over light ground.
    bool edged = false;
    std::uint32_t edgeColor = 0x000000;

    bool operator==(const TextFormat&) const = default;
    // Whether text in this format lays out as in `other`: everything but the colour counts.
    bool laysOutAs(const TextFormat& other) const;
};

// A box of text. Its width and height are the box's (setting them resizes the box, not the
// scale). Text is laid out with a 2-unit gutter on every side; with wordWrap the lines break
// at spaces to fit the box. With autoSize the box takes the text's size plus the gutters,
// keeping its left edge (a wrapping field keeps its width and only grows down). Explicit
// breaks are "\n", "\r\n" or "\r"; spaces at a wrap hang off the line's end. An empty text
// is one empty line. Measurements use the real fonts (SDL_ttf), also headless.
class TextField : public DisplayObject {
public:
    TextField();

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const TextFormat& format() const { return format_; }
    // Lays the text out again only when something but the colour changed; a new colour is
    // only redrawn, and the same format again changes nothing.
    void setFormat(const TextFormat& format);

    void setWordWrap(bool wrap);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool selectable = false;
    bool embedFonts = true;

    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    // Width of the longest laid-out line and height of all lines, gutters excluded.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The laid-out lines (after wrapping), for the renderer.
    const std::vector<std::string>& lines() const;
    // Height of one line in units, leading excluded.
    double lineHeight() const;
    // Width of one laid-out line, and where it starts in the box after alignment (left edge
    // and top, gutters included), in the field's units.
    double lineWidth(std::size_t index) const;
    double lineX(std::size_t index) const;
    double lineY(std::size_t index) const;
    // The middle of the first line's capitals below the field's top, in its own units: where
    // the text's ink is centred, whatever room its face keeps above the letters.
    double capitalsMiddle() const;

    // The box; hits fall anywhere inside it.
    Rect contentBounds() const override;

private:
    // After any change: lays out again when needed, refits an autosized box, tells renderers.
    void changed();
    void relayout() const;
    std::string text_;
    TextFormat format_;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    mutable bool dirty_ = true;
    mutable std::vector<std::string> lines_;
    mutable std::vector<double> lineWidths_;
    mutable double textWidth_ = 0;
    mutable double textHeight_ = 0;
};

}  // namespace pf
