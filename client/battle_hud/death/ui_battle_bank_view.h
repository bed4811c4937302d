// Sells grenades and medkits to a player who waits to respawn. The wait stands still while its dialog is open.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/battle_hud/battle_hud_view_base.h"
#include "client/core/ui_framework/ui_widget.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class BankBattleSystem;
class BattleModel;
class IGameSystemLocator;
class PlayerSelfModel;
class UIRespawnIndicatorView;

// Holds what the bank view needs for a sale: the player, the two store items on offer and whether
// a purchase is running.
class UIBattleBankModel : public std::enable_shared_from_this<UIBattleBankModel> {
public:
    UIBattleBankModel(const BattleModel& battleModel, IGameSystemLocator& locator);

    bool IsEnoughFor(const std::string& storeItemId) const;
    // The outcome shows only in the gold and the counts.
    Task<> PurchaseBattleItem(std::string storeItemId);

    // True from the start of a purchase until its coroutine ends; the view turns both buy buttons
    // off meanwhile.
    ObservableValue<bool> AsyncState;
    // The type is written with Client:: because the member has the same name and would hide it.
    const std::shared_ptr<Client::PlayerSelfModel> PlayerSelfModel;
    const std::string GrenadeItem;
    const std::string MedkitItem;

private:
    // Not owned: the system found through the locator must outlive the model.
    BankBattleSystem& bankBattleSystem;
};

class UIBattleDialogView final : public BattleHUDViewBase {
public:
    static constexpr Duration AllowedAfkTime = 10s;

    void Init();
    void Deinit();
    void Show(const std::string& storeItemId, std::function<void()> onAccept);
    void CloseView();

    // Emitted on accept, decline and timeout alike, though not by Deinit.
    Subject<> Closed;

private:
    void AcceptButtonHandler();

    ui::Image& iconImage = Find<ui::Image>("iconImage");
    ui::Text& nameText = Find<ui::Text>("nameText");
    ui::Text& amountText = Find<ui::Text>("amountText");
    ui::Text& priceText = Find<ui::Text>("priceText");
    // Set by Show and emptied when accepted; a declined offer leaves it in place until the next
    // Show overwrites it.
    std::function<void()> acceptCallback;
    Subscription afkTimer;
    DisposableGroup disposable;
};

class UIBattleBankView final : public UIWidget<BattleHUDViewBase> {
public:
    UIBattleBankView(UIBattleDialogView& dialogView, UIRespawnIndicatorView& countdown)
        : dialog(dialogView), indicator(countdown) {}

    void Init(std::shared_ptr<UIBattleBankModel> bankModel);

private:
    void UpdateView();
    void Offer(const std::string& storeItemId);

    ui::Button& grenageButton = Find<ui::Button>("grenadeButton");
    ui::Button& medkitButton = Find<ui::Button>("medkitButton");
    ui::Text& grenadesCount = Find<ui::Text>("grenadeButton/amount");
    ui::Text& medkitsCount = Find<ui::Text>("medkitButton/amount");
    // Both are borrowed, so they must outlive this view's use of them.
    UIBattleDialogView& dialog;
    UIRespawnIndicatorView& indicator;
    std::shared_ptr<UIBattleBankModel> model;
};

}  // namespace Tavrin::Ostra::Client
