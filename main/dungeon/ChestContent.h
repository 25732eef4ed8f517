#pragma once
#include "core/GameConstants.h"
#include "core/Item.h"
#include "core/Spell.h"
#include "platform/Ptr.h"

// What a chest holds and the "You found:" pop-up shows: one catalogue item or one spell,
// the shared records themselves.
struct ChestContent {
    Ptr<Item> item = nullptr;
    Ptr<Spell> spell = nullptr;

    bool empty() const { return !item && !spell; }
    bool isWings() const { return item && item->_type == ITEM_WINGS; }
    const std::string& name() const {
        static const std::string NONE;
        return spell ? spell->spell_name : item ? item->item_name : NONE;
    }
    bool operator==(const ChestContent&) const = default;
};
