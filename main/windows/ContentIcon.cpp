#include "windows/ContentIcon.h"

#include "core/global.h"
#include "windows/ItemIcon.h"
#include "windows/SpellIcon.h"

Ptr<pf::Container> ContentIcon::make(const ChestContent& content, bool background) {
    if (content.item) return std::make_shared<ItemIcon>(content.item, background);
    if (content.spell) {
        auto icon = std::make_shared<SpellIcon>(content.spell, background, false);
        icon->name = content.spell->spell_name;
        return icon;
    }
    // Nothing found: an empty icon of the same size, so what is placed around it stays put.
    auto blank = std::make_shared<pf::Container>();
    blank->scaleX = blank->scaleY = global::itemScale;
    return blank;
}
