/*
 * Splits an address with libcurl's URL parser and copies the parts out, so no curl handle outlives
 * a call. TryParse does the work, and Parse turns its empty result into an exception.
 */
#include "engine/net/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

std::string ReadPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

}  // namespace

std::optional<Url> Url::TryParse(std::string_view text) {
    // The parser takes a C string and would silently drop what follows a null character.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::string host = ReadPart(url.get(), CURLUPART_HOST);
    const std::string port = ReadPart(url.get(), CURLUPART_PORT);
    // A scheme whose default port libcurl doesn't know passes only when the text writes the port.
    if (host.empty() || port.empty()) return std::nullopt;
    return Url{ReadPart(url.get(), CURLUPART_SCHEME), host, std::stoi(port), ReadPart(url.get(), CURLUPART_PATH)};
}

Url Url::Parse(std::string_view text) {
    std::optional<Url> url = TryParse(text);
    if (!url) throw std::runtime_error(fmt::format("\"{}\" is not an absolute address.", text));
    return *std::move(url);
}

std::string Url::Origin() const {
    // An IPv6 host still has its brackets here, which keep its colons apart from the port's.
    return fmt::format("{}://{}:{}", Scheme, Host, Port);
}

}  // namespace engine
