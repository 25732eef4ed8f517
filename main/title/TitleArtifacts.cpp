// The artifacts window: "Owned Artifacts" from the store, or "Artifacts Found" after an escape.
#include <string>

#include "assets/pixel/Accents.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/ScreenMetrics.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "items/ItemInfo.h"
#include "platform/LocalStore.h"
#include "save/BankedProgress.h"
#include "save/StoreKeys.h"
#include "title/TitleScreen.h"
#include "windows/ItemScroller.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

constexpr int WINDOW_WIDTH = 500;
constexpr int WINDOW_HEIGHT = 250;
// Positions here are relative to the window. The band spans 20 to 480 and the list 55 to 445, so
// both are centred on 250, the middle of the 500 wide window.
constexpr double BAND_X = 20;
constexpr double BAND_Y = 55;
constexpr int BAND_WIDTH = 460;
constexpr int BAND_HEIGHT = 85;
constexpr double LIST_X = 55;
constexpr double LIST_Y = 56;
constexpr int LIST_WIDTH = 390;
constexpr double GEMS_X = 195;
constexpr double GEMS_Y = 150;
// Distance from one gem to the next; the sixth starts at 195 + 5 * 48 = 435 and ends at 470, still
// inside the window.
constexpr double GEM_PITCH = 48;
constexpr int GEM_CELL = 35;
constexpr double OK_CENTRE = 345;
constexpr double OK_TOP = 205;
constexpr double INFO_X = 25;
constexpr double INFO_Y = 160;
// Has to agree with the six fields in gemTexts and with GEM_COUNT, as the same index runs through
// the gem pictures, the numbers and the gains.
constexpr int STAT_COUNT = 6;
constexpr int MAX_SHOWN_COUNT = 999;  // the list has room for three digits
constexpr int EMPTY_TEXT_SIZE = 16;
constexpr double EMPTY_TEXT_HEIGHT = 22;
constexpr std::uint32_t EMPTY_TEXT_COLOUR = assets::pixel::rgbOf(assets::pixel::PARCHMENT);

pf::Container& titleLayer() { return *global::global_windows; }

}  // namespace

// The order is that of the gains array, since showGemGains pairs the two by index. It must also
// match the list of fields in createArtifactsWindow.
std::array<Ptr<pf::TextField>, 6> TitleScreen::gemTexts() const {
    return {hp_gem_text, mp_gem_text, att_gem_text, def_gem_text, intel_gem_text, agi_gem_text};
}

// Must run before any other method here that touches the window, as they use its fields unchecked.
// The title and the empty text get no x yet, because it depends on the words shown.
void TitleScreen::createArtifactsWindow() {
    artifactsWindow = windowkit::newWindow((ScreenMetrics::STAGE_WIDTH - WINDOW_WIDTH) / 2,
                                           (ScreenMetrics::STAGE_HEIGHT - WINDOW_HEIGHT) / 2, WINDOW_WIDTH, WINDOW_HEIGHT, false);
    artifactsWindow->cacheAsBitmap = false;

    artWinLabel = windowkit::averiaTextField("Owned Artifacts", 18);
    artWinLabel->setHeight(26);
    artWinLabel->y = 15;
    artWinLabel->mouseEnabled = false;
    artifactsWindow->addChild(artWinLabel);

    auto band = windowkit::library().bitmap("artifactband");
    band->x = BAND_X;
    band->y = BAND_Y;
    band->mouseEnabled = false;
    artifactsWindow->addChild(band);

    artWinEmptyText = windowkit::averiaTextField("", EMPTY_TEXT_SIZE, EMPTY_TEXT_COLOUR);
    artWinEmptyText->setHeight(EMPTY_TEXT_HEIGHT);
    // Centres the line in the band's height: 55 + (85 - 22) / 2 = 86.5.
    artWinEmptyText->y = BAND_Y + (BAND_HEIGHT - EMPTY_TEXT_HEIGHT) / 2;
    artWinEmptyText->mouseEnabled = false;
    artWinEmptyText->visible = false;
    artifactsWindow->addChild(artWinEmptyText);

    // The callback holds a plain this, so the title screen must outlive any tap the scroller
    // reports.
    itemScroller = std::make_shared<ItemScroller>(LIST_WIDTH, [this](const Ptr<Item>& item) { selectArtifact(item); });
    itemScroller->x = LIST_X;
    itemScroller->y = LIST_Y;
    artifactsWindow->addChild(itemScroller);

    // Pointers to the fields themselves, so the loop can store each number it makes in the right
    // one.
    Ptr<pf::TextField>* texts[STAT_COUNT] = {&hp_gem_text,  &mp_gem_text,    &att_gem_text,
                                             &def_gem_text, &intel_gem_text, &agi_gem_text};
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        auto gem = windowkit::library().bitmap("statgems");
        // The gem pictures lie one below the other in a single bitmap, and the rectangle cuts out
        // one cell. Stat 2 shows the rows from 70 up to 105 and stands at x = 195 + 96 = 291.
        gem->scrollRect = pf::Rect{0, static_cast<double>(GEM_CELL * stat), GEM_CELL, GEM_CELL};
        gem->x = GEMS_X + GEM_PITCH * stat;
        gem->y = GEMS_Y;
        gem->mouseEnabled = false;
        artifactsWindow->addChild(gem);
        auto number = windowkit::averiaTextField("0", 14);
        number->setHeight(20);
        number->x = gem->x + 25;
        number->y = GEMS_Y + 7;
        number->mouseEnabled = false;
        artifactsWindow->addChild(number);
        *texts[stat] = number;
    }

    auto ok = windowkit::newButton("OK");
    windowkit::centreButtonOn(*ok, OK_CENTRE, OK_TOP);
    // Undoes the disableButtons call made when the window was shown; hiding the window any other
    // way would leave the title's buttons off.
    ok->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) {
        artifactsWindow->visible = false;
        enableButtons();
    });
    artifactsWindow->addChild(ok);
    titleLayer().addChild(artifactsWindow);
}

// Rebuilds the list from the store on every opening, so progress banked since the last one shows.
// Artifacts come first, then spells.
void TitleScreen::updateArtifactsWindow() {
    pf::LocalStore& store = *global::saveData;
    artifactEntries_.clear();
    // Read as the next quest reads it, so the window lists what that quest will give.
    const BankedProgress banked = global::game_items ? BankedProgress::read(store, *global::game_items) : BankedProgress{};
    if (banked.artifactAmounts) {
        const std::vector<Ptr<Item>> order = BankedProgress::artifactOrder(*global::game_items);
        for (std::size_t k = 0; k < order.size(); ++k) {
            const int amount = (*banked.artifactAmounts)[k];
            // Artifacts not owned are left out, and an amount of 1200 is listed as 999; the stored
            // amount does not change.
            if (amount > 0)
                artifactEntries_.push_back({.item = order[k], .spell = nullptr, .count = std::min(amount, MAX_SHOWN_COUNT)});
        }
    }
    // Spell ids start at 1. Without a spell catalogue the loop does not run, and an id the
    // catalogue does not know is skipped.
    for (int id = 1; id <= SPELL_COUNT && global::game_spells; ++id) {
        if (!banked.spells[static_cast<std::size_t>(id)]) continue;
        if (Ptr<Spell> spell = global::game_spells->find(id))
            artifactEntries_.push_back({.item = nullptr, .spell = spell, .count = 0});
    }
    showArtifactEntries();

    // Writes six zeros only when the key is missing, so gains already banked are not overwritten.
    if (!store.has(StoreKeys::STAT_BONUSES)) {
        pf::StoreValue zeros = pf::StoreValue::array();
        for (std::size_t stat = 0; stat < STAT_COUNT; ++stat) zeros.set(stat, 0);
        store.set(StoreKeys::STAT_BONUSES, zeros);
    }
    store.flush();
    // With no banked gains each gem reads +0.
    showGemGains(banked.statBonuses.value_or(std::array<int, GEM_COUNT>{}));
}

// Used for both the banked totals and the gains of one quest. The width follows the text, so a
// longer number such as +120 is not cut off.
void TitleScreen::showGemGains(const std::array<int, 6>& gains) {
    const auto texts = gemTexts();
    for (std::size_t stat = 0; stat < texts.size(); ++stat) {
        std::string gain = "+";
        gain += std::to_string(gains[stat]);
        texts[stat]->setText(gain);
        texts[stat]->setWidth(texts[stat]->textWidth() + 4);
    }
}

// Entries and counts are parallel lists, filled in the same pass so that an index means the same
// thing in both.
void TitleScreen::showArtifactEntries() {
    std::vector<ItemScroller::Entry> list;
    std::vector<int> counts;
    for (const ArtifactEntry& entry : artifactEntries_) {
        list.push_back({.item = entry.item, .spell = entry.spell});
        counts.push_back(entry.count);
    }
    itemScroller->setItems(list, false, counts);
}

// With found set, the entries and gains must already be in place, as callFoundArtifactsWindow puts
// them; otherwise they are read from the store here. Either way this comes before showWhenEmpty,
// which looks at the entries.
void TitleScreen::showArtifactsWindow(bool found) {
    if (found) {
        artWinLabel->setText("Artifacts Found");
    } else {
        artWinLabel->setText("Owned Artifacts");
        updateArtifactsWindow();
    }
    // The width is set before x, which is worked out from it: a field 140 wide lands at 250 - 70 =
    // 180.
    artWinLabel->setWidth(artWinLabel->textWidth() + 4);
    artWinLabel->x = WINDOW_WIDTH / 2.0 - artWinLabel->width() / 2;
    showWhenEmpty(found ? "Nothing new was found." : "No artifacts yet.");
    playSe(SE_SHOW_WINDOW);
    artifactsWindow->visible = true;
    // The one shared info panel is moved into this window and on top of its other children. Its
    // details are hidden first, so an item looked at earlier does not show.
    if (global::itemInfo) {
        global::itemInfo->x = INFO_X;
        global::itemInfo->y = INFO_Y;
        global::itemInfo->hideDetails();
        artifactsWindow->addChild(global::itemInfo);
    }
    disableButtons();
}

void TitleScreen::showWhenEmpty(const std::string& words) {
    artWinEmptyText->setText(words);
    artWinEmptyText->setWidth(artWinEmptyText->textWidth() + 4);
    // The middle of the band is 20 + 460 / 2 = 250, and half the text's width is taken off that.
    artWinEmptyText->x = BAND_X + BAND_WIDTH / 2.0 - artWinEmptyText->width() / 2;
    artWinEmptyText->visible = artifactEntries_.empty();
}

// The found lists and stat_bonuses are read after the return to the title, so they must still hold
// the finished quest's finds then. Empty pointers in the lists are skipped.
void TitleScreen::callFoundArtifactsWindow() {
    returnToTitleScreen();
    artifactEntries_.clear();
    for (const Ptr<Item>& item : global::artifacts_found)
        if (item) artifactEntries_.push_back({.item = item, .spell = nullptr, .count = 0});
    for (const Ptr<Spell>& spell : global::spells_found)
        if (spell) artifactEntries_.push_back({.item = nullptr, .spell = spell, .count = 0});
    showArtifactEntries();
    showGemGains(global::stat_bonuses);
    showArtifactsWindow(true);
}

// A tap that brings no item leaves the panel as it is.
void TitleScreen::selectArtifact(const Ptr<Item>& item) {
    if (!item || !global::itemInfo) return;
    global::itemInfo->showItem(*item);
}
