#pragma once
#include "platform/Container.h"
#include "platform/TextField.h"

struct Spell;

// The picture of one spell, 28 units square before the icon scale: on its violet back when
// asked, with its MP cost and, for a heal, the HP it gives back. Taps on any part target the
// icon itself, so listeners read `_spell` from the icon they were given.
class SpellIcon : public pf::Container {
public:
    static constexpr int SIZE = 28;

    explicit SpellIcon(Ptr<Spell> spell, bool background = true, bool cost = false);

    Ptr<Spell> _spell;
    Ptr<pf::TextField> costLabel;  // empty unless the cost shows
    Ptr<pf::TextField> healLabel;  // empty unless the cost shows and the spell heals
};
