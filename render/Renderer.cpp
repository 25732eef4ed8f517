/*
 * Sets up a root state and a SoftwarePainter over the target bitmap, then lets SceneWalker send it
 * the leaves. A whole stage counts as a frame, with a clear before the walk and the shared caches
 * told of the frame's end after it. A single object is drawn over what the bitmap already holds
 * and ends no frame. Both paths mark the bitmap changed once the walk is done.
 */
#include "render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "render/ColorLutCache.h"
#include "render/SceneWalker.h"
#include "render/SoftwarePainter.h"
#include "render/TexelRowStore.h"
#include "render/TextRunCache.h"

namespace render {

void drawStageSoftware(const pf::Stage& stage, pf::BitmapData& into, std::uint32_t clearArgb) {
    if (into.disposed()) return;
    SoftwarePainter painter(into);
    painter.canvas().clear(clearArgb);
    DrawState root;
    root.clip = painter.canvas().bounds();
    SceneWalker(painter).walk(stage, root);
    painter.canvas().finishClear();
    into.markChanged();
    TextRunCache::shared().endFrame();
    TexelRowStore::shared().endFrame();
}

void drawObjectSoftware(const pf::DisplayObject& object, pf::BitmapData& into, const pf::Matrix& matrix, double alpha,
                        const pf::ColorTransform* ct) {
    if (into.disposed()) return;
    SoftwarePainter painter(into);
    DrawState state;
    state.matrix = matrix;
    state.alpha = alpha;
    state.clip = painter.canvas().bounds();
    // The table is set along with the transform because the software painter recolours through
    // state.lut alone.
    if (ct && !ct->isIdentity()) {
        state.colorTransform = *ct;
        state.lut = ColorLutCache::shared().lut(*ct);
    }
    SceneWalker(painter).walkContent(object, state);
    into.markChanged();
}

void installRasterizer() {
    pf::BitmapData::setRasterizer([](pf::BitmapData& into, const pf::DisplayObject& source, const pf::Matrix& matrix,
                                     double alpha,
                                     const pf::ColorTransform* ct) { drawObjectSoftware(source, into, matrix, alpha, ct); });
}

bool savePng(const pf::BitmapData& image, const std::string& path) {
    // A disposed or empty image gives false without a message; the failures below are also printed
    // to stderr.
    if (image.disposed() || image.width() <= 0 || image.height() <= 0) return false;
    // The surface only borrows the pixels; IMG_SavePNG does not write to them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels()), image.width(),
                                                              image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        std::fprintf(stderr, "hundred-deep: cannot wrap image for %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "hundred-deep: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    // Frees only SDL's wrapper: a surface made from existing pixels does not own them, so the
    // image keeps its own.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace render
