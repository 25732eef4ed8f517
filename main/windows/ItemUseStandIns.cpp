// Stand-ins for what the item screens answer, until they land. Each does nothing, so the
// player loses nothing by it: the Escape Wings stay in the pack, a ring goes to the first
// free ring slot.
#include "windows/WindowClass.h"

// The "Use the Escape Wings?" prompt comes with the help windows.
void WindowClass::showWingsWindow() {}

// The equipment window's chosen ring slot (its selRingSlot); 0 means none chosen.
int WindowClass::equipmentRingSlot() const { return 0; }
