// The top bar, the HUD and the quick buttons around the dungeon view.
#include <cmath>

#include "core/GameMath.h"
#include "dungeon/Hero.h"
#include "windows/MagicWindow.h"
#include "windows/PotionWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

using namespace windowkit;
using pf::PointerEventType;
using pf::TweenProperty;

// The middle of a full bar: both fills start at x 34 and are 100 wide, so 34 + 50.
constexpr double HUD_BAR_CENTRE = 84;

// Width of a bar fill for value of max, in HUD units: 100 when full, cut toward zero.
double barWidth(int value, int max) {
    // Guards the division against a zero maximum and shows a negative value as an empty bar.
    if (max <= 0 || value <= 0) return 0;
    // 2 of 3 gives 66. Anything under one percent gives 0, so a hero with 1 HP of 200 shows an
    // empty bar while the text still reads 1/200.
    return GameMath::cut(static_cast<double>(value) / max * 100);
}

}  // namespace

void WindowClass::createTopMenu() {
    top_menu = std::make_shared<pf::Container>();
    // Drawn the screen's width by the layout.
    top_shade_ = std::make_shared<pf::Shape>();
    // Added first so that it lies beneath the texts and the gold icon.
    top_menu->addChild(top_shade_);

    floor_text = averiaTextField("", 24, 0xFFFFFF);
    floor_text->setHeight(32);
    floor_text->y = 2;
    gold_icon = library().bitmap("goldicon");
    gold_icon->scaleX = gold_icon->scaleY = 2;
    gold_icon->y = 7;
    gold_text = averiaTextField("", 18, 0xFFFFAA);
    gold_text->y = 4;
    top_menu->addChild(floor_text);
    top_menu->addChild(gold_icon);
    top_menu->addChild(gold_text);
    // Runs over the children present now, so it has to follow the addChild calls above.
    for (const auto& part : top_menu->children()) noTaps(*part);
    noTaps(*top_menu);
    top_menu->mouseChildren = false;
    addChild(top_menu);
}

// Wires a clip for two separate events: onPress changes its look, onTap does its work. The clip's
// frames are 1 at rest, 2 while pressed and, for the zoom buttons, 3 at the end of the range.
Ptr<pf::Clip> WindowClass::quickButton(const std::string& symbol, double x, double y, double scale,
                                       void (WindowClass::*onPress)(pf::PointerEvent&), void (WindowClass::*onTap)()) {
    Ptr<pf::Clip> button = library().clip(symbol);
    button->gotoAndStop(1);
    button->x = x;
    button->y = y;
    button->scaleX = button->scaleY = scale;
    // The clip is the target, so a press and its release meet on it whichever frame shows.
    button->mouseChildren = false;
    button->addEventListener(PointerEventType::Press, [this, onPress](pf::PointerEvent& e) { (this->*onPress)(e); });
    button->addEventListener(PointerEventType::Click, [this, onTap](pf::PointerEvent&) { (this->*onTap)(); });
    return button;
}

// The groups and their buttons' heights are placed by the layout, from the screen's edges.
void WindowClass::createUIButtons() {
    uiButtonsLeft = std::make_shared<pf::Container>();
    menuButton = quickButton("menuButton", 5, 0, 1, &WindowClass::uiButtonDown, &WindowClass::uiMenuClick);
    zOut = quickButton("zoomOut", 5, 0, 0.6, &WindowClass::zoomOutDown, &WindowClass::zoomOutClick);
    zIn = quickButton("zoomIn", 5, 0, 0.6, &WindowClass::zoomInDown, &WindowClass::zoomInClick);
    uiButtonsLeft->addChild(menuButton);
    uiButtonsLeft->addChild(zOut);
    uiButtonsLeft->addChild(zIn);

    uiButtonsBottom = std::make_shared<pf::Container>();
    potionWindow = std::make_shared<PotionWindow>();
    uiButtonsBottom->addChild(potionWindow);

    uiButtonsRight = std::make_shared<pf::Container>();
    invButton = quickButton("invButton", 0, 0, 1, &WindowClass::uiButtonDown, &WindowClass::uiInvClick);
    magicWindow = std::make_shared<MagicWindow>();
    magicWindow->x = -10;
    uiButtonsRight->addChild(invButton);
    uiButtonsRight->addChild(magicWindow);

    // The groups are only holders: what lies between their buttons belongs to the map.
    for (const auto& group : {uiButtonsLeft, uiButtonsBottom, uiButtonsRight}) {
        noTaps(*group);
        addChild(group);
    }
}

void WindowClass::createHUD() {
    hud = std::make_shared<pf::Container>();
    hud->addChild(library().bitmap("hudd"));
    hud->x = -24;
    hud->y = 2;
    // The scale covers everything inside, so a full bar of 100 HUD units takes 120 on the layer.
    hud->scaleX = hud->scaleY = 1.2;

    hero_hp_stuff = std::make_shared<pf::Container>();
    auto hpFill = library().bitmap("hpstuff");
    hero_hp_stuff->addChild(hpFill);
    // A child of the fill, so it shrinks with it.
    hero_hp_white = std::make_shared<pf::Shape>();
    hero_hp_white->graphics.beginFill(0xFFFFFF, 1);
    hero_hp_white->graphics.drawRect(0, 0, hpFill->width(), hpFill->height());
    hero_hp_white->graphics.endFill();
    // Invisible until blinkHp flashes it.
    hero_hp_white->alpha = 0;
    hero_hp_stuff->addChild(hero_hp_white);
    hero_hp_stuff->x = 34;
    hero_hp_stuff->y = 11;

    hero_mp_stuff = std::make_shared<pf::Container>();
    hero_mp_stuff->addChild(library().bitmap("mpstuff"));
    hero_mp_stuff->x = 34;
    hero_mp_stuff->y = 27;

    hero_hp_text = customTextField("", 1, 8, 0xCCCCCC);
    hero_mp_text = customTextField("", 1, 8, 0xCCCCCC);
    for (const auto& field : {hero_hp_text, hero_mp_text}) {
        // With automatic sizing off, the fields keep the width they are given; updateHud fits it
        // to the text each time so that it can centre them.
        field->setAutoSize(false);
        field->setWidth(60);
        field->setHeight(14);
    }
    hero_mp_text->y = 16;

    hud->addChild(hero_hp_stuff);
    hud->addChild(hero_mp_stuff);
    hud->addChild(hero_hp_text);
    hud->addChild(hero_mp_text);
    noTaps(*hud);
    hud->mouseChildren = false;
    addChild(hud);
}

// The order counts: the text is set, then measured, and placeFloorText runs once the field has its
// new width.
void WindowClass::updateFloor() {
    floor_text->setText("Floor " + std::to_string(global::current_floor));
    floor_text->setWidth(floor_text->textWidth() + 4);
    placeFloorText();
    // Asked at each update on floor 9 until global::helpShop is set.
    if (global::current_floor == 9 && !global::helpShop) showHelpShop();
}

void WindowClass::updateGold() {
    gold_text->setText(std::to_string(global::gold));
    gold_text->setWidth(gold_text->textWidth() + 8);
    gold_text->setHeight(24);
    placeGold();
}

void WindowClass::updateHud() {
    const Hero& hero = *global::hero;
    // 30 HP of 80 is 37.5 percent, cut to a fill 37 units wide. The white blink shape is inside
    // this container and narrows along with it.
    hero_hp_stuff->setWidth(barWidth(hero.hp, hero.maxHP));
    hero_mp_stuff->setWidth(barWidth(hero.mp, hero.maxMP));
    auto show = [](pf::TextField& field, int value, int max) {
        field.setText(std::to_string(value) + "/" + std::to_string(max));
        field.setWidth(field.textWidth() + 4);
        // Uses the width just set: a field 40 wide lands at x 64, its middle on 84.
        field.x = HUD_BAR_CENTRE - field.width() / 2;
    };
    show(*hero_hp_text, hero.hp, hero.maxHP);
    show(*hero_mp_text, hero.mp, hero.maxMP);
}

void WindowClass::hideUIButtons() {
    slide(uiButtonsRight, TweenProperty::X, rightGroupX(true));
    slide(uiButtonsLeft, TweenProperty::X, leftGroupX(true));
    slide(uiButtonsBottom, TweenProperty::Y, bottomGroupY(true));
    // Set as the slides begin, not as they end, so the buttons already count as away while still
    // in sight.
    uiDisabled = true;
}

void WindowClass::showUIButtons() {
    slide(uiButtonsRight, TweenProperty::X, rightGroupX(false));
    slide(uiButtonsLeft, TweenProperty::X, leftGroupX(false));
    slide(uiButtonsBottom, TweenProperty::Y, bottomGroupY(false));
    uiDisabled = false;
}

// Shows the pressed frame and waits for the release on the whole stage, so a button let go outside
// its own area still comes back up.
void WindowClass::pressQuickButton(const Ptr<pf::Clip>& button) {
    pressedUIButton = button;
    button->gotoAndStop(2);
    // One stage listener serves all the quick buttons; a press while it waits only changes which
    // button is raised.
    if (!global::STAGE || listeningForUiRelease_) return;
    listeningForUiRelease_ = true;
    // The listener may outlive this layer's quest on the stage, so it holds the layer weakly.
    std::weak_ptr<pf::DisplayObject> self = weak_from_this();
    global::STAGE->addEventListener(
        PointerEventType::Release,
        [self](pf::PointerEvent&) {
            if (auto layer = self.lock()) static_cast<WindowClass&>(*layer).uiButtonUp();
        },
        this);
}

void WindowClass::uiButtonDown(pf::PointerEvent& event) {
    auto* clip = dynamic_cast<pf::Clip*>(event.currentTarget);
    // The event carries a raw pointer; shared ownership is taken here so that pressedUIButton
    // keeps the clip alive until the release.
    if (clip != nullptr) pressQuickButton(std::static_pointer_cast<pf::Clip>(clip->shared_from_this()));
}

// Only restores the look. The action comes from the button's own Click listener, which can then
// set another frame, as updateZoom does at the end of the range.
void WindowClass::uiButtonUp() {
    if (pressedUIButton) pressedUIButton->gotoAndStop(1);
    // Cleared together with the listener's removal, or the next press would not listen again. The
    // key is the same `this` that pressQuickButton registered with.
    listeningForUiRelease_ = false;
    if (global::STAGE) global::STAGE->removeEventListenerByKey(PointerEventType::Release, this);
}
