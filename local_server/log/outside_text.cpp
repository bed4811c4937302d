/*
 * Turns a text into one log line by eating it from the front, one character a turn. SequenceLength
 * says whether the front is a well-formed UTF-8 sequence, and OutsideText then copies it, escapes
 * it, or writes its first byte as hex and tries again at the next one.
 */
#include "local_server/log/outside_text.h"

#include <fmt/format.h>

#include "engine/data/text.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using engine::DecodeUtf8;
using engine::IsControlOrFormat;

// The length of the well-formed UTF-8 sequence at the start, or 0.
std::size_t SequenceLength(std::string_view text) {
    // The text must not be empty. Without the cast, a signed char would make the bytes from 0x80
    // up negative, and they would pass as ASCII.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xc2 && lead < 0xe0) {
        length = 2;
    } else if (lead >= 0xe0 && lead < 0xf0) {
        length = 3;
    } else if (lead >= 0xf0 && lead < 0xf5) {
        length = 4;
    }
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t next = 1; next < length; ++next) {
        if ((static_cast<unsigned char>(text[next]) & 0xc0) != 0x80) return 0;
    }
    // The decoder turns overlong forms and surrogates into U+FFFD.
    const std::string_view sequence = text.substr(0, length);
    // A U+FFFD that really stands in the text decodes to the same character, so its bytes are
    // compared too, and it is kept.
    return DecodeUtf8(sequence) == U"\uFFFD" && sequence != "\uFFFD" ? 0 : length;
}

}  // namespace

std::string OutsideText(std::string_view text, std::size_t most) {
    std::string written;
    std::size_t characters = 0;
    while (!text.empty()) {
        // Tested only while text is left, so a text of exactly `most` characters gets no "…". An
        // escape counts as one character, however long it is written.
        if (characters == most) return written + "…";
        ++characters;
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            written += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        const std::u32string character = DecodeUtf8(text.substr(0, length));
        const char32_t code = character.front();
        // Doubled, so that a backslash and an n in the text cannot pass for an escaped line break.
        if (code == U'\\') {
            written += "\\\\";
        } else if (code == U'\n') {
            written += "\\n";
        } else if (code == U'\r') {
            written += "\\r";
        } else if (code == U'\t') {
            written += "\\t";
        } else if (code < 0x80 && IsControlOrFormat(code)) {
            written += fmt::format("\\x{:02x}", static_cast<unsigned>(code));
        } else if (IsControlOrFormat(code) || code == U'\u2028' || code == U'\u2029') {
            written += fmt::format("\\u{:04x}", static_cast<unsigned>(code));
        } else {
            written.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return written;
}

}  // namespace Tavrin::Ostra::LocalServer
