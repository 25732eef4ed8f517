/*
 * Climbs out of assets with ".." to reach the app's header.
 */
#include "../app/App.h"
int probeRelativeUp() { return appValue(); }
