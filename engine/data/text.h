// Helpers for UTF-8 text, and the formatter for templates that are only known at run time, such as translations.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Writes a number by a pattern such as "0", "00", "0.#", "0.0" or "#,0": a 0 is a digit that is always written, a # one
// that is written when it matters, a comma groups thousands. Halves round away from zero.
std::string FormatNumber(double number, std::string_view pattern);

class FormatArgument {
public:
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number);
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::convertible_to<std::string_view> auto const& text) : value(std::string_view(text)) {}

    std::string Write(std::string_view pattern) const;

private:
    std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view text, std::initializer_list<FormatArgument> arguments);

// Fills "{0}" and "{1:00}" from the arguments; "{{" and "}}" are braces. A bad placeholder stays as it is written.
template <class... Arguments>
std::string Format(std::string_view text, const Arguments&... arguments) {
    return FormatList(text, {FormatArgument(arguments)...});
}

// Nothing unless the whole text is one number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The number of characters.
std::size_t Utf8Length(std::string_view text);
// The first `count` characters.
std::string Utf8Left(std::string_view text, std::size_t count);
// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// The Unicode control and format characters (categories Cc and Cf), which hold the bidirectional controls: they show
// nothing of their own, and may change how the text around them is shown.
bool IsControlOrFormat(char32_t character);

// Both know the Latin and Cyrillic letters.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
