/*
 * Formats numbers and templates, and reads, cuts and writes UTF-8 text. A number first becomes its
 * shortest decimal digits; ApplyPattern then rounds and lays these out as characters, without
 * binary arithmetic. FormatList walks a template and passes what stands in braces to
 * FillPlaceholder, which lets the chosen argument write itself. Decoding, counting and cutting
 * share TakeCharacter, so they agree on where a character ends. The views from Trim and Split
 * point into the caller's text, which must outlive them.
 */
#include "engine/data/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace engine {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

struct NumberPattern {
    // Counts the marks on either side of the first point and ignores other characters. "#,0.0#"
    // gives grouping, one whole digit, and one to two decimals. Without a point, whole is the
    // entire pattern and both decimal counts are 0.
    explicit NumberPattern(std::string_view pattern) {
        const std::string_view whole = pattern.substr(0, pattern.find('.'));
        const std::string_view fraction = pattern.substr(whole.size());
        Grouped = whole.find(',') != std::string_view::npos;
        MinWholeDigits = std::ranges::count(whole, '0');
        MinDecimals = std::ranges::count(fraction, '0');
        MaxDecimals = MinDecimals + std::ranges::count(fraction, '#');
    }

    bool Grouped;
    std::size_t MinWholeDigits;
    std::size_t MinDecimals;
    std::size_t MaxDecimals;
};

// Rounding the decimal digits, and not the binary value, is what makes 2.675 read as 2.68.
std::string RoundedDigits(std::string_view whole, std::string fraction, std::size_t decimals) {
    fraction.resize(decimals + 1, '0');
    // The leading 0 gives a carry a place to go, so the loop below stops inside the string: 9.96
    // to one decimal starts as "099" and becomes "100", read as 10.0.
    std::string digits = fmt::format("0{}{}", whole, fraction.substr(0, decimals));
    if (fraction.back() >= '5') {
        auto digit = digits.rbegin();
        for (; *digit == '9'; ++digit) *digit = '0';
        ++*digit;
    }
    return digits;
}

std::string ApplyPattern(std::string_view decimal, const NumberPattern& pattern) {
    const bool negative = decimal.starts_with('-');
    const std::vector<std::string_view> halves = Split(decimal.substr(negative ? 1 : 0), '.');
    const std::string digits =
        RoundedDigits(halves[0], std::string(halves.size() > 1 ? halves[1] : ""), pattern.MaxDecimals);

    std::string whole = digits.substr(0, digits.size() - pattern.MaxDecimals);
    std::string fraction = digits.substr(whole.size());
    // A whole part of zeros is erased entirely, and the padding below restores what the pattern
    // asks for: 0.5 reads "0.5" by "0.0" but ".5" by "#.0".
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < pattern.MinWholeDigits) whole.insert(0, pattern.MinWholeDigits - whole.size(), '0');
    // Works from the right, so that an insertion doesn't shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (std::size_t end = whole.size(); pattern.Grouped && end > 3; end -= 3) whole.insert(end - 3, ",");
    while (fraction.size() > pattern.MinDecimals && fraction.back() == '0') fraction.pop_back();

    // Judged on the rounded digits, so that -0.4 by "0" reads 0 and not -0.
    const bool showSign = negative && digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}", showSign ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

// The shortest digits that read back as the number, without an exponent.
std::string Decimal(double number) {
    std::array<char, 400> buffer{};
    return {buffer.data(),
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed).ptr};
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::initializer_list<FormatArgument> arguments) {
    const std::size_t colon = inside.find(':');
    const auto index = ParseNumber<std::size_t>(inside.substr(0, colon));
    // The index must be digits alone: "{}", "{ 0}" and "{-1}" give nothing, as does an index past
    // the arguments.
    if (!index || *index >= arguments.size()) return std::nullopt;
    return arguments.begin()[*index].Write(colon == std::string_view::npos ? "" : inside.substr(colon + 1));
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Needs a text that isn't empty, and consumes at least one byte, so loops over it end. For E2 82
// AC the lead gives length 3 and the bits 2; the two bytes after it add six bits each, making
// 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementCharacter;

    char32_t character = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence is left in place, since it may begin the next
        // character.
        if (text.empty() || !IsContinuation(text.front())) return ReplacementCharacter;
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : ReplacementCharacter;
}

struct CaseRange {
    char32_t Upper;
    char32_t Lower;
    char32_t Count;
};

// The second and third runs are kept apart to leave out × and ÷, which lie between the letters. A
// character outside the runs, such as ß, stays as it is.
constexpr std::array<CaseRange, 5> CaseRanges = {
    {{U'A', U'a', 26}, {U'À', U'à', 23}, {U'Ø', U'ø', 7}, {U'Ѐ', U'ѐ', 16}, {U'А', U'а', 32}}};

// The member pointers choose the direction, so one table serves both. Going up, ё (0x451) lies in
// the run from 0x450 and becomes 0x451 - 0x450 + 0x400 = 0x401.
std::string ChangeCase(std::string_view text, char32_t CaseRange::* from, char32_t CaseRange::* to) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        const auto* range = std::ranges::find_if(CaseRanges, [&](const CaseRange& each) {
            return character >= each.*from && character < each.*from + each.Count;
        });
        if (range != CaseRanges.end()) character = character - range->*from + range->*to;
    }
    return EncodeUtf8(characters);
}

}  // namespace

std::string FormatNumber(double number, std::string_view pattern) {
    // Infinities and NaN have no digits to lay out, so they skip the pattern.
    if (pattern.empty() || !std::isfinite(number)) return Decimal(number);
    return ApplyPattern(Decimal(number), NumberPattern(pattern));
}

// Through its shortest decimal form, so that 0.1f stays 0.1.
FormatArgument::FormatArgument(float number) : value(ParseNumber<double>(fmt::to_string(number)).value_or(number)) {}

std::string FormatArgument::Write(std::string_view pattern) const {
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    if (const auto* real = std::get_if<double>(&value)) return FormatNumber(*real, pattern);
    // Integers are laid out from their own digits; by way of a double they would lose exactness
    // beyond 2^53.
    const std::string digits = std::to_string(std::get<std::int64_t>(value));
    return pattern.empty() ? digits : ApplyPattern(digits, NumberPattern(pattern));
}

std::string FormatList(std::string_view text, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!text.empty()) {
        const std::size_t close = text.starts_with('{') ? text.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : FillPlaceholder(text.substr(1, close - 1), arguments);
        if (filled) {
            result += *filled;
            text.remove_prefix(close + 1);
        } else {
            // An unfilled brace is copied like other text, and a doubled one counts once. "{{0}}"
            // first tries "{0" as an index, fails, and comes out as "{0}".
            result += text.front();
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}

std::string Utf8Left(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

bool IsControlOrFormat(char32_t character) {
    // Of Unicode 15, first and last of each run.
    static constexpr std::pair<char32_t, char32_t> Runs[] = {
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    return std::ranges::any_of(
        Runs, [character](const auto& run) { return character >= run.first && character <= run.second; });
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr std::array<unsigned, 4> LeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // The number of bytes after the lead also picks the lead's mark. 0x20AC needs two: the
        // lead is 0xE0 | 2, then 0x82 and 0xAC follow.
        unsigned following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        text += static_cast<char>(LeadMarks.at(following) | character >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80U | (character >> (6 * following) & 0x3FU));
    }
    return text;
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, &CaseRange::Lower, &CaseRange::Upper);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, &CaseRange::Upper, &CaseRange::Lower);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Spaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a piece too, so the result is never empty and
    // ApplyPattern can take halves[0] unchecked.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would be found at 0 without end, so it changes nothing. Replacements aren't
    // searched again: "aaaa" with "aa" to "a" gives "aa".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace engine
