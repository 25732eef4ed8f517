#include "windows/WindowClass.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetLibrary.h"
#include "assets/ui/UiPictures.h"
#include "core/Audio.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/MapObject.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "platform/Tweener.h"
#include "title/TitleScreen.h"
#include "windows/MagicWindow.h"
#include "windows/MenuWindow.h"
#include "windows/PotionWindow.h"
#include "windows/StatusWindow.h"
#include "windows/TreasureWindow.h"

namespace {

using pf::PointerEventType;
using pf::TweenProperty;

constexpr int ANIMATION_CELL = assets::ui::EFFECT_CELL;
constexpr int ANIMATION_COLUMNS = assets::ui::EFFECT_COLUMNS;
constexpr int HP_BLINK_FRAMES = 10;
constexpr double HP_BLINK_SHARE = 0.2;
constexpr int NEMP_FRAMES = 40;
constexpr int WINGS_FADE_CELL = 12;  // the escape's fade starts as the wings lift off
constexpr double TREASURE_PARKED_Y = -200;
constexpr double HUD_BAR_CENTRE = 84;
constexpr int LINE_HEIGHT = 24;     // a message line's box
constexpr int MESSAGE_LINE = 18;    // what each line adds to a message window
constexpr int MESSAGE_WIDTH = 300;
const char* const DOWN_PICTURE = "downbutton";

// The key of the toolkit buttons' one stage-wide release listener.
const int BUTTON_RELEASE_KEY = 0;

assets::AssetLibrary& library() { return assets::AssetLibrary::instance(); }
double layerWidth() { return global::WINDOWS_SCREEN_WIDTH; }
double layerHeight() { return global::WINDOWS_SCREEN_HEIGHT; }
void playSe(int id) {
    if (global::audio) global::audio->play_se(id);
}

// Buttons are placed by their art: the measured width less the touch margin.
void centreButtonOn(pf::DisplayObject& button, double centreX, double y) {
    button.x = centreX - (button.width() - global::buttonPadding) / 2;
    button.y = y;
}

void slide(const Ptr<pf::DisplayObject>& object, TweenProperty property, double to) {
    pf::tweens().to(object, WindowClass::SLIDE_FRAMES, {{property, to}}, pf::Ease::EaseOutQuad);
}

void noTaps(pf::DisplayObject& object) { object.mouseEnabled = false; }

// Width of a bar fill for value of max, in HUD units: 100 when full, cut toward zero.
double barWidth(int value, int max) {
    if (max <= 0 || value <= 0) return 0;
    return static_cast<int>(static_cast<double>(value) / max * 100);
}

}  // namespace

WindowClass::WindowClass() {
    // The layer passes taps through; its windows and buttons take them.
    mouseEnabled = false;
    item_animation = std::make_shared<pf::Container>();
}

WindowClass::~WindowClass() {
    if (global::STAGE && listeningForUiRelease_) global::STAGE->removeEventListenerByKey(PointerEventType::Release, this);
}

// ---------------------------------------------------------------------------------------
// Toolkit

Ptr<pf::Container> WindowClass::newWindow(int x, int y, int width, int height, bool visible) {
    auto window = std::make_shared<pf::Container>();
    window->addChild(std::make_shared<pf::Bitmap>(assets::ui::stretchedFrame("windowMC", width, height)));
    window->x = x;
    window->y = y;
    window->visible = visible;
    window->cacheAsBitmap = true;
    return window;
}

Ptr<pf::Container> WindowClass::newButton(const std::string& label) {
    auto button = std::make_shared<pf::Container>();
    auto text = std::make_shared<pf::TextField>();
    text->setFormat({.font = "averia", .size = 18, .color = TEXT_COLOR});
    text->setText(label);
    text->setWidth(text->textWidth() + 4);
    text->setHeight(24);
    text->x = 7;
    text->y = 3;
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

    button->addEventListener(PointerEventType::Press, &WindowClass::buttonDown);
    button->cacheAsBitmap = true;
    return button;
}

void WindowClass::buttonDown(pf::PointerEvent& event) {
    auto* button = dynamic_cast<pf::Container*>(event.currentTarget);
    if (button == nullptr) return;
    if (auto down = button->getChildByName(DOWN_PICTURE)) down->visible = true;
    button->markContentChanged();
    global::depressed_button = button->shared_from_this();
    if (global::STAGE) global::STAGE->addEventListener(PointerEventType::Release, &WindowClass::buttonUp, &BUTTON_RELEASE_KEY);
}

void WindowClass::buttonUp(pf::PointerEvent&) {
    // Always heard before the click it may complete, so the sound plays whether or not an action follows.
    playSe(SE_WINDOW_BUTTON);
    if (auto* button = dynamic_cast<pf::Container*>(global::depressed_button.get())) {
        if (auto down = button->getChildByName(DOWN_PICTURE)) down->visible = false;
        button->markContentChanged();
    }
    if (global::STAGE) global::STAGE->removeEventListenerByKey(PointerEventType::Release, &BUTTON_RELEASE_KEY);
}

Ptr<pf::TextField> WindowClass::averiaTextField(const std::string& text, int size, std::uint32_t color) {
    auto field = std::make_shared<pf::TextField>();
    field->setFormat({.font = "averia", .size = static_cast<double>(size), .color = color});
    field->selectable = false;
    field->embedFonts = true;
    field->setText(text);
    return field;
}

Ptr<pf::TextField> WindowClass::customTextField(const std::string& text, int kind, int size, std::uint32_t color) {
    auto field = std::make_shared<pf::TextField>();
    // Only kind 1 names a face; anything else shows the device's own font.
    field->setFormat({.font = kind == 1 ? "fixed" : "", .size = static_cast<double>(size), .color = color});
    field->selectable = false;
    field->embedFonts = kind == 1;
    field->setAutoSize(true);
    field->setText(text);
    return field;
}

// ---------------------------------------------------------------------------------------
// Message windows

void WindowClass::newMessageWindow(const std::string& message) {
    auto text = averiaTextField(message, 16, TEXT_COLOR);
    // The window grows 18 units a line; our face's lines are taller, so they are set closer.
    pf::TextFormat format = text->format();
    format.leading = std::min(0.0, MESSAGE_LINE - text->lineHeight());
    text->setFormat(format);
    text->setWordWrap(true);
    text->setWidth(270);
    text->x = 15;
    text->y = 15;
    text->setHeight(text->numLines() * LINE_HEIGHT);

    const int height = text->numLines() * MESSAGE_LINE + 70;
    auto window = newWindow(0, 0, MESSAGE_WIDTH, height);
    window->addChild(text);

    auto ok = newButton("OK");
    ok->addEventListener(PointerEventType::Click, [this](pf::PointerEvent& e) { msgOKClick(e); });
    centreButtonOn(*ok, MESSAGE_WIDTH / 2.0, height - (ok->height() - global::buttonPadding) - 15);
    window->addChild(ok);

    window->x = layerWidth() / 2 - MESSAGE_WIDTH / 2.0;
    window->y = layerHeight() / 2 - height / 2.0 - 50;
    addChild(window);

    // A message opened over another keeps the older one's follow-up with the older window.
    if (!openMessages_.empty()) openMessages_.back().followUp = msgCloseFunction;
    openMessages_.push_back({.window = window, .followUp = {}});
    msg_window = window;

    playSe(SE_SHOW_WINDOW);
    msgCloseFunction = [this] { defaultMsgCloseFunction(); };
    if (global::hero) global::hero->freeze_movement.take(window.get());
}

void WindowClass::msgOKClick(pf::PointerEvent& event) {
    // The OK's own window, which need not be the newest one.
    if (event.currentTarget != nullptr) closeMessage(event.currentTarget->parent());
}

void WindowClass::closeMessage(pf::Container* window) {
    auto open = std::find_if(openMessages_.begin(), openMessages_.end(),
                             [window](const OpenMessage& m) { return m.window.get() == window; });
    if (open == openMessages_.end()) return;
    const bool newest = std::next(open) == openMessages_.end();
    std::function<void()> followUp = newest ? msgCloseFunction : open->followUp;
    const Ptr<pf::Container> keep = open->window;  // alive until this call returns
    openMessages_.erase(open);
    if (newest) {
        msg_window = openMessages_.empty() ? nullptr : openMessages_.back().window;
        msgCloseFunction = openMessages_.empty() ? std::function<void()>{} : openMessages_.back().followUp;
    }
    removeChild(keep.get());
    if (global::hero) global::hero->freeze_movement.release(keep.get());
    // The follow-up may open the next message of a chain, which takes its own hold.
    if (followUp) followUp();
}

void WindowClass::defaultMsgCloseFunction() {
    // The hold was the message's own and went with its window; the M key needs the focus back.
    if (global::STAGE) global::STAGE->setFocus(global::STAGE.get());
}

void WindowClass::createAYSWindow() {
    AYSwindow = newWindow(static_cast<int>(layerWidth() / 2 - 80), static_cast<int>(layerHeight() / 2 - 50), 160, 100, false);
    yes_button = newButton("Yes");
    no_button = newButton("No");
    centreButtonOn(*yes_button, 50, 50);
    centreButtonOn(*no_button, 110, 50);
    AYS_text = averiaTextField("Are You Sure?", 18);
    AYS_text->setWidth(AYS_text->textWidth() + 4);
    AYS_text->setHeight(20);
    AYS_text->x = 80 - AYS_text->width() / 2;
    AYS_text->y = 18;
    AYSwindow->addChild(yes_button);
    AYSwindow->addChild(no_button);
    AYSwindow->addChild(AYS_text);
    addChild(AYSwindow);
}

void WindowClass::areYouSure(TapHandler yes, TapHandler no, const void* key) {
    if (!global::battle) {
        playSe(SE_SHOW_WINDOW);
        menu_open = true;
        AYSwindow->visible = true;
        if (menu_window) menu_window->visible = false;
    }
    yes_button->addEventListener(PointerEventType::Click, std::move(yes), key);
    no_button->addEventListener(PointerEventType::Click, std::move(no), key);
}

// ---------------------------------------------------------------------------------------
// The layer

void WindowClass::initiate() {
    if (initiated_) return;
    initiated_ = true;
    black = std::make_shared<pf::Shape>();
    black->graphics.beginFill(0x000000, 1);
    black->graphics.drawRect(0, 0, layerWidth(), layerHeight());
    black->graphics.endFill();
    black->alpha = 0.5;

    // Each builder adds on top of the last: this order is the stacking order.
    createTopMenu();
    createUIButtons();
    createTreasureWindow();
    createStatusWindow();
    createInventoryWindow();
    createHUD();
    createShopWindow();
    createEquipmentWindow();
    createAYSWindow();
    createMenuWindow();
    createHelpWindows();
    createWingsWindow();
    createNotEnoughMP();

    pf::frames().add(this, [this] { masterUpdate(); }, shared_from_this());
}

void WindowClass::createTopMenu() {
    top_menu = std::make_shared<pf::Container>();
    auto shade = std::make_shared<pf::Shape>();
    shade->graphics.beginGradientFill({{.rgb = 0x000000, .alpha = 0.4, .ratio = 50}, {.rgb = 0x000000, .alpha = 0, .ratio = 255}},
                                      M_PI / 2, pf::Rect{0, 0, layerWidth(), 40});
    shade->graphics.drawRect(0, 0, layerWidth(), 40);
    shade->graphics.endFill();
    top_menu->addChild(shade);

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
    addChild(top_menu);
}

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

void WindowClass::createUIButtons() {
    const double h = layerHeight();
    uiButtonsLeft = std::make_shared<pf::Container>();
    menuButton = quickButton("menuButton", 5, h - 55, 1, &WindowClass::uiButtonDown, &WindowClass::uiMenuClick);
    zOut = quickButton("zoomOut", 5, h - 120, 0.6, &WindowClass::zoomOutDown, &WindowClass::zoomOutClick);
    zIn = quickButton("zoomIn", 5, h - 160, 0.6, &WindowClass::zoomInDown, &WindowClass::zoomInClick);
    uiButtonsLeft->addChild(menuButton);
    uiButtonsLeft->addChild(zOut);
    uiButtonsLeft->addChild(zIn);

    uiButtonsBottom = std::make_shared<pf::Container>();
    uiButtonsBottom->y = h - 70;
    potionWindow = std::make_shared<PotionWindow>();
    potionWindow->x = layerWidth() / 2 - potionWindow->wid / 2.0 - 20;
    uiButtonsBottom->addChild(potionWindow);

    uiButtonsRight = std::make_shared<pf::Container>();
    uiButtonsRight->x = layerWidth() - 95;
    invButton = quickButton("invButton", 0, h - 95, 1, &WindowClass::uiButtonDown, &WindowClass::uiInvClick);
    magicWindow = std::make_shared<MagicWindow>();
    magicWindow->x = -10;
    magicWindow->y = h / 2 - magicWindow->hei / 2.0 - 40;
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
    addChild(hud);
}

void WindowClass::createStatusWindow() {
    statusWindow = std::make_shared<StatusWindow>();
    statusWindow->x = STATUS_HIDDEN_X;
    statusWindow->y = 50;
    addChild(statusWindow);
}

void WindowClass::createMenuWindow() {
    menu_window = std::make_shared<MenuWindow>();
    menu_window->visible = false;
    menu_window->x = layerWidth() / 2 - MenuWindow::WIDTH / 2.0;
    menu_window->y = layerHeight() / 2 - 115;
    addChild(menu_window);
}

void WindowClass::createTreasureWindow() {
    treasureWindow = std::make_shared<TreasureWindow>();
    treasureWindow->x = layerWidth() / 2 - TreasureWindow::WIDTH / 2.0;
    treasureWindow->y = TREASURE_PARKED_Y;
    addChild(treasureWindow);
}

// The item screens fill these holders when they land; until then they are empty and hidden.
void WindowClass::createInventoryWindow() {
    item_window = std::make_shared<pf::Container>();
    item_window->visible = false;
    item_window->x = layerWidth() / 2 - 260;
    item_window->y = layerHeight() - 150;
    addChild(item_window);
}

void WindowClass::createShopWindow() {
    shop_window = std::make_shared<pf::Container>();
    shop_window->visible = false;
    shop_window->x = layerWidth() / 2 - 250;
    shop_window->y = -5;
    addChild(shop_window);
}

void WindowClass::createEquipmentWindow() {
    equip_window = std::make_shared<pf::Container>();
    equip_window->visible = false;
    equip_window->x = layerWidth() / 2 - 200;
    equip_window->y = -5;
    addChild(equip_window);
}

Ptr<pf::Container> WindowClass::helpWindow(int width, int height, const std::string& title, const std::string& body,
                                           pf::Rect bodyBox, void (WindowClass::*onOk)()) {
    auto window = newWindow(static_cast<int>(layerWidth() / 2 - width / 2.0), static_cast<int>(layerHeight() / 2 - height / 2.0),
                            width, height, false);
    auto heading = averiaTextField(title, 20);
    heading->setWidth(heading->textWidth() + 2);
    heading->setHeight(30);
    heading->x = width / 2.0 - heading->textWidth() / 2;
    heading->y = 15;
    auto text = averiaTextField(body, 14);
    text->setWordWrap(true);
    text->x = bodyBox.x;
    text->y = bodyBox.y;
    text->setWidth(bodyBox.width);
    text->setHeight(bodyBox.height);
    auto ok = newButton("OK");
    centreButtonOn(*ok, width / 2.0, height - 40);
    ok->addEventListener(PointerEventType::Click, [this, onOk](pf::PointerEvent&) { (this->*onOk)(); });
    window->addChild(heading);
    window->addChild(text);
    window->addChild(ok);
    addChild(window);
    return window;
}

void WindowClass::createHelpWindows() {
    helpWinWings = helpWindow(300, 350, "You found the Escape Wings!",
                              "Using the Escape Wings takes you out of the cave, along with any ARTIFACTS and STAT GEMS "
                              "you've found.",
                              {100, 50, 190, 100}, &WindowClass::wingsHelpOKClick);
    helpWinShop = helpWindow(300, 190, "You reached a new Shop!",
                             "When re-entering the cave you'll be able to start at this shop now!", {100, 60, 190, 60},
                             &WindowClass::shopHelpOKClick);
    helpWinLowHealth = helpWindow(300, 170, "Careful, you're health's low!",
                                  "Be sure to use your Escape Wings while you still live to keep your artifacts and stat gems!",
                                  {100, 50, 190, 80}, &WindowClass::healthHelpOKClick);
}

void WindowClass::createWingsWindow() {
    useWingsWin = newWindow(static_cast<int>(layerWidth() / 2 - 100), static_cast<int>(layerHeight() / 2 - 80), 200, 160, false);
    auto heading = averiaTextField("Use the Escape Wings?", 16);
    heading->setWidth(heading->textWidth() + 2);
    heading->setHeight(30);
    heading->x = 100 - heading->textWidth() / 2;
    heading->y = 15;
    auto yes = newButton("Yes");
    auto no = newButton("No");
    centreButtonOn(*yes, 60, 120);
    centreButtonOn(*no, 140, 120);
    useWingsWin->addChild(heading);
    useWingsWin->addChild(yes);
    useWingsWin->addChild(no);
    addChild(useWingsWin);
}

void WindowClass::openHelp(const Ptr<pf::Container>& window, bool& flag, const std::string& storeKey) {
    flag = true;
    // Kept for the next flush (the next descent's save or an exit).
    if (global::saveData) global::saveData->set(storeKey, true);
    playSe(SE_SHOW_WINDOW);
    window->visible = true;
    if (global::hero) global::hero->freeze_movement.take(window.get());
    hideUIButtons();
}

void WindowClass::closeHelp(const Ptr<pf::Container>& window) {
    window->visible = false;
    if (global::hero) global::hero->freeze_movement.release(window.get());
    showUIButtons();
}

void WindowClass::showHelpWings() { openHelp(helpWinWings, global::helpWings, "helpWings"); }
void WindowClass::showHelpShop() { openHelp(helpWinShop, global::helpShop, "helpShop"); }
void WindowClass::showHelpLowHealth() { openHelp(helpWinLowHealth, global::helpHealth, "helpHealth"); }
void WindowClass::wingsHelpOKClick() { closeHelp(helpWinWings); }
void WindowClass::shopHelpOKClick() { closeHelp(helpWinShop); }
void WindowClass::healthHelpOKClick() { closeHelp(helpWinLowHealth); }

void WindowClass::createNotEnoughMP() {
    NEMP = averiaTextField("Not Enough MP!", 12, 0xFFFFFF);
    NEMP->setWidth(NEMP->textWidth() + 4);
    NEMP->setHeight(14);
    NEMP->mouseEnabled = false;
}

void WindowClass::updateFloor() {
    floor_text->setText("Floor " + std::to_string(global::current_floor));
    floor_text->setWidth(floor_text->textWidth() + 4);
    floor_text->x = layerWidth() / 2 - floor_text->width() / 2;
    if (global::current_floor == 9 && !global::helpShop) showHelpShop();
}

void WindowClass::updateGold() {
    gold_text->setText(std::to_string(global::gold));
    gold_text->setWidth(gold_text->textWidth() + 8);
    gold_text->setHeight(24);
    gold_text->x = layerWidth() - gold_text->width();
    gold_icon->x = gold_text->x - gold_icon->width() - 2;
}

void WindowClass::updateHud() {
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

void WindowClass::hideUIButtons() {
    slide(uiButtonsRight, TweenProperty::X, layerWidth());
    slide(uiButtonsLeft, TweenProperty::X, -100);
    slide(uiButtonsBottom, TweenProperty::Y, layerHeight());
    uiDisabled = true;
}

void WindowClass::showUIButtons() {
    slide(uiButtonsRight, TweenProperty::X, layerWidth() - 95);
    slide(uiButtonsLeft, TweenProperty::X, 0);
    slide(uiButtonsBottom, TweenProperty::Y, layerHeight() - 70);
    uiDisabled = false;
}

void WindowClass::showStatusWindow() { slide(statusWindow, TweenProperty::X, 0); }

void WindowClass::hideStatusWindow() { slide(statusWindow, TweenProperty::X, STATUS_HIDDEN_X); }

void WindowClass::updateStatusWindow() {
    statusWindow->update();
    const auto* object = dynamic_cast<const MapObject*>(global::statusObject.get());
    if (global::statusObject && !(object && object->gone))
        showStatusWindow();
    else
        hideStatusWindow();
}

void WindowClass::showItemWindow() {
    if (uiDisabled || global::battle) return;
    if (global::hero) global::hero->freeze_movement.take(item_window.get());
    equip_window->visible = true;
    playSe(SE_SHOW_WINDOW);
    item_window->visible = true;
    hideUIButtons();
}

void WindowClass::closeEquipmentAndItems() {
    if (global::hero) global::hero->freeze_movement.release(item_window.get());
    item_window->visible = false;
    equip_window->visible = false;
    showUIButtons();
}

void WindowClass::closeTreasureWindow() {
    pf::tweens().to(treasureWindow, 10, {{TweenProperty::Y, TREASURE_PARKED_Y}}, pf::Ease::EaseInQuad);
    treasureWinTime = 0;
}

// ---------------------------------------------------------------------------------------
// Quick buttons and zoom

void WindowClass::pressQuickButton(const Ptr<pf::Clip>& button) {
    pressedUIButton = button;
    button->gotoAndStop(2);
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
    if (clip != nullptr) pressQuickButton(std::static_pointer_cast<pf::Clip>(clip->shared_from_this()));
}

void WindowClass::uiButtonUp() {
    if (pressedUIButton) pressedUIButton->gotoAndStop(1);
    listeningForUiRelease_ = false;
    if (global::STAGE) global::STAGE->removeEventListenerByKey(PointerEventType::Release, this);
}

void WindowClass::uiMenuClick() {
    if (uiDisabled || global::battle) return;
    if (global::hero) global::hero->freeze_movement.take(menu_window.get());
    playSe(SE_SHOW_WINDOW);
    menu_open = true;
    menu_window->visible = true;
    hideUIButtons();
}

void WindowClass::uiInvClick() { showItemWindow(); }

double WindowClass::storedZoom() {
    const double zoom = global::saveData ? global::saveData->get("zoom").asReal(ZOOM_FIRST) : ZOOM_FIRST;
    // A damaged store must not blow the view up or shrink it to nothing.
    if (!std::isfinite(zoom)) return ZOOM_FIRST;
    return std::clamp(zoom, ZOOM_MIN, ZOOM_MAX);
}

void WindowClass::storeZoom(double zoom) {
    // Reaches the device with the store's next flush.
    if (global::saveData) global::saveData->set("zoom", zoom);
}

void WindowClass::zoomInDown(pf::PointerEvent&) {
    if (storedZoom() >= ZOOM_MAX) return;
    pressQuickButton(zIn);
}

void WindowClass::zoomInClick() {
    const double zoom = storedZoom();
    if (zoom >= ZOOM_MAX) return;
    storeZoom(zoom + ZOOM_STEP);
    updateZoom();
}

void WindowClass::zoomOutDown(pf::PointerEvent&) {
    if (storedZoom() <= ZOOM_MIN) return;
    pressQuickButton(zOut);
}

void WindowClass::zoomOutClick() {
    const double zoom = storedZoom();
    if (zoom <= ZOOM_MIN) return;
    storeZoom(zoom - ZOOM_STEP);
    updateZoom();
}

void WindowClass::updateZoom() {
    const double zoom = storedZoom();
    if (global::floorHolder) {
        global::floorHolder->scaleX = global::floorHolder->scaleY = zoom;
        global::floorHolder->updatePosition();
    }
    zIn->gotoAndStop(1);
    zOut->gotoAndStop(1);
    if (zoom >= ZOOM_MAX)
        zIn->gotoAndStop(3);
    else if (zoom <= ZOOM_MIN)
        zOut->gotoAndStop(3);
}

// ---------------------------------------------------------------------------------------
// The frame loop

void WindowClass::masterUpdate() {
    if (global::paused) return;
    ++global::frameCount;
    blinkHp();
    if (update_item_animation) updateItemAnimation();
    if (update_NEMP) updateNEMP();
    if (global::battle) return;
    // Kept alive through the call: an exit below may reset the quest and replace this layer.
    const Ptr<pf::DisplayObject> keep = shared_from_this();
    if (global::hero) global::hero->updateHero();
    if (global::floorHolder) global::floorHolder->update();
    if (treasureWinTime > 0 && --treasureWinTime <= 0) closeTreasureWindow();
    if (wait_for_exit_to_menu) waitForExitToMenu();
    if (wait_for_wings_exit) waitForWingsExit();
    if (update_wings_animation) updateWingsAnimation();
}

void WindowClass::blinkHp() {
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

void WindowClass::showCell(pf::DisplayObject& sheet, int cell) {
    sheet.scrollRect = pf::Rect{static_cast<double>(ANIMATION_CELL * (cell % ANIMATION_COLUMNS)),
                                static_cast<double>(ANIMATION_CELL * (cell / ANIMATION_COLUMNS)), ANIMATION_CELL,
                                ANIMATION_CELL};
}

Ptr<pf::DisplayObject> WindowClass::animationOverHero(const std::string& sheet) {
    auto picture = library().bitmap(sheet);
    picture->x = 35 * (global::hero->grid_x - 1) - 5;
    picture->y = 35 * (global::hero->grid_y - 1) + 10;
    picture->mouseEnabled = false;
    showCell(*picture, 0);
    if (global::floorHolder) global::floorHolder->addChild(picture);
    return picture;
}

void WindowClass::startHealAnimation() {
    // A heal during another starts the animation over from the hero's present cell.
    if (global::floorHolder && item_animation) global::floorHolder->removeChild(item_animation.get());
    item_animation = animationOverHero("healframes");
    update_item_animation = true;
    playSe(SE_HEAL);
    item_animation_frame = 0;
}

void WindowClass::updateItemAnimation() {
    if (item_animation_frame == assets::ui::HEAL_CELLS) {
        item_animation->removeFromParent();
        update_item_animation = false;
        return;
    }
    showCell(*item_animation, item_animation_frame++);
}

void WindowClass::notEnoughMP() {
    NEMP->x = 35 * (global::hero->grid_x - 1) + 17 - NEMP->width() / 2;
    NEMP->y = 35 * (global::hero->grid_y - 1) - 10;
    NEMP->alpha = 1;
    NEMP_timer = 0;
    if (global::floorHolder) global::floorHolder->addChild(NEMP);
    update_NEMP = true;
}

void WindowClass::updateNEMP() {
    NEMP->y -= 1;
    NEMP->alpha = static_cast<double>(NEMP_FRAMES - NEMP_timer) / NEMP_FRAMES;
    if (NEMP_timer == NEMP_FRAMES) {
        NEMP->removeFromParent();
        update_NEMP = false;
    }
    ++NEMP_timer;
}

void WindowClass::startWingsAnimation() {
    wings_animation = animationOverHero("wingsframes");
    update_wings_animation = true;
    wings_animation_frame = 0;
}

void WindowClass::updateWingsAnimation() {
    if (wings_animation_frame == assets::ui::WINGS_CELLS) {
        wings_animation->removeFromParent();
        update_wings_animation = false;
        return;
    }
    showCell(*wings_animation, wings_animation_frame++);
    if (wings_animation_frame == WINGS_FADE_CELL && global::titleScreen) global::titleScreen->fadeTransition(30);
}
