#include "assets/AssetLibrary.h"
#include "assets/monsters/MonsterLooks.h"

namespace assets {

// Every monster kind's map picture and battle sheet.
void registerMonsterArt(AssetLibrary& library) {
    for (const monsters::MonsterLook& look : monsters::monsterLooks()) {
        library.registerBitmap(look.mapSymbol, [&look] { return monsters::drawMapPicture(look); });
        library.registerBitmap(look.sheetSymbol, [&look] { return monsters::drawBattleSheet(look); });
    }
}

}  // namespace assets
