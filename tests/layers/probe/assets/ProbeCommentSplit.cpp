// clang-format off
#include /**/ <SDL2/SDL_version.h>
// clang-format on
int probeCommentSplit() { return SDL_MINOR_VERSION; }
