/*
 * Includes its own folder's header by folder name and returns 10.
 */
#include "core/Core.h"
int coreTwice() { return 2 * coreValue(); }
