#pragma once
// A small stage that exercises each kind of drawing, shared by the software and window tests.
#include <cstdint>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Container.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace renderfixture {

constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;
constexpr std::uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF;
constexpr std::uint32_t YELLOW = 0xFFFFFF00, MAGENTA = 0xFFFF00FF, BLACK = 0xFF000000;

inline Ptr<pf::BitmapData> image(int w, int h, std::uint32_t fill) { return std::make_shared<pf::BitmapData>(w, h, true, fill); }

// A 2x2 chequer of four colours: red, green over blue, white.
inline Ptr<pf::BitmapData> quad() {
    auto data = image(2, 2, 0);
    data->setPixel32(0, 0, RED);
    data->setPixel32(1, 0, GREEN);
    data->setPixel32(0, 1, BLUE);
    data->setPixel32(1, 1, WHITE);
    return data;
}

inline Ptr<pf::Bitmap> bitmap(Ptr<pf::BitmapData> data, double x, double y, double scale = 1) {
    auto b = std::make_shared<pf::Bitmap>(std::move(data));
    b->x = x;
    b->y = y;
    b->scaleX = b->scaleY = scale;
    return b;
}

struct Scene {
    std::shared_ptr<pf::Stage> stage;
    Ptr<pf::Container> clipped;  // scroll rectangle (2, 2, 4, 4) at (20, 2)
    Ptr<pf::Container> faded;    // alpha 0.5 holding a white square of alpha 0.5 at (0, 20)
    Ptr<pf::Bitmap> silhouette;  // red square under a green silhouette at (30, 20)
    Ptr<pf::Shape> box;          // blue rectangle (40, 2, 10, 6)
    Ptr<pf::TextField> label;    // white "Hi" at (2, 30)
};

inline Scene build() {
    Scene s;
    s.stage = std::make_shared<pf::Stage>(WIDTH, HEIGHT);

    // The chequer at three times its size: each texel a 3x3 block from (4, 2).
    s.stage->addChild(bitmap(quad(), 4, 2, 3));

    // A scrolled view: the content shifts by the rectangle's corner and is cut to its size.
    auto content = image(8, 8, YELLOW);
    content->setPixel32(2, 2, MAGENTA);
    s.clipped = std::make_shared<pf::Container>();
    s.clipped->x = 20;
    s.clipped->y = 2;
    s.clipped->scrollRect = pf::Rect{2, 2, 4, 4};
    s.clipped->addChild(bitmap(content, 0, 0));
    s.stage->addChild(s.clipped);

    // Alpha multiplies down the tree: a quarter of white over black.
    s.faded = std::make_shared<pf::Container>();
    s.faded->alpha = 0.5;
    auto square = bitmap(image(1, 1, WHITE), 0, 20, 4);
    square->alpha = 0.5;
    s.faded->addChild(square);
    s.stage->addChild(s.faded);

    // A silhouette keeps each pixel's alpha and takes the colour.
    auto red = image(4, 4, RED);
    red->setPixel32(3, 3, 0x80FF0000);
    red->setPixel32(0, 3, 0x00FF0000);
    s.silhouette = bitmap(red, 30, 20);
    s.silhouette->colorTransform = pf::ColorTransform::silhouette(0x00FF00);
    s.stage->addChild(s.silhouette);

    s.box = std::make_shared<pf::Shape>();
    s.box->graphics.beginFill(0x0000FF);
    s.box->graphics.drawRect(40, 2, 10, 6);
    s.box->graphics.endFill();
    s.stage->addChild(s.box);

    s.label = std::make_shared<pf::TextField>();
    pf::TextFormat f;
    f.size = 12;
    f.color = 0xFFFFFF;
    s.label->setFormat(f);
    s.label->setText("Hi");
    s.label->x = 2;
    s.label->y = 30;
    s.stage->addChild(s.label);

    auto hidden = bitmap(image(4, 4, RED), 56, 40);
    hidden->visible = false;
    s.stage->addChild(hidden);
    return s;
}

}  // namespace renderfixture
