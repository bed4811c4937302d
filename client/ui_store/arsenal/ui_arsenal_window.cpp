/*
 * Shows the player's loadout and leads on to the store, the customization, the settings and the
 * consumable purchases. OnWindowOpen wires up the widgets, brings up the doll and fills the slots
 * and consumables; a weapon slot is filled on opening, whereas a consumable's count follows its
 * model's stream. Group changes arrive through the model as the bare signal GroupStateChanged, and
 * RefreshGroupButtons then reads the state anew. The ready toggle runs through the model too, and
 * the ready flag by itself keeps the window busy.
 */
#include "client/ui_store/arsenal/ui_arsenal_window.h"

#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/doll_camera_system.h"
#include "client/lobby_scene/lobby_doll_posture_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/meta_features/arsenal/parameter_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/social/groups_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "client/ui_store/customization/ui_customization_window.h"
#include "client/ui_store/widgets/store_ui_utils.h"
#include "engine/async/waits.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIArsenalWindow);

UIArsenalWindowModel::UIArsenalWindowModel(IGameSystemLocator& locator)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      TimeSystem(locator.GetSystem<Client::TimeSystem>()),
      LobbyDollActionReceiverView(UISystem::Instance().LobbyDollReceiver()),
      weaponSystem(locator.GetSystem<WeaponSystem>()),
      consumableSystem(locator.GetSystem<ConsumableSystem>()),
      groupsSystem(locator.GetSystem<GroupsSystem>()) {}

// The three group sources are merged into one signal without a payload. The subscription goes into
// disposable, which Deinit clears; a second Init with no Deinit between would emit the signal
// twice per change.
void UIArsenalWindowModel::Init() {
    UIWindowModelAsync::Init();
    const GroupModel& group = groupsSystem.Group;
    disposable +=
        Merge(group.Users.CountChanged, group.IsInited.Stream(), group.LeaderIndex.Stream()).Subscribe([this] {
            GroupStateChanged.Emit();
        });
}

void UIArsenalWindowModel::Deinit() {
    UIWindowModelAsync::Deinit();
    disposable.Clear();
}

std::shared_ptr<ConsumableModel> UIArsenalWindowModel::GetConsumable(ConsumableType type) const {
    return consumableSystem.GetConsumable(type);
}

void UIArsenalWindowModel::SetDollPosture() const {
    GameSystemLocator.GetSystem<LobbyDollPostureSystem>().ResetPosture();
    GameSystemLocator.GetSystem<DollCameraSystem>().AdjustCamera(CameraAdjustmentType::Original);
}

std::vector<std::shared_ptr<WeaponModel>> UIArsenalWindowModel::EquippedWeapons() const {
    return weaponSystem.GetEquippedWeapons();
}

bool UIArsenalWindowModel::IsGroupInited() const {
    return groupsSystem.Group.IsInited.Get();
}

bool UIArsenalWindowModel::IsSelfLeader() const {
    // Compares indices and nothing more, so RefreshGroupButtons asks IsGroupInited first.
    return MetaModel.Index == groupsSystem.Group.LeaderIndex.Get();
}

bool UIArsenalWindowModel::IsSelfReady() const {
    // A player with no entry in the group counts as not ready.
    const GroupUser* const self = groupsSystem.Group.GetUserByIndex(MetaModel.Index);
    return self && self->ready;
}

// A player without a group entry sends nothing. Otherwise the opposite of the current ready flag
// is sent; ReadyUser is not awaited, so the delay is what keeps the busy guard held, for 1000 ms
// after the call.
Task<> UIArsenalWindowModel::ToggleGroupReady() {
    const auto busy = Busy();
    if (!groupsSystem.Group.GetUserByIndex(MetaModel.Index)) co_return;
    groupsSystem.ReadyUser(!IsSelfReady());
    co_await Delay(Millis(FakeOperationDelayMs));
}

void UIWeaponSlotView::Init(TimeSystem& time) {
    // Refresh dereferences this pointer when the slot has a weapon, so Init has to come before it.
    timeSystem = &time;
    disposable += weaponButton.Clicked.Subscribe([this] { Clicked.Emit(this); });
    stubText.SetText(Localize("window_arsenal_slot_" + EnumName(weaponType)) + "\n" +
                     Localize("window_arsenal_slot_empty"));
}

void UIWeaponSlotView::Refresh(const std::shared_ptr<WeaponModel>& weapon) {
    // The title view may still show the previous weapon, so it is taken down first; it is set up
    // again at the end if the slot is filled.
    infoView.Deinit();
    const bool filled = weapon != nullptr;
    weaponPicture.SetActive(filled);
    qualityPicture.SetActive(filled);
    infoView.Root().SetActive(filled);
    silhouettePicture.SetActive(!filled);
    stubText.SetActive(!filled);
    if (!filled) return;
    const WeaponContentDataDocument& content = weapon->Content();
    ResourceSystem::Instance().SetPictureAsync(weaponPicture, content.weaponOrthoPictureId);
    const auto* quality = ParameterSystem::GetQualityContent(content.qualityType);
    // A missing quality entry and an unparsable hex colour both end in the default Color.
    qualityPicture.SetColor(quality ? Color::Parse(quality->qualityColorHex).value_or(Color()) : Color());
    infoView.Init(std::make_shared<UIWeaponModel>(weapon, content), *timeSystem);
}

void UIWeaponSlotView::Deinit() {
    infoView.Deinit();
    disposable.Clear();
}

void UIArsenalConsumableView::Init(std::shared_ptr<ConsumableModel> model) {
    consumableModel = std::move(model);
    disposable += consumableModel->Amount.Stream().Subscribe([this](int amount) { UpdateAmount(amount); });
    disposable += buyButton.Clicked.Subscribe([this] { Clicked.Emit(consumableModel); });
    // The lobby's low-stock mark belongs to the lobby; the loadout shows the count alone.
    Find("notificationImage").SetActive(false);
    // Sets the count at once, whether or not the stream emits on subscribing.
    UpdateAmount(consumableModel->Amount.Get());
}

// 99 is still shown as a number, 100 and above as the infinity sign.
void UIArsenalConsumableView::UpdateAmount(int amount) {
    amountText.SetText(std::to_string(amount));
    amountText.SetActive(amount <= MaxAmount);
    infinityImage.SetActive(amount > MaxAmount);
}

void UIArsenalWindow::OnWindowOpen(UIArsenalWindowModel& model) {
    // Without a doll receiver the sender is left unconnected and the window opens all the same.
    if (const auto& receiver = model.LobbyDollActionReceiverView) {
        whileOpen += receiver->Follow(senderView);
    }
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(true, UISettingsCategoryType::Graphics); });
    OnClick("customizationButton", [&model] {
        UIStack::Instance().Open<UICustomizationWindow>(UICustomizationTab::Outfit, model.LobbyDollActionReceiverView);
    });
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    BindWidget(battleButton);
    InitConsumables(model);
    // The vignette rather than the full fader: the overlays are drawn over the figure too.
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::VignetteIndex);
    UISystem::Instance().ToggleDoll(true);
    model.SetDollPosture();
    // Both buttons call the same toggle; the direction comes from the ready flag at the time of
    // the tap.
    OnClick("readyButton", [&model] { model.ToggleGroupReady(); });
    OnClick("unreadyButton", [&model] { model.ToggleGroupReady(); });
    whileOpen += model.GroupStateChanged.Subscribe([this] { RefreshGroupButtons(); });
    RefreshGroupButtons();
    InitWeaponSlots(model);
    PelmoSystem::Instance().SendEvent(PelmoEvent::Arsenal);
}

void UIArsenalWindow::InitConsumables(UIArsenalWindowModel& model) {
    const std::pair<UIArsenalConsumableView*, PelmoEvent> views[] = {
        {&medkitView, PelmoEvent::MedkitTaken},
        {&armorView, PelmoEvent::ArmorTaken},
        {&grenadeView, PelmoEvent::GrenadeTaken},
    };
    for (const auto& [view, event] : views) {
        // The event is copied into the lambda because views is a local array that is gone when a
        // tap arrives; the model is held by reference and must outlive the subscription.
        whileOpen += view->Clicked.Subscribe([&model, event](const std::shared_ptr<ConsumableModel>& consumable) {
            PelmoSystem::Instance().SendEvent(event);
            SimpleUIUtils::ConfirmPurchaseConsumable(consumable->Content().consumableType, model, Id,
                                                     model.GameSystemLocator);
        });
    }
    BindWidget(medkitView, model.GetConsumable(ConsumableType::Medkit));
    BindWidget(armorView, model.GetConsumable(ConsumableType::Armor));
    BindWidget(grenadeView, model.GetConsumable(ConsumableType::Grenade));
}

void UIArsenalWindow::InitWeaponSlots(UIArsenalWindowModel& model) {
    // The slots are attached on the first opening and reused later; their click subscriptions and
    // contents are renewed on each opening.
    if (slotViews.empty()) {
        for (const WeaponType type : UIArsenalStoreWindowModel::GetAllWeaponCategories()) {
            slotViews.push_back(&Attach<UIWeaponSlotView>("slot" + EnumName(type), type));
        }
    }
    const auto equipped = model.EquippedWeapons();
    for (UIWeaponSlotView* slot : slotViews) {
        whileOpen += slot->Clicked.Subscribe(
            [](UIWeaponSlotView* tapped) { UIStack::Instance().Open<UIArsenalStoreWindow>(tapped->Type(), false); });
        // Binding hands the slot its time system, which Refresh needs for a filled slot.
        BindWidget(*slot, model.TimeSystem);
        const auto match = std::ranges::find_if(
            equipped, [slot](const auto& weapon) { return weapon->Content().weaponType == slot->Type(); });
        // A type with no equipped weapon gets null, which makes Refresh show the silhouette and
        // the stub text.
        slot->Refresh(match == equipped.end() ? nullptr : *match);
    }
}

// A leader or a player outside an initialised group sees none of the three elements. A member who
// is not ready sees readyButton; a ready one sees unreadyButton and groupBlocker.
void UIArsenalWindow::RefreshGroupButtons() {
    const bool member = Model().IsGroupInited() && !Model().IsSelfLeader();
    const bool ready = Model().IsSelfReady();
    Find("readyButton").SetActive(member && !ready);
    Find("unreadyButton").SetActive(member && ready);
    Find("groupBlocker").SetActive(member && ready);
}

void UIArsenalWindow::OnBack() {
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
}

bool UIArsenalWindow::IsBusy() const {
    return Model().AsyncState.Get() || Model().IsSelfReady();
}

void UIArsenalWindow::OnWindowClose() {}

}  // namespace Tavrin::Ostra::Client
