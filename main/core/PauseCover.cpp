#include "core/PauseCover.h"

#include "core/ScreenMetrics.h"

PauseCover::PauseCover(std::function<void()> onTap)
    : shade(std::make_shared<pf::Shape>()), label(std::make_shared<pf::TextField>()) {
    name = "pauseCover";
    mouseChildren = false;  // the cover itself is the target, whatever part is hit
    label->setFormat({.font = "averia", .size = TEXT_SIZE, .color = TEXT_RGB, .bold = true, .align = pf::TextAlign::Center});
    label->setText("Paused");
    addChild(shade);
    addChild(label);
    addEventListener(pf::PointerEventType::Click, [onTap = std::move(onTap)](pf::PointerEvent&) { onTap(); });
}

void PauseCover::fit(int deviceWidth, int deviceHeight) {
    shade->graphics.clear();
    shade->graphics.beginFill(SHADE_RGB, SHADE_ALPHA);
    shade->graphics.drawRect(0, 0, deviceWidth, deviceHeight);
    shade->graphics.endFill();
    // The text grows with the screen as the logical stage does.
    const double scale = ScreenMetrics::forDevice(deviceWidth, deviceHeight).scale;
    const double boxHeight = TEXT_SIZE * 2;
    // A field's box is sized through its scale, so the scale comes first: sized before it, a
    // second fit would halve the box at scale 2 and push the word off the middle.
    label->scaleX = label->scaleY = scale;
    label->setWidth(deviceWidth);
    label->setHeight(boxHeight * scale);
    label->x = 0;
    label->y = (deviceHeight - boxHeight * scale) / 2;
}
