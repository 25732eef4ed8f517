#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/BitmapData.h"
#include "platform/Ptr.h"

namespace pf {

// The face file behind a font name: "averia", "fixed", anything else the device font.
std::string fontPath(const std::string& fontName);

// Opens the game's faces with SDL_ttf on first use and keeps them open per face, size and
// weight. Works headless: no window or video is needed. Sizes are em sizes in pixels (one
// logical unit per pixel when measuring; device pixels when the renderer rasterises), kept
// to a quarter of a pixel.
class FontLibrary {
public:
    static FontLibrary& shared();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Advance width of one line of text (no line breaks inside).
    double lineWidth(const std::string& fontName, double size, bool bold, const std::string& text);
    // Ascent plus descent of the face at that size. The "fixed" face's ascent is trimmed to
    // the top of its tallest letter or digit, accents included (its own is far taller than
    // its glyphs); the other faces keep theirs.
    double lineHeight(const std::string& fontName, double size, bool bold);
    // From a line's top down to its baseline, trimmed as in lineHeight.
    double ascent(const std::string& fontName, double size, bool bold);
    // From a line's top down to the top of its capitals and digits, trimmed as in lineHeight.
    // With ascent() it bounds the band where a line's letters stand: faces keep very different
    // room above their letters, so text is centred by this band, not by its line box.
    double capitalTop(const std::string& fontName, double size, bool bold);
    // Rows of a rendered line's image above the line's top, where some of the trimmed face's
    // symbols rise above its letters. 0 for the untrimmed faces.
    int lineOverhang(const std::string& fontName, double size, bool bold);
    // One line of text in the colour 0xRRGGBB with antialiased alpha, as wide as its advance
    // and one line high plus lineOverhang rows on top; nullptr for an empty line or a face
    // that cannot render it.
    Ptr<BitmapData> renderLine(const std::string& fontName, double size, bool bold, std::uint32_t rgb, const std::string& text);

private:
    FontLibrary();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pf
