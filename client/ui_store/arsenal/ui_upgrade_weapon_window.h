// A screen of its own for upgrading one owned weapon grade by grade.
#pragma once

#include <memory>

#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"

namespace Tavrin::Ostra::Client {

class UIUpgradeWeaponWindowModel final : public UIWindowModelAsync {
public:
    UIUpgradeWeaponWindowModel(IGameSystemLocator& locator, std::shared_ptr<UIWeaponModel> uiWeaponModel);

    // This system and the others below are held by reference and not owned, so they must outlive
    // the model.
    IGameSystemLocator& GameSystemLocator;
    // Shared, so the weapon lives at least as long as this model. The member hides the type of the
    // same name, hence Client:: in the declarations that follow.
    std::shared_ptr<Client::UIWeaponModel> UIWeaponModel;
    Client::MetaModel& MetaModel;
    Client::TimeSystem& TimeSystem;
    // A stored result that does not follow the weapon: after a change of grade it stays as it was
    // until RecalculateGradePair runs.
    Client::GradePair GradePair;

    Client::GradePair GetGradePair(const Client::UIWeaponModel& weapon) const;
    void RecalculateGradePair() { GradePair = GetGradePair(*UIWeaponModel); }
    bool CanUpgrade() const;
    bool HasNextGrade() const;
    // The upgrade may still be under way when the call returns, so code that needs its outcome has
    // to await the task.
    Task<> Upgrade();
    void OpenBankWindow() const;
    std::shared_ptr<RotatorControl> CreateRotator() const;

private:
    WeaponSkinBakeSystem& weaponSkinBakeSystem;
    WeaponSystem& weaponSystem;
    ResourceRotator& resourceRotator;
};

class UIUpgradeWeaponWindow final : public UIWindowAsync<UIUpgradeWeaponWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::UpgradeWeaponWindow;
    static constexpr std::string_view Layout = "windows/upgrade_weapon";

private:
    void OnWindowOpen(UIUpgradeWeaponWindowModel& model) override;
    void OnWindowClose() override;
    // Without a modify window to return to, back leads to the lobby.
    void OnBack() override {
        UIStack& stack = UIStack::Instance();
        // The order matters: the lobby is tried after the first BackTo has returned false, and the
        // window closes itself when both have.
        if (!stack.BackTo(UIWindowId::ArsenalModifyWindow) && !stack.BackTo(UIWindowId::MainWindow)) CloseWindow();
    }
    void RefreshWeaponParamsView();
    Task<> UpgradeButtonHandler();

    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    // The figures of the grade in hand, with what the next one adds.
    UIWeaponParametersView& parametersView =
        Attach<UIWeaponParametersView>("parametersView", ParameterDisplayType::CurrentValue);
    UIWeaponTitleView& titleView = Attach<UIWeaponTitleView>("titleView");
    UIPriceButton& priceScript = Attach<UIPriceButton>("priceScript");
    LobbyDollActionSenderView& senderView = Attach<LobbyDollActionSenderView>("senderView");
    std::shared_ptr<RotatorControl> rotatorControl;
    Subscription timerDisposable;
    // Belongs to the window object, not to one opening: false at construction, then whatever was
    // last set.
    bool priceInited = false;
};

}  // namespace Tavrin::Ostra::Client
