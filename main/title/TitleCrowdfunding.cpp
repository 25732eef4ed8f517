// The crowdfunding button. Its address is a setting of the build (HD_CROWDFUND_URL); without
// one it opens the small page about the game that ships with it.
#include "platform/Services.h"
#include "title/TitleScreen.h"

#ifndef HD_CROWDFUND_URL
#define HD_CROWDFUND_URL ""
#endif
#ifndef HD_NEXT_GAME_PAGE
#define HD_NEXT_GAME_PAGE ""
#endif

std::string TitleScreen::crowdfundingAddress() {
    const std::string configured = HD_CROWDFUND_URL;
    return configured.empty() ? std::string(HD_NEXT_GAME_PAGE) : configured;
}

void TitleScreen::openCrowdfunding() {
    const std::string configured = HD_CROWDFUND_URL;
    // The platform hands the address over and returns at once; it logs any failure itself.
    const bool opened = configured.empty() ? pf::openFilePage(HD_NEXT_GAME_PAGE) : pf::openUrl(configured);
    if (!opened) pf::logMessage("The crowdfunding page was not opened.");
}
