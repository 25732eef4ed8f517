#pragma once

// Asks a quick picker (the potion bar, the spell list) to redraw its slots from the pack.
// A picker without slots yet has nothing to redraw, so the call then does nothing.
template <class Picker>
void refreshPicker(Picker& picker) {
    if constexpr (requires { picker.update(); }) picker.update();
}
