// Reaches up from dungeon to title through a macro holding the path.
#define PROBE_HEADER "title/Title.h"
#include PROBE_HEADER
int probeUpMacro() { return titleValue(); }
