/*
 * Includes its own layer's header through the root; twice 5 is 10.
 */
#include "assets/Asset.h"
int assetTwice() { return 2 * assetValue(); }
