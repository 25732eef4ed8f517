#pragma once
// A header of the bottom folder that reaches the top one.
#include "title/Title.h"
inline int reachValue() { return titleValue(); }
