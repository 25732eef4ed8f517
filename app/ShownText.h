#pragma once
#include <cstddef>
#include <string>

namespace app {

// Text from outside the program (an argument, a file's path) as a message shows it: control
// bytes escaped ("\n", "\t", "\x1b"), so the message stays one line whatever the text holds,
// and cut with "..." after `characters` characters when a limit is given. A UTF-8 character
// is never split.
std::string shownText(const std::string& text, std::size_t characters = std::string::npos);

}  // namespace app
