/*
 * Runs each group's registration on the library passed in; if two groups used one name, the later
 * factory would replace the earlier.
 */
#include "assets/AssetLibrary.h"

namespace assets {

void registerAllSymbols(AssetLibrary& library) {
    registerUiArt(library);
    registerPanelArt(library);
    registerTitleArt(library);
    registerItemArt(library);
    registerItemScreenArt(library);
    registerMonsterArt(library);
    registerDungeonArt(library);
    registerEffectArt(library);
    registerBattleArt(library);
    registerSoundEffects(library);
    registerMusic(library);
}

}  // namespace assets
