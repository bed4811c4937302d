/*
 * Turns times, numbers, prices and parameter values into the text that windows show, and answers
 * small look-ups such as a country's flag or the screen's shape. Both duration formats share one
 * routine, and prices pass through Unsigned and SeparateThousands before a sprite tag is appended.
 * Unit names come from Localize, colours and flags from the settings content, so those results
 * depend on what both hold at the time of the call.
 */
#include "client/core/ui_framework/simple_ui_utils.h"

#include <fmt/chrono.h>
#include <array>
#include <cmath>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_window_model.h"
#include "common/content/settings_content.h"
#include "engine/async/waits.h"
#include "engine/data/text.h"
#include "engine/render/gpu/screen.h"
#include "engine/ui/widgets/image.h"

namespace Tavrin::Ostra::Client::SimpleUIUtils {
namespace {

// `count` units, starting at the largest that is not empty but never so late that they run out.
std::string FormatDuration(std::int64_t seconds, std::size_t count) {
    // Days are not wrapped, while the smaller units are remainders: 93784 seconds are 1 day, 2
    // hours, 3 minutes and 4 seconds.
    const std::array amounts{seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
    constexpr std::array Suffixes{"time_days", "time_hours", "time_minutes", "time_seconds"};
    // With a `count` of 2 it goes no further than minutes, so 45 seconds are written as 0 minutes
    // 45 seconds. Zeros after the first unit stay: 86405 seconds give 1 day 0 hours.
    std::size_t first = 0;
    while (first + count < amounts.size() && amounts[first] <= 0) ++first;

    std::string text;
    for (std::size_t unit = first; unit < first + count; ++unit) {
        text += fmt::format("{}{}{}", unit == first ? "" : " ", amounts[unit], Localize(Suffixes[unit]));
    }
    return text;
}

std::string Unsigned(int price) {
    // Widened before `abs`, because the smallest int has no positive counterpart in int.
    return SeparateThousands(std::abs(std::int64_t{price}));
}

}  // namespace

Task<> WaitForClose(const UIWindowModelBase& model) {
    return Finished(FirstOf(model.Closed));
}

std::string FormatTimeReduced(std::int64_t secondsLeft) {
    return FormatDuration(secondsLeft, 2);
}

std::string FormatTimeFull(std::int64_t secondsLeft) {
    return FormatDuration(secondsLeft, 3);
}

std::string FormatDate(std::int64_t unixTimeStamp, bool singleLine) {
    // The stamp is in milliseconds, and the result is in the device's local time zone.
    const std::tm local = fmt::localtime(static_cast<std::time_t>(unixTimeStamp / 1000));
    return fmt::format("{0:%d.%m.%Y}{1}{0:%H:%M:%S}", local, singleLine ? ' ' : '\n');
}

std::string SeparateThousands(std::int64_t bigNumber, std::string_view separator) {
    // Grouped with commas first, then each comma is replaced: 1234567 becomes "1,234,567" and, by
    // default, "1 234 567".
    return ReplaceAll(Format("{0:#,0}", bigNumber), ",", separator);
}

std::string GetPriceFormat(const OrderedMap<MoneyType, int>& prices) {
    // Only an empty map reads as free, which also keeps `begin` below valid; an amount of 0 is
    // written as a number.
    if (prices.empty()) return Localize("store_free");
    const auto& [moneyType, amount] = *prices.begin();
    return Unsigned(amount) + GetCurrencySymbol(moneyType);
}

std::string GetCurrencySymbol(MoneyType moneyType) {
    if (moneyType == MoneyType::Gold) return "<sprite name=gold>";
    // Other money types get no sprite, so their price is a bare number.
    return moneyType == MoneyType::Silver ? "<sprite name=silver>" : "";
}

std::string GetPriceFormatForBattlePassMoney(int price) {
    return Unsigned(price) + "<sprite name=battlepass>";
}

StoreItemCategory GetBankCategory(MoneyType moneyType) {
    return moneyType == MoneyType::Silver ? StoreItemCategory::Silver : StoreItemCategory::Gold;
}

std::string GetParameterValueFormat(float value) {
    return Format("{0:0.#}", value);
}

std::string GetParameterGradientFormat(float currentValue, float nextValue) {
    const float change = nextValue - currentValue;
    // Written as a negation so that NaN also ends here; `<= 0.1F` would let it through.
    if (!(std::abs(change) > 0.1F)) return {};
    const auto& settings = GetContent<MetaSettingsContentDataCollection>();
    // The sign is written separately from the absolute value: 5 to 3.5 gives "(-1.5)" in the
    // negative colour.
    return Format("<color={0}> ({1}{2:0.#})</color>",
                  change > 0 ? settings.PositiveColorHex() : settings.NegativeColorHex(), change > 0 ? "+" : "-",
                  std::abs(change));
}

std::string GetParameterFormat(float currentValue, float nextValue, ParameterDisplayType displayType) {
    // The display type picks only the leading number. From 10 to 12 it is 10 or 12, followed by
    // "(+2)" either way.
    return GetParameterValueFormat(displayType == ParameterDisplayType::NextValue ? nextValue : currentValue) +
           GetParameterGradientFormat(currentValue, nextValue);
}

std::string Trunc(std::string_view source, int limit) {
    constexpr std::string_view Dots = "...";
    // A negative limit counts as 0; cast directly, it would become a huge size and nothing would
    // be cut.
    const auto room = static_cast<std::size_t>(std::max(limit, 0));
    if (Utf8Length(source) <= room) return std::string(source);
    // Below three characters there is no room for the dots: "abcdef" becomes "ab..." at a limit of
    // 5 but "ab" at 2.
    return room < Dots.size() ? Utf8Left(source, room) : Utf8Left(source, room - Dots.size()).append(Dots);
}

std::string GetCountryFlag(const std::string& country) {
    const auto& settings = GetContent<MetaSettingsContentDataCollection>();
    const auto& regions = settings.RegionsMap();
    // An empty or unknown country takes the fallback region, which must itself be a key of the
    // map.
    return regions.at(!country.empty() && regions.contains(country) ? country : settings.FallbackRegion());
}

std::string GetLanguageFormatter(LocalizationLanguage language) {
    using enum LocalizationLanguage;
    static const std::map<LocalizationLanguage, std::string> Codes{{Chinese, "zh_CN"}, {French, "fr_FR"},
                                                                   {German, "de_DE"},  {Polish, "pl_PL"},
                                                                   {Russian, "ru_RU"}, {Turkish, "tr_TR"}};
    // A language without an entry in the table asks for English.
    return "?code=" + (Codes.contains(language) ? Codes.at(language) : "en_US");
}

ScreenType GetScreenType() {
    const Vec2 size = Screen::Size();
    // A height of 0 counts as Original and avoids the division. 1920x1080 equals the ratio and is
    // Original too; 2400x1080, about 2.22, is Wide.
    return size.y > 0 && size.x / size.y > OriginalRatio ? ScreenType::Wide : ScreenType::Original;
}

void RefreshBackground(ui::Image& image) {
    image.Set("fit", "cover");
}

}  // namespace Tavrin::Ostra::Client::SimpleUIUtils
