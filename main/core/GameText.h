#pragma once
#include <cstdint>
#include <string>

#include "platform/Ptr.h"
#include "platform/TextField.h"

// The game's two kinds of text field, for every part that writes on the screen: the map's
// labels as much as the windows (whose toolkit hands these on).
namespace gametext {

constexpr std::uint32_t TEXT_COLOR = 0x220000;

// The game's face, not selectable, showing `text`.
Ptr<pf::TextField> averiaTextField(const std::string& text, int size = 16, std::uint32_t color = TEXT_COLOR);
// Kind 1 is the small "fixed" face; any other kind the device font. Sizes itself to the text.
Ptr<pf::TextField> customTextField(const std::string& text, int kind = 1, int size = 8, std::uint32_t color = TEXT_COLOR);

}  // namespace gametext
