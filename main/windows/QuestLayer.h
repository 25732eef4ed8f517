#pragma once

class WindowClass;

// The in-quest window layer once initiate() has set it up, else nullptr: on the title, and in a
// fight or a walk run without the quest's windows, there is no HUD, panel or pop-up to tell.
WindowClass* questLayer();
