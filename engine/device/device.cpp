/*
 * Answers for the user's language, clipboard and browser through SDL. The clipboard and the opener
 * touch SDL only once its video part is initialised; before that, or on a server, the clipboard is
 * a plain string in memory. OpenUrl checks an address before Browser gets it.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <algorithm>
#include <memory>

#include "engine/base/fault.h"

namespace engine {
namespace {

// For results that SDL allocates and leaves to the caller to free.
template <class T>
std::unique_ptr<T, decltype(&SDL_free)> Owned(T* fromSdl) {
    return {fromSdl, &SDL_free};
}

bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

std::string PreferredLocale() {
    const auto locales = Owned(SDL_GetPreferredLocales());
    if (!locales || !locales->language) return "en";
    return std::string(locales->language) + (locales->country ? std::string("_") + locales->country : "");
}

bool IsWebAddress(std::string_view address) {
    // Taking the letter as unsigned keeps bytes from 0x80 up out of the refusal; as negative chars
    // they would compare below a space.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

// SDL starts the desktop's opener directly, with the address as its one argument.
void OpenInBrowser(const std::string& address) {
    if (HasDesktop() && SDL_OpenURL(address.c_str()) != 0) {
        Log(LogType::Warning, std::string("Device: can't open the browser: ") + SDL_GetError());
    }
}

}  // namespace

Device::Device() : Locale(PreferredLocale()), Browser(&OpenInBrowser) {}

std::string Device::Clipboard() const {
    if (!HasDesktop()) return clipboard;
    const auto text = Owned(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Device::SetClipboard(std::string text) {
    clipboard = std::move(text);
    if (HasDesktop()) SDL_SetClipboardText(clipboard.c_str());
}

// True means that the address passed and was handed to Browser, not that a browser opened:
// OpenInBrowser only logs that failure.
bool Device::OpenUrl(const std::string& address) const {
    if (!IsWebAddress(address)) {
        Log(LogType::Warning, "Device: refused to open an address that is not http or https.");
        return false;
    }
    Browser(address);
    return true;
}

}  // namespace engine
