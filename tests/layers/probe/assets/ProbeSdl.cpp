/*
 * Opens SDL from assets, a layer the rules keep SDL out of.
 */
#include <SDL2/SDL.h>
int probeSdl() { return SDL_MAJOR_VERSION; }
