#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/FrameToken.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

class ItemScroller;
class Medal;
struct Item;
struct Spell;

// The title screen: the game's home, shown at launch and after every quest, and the owner of
// the black fade that every move between the title and a quest runs behind. It shows the
// title picture with its six picture buttons (Enter or Continue, Artifacts, Medals, Delete
// and the crowdfunding page); its windows lie on the title window layer. Made once at
// start-up and never replaced.
class TitleScreen : public pf::Container {
public:
    TitleScreen();
    ~TitleScreen() override;

    // The one-time set-up at launch: puts the title screen and the title window layer on the
    // logical stage, takes the volumes and help flags from the store and starts the title theme.
    void initiate();

    Ptr<pf::DisplayObject> title_screen;  // the title picture

    // ---- The picture buttons (TitleButtons.cpp) ----
    // A press shows the button's pressed picture and the next release anywhere hides it; a
    // click (press and release on the button) acts. Only armed buttons listen, and every
    // title window disarms them while it is open.
    void enableButtons();
    void disableButtons();
    bool buttonsArmed() const { return buttonsArmed_; }
    // A message on the title's layer (a save that could not be made). Like every title
    // window it holds the buttons until its OK, so no quest starts under it; a window closed
    // meanwhile leaves the arming to that OK.
    void showMessage(const std::string& message);
    // Continue when the store holds a quest that can be continued (SaveData::continuable),
    // otherwise Enter; both in one spot.
    void setEnterContinueButton();

    // Each up picture holds its pressed picture, hidden and deaf to the pointer.
    Ptr<pf::Container> enterButtonUp;
    Ptr<pf::DisplayObject> enterButtonDown;
    Ptr<pf::Container> continueButtonUp;
    Ptr<pf::DisplayObject> continueButtonDown;
    Ptr<pf::Container> artifactsButtonUp;
    Ptr<pf::DisplayObject> artifactsButtonDown;
    Ptr<pf::Container> medalsButtonUp;
    Ptr<pf::DisplayObject> medalsButtonDown;
    Ptr<pf::Container> deleteButtonUp;
    Ptr<pf::DisplayObject> deleteButtonDown;
    Ptr<pf::Container> kickButtonUp;
    Ptr<pf::DisplayObject> kickButtonDown;

    // ---- Quest start, Continue and the return (TitleEntry.cpp) ----
    // Enter: the starting-floor chooser once the player has escaped from floor 9 or deeper,
    // otherwise a fade into a new quest on floor 1.
    void newQuest();
    // Enter as the command line's --new-quest presses it: floor 1 at once, whatever floors the
    // chooser would offer.
    void newQuestOnFirstFloor();
    // Continue: a fade into the saved quest.
    void loadQuest();
    // The "Choose Starting Floor" window, rebuilt from the store's deepest_floor.
    void createChooseFloorWindow();
    void cancelFloorSelection();
    // The chooser's floor buttons (" 1 ", " 9 " ... " 99 "): a fade into a new quest there.
    void startOnFloor(int floor);
    // Puts the title back after a quest, ready for the next one.
    void returnToTitleScreen();

    // The chooser's floors, in the order of floor_buttons.
    static constexpr std::array<int, 11> START_FLOORS = {1, 9, 19, 29, 39, 49, 59, 69, 79, 89, 99};
    Ptr<pf::Container> floor_window;
    // Entries 0 to 10 the floors of START_FLOORS (empty when not offered), 11 "Cancel".
    std::array<Ptr<pf::Container>, 12> floor_buttons;
    bool load_game = false;  // within the middle frame of a Continue

    // ---- The fade (TitleFade.cpp) ----
    // Runs one black fade over everything and raises the registry's fade_mid_point at its
    // middle frame, where the screen stays black until the pending waiter has lowered it.
    // While it runs it takes every tap, and a second fade is refused: false then.
    bool fadeTransition(int frames = DEFAULT_FADE);
    void updateFade();
    bool fading() const;
    // The waiters of Enter and Continue, acting at the middle frame.
    void newFade();
    void loadFade();

    static constexpr int DEFAULT_FADE = 30;
    // An odd length would never meet its middle frame, and four or fewer frames leave the
    // darkening no frame of its own.
    static constexpr int MIN_FADE = 6;
    static constexpr int MAX_FADE = 600;
    // Frames the middle may be held when no waiter takes it (not counting paused frames).
    static constexpr int MAX_HOLD = 300;
    int fade_frames = DEFAULT_FADE;
    int fade_timer = 0;

    // ---- The medal window (TitleMedals.cpp) ----
    void createMedalsWindow();
    // Refills the grid from the store: 28 new icons in reading order, none selected, and the count.
    void updateMedalsWindow();
    void showMedalsWindow();
    void selectMedal(const Ptr<Medal>& medal);
    void deselectMedal();

    Ptr<pf::Container> medal_window;
    Ptr<pf::Container> medalsHolder;  // the grid
    Ptr<pf::TextField> medalsTotal;   // "n / 28"
    Ptr<pf::TextField> med_name;
    Ptr<pf::TextField> med_desc;
    Ptr<Medal> selMedal;

    // ---- "Owned Artifacts" and "Artifacts Found" (TitleArtifacts.cpp) ----
    void createArtifactsWindow();
    // Lists what the store banks: the artifacts owned with their counts, then the spells
    // kept, and the six banked gem gains; flushes the store.
    void updateArtifactsWindow();
    // Owned mode refreshes from the store; found mode shows what the list holds already.
    void showArtifactsWindow(bool found);
    // After an escape: the title back, and the window listing what the quest found.
    void callFoundArtifactsWindow();
    void selectArtifact(const Ptr<Item>& item);
    // Shows the words over the band while the list is empty, and hides them otherwise.
    void showWhenEmpty(const std::string& words);

    // What the list shows, in order: artifacts (each with its count, 0 for none shown) then spells.
    struct ArtifactEntry {
        Ptr<Item> item;
        Ptr<Spell> spell;
        int count = 0;
    };
    const std::vector<ArtifactEntry>& artifactEntries() const { return artifactEntries_; }

    Ptr<pf::Container> artifactsWindow;
    Ptr<ItemScroller> itemScroller;
    Ptr<pf::TextField> artWinLabel;
    // Over the empty band when there is nothing to list: "No artifacts yet." or "Nothing new
    // was found.", so an empty window reads as an answer rather than a bare frame.
    Ptr<pf::TextField> artWinEmptyText;
    Ptr<pf::TextField> hp_gem_text;
    Ptr<pf::TextField> mp_gem_text;
    Ptr<pf::TextField> att_gem_text;
    Ptr<pf::TextField> def_gem_text;
    Ptr<pf::TextField> intel_gem_text;
    Ptr<pf::TextField> agi_gem_text;

    // ---- Deleting all data (TitleDeletion.cpp) ----
    void createDeletionWindows();
    void askToDeleteAll();
    void yesErase();
    void noErase();
    // Whether the last deletion reached the device; the window said so either way.
    bool lastDeletionWorked() const { return deletionWorked_; }

    Ptr<pf::Container> dataClearConfirmWindow;
    Ptr<pf::Container> data_cleared_window;
    Ptr<pf::Container> dataNotClearedWindow;  // shown instead when the store could not be cleared

    // ---- The crowdfunding page (TitleCrowdfunding.cpp) ----
    // Opens the address the build was given in the browser without waiting for it; a
    // failure goes to the log.
    void openCrowdfunding();
    static std::string crowdfundingAddress();

private:
    struct PictureButton {
        Ptr<pf::Container> up;
        Ptr<pf::DisplayObject> down;
        std::function<void()> action;
    };
    std::vector<PictureButton> pictureButtons_;
    bool deletionWorked_ = false;
    std::vector<ArtifactEntry> artifactEntries_;
    void showArtifactEntries();
    void showGemGains(const std::array<int, 6>& gains);
    std::array<Ptr<pf::TextField>, 6> gemTexts() const;
    void makeButtons();
    PictureButton& addPictureButton(const std::string& upSymbol, const std::string& downSymbol, std::function<void()> action);
    void placeButtons();
    void hidePressedPictures();
    void buildPicture();
    // The sky above the picture and the ground below it, laid out to the picture's scale.
    void placeBeyondPicture();
    std::vector<Ptr<pf::Bitmap>> skyTiles_;
    std::vector<Ptr<pf::Bitmap>> groundTiles_;
    static void readSettings();
    void showBlackness(bool shown);
    // Starts a fade and, when it runs, registers the waiter for its middle frame.
    void fadeInto(void (TitleScreen::*waiter)());
    // What Enter does when no chooser is due: floor 1, with the deepest floor written when missing.
    void beginOnFirstFloor();

    bool buttonsArmed_ = false;
    bool rearmAfterMessage_ = false;
    bool messageOpen() const;
    int fadeHold_ = 0;
    // The fade's step and its waiter: held here, they end with the title screen.
    pf::FrameToken fadeStep_;
    pf::FrameToken fadeWaiter_;
};
