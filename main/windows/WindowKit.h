#pragma once
// The windows' toolkit: the factories every screen builds its windows from (framed panels,
// buttons with a wide touch margin and a click sound, text fields in the game's two faces) and
// the few placing helpers the window files share.
#include <cstdint>
#include <string>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/GameText.h"
#include "core/global.h"
#include "platform/Container.h"
#include "platform/DisplayObject.h"
#include "platform/TextField.h"
#include "platform/Tweener.h"

namespace windowkit {

using gametext::TEXT_COLOR;
constexpr int BUTTON_ART_HEIGHT = 30;
constexpr int SLIDE_FRAMES = 6;

// A framed panel at (x, y); the frame keeps its corners at any size. Not added anywhere.
Ptr<pf::Container> newWindow(int x, int y, int width, int height, bool visible = true);
// A text button: up and down pictures, the label, and a touch area 15 units beyond the art
// on every side. Pressing shows the down picture; the next release anywhere plays the click
// and restores it. The caller attaches the tap (click) action.
Ptr<pf::Container> newButton(const std::string& label);
// The text fields are the game's own (core/GameText), the same for the map's labels.
using gametext::averiaTextField;
using gametext::customTextField;

inline assets::AssetLibrary& library() { return assets::AssetLibrary::instance(); }
inline double layerWidth() { return global::WINDOWS_SCREEN_WIDTH; }
inline double layerHeight() { return global::WINDOWS_SCREEN_HEIGHT; }

// Buttons are placed by their art: the measured width less the touch margin.
inline void centreButtonOn(pf::DisplayObject& button, double centreX, double y) {
    button.x = centreX - (button.width() - global::buttonPadding) / 2;
    button.y = y;
}

inline void slide(const Ptr<pf::DisplayObject>& object, pf::TweenProperty property, double to) {
    pf::tweens().to(object, SLIDE_FRAMES, {{property, to}}, pf::Ease::EaseOutQuad);
}

inline void noTaps(pf::DisplayObject& object) { object.mouseEnabled = false; }

}  // namespace windowkit
