/*
 * Draws a stage through an SDL renderer as textured rectangles. draw() clears the target and walks
 * the scene with Impl as the painter; bitmaps, text lines and rasterised shapes all end in
 * drawImage(), which has upload() bring a cached texture up to date and then copies it to the
 * target. The caches share one frame counter: entries are stamped when used and swept after the
 * walk. The SDL renderer is borrowed and has to outlive this object, whose destructor still frees
 * textures.
 */
#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "render/Renderer.h"
#include "render/SceneWalker.h"
#include "render/ShapeRasterizer.h"
#include "render/SoftwarePainter.h"
#include "render/TexelRowStore.h"
#include "render/TextRunCache.h"

namespace render {

namespace {

// Textures not drawn for this many frames are freed. Tinted copies go sooner: a tint that
// changes every frame (a flash, a fade to a colour) makes a new one each frame.
constexpr std::uint64_t TEXTURE_KEEP_FRAMES = 120;
constexpr std::uint64_t TINTED_KEEP_FRAMES = 2;

// The version and size are those last uploaded, from which upload() decides whether to reuse,
// refill or replace the texture. There is no destructor, so whoever erases an entry must destroy
// its texture first.
struct Texture {
    WeakPtr<pf::BitmapData> owner;  // tells a live image from a new one at a freed address
    std::uint64_t version = 0;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastFrame = 0;
    // The scale mode last given to SDL: some drivers rebind the texture on every setting.
    int scaleMode = -1;
};

using TransformKey = std::tuple<const pf::BitmapData*, std::array<double, 8>>;

// As an array the values can be ordered, which the map key needs. They compare exactly, so the
// slightest change of tint makes another entry.
std::array<double, 8> transformValues(const pf::ColorTransform& ct) {
    return {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
            ct.redOffset,     ct.greenOffset,     ct.blueOffset,     ct.alphaOffset};
}

// SDL can multiply colours and alpha by at most one on its own; offsets need pixels of their own.
bool modulates(const pf::ColorTransform& ct) {
    auto unit = [](double m) { return m >= 0 && m <= 1; };
    return ct.redOffset == 0 && ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0 && unit(ct.redMultiplier) &&
           unit(ct.greenMultiplier) && unit(ct.blueMultiplier) && unit(ct.alphaMultiplier);
}

// Rounds to the nearest step, so 0.5 gives 128; the clamp keeps the cast from wrapping.
Uint8 modByte(double m) { return static_cast<Uint8>(std::lround(std::clamp(m, 0.0, 1.0) * 255)); }

// A shape rasterised at the device scale and sub-pixel phase it was drawn at.
struct ShapeImage {
    WeakPtr<const pf::DisplayObject> owner;
    std::uint64_t version = 0;
    std::array<double, 4> placement{};  // scale x and y, fractional offset x and y
    Ptr<pf::BitmapData> image;
    // Where the image's top left pixel lies, counted from the whole-pixel part of the shape's
    // translation.
    int originX = 0;
    int originY = 0;
    std::uint64_t lastFrame = 0;
};

}  // namespace

struct WindowRenderer::Impl : Painter {
    SDL_Renderer* renderer;
    std::uint64_t frame = 0;
    std::unordered_map<const pf::BitmapData*, Texture> textures;
    std::map<TransformKey, Texture> transformed;
    std::unordered_map<const pf::Shape*, ShapeImage> shapes;
    // The clip last given to SDL. This empty one matches no clip that drawImage() lets through, so
    // the next setClip() always reaches SDL.
    PixelRect currentClip{0, 0, -1, -1};

    explicit Impl(SDL_Renderer* r) : renderer(r) {}

    ~Impl() override {
        for (auto& entry : textures) SDL_DestroyTexture(entry.second.texture);
        for (auto& entry : transformed) SDL_DestroyTexture(entry.second.texture);
    }

    // Makes the texture hold the image's current pixels (run through the table if given).
    bool upload(Texture& t, const Ptr<pf::BitmapData>& data, const ColorLut* lut) {
        const bool same = t.texture && t.owner.lock() == data;
        // The table is not compared, because drawImage() passes one only for entries keyed by the
        // transform's own values.
        if (same && t.version == data->version() && t.width == data->width() && t.height == data->height()) {
            t.lastFrame = frame;
            return true;
        }
        // Another image of the same size can take over the texture, since the update below
        // overwrites all of it.
        if (!t.texture || t.width != data->width() || t.height != data->height()) {
            if (t.texture) SDL_DestroyTexture(t.texture);
            t.texture =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, data->width(), data->height());
            // The null texture makes the next draw try again. A new entry that fails here has no
            // owner yet, so the sweep after this frame removes it.
            if (!t.texture) {
                std::fprintf(stderr, "hundred-deep: cannot create a texture: %s\n", SDL_GetError());
                return false;
            }
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            t.scaleMode = -1;
        }
        if (lut) {
            // The table works on a copy, as the bitmap's own pixels may also be drawn untinted or
            // with other tints.
            std::vector<std::uint32_t> pixels(data->pixels(), data->pixels() + std::size_t(data->width()) * data->height());
            for (auto& p : pixels) p = lut->apply(p);
            SDL_UpdateTexture(t.texture, nullptr, pixels.data(), data->width() * 4);
        } else {
            SDL_UpdateTexture(t.texture, nullptr, data->pixels(), data->width() * 4);
        }
        t.owner = data;
        t.version = data->version();
        t.width = data->width();
        t.height = data->height();
        t.lastFrame = frame;
        return true;
    }

    void setClip(const PixelRect& clip) {
        if (clip.x0 == currentClip.x0 && clip.y0 == currentClip.y0 && clip.x1 == currentClip.x1 && clip.y1 == currentClip.y1) {
            return;
        }
        currentClip = clip;
        const SDL_Rect r{clip.x0, clip.y0, clip.width(), clip.height()};
        SDL_RenderSetClipRect(renderer, &r);
    }

    void drawImage(const Ptr<pf::BitmapData>& data, const pf::Matrix& m, const DrawState& state, bool smoothing) {
        if (!data || data->disposed() || data->width() <= 0 || data->height() <= 0 || m.sx == 0 || m.sy == 0) return;
        const PixelRect area = PixelRect::covering(m, {0, 0, double(data->width()), double(data->height())});
        // Images out of view are neither uploaded nor stamped, so their textures age and are
        // freed.
        if (area.intersected(state.clip).isEmpty()) return;
        double alpha = state.alpha;
        Texture* texture = nullptr;
        Uint8 mod[3] = {255, 255, 255};
        if (!state.colorTransform || modulates(*state.colorTransform)) {
            Texture& t = textures[data.get()];
            if (!upload(t, data, nullptr)) return;
            texture = &t;
            if (state.colorTransform) {
                mod[0] = modByte(state.colorTransform->redMultiplier);
                mod[1] = modByte(state.colorTransform->greenMultiplier);
                mod[2] = modByte(state.colorTransform->blueMultiplier);
                alpha *= state.colorTransform->alphaMultiplier;
            }
        } else {
            Texture& t = transformed[TransformKey{data.get(), transformValues(*state.colorTransform)}];
            // The table carries the tint into the pixels, so mod stays at 255 and alpha is the
            // state's alone. Without a table the plain pixels would be stored under the tinted
            // key.
            if (!upload(t, data, state.lut.get())) return;
            texture = &t;
        }
        // Set on every draw, because one texture serves all uses of an image and would keep the
        // last one's tint and alpha.
        SDL_SetTextureColorMod(texture->texture, mod[0], mod[1], mod[2]);
        SDL_SetTextureAlphaMod(texture->texture, static_cast<Uint8>(SoftwarePainter::alphaByte(alpha)));
        const SDL_ScaleMode scaleMode = smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        if (texture->scaleMode != scaleMode) {
            SDL_SetTextureScaleMode(texture->texture, scaleMode);
            texture->scaleMode = scaleMode;
        }
        setClip(state.clip);
        const SDL_Rect dest{area.x0, area.y0, area.width(), area.height()};
        // The target rectangle carries no sign, so a negative scale has to be passed on as a flip.
        const int flip = (m.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.sy < 0 ? SDL_FLIP_VERTICAL : 0);
        if (flip) {
            SDL_RenderCopyEx(renderer, texture->texture, nullptr, &dest, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        } else {
            SDL_RenderCopy(renderer, texture->texture, nullptr, &dest);
        }
    }

    void paintBitmap(const pf::Bitmap& bitmap, const DrawState& state) override {
        drawImage(bitmap.bitmapData(), state.matrix, state, bitmap.smoothing);
    }

    void paintText(const pf::TextField& field, const DrawState& state) override {
        for (const PlacedRun& run : TextRunCache::shared().place(field, state.matrix)) {
            drawImage(run.image, run.matrix, state, run.matrix.sx != 1);
        }
    }

    // Shapes are rasterised by the software rasteriser once per look and scale, then drawn as
    // images, so both renderers fill the same pixels.
    void paintShape(const pf::Shape& shape, const DrawState& state) override {
        const pf::Rect bounds = shape.graphics.bounds();
        if (bounds.isEmpty()) return;
        const pf::Matrix& m = state.matrix;
        // floor, unlike truncation, keeps the fraction in [0, 1) for negative positions too: -2.25
        // splits into -3 and 0.75. A shape that moves by whole pixels, say from 10.25 to 13.25,
        // keeps its fraction and reuses its image.
        const double fx = m.tx - std::floor(m.tx);
        const double fy = m.ty - std::floor(m.ty);
        const std::array<double, 4> placement{m.sx, m.sy, fx, fy};
        ShapeImage& cached = shapes[&shape];
        const bool fresh = cached.image && cached.owner.lock().get() == &shape && cached.version == shape.graphics.version() &&
                           cached.placement == placement;
        if (!fresh) {
            // Rasterise in a frame whose origin is the whole-pixel part of the translation.
            const pf::Matrix phase{m.sx, m.sy, fx, fy};
            PixelRect area = PixelRect::covering(phase, bounds);
            area = {area.x0 - 1, area.y0 - 1, area.x1 + 1, area.y1 + 1};
            // The image is replaced, not redrawn, so the old one's texture loses its owner and
            // goes at the next sweep.
            cached.image = std::make_shared<pf::BitmapData>(area.width(), area.height(), true, 0);
            DrawState local;
            // Moves the area's corner to pixel 0. With tx 7.25 and an area starting at -1, the
            // shape is rasterised at 0.25 + 1 = 1.25 and the image placed at 7 - 1 = 6, which adds
            // up to 7.25 again. The state's alpha and tint are left to drawImage(), so a fading
            // shape is not rasterised anew.
            local.matrix = pf::Matrix{m.sx, m.sy, fx - area.x0, fy - area.y0};
            local.clip = {0, 0, area.width(), area.height()};
            Canvas canvas(*cached.image);
            ShapeRasterizer::draw(canvas, shape.graphics, local);
            cached.image->markChanged();
            // Needs a shape held by a shared pointer; otherwise the owner stays empty and the
            // shape is rasterised on each paint.
            cached.owner = shape.weak_from_this();
            cached.version = shape.graphics.version();
            cached.placement = placement;
            cached.originX = area.x0;
            cached.originY = area.y0;
        }
        cached.lastFrame = frame;
        const pf::Matrix at{1, 1, std::floor(m.tx) + cached.originX, std::floor(m.ty) + cached.originY};
        drawImage(cached.image, at, state, false);
    }

    // Frees what belongs to images that are gone or have not been drawn lately.
    template <typename Map>
    void sweep(Map& map, std::uint64_t keepFrames) {
        for (auto it = map.begin(); it != map.end();) {
            // draw() advances the counter before sweeping, so something just drawn has age 1. With
            // a limit of 2 it survives one frame without being drawn and goes after the second, at
            // age 3.
            if (it->second.owner.expired() || frame - it->second.lastFrame > keepFrames) {
                destroy(it->second);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    }
    static void destroy(Texture& t) { SDL_DestroyTexture(t.texture); }
    // Nothing to free by hand: erasing the entry releases its bitmap.
    static void destroy(ShapeImage&) {}
};

WindowRenderer::WindowRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>(renderer)) {}

// Defined here because destroying impl_ needs the complete Impl.
WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::draw(const pf::Stage& stage) {
    SDL_Renderer* r = impl_->renderer;
    SDL_RenderSetClipRect(r, nullptr);
    // Must go with the reset of SDL's clip above. Otherwise, if the first clip of this frame
    // equalled the last one of the previous frame, setClip() would skip it and the drawing would
    // go unclipped.
    impl_->currentClip = {0, 0, -1, -1};
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    DrawState root;
    root.clip = {0, 0, stage.stageWidth(), stage.stageHeight()};
    SceneWalker(*impl_).walk(stage, root);
    SDL_RenderSetClipRect(r, nullptr);
    // Counts up only after the walk, so that everything drawn in one pass carries the same stamp.
    ++impl_->frame;
    impl_->sweep(impl_->textures, TEXTURE_KEEP_FRAMES);
    impl_->sweep(impl_->transformed, TINTED_KEEP_FRAMES);
    impl_->sweep(impl_->shapes, TEXTURE_KEEP_FRAMES);
    TextRunCache::shared().endFrame();
    // Pictures the game draws into pictures keep rows there too; they age with the window's frames.
    TexelRowStore::shared().endFrame();
}

}  // namespace render
