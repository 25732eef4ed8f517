/*
 * Builds a fight's scene from the map's hero and monster, then advances it one frame at a time
 * through update(). After the opening, two independent turn meters flip hero_attacking and
 * enemy_attacking, and while such a flag is up the swing step runs in place of the meter step. A
 * spell goes through the pending global::casting and global::spell_cast, is paid when the meter is
 * full, and ends as a heal or as elem_attack on the next swing. The fighters are children of the
 * hero object, while the cast meter and the heal hang from the floor view and need the hero's
 * offset added.
 */
#include "battle/Battle.h"

#include <cmath>

#include "assets/AssetLibrary.h"
#include "assets/MapCell.h"
#include "assets/ui/UiPictures.h"
#include "battle/BattleKit.h"
#include "battle/BattleRules.h"
#include "battle/BattleSheets.h"
#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/SoundIds.h"
#include "core/Spell.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Monster.h"
#include "dungeon/TilesetData.h"
#include "platform/FrameDispatcher.h"
#include "platform/Services.h"
#include "windows/WindowClass.h"

namespace {

constexpr int CELL = assets::MAP_CELL;
constexpr int HERO_OFFSET_X = -10;  // the battle hero's cell is wider than a map cell
constexpr int FIGHTER_OFFSET_Y = 20;
constexpr int CAST_METER_X = -6;
constexpr int CAST_METER_Y = 24;
constexpr int HEAL_OFFSET_Y = -7;
constexpr int HEAL_CELLS = assets::ui::HEAL_CELLS;

using namespace battlekit;

assets::AssetLibrary& library() { return assets::AssetLibrary::instance(); }

// Moves of one opening frame by the hero's facing: the hero always ends left of the foe.
struct OpeningStep {
    int facing;
    pf::Point hero;
    pf::Point foe;
};
// Steps for a single frame; preparePosition() adds one row ten times, so FACING_DOWN carries the
// hero 10 left and 14 up and the foe 10 right and 14 down.
constexpr OpeningStep OPENING_STEPS[] = {
    {.facing = TilesetData::FACING_DOWN, .hero = {.x = -1, .y = -1.4}, .foe = {.x = 1, .y = 1.4}},
    {.facing = TilesetData::FACING_LEFT, .hero = {.x = -1, .y = 0}, .foe = {.x = 2, .y = 0}},
    {.facing = TilesetData::FACING_UP, .hero = {.x = -1, .y = 1}, .foe = {.x = 1, .y = -1}},
    {.facing = TilesetData::FACING_RIGHT, .hero = {.x = -2, .y = 0}, .foe = {.x = 1, .y = 0}},
};

const OpeningStep& openingStep(int facing) {
    for (const OpeningStep& step : OPENING_STEPS)
        if (step.facing == facing) return step;
    // A facing without a row gets the third one, so the returned reference points into the static
    // table for any input.
    return OPENING_STEPS[2];
}

// The whole reach of a lunge, by the hero's facing: the hero's forward and the foe's.
pf::Point heroLunge(int facing) {
    if (facing == TilesetData::FACING_DOWN) return {.x = 5, .y = 8};
    if (facing == TilesetData::FACING_UP) return {.x = 5, .y = -8};
    return {.x = 8, .y = 0};
}

// Mirrors heroLunge() in x, since the foe stands on the hero's right and strikes leftwards.
pf::Point foeLunge(int facing) {
    if (facing == TilesetData::FACING_DOWN) return {.x = -5, .y = -14};
    if (facing == TilesetData::FACING_UP) return {.x = -5, .y = 8};
    return {.x = -8, .y = 0};
}

int swingSound(int element) {
    switch (element) {
        case ELEM_AIR: return SE_AIR_STRIKE;
        case ELEM_EARTH: return SE_EARTH_STRIKE;
        case ELEM_FIRE: return SE_FIRE_STRIKE;
        case ELEM_WATER: return SE_WATER_STRIKE;
        default: return SE_SWORD;
    }
}

}  // namespace

Ptr<Battle> Battle::start(const Ptr<Monster>& monster) {
    // The handler needs shared_from_this(), which works only once a shared_ptr owns the fight, so
    // registration happens here and not in the constructor.
    auto fight = std::make_shared<Battle>(monster);
    // The quest is in a fight from here on, and the status panel shows the foe.
    global::battle = true;
    global::statusObject = monster;
    fight->registerHandler();
    if (global::windows && global::windows->initiated()) global::windows->updateStatusWindow();
    return fight;
}

Battle::Battle(const Ptr<Monster>& monster)
    : black_shade(std::make_shared<pf::Container>()),
      dead_hero(library().bitmap("herodeathframes")),
      castmeter(library().clip("cast_meter")),
      battle_hero(std::make_shared<pf::Container>()),
      battle_hero_norm(library().bitmap("heroattackframes")),
      battle_hero_air(library().bitmap("heroattackframesair")),
      battle_hero_earth(library().bitmap("heroattackframesearth")),
      battle_hero_fire(library().bitmap("heroattackframesfire")),
      battle_hero_water(library().bitmap("heroattackframeswater")),
      enemy_explosion(library().bitmap("explosion")) {
    // global::hero must be set before a fight is built; it is dereferenced without a test here and
    // in most steps.
    Hero& hero = *global::hero;
    for (const auto& sheet : {dead_hero, battle_hero_air, battle_hero_earth, battle_hero_fire, battle_hero_water})
        sheet->visible = false;
    // Must be set before placeFighters(), which picks the first cell through swingSheet_.
    swingSheet_ = battle_hero_norm;

    monster_obj = monster;
    enemy_ref = monster->monster_ref;
    enemy = BattleSheets::sheetFor(enemy_ref);
    // The fight wears down its own copy of the hit points; the kind's record is const and stays at
    // full.
    enemy_hp = enemy_ref->hp;

    const BattleRules::Opening start = BattleRules::opening(
        hero.agi, enemy_ref->agi, charm(), enemy_ref->enemy_id == ENEMY_MERCHANT, [] { return pf::random().next(); });
    hero_turn = start.hero_turn;
    enemy_turn = start.enemy_turn;
    hero_turn_meter = start.meters.hero;
    enemy_turn_meter = start.meters.enemy;
    instant_kill = start.instant_kill;

    // The map figures are hidden and the monster's own updating is stopped, because the battle
    // sheets stand in for both until the end. The hero's figure comes back when the map is handed
    // back.
    hero.hero->visible = false;
    monster->visible = false;
    monster->removeUpdate();
    // Kept as a copy, so the opening and every lunge use the same direction for the whole fight.
    facing_ = hero.facing;
    placeFighters();

    castmeter->gotoAndStop(1);
    castmeter->mouseEnabled = false;
    castmeter->mouseChildren = false;
    update_timer = 0;
    preparingPosition = true;
}

Battle::~Battle() {
    // listening_ is true only between the end of the game-over shade and the first tap, so a
    // listener that stageClick() already took off is not removed twice.
    if (listening_ && global::STAGE) global::STAGE->removeEventListener(tapListener_);
}

void Battle::placeFighters() {
    Hero& hero = *global::hero;
    // Grid positions count from 1: grid_x 3 puts the left edge at two cells.
    const double left = (hero.grid_x - 1) * CELL;
    const double top = (hero.grid_y - 1) * CELL + FIGHTER_OFFSET_Y;
    // The foe behind, the hero in front; both above the objects layer, under the wall tops.
    enemy->visible = true;
    // The sheet is shared between fights with the same kind, so whatever state an earlier one left
    // is reset before it is shown.
    enemy->alpha = 1;
    hero.addChild(enemy);
    hero.addChild(battle_hero);
    for (const auto& sheet :
         {battle_hero_norm, battle_hero_air, battle_hero_earth, battle_hero_fire, battle_hero_water, dead_hero}) {
        sheet->mouseEnabled = false;
        battle_hero->addChild(sheet);
    }
    battle_hero->mouseEnabled = false;
    battle_hero->mouseChildren = false;
    battle_hero->x = left + HERO_OFFSET_X;
    battle_hero->y = top;
    // Clips the container to one cell; the sheets inside then choose the cell with a scrollRect of
    // their own.
    battle_hero->scrollRect = pf::Rect{0, 0, HERO_CELL_WIDTH, HERO_CELL_HEIGHT};
    showHeroCell(0);
    enemy->mouseEnabled = false;
    // Centres the foe on the map cell: a sheet cell 20 units wider than the map's starts 10 units
    // further left.
    enemy->x = left - (enemy_ref->cellWidth() - CELL) / 2;
    enemy->y = top;
    showEnemyCell(0);
}

void Battle::registerHandler() {
    // The fight's address is the key that removeHandler() and running() use. The lambda holds a
    // bare this, which stays valid because the shared pointer is handed over with it.
    pf::frames().add(
        this, [this] { update(); }, shared_from_this());
}

void Battle::removeHandler() {
    // Only this fight's handler steps its heal: one still playing would stand frozen over the
    // map, on every floor after, so it goes with the fight.
    stopItemAnimation();
    pf::frames().remove(this);
}

bool Battle::running() const { return pf::frames().has(this); }

Ptr<pf::DisplayObject> Battle::castBar() const { return castmeter->getChildByName("cast_stuff"); }

int Battle::charm() const { return global::hero ? global::hero->charmId() : 0; }

// Turns a fighter's position inside the hero object into one in the floor view: with the hero
// object at x 30, a fighter at x 100 is drawn at 130.
pf::Point Battle::heroObjectOffset() const {
    if (!global::hero) return {};
    return {.x = global::hero->x, .y = global::hero->y};
}

void Battle::addToView(const Ptr<pf::DisplayObject>& object) {
    if (global::floorHolder) global::floorHolder->addChild(object);
}

void Battle::update() {
    // Like the in-quest loop, a fight stands still while the game is away.
    if (global::paused) return;
    const Ptr<Battle> keep = shared_from_this();  // the exit may drop every other hold on it
    // Neither meters nor casts advance during the opening, so no swing can start before the
    // origins are known.
    if (preparingPosition) {
        preparePosition();
        return;
    }
    // Once blown up the foe's sheet is no longer this fight's: the next fight may be using it.
    if (enemy_ref->flying && !enemy_attacking && !exploding) updateFlying();
    if (item_anim_in_progress) updateItemAnimation();
    // Both numbers are stepped before the battle_over test, so one still in the air finishes its
    // flight during the explosion or the death.
    if (enemyTextShowing) updateEnemyText();
    if (heroTextShowing) updateHeroText();
    if (battle_over) {
        updateEnd();
        return;
    }
    // Runs before the hero's step, so that a strike spell completed here swings in this same
    // frame.
    if (global::casting) updateCasting();
    if (hero_attacking)
        updateHeroAttack();
    else
        updateHeroTurn();
    // Tested before the foe's step: a foe killed by this frame's hit gets no blow in, and victory
    // and defeat cannot both be decided.
    if (enemy_defeated) {
        enemyDefeated();
        return;
    }
    if (enemy_attacking)
        updateEnemyAttack();
    else
        updateEnemyTurn();
    if (hero_defeated) gameOver();
}

void Battle::preparePosition() {
    const OpeningStep& step = openingStep(facing_);
    battle_hero->x += step.hero.x;
    battle_hero->y += step.hero.y;
    enemy->x += step.foe.x;
    enemy->y += step.foe.y;
    if (++update_timer < OPENING_FRAMES) return;
    // Saved after the last step, since these are the resting places to which each swing returns
    // its fighter.
    hero_origin = {.x = battle_hero->x, .y = battle_hero->y};
    enemy_origin = {.x = enemy->x, .y = enemy->y};
    preparingPosition = false;
}

void Battle::updateFlying() {
    ++enemy_frame;
    const int idle = enemy_ref->idle_fr;
    // Cycles the wing cells 0 to 3, one every idle frames. With idle 5, frame 5 shows cell 0,
    // frame 20 cell 3 and frame 25 cell 0 again; the idle test also keeps zero out of the modulus.
    if (idle > 0 && enemy_frame % idle == 0) showEnemyCell((enemy_frame / idle - 1) % 4);
}

void Battle::updateHeroTurn() {
    // The hero's meter holds its value while a cast is pending; the foe's keeps filling, so
    // casting costs time.
    if (global::casting || battle_over) return;
    // The meter rests during the swing too, so with hero_turn 60 the plain attacks start 90 frames
    // apart: 60 to fill and 30 to swing.
    if (++hero_turn_meter < hero_turn) return;
    hero_turn_meter = 0;
    hero_attacking = true;
    hero_frame = 0;
}

void Battle::updateEnemyTurn() {
    if (battle_over) return;
    if (++enemy_turn_meter < enemy_turn) return;
    enemy_turn_meter = 0;
    // A flyer's first attack frame is therefore 5, which shows cell 4, just past the wing cells 0
    // to 3, and its attack lasts 26 frames instead of 30.
    enemy_frame = enemy_ref->flying ? FLYING_FIRST_FRAME : 0;
    enemy_attacking = true;
}

void Battle::updateHeroAttack() {
    ++hero_frame;
    const pf::Point reach = heroLunge(facing_);
    // Out in 12 frames and back in 18: a sideways reach of 8 moves about 0.67 a frame forward and
    // 0.44 a frame back.
    constexpr int forward = HERO_HIT_FRAME;
    constexpr int back = SWING_FRAMES - HERO_HIT_FRAME;
    if (hero_frame <= forward) {
        battle_hero->x += reach.x / forward;
        battle_hero->y += reach.y / forward;
    } else {
        battle_hero->x -= reach.x / back;
        battle_hero->y -= reach.y / back;
    }
    // The sheet holds the swing in cells 0 to 18; the recovery stands in cell 0.
    showHeroCell(hero_frame < 20 ? hero_frame - 1 : 0);
    if (hero_frame == HERO_HIT_FRAME) {
        playSe(swingSound(elem_attack));
        determineEnemyDamage();
        // Called at once because its first step takes the hit points, which lets update() see a
        // kill in this frame. That step needs enemy_text_timer at 0: hits are at least 30 frames
        // apart and a number flies for 21, so the last one has landed.
        updateEnemyText();
    }
    if (hero_frame < SWING_FRAMES) return;
    showHeroCell(0);
    // Set outright, so rounding in the fractional steps cannot add up from swing to swing.
    battle_hero->x = hero_origin.x;
    battle_hero->y = hero_origin.y;
    hero_frame = 0;
    hero_attacking = false;
    // The element is kept until the swing is over, because the hit frame reads it for the sound,
    // the damage and the number's colour.
    if (elem_attack != ELEM_PLAIN) {
        showSwingSheet(battle_hero_norm);
        elem_attack = ELEM_PLAIN;
    }
}

void Battle::updateEnemyAttack() {
    ++enemy_frame;
    const Enemy& kind = *enemy_ref;
    const int hit = kind.damage_frame;
    const pf::Point reach = foeLunge(facing_);
    if (enemy_frame <= hit) {
        // The kind sets its own hit frame, so both divisions are guarded: 0 leaves no way out and
        // SWING_FRAMES no way back.
        if (hit > 0) {
            enemy->x += reach.x / hit;
            enemy->y += reach.y / hit;
        }
    } else if (hit < SWING_FRAMES) {
        enemy->x -= reach.x / (SWING_FRAMES - hit);
        enemy->y -= reach.y / (SWING_FRAMES - hit);
    }
    if (enemy_frame <= kind.attack_frames)
        showEnemyCell(enemy_frame - 1);
    else if (!kind.flying)
        showEnemyCell(0);
    else if (kind.idle_fr > 0 && enemy_frame % kind.idle_fr == 0)
        showEnemyCell((enemy_frame / kind.idle_fr - 1) % 4);
    if (enemy_frame == hit) {
        playSe(kind.se);
        determineHeroDamage();
        updateHeroText();
    }
    if (enemy_frame < SWING_FRAMES) return;
    showEnemyCell(0);
    // A flyer's count starts at 4, so it takes fewer steps out than back; this puts it on its
    // place again.
    enemy->x = enemy_origin.x;
    enemy->y = enemy_origin.y;
    enemy_frame = kind.flying ? FLYING_FIRST_FRAME : 0;
    enemy_attacking = false;
}

void Battle::updateCasting() {
    // A meter that is off the view marks a new cast, since both completeCast() and dropCast() take
    // it down. It goes up even during a swing, with an empty bar.
    if (!castmeter->parent()) {
        const Hero& hero = *global::hero;
        const pf::Point offset = heroObjectOffset();
        castmeter->x = offset.x + (hero.grid_x - 1) * CELL + CAST_METER_X;
        castmeter->y = offset.y + hero.grid_y * CELL + CAST_METER_Y;
        if (auto bar = castBar()) bar->setWidth(0);
        addToView(castmeter);
        cast_timer = 0;
    }
    // A spell tapped during a swing waits for the swing's end.
    if (hero_attacking) return;
    // The time is read once, when the hero is free; a spell picked later in the same cast does not
    // change how long it takes.
    if (!casting_initiated) {
        casting_time = global::spell_cast ? global::spell_cast->cast_time : 0;
        casting_initiated = true;
    }
    if (auto bar = castBar()) bar->setWidth(BattleRules::castBarWidth(cast_timer, casting_time));
    if (cast_timer >= casting_time) completeCast();
    // Also runs after a finished or dropped cast; the value left over does not matter, as the next
    // cast zeroes it when its meter goes up.
    ++cast_timer;
}

void Battle::completeCast() {
    // Whichever spell is pending now takes effect, and its own cost is the one paid.
    const Ptr<Spell> spell = global::spell_cast;
    Hero& hero = *global::hero;
    const int cost = spell ? BattleRules::castCost(spell->mp_cost, charm()) : 0;
    // MP is checked when the meter is full, not when the spell is picked. Too little MP drops the
    // cast unpaid with a notice; no spell at all drops it silently.
    if (!spell || hero.mp < cost) {
        dropCast();
        if (spell && global::windows) global::windows->effects().notEnoughMP();
        return;
    }
    global::casting = false;
    castmeter->removeFromParent();
    casting_initiated = false;
    if (spell->isHeal()) {
        // A heal acts and costs its MP even at full HP.
        hero.hp = std::min(hero.hp + spell->hp_recover, hero.maxHP);
        hero.mp = std::min(hero.mp + spell->mp_recover, hero.maxMP);
        // Paid after the capped recovery: 9 of 10 MP with 5 recovered and a cost of 3 gives 10,
        // then 7. The hero's turn meter is left alone, so it goes on from where the cast stopped
        // it.
        hero.mp -= cost;
        startHealAnimation();
        if (global::windows) global::windows->hud().updateHud();
        return;
    }
    hero.mp -= cost;
    if (global::windows) global::windows->hud().updateHud();
    elem_attack = spell->strikeElement();
    switch (elem_attack) {
        case ELEM_AIR: showSwingSheet(battle_hero_air); break;
        case ELEM_EARTH: showSwingSheet(battle_hero_earth); break;
        case ELEM_FIRE: showSwingSheet(battle_hero_fire); break;
        default: showSwingSheet(battle_hero_water); break;
    }
    // The elemental swing starts at once: the hero's turn runs its first frame right after.
    hero_turn_meter = 0;
    hero_attacking = true;
    hero_frame = 0;
}

// Leaves swingSheet_ as it is, so a killing elemental swing keeps its sheet for the follow-through
// after the victory.
void Battle::dropCast() {
    castmeter->removeFromParent();
    global::casting = false;
    casting_initiated = false;
    cast_timer = 0;
    elem_attack = ELEM_PLAIN;
    casting_time = 0;
}

void Battle::startHealAnimation() {
    // A second heal may complete while the first still plays; the old picture must leave the view
    // before its pointer is replaced.
    if (item_animation) item_animation->removeFromParent();
    item_animation = library().bitmap("healframes");
    item_animation->mouseEnabled = false;
    const pf::Point offset = heroObjectOffset();
    item_animation->x = offset.x + battle_hero->x;
    item_animation->y = offset.y + battle_hero->y + HEAL_OFFSET_Y;
    item_animation->scrollRect = cellRect(0, assets::ui::EFFECT_CELL, assets::ui::EFFECT_CELL);
    addToView(item_animation);
    item_animation_frame = 0;
    item_anim_in_progress = true;
}

void Battle::stopItemAnimation() {
    if (item_animation) item_animation->removeFromParent();
    item_anim_in_progress = false;
}

void Battle::updateItemAnimation() {
    // Cells 0 to HEAL_CELLS - 1 get a frame each, and the call after the last one takes the
    // picture down.
    if (item_animation_frame == HEAL_CELLS) {
        stopItemAnimation();
        return;
    }
    item_animation->scrollRect = cellRect(item_animation_frame++, assets::ui::EFFECT_CELL, assets::ui::EFFECT_CELL);
}

void Battle::showSwingSheet(const Ptr<pf::Bitmap>& sheet) {
    // Hidden first and shown last, so passing the sheet already in use leaves it visible.
    swingSheet_->visible = false;
    swingSheet_ = sheet;
    swingSheet_->visible = true;
    showHeroCell(0);
}

// Acts on the sheet now shown, so cell 7 is column 2 of row 1 on whichever swing sheet that is.
void Battle::showHeroCell(int cell) { swingSheet_->scrollRect = cellRect(cell, HERO_CELL_WIDTH, HERO_CELL_HEIGHT); }

void Battle::showDeathCell(int cell) { dead_hero->scrollRect = cellRect(cell, HERO_CELL_WIDTH, HERO_CELL_HEIGHT); }

void Battle::showEnemyCell(int cell) { enemy->scrollRect = cellRect(cell, enemy_ref->cellWidth(), enemy_ref->frame_height); }
