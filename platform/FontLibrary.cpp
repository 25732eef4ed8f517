#include "platform/FontLibrary.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

namespace pf {

namespace {

// Sizes are kept in quarter pixels: the face opens at four times the size at a quarter of
// the usual 72 dpi, which gives the same pixel em with fractional sizes available.
constexpr int SIZE_STEPS = 4;
constexpr int FACE_DPI = 72 / SIZE_STEPS;

int sizeKey(double size) {
    const long steps = std::lround(size * SIZE_STEPS);
    return steps < 1 ? 1 : static_cast<int>(steps);
}

}  // namespace

std::string fontPath(const std::string& fontName) {
    if (fontName == "averia") return HD_FONT_AVERIA;
    if (fontName == "fixed") return HD_FONT_FIXED;
    return HD_FONT_ARIAL;
}

struct FontLibrary::Impl {
    using Key = std::tuple<std::string, int, bool>;
    std::map<Key, TTF_Font*> fonts;
    bool ownsTtf = false;

    // The open face for a name, size and weight; nullptr (reported once) when it cannot open.
    TTF_Font* font(const std::string& fontName, double size, bool bold) {
        const std::string path = fontPath(fontName);
        const Key key{path, sizeKey(size), bold};
        auto found = fonts.find(key);
        if (found != fonts.end()) return found->second;
        TTF_Font* opened = TTF_OpenFontDPI(path.c_str(), std::get<1>(key), FACE_DPI, FACE_DPI);
        if (!opened) {
            std::fprintf(stderr, "hundred-deep: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
        } else if (bold) {
            TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
        }
        fonts.emplace(key, opened);
        return opened;
    }
};

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "hundred-deep: cannot start the font engine: %s\n", TTF_GetError());
        } else {
            impl_->ownsTtf = true;
        }
    }
}

FontLibrary::~FontLibrary() {
    for (auto& entry : impl_->fonts) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    if (impl_->ownsTtf) TTF_Quit();
}

double FontLibrary::lineWidth(const std::string& fontName, double size, bool bold, const std::string& text) {
    if (text.empty()) return 0;
    TTF_Font* font = impl_->font(fontName, size, bold);
    int w = 0;
    int h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

double FontLibrary::lineHeight(const std::string& fontName, double size, bool bold) {
    TTF_Font* font = impl_->font(fontName, size, bold);
    return font ? TTF_FontHeight(font) : 0;
}

Ptr<BitmapData> FontLibrary::renderLine(const std::string& fontName, double size, bool bold, std::uint32_t rgb,
                                        const std::string& text) {
    if (text.empty()) return nullptr;
    TTF_Font* font = impl_->font(fontName, size, bold);
    if (!font) return nullptr;
    const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!rendered) return nullptr;
    // Blended output is ARGB8888, which is the bitmap's own layout; convert anything else.
    SDL_Surface* surface = rendered;
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!surface) return nullptr;
    }
    auto image = std::make_shared<BitmapData>(surface->w, surface->h, true, 0);
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        const auto* src = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        std::memcpy(image->pixels() + static_cast<std::size_t>(row) * surface->w, src,
                    static_cast<std::size_t>(surface->w) * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    image->markChanged();
    return image;
}

}  // namespace pf
