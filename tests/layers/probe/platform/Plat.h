/*
 * Gives the value 1 and includes nothing, so higher layers can build on it.
 */
#pragma once
inline int platformValue() { return 1; }
