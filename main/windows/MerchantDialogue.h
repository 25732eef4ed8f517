#pragma once

class WindowClass;

// The merchant's words in the quest: his greeting before each visit to his shop, and on floor
// 100, as the final boss, his arrival, his challenge and, after his defeat, the reward and the
// way home. Each line is a message of the window manager's; its OK leads to the next.
class MerchantDialogue {
public:
    explicit MerchantDialogue(WindowClass& layer) : layer_(layer) {}
    MerchantDialogue(const MerchantDialogue&) = delete;
    MerchantDialogue& operator=(const MerchantDialogue&) = delete;

    // The floor's greeting, then his shop.
    void determineMsgWindow();
    // Floor 100: his words on arrival, then his challenge.
    void callFinalBoss();
    void FBTwo();
    // His defeat: disbelief, the reward on the first win, the farewell and the way home.
    void defeatedFinalBoss();
    void FBFour();
    void FBFive();
    void FBSix();
    // The final boss's gift with his words, the Blade of the Chosen, until medal 28 is earned.
    void giveBossReward();
    // From his defeat to the escape: the hero is held and nothing may be opened.
    bool finalWordsUnderWay() const;

private:
    WindowClass& layer_;
    const char finalHold_ = 0;  // the key of the hold his last words keep on the hero
};
