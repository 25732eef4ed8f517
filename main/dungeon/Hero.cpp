#include "dungeon/Hero.h"

Hero::Hero() = default;
