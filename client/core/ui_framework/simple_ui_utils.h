// Routines that windows and their models share: waiting for a window, and the game's ways of writing times and prices.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/async/task.h"
#include "engine/data/ordered_map.h"

namespace engine::ui {
class Image;
}

namespace Tavrin::Ostra::Client {

class UIWindowModelBase;

enum class ScreenType { Original, Wide };
enum class ParameterDisplayType { CurrentValue, NextValue };

namespace SimpleUIUtils {

// Done at the model's next Closed, also when its window is replaced or reopened.
Task<> WaitForClose(const UIWindowModelBase& model);

// The two and the three largest units: "2d 5h", "5h 12m 3s".
std::string FormatTimeReduced(std::int64_t secondsLeft);
std::string FormatTimeFull(std::int64_t secondsLeft);
std::string FormatDate(std::int64_t unixTimeStamp, bool singleLine);

std::string SeparateThousands(std::int64_t bigNumber, std::string_view separator = " ");
// The first price, without its sign, and its currency's sprite.
std::string GetPriceFormat(const OrderedMap<MoneyType, int>& prices);
std::string GetCurrencySymbol(MoneyType moneyType);
std::string GetPriceFormatForBattlePassMoney(int price);
StoreItemCategory GetBankCategory(MoneyType moneyType);

std::string GetParameterValueFormat(float value);
std::string GetParameterGradientFormat(float currentValue, float nextValue);
std::string GetParameterFormat(float currentValue, float nextValue, ParameterDisplayType displayType);

// At most `limit` characters, the last three of them dots if anything was cut.
std::string Trunc(std::string_view source, int limit);
std::string GetCountryFlag(const std::string& country);
// The query that makes a support page speak the language.
std::string GetLanguageFormatter(LocalizationLanguage language);

inline constexpr float OriginalRatio = 1.7777778F;
ScreenType GetScreenType();
// Makes the picture cover its parent, whatever the screen's shape.
void RefreshBackground(ui::Image& image);

}  // namespace SimpleUIUtils

}  // namespace Tavrin::Ostra::Client
