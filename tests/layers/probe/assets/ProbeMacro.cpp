// Puts an SDL header behind a macro, so the include line names no file.
#define PROBE_HEADER <SDL2/SDL_timer.h>
#include PROBE_HEADER
int probeMacro() { return static_cast<int>(SDL_GetTicks()); }
