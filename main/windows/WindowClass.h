#pragma once
#include <string>
#include <vector>

#include "platform/Container.h"
#include "platform/Shape.h"
#include "save/FightStart.h"
#include "windows/Confirmation.h"
#include "windows/HeroEffects.h"
#include "windows/Hud.h"
#include "windows/ItemUse.h"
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

// The window manager: it hosts the windows and opens and closes them. The title keeps one
// manager as its layer (global_windows) and never initiates it. The registry's `windows` is
// the in-quest layer: initiate() builds the HUD, the status panel, the confirmation and every
// in-quest window; the quest's start then runs its frame loop (QuestLoop) on it. The layer
// itself never takes a tap, so taps wherever no visible window or button lies fall through
// to the dungeon view below.
class WindowClass : public pf::Container {
public:
    static constexpr int TREASURE_TIME = 100;      // frames the "You found:" pop-up stays
    static constexpr int TREASURE_READ_TIME = 30;  // frames it stays whatever the map is tapped
    static constexpr double STATUS_HIDDEN_X = -164;

    WindowClass();
    ~WindowClass() override;

    // ---- The parts of their own: messages, the HUD, the confirmation, the effects ----
    MessageService& messages() { return messages_; }
    const MessageService& messages() const { return messages_; }
    Hud& hud() { return hud_; }
    const Hud& hud() const { return hud_; }
    Confirmation& confirmation() { return confirmation_; }
    HeroEffects& effects() { return effects_; }
    const HeroEffects& effects() const { return effects_; }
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
    // A window centred on the layer, cut to whole units as the framed windows are; every
    // layout centres it again.
    void centre(const Ptr<pf::Container>& window, int width, int height);
    void showStatusWindow();
    void hideStatusWindow();
    void updateStatusWindow();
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

    // ---- Using items, potions and spells: ItemUse, over this layer ----
    ItemUse& itemUse() { return itemUse_; }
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
    // The quest's values that a fight can change, as they stood when it began; the quest's flow
    // keeps them as a fight starts (QuestFlow::fightDue), and a quit in mid-fight puts them back.
    FightStart& fightStart() { return fightStart_; }

    // ---- The merchant, his shop and the final boss (MerchantDialogue.cpp, ShopHosting.cpp) ----
    // A step into the merchant's cell: his greeting for the floor, then his shop.
    void callShop();
    // The merchant's and final boss's lines (MerchantDialogue).
    MerchantDialogue& dialogue() { return dialogue_; }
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
    // The "You found:" pop-up's countdown; it closes when the count runs out.
    void countDownTreasureWindow();
    void showHelpLowHealth();
    // The shop's help, shown once; the HUD's floor counter asks for it.
    void showHelpShop();

    bool wait_for_exit_to_menu = false;
    bool wait_for_wings_exit = false;

    // ---- Medals (MedalAwards) ----
    MedalAwards& medals() { return medals_; }

    // What the tests and the gallery look at.
    int treasureTimeLeft() const { return treasureWinTime; }

private:
    MessageService messages_{*this};
    Hud hud_{*this};
    Confirmation confirmation_{*this};
    HeroEffects effects_;
    ItemUse itemUse_{*this};
    MedalAwards medals_{*this};
    MerchantDialogue dialogue_{*this};

    FightStart fightStart_;

    void createStatusWindow();
    void createMenuWindow();
    void createTreasureWindow();
    void createInventoryWindow();
    void createShopWindow();
    void createEquipmentWindow();
    void createHelpWindows();
    void createWingsWindow();

    // ---- Layout (WindowClassLayout.cpp) ----
    void placeOnScreen();
    void placeWindows();
    struct CentredWindow {
        Ptr<pf::Container> window;
        int width;
        int height;
    };
    std::vector<CentredWindow> centredWindows_;
    // The layer's size at its last layout, which a slide under way was reckoned from.
    double laidOutWidth_ = 0;
    double laidOutHeight_ = 0;
    // What the options and inventory buttons open.
    void uiMenuClick();
    void uiInvClick();

    Ptr<pf::Container> helpWindow(int width, int height, const std::string& title, const std::string& body, pf::Rect bodyBox,
                                  void (WindowClass::*onOk)());
    void openHelp(const Ptr<pf::Container>& window, bool& flag, const std::string& storeKey);
    void closeHelp(const Ptr<pf::Container>& window);
    // Whether a window that put the buttons away, other than this one, is still open.
    bool modalOpenBesides(const pf::DisplayObject* window) const;
    void showHelpWings();
    void wingsHelpOKClick();
    void shopHelpOKClick();
    void healthHelpOKClick();

    int treasureWinTime = 0;
    // The key of the hold the merchant's shop keeps on the hero.
    const char merchantHold_ = 0;
    bool initiated_ = false;
};
