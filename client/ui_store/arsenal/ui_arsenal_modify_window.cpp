/*
 * Runs the window for one weapon: a model the player can turn, a tab for upgrades and a tab for
 * skins. UIArsenalModifyWindowModel holds the weapon, the chosen skin and the season, and passes
 * requests to the systems; the window binds the views and answers the model's signals. Choosing a
 * skin only puts it on the shown model, while buying goes through OnPurchaseRequested, and a
 * chosen skin that is owned but not worn is set on the way back. OnWindowOpen creates the rotator
 * and subscribes before it makes the first selection, which would otherwise have no effect on the
 * screen.
 */
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"

#include <algorithm>

#include "client/battle_actors/model_utilities/rotator_control.h"
#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/resource_rotator.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "client/meta_features/arsenal/weapon_skin_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/notifications/local_notification_system.h"
#include "client/meta_features/progression/battle_season_model.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_store/arsenal/arsenal_routes.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIArsenalModifyWindow);

UIArsenalModifyWindowModel::UIArsenalModifyWindowModel(IGameSystemLocator& locator,
                                                       std::shared_ptr<Client::UIWeaponModel> uiWeaponModelFocus,
                                                       std::shared_ptr<Client::UIWeaponModel> uiWeaponModel)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      TimeSystem(locator.GetSystem<Client::TimeSystem>()),
      UIWeaponModel(std::move(uiWeaponModel)),
      UIWeaponModelFocus(std::move(uiWeaponModelFocus)),
      weaponSystem(locator.GetSystem<WeaponSystem>()),
      localNotificationSystem(locator.GetSystem<LocalNotificationSystem>()),
      weaponSkinSystem(locator.GetSystem<WeaponSkinSystem>()),
      weaponSkinBakeSystem(locator.GetSystem<WeaponSkinBakeSystem>()),
      battleSeasonSystem(locator.GetSystem<BattleSeasonSystem>()),
      resourceRotator(locator.GetSystem<ResourceRotator>()) {
    // Subscribes through the member, since the parameter has been moved from by now.
    disposables += UIWeaponModel->InstancePart.Subscribe(
        [this](const std::shared_ptr<WeaponModel>& instance) { SubscribeOnWeaponInstanceChanges(instance); });
}

UIArsenalModifyWindowModel::~UIArsenalModifyWindowModel() = default;

// A weapon that is not owned has a null instance and gives no signal. A new instance is announced
// at once, and its later updates are passed on as the same WeaponModelChanged, so listeners need
// only that one signal.
void UIArsenalModifyWindowModel::SubscribeOnWeaponInstanceChanges(const std::shared_ptr<WeaponModel>& instancePart) {
    if (!instancePart) return;
    WeaponModelChanged.Emit(UIWeaponModel);
    disposables += instancePart->ModelUpdated.Subscribe([this] { WeaponModelChanged.Emit(UIWeaponModel); });
}

void UIArsenalModifyWindowModel::CreateRotator() {
    const WeaponContentDataDocument& content = UIWeaponModel->contentPart;
    // Only light melee weapons are given an offset; the others stand as they were made.
    const Vec3 offset = content.weaponType == WeaponType::LightMelee ? Vec3(0, 0, -90) : Vec3(0);
    RotatorControl = resourceRotator.CreateRotator(content.weaponTPResourceId, RotatorAlignment::UpperRight, offset);
}

void UIArsenalModifyWindowModel::UpdateWeaponSkin(const UIWeaponSkinModel* skin) const {
    // There is no rotator before CreateRotator or after the window has let it go, and a call at
    // such a time does nothing.
    Node* const instance = RotatorControl ? RotatorControl->GetRootInstance() : nullptr;
    if (!instance) return;
    // Without skins, the weapon keeps the look it was made with.
    if (skin) weaponSkinBakeSystem.UpdateWeaponSkin(*instance, skin->ContentItem._id);
}

std::shared_ptr<UIWeaponSkinModel> UIArsenalModifyWindowModel::GetSelectedSkinModel() {
    // The skin found on the first call is kept, so the choice does not move when another skin
    // becomes the worn one. With no skins the result is null, and the next call looks again.
    if (!selectedSkinModel) selectedSkinModel = GetCurrentWeaponSkin();
    return selectedSkinModel;
}

void UIArsenalModifyWindowModel::SetSelectedSkinModel(std::shared_ptr<UIWeaponSkinModel> model) {
    selectedSkinModel = std::move(model);
    // Emits even when the same skin is set again; OnWindowOpen relies on that for the first
    // drawing.
    SelectedWeaponSkinChanged.Emit();
}

// Makes new objects on every call, so the same skin is a different object in two lists;
// ContentItem._id is what they have in common. Each is given this model.
std::vector<std::shared_ptr<UIWeaponSkinModel>> UIArsenalModifyWindowModel::GetWeaponSkinModels() const {
    std::vector<std::shared_ptr<UIWeaponSkinModel>> models;
    const auto& items = GetContent<StoreItemContentDataCollection>();
    for (const WeaponSkinContentDataDocument* skin :
         GetContent<WeaponSkinContentDataCollection>().GetSkinsForWeapon(UIWeaponModel->contentPart._id)) {
        // A skin cannot be shown without the store item that prices it.
        if (const auto* item = items.TryGetValue(skin->storeItemLink)) {
            models.push_back(std::make_shared<UIWeaponSkinModel>(*skin, *item, *this));
        }
    }
    return models;
}

std::shared_ptr<UIWeaponSkinModel> UIArsenalModifyWindowModel::GetCurrentWeaponSkin() const {
    const auto models = GetWeaponSkinModels();
    if (models.empty()) return nullptr;
    const auto worn =
        std::ranges::find_if(models, [](const auto& skin) { return skin->GetState() == WeaponSkinState::Current; });
    // With no skin worn, the first in the list stands in, so the result is null only for an empty
    // list.
    return worn != models.end() ? *worn : models.front();
}

// The order of the tests decides. The worn skin is found before the owned ones, so it reads as
// Current even if AvailableSkins lists it too. Ownership comes before the battle pass, so a season
// skin already won is Available, not BattlePass. Money is asked about last, for skins that are
// neither owned nor tied to the pass. Without the weapon every skin is Unavailable.
WeaponSkinState UIArsenalModifyWindowModel::GetWeaponSkinState(const UIWeaponSkinModel& skin) const {
    using enum WeaponSkinState;
    const auto weapon = MetaModel.ArsenalModel.GetWeapon(skin.ContentItem.weaponLink);
    if (!weapon) return Unavailable;
    if (weapon->CurrentSkinId == skin.ContentItem._id) return Current;
    if (std::ranges::find(weapon->AvailableSkins, skin.ContentItem._id) != weapon->AvailableSkins.end()) {
        return Available;
    }
    if (skin.ContentItem.useBattlePass) return BattlePass;
    return weaponSkinSystem.IsEnoughMoneyToBuy(skin.ContentItem) ? CanBuy : CantBuy;
}

// The skin is taken as a shared_ptr by value, which keeps it alive while the request is under way.
Task<MetaUniversalResponse> UIArsenalModifyWindowModel::BuyWeaponSkin(std::shared_ptr<UIWeaponSkinModel> skin) {
    const auto busy = Busy();
    co_return co_await weaponSkinSystem.BuyWeaponSkin(UIWeaponModel->contentPart._id, skin->ContentItem._id);
}

Task<MetaUniversalResponse> UIArsenalModifyWindowModel::SetWeaponSkin(std::shared_ptr<UIWeaponSkinModel> skin) {
    const auto busy = Busy();
    co_return co_await weaponSkinSystem.SetWeaponSkin(UIWeaponModel->contentPart._id, skin->ContentItem._id);
}

// With five grades, grade 2 gives the pair 2 and 3, and grade 4 gives 4 twice. A weapon not yet
// bought counts as grade 0 and gives 0 and 1. The pointers lead into the weapon's content and hold
// only as long as that list does.
GradePair UIArsenalModifyWindowModel::GetGradePair(const Client::UIWeaponModel& weapon) const {
    const auto& grades = weapon.contentPart.grades;
    Expect(!grades.empty(), "A weapon has at least one grade.");
    const int last = static_cast<int>(grades.size()) - 1;
    // The clamp keeps the index inside the list even if the instance reports a grade that the
    // content does not have.
    const int current = std::clamp(
        weapon.IsBought() ? weapon.instancePart()->GetCurrentGrade(TimeSystem.GetCurrentServerTime()) : 0, 0, last);
    const int next = std::min(current + 1, last);
    return {&grades[static_cast<std::size_t>(current)], &grades[static_cast<std::size_t>(next)]};
}

bool UIArsenalModifyWindowModel::HasNexGrade() const {
    // A weapon that is not owned counts as having a next grade, and the test also keeps the
    // missing instance from being dereferenced.
    return !UIWeaponModel->IsBought() || weaponSystem.HasNextGrade(*UIWeaponModel->instancePart());
}

bool UIArsenalModifyWindowModel::CanEquipWeapon() const {
    return weaponSystem.CanEquip(UIWeaponModel->contentPart);
}

bool UIArsenalModifyWindowModel::CanBuyWeapon(const Client::UIWeaponModel& weapon) const {
    return weaponSystem.CanBuy(weapon.contentPart);
}

bool UIArsenalModifyWindowModel::CanSpeedUp() const {
    return UIWeaponModel->IsBought() && weaponSystem.CanSpeedUp(*UIWeaponModel->instancePart());
}

Task<bool> UIArsenalModifyWindowModel::ApplyWeapon() {
    const auto busy = Busy();
    co_return co_await weaponSystem.EquipWeapon(UIWeaponModel->contentPart);
}

// The caller gets no result: whether the weapon is now owned shows only in the arsenal, where
// RefreshUIModel looks.
Task<> UIArsenalModifyWindowModel::BuyWeapon(std::shared_ptr<Client::UIWeaponModel> weapon) {
    const auto busy = Busy();
    TellNotThrough(co_await weaponSystem.BuyWeapon(weapon->contentPart));
}

Task<bool> UIArsenalModifyWindowModel::Upgrade() {
    const auto busy = Busy();
    // A copy of the shared_ptr, so the instance passed by reference below outlives the wait even
    // if InstancePart is given another one meanwhile.
    const auto instance = UIWeaponModel->instancePart();
    if (!instance) co_return false;
    co_return co_await weaponSystem.UpgradeWeapon(*instance);
}

Task<bool> UIArsenalModifyWindowModel::SpeedUp() {
    const auto busy = Busy();
    const auto instance = UIWeaponModel->instancePart();
    // False here tells the view that nothing was finished, so it leaves the notification in place.
    if (!instance) co_return false;
    co_return co_await weaponSystem.SpeedUpWeapon(*instance);
}

// The weapon is held by two models, and both must get the bought instance, or one would go on
// showing it as not owned. Setting it on UIWeaponModel also leads to WeaponModelChanged, through
// the subscription made in the constructor.
void UIArsenalModifyWindowModel::RefreshUIModel() {
    const auto owned = MetaModel.ArsenalModel.GetWeapon(UIWeaponModel->contentPart._id);
    if (!owned) return;
    UIWeaponModel->InstancePart.Set(owned);
    UIWeaponModelFocus->InstancePart.Set(owned);
}

void UIArsenalModifyWindowModel::TrySetRunningNotification() const {
    const auto& instance = UIWeaponModel->instancePart();
    if (!instance || !instance->IsUpgrading(TimeSystem.GetCurrentServerTime())) return;
    // The id is made from the instance in the same way as in TryDropRunningNotification, which is
    // how the drop finds this notification. It is timed by UpgradeTimer, the moment the upgrade
    // ends.
    localNotificationSystem.SetRunningNotification(
        LocalNotificationSystem::GenerateIdForWeapon(*instance), instance->UpgradeTimer.Get(),
        Localize("notification_weapon_upgrade_title"),
        Format(Localize("notification_weapon_upgrade_message"), Localize(UIWeaponModel->contentPart.weaponNameKey)));
}

void UIArsenalModifyWindowModel::TryDropRunningNotification() const {
    if (const auto& instance = UIWeaponModel->instancePart()) {
        localNotificationSystem.DropRunningNotification(LocalNotificationSystem::GenerateIdForWeapon(*instance));
    }
}

Task<> UIArsenalModifyWindowModel::LoadActiveSeason() {
    const auto season = co_await battleSeasonSystem.GetActiveSeason();
    // Null when no season is active, so an earlier season does not linger.
    activeSeason = season ? std::make_shared<BattleSeasonModel>(*season) : nullptr;
}

void UIArsenalModifyWindow::OnWindowOpen(UIArsenalModifyWindowModel& model) {
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(true, UISettingsCategoryType::Graphics); });
    OnClick("upgradeTab", [this] { ShowTab(Tab::Upgrade); });
    OnClick("skinsTab", [this] { ShowTab(Tab::Skins); });
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    BindWidget(weaponTitleView, model.UIWeaponModel, model.TimeSystem);
    // At the top grade the upgrade button says so; the title's star alone tells it once.
    Find("weaponTitleView/maxGradeText").SetActive(false);
    // Has to come before the first selection below, because UpdateWeaponSkin needs the rotator's
    // root instance.
    model.CreateRotator();
    whileOpen += OnDispose([&model] {
        // The pointer is emptied before the rotator is disposed of, so the null tests elsewhere
        // hold from then on.
        if (const auto control = std::exchange(model.RotatorControl, nullptr)) control->Dispose();
    });
    whileOpen += senderView.RotationStream.Subscribe([&model](Vec2 delta) {
        if (model.RotatorControl) SimpleUIUtils::WeaponRotationHandler(delta, *model.RotatorControl);
    });
    BindWidget(senderView);
    BindWidget(upgradeView, model);
    BindWidget(skinsView, model.GetWeaponSkinModels());
    // These subscriptions must be in place before SetSelectedSkinModel below, whose signal marks
    // the tile and puts the skin on the model.
    whileOpen += model.SelectedWeaponSkinChanged.Subscribe([this] { OnSelectedWeaponSkinChanged(); });
    whileOpen += model.WeaponModelChanged.Subscribe([this] { OnWeaponModelChanged(); });
    whileOpen += skinsView.ActionRequested.Subscribe(
        [&model](const std::shared_ptr<UIWeaponSkinModel>& skin) { model.SetSelectedSkinModel(skin); });
    whileOpen += skinsView.PurchaseRequested.Subscribe(
        [this](const std::shared_ptr<UIWeaponSkinModel>& skin) { OnPurchaseRequested(skin); });
    // Sets the selection to what it already is, for the sake of the signal.
    model.SetSelectedSkinModel(model.GetSelectedSkinModel());
    // Not awaited: the window opens without the season, and the skins view is refreshed once it
    // has come.
    LoadActiveSeason();
    // A weapon with no skin but its standard one has nothing to choose between, so it has no skins tab.
    Find("skinsTab").SetActive(skinsView.Tiles().size() > 1);
    ShowTab(Tab::Upgrade);
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::VignetteIndex);
    UISystem::Instance().ToggleDoll(false);
}

// Pages and tab styles all follow from the one argument, so the page shown and the tab marked
// cannot differ.
void UIArsenalModifyWindow::ShowTab(Tab tab) {
    Find("upgradePage").SetActive(tab == Tab::Upgrade);
    Find("skinsPage").SetActive(tab == Tab::Skins);
    Find("upgradeTab").SetStyle(tab == Tab::Upgrade ? "tab-selected" : "tab");
    Find("skinsTab").SetStyle(tab == Tab::Skins ? "tab-selected" : "tab");
}

void UIArsenalModifyWindow::OnSelectedWeaponSkinChanged() {
    const auto skin = Model().GetSelectedSkinModel();
    skinsView.SelectVisually(skin.get());
    // The skin is null for a weapon without skins; the model then keeps its look.
    Model().UpdateWeaponSkin(skin.get());
}

// The tiles are built anew because an update of the weapon can change what is owned or worn. The
// new tiles know nothing of the selection, so it is marked again, and the skin is put back on the
// model.
void UIArsenalModifyWindow::OnWeaponModelChanged() {
    const auto skin = Model().GetSelectedSkinModel();
    skinsView.Deinit();
    skinsView.Init(Model().GetWeaponSkinModels());
    skinsView.SelectVisually(skin.get());
    Model().UpdateWeaponSkin(skin.get());
}

// The skin's state when the button is pressed picks the way: buy it, go to the season's store, or
// go to the bank.
Task<> UIArsenalModifyWindow::OnPurchaseRequested(std::shared_ptr<UIWeaponSkinModel> skin) {
    UIArsenalModifyWindowModel& model = Model();
    switch (skin->GetState()) {
        case WeaponSkinState::CanBuy:
            co_await model.BuyWeaponSkin(skin);
            model.SetSelectedSkinModel(skin);
            // The purchase's response is not looked at here. ApplyWeaponSkin asks for the state
            // again and sets the skin only if it is now Available, so a purchase that failed sets
            // nothing.
            co_await ApplyWeaponSkin(skin);
            skinsView.Refresh();
            break;
        case WeaponSkinState::BattlePass:
            if (model.CanOpenBattleSeasonStore()) OpenSeasonStore(Id);
            break;
        // Every remaining state ends here, CantBuy among them. The bank opens at the tab of the
        // item's first price, and without a store item nothing happens.
        default:
            if (const auto* item =
                    GetContent<StoreItemContentDataCollection>().TryGetValue(skin->ContentItem.storeItemLink)) {
                OpenBank(*item, UIWindowId::ArsenalModifyWindow);
            }
            break;
    }
}

Task<> UIArsenalModifyWindow::LoadActiveSeason() {
    co_await Model().LoadActiveSeason();
    skinsView.Refresh();
}

Task<> UIArsenalModifyWindow::ApplyWeaponSkin(std::shared_ptr<UIWeaponSkinModel> skin) {
    // Only a skin that is owned and not worn causes a request; a null one, the worn one and one
    // merely tried on are passed over.
    if (skin && skin->GetState() == WeaponSkinState::Available) co_await Model().SetWeaponSkin(skin);
}

Task<> UIArsenalModifyWindow::BackButtonReactionHandler() {
    // Held for the whole coroutine, because the model is still needed after the wait to tell the
    // store which weapon type to show.
    const auto model = std::static_pointer_cast<UIArsenalModifyWindowModel>(Model().shared_from_this());
    co_await ApplyWeaponSkin(model->GetSelectedSkinModel());
    UIStack::Instance().Open<UIArsenalStoreWindow>(model->UIWeaponModel->contentPart.weaponType, false);
}

// Nothing to undo by hand: the rotator's disposal and the subscriptions were handed to whileOpen.
void UIArsenalModifyWindow::OnWindowClose() {}

}  // namespace Tavrin::Ostra::Client
