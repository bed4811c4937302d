/*
 * Runs the purchase of grenades and medkits while the player waits to respawn. A click in the bank
 * view goes to Offer, which blocks the respawn indicator and opens the dialog; accepting closes
 * the dialog and starts the purchase in the model, which raises AsyncState for as long as it runs.
 * Closing the dialog emits Closed, and that unblocks the indicator. The view redraws its buttons
 * and counts when the busy flag, the gold or an amount changes.
 */
#include "client/battle_hud/death/ui_battle_bank_view.h"

#include "client/battle_hud/death/ui_respawn_indicator_view.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/content/content_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/state_machine/game_system.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_features/store/bank_battle_system.h"
#include "common/content/battle_content.h"
#include "common/content/store_content.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

std::string AmountInBag(const std::shared_ptr<PlayerConsumableItem>& item) {
    return std::to_string(item ? item->AmountInBag.Get() : 0);
}

}  // namespace

UIBattleBankModel::UIBattleBankModel(const BattleModel& battleModel, IGameSystemLocator& locator)
    : PlayerSelfModel(battleModel.PlayerSelf),
      GrenadeItem(GetContent<GameSettingsContentDataCollection>().BattleGrenadeBankItem()),
      MedkitItem(GetContent<GameSettingsContentDataCollection>().BattleMedkitBankItem()),
      bankBattleSystem(locator.GetSystem<BankBattleSystem>()) {}

bool UIBattleBankModel::IsEnoughFor(const std::string& storeItemId) const {
    return bankBattleSystem.CanBuy(storeItemId);
}

// Takes the id by value because the coroutine may outlive the caller's string across its co_await.
Task<> UIBattleBankModel::PurchaseBattleItem(std::string storeItemId) {
    AsyncState.Set(true);
    // Clears the flag when the coroutine ends, also when the purchase throws, so that the buttons
    // don't stay locked.
    const Subscription busy = OnDispose([this] { AsyncState.Set(false); });
    co_await bankBattleSystem.PurchaseBattleItem(std::move(storeItemId));
}

void UIBattleDialogView::Init() {
    const auto clicks = [this](std::string_view id) -> const Subject<>& { return Find<ui::Button>(id).Clicked; };
    disposable += Merge(clicks("throughButton"), clicks("closeButton")).Subscribe([this] { CloseView(); });
    disposable += clicks("acceptButton").Subscribe([this] { AcceptButtonHandler(); });
}

void UIBattleDialogView::Deinit() {
    disposable.Clear();
    afkTimer.Dispose();
}

void UIBattleDialogView::Show(const std::string& storeItemId, std::function<void()> onAccept) {
    acceptCallback = std::move(onAccept);
    const StoreItemContentDataDocument& item = GetContent<StoreItemContentDataCollection>().GetValue(storeItemId);
    ResourceSystem::Instance().SetPictureAsync(iconImage, item.pictureResourceId);
    nameText.SetKey(item.nameCode);
    priceText.SetKey(item.priceCode);
    amountText.SetKey(item.productAmountCode);
    Toggle(true);
    // Counts from the opening of the dialog: after 10 seconds it closes as if the player had
    // declined, and the callback is not run.
    afkTimer = Timer(AllowedAfkTime).Subscribe([this] { CloseView(); });
}

void UIBattleDialogView::CloseView() {
    afkTimer.Dispose();
    Toggle(false);
    Closed.Emit();
}

void UIBattleDialogView::AcceptButtonHandler() {
    // Closing comes first, so the indicator is unblocked before the purchase begins and does not
    // wait for its result.
    CloseView();
    // The callback is moved out before it runs, so a second click on the same offer finds it empty
    // and can't buy twice.
    if (acceptCallback) std::exchange(acceptCallback, nullptr)();
}

void UIBattleBankView::Init(std::shared_ptr<UIBattleBankModel> bankModel) {
    model = std::move(bankModel);
    disposable += grenageButton.Clicked.Subscribe([this] { Offer(model->GrenadeItem); });
    disposable += medkitButton.Clicked.Subscribe([this] { Offer(model->MedkitItem); });
    disposable += dialog.Closed.Subscribe([this] { indicator.UnBlockIndicator(); });

    const auto update = [this] { UpdateView(); };
    const PlayerSelfModel& player = *model->PlayerSelfModel;
    disposable += model->AsyncState.Subscribe(update);
    // MetaPackage may be null; then gold changes trigger no redraw, but the other sources still
    // do.
    if (player.MetaPackage) disposable += player.MetaPackage->GoldAmount.Subscribe(update);
    for (const auto& item : player.ConsumableItemsModel.Items) disposable += item->AmountInBag.Subscribe(update);
}

void UIBattleBankView::UpdateView() {
    const bool idle = !model->AsyncState.Get();
    grenageButton.SetInteractable(idle && model->IsEnoughFor(model->GrenadeItem));
    medkitButton.SetInteractable(idle && model->IsEnoughFor(model->MedkitItem));
    const PlayerConsumableItemsModel& items = model->PlayerSelfModel->ConsumableItemsModel;
    grenadesCount.SetText(AmountInBag(items.Grenade()));
    medkitsCount.SetText(AmountInBag(items.Medkits()));
}

void UIBattleBankView::Offer(const std::string& storeItemId) {
    indicator.BlockIndicator();
    // Copies the id into the callback, which runs later, when the reference may be gone.
    dialog.Show(storeItemId, [this, storeItemId] { model->PurchaseBattleItem(storeItemId); });
}

}  // namespace Tavrin::Ostra::Client
