/*
 * Blocks in SDL's simple message box, which has no parent window here.
 */
#include "engine/app/error_box.h"

#include <SDL.h>

namespace engine {

void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine
