/*
 * Plays real fights frame by frame and checks when hits land, what they take, where the fighters
 * stand and how spells are cast. A test builds a room with enterRoom, then sets hp, charms and
 * queued draws, and only then calls walkIntoFight, because turns, meters and the instant-kill roll
 * are settled as the fight begins. From there toFightFrame or record moves the clock. The count
 * starts below zero for the opening, so frame 0 is the opening's last frame and frame 1 the first
 * of the fight proper.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "core/GameConstants.h"
#include "core/SoundEffectTable.h"
#include "core/SoundIds.h"
#include "dungeon/Hero.h"

namespace {

using hdtest::BattleFixture;
using hdtest::Cell;

// The fixture puts the hero on {5, 5}, so this cell is one column further on and he faces right
// when he attacks it.
constexpr Cell RIGHT_OF_HERO{6, 5};

// One change of hit points, with the fight frame it was seen on and the hit points left, not the
// damage dealt.
struct Hit {
    int frame;
    int hpAfter;
    bool operator==(const Hit&) const = default;
};

// Lets gtest print a readable list when two vectors of hits differ. It has to stay in the
// namespace of Hit to be found.
std::ostream& operator<<(std::ostream& out, const Hit& hit) { return out << "frame " << hit.frame << " -> " << hit.hpAfter; }

class Fight : public BattleFixture {
protected:
    // Runs the fight to fight frame `last`, noting every hit on each side.
    void record(int last) {
        // The baseline is read at the call, so damage dealt before record() starts is not listed.
        int foeHp = fight().enemy_hp, heroHp = hero().hp;
        while (fightFrame() < last) {
            step();
            // The assignment inside the braces also moves the baseline on, so a hit is listed
            // once. Any change counts, healing included, and two changes within one frame would
            // merge into one entry.
            if (fight().enemy_hp != foeHp) heroHits.push_back({fightFrame(), foeHp = fight().enemy_hp});
            if (hero().hp != heroHp) foeHits.push_back({fightFrame(), heroHp = hero().hp});
        }
    }
    std::vector<Hit> heroHits;
    std::vector<Hit> foeHits;

    // Counts by the name of the sound, not by the effect id, so effects sharing a sound would be
    // counted together. The effect must have an entry in the table, as the entry is read straight
    // away.
    int playsOf(int effect) const {
        const std::string name = findSoundEffect(effect)->sound;
        int count = 0;
        for (const auto& play : game.plays()) count += play.name == name;
        return count;
    }
};

// Enough hit points to outlast the hits of 12 in these tests. kind() applies it to a copy, so the
// bestiary keeps its own value.
void tough(Enemy& kind) { kind.hp = 1000; }

TEST_F(Fight, TheStartingHeroAgainstTheGreenGoo) {
    enterRoom(kind(1, tough), {RIGHT_OF_HERO});
    walkIntoFight(RIGHT_OF_HERO);
    EXPECT_TRUE(global::battle);
    EXPECT_EQ(global::statusObject, monsterAt(RIGHT_OF_HERO));
    // 20 less half the agility: 12 gives the hero 14, 8 gives the Goo 16.
    EXPECT_EQ(fight().hero_turn, 14);
    EXPECT_EQ(fight().enemy_turn, 16);
    // Stops short of the Goo's third hit, due at 67 + 46 = 113.
    record(110);
    // 12 a hit at the middle of the spread, 2 back; the hero first, every 44 and 46 frames.
    EXPECT_EQ(heroHits, (std::vector<Hit>{{13, 988}, {57, 976}, {101, 964}}));
    EXPECT_EQ(foeHits, (std::vector<Hit>{{21, 498}, {67, 496}}));
    EXPECT_EQ(playsOf(SE_SWORD), 3);
    // The Goo's third swing is already under way at frame 110, so a count of two ties the bite to
    // the hit and not to the start of the swing.
    EXPECT_EQ(playsOf(SE_BITE), 2);
}

TEST_F(Fight, TheMadBatStrikesFirstAndBeatsItsWings) {
    enterRoom(kind(2), {RIGHT_OF_HERO});
    walkIntoFight(RIGHT_OF_HERO);
    // The Bat is quicker and starts with a full meter. Its hits are 39 frames apart, 8 and 47, so
    // 48 takes in exactly two.
    record(48);
    EXPECT_EQ(foeHits, (std::vector<Hit>{{8, 488}, {47, 476}}));  // 30 - 18 = 12
    ASSERT_FALSE(heroHits.empty());
    EXPECT_EQ(heroHits.front(), (Hit{17, 10}));
}

TEST_F(Fight, TheSwingLungesAndComesBackToItsPlaceExactly) {
    enterRoom(kind(1, tough), {RIGHT_OF_HERO});
    walkIntoFight(RIGHT_OF_HERO);
    // Read before any opening frame has run, since the opening moves the hero away from this
    // point.
    const pf::Point start{fight().battle_hero->x, fight().battle_hero->y};
    toFightFrame(0);
    // Facing right the opening moves the hero 20 to the left and the foe 10 to the right.
    EXPECT_NEAR(fight().hero_origin.x, start.x - 20, 1e-9);
    // A cell is 35 wide, so column 6 begins at 210 and the foe ends the opening at 220.
    EXPECT_NEAR(fight().enemy_origin.x, 35 * 6 + 10, 1e-9);
    toFightFrame(13);  // swing frame 12, the hit
    EXPECT_NEAR(fight().battle_hero->x, fight().hero_origin.x + 8, 1e-9);
    // The sheet has five cells to a row, counted from 0: cell 11 is row 2, column 1. Swing frame
    // 12 shows cell 11, one less than its number.
    EXPECT_EQ(fight().battle_hero_norm->scrollRect->x, 56 * 1);  // cell 11
    EXPECT_EQ(fight().battle_hero_norm->scrollRect->y, 35 * 2);
    // The Goo's hit lands on its damage frame, showing its strike cell.
    toFightFrame(21);
    EXPECT_EQ(fight().enemy_frame, 11);
    EXPECT_EQ(fight().enemy->scrollRect->x, 35 * 0);
    EXPECT_EQ(fight().enemy->scrollRect->y, 35 * 2);  // cell 10
    toFightFrame(31);
    // Compared exactly, unlike the positions above: a remainder left by one swing would add up
    // over a long fight.
    EXPECT_EQ(fight().battle_hero->x, fight().hero_origin.x);
    EXPECT_EQ(fight().battle_hero_norm->scrollRect->x, 0);
    EXPECT_FALSE(fight().hero_attacking);
}

TEST_F(Fight, TheOpeningPlacesBothFightersByTheHerosFacing) {
    // The offsets are measured from the monster's cell, after the opening has pushed the two
    // apart.
    struct Case {
        Cell monster;
        pf::Point hero;
        pf::Point foe;
    };
    const std::vector<Case> cases = {
        {.monster = {5, 6}, .hero = {.x = -10, .y = -14}, .foe = {.x = 10, .y = 14}},  // walking down
        {.monster = {4, 5}, .hero = {.x = -10, .y = 0}, .foe = {.x = 20, .y = 0}},     // left
        {.monster = {5, 4}, .hero = {.x = -10, .y = 10}, .foe = {.x = 10, .y = -10}},  // up
        {.monster = {6, 5}, .hero = {.x = -20, .y = 0}, .foe = {.x = 10, .y = 0}},     // right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "monster at " << c.monster.x << "," << c.monster.y);
        enterRoom(kind(1), {c.monster});
        walkIntoFight(c.monster);
        // For the monster on the right this gives left 210 and top 195, so the hero ends at 210 -
        // 10 - 20 = 180 and the foe at 220, both at height 195.
        const double left = 35 * c.monster.x, top = 35 * c.monster.y + 20;
        toFightFrame(0);
        EXPECT_NEAR(fight().hero_origin.x, left - 10 + c.hero.x, 1e-9);
        EXPECT_NEAR(fight().hero_origin.y, top + c.hero.y, 1e-9);
        EXPECT_NEAR(fight().enemy_origin.x, left + c.foe.x, 1e-9);
        EXPECT_NEAR(fight().enemy_origin.y, top + c.foe.y, 1e-9);
        // Ends the fight where it stands before the next room.
        pf::frames().remove(fight_.get());
        // Cleared by hand because this fight is dropped at frame 0 and does not reach an end of
        // its own.
        global::battle = false;
    }
}

TEST_F(Fight, AnInstantKillLandsWithTheFirstHitAndTheNinjaDealsNothing) {
    enterRoom(kind(15), {RIGHT_OF_HERO});
    hero().all_equipment[Hero::CHARM_SLOT] = item(ITEM_CHARM, CHARM_INSTANT_KILL_20);
    // Queued before the fight starts, as the roll is made then. The fallback of 0.5 would miss the
    // 0.2 chance.
    game.random().push(0.19);  // the roll, below 0.2
    walkIntoFight(RIGHT_OF_HERO);
    EXPECT_TRUE(fight().instant_kill);
    // An instant kill puts the foe's meter at 0 and the hero's at full, so he strikes first
    // whatever the agilities.
    EXPECT_EQ(fight().enemy_turn_meter, 0);
    record(13);
    EXPECT_EQ(heroHits, (std::vector<Hit>{{13, 0}}));
    EXPECT_TRUE(foeHits.empty());  // its hit was due in the same frame
    EXPECT_EQ(fight().enemy_damage_text->text(), "Insta-Kill!");
    EXPECT_TRUE(fight().exploding);
    EXPECT_EQ(hero().hp, 500);
}

TEST_F(Fight, TheInstantKillRollDrawsOnlyWithItsCharmAndNeverAgainstTheMerchant) {
    struct Case {
        int kindId;
        int charm;
        bool draws;
    };
    for (const Case& c : std::vector<Case>{{.kindId = 1, .charm = CHARM_INSTANT_KILL_10, .draws = true},
                                           {.kindId = 1, .charm = CHARM_DAMAGE_UP_10, .draws = false},
                                           {.kindId = 1, .charm = 0, .draws = false},
                                           {.kindId = ENEMY_MERCHANT, .charm = CHARM_INSTANT_KILL_20, .draws = false}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kindId << " charm " << c.charm);
        enterRoom(kind(c.kindId), {RIGHT_OF_HERO});
        hero().all_equipment[Hero::CHARM_SLOT] = c.charm ? item(ITEM_CHARM, c.charm) : nullptr;
        // 0.0 is below any chance, so a roll that is made must succeed, and instant_kill can be
        // compared with draws directly.
        game.random().push(0.0);
        walkIntoFight(RIGHT_OF_HERO);
        // Nothing left means the roll was made. A value left over is drawn off below, or the next
        // case would find two.
        EXPECT_EQ(game.random().remaining(), c.draws ? 0u : 1u);
        EXPECT_EQ(fight().instant_kill, c.draws);
        while (game.random().remaining() > 0) game.random().next();
        pf::frames().remove(fight_.get());
        global::battle = false;
    }
}

TEST_F(Fight, StandsStillWhileTheGameIsPaused) {
    enterRoom(kind(1, tough), {RIGHT_OF_HERO});
    walkIntoFight(RIGHT_OF_HERO);
    // Both sides are in mid-swing here: the hero's hit was at 13 and his swing ends at 31, while
    // the Goo's hit is due at 21.
    toFightFrame(18);
    const int heroMeter = fight().hero_turn_meter, foeMeter = fight().enemy_turn_meter;
    const int heroFrame = fight().hero_frame, foeHp = fight().enemy_hp;
    global::paused = true;
    // Runs the game directly and not through step(), so the fight frame count stands still too and
    // 21 is still three frames away.
    game.frames(200);
    EXPECT_EQ(fight().hero_turn_meter, heroMeter);
    EXPECT_EQ(fight().enemy_turn_meter, foeMeter);
    EXPECT_EQ(fight().hero_frame, heroFrame);
    EXPECT_EQ(fight().enemy_hp, foeHp);
    EXPECT_EQ(hero().hp, 500);
    global::paused = false;
    record(21);
    EXPECT_EQ(foeHits, (std::vector<Hit>{{21, 498}}));  // the Goo's hit comes when it was due
}

TEST_F(Fight, TheFoesNumberRisesFadesToNothingAndGoes) {
    enterRoom(kind(1, tough), {RIGHT_OF_HERO});
    walkIntoFight(RIGHT_OF_HERO);
    toFightFrame(13);
    // Holding the pointer keeps the text field alive for the checks made after it has left its
    // parent.
    const Ptr<pf::TextField> number = fight().enemy_damage_text;
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text(), "12");
    EXPECT_EQ(number->format().size, 12);
    EXPECT_EQ(number->format().color, 0xDDDDDDu);
    EXPECT_EQ(number->parent(), global::floorHolder.get());
    const double firstY = number->y;
    double highest = firstY;
    // Frame 13 is the first frame of the flight, so the loop begins at the second. Smaller y is
    // higher on screen, which is why the highest point is a minimum.
    for (int flight = 2; flight <= 21; ++flight) {
        step();
        highest = std::min(highest, number->y);
        EXPECT_GE(number->alpha, 0) << "flight frame " << flight;
        if (flight < 21) {
            EXPECT_TRUE(number->parent()) << "flight frame " << flight;
        }
    }
    EXPECT_LT(highest, firstY);
    EXPECT_EQ(number->alpha, 0);
    EXPECT_FALSE(number->parent());
    EXPECT_FALSE(fight().enemyTextShowing);
}

// ---------------------------------------------------------------------------------------
// Casting

TEST_F(Fight, AStrikeSpellFillsTheMeterThenSwingsWithItsElement) {
    enterRoom(kind(1, tough), {RIGHT_OF_HERO});
    walkIntoFight(RIGHT_OF_HERO);
    layer().itemUse().useSpell(spell(SPELL_AIR_STRIKE));  // tapped during the opening
    EXPECT_TRUE(global::casting);
    toFightFrame(1);
    EXPECT_EQ(fight().castmeter->parent(), global::floorHolder.get());
    EXPECT_EQ(fight().castBar()->width(), 0);
    toFightFrame(8);
    // The bar trails the frame count by one: frame 1 shows 0 of 15 and frame 8 shows 7 of 15,
    // about 16.3 of 35 pixels.
    EXPECT_NEAR(fight().castBar()->width(), 7.0 / 15 * 35, 1e-9);
    EXPECT_FALSE(fight().hero_attacking);  // the hero's meter waits while the cast is pending
    toFightFrame(15);
    // The cost is taken when the cast completes, not when the spell is tapped.
    EXPECT_EQ(hero().mp, 30);
    step();  // the 16th frame: the cast completes and the swing begins at once
    EXPECT_FALSE(global::casting);
    EXPECT_FALSE(fight().castmeter->parent());
    EXPECT_EQ(hero().mp, 25);
    EXPECT_EQ(fight().hero_frame, 1);
    EXPECT_EQ(fight().elem_attack, ELEM_AIR);
    EXPECT_TRUE(fight().battle_hero_air->visible);
    EXPECT_FALSE(fight().battle_hero_norm->visible);
    // The swing starts at frame 16 as swing frame 1, so its hit on swing frame 12 falls on 27. The
    // plain swing would have hit at 13.
    record(27);
    EXPECT_EQ(heroHits, (std::vector<Hit>{{27, 1000 - 27}}));  // 12 and the whole attack again
    EXPECT_EQ(playsOf(SE_AIR_STRIKE), 1);
    EXPECT_EQ(fight().enemy_damage_text->format().color, 0xFFFFFFu);
    EXPECT_TRUE(fight().enemy_damage_text->format().bold);
    toFightFrame(46);  // the elemental swing's last frame puts the plain sheet back
    EXPECT_EQ(fight().elem_attack, ELEM_PLAIN);
    EXPECT_TRUE(fight().battle_hero_norm->visible);
    EXPECT_FALSE(fight().battle_hero_air->visible);
}

TEST_F(Fight, AHealCompletesOnItsFortyFirstFrameAndStopsAtTheMaximum) {
    struct Case {
        int hp;
        int hpAfter;
    };
    for (const Case& c : std::vector<Case>{{.hp = 300, .hpAfter = 398}, {.hp = 500, .hpAfter = 500}}) {
        SCOPED_TRACE(c.hp);
        enterRoom(kind(1, tough), {RIGHT_OF_HERO});
        hero().hp = c.hp;
        // The heal costs all 30, so the amount is set again for each case.
        hero().mp = 30;
        walkIntoFight(RIGHT_OF_HERO);
        layer().itemUse().useSpell(spell(SPELL_HEAL));
        toFightFrame(40);
        EXPECT_TRUE(global::casting);
        step();
        EXPECT_FALSE(global::casting);
        // 300 - 2 + 100 = 398, while 500 - 2 + 100 = 598 is held at 500.
        EXPECT_EQ(hero().hp, c.hpAfter);  // the Goo's 2 at frame 21, then 100 back
        EXPECT_EQ(hero().mp, 0);
        EXPECT_TRUE(fight().item_anim_in_progress);
        EXPECT_EQ(fight().item_animation->parent(), global::floorHolder.get());
        // The hero's meter goes on from where it stood: it was full, so he swings next frame.
        step();
        EXPECT_TRUE(fight().hero_attacking);
        pf::frames().remove(fight_.get());
        global::battle = false;
    }
}

TEST_F(Fight, ASecondSpellDuringACastKeepsTheLengthAndPaysForTheSpellThatActs) {
    enterRoom(kind(1, tough), {RIGHT_OF_HERO});
    hero().all_equipment[Hero::CHARM_SLOT] = item(ITEM_CHARM, CHARM_MP_COST_DOWN_40);
    walkIntoFight(RIGHT_OF_HERO);
    layer().itemUse().useSpell(spell(SPELL_MINOR_HEAL));  // 30 frames, 12 MP with the charm
    toFightFrame(10);
    layer().itemUse().useSpell(spell(SPELL_FIRE_STRIKE));  // 15 frames, 3 MP
    // Still casting here shows that the first spell's 30 frames stand. A new 15 from frame 10
    // would have run out already.
    toFightFrame(30);
    EXPECT_TRUE(global::casting);
    step();
    EXPECT_FALSE(global::casting);
    EXPECT_EQ(fight().elem_attack, ELEM_FIRE);
    // 30 less the strike's 3. Paying for the heal would have left 18.
    EXPECT_EQ(hero().mp, 27);
}

TEST_F(Fight, ASpellTappedDuringASwingShowsItsMeterButCountsAfterTheSwing) {
    enterRoom(kind(1, tough), {RIGHT_OF_HERO});
    walkIntoFight(RIGHT_OF_HERO);
    toFightFrame(5);
    layer().itemUse().useSpell(spell(SPELL_WATER_STRIKE));
    step();
    EXPECT_EQ(fight().castmeter->parent(), global::floorHolder.get());
    toFightFrame(31);  // the swing's last frame
    EXPECT_FALSE(fight().casting_initiated);
    toFightFrame(46);
    EXPECT_TRUE(global::casting);
    step();  // 15 frames after the swing's end, and one more
    EXPECT_FALSE(global::casting);
    EXPECT_EQ(fight().elem_attack, ELEM_WATER);
}

TEST_F(Fight, ACastOfNoLengthCompletesAtOnceWithAFullBar) {
    enterRoom(kind(1, tough), {RIGHT_OF_HERO});
    // Set on the record itself, since spell() makes no copy as kind() does, so the later lookup
    // passes the new length to the cast.
    spell(SPELL_EARTH_STRIKE)->cast_time = 0;
    walkIntoFight(RIGHT_OF_HERO);
    layer().itemUse().useSpell(spell(SPELL_EARTH_STRIKE));
    // A cast completes one frame after its length: 15 on frame 16, and 0 on frame 1.
    toFightFrame(1);
    EXPECT_FALSE(global::casting);
    EXPECT_EQ(fight().elem_attack, ELEM_EARTH);
    EXPECT_EQ(hero().mp, 25);
}

}  // namespace
