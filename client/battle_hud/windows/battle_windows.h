// The small windows of a battle: its loading screen, the countdown to the fight, the menu, and a lost connection.
#pragma once

#include <string>

#include "client/battle_hud/windows/battle_window_models.h"
#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

// Going back is overridden to do nothing, so the player cannot dismiss the loading screen that
// way.
class UIBattleLoadingWindow final : public UIWindow<UIBattleLoadingWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleLoadingWindow;
    static constexpr std::string_view Layout = "windows/battle_loading";

private:
    void OnWindowOpen(UIBattleLoadingWindowModel& model) override;
    // Puts the layout's picture back, because the next location's picture loads asynchronously and
    // the last battle's would show until it arrived.
    void OnWindowClose() override { locationImage.SetSprite(locationSpriteDefault); }
    void OnBack() override {}
    void OnBattleLoadingTimerTick(int time);

    ui::Image& loadingIndicatorImage = Find<ui::Image>("loadingIndicatorImage");
    ui::Image& locationImage = Find<ui::Image>("locationImage");
    ui::Text& locationText = Find<ui::Text>("locationText");
    ui::Text& modeText = Find<ui::Text>("modeText");
    // Must stay declared after locationImage, since members are initialised in that order and this
    // one reads from it. It is taken at construction, before any location's picture is set.
    const std::string locationSpriteDefault = locationImage.Sprite();
};

// Like the loading screen, it ignores going back, so the countdown cannot be dismissed that way.
class UIBattleStart final : public UIWindow<UIBattleStartModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleStart;
    static constexpr std::string_view Layout = "windows/battle_start";

private:
    void OnWindowOpen(UIBattleStartModel& model) override;
    void OnBack() override {}

    ui::Text& timer = Find<ui::Text>("countdown");
    ui::Text& groupRivalsText = Find<ui::Text>("groupRivalsText");
};

// Keeps the base window's handling of going back, unlike the two windows above, and can also be
// closed by a tap on its background.
class UIBattleMenuWindow final : public UIWindow<UIBattleMenuWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleMenuWindow;
    static constexpr std::string_view Layout = "windows/battle_menu";

private:
    void OnWindowOpen(UIBattleMenuWindowModel& model) override;
};

}  // namespace Tavrin::Ostra::Client
