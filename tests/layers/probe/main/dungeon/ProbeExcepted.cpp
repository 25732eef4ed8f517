// Listed in the probe's exceptions, so its one upward include builds.
#include "title/Title.h"
int probeExcepted() { return titleValue(); }
