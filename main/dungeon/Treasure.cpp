/*
 * Builds a treasure's pictures and content from random draws, then plays its opening frame by
 * frame until the content reaches the hero or the quest's catalogue. The constructor draws the
 * kind and hands over to build, which a restore enters again through setType. activateObject
 * freezes the hero; chests and bags then register a tick handler, while a gem only sets a flag
 * that its running bob handler reads. These handlers share update_timer, so it goes back to zero
 * before another motion counts on it. Each grant marks the treasure gone, releases the hero and
 * clears the status panel.
 */
#include "dungeon/Treasure.h"

#include <algorithm>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/QuestEvents.h"
#include "dungeon/TilesetData.h"
#include "dungeon/TreasureRules.h"
#include "platform/FrameDispatcher.h"
#include "platform/Services.h"

namespace {

constexpr int GEM_COLUMNS = 4;
constexpr int GEM_BOB_FRAMES = 8;
constexpr int ITEM_OUT_FRAME = 3;
constexpr int SHEET_CELLS = 5;  // cells of the opening shown on the chest and bag sheets
constexpr int GLOW_CELLS = 5;

double draw() { return pf::random().next(); }

// Looks the floor up with find, as operator[] would add an entry for a floor where no gem was
// taken.
int gemsTakenOn(int floor) {
    auto found = global::statgemsfound.find(floor);
    return found == global::statgemsfound.end() ? 0 : found->second;
}

Ptr<pf::Bitmap> picture(const char* symbol) { return assets::AssetLibrary::instance().bitmap(symbol); }

// The labels stand in stat order because statType is the index; a value outside it gets the first
// label instead of a read past the array.
const char* boostLabel(int statType) {
    static const char* const LABELS[GEM_COUNT] = {"MaxHP + ",   "MaxMP + ",        "Attack + ",
                                                  "Defense + ", "Intelligence + ", "Agility + "};
    return LABELS[statType >= 0 && statType < GEM_COUNT ? statType : 0];
}

}  // namespace

// A new treasure takes two random draws: one here for the kind and one in build for the gold, gem
// kind, item or artifact. A further draw would shift every later result from the same source.
Treasure::Treasure(int column, int row) : MapObject(column, row, OBJ_CHEST) {
    _type = TreasureRules::drawKind(draw(), global::current_tileset, global::art_found, gemsTakenOn(global::current_floor));
    build(true);
}

// The bobbing goes with its token; an opening or a rising gain holds the treasure itself.
Treasure::~Treasure() = default;

// scrollRect moves a visible window over the sheet: glow cell 2 of row 0 at size 32 starts at x =
// 64.
void Treasure::showCell(pf::Bitmap& picture, int cell, int row, int size) {
    picture.scrollRect = pf::Rect{static_cast<double>(size * cell), static_cast<double>(size * row), static_cast<double>(size),
                                  static_cast<double>(size)};
}

// drawGemKind is false on a restore, so the saved stat_type survives. The other kinds draw their
// content anew even then, which is why a bag's saved gold has to be set after setType.
void Treasure::build(bool drawGemKind) {
    switch (_type) {
        case OBJ_GOLD_BAG:
            gold_bag = picture("goldbag");
            status_copy = picture("goldbag");
            gold_contained = TreasureRules::goldAmount(global::current_floor, draw());
            break;
        case OBJ_STAT_GEM:
            if (drawGemKind) determineStatGem();
            // A restored kind comes from the store; one outside the stat order (a damaged save)
            // would boost past the end of the bonuses.
            stat_type = std::clamp(stat_type, 0, GEM_COUNT - 1);
            stat_gem = picture("statgems");
            status_copy = picture("statgems");
            showCell(*stat_gem, 0, stat_type);
            showCell(*status_copy, 0, stat_type);
            break;
        case OBJ_ARTIFACT_CHEST:
            artifact_chest = picture("artifactchest");
            status_copy = picture("artifactchest");
            _item = {.item = determineArtifact()};
            break;
        // Plain chests come here and so does an unknown kind; _type is rewritten so that later
        // switches agree with the pictures made here.
        default:
            _type = OBJ_CHEST;
            chest = picture("redchest");
            status_copy = picture("redchest");
            _item = determineItem();
            break;
    }
    addChild(mapPicture());
    // The gem's cells are already set with its stat as the row; the showCell calls below would put
    // it back on row 0.
    if (_type == OBJ_STAT_GEM) {
        statUpdating();
        return;
    }
    showCell(*mapPicture(), 0);
    showCell(*status_copy, 0);
}

Ptr<pf::Bitmap> Treasure::mapPicture() const {
    switch (_type) {
        case OBJ_GOLD_BAG: return gold_bag;
        case OBJ_STAT_GEM: return stat_gem;
        case OBJ_ARTIFACT_CHEST: return artifact_chest;
        default: return chest;
    }
}

ChestContent Treasure::determineItem() const {
    return TreasureRules::determineItem(*global::game_items, *global::game_spells, global::current_floor, draw());
}

Ptr<Item> Treasure::determineArtifact() const {
    return TreasureRules::determineArtifact(*global::game_items, global::current_floor, draw());
}

void Treasure::determineStatGem() { stat_type = TreasureRules::gemKind(draw()); }

// ---------------------------------------------------------------------------------------
// Restoring a continued quest

void Treasure::setType(int kind) {
    // Both handlers go before the pictures are replaced: an old bob would run on under the new
    // kind, and bobbing() would keep statUpdating from starting a fresh one.
    stopOpening();
    pf::frames().remove(this);
    removeChildren();
    _type = kind;
    update_timer = frame = 0;
    build(false);
}

// A gem restarted twice still bobs once. Only a gem has anything to bob.
void Treasure::statUpdating() {
    if (_type != OBJ_STAT_GEM || !stat_gem || bobbing()) return;
    // No owner is passed, unlike in startOpening: build also gets here from the constructor, where
    // shared_from_this cannot be used yet.
    bob_ = pf::frames().add(this, [this] { updateGem(); });
}

// Shows the end state without granting anything. Setting gone makes activateObject return at once
// from then on.
void Treasure::loadActivated() {
    if (_type == OBJ_STAT_GEM)
        visible = false;
    else if (auto shown = mapPicture())
        showCell(*shown, OPEN_CELL);
    activated = gone = true;
    stopOpening();
    stopFloorHandlers();
}

bool Treasure::bobbing() const { return pf::frames().has(this); }

// The bob is keyed by the treasure's address and an opening by that of update_timer, so each can
// be asked about and stopped alone.
bool Treasure::opening() const { return pf::frames().has(&update_timer); }

// ---------------------------------------------------------------------------------------
// Opening

void Treasure::activateObject() {
    if (gone) return;
    switch (_type) {
        case OBJ_CHEST: startOpening(SE_CHEST_OPEN, &Treasure::updateChest); break;
        case OBJ_GOLD_BAG: startOpening(SE_OPEN_BAG, &Treasure::updateGoldBag); break;
        case OBJ_ARTIFACT_CHEST: startOpening(SE_CHEST_OPEN, &Treasure::updateArtifactChest); break;
        case OBJ_STAT_GEM: {
            // A second call during the slide could add the offset below twice.
            if (activated || !global::hero) return;
            quest_ = global::game_items;
            // Taken from above it slides under the hero's picture, else over it.
            if (global::hero->facing != TilesetData::FACING_UP) {
                // The treasure's own offset no longer applies once the picture hangs under the
                // hero, so it is added to the picture's coordinates.
                stat_gem->x += x;
                stat_gem->y += y;
                global::hero->addChild(stat_gem);
            }
            // From here on updateGem, already running for the bob, also slides the gem and counts
            // movement_timer.
            activated = true;
            global::hero->freeze_movement.take(this);
            break;
        }
        default: break;
    }
}

void Treasure::startOpening(int sound, void (Treasure::*tick)()) {
    if (opening()) return;
    quest_ = global::game_items;
    playSe(sound);
    auto self = std::static_pointer_cast<Treasure>(shared_from_this());
    // Passing self makes the registration own the treasure, so the opening can finish even if the
    // floor lets go of it.
    pf::frames().add(
        &update_timer, [this, tick] { (this->*tick)(); }, self);
    if (global::hero) global::hero->freeze_movement.take(this);
}

void Treasure::stopOpening() { pf::frames().remove(&update_timer); }

bool Treasure::sameQuest() {
    // quest_ is weak and does not keep an old catalogue alive. Two null pointers compare equal, so
    // the second test is needed to refuse a grant when there is no catalogue at all.
    if (quest_.lock() == global::game_items && global::game_items) return true;
    stopOpening();
    pf::frames().remove(this);
    return false;
}

void Treasure::releaseHero() {
    if (global::hero) global::hero->freeze_movement.release(this);
}

void Treasure::leaveStatusPanel() {
    // Another object may be on the panel by now; that one is left alone.
    if (global::statusObject.get() != this) return;
    global::statusObject.reset();
    if (QuestEvents* events = QuestEvents::current()) events->statusObjectChanged();
}

void Treasure::updateChest() { tickChest(false); }

void Treasure::updateArtifactChest() { tickChest(true); }

// One frame of a chest opening: the lid opens a cell every third frame; from the third the
// find comes out, rises, rests, blinks and is granted on the 45th.
void Treasure::tickChest(bool artifact) {
    if (!sameQuest()) return;
    const int t = ++update_timer;
    // The find comes out at the end of tick 9, so it first moves on tick 10: ten ticks of 1 and
    // seven of 0.5 lift it 13.5 in all. It rests on ticks 27 to 32, then alpha switches between 1
    // and 0 until the grant.
    if (frame >= ITEM_OUT_FRAME && item_graphic) {
        if (t < 20)
            item_graphic->y -= 1;
        else if (t <= 26)
            item_graphic->y -= 0.5;
        else if (t >= 33 && t < GRANT_TICK)
            item_graphic->alpha = t % 2;
        if (t >= GRANT_TICK) {
            grantChest(artifact);
            return;
        }
    }
    // Ticks 3, 6, 9 and 12 show lid cells 1 to 4. Later frames only turn the glow: frame 9 shows
    // glow cell (9 - 3) % 5 = 1.
    if (t % 3 != 0) return;
    ++frame;
    if (frame < SHEET_CELLS) showCell(*mapPicture(), frame);
    if (frame == ITEM_OUT_FRAME)
        bringOutFind(artifact);
    else if (frame > ITEM_OUT_FRAME && sparkles)
        showCell(*sparkles, (frame - ITEM_OUT_FRAME) % GLOW_CELLS, 0, GLOW_CELL);
}

void Treasure::bringOutFind(bool artifact) {
    item_graphic = std::make_shared<pf::Container>();
    sparkles = picture("itemglow");
    sparkles->scrollRect = pf::Rect{0, 0, CELL, CELL};
    sparkles->alpha = 0.8;
    item_graphic->addChild(sparkles);
    // What was drawn when the floor was built may no longer be wanted: the pack may have got its
    // wings or the eye since.
    if (artifact) {
        playSe(SE_ARTIFACT_JINGLE);
        // artifactCandidates adds an eye only while its amount is 0, so the redraw passes over one
        // already held.
        if (_item.item && _item.item->_type == ITEM_EYE && _item.item->amount > 0) _item = {.item = determineArtifact()};
    } else if (_item.isWings() && _item.item->amount > 0) {
        _item = determineItem();
    }
    // The find's picture is the one the windows show it by.
    if (QuestEvents* events = QuestEvents::current()) {
        Ptr<pf::Container> icon = events->findIcon(_item);
        icon->scaleX = icon->scaleY = 1;
        icon->x = icon->y = 2;
        item_graphic->addChild(icon);
    }
    item_graphic->x = 2;
    addChild(item_graphic);
    // The front is added after the find and so covers it, which makes the find seem to rise from
    // inside the chest.
    Ptr<pf::Bitmap>& front = artifact ? artifact_chest_front : chest_front;
    front = picture(artifact ? "artifactchest" : "redchest");
    showCell(*front, FRONT_CELL);
    addChild(front);
}

void Treasure::grantChest(bool artifact) {
    // From now on drawKind gives artifact chests a chance of 0.03 instead of 0.1.
    if (artifact) global::art_found = true;
    // If the draw had no candidates, both pointers are null: nothing is added, but the opening
    // still ends and the hero is released.
    if (_item.spell) {
        // A spell learned meanwhile is given again and stays learned.
        _item.spell->amount = 1;
        _item.spell->found = true;
    } else if (_item.item) {
        ++_item.item->amount;
        ++_item.item->found;
    }
    if (item_graphic) item_graphic->removeFromParent();
    gone = true;
    releaseHero();
    if (QuestEvents* events = QuestEvents::current()) events->findGranted(_item);
    leaveStatusPanel();
    // Last: the handler's registration is what keeps this treasure alive.
    stopOpening();
}

void Treasure::updateGoldBag() {
    if (!sameQuest()) return;
    const int t = ++update_timer;
    if (t >= BAG_GRANT_TICK) {
        releaseHero();
        if (global::hero) global::hero->gainGold(gold_contained);
        gone = true;
        leaveStatusPanel();
        // Comes last because this registration may be the treasure's only owner.
        stopOpening();
        return;
    }
    // Ticks 3 to 12 show cells 1 to 4; tick 15 counts frame 5, which is past the opening cells and
    // is not shown.
    if (t % 3 == 0 && ++frame < SHEET_CELLS) showCell(*gold_bag, frame);
}

// ---------------------------------------------------------------------------------------
// Stat gem

void Treasure::updateGem() {
    // quest_ is set only on activation. Testing it earlier would fail and stop the bob of an
    // untouched gem.
    if (activated && !sameQuest()) return;
    const int t = ++update_timer;
    // Every eighth tick moves the gem by one: frames 1 to 4 add +1, -1, -1 and +1, so it is back
    // at its height after 32 ticks.
    if (t % GEM_BOB_FRAMES == 0) {
        ++frame;
        showCell(*stat_gem, frame % GEM_COLUMNS, stat_type);
        stat_gem->y += (frame % GEM_COLUMNS >= 2) ? -1 : 1;
    }
    if (!activated || !global::hero) return;
    // Each frame covers a fifteenth of the way to the hero's cell; the cast to double keeps the
    // fraction that integer division would drop.
    stat_gem->x += (global::hero->grid_x - grid_x) * CELL / static_cast<double>(SLIDE_FRAMES);
    stat_gem->y += (global::hero->grid_y - grid_y) * CELL / static_cast<double>(SLIDE_FRAMES);
    if (++movement_timer >= SLIDE_FRAMES) takeGem();
}

void Treasure::takeGem() {
    stat_gem->removeFromParent();
    gone = true;
    releaseHero();
    // The bob ends before the timer is cleared, since statBoost counts on the same update_timer.
    pf::frames().remove(this);
    update_timer = frame = 0;
    const int amount = applyGemBoost();
    global::stat_bonuses[static_cast<std::size_t>(stat_type)] += amount;
    leaveStatusPanel();
    statBoost(amount);
    // Once an artifact was found, drawKind lowers the gem chance on this floor by 0.03 for each
    // gem counted here.
    ++global::statgemsfound[global::current_floor];
    playSe(SE_STAT_GEM);
}

int Treasure::applyGemBoost() {
    const double r = TreasureRules::boostDraws(stat_type) ? draw() : 0.0;
    const int amount = TreasureRules::gemBoost(stat_type, r);
    Hero& hero = *global::hero;
    switch (stat_type) {
        case GEM_HEALTH:
            // The current value rises with the maximum, so the gain can be used at once; the same
            // holds for MP.
            hero.maxHP += amount;
            hero.hp += amount;
            break;
        case GEM_MAGIC:
            hero.maxMP += amount;
            hero.mp += amount;
            break;
        case GEM_STRENGTH: hero.att += amount; break;
        case GEM_DEFENSE: hero.def += amount; break;
        case GEM_INTELLIGENCE: hero.intel += amount; break;
        default: hero.agi += amount; break;
    }
    if (QuestEvents* events = QuestEvents::current()) events->gemTaken(stat_type == GEM_HEALTH || stat_type == GEM_MAGIC);
    return amount;
}

// The gain rises over the hero's head on the dungeon view, so it scrolls and zooms with the map.
void Treasure::statBoost(int amount) {
    stat_text = std::make_shared<pf::TextField>();
    pf::TextFormat format;
    format.font = "Arial";
    format.size = 10;
    format.bold = true;
    format.color = 0xFFFFFF;
    stat_text->setFormat(format);
    stat_text->selectable = false;
    stat_text->mouseEnabled = false;
    stat_text->setText(boostLabel(stat_type) + std::to_string(amount));
    stat_text->setHeight(14);
    // Set after the text, because the width is measured from it.
    stat_text->setWidth(stat_text->textWidth() + 5);
    // With no view or hero picture the text is not shown; takeGem has already applied the boost.
    if (!global::floorHolder || !global::hero || !global::hero->hero) return;
    pf::Point corner = global::floorHolder->globalToLocal(global::hero->hero->localToGlobal({0, 0}));
    stat_text->x = corner.x + 10 - stat_text->width() / 2;
    stat_text->y = corner.y - 10;
    global::floorHolder->addChild(stat_text);
    update_timer = 0;
    auto self = std::static_pointer_cast<Treasure>(shared_from_this());
    pf::frames().add(
        stat_text.get(), [this] { updateStatBoost(); }, self);
}

void Treasure::updateStatBoost() {
    // The text climbs 15 in 30 ticks; ticks 10 to 30 take 21 steps of 0.05 off its alpha.
    const int t = ++update_timer;
    stat_text->y -= 0.5;
    if (t >= 10) stat_text->alpha -= 0.05;
    if (t < BOOST_FRAMES) return;
    stat_text->removeFromParent();
    pf::frames().remove(stat_text.get());
}
