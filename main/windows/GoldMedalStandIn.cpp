// Stand-in for the gold medals, which come with the medal checks: the shop's sales call
// through here already, and until the checks exist nothing is granted.
#include "windows/WindowClass.h"

void WindowClass::checkGoldMedal() {}
