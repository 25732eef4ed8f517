/*
 * Gives the window layer only once it exists and is initiated.
 */
#include "windows/QuestLayer.h"

#include "core/global.h"
#include "windows/WindowClass.h"

WindowClass* questLayer() { return global::windows && global::windows->initiated() ? global::windows.get() : nullptr; }
