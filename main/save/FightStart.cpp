/*
 * Copies the hero's HP and MP, the gold and every item count at the start of a fight and writes
 * them back on request.
 */
#include "save/FightStart.h"

#include "core/GameItems.h"
#include "core/global.h"
#include "dungeon/Hero.h"

void FightStart::keep() {
    if (!global::hero || !global::game_items) return;
    kept_ = true;
    hp_ = global::hero->hp;
    mp_ = global::hero->mp;
    gold_ = global::gold;
    amounts_.clear();
    // A null entry is stored as 0 to hold its place, since restore matches counts to items purely
    // by position in the same walk.
    for (const auto& table : global::game_items->all_items)
        for (const Ptr<Item>& item : table) amounts_.push_back(item ? item->amount : 0);
}

void FightStart::restore() const {
    if (!kept_ || !global::hero || !global::game_items) return;
    global::hero->hp = hp_;
    global::hero->mp = mp_;
    global::gold = gold_;
    std::size_t k = 0;
    for (const auto& table : global::game_items->all_items)
        for (const Ptr<Item>& item : table) {
            if (k >= amounts_.size()) return;
            if (item) item->amount = amounts_[k];
            ++k;
        }
}
