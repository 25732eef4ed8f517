// The breach hides in an inline part the source includes by a bare, allowed name.
#include "../app/App.h"
inline int probeInlineValue() { return appValue(); }
