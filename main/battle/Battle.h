#pragma once
#include <memory>

#include "assets/battle/BattlePictures.h"
#include "core/Enemy.h"
#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/Events.h"
#include "platform/Ptr.h"
#include "platform/TextField.h"

class Monster;

// One real-time fight between the hero and the monster on his cell, drawn in place on the
// dungeon view. Each side's turn meter fills by one a frame; a full meter starts that side's
// attack, whose hit lands on a fixed frame of it. The player joins in only through the
// pickers: a potion acts at once, a spell fills the cast meter and then heals or starts an
// elemental swing. The fight ends in the foe's explosion or the hero's death and the
// game-over screen.
//
// The fight runs on a frame handler of its own that keeps it alive until it removes itself,
// whatever `battle_instance` holds meanwhile, so a fight whose map was handed back still
// finishes its explosion while the next one starts. Its steps live in three files: the
// set-up, meters, swings and casts here, the damage and numbers in BattleNumbers.cpp and the
// victory, defeat and game over in BattleEnd.cpp.
class Battle : public std::enable_shared_from_this<Battle> {
public:
    static constexpr int OPENING_FRAMES = 10;
    static constexpr int SWING_FRAMES = 30;
    static constexpr int HERO_HIT_FRAME = 12;
    static constexpr int HERO_CELL_WIDTH = assets::battle::HERO_CELL_WIDTH;
    static constexpr int HERO_CELL_HEIGHT = assets::battle::HERO_CELL_HEIGHT;
    static constexpr int SHEET_COLUMNS = assets::battle::SHEET_COLUMNS;
    static constexpr int FLYING_FIRST_FRAME = 4;  // a flyer's attack counts on from here
    static constexpr int NUMBER_FRAMES = 21;
    static constexpr int EXPLOSION_CELLS = assets::battle::EXPLOSION_CELLS;
    static constexpr int HAND_BACK_FRAME = 20;  // hero_frame at which the map is handed back
    static constexpr int DEATH_CELLS = assets::battle::DEATH_CELLS;
    static constexpr int DEATH_CELL_FRAMES = 4;
    static constexpr int SHADE_FRAMES = 50;
    static constexpr int GAME_OVER_TEXT_ABOVE_MIDDLE = 20;  // 180 on a 400-unit screen

    // Starts the fight with the map monster (the hero stands on its cell): raises the registry's
    // battle flag, shows the foe on the status panel and registers the frame handler; the
    // caller keeps it in battle_instance.
    static Ptr<Battle> start(const Ptr<Monster>& monster);
    // Builds the fight's scene and meters and sets no registry field: start() does that.
    explicit Battle(const Ptr<Monster>& monster);
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // One frame of the fight, in this order: the opening; a flyer's wing beat; the heal
    // animation; both numbers; the end step once decided; the cast; the hero's turn; the
    // victory; the foe's turn; the defeat. Stands still while the game is paused.
    void update();

    bool hero_defeated = false;
    bool enemy_defeated = false;
    int game_over_timer = 0;
    Ptr<pf::TextField> game_over_text;
    int frame_timer = 0;
    int death_timer = 0;
    bool instant_kill = false;
    int elem_attack = 0;
    int casting_time = 0;
    int item_animation_frame = 0;
    Ptr<pf::Bitmap> item_animation;
    bool item_anim_in_progress = false;
    bool casting_initiated = false;
    int cast_timer = 0;
    Ptr<Monster> monster_obj;
    Ptr<const Enemy> enemy_ref;
    int update_timer = 0;
    int hero_turn_meter = 0;
    int enemy_turn_meter = 0;
    int hero_turn = 0;
    int enemy_turn = 0;
    int hero_frame = 0;
    int enemy_frame = 0;
    pf::Point hero_origin;
    pf::Point enemy_origin;
    bool hero_attacking = false;
    bool enemy_attacking = false;
    int hero_damage = 0;
    int enemy_damage = 0;
    Ptr<pf::TextField> enemy_damage_text;
    Ptr<pf::TextField> hero_damage_text;
    int enemy_text_timer = 0;
    int hero_text_timer = 0;
    double enemy_text_velocityY = 0;
    double enemy_text_velocityX = 0;
    double hero_text_velocityY = 0;
    double hero_text_velocityX = 0;
    int enemy_hp = 0;
    bool battle_over = false;
    int explosion_frame = 0;
    bool preparingPosition = false;
    bool exploding = false;
    bool enemyTextShowing = false;
    bool heroTextShowing = false;
    bool showingGameOver = false;
    bool waitingForTap = false;
    bool exiting = false;
    Ptr<pf::Container> black_shade;
    Ptr<pf::Bitmap> dead_hero;
    Ptr<pf::Clip> castmeter;
    Ptr<pf::Container> battle_hero;
    Ptr<pf::Bitmap> battle_hero_norm;
    Ptr<pf::Bitmap> battle_hero_air;
    Ptr<pf::Bitmap> battle_hero_earth;
    Ptr<pf::Bitmap> battle_hero_fire;
    Ptr<pf::Bitmap> battle_hero_water;
    Ptr<pf::Bitmap> enemy;  // the kind's battle sheet, shared by every fight with the kind
    Ptr<pf::Bitmap> enemy_explosion;

    // The fight's frame handler is still registered.
    bool running() const;
    // The cast bar inside the cast meter.
    Ptr<pf::DisplayObject> castBar() const;

    // ---- Steps of the frame (public for the tests that drive them) ----
    void preparePosition();
    void updateFlying();
    void updateItemAnimation();
    void updateCasting();
    void updateHeroTurn();
    void updateEnemyTurn();
    void updateHeroAttack();
    void updateEnemyAttack();

    // ---- Damage and numbers (BattleNumbers.cpp) ----
    void determineEnemyDamage();
    void determineHeroDamage();
    void updateEnemyText();
    void updateHeroText();

    // ---- The end (BattleEnd.cpp) ----
    void enemyDefeated();
    void updateEnemyExplosion();
    void gameOver();
    void updateDeath();
    void updateGameOverScreen();
    void stageClick();
    void updateExit();
    void startExitFade();

private:
    void registerHandler();
    void removeHandler();
    // The decided fight's step: the explosion, or the death, the shade, the wait and the exit.
    void updateEnd();
    void completeCast();
    // Drops a pending cast without paying for it (victory, defeat).
    void dropCast();
    void startHealAnimation();
    void stopItemAnimation();
    void placeFighters();
    void showHeroCell(int cell);
    void showDeathCell(int cell);
    void showEnemyCell(int cell);
    void showSwingSheet(const Ptr<pf::Bitmap>& sheet);
    // The map's hero object, where the fighters are drawn, and the view above it.
    pf::Point heroObjectOffset() const;
    void addToView(const Ptr<pf::DisplayObject>& object);
    int charm() const;
    void leaveQuest();

    Ptr<pf::Bitmap> swingSheet_;  // the swing sheet now shown
    int facing_ = 0;              // the hero's facing at the start, which sets every lunge
    bool exitFade_ = false;       // the fade back to the title is this fight's own
    pf::ListenerId tapListener_ = 0;
    bool listening_ = false;
};
