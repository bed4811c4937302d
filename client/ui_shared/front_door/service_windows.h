// The windows that block the client while it cannot go on: maintenance, no connection, a battle's lost link, and too
// old a version.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

class UIMaintenanceWindowModel final : public UIWindowModelBase {
public:
    explicit UIMaintenanceWindowModel(IGameSystemLocator& locator);

    void Reload() const;

private:
    RecoverySystem& recoverySystem;
};

class UIMaintenanceWindow final : public UIWindow<UIMaintenanceWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::MaintenanceWindow;
    static constexpr std::string_view Layout = "windows/maintenance";

private:
    void OnWindowOpen(UIMaintenanceWindowModel& model) override;
    void OnBack() override { Model().Reload(); }
};

class UIConnectionFailedWindowModel final : public UIWindowModelBase {};

// Only the connection watcher closes it.
class UIConnectionFailedWindow final : public UIWindow<UIConnectionFailedWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ConnectionFailedWindow;
    static constexpr std::string_view Layout = "windows/connection_failed";

private:
    void OnBack() override {}
};

// The online battle waits behind it for the room to take the player back; only the battle closes it.
class UIBattleEnternetError final : public UIWindow<UIWindowModelBase> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleEnternetError;
    static constexpr std::string_view Layout = "windows/battle_connection_lost";

private:
    void OnBack() override {}
};

class UIUpgradeRequiredWindowModel final : public UIWindowModelBase {
public:
    UIUpgradeRequiredWindowModel(std::string upgradeAndroidUrl, std::string upgradeIOSUrl)
        : upgradeAndroidUrl(std::move(upgradeAndroidUrl)), upgradeIOSUrl(std::move(upgradeIOSUrl)) {}

    // Opens the game's page in the store.
    void ExecutePayload() const;

    const std::string upgradeAndroidUrl;
    const std::string upgradeIOSUrl;
};

class UIUpgradeRequiredWindow final : public UIWindow<UIUpgradeRequiredWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::UpgradeRequiredWindow;
    static constexpr std::string_view Layout = "windows/upgrade_required";

private:
    void OnWindowOpen(UIUpgradeRequiredWindowModel& model) override;
    void OnBack() override { Model().ExecutePayload(); }
};

}  // namespace Tavrin::Ostra::Client
