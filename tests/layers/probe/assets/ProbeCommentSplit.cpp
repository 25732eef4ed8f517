#include /**/ < SDL2 / SDL_version.h>
int probeCommentSplit() { return SDL_MINOR_VERSION; }
