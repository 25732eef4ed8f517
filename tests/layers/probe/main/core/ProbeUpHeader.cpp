// Nothing here points up: the header it includes does.
#include "core/Reach.h"
int probeUpHeader() { return reachValue(); }
