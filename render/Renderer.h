#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/BitmapData.h"
#include "platform/ColorTransform.h"
#include "platform/DisplayObject.h"
#include "platform/Geometry.h"
#include "platform/Stage.h"

struct SDL_Renderer;

namespace render {

// Draws a whole stage into a software surface of the stage's size (no window, no video).
void drawStageSoftware(const pf::Stage& stage, pf::BitmapData& into, std::uint32_t clearArgb = 0xFF000000);
// Draws any display object subtree into a bitmap through a matrix (used by BitmapData::draw).
// The matrix, alpha and colour transform stand in for the object's own placement, alpha,
// visibility and colour transform; its scroll rectangle still cuts it; its children keep theirs.
void drawObjectSoftware(const pf::DisplayObject& object, pf::BitmapData& into, const pf::Matrix& matrix, double alpha,
                        const pf::ColorTransform* ct);
// Installs drawObjectSoftware as BitmapData's rasteriser. Idempotent.
void installRasterizer();
bool savePng(const pf::BitmapData& image, const std::string& path);  // via SDL_image IMG_SavePNG

// Draws a stage with an SDL_Renderer (window), caching textures by BitmapData version and text
// by content and scale. The renderer's output is taken to be the stage's device size.
class WindowRenderer {
public:
    explicit WindowRenderer(SDL_Renderer* renderer);
    ~WindowRenderer();
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;
    void draw(const pf::Stage& stage);  // clears to black, draws, does not present

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace render
