/*
 * Includes the platform's own header through its root and returns 2.
 */
#include "platform/Plat.h"
int platformTwice() { return 2 * platformValue(); }
