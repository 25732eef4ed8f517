#include "core/MuteSign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestLayer.h"
#include "core/Main.h"
#include "title/TitleScreen.h"

namespace {

using hdtest::QuestLayer;

bool overlaps(const pf::Rect& a, const pf::Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

struct Part {
    std::string name;
    const pf::DisplayObject* object;
};

// The sign stands on the device, inside it and clear of every part the player reads or taps.
void expectClearOf(hdtest::GameHarness& game, const std::vector<Part>& parts) {
    const Ptr<MuteSign>& sign = game.game().muteSign();
    const pf::Rect shown = sign->getBounds(nullptr);
    EXPECT_GE(shown.left(), 0);
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.right(), game.stage().stageWidth());
    EXPECT_LE(shown.bottom(), game.stage().stageHeight());
    for (const Part& part : parts) {
        if (!part.object || !part.object->visible) continue;
        EXPECT_FALSE(overlaps(shown, part.object->getBounds(nullptr))) << part.name;
    }
}

const struct {
    int width;
    int height;
} SCREENS[] = {{550, 400}, {800, 480}, {480, 800}, {1280, 600}, {1100, 800}};

TEST(MuteSign, StandsClearOfTheHudOnEveryScreen) {
    for (const auto& screen : SCREENS) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        QuestLayer game(screen.width, screen.height);
        WindowClass& layer = game.windows();
        game.key(pf::KeyCode::M);
        ASSERT_TRUE(game.game().muteSignShown());
        expectClearOf(game, {{"HP and MP", layer.hud.get()},
                             {"floor", layer.floor_text.get()},
                             {"gold", layer.gold_text.get()},
                             {"coin", layer.gold_icon.get()},
                             {"left buttons", layer.leftGroup().get()},
                             {"bottom buttons", layer.bottomGroup().get()},
                             {"right buttons", layer.rightGroup().get()}});
    }
}

TEST(MuteSign, StandsClearOfTheTitlesButtonsOnEveryScreen) {
    for (const auto& screen : SCREENS) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        hdtest::GameHarness game(screen.width, screen.height);
        TitleScreen& title = *global::titleScreen;
        game.key(pf::KeyCode::M);
        ASSERT_TRUE(game.game().muteSignShown());
        expectClearOf(game, {{"enter", title.enterButtonUp.get()},
                             {"continue", title.continueButtonUp.get()},
                             {"artifacts", title.artifactsButtonUp.get()},
                             {"medals", title.medalsButtonUp.get()},
                             {"delete", title.deleteButtonUp.get()},
                             {"next game", title.kickButtonUp.get()}});
    }
}

}  // namespace
