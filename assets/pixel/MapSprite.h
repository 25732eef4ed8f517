#pragma once
#include "assets/pixel/Canvas.h"

namespace assets::pixel {

// A pale, cool rim one unit outside the dark outline: on the swamp's mud and the volcano's
// basalt a dark outline sinks into the ground, so every sprite on the map carries this second
// edge. Its alpha keeps it soft on sandstone, where the dark outline already does the work.
inline constexpr Argb MAP_RIM = 0xB4D8E0F0;
// The shadow a figure throws on the ground it stands on, light from above.
inline constexpr Argb CONTACT_SHADOW = 0x60100808;

// Finishes one map cell: a contact shadow on the ground under the figure (under its lowest
// solid row, or at the cell's foot for something in the air) and the light rim around it.
void finishForMap(Canvas& cell, bool airborne);

}  // namespace assets::pixel
