#include "items/ContentIcon.h"

#include "core/global.h"
#include "items/ItemIcon.h"
#include "platform/Shape.h"

// Spells have no picture of their own yet; until the spell icon exists a spell shows an empty
// icon of the same size, so everything placed around it stays where it belongs.
Ptr<pf::Container> ContentIcon::make(const ChestContent& content, bool background) {
    if (content.item) return std::make_shared<ItemIcon>(content.item, background);
    auto blank = std::make_shared<pf::Container>();
    blank->name = content.spell ? content.spell->spell_name : "";
    // Invisible but solid, so a list still hears a tap on it.
    auto area = std::make_shared<pf::Shape>();
    area->graphics.beginFill(0xFFFFFF, 0);
    area->graphics.drawRect(0, 0, ItemIcon::SIZE, ItemIcon::SIZE);
    area->graphics.endFill();
    blank->addChild(area);
    blank->mouseChildren = false;
    blank->scaleX = blank->scaleY = global::itemScale;
    return blank;
}
