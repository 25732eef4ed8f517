#include "windows/WindowKit.h"

#include "assets/ui/UiPictures.h"
#include "core/SoundIds.h"
#include "platform/Bitmap.h"
#include "platform/Events.h"
#include "platform/Shape.h"

namespace windowkit {

namespace {

using pf::PointerEventType;

const char* const DOWN_PICTURE = "downbutton";

// The key of the toolkit buttons' one stage-wide release listener.
const int BUTTON_RELEASE_KEY = 0;

void buttonUp(pf::PointerEvent&) {
    // Always heard before the click it may complete, so the sound plays whether or not an action follows.
    playSe(SE_WINDOW_BUTTON);
    if (auto* button = dynamic_cast<pf::Container*>(global::depressed_button.get())) {
        if (auto down = button->getChildByName(DOWN_PICTURE)) down->visible = false;
        button->markContentChanged();
    }
    if (global::STAGE) global::STAGE->removeEventListenerByKey(PointerEventType::Release, &BUTTON_RELEASE_KEY);
}

void buttonDown(pf::PointerEvent& event) {
    auto* button = dynamic_cast<pf::Container*>(event.currentTarget);
    if (button == nullptr) return;
    if (auto down = button->getChildByName(DOWN_PICTURE)) down->visible = true;
    button->markContentChanged();
    global::depressed_button = button->shared_from_this();
    if (global::STAGE) global::STAGE->addEventListener(PointerEventType::Release, &buttonUp, &BUTTON_RELEASE_KEY);
}

}  // namespace

Ptr<pf::Container> newWindow(int x, int y, int width, int height, bool visible) {
    auto window = std::make_shared<pf::Container>();
    window->addChild(std::make_shared<pf::Bitmap>(assets::ui::stretchedFrame("windowMC", width, height)));
    window->x = x;
    window->y = y;
    window->visible = visible;
    window->cacheAsBitmap = true;
    return window;
}

Ptr<pf::Container> newButton(const std::string& label) {
    auto button = std::make_shared<pf::Container>();
    auto text = std::make_shared<pf::TextField>();
    text->setFormat({.font = "averia", .size = 18, .color = TEXT_COLOR});
    text->setText(label);
    text->setWidth(text->textWidth() + 4);
    text->setHeight(24);
    text->x = 7;
    // The capitals stand in the middle of the art: the face keeps more room above its letters
    // than below, so a fixed offset would sit them on the bottom border.
    text->y = BUTTON_ART_HEIGHT / 2.0 - text->capitalsMiddle();
    const int artWidth = static_cast<int>(text->textWidth() + 20);

    auto up = std::make_shared<pf::Bitmap>(assets::ui::stretchedFrame("buttonImg", artWidth, BUTTON_ART_HEIGHT));
    auto down = std::make_shared<pf::Bitmap>(assets::ui::stretchedFrame("buttonImgDown", artWidth, BUTTON_ART_HEIGHT));
    down->visible = false;
    down->name = DOWN_PICTURE;
    for (pf::DisplayObject* part : {static_cast<pf::DisplayObject*>(up.get()), static_cast<pf::DisplayObject*>(down.get()),
                                    static_cast<pf::DisplayObject*>(text.get())})
        noTaps(*part);
    button->addChild(up);
    button->addChild(down);
    button->addChild(text);

    const double pad = global::buttonPadding;
    auto touch = std::make_shared<pf::Shape>();
    touch->graphics.beginFill(0xFFFFFF, 0);
    touch->graphics.drawRect(-pad / 2, -pad / 2, artWidth + pad, BUTTON_ART_HEIGHT + pad);
    touch->graphics.endFill();
    button->hitArea = touch;
    button->addChild(touch);

    button->addEventListener(PointerEventType::Press, &buttonDown);
    button->cacheAsBitmap = true;
    return button;
}

}  // namespace windowkit
