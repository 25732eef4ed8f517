#pragma once
#include <functional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/Events.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

class WindowClass;

// What the in-quest layer shows around the dungeon view: the top bar with the floor and the
// gold, the HUD with the HP and MP bars, and the three quick-button groups (options and zoom
// on the left, the potion bar at the bottom, the inventory and the spells on the right). The
// window manager owns one and builds its parts into its layer, in the layer's stacking order.
class Hud {
public:
    // What the options and inventory buttons open: the manager's windows.
    struct Taps {
        std::function<void()> options;
        std::function<void()> inventory;
    };

    explicit Hud(WindowClass& layer) : layer_(layer) {}
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    void createTopMenu();
    // The groups; the bottom one holds the layer's potion bar, the right one its spell list.
    void createUIButtons(Taps taps);
    void createHUD();

    void updateHud();
    void updateGold();
    void updateFloor();
    void updateZoom();
    void hideUIButtons();
    void showUIButtons();
    // The low-HP blink over the HP bar, stepped by the quest's frame loop.
    void blinkHp();
    // Lifts the gold onto the open shop's panel, or puts it back on the top bar.
    void liftGold(bool lifted);
    void fitGoldPlate();  // sizes the plate to the coin and the figures shown

    // ---- Placement, for the layer as it is laid out now (the manager's layOut) ----
    void placeTopBar();
    void placeFloorText();
    void placeGold();
    // The layer's size at its last layout, which a slide under way was reckoned from; zero
    // before the first.
    void placeGroups(double laidOutWidth, double laidOutHeight);

    Ptr<pf::Container> top_menu;
    Ptr<pf::TextField> floor_text;
    Ptr<pf::TextField> gold_text;
    Ptr<pf::Bitmap> gold_icon;
    Ptr<pf::Container> goldInShop;     // the gold's place over the shop, in layer units
    Ptr<pf::Shape> goldPlate;          // a dark plate under the gold while it stands over the shop
    Ptr<pf::Container> hud;            // the hudd picture with the bars and their texts
    Ptr<pf::Container> hero_hp_stuff;  // the HP fill; its width shows the share of HP left
    Ptr<pf::Container> hero_mp_stuff;
    Ptr<pf::TextField> hero_hp_text;
    Ptr<pf::TextField> hero_mp_text;
    bool uiDisabled = false;

    // The parts the tests and the gallery look at.
    const Ptr<pf::Shape>& hpBlinkOverlay() const { return hero_hp_white; }
    const Ptr<pf::Container>& leftGroup() const { return uiButtonsLeft; }
    const Ptr<pf::Container>& bottomGroup() const { return uiButtonsBottom; }
    const Ptr<pf::Container>& rightGroup() const { return uiButtonsRight; }
    const Ptr<pf::Clip>& zoomInButton() const { return zIn; }
    const Ptr<pf::Clip>& zoomOutButton() const { return zOut; }
    const Ptr<pf::Clip>& optionsButton() const { return menuButton; }
    const Ptr<pf::Clip>& inventoryButton() const { return invButton; }

private:
    WindowClass& layer_;

    // Where a button group rests, shown or slid away, on the layer as it is laid out now.
    static double rightGroupX(bool away);
    static double bottomGroupY(bool away);
    static double leftGroupX(bool away);

    Ptr<pf::Clip> quickButton(const std::string& symbol, double x, double y, double scale,
                              std::function<void(pf::PointerEvent&)> onPress, std::function<void()> onTap);
    void uiButtonDown(pf::PointerEvent& event);
    void uiButtonUp();
    void pressQuickButton(const Ptr<pf::Clip>& button);
    void zoomInDown(pf::PointerEvent& event);
    void zoomInClick();
    void zoomOutDown(pf::PointerEvent& event);
    void zoomOutClick();
    // The level the store keeps (ZoomLevels), the first one without a store.
    static double storedZoom();
    static void storeZoom(double zoom);

    Ptr<pf::Shape> topShade_;
    Ptr<pf::Shape> hero_hp_white;
    Ptr<pf::Container> uiButtonsLeft;
    Ptr<pf::Container> uiButtonsBottom;
    Ptr<pf::Container> uiButtonsRight;
    Ptr<pf::Clip> zIn;
    Ptr<pf::Clip> zOut;
    Ptr<pf::Clip> menuButton;
    Ptr<pf::Clip> invButton;
    Ptr<pf::Clip> pressedUIButton;
    bool listeningForUiRelease_ = false;
};
