#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/Events.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "save/FightStart.h"
#include "windows/MedalAwards.h"
#include "windows/MerchantDialogue.h"
#include "windows/MessageService.h"

class EquipmentWindow;
class ItemWindow;
class MagicWindow;
class MenuWindow;
class PotionWindow;
class ShopWindow;
class StatusWindow;
class TreasureWindow;
struct ChestContent;
struct Item;
struct Spell;

// The window manager. Its toolkit (framed windows, buttons with a wide touch margin and a
// click sound, text fields in the game's two faces) serves every screen; the title keeps one
// manager as its layer and factory (global_windows) and never initiates it. The registry's
// `windows` is the in-quest layer: initiate() builds the top bar, the HUD, the three button
// groups, the status panel and every in-quest window; the quest's start then runs its frame
// loop (QuestLoop) on it. The layer itself never takes a tap, so taps wherever no visible
// window or button lies fall through to the dungeon view below.
class WindowClass : public pf::Container {
public:
    using TapHandler = pf::PointerHandler;
    static constexpr std::uint32_t TEXT_COLOR = 0x220000;
    static constexpr int BUTTON_ART_HEIGHT = 30;
    static constexpr int TREASURE_TIME = 100;      // frames the "You found:" pop-up stays
    static constexpr int TREASURE_READ_TIME = 30;  // frames it stays whatever the map is tapped
    static constexpr double STATUS_HIDDEN_X = -164;
    static constexpr int SLIDE_FRAMES = 6;

    WindowClass();
    ~WindowClass() override;

    // ---- Toolkit ----
    // A framed panel at (x, y); the frame keeps its corners at any size. Not added anywhere.
    static Ptr<pf::Container> newWindow(int x, int y, int width, int height, bool visible = true);
    // A text button: up and down pictures, the label, and a touch area 15 units beyond the art
    // on every side. Pressing shows the down picture; the next release anywhere plays the click
    // and restores it. The caller attaches the tap (click) action.
    static Ptr<pf::Container> newButton(const std::string& label);
    static Ptr<pf::TextField> averiaTextField(const std::string& text, int size = 16, std::uint32_t color = TEXT_COLOR);
    // Kind 1 is the small "fixed" face; any other kind the device font. Sizes itself to the text.
    static Ptr<pf::TextField> customTextField(const std::string& text, int kind = 1, int size = 8,
                                              std::uint32_t color = TEXT_COLOR);

    // ---- Message windows (MessageService) and the confirmation ----
    MessageService& messages() { return messages_; }
    const MessageService& messages() const { return messages_; }
    void createAYSWindow();
    // Shows "Are You Sure?" (unless a fight runs) and attaches the two handlers under `key`;
    // a handler pair attached under a key already attached is not attached again.
    void areYouSure(TapHandler yes, TapHandler no, const void* key);

    Ptr<pf::Container> AYSwindow;
    Ptr<pf::Container> yes_button;
    Ptr<pf::Container> no_button;
    Ptr<pf::TextField> AYS_text;
    bool menu_open = false;

    // ---- The in-quest layer ----
    void initiate();
    bool initiated() const { return initiated_; }
    // Lays the layer out for the device screen as it is now (WindowClassLayout.cpp): its origin
    // at the screen's top-left corner, its bars, buttons and windows placed by the screen's
    // width and height. initiate() runs it once everything is built, and every resize of a
    // quest runs it again, with windows open or panels slid out; a slide under way lands at
    // its new place.
    void layOut();
    void hideUIButtons();
    void showUIButtons();
    void showStatusWindow();
    void hideStatusWindow();
    void updateStatusWindow();
    void updateHud();
    void updateGold();
    void updateFloor();
    void updateZoom();
    // ---- The inventory and the equipment window (ItemHosting.cpp) ----
    // Opens both, unless the buttons are away or a fight runs; an item named is selected in
    // its tab as if tapped once.
    void showItemWindow(const Ptr<Item>& item = nullptr);
    void closeEquipmentAndItems();
    void closeEquipmentButtonTap();
    // The inventory's select action: the comparison while the equipment window shows.
    void itemWinSelectItem(const Ptr<Item>& item);
    bool itemWindowsOpen() const;
    void closeTreasureWindow();
    // A tap on the map closes it too, once it has been in sight long enough to be read.
    void closeTreasureWindowForTap();
    // The "You found:" pop-up (TreasureHosting.cpp): slides in with the find and counts down.
    void showTreasureWindow(const ChestContent& found);
    // The inventory rebuilds its list and the potion bar; the equipment window its values.
    void updateItemWindow();
    void updateEquipmentWindow();

    Ptr<pf::Container> top_menu;
    Ptr<pf::TextField> floor_text;
    Ptr<pf::TextField> gold_text;
    Ptr<pf::Bitmap> gold_icon;
    Ptr<pf::Container> gold_in_shop;   // the gold's place over the shop, in layer units
    Ptr<pf::Shape> gold_plate;         // a dark plate under the gold while it stands over the shop
    void fitGoldPlate();               // sizes the plate to the coin and the figures shown
    Ptr<pf::Container> hud;            // the hudd picture with the bars and their texts
    Ptr<pf::Container> hero_hp_stuff;  // the HP fill; its width shows the share of HP left
    Ptr<pf::Container> hero_mp_stuff;
    Ptr<pf::TextField> hero_hp_text;
    Ptr<pf::TextField> hero_mp_text;
    bool uiDisabled = false;
    Ptr<PotionWindow> potionWindow;
    Ptr<MagicWindow> magicWindow;
    Ptr<StatusWindow> statusWindow;
    Ptr<MenuWindow> menu_window;
    Ptr<pf::Shape> black;  // the shade the shop lays behind its quick sale
    Ptr<TreasureWindow> treasureWindow;
    Ptr<ItemWindow> item_window;
    Ptr<EquipmentWindow> equip_window;
    Ptr<ShopWindow> shop_window;
    Ptr<pf::Container> helpWinWings;
    Ptr<pf::Container> helpWinShop;
    Ptr<pf::Container> helpWinLowHealth;
    Ptr<pf::Container> useWingsWin;

    // ---- Using items, potions and spells (ItemUse.cpp) ----
    // The inventory's use action: a sale while the shop shows, otherwise drink, put on or open.
    void useItem(const Ptr<Item>& item);
    // Puts the item into the slot (1 to 10), returning what the slot held to the pack.
    void equipItem(const Ptr<Item>& item, int slot);
    // Drinks a potion at once, in a fight or not, whatever HP and MP stand at.
    void usePotion(const Ptr<Item>& item);
    // In a fight hands the spell to the fight's cast; outside one only a heal below full HP acts.
    void useSpell(const Ptr<Spell>& spell);
    void addSpellEffect(const Spell& spell);
    // What the spell costs now: the thrift charms lower it in a fight only.
    static int spellCost(const Spell& spell);
    // The slot a ring from the pack goes into: the equipment window's choice when it made one,
    // else the first empty ring slot, else the first ring slot. Never anything but 8 or 9.
    int ringSlotFor() const;
    // The "Use the Escape Wings?" prompt (HelpWindows.cpp); its answers raise the escape's waiter.
    void showWingsWindow();
    // The equipment window's chosen ring slot (its selRingSlot); 0 means none chosen.
    int equipmentRingSlot() const;

    // ---- Leaving the quest (MenuHosting.cpp) ----
    // The exits themselves are the title's (title/QuestExits): the options menu and the wings
    // prompt only raise their waiters, wait_for_exit_to_menu (and endingQuest for "End Quest")
    // after starting the fade, and wait_for_wings_exit (set too by the final boss's last words).
    // The "Use the Escape Wings?" prompt's answers.
    void yesWings();
    void noWings();
    // Whether a quest may be left now: no descent, fight or fade under way.
    bool mayLeaveQuest() const;
    // The title's fade, which every exit runs behind; the title hands it over as the quest's
    // loop starts. Unset, as on the title's own layer, no fade runs.
    struct ExitFade {
        std::function<bool()> running;
        std::function<bool(int frames)> start;  // false when refused
    };
    ExitFade exitFade;
    // The quest's values that a fight can change, as they stood when it began; the hero keeps
    // them as a fight starts, and a quit in mid-fight puts them back.
    FightStart& fightStart() { return fightStart_; }

    // ---- The merchant, his shop and the final boss (MerchantDialogue.cpp, ShopHosting.cpp) ----
    // A step into the merchant's cell: his greeting for the floor, then his shop.
    void callShop();
    // The merchant's and final boss's lines (MerchantDialogue). The two calls the hero and the
    // fight make stay here as forwarders.
    MerchantDialogue& dialogue() { return dialogue_; }
    void callFinalBoss() { dialogue_.callFinalBoss(); }
    void defeatedFinalBoss() { dialogue_.defeatedFinalBoss(); }
    void setShopInventory();
    void openShopWindow();
    void closeShop();
    bool shopShowing() const;
    // The inventory's selection and the details panel's contents, as the shop needs them.
    void deselectInventory();
    void showItemDetails(bool shown);
    // A fight starting behind the options menu takes it down with its confirmations.
    void closeMenuForFight();

    // ---- What the quest's frame loop (main/title/QuestLoop) steps ----
    void blinkHp();
    // The "You found:" pop-up's countdown; it closes when the count runs out.
    void countDownTreasureWindow();
    void updateItemAnimation();
    void notEnoughMP();
    void updateNEMP();
    void updateWingsAnimation();
    // Heal and wings animations over the hero's cell on the dungeon view.
    void startHealAnimation();
    void startWingsAnimation();
    void showHelpLowHealth();

    bool update_item_animation = false;
    Ptr<pf::DisplayObject> item_animation;
    int item_animation_frame = 0;
    bool update_NEMP = false;
    Ptr<pf::TextField> NEMP;
    int NEMP_timer = 0;
    bool wait_for_exit_to_menu = false;
    bool wait_for_wings_exit = false;
    bool update_wings_animation = false;
    Ptr<pf::DisplayObject> wings_animation;
    int wings_animation_frame = 0;

    // ---- Medals (MedalAwards) ----
    MedalAwards& medals() { return medals_; }
    // The checks stay callable on the manager, as the hero, the fight and the shop call them.
    void checkGoldMedal() { medals_.checkGoldMedal(); }
    void checkFloorsMedals() { medals_.checkFloorsMedals(); }
    void checkBattleMedals(int damage) { medals_.checkBattleMedals(damage); }
    void checkAssassinMedal() { medals_.checkAssassinMedal(); }
    void checkEscapeMedals() { medals_.checkEscapeMedals(); }

    // The parts the tests and the gallery look at.
    const Ptr<pf::Shape>& hpBlinkOverlay() const { return hero_hp_white; }
    const Ptr<pf::Container>& leftGroup() const { return uiButtonsLeft; }
    const Ptr<pf::Container>& bottomGroup() const { return uiButtonsBottom; }
    const Ptr<pf::Container>& rightGroup() const { return uiButtonsRight; }
    const Ptr<pf::Clip>& zoomInButton() const { return zIn; }
    const Ptr<pf::Clip>& zoomOutButton() const { return zOut; }
    const Ptr<pf::Clip>& optionsButton() const { return menuButton; }
    const Ptr<pf::Clip>& inventoryButton() const { return invButton; }
    int treasureTimeLeft() const { return treasureWinTime; }

private:
    MessageService messages_{*this};
    MedalAwards medals_{*this};
    MerchantDialogue dialogue_{*this};

    FightStart fightStart_;

    static void buttonDown(pf::PointerEvent& event);
    static void buttonUp(pf::PointerEvent& event);

    void createTopMenu();
    void createUIButtons();
    void createHUD();
    void createStatusWindow();
    void createMenuWindow();
    void createTreasureWindow();
    void createInventoryWindow();
    void createShopWindow();
    void createEquipmentWindow();
    void createHelpWindows();
    void createWingsWindow();
    void createNotEnoughMP();

    // ---- Layout (WindowClassLayout.cpp) ----
    void placeOnScreen();
    void placeTopBar();
    void placeFloorText();
    void placeGold();
    void placeGroups();
    void placeWindows();
    // A window centred on the layer, cut to whole units, as the toolkit's framed windows are.
    struct CentredWindow {
        Ptr<pf::Container> window;
        int width;
        int height;
    };
    void centre(const Ptr<pf::Container>& window, int width, int height);
    std::vector<CentredWindow> centredWindows_;
    Ptr<pf::Shape> top_shade_;
    // The layer's size at its last layout, which a slide under way was reckoned from.
    double laidOutWidth_ = 0;
    double laidOutHeight_ = 0;
    // Where a button group rests, shown or slid away, on the layer as it is laid out now.
    double rightGroupX(bool away) const;
    double bottomGroupY(bool away) const;
    static double leftGroupX(bool away);

    Ptr<pf::Clip> quickButton(const std::string& symbol, double x, double y, double scale,
                              void (WindowClass::*onPress)(pf::PointerEvent&), void (WindowClass::*onTap)());
    void uiButtonDown(pf::PointerEvent& event);
    void uiButtonUp();
    void pressQuickButton(const Ptr<pf::Clip>& button);
    void uiMenuClick();
    void uiInvClick();
    void zoomInDown(pf::PointerEvent& event);
    void zoomInClick();
    void zoomOutDown(pf::PointerEvent& event);
    void zoomOutClick();
    // The level the store keeps (ZoomLevels), the first one without a store.
    static double storedZoom();
    static void storeZoom(double zoom);

    Ptr<pf::Container> helpWindow(int width, int height, const std::string& title, const std::string& body, pf::Rect bodyBox,
                                  void (WindowClass::*onOk)());
    void openHelp(const Ptr<pf::Container>& window, bool& flag, const std::string& storeKey);
    void closeHelp(const Ptr<pf::Container>& window);
    // Whether a window that put the buttons away, other than this one, is still open.
    bool modalOpenBesides(const pf::DisplayObject* window) const;
    void showHelpWings();
    void showHelpShop();
    void wingsHelpOKClick();
    void shopHelpOKClick();
    void healthHelpOKClick();

    // One cell of a 45 by 45 animation sheet, shown through its clipping window.
    static void showCell(pf::DisplayObject& sheet, int cell);
    Ptr<pf::DisplayObject> animationOverHero(const std::string& sheet);

    Ptr<pf::Shape> hero_hp_white;
    Ptr<pf::Container> uiButtonsLeft;
    Ptr<pf::Container> uiButtonsBottom;
    Ptr<pf::Container> uiButtonsRight;
    Ptr<pf::Clip> zIn;
    Ptr<pf::Clip> zOut;
    Ptr<pf::Clip> menuButton;
    Ptr<pf::Clip> invButton;
    Ptr<pf::Clip> pressedUIButton;
    int treasureWinTime = 0;
    // The key of the hold the merchant's shop keeps on the hero.
    const char merchant_hold_ = 0;
    bool initiated_ = false;
    bool listeningForUiRelease_ = false;
};
