#pragma once
#include <vector>

#include "platform/Container.h"

// The medals a quest can earn and their "New Medal!" pop-ups. Each check grants, in its order,
// every medal of its group whose deed is done and that was never earned: the store marks it
// and flushes, and its pop-up shows. The window manager owns one; its pop-ups keep that
// manager alive until they have gone, so they finish over the title after the quest's reset.
class MedalAwards {
public:
    explicit MedalAwards(pf::Container& owner) : owner_(owner) {}
    MedalAwards(const MedalAwards&) = delete;
    MedalAwards& operator=(const MedalAwards&) = delete;

    // ---- The checks (MedalChecks.cpp) ----
    void checkGoldMedal();
    void checkFloorsMedals();
    void checkBattleMedals(int damage);  // one hit by the hero, after every modifier
    void checkAssassinMedal();
    void checkEscapeMedals();  // the escape save, before the reset

    // ---- The pop-ups (MedalPopups.cpp) ----
    // Slides down from above the stage, rests, rises and goes. It lives on the logical stage.
    void gainMedal(int id);
    void updateMedalWindow(const Ptr<pf::Container>& popup);

    bool grant_boss_medal = false;  // medal 28 waits for the escape after the final boss
    int current_gained_medals = 0;
    std::vector<Ptr<pf::Container>> gained_medal_window;  // the pop-ups showing, oldest first
    int medal_timer = 0;                                  // shared by all pop-ups of this manager

private:
    void grant(int medal, bool deedDone);
    auto granter();

    pf::Container& owner_;  // the window manager the pop-ups keep alive
};
