#pragma once

// Stand-in for a fight between the hero and one monster, holding only what start-up needs.
class Battle {
public:
    Battle();
};
