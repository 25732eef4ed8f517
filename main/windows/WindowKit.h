#pragma once
// Small helpers that the window manager's files share; not part of its interface.
#include <string>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/global.h"
#include "platform/DisplayObject.h"
#include "platform/Tweener.h"
#include "windows/WindowClass.h"

namespace windowkit {

inline assets::AssetLibrary& library() { return assets::AssetLibrary::instance(); }
inline double layerWidth() { return global::WINDOWS_SCREEN_WIDTH; }
inline double layerHeight() { return global::WINDOWS_SCREEN_HEIGHT; }

// Buttons are placed by their art: the measured width less the touch margin.
inline void centreButtonOn(pf::DisplayObject& button, double centreX, double y) {
    button.x = centreX - (button.width() - global::buttonPadding) / 2;
    button.y = y;
}

inline void slide(const Ptr<pf::DisplayObject>& object, pf::TweenProperty property, double to) {
    pf::tweens().to(object, WindowClass::SLIDE_FRAMES, {{property, to}}, pf::Ease::EaseOutQuad);
}

inline void noTaps(pf::DisplayObject& object) { object.mouseEnabled = false; }

}  // namespace windowkit
