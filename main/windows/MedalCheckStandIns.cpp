// Stand-ins for the medal checks the fight calls, until the medals land: they grant nothing.
#include "windows/WindowClass.h"

void WindowClass::checkBattleMedals(int) {}
void WindowClass::checkAssassinMedal() {}
