// Render may open SDL, by either spelling, and the platform's root.
#include <SDL.h>
#include <SDL2/SDL_version.h>

#include "platform/Plat.h"

int probeRenderClean() { return SDL_MAJOR_VERSION + platformValue(); }
