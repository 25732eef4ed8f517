/*
 * Shows a self-running scene: pictures are drawn once into a layer, which is then scaled to the
 * stage, counted by a frame handler and animated by an endless chain of tweens. The callbacks hold
 * the scene weakly, so the frame dispatcher's reference decides how long it lives.
 */
#include "app/DemoScene.h"

#include <algorithm>
#include <string>

#include "platform/FrameDispatcher.h"
#include "platform/Shape.h"
#include "platform/Tweener.h"

namespace app {
namespace {

// Length of one half of the bob, down or up; the gem's top moves between y 150 and 174.
constexpr int BOB_FRAMES = 30;
constexpr double GEM_TOP = 150;
constexpr double BOB_DEPTH = 24;

// A 16 by 16 gem, one character per pixel: outline, dark, mid, light and highlight.
constexpr const char* GEM_ROWS[] = {
    "................", "......oooo......", ".....ohhllo.....", "....ohllmmmo....",
    "...ohllmmmmdo...", "..ohllmmmmmddo..", ".ohllmmmmmmmddo.", "ohllmmmmmmmmmddo",
    "ollmmmmmmmmmmddo", ".olmmmmmmmmmddo.", "..ommmmmmmmddo..", "...ommmmmmddo...",
    "....ommmmddo....", ".....ommddo.....", "......oddo......", ".......oo.......",
};

// Colours are alpha first, then red, green and blue; a dot falls to the default and is fully
// transparent.
std::uint32_t gemColour(char c) {
    switch (c) {
        case 'o': return 0xFF2A1A5A;
        case 'd': return 0xFF4A3AA0;
        case 'm': return 0xFF6A6AE0;
        case 'l': return 0xFFA0B0F8;
        case 'h': return 0xFFF0F4FF;
        default: return 0x00000000;
    }
}

Ptr<pf::BitmapData> gemPicture() {
    auto data = std::make_shared<pf::BitmapData>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) data->setPixel32(x, y, gemColour(GEM_ROWS[y][x]));
    }
    return data;
}

Ptr<pf::Shape> panel() {
    auto shape = std::make_shared<pf::Shape>();
    auto& g = shape->graphics;
    g.beginGradientFill({{.rgb = 0x3A3034, .alpha = 1, .ratio = 0}, {.rgb = 0x181014, .alpha = 1, .ratio = 255}},
                        3.14159265358979 / 2, {.x = 0, .y = 0, .width = 550, .height = 400});
    g.drawRect(0, 0, 550, 400);
    g.endFill();
    g.lineStyle(2, 0x6A4A2A);
    g.beginFill(0xF0E0B8);
    // Centred on the layer: (550 - 300) / 2 = 125 across and (400 - 280) / 2 = 60 down. Shapes
    // drawn later lie over it.
    g.drawRoundRect(125, 60, 300, 280, 16, 16);
    g.endFill();
    g.lineStyle(0);
    g.beginFill(0xC8A870);
    g.drawRect(145, 250, 260, 4);
    g.endFill();
    g.beginFill(0xF06020, 0.8);
    g.drawCircle(175, 290, 14);
    g.endFill();
    g.beginFill(0x6A8A3A);
    g.drawEllipse(255, 278, 40, 24);
    g.endFill();
    g.beginFill(0xE8C040);
    g.drawRect(345, 278, 24, 24);
    g.endFill();
    return shape;
}

// Shares the panel's left edge and width, so centred text sits in the middle of the panel.
Ptr<pf::TextField> caption(const std::string& text, double y, double size, std::uint32_t colour) {
    auto field = std::make_shared<pf::TextField>();
    field->setFormat({.font = "averia", .size = size, .color = colour, .bold = true, .align = pf::TextAlign::Center});
    field->x = 125;
    field->y = y;
    field->setWidth(300);
    field->setHeight(size * 1.6);
    field->setText(text);
    field->mouseEnabled = false;
    return field;
}

}  // namespace

DemoScene::DemoScene(const Ptr<pf::Stage>& stage) : stage_(stage), layer_(std::make_shared<pf::Container>()) {}

void DemoScene::start(const Ptr<pf::Stage>& stage) {
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    Ptr<DemoScene> scene(new DemoScene(stage));
    scene->build();
    stage->addChild(scene->layer_);
    WeakPtr<DemoScene> weak = scene;
    stage->addResizeListener([weak] {
        if (auto self = weak.lock()) self->fit();
    });
    // The listener answers later resizes; the first fit has to be made by hand.
    scene->fit();
    pf::frames().add(scene.get(), [weak] {
        if (auto self = weak.lock()) self->frame();
    }, scene);
    // Comes after build, since the tween needs the gem, and after a shared pointer owns the scene,
    // since bob calls weak_from_this.
    scene->bob(true);
}

void DemoScene::build() {
    layer_->addChild(panel());
    layer_->addChild(caption("Hundred Deep", 80, 24, 0x220000));
    counter_ = caption("", 200, 12, 0x6A4A2A);
    layer_->addChild(counter_);
    gem_ = std::make_shared<pf::Bitmap>(gemPicture());
    gem_->scaleX = gem_->scaleY = 3;
    // The 16 pixel gem at scale 3 is 48 wide, which puts its left edge at 251.
    gem_->x = (LAYER_WIDTH - 48) / 2;
    gem_->y = GEM_TOP;
    layer_->addChild(gem_);
}

// The layer keeps its proportions: scaled to the smaller of the two ratios and centred.
void DemoScene::fit() {
    auto stage = stage_.lock();
    if (!stage) return;
    const double w = stage->stageWidth();
    const double h = stage->stageHeight();
    // A 1100 by 600 stage gives min(1.5, 2) = 1.5: the layer is 825 wide, starts at x 137 (137.5
    // cut to a whole pixel) and fills the height.
    const double s = std::min(h / LAYER_HEIGHT, w / LAYER_WIDTH);
    layer_->scaleX = layer_->scaleY = s;
    layer_->x = static_cast<int>((w - LAYER_WIDTH * s) / 2);
    layer_->y = static_cast<int>((h - LAYER_HEIGHT * s) / 2);
}

// Each tween's end starts the opposite one, so the motion goes on until the scene is gone and the
// weak pointer no longer locks.
void DemoScene::bob(bool down) {
    WeakPtr<DemoScene> weak = weak_from_this();
    pf::tweens().to(gem_, BOB_FRAMES, {{pf::TweenProperty::Y, down ? GEM_TOP + BOB_DEPTH : GEM_TOP}},
                    down ? pf::Ease::EaseOutQuad : pf::Ease::EaseInQuad, [weak, down] {
                        if (auto self = weak.lock()) self->bob(!down);
                    });
}

void DemoScene::frame() {
    ++frames_;
    // The text changes on frames 1, 31, 61 and so on, not on each frame.
    if (frames_ % 30 == 1) counter_->setText("frame " + std::to_string(frames_));
}

}  // namespace app
