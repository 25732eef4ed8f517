#pragma once
#include "dungeon/ChestContent.h"
#include "platform/Container.h"

// The icon of a find, whichever it is: an ItemIcon for an item, the spell's icon for a spell.
// Both are 28 units square before the icon scale.
class ContentIcon {
public:
    ContentIcon() = delete;
    static Ptr<pf::Container> make(const ChestContent& content, bool background);
};
