/*
 * Builds a quest, new or saved, out of the objects in the global registry. Both entry points open
 * a handler group, initiate the window layer and start the frame loop; then they set or load the
 * quest's values and hand over to startGame. That builds the floor and view, shows the layers,
 * applies the saved or banked progress and refreshes the displays last. A new quest needs a fresh
 * hero and catalogues, because banked gains are added to what is already there.
 */
#include "title/QuestStart.h"

#include <memory>

#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "platform/LocalStore.h"
#include "save/BankedProgress.h"
#include "save/SaveData.h"
#include "save/StoreKeys.h"
#include "title/QuestLoop.h"
#include "title/TitleScreen.h"
#include "windows/MagicWindow.h"
#include "windows/WindowClass.h"

namespace {

// Only a default: banked gold, when there is some, replaces it later in recoverStatsAndArtifacts.
constexpr int START_GOLD = 100;
// Stored only when the store has no zoom yet, so a zoom the player chose is kept.
constexpr double FIRST_ZOOM = 1.5;

// The starting gear, record 1 of each of these tables, worn in the slot of the same number.
constexpr int STARTING_GEAR[] = {ITEM_WEAPON, ITEM_BODY, ITEM_BOOTS, ITEM_LEGS};

}  // namespace

pf::HandlerGroup QuestStart::questGroup() { return pf::frames().currentGroup(); }

// Any group still running is cancelled first, so two quests never share the dispatcher.
void QuestStart::beginQuestGroup() {
    endQuestGroup();
    pf::frames().setCurrentGroup(pf::frames().newGroup());
}

void QuestStart::endQuestGroup() {
    const pf::HandlerGroup quest = pf::frames().currentGroup();
    // Between quests the current group is the run's own, and cancelling that would stop the
    // title's handlers as well. The check also makes a second call in a row harmless.
    if (quest != pf::RUN_GROUP) pf::frames().cancelGroup(quest);
    pf::frames().setCurrentGroup(pf::RUN_GROUP);
}

void QuestStart::startNewQuest() {
    // Must come first: handlers registered before it would join the group that this call cancels,
    // or the run's group, and not the new quest's.
    beginQuestGroup();
    global::windows->initiate();
    QuestLoop::start(global::windows);
    global::stat_bonuses = {};
    global::used_tilesets.clear();
    global::gold = START_GOLD;
    startGame(false);
}

void QuestStart::continueQuest() {
    beginQuestGroup();
    global::windows->initiate();
    QuestLoop::start(global::windows);
    if (global::titleScreen) global::titleScreen->load_game = true;
    // Has to precede the music and startGame, which both read the floor it restores.
    global::saveClass->loadData();
    global::audio->play_bgm(continueMusic(global::current_floor));
    startGame(true);
}

// The last digit is tested first, so a floor ending in 9 gets the shop's music in every band: 49
// plays the shop, 48 and 50 the swamp. The bands are then tested from the deepest up, so the first
// match is the right one.
int QuestStart::continueMusic(int floor) {
    if (floor % 10 == 9) return BGM_SHOP;
    if (floor >= 80) return BGM_VOLCANO_INTRO;
    if (floor >= 60) return BGM_CATACOMBS_INTRO;
    if (floor >= 40) return BGM_SWAMP_INTRO;
    if (floor >= 20) return BGM_EARTH_CAVE_INTRO;
    return BGM_ANCIENT_TEMPLE;
}

void QuestStart::startGame(bool load) {
    if (global::titleScreen) {
        if (global::titleScreen->floor_window) global::titleScreen->floor_window->visible = false;
        global::titleScreen->removeFromParent();
    }
    // Comes before both branches below, which load the saved stats or add the banked gains over
    // the starting values.
    global::hero->initialize_hero();
    buildLayers(load);
    showQuestLayers();

    WindowClass& windows = *global::windows;
    if (load) {
        global::saveClass->loadEquipment();
        global::saveClass->loadStats();
        windows.hud().updateHud();
        windows.updateEquipmentWindow();
        // The flag was raised in continueQuest before loadData and covers the whole restore, so it
        // drops only after the equipment and stats are in.
        if (global::titleScreen) global::titleScreen->load_game = false;
    } else {
        recoverStatsAndArtifacts();
        // A new quest on a merchant floor finds him stocked; a continued one brings his stock back.
        if (global::current_tileset == TilesetData::SHOP_FLOOR_TILESET) windows.setShopInventory();
    }
    refreshDisplays();
    pf::LocalStore& store = *global::saveData;
    if (!store.has(StoreKeys::ZOOM)) store.set(StoreKeys::ZOOM, FIRST_ZOOM);
    windows.hud().updateZoom();
    global::saveClass->flush("the quest start");
}

// By the time the floor is drawn, current_tileset must be settled: a new quest picks it here, a
// continued one has it from loadData.
void QuestStart::buildLayers(bool load) {
    const TilesetData& layouts = *global::game_tilesets;
    if (!load) {
        // Choosing the layout also starts the floor's music.
        global::hero->determineTileSet();
        global::new_floor_objects->createFloor(layouts._floor_objects[global::current_tileset], Tileset::LAYER_OBJECTS);
    } else {
        // The objects came back with the snapshot, which moved the hero off the start cell.
        global::hero->correctPosition(global::hero->grid_x, global::hero->grid_y);
        global::hero->showStanding();
    }
    const int id = global::current_tileset;
    global::new_floor->createFloor(layouts._floor[id], Tileset::LAYER_FLOOR);
    // The floor and its tops are drawn from the same layout; only the layer constant differs.
    global::new_floor_tops->createFloor(layouts._floor[id], Tileset::LAYER_TOPS);
    global::floorHolder = std::make_shared<FloorHolder>();
    global::floorHolder->createTileArray();
}

// The order is relied on: QuestFlow::floorDue takes the first layer's index as the place of all
// three and puts them back in this sequence.
std::array<Ptr<pf::DisplayObject>, 3> QuestStart::questLayers() {
    return {global::floorHolder, global::windows, global::stage_mc};
}

void QuestStart::takeQuestLayersOff() {
    for (const Ptr<pf::DisplayObject>& layer : questLayers())
        if (layer) layer->removeFromParent();
}

// The layers are added unchecked, so buildLayers must have made the dungeon view first.
void QuestStart::showQuestLayers() {
    pf::Container& stage = *global::game_stage;
    // The window layer laid itself out for the device screen when it was built.
    for (const Ptr<pf::DisplayObject>& layer : questLayers()) stage.addChild(layer);
    if (global::STAGE) global::STAGE->setFocus(global::STAGE.get());
}

void QuestStart::refreshDisplays() {
    WindowClass& windows = *global::windows;
    windows.updateStatusWindow();
    windows.updateEquipmentWindow();
    windows.updateItemWindow();
    // The spells owned are known by now: learned ones come back with the banked artifacts.
    if (windows.magicWindow) windows.magicWindow->update();
    windows.hud().updateGold();
    windows.hud().updateHud();
    windows.hud().updateFloor();
}

// Works in a fixed order: gem gains, artifact amounts, starting gear, worn gear, then gold and
// spells. Each part missing from the bank leaves the new quest's own value standing.
void QuestStart::recoverStatsAndArtifacts() {
    Hero& hero = *global::hero;
    GameItems& items = *global::game_items;
    const BankedProgress banked = BankedProgress::read(*global::saveData, items);

    if (banked.statBonuses) {
        const auto& gains = *banked.statBonuses;
        // The current value rises with the maximum, so a health gain of 5 adds 5 to both and the
        // hero starts no more hurt than before.
        hero.hp += gains[GEM_HEALTH];
        hero.maxHP += gains[GEM_HEALTH];
        hero.mp += gains[GEM_MAGIC];
        hero.maxMP += gains[GEM_MAGIC];
        hero.att += gains[GEM_STRENGTH];
        hero.def += gains[GEM_DEFENSE];
        hero.intel += gains[GEM_INTELLIGENCE];
        hero.agi += gains[GEM_AGILITY];
    }
    if (banked.artifactAmounts) {
        const std::vector<Ptr<Item>> order = BankedProgress::artifactOrder(items);
        // Amounts are matched to artifacts by position alone, so the bank must hold one for each
        // entry of artifactOrder.
        for (std::size_t k = 0; k < order.size(); ++k) order[k]->amount = (*banked.artifactAmounts)[k];
    }
    // The hero's starting values already count the starting gear.
    for (int type : STARTING_GEAR) hero.all_equipment[static_cast<std::size_t>(type)] = items.find(type, 1);
    if (banked.worn) {
        // Slot 0 is not used. An empty banked slot is skipped, which leaves the starting gear on
        // in the four slots that have it.
        for (std::size_t slot = 1; slot < banked.worn->size(); ++slot)
            if (const Ptr<Item>& item = (*banked.worn)[slot]) global::windows->itemUse().equipItem(item, static_cast<int>(slot));
        // Filled up after the gear is on, so that any change it made to the maximums is counted.
        hero.hp = hero.maxHP;
        hero.mp = hero.maxMP;
    }
    global::windows->updateEquipmentWindow();
    if (banked.gold) global::gold = *banked.gold;
    const auto& spells = global::game_spells->_spells;
    // Ids start at 1, and the loop stops at the shorter of the two tables. An amount of 1 marks
    // the spell as owned.
    for (std::size_t id = 1; id < spells.size() && id < banked.spells.size(); ++id)
        if (banked.spells[id] && spells[id]) spells[id]->amount = 1;
}
