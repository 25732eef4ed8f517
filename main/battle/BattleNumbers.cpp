// The damage of each hit and the number that flies up from the one who was hit.
#include "battle/Battle.h"
#include "battle/BattleKit.h"
#include "battle/BattleRules.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/Services.h"
#include "windows/QuestLayer.h"
#include "windows/WindowClass.h"

namespace {

// Taken off the upward speed each frame. A launch at 50 rises 5 units, then 4.02, and so on for
// six frames, about 15 units in all, before the number starts to fall.
constexpr double GRAVITY = 9.8;
constexpr double SPEED_SCALE = 10;  // speeds are tenths of a unit a frame
constexpr int FADE_AFTER = 10;      // frames before the number starts to fade
constexpr double FADE_STEP = 0.2;
constexpr int INSTA_KILL_SIZE = 14;
const char* const INSTA_KILL_TEXT = "Insta-Kill!";
const char* const NUMBER_FONT = "Arial";

double draw() { return pf::random().next(); }

Ptr<pf::TextField> numberField(const std::string& text, int size, std::uint32_t colour, bool bold) {
    auto field = std::make_shared<pf::TextField>();
    // The format goes in before the text is measured, as the field's width and height are taken
    // from the text in this font.
    field->setFormat({.font = NUMBER_FONT,
                      .size = static_cast<double>(size),
                      .color = colour,
                      .bold = bold,
                      .edged = true,
                      .edgeColor = BattleRules::NUMBER_EDGE_COLOUR});
    field->selectable = false;
    field->mouseEnabled = false;
    field->setText(text);
    field->setWidth(field->textWidth() + 4);
    field->setHeight(field->textHeight() + 4);
    return field;
}

// One frame of a number's flight; false once it has landed and gone.
bool flyNumber(pf::TextField& field, double& velocityY, double velocityX, int& timer) {
    // Screen y grows downwards, so a positive speed is subtracted to move the number up.
    field.y -= velocityY / SPEED_SCALE;
    field.x += velocityX / SPEED_SCALE;
    velocityY -= GRAVITY;
    // The timer is tested before it is counted on: the fade begins on the 12th frame and, at 0.2 a
    // frame, is complete on the 16th, so the last five are flown unseen.
    if (timer > FADE_AFTER) field.alpha = std::max(0.0, field.alpha - FADE_STEP);
    if (++timer < Battle::NUMBER_FRAMES) return true;
    field.removeFromParent();
    // Back to 0 on the 21st call, which is what tells the update methods that their next call
    // starts a new number and a new hit.
    timer = 0;
    return false;
}

}  // namespace

// Only works out the amount and raises the flag; the hit points go in the first updateEnemyText(),
// so the two belong together, in this order. It reads elem_attack, which must still hold the
// swing's element.
void Battle::determineEnemyDamage() {
    const Hero& hero = *global::hero;
    enemy_damage =
        BattleRules::damageToEnemy(BattleRules::valuesOf(hero), BattleRules::valuesOf(*enemy_ref), elem_attack, charm(), draw);
    if (WindowClass* layer = questLayer()) layer->medals().checkBattleMedals(enemy_damage);
    enemyTextShowing = true;
}

void Battle::determineHeroDamage() {
    const Hero& hero = *global::hero;
    hero_damage = BattleRules::damageToHero(BattleRules::valuesOf(*enemy_ref), BattleRules::valuesOf(hero), charm(), draw);
    heroTextShowing = true;
}

void Battle::updateEnemyText() {
    // The first frame of a number is also the moment of the hit: the damage is applied here once,
    // and the later calls only move the text.
    if (enemy_text_timer == 0) {
        // The foe's number starts over the middle of its cell, a third of the way down.
        enemy_damage_text = numberField(std::to_string(enemy_damage), BattleRules::enemyNumberSize(enemy_damage),
                                        BattleRules::enemyNumberColour(elem_attack), BattleRules::enemyNumberBold(elem_attack));
        const pf::Point offset = heroObjectOffset();
        // Kept in a variable because the instant-kill text, which has another width, starts from
        // the same left edge.
        const double left = offset.x + enemy->x + enemy_ref->cellWidth() / 2.0 - enemy_damage_text->width() / 2;
        enemy_damage_text->x = left;
        enemy_damage_text->y = offset.y + enemy->y + enemy_ref->frame_height / 3.0;
        addToView(enemy_damage_text);
        enemy_text_velocityY = 50 + 10 * draw();
        enemy_text_velocityX = 10 + 15 * draw();
        if (instant_kill) {
            if (WindowClass* layer = questLayer()) layer->medals().checkAssassinMedal();
            // Cleared at the first hit, so the medal check and the special text come once in a
            // fight.
            instant_kill = false;
            pf::TextFormat format = enemy_damage_text->format();
            format.size = INSTA_KILL_SIZE;
            enemy_damage_text->setFormat(format);
            enemy_damage_text->setText(INSTA_KILL_TEXT);
            enemy_damage_text->setWidth(enemy_damage_text->textWidth() + 4);
            enemy_damage_text->setHeight(enemy_damage_text->textHeight() + 4);
            enemy_damage_text->x = left;
            enemy_text_velocityY = 70 + 10 * draw();
            enemy_text_velocityX = 15 + 15 * draw();
            // With nothing left, the ordinary subtraction and test below decide the victory,
            // whatever damage was rolled.
            enemy_hp = 0;
        }
        enemy_hp -= enemy_damage;
        if (enemy_hp <= 0) {
            // Clamped before the status window is refreshed: 12 hit points less 15 would otherwise
            // leave -3.
            enemy_hp = 0;
            enemy_defeated = true;
        }
        if (WindowClass* layer = questLayer()) layer->updateStatusWindow();
    }
    // The first frame flies as well, so the number has already moved one step when it is first
    // seen.
    enemyTextShowing = flyNumber(*enemy_damage_text, enemy_text_velocityY, enemy_text_velocityX, enemy_text_timer);
}

// Works like updateEnemyText(), but the damage comes off the Hero object itself, so the loss
// outlasts the fight.
void Battle::updateHeroText() {
    if (hero_text_timer == 0) {
        hero_damage_text = numberField(std::to_string(hero_damage), BattleRules::heroNumberSize(hero_damage),
                                       BattleRules::HERO_NUMBER_COLOUR, false);
        const pf::Point offset = heroObjectOffset();
        hero_damage_text->x = offset.x + battle_hero->x + HERO_CELL_WIDTH / 2.0 - hero_damage_text->width() / 2;
        hero_damage_text->y = offset.y + battle_hero->y + HERO_CELL_HEIGHT / 3.0;
        addToView(hero_damage_text);
        hero_text_velocityY = 50 + 10 * draw();
        hero_text_velocityX = 10 + 15 * draw();
        Hero& hero = *global::hero;
        hero.hp -= hero_damage;
        if (hero.hp <= 0) {
            hero.hp = 0;
            // update() tests this at the end of the same frame and goes to gameOver() at once,
            // while the number is still flying.
            hero_defeated = true;
        }
        if (WindowClass* layer = questLayer()) layer->hud().updateHud();
    }
    // The hero's number drifts to the left.
    heroTextShowing = flyNumber(*hero_damage_text, hero_text_velocityY, -hero_text_velocityX, hero_text_timer);
}
