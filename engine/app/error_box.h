// The words that end a program, for a user who started it from the desktop and never sees its standard error.
#pragma once

#include <string>

namespace engine {

// Shows the text in the desktop's own message box, which needs none of the game's fonts or drawing, and returns when
// the user has closed it. Without a desktop to show it on, returns at once.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
