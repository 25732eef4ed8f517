#pragma once

// The way out of a quest lost in a fight, which the title owns: the fight fades the screen,
// clears the quest under full black and hands the game back here. The title sets the one
// listener when the game starts; with none set the quest ends at once under the fight's shade.
class QuestEnd {
public:
    // The listener set, or nullptr.
    static QuestEnd* current();
    static void set(QuestEnd* end);

    // Whether any fade can run at all.
    virtual bool canFade() const = 0;
    // Starts a fade of `frames` frames each way; false when another fade is running.
    virtual bool startFade(int frames) = 0;
    // Whether a fade is running.
    virtual bool fading() const = 0;
    // The quest is gone: the title screen comes back.
    virtual void questLeft() = 0;

protected:
    ~QuestEnd() = default;
};
