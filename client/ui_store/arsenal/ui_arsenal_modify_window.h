// One weapon in detail: its turnable preview in the chosen skin, its grades and upgrade, and its skins.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_upgrade_view.h"
#include "client/ui_store/arsenal/ui_weapon_skins_view.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "client/ui_store/widgets/ui_weapon_title_view.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

// These types appear below only behind references and shared_ptr, so declaring their names is
// enough and this header need not include theirs.
class BattleSeasonSystem;
class LocalNotificationSystem;
class ResourceRotator;
class RotatorControl;
class WeaponSkinBakeSystem;
class WeaponSkinSystem;
class WeaponSystem;
struct BattleSeasonModel;

class UIArsenalModifyWindowModel final : public UIWindowModelAsync {
public:
    // The first weapon is the focus, the second the one whose grades the model reads; the store's
    // modify button passes the same weapon for both.
    UIArsenalModifyWindowModel(IGameSystemLocator& locator, std::shared_ptr<UIWeaponModel> uiWeaponModelFocus,
                               std::shared_ptr<UIWeaponModel> uiWeaponModel);
    ~UIArsenalModifyWindowModel() override;

    // Carries no value: a listener reads the chosen skin through GetSelectedSkinModel, while
    // WeaponModelChanged hands its weapon over.
    Subject<> SelectedWeaponSkinChanged;
    Subject<std::shared_ptr<UIWeaponModel>> WeaponModelChanged;
    // The systems are held by reference, here and in the private part, so they have to outlive the
    // model.
    IGameSystemLocator& GameSystemLocator;
    Client::MetaModel& MetaModel;
    Client::TimeSystem& TimeSystem;
    std::shared_ptr<UIWeaponModel> UIWeaponModel;
    // The member above is named like its type and hides it inside the class, so from here on the
    // type is written Client::UIWeaponModel.
    std::shared_ptr<Client::UIWeaponModel> UIWeaponModelFocus;
    std::shared_ptr<RotatorControl> RotatorControl;

    void CreateRotator();
    void UpdateWeaponSkin(const UIWeaponSkinModel* skin) const;
    // Null for a weapon that has no skins.
    std::shared_ptr<UIWeaponSkinModel> GetSelectedSkinModel();
    void SetSelectedSkinModel(std::shared_ptr<UIWeaponSkinModel> model);
    std::vector<std::shared_ptr<UIWeaponSkinModel>> GetWeaponSkinModels() const;
    std::shared_ptr<UIWeaponSkinModel> GetCurrentWeaponSkin() const;
    WeaponSkinState GetWeaponSkinState(const UIWeaponSkinModel& skin) const;
    // The skin is taken by value: a coroutine keeps its own copy of such a parameter, so the skin
    // stays alive until the response has come, even if another one is selected meanwhile.
    Task<MetaUniversalResponse> BuyWeaponSkin(std::shared_ptr<UIWeaponSkinModel> skin);
    Task<MetaUniversalResponse> SetWeaponSkin(std::shared_ptr<UIWeaponSkinModel> skin);

    // Uses the weapon held at the time of the call and dereferences it, so UIWeaponModel must not
    // be null here.
    GradePair GetGradePair() const { return GetGradePair(*UIWeaponModel); }
    GradePair GetGradePair(const Client::UIWeaponModel& weapon) const;
    bool HasNexGrade() const;
    bool CanEquipWeapon() const;
    bool CanBuyWeapon(const Client::UIWeaponModel& weapon) const;
    bool CanSpeedUp() const;
    // False as long as no season is held; activeSeason is null until something sets it.
    bool CanOpenBattleSeasonStore() const { return activeSeason != nullptr; }
    Task<bool> ApplyWeapon();
    Task<> BuyWeapon(std::shared_ptr<Client::UIWeaponModel> weapon);
    Task<bool> Upgrade();
    Task<bool> SpeedUp();
    void RefreshUIModel();
    void TrySetRunningNotification() const;
    void TryDropRunningNotification() const;
    Task<> LoadActiveSeason();

private:
    void SubscribeOnWeaponInstanceChanges(const std::shared_ptr<WeaponModel>& instancePart);

    WeaponSystem& weaponSystem;
    LocalNotificationSystem& localNotificationSystem;
    WeaponSkinSystem& weaponSkinSystem;
    WeaponSkinBakeSystem& weaponSkinBakeSystem;
    BattleSeasonSystem& battleSeasonSystem;
    ResourceRotator& resourceRotator;
    std::shared_ptr<UIWeaponSkinModel> selectedSkinModel;
    DisposableGroup disposables;
    std::shared_ptr<BattleSeasonModel> activeSeason;
};

class UIArsenalModifyWindow final : public UIWindowAsync<UIArsenalModifyWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ArsenalModifyWindow;
    static constexpr std::string_view Layout = "windows/arsenal_modify";

    const std::vector<UIWeaponSkinView*>& SkinTiles() const { return skinsView.Tiles(); }

private:
    enum class Tab { Upgrade, Skins };

    void OnWindowOpen(UIArsenalModifyWindowModel& model) override;
    void OnWindowClose() override;
    // OnBack returns void, so the handler's task is not awaited here: its work may still be going
    // on when this call returns.
    void OnBack() override { BackButtonReactionHandler(); }
    // Leaving is allowed while a request runs: the choice of skin is applied once it is done.
    bool IsBusy() const override { return false; }

    void ShowTab(Tab tab);
    void OnSelectedWeaponSkinChanged();
    void OnWeaponModelChanged();
    Task<> OnPurchaseRequested(std::shared_ptr<UIWeaponSkinModel> skin);
    // The season's skins lead to its store once the season is known.
    Task<> LoadActiveSeason();
    Task<> ApplyWeaponSkin(std::shared_ptr<UIWeaponSkinModel> skin);
    Task<> BackButtonReactionHandler();

    // Each reference is bound once, when the window is constructed, to the element of the given
    // name; renaming an element in the layout needs the same change here.
    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    UIWeaponTitleView& weaponTitleView = Attach<UIWeaponTitleView>("weaponTitleView");
    LobbyDollActionSenderView& senderView = Attach<LobbyDollActionSenderView>("senderView");
    UIWeaponSkinsView& skinsView = Attach<UIWeaponSkinsView>("skinsView");
    UIArsenalModifyUpgradeView& upgradeView = Attach<UIArsenalModifyUpgradeView>("upgradeView");
};

}  // namespace Tavrin::Ostra::Client
