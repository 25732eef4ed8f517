#include "windows/Hud.h"

#include <algorithm>

#include "core/GameMath.h"
#include "dungeon/Hero.h"
#include "windows/MagicWindow.h"
#include "windows/PotionWindow.h"
#include "windows/ShopWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

using namespace windowkit;
using pf::PointerEventType;
using pf::TweenProperty;

constexpr double HUD_BAR_CENTRE = 84;
constexpr int HP_BLINK_FRAMES = 10;
constexpr double HP_BLINK_SHARE = 0.2;

// Width of a bar fill for value of max, in HUD units: 100 when full, cut toward zero.
double barWidth(int value, int max) {
    if (max <= 0 || value <= 0) return 0;
    return GameMath::cut(static_cast<double>(value) / max * 100);
}

}  // namespace

void Hud::createTopMenu() {
    top_menu = std::make_shared<pf::Container>();
    // Drawn the screen's width by the layout.
    topShade_ = std::make_shared<pf::Shape>();
    top_menu->addChild(topShade_);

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
    for (const auto& part : top_menu->children()) noTaps(*part);
    noTaps(*top_menu);
    top_menu->mouseChildren = false;
    layer_.addChild(top_menu);
}

Ptr<pf::Clip> Hud::quickButton(const std::string& symbol, double x, double y, double scale,
                               std::function<void(pf::PointerEvent&)> onPress, std::function<void()> onTap) {
    Ptr<pf::Clip> button = library().clip(symbol);
    button->gotoAndStop(1);
    button->x = x;
    button->y = y;
    button->scaleX = button->scaleY = scale;
    // The clip is the target, so a press and its release meet on it whichever frame shows.
    button->mouseChildren = false;
    button->addEventListener(PointerEventType::Press, std::move(onPress));
    button->addEventListener(PointerEventType::Click, [onTap = std::move(onTap)](pf::PointerEvent&) { onTap(); });
    return button;
}

// The groups and their buttons' heights are placed by the layout, from the screen's edges.
void Hud::createUIButtons(Taps taps) {
    auto press = [this](void (Hud::*onPress)(pf::PointerEvent&)) {
        return [this, onPress](pf::PointerEvent& e) { (this->*onPress)(e); };
    };
    auto tap = [this](void (Hud::*onTap)()) { return [this, onTap] { (this->*onTap)(); }; };
    uiButtonsLeft = std::make_shared<pf::Container>();
    menuButton = quickButton("menuButton", 5, 0, 1, press(&Hud::uiButtonDown), std::move(taps.options));
    zOut = quickButton("zoomOut", 5, 0, 0.6, press(&Hud::zoomOutDown), tap(&Hud::zoomOutClick));
    zIn = quickButton("zoomIn", 5, 0, 0.6, press(&Hud::zoomInDown), tap(&Hud::zoomInClick));
    uiButtonsLeft->addChild(menuButton);
    uiButtonsLeft->addChild(zOut);
    uiButtonsLeft->addChild(zIn);

    uiButtonsBottom = std::make_shared<pf::Container>();
    layer_.potionWindow = std::make_shared<PotionWindow>();
    uiButtonsBottom->addChild(layer_.potionWindow);

    uiButtonsRight = std::make_shared<pf::Container>();
    invButton = quickButton("invButton", 0, 0, 1, press(&Hud::uiButtonDown), std::move(taps.inventory));
    layer_.magicWindow = std::make_shared<MagicWindow>();
    layer_.magicWindow->x = -10;
    uiButtonsRight->addChild(invButton);
    uiButtonsRight->addChild(layer_.magicWindow);

    // The groups are only holders: what lies between their buttons belongs to the map.
    for (const auto& group : {uiButtonsLeft, uiButtonsBottom, uiButtonsRight}) {
        noTaps(*group);
        layer_.addChild(group);
    }
}

void Hud::createHUD() {
    hud = std::make_shared<pf::Container>();
    hud->addChild(library().bitmap("hudd"));
    hud->x = -24;
    hud->y = 2;
    hud->scaleX = hud->scaleY = 1.2;

    hero_hp_stuff = std::make_shared<pf::Container>();
    auto hpFill = library().bitmap("hpstuff");
    hero_hp_stuff->addChild(hpFill);
    // A child of the fill, so it shrinks with it.
    hero_hp_white = std::make_shared<pf::Shape>();
    hero_hp_white->graphics.beginFill(0xFFFFFF, 1);
    hero_hp_white->graphics.drawRect(0, 0, hpFill->width(), hpFill->height());
    hero_hp_white->graphics.endFill();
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
    layer_.addChild(hud);
}

void Hud::blinkHp() {
    if (!global::hero || !hero_hp_white) return;
    const Hero& hero = *global::hero;
    if (static_cast<double>(hero.hp) / hero.maxHP <= HP_BLINK_SHARE) {
        if (global::frameCount % HP_BLINK_FRAMES == 0) {
            hero_hp_white->alpha = 1;
            pf::tweens().to(hero_hp_white, HP_BLINK_FRAMES, {{TweenProperty::Alpha, 0}}, pf::Ease::EaseInQuad);
        }
    } else {
        // A blink still fading must not run on over a bar that has healed.
        pf::tweens().killTweensOf(hero_hp_white.get());
        hero_hp_white->alpha = 0;
    }
}

void Hud::updateFloor() {
    floor_text->setText("Floor " + std::to_string(global::current_floor));
    floor_text->setWidth(floor_text->textWidth() + 4);
    placeFloorText();
    if (global::current_floor == 9 && !global::helpShop) layer_.showHelpShop();
}

void Hud::updateGold() {
    gold_text->setText(std::to_string(global::gold));
    gold_text->setWidth(gold_text->textWidth() + 8);
    gold_text->setHeight(24);
    placeGold();
}

void Hud::updateHud() {
    const Hero& hero = *global::hero;
    hero_hp_stuff->setWidth(barWidth(hero.hp, hero.maxHP));
    hero_mp_stuff->setWidth(barWidth(hero.mp, hero.maxMP));
    auto show = [](pf::TextField& field, int value, int max) {
        field.setText(std::to_string(value) + "/" + std::to_string(max));
        field.setWidth(field.textWidth() + 4);
        field.x = HUD_BAR_CENTRE - field.width() / 2;
    };
    show(*hero_hp_text, hero.hp, hero.maxHP);
    show(*hero_mp_text, hero.mp, hero.maxMP);
}

void Hud::hideUIButtons() {
    slide(uiButtonsRight, TweenProperty::X, rightGroupX(true));
    slide(uiButtonsLeft, TweenProperty::X, leftGroupX(true));
    slide(uiButtonsBottom, TweenProperty::Y, bottomGroupY(true));
    uiDisabled = true;
}

void Hud::showUIButtons() {
    slide(uiButtonsRight, TweenProperty::X, rightGroupX(false));
    slide(uiButtonsLeft, TweenProperty::X, leftGroupX(false));
    slide(uiButtonsBottom, TweenProperty::Y, bottomGroupY(false));
    uiDisabled = false;
}

Hud::~Hud() {
    if (global::STAGE && listeningForUiRelease_) global::STAGE->removeEventListenerByKey(PointerEventType::Release, this);
}

void Hud::pressQuickButton(const Ptr<pf::Clip>& button) {
    pressedUIButton = button;
    button->gotoAndStop(2);
    if (!global::STAGE || listeningForUiRelease_) return;
    listeningForUiRelease_ = true;
    // The listener may outlive this layer's quest on the stage, so it holds the layer weakly.
    std::weak_ptr<pf::DisplayObject> self = layer_.weak_from_this();
    global::STAGE->addEventListener(
        PointerEventType::Release,
        [self, this](pf::PointerEvent&) {
            if (self.lock()) uiButtonUp();
        },
        this);
}

void Hud::uiButtonDown(pf::PointerEvent& event) {
    auto* clip = dynamic_cast<pf::Clip*>(event.currentTarget);
    if (clip != nullptr) pressQuickButton(std::static_pointer_cast<pf::Clip>(clip->shared_from_this()));
}

void Hud::uiButtonUp() {
    if (pressedUIButton) pressedUIButton->gotoAndStop(1);
    listeningForUiRelease_ = false;
    if (global::STAGE) global::STAGE->removeEventListenerByKey(PointerEventType::Release, this);
}

void Hud::fitGoldPlate() {
    constexpr double MARGIN = 3;
    const double left = gold_icon->x - MARGIN;
    const double top = std::min(gold_icon->y, gold_text->y) + 1;
    const double bottom = std::max(gold_icon->y + gold_icon->height(), gold_text->y + gold_text->height()) + 1;
    pf::Graphics& g = goldPlate->graphics;
    g.clear();
    g.beginFill(0x000000, 0.6);
    g.drawRoundRect(left, top, layerWidth() - left + 10, bottom - top, 12, 12);
    g.endFill();
    if (layer_.shop_window) layer_.shop_window->keepRemarkLeftOf(left + goldInShop->x);
}

// The shop's panel reaches over the top bar's right end, where the gold is shown. While the
// shop is open the gold stands on its panel where the bar shows it, on a dark plate, with the
// shop's "X" hung below it and the merchant's remark kept to its left, so the player sees what
// they can spend; it goes back to the bar when the shop closes. None of it takes taps.
void Hud::liftGold(bool lifted) {
    if (!top_menu || !gold_icon || !gold_text || !layer_.shop_window) return;
    if (!lifted) {
        if (goldInShop) goldInShop->removeFromParent();
        top_menu->addChild(gold_icon);
        top_menu->addChild(gold_text);
        layer_.shop_window->keepRemarkLeftOf(ShopWindow::WIDTH);
        return;
    }
    ShopWindow& shop = *layer_.shop_window;
    if (!goldInShop) {
        goldInShop = std::make_shared<pf::Container>();
        goldPlate = std::make_shared<pf::Shape>();
        noTaps(*goldInShop);
        noTaps(*goldPlate);
        goldInShop->mouseChildren = false;
        goldInShop->addChild(goldPlate);
    }
    // Placed back by the shop's own offset, so the parts keep their places in layer units.
    goldInShop->x = -shop.x;
    goldInShop->y = -shop.y;
    goldInShop->addChild(gold_icon);
    goldInShop->addChild(gold_text);
    goldInShop->removeFromParent();
    const int closeIndex = shop.closeButton ? shop.getChildIndex(shop.closeButton.get()) : -1;
    if (closeIndex < 0)
        shop.addChild(goldInShop);
    else
        shop.addChildAt(goldInShop, static_cast<std::size_t>(closeIndex));
    fitGoldPlate();
}
