/*
 * Drives the buttons to buy, equip, upgrade and speed up one weapon, and keeps its figures in step
 * with its grade. Init makes the subscriptions that last until Deinit, and InternalInit those of
 * the present weapon instance, so that WeaponModelChanged can rebuild the inner part alone.
 * HandleDelayedUpgrade runs on each time change and chooses between the upgrade price, the
 * speed-up price and the top-grade text. The click handlers are coroutines that hold the model
 * themselves, and after a wait they touch the controls only if windowModel is still that model.
 */
#include "client/ui_store/arsenal/ui_arsenal_modify_upgrade_view.h"

#include <algorithm>
#include <cmath>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/ui_store/arsenal/arsenal_routes.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

std::string UIArsenalModifyUpgradeView::GetCustomLabel(const Prices& prices, bool isUpgrade) {
    // The first price alone decides, and before isUpgrade is looked at: a speed-up price that has
    // been rounded down to 0 reads as free.
    if (prices.empty() || prices.begin()->second == 0) return Localize("item_common_free");
    const std::string price = SimpleUIUtils::GetPriceFormat(prices);
    return isUpgrade ? Format(Localize("item_upgrade_weapon"), price) : price;
}

// With currentTime 700, fireTime 1000 and upgradeTime 1200 the share is 300 / 1200 = 0.25, so a
// price of 40 becomes 10.
Prices UIArsenalModifyUpgradeView::GetReductedPrice(const Prices& price, std::int64_t currentTime,
                                                    std::int64_t fireTime, std::int64_t upgradeTime) {
    // The test for zero comes before the division, and such an upgrade costs nothing. The clamp
    // gives 0 once fireTime has passed, and keeps the price from rising above the full one when
    // more time is left than upgradeTime.
    const float share =
        upgradeTime <= 0
            ? 0.0F
            : std::clamp(static_cast<float>(fireTime - currentTime) / static_cast<float>(upgradeTime), 0.0F, 1.0F);
    Prices reduced;
    for (const auto& [currency, amount] : price) {
        // In the default rounding mode 12.5 becomes 12 and 17.5 becomes 18. A currency whose
        // amount falls to 0 keeps its entry.
        reduced[currency] = static_cast<int>(std::nearbyint(share * static_cast<float>(amount)));
    }
    return reduced;
}

void UIArsenalModifyUpgradeView::Init(UIArsenalModifyWindowModel& model) {
    // shared_from_this needs a model that is already owned by a shared_ptr; otherwise it throws
    // std::bad_weak_ptr.
    windowModel = std::static_pointer_cast<UIArsenalModifyWindowModel>(model.shared_from_this());
    disposable +=
        upgradePriceScript.OnPurchaseClickAsObservable().Subscribe([this] { UpgradeButtonReactionHandler(); });
    disposable += applyButton.Clicked.Subscribe([this] { ApplyButtonReactionHandler(); });
    disposable += buyButton.OnPurchaseClickAsObservable().Subscribe([this] { BuyButtonReactionHandler(); });
    const WeaponContentDataDocument& content = model.UIWeaponModel->contentPart;
    if (const auto* item = GetContent<StoreItemContentDataCollection>().TryGetValue(content.storeItemLink)) {
        // Without a store item the button is not set up, so its Deinit is registered only here,
        // beside the Init it belongs to.
        buyButton.Init(model.GameSystemLocator, item->prices, UIWindowId::ArsenalModifyWindow,
                       Localize(item->priceCode));
        disposable += OnDispose([this] { buyButton.Deinit(); });
    }
    // Hidden before InternalInit runs, because LockedSetup may show the group again.
    lockedGroup.SetActive(false);
    disposable += model.WeaponModelChanged.Subscribe([this] {
        InternalDeinit();
        InternalInit();
    });
    // An upgrade that was already running when the view opens gets its notification too.
    model.TrySetRunningNotification();
    InternalInit();
}

void UIArsenalModifyUpgradeView::Deinit() {
    InternalDeinit();
    lockedView.Deinit();
    disposable.Clear();
}

void UIArsenalModifyUpgradeView::InternalInit() {
    UIArsenalModifyWindowModel& model = *windowModel;
    DrawGrades(model.GetGradePair());
    weaponBoostWidget.Init(model.UIWeaponModel->contentPart);
    // The lock is tested first, so a locked weapon gets the locked layout whether or not there is
    // an instance.
    if (model.UIWeaponModel->IsLocked(model.MetaModel.UserLevel.Get())) {
        LockedSetup();
    } else if (const auto& instance = model.UIWeaponModel->instancePart()) {
        // Only an owned weapon has a grade stream. The subscription goes into the inner group,
        // because a rebuild may bring another instance.
        internal += instance->CurrentGradeStream.Subscribe([this] { OnCurrentGradeChanged(); });
        AlreadyBoughtSetup();
    } else {
        IsntBoughtSetup();
    }
    OnCurrentGradeChanged();
    // The ticks lower the speed-up price and notice the end of an upgrade.
    internal += model.TimeSystem.TimeChanged.Subscribe([this](std::int64_t now) { HandleDelayedUpgrade(now); });
}

void UIArsenalModifyUpgradeView::InternalDeinit() {
    internal.Clear();
    drawnGrades = {};
    weaponParametersView.Deinit();
    // The flag is cleared in the same step, so each Init of the price button is matched by one
    // Deinit, however often this runs.
    if (std::exchange(upgradeInited, false)) upgradePriceScript.Deinit();
    weaponBoostWidget.Deinit();
}

void UIArsenalModifyUpgradeView::OnCurrentGradeChanged() {
    DrawGrades(windowModel->GetGradePair());
    HandleDelayedUpgrade(windowModel->TimeSystem.GetCurrentServerTime());
}

void UIArsenalModifyUpgradeView::DrawGrades(const GradePair& grades) {
    // Remembered so that HandleDelayedUpgrade redraws only when the pair changes. The comparison
    // is of pointers to the grades, not of their contents.
    drawnGrades = grades;
    weaponParametersView.Deinit();
    weaponParametersView.Init(*grades.first, *grades.second,
                              UIWeaponParametersView::HasMagazine(windowModel->UIWeaponModel->contentPart.weaponType));
}

// Starts from the plain upgrade layout and sets the price button up afresh on every run. A weapon
// that is not owned counts as having no time left, and so shows the price of the next grade.
void UIArsenalModifyUpgradeView::HandleDelayedUpgrade(std::int64_t currentTime) {
    UIArsenalModifyWindowModel& model = *windowModel;
    speedUpElements.SetActive(false);
    upgradeElements.SetActive(true);
    const auto& instance = model.UIWeaponModel->instancePart();
    const std::int64_t left = instance ? instance->GetUpgradeLeftTime(currentTime) : 0;
    if (std::exchange(upgradeInited, false)) upgradePriceScript.Deinit();
    ui::Button& button = upgradePriceScript.Button();
    const GradePair grades = model.GetGradePair();
    // An upgrade ends by time alone, with no word from the server: the figures follow the stars to the grade reached.
    if (grades != drawnGrades) DrawGrades(grades);
    if (left < 1) {
        if (model.HasNexGrade()) {
            upgradePriceScript.Init(model.GameSystemLocator, grades.second->prices, UIWindowId::ArsenalModifyWindow,
                                    GetCustomLabel(grades.second->prices, false));
            upgradeInited = true;
        } else {
            // upgradeInited stays false on this path, so the next run does not call Deinit on a
            // button that had no Init.
            button.SetInteractable(false);
            upgradePriceScript.SetText(Localize("item_max_grade"));
        }
        // At the top grade the button says so; a caption that offers an upgrade would promise one.
        upgradeCaption.SetActive(model.HasNexGrade());
        return;
    }
    const auto& allGrades = model.UIWeaponModel->contentPart.grades;
    // The index of the grade being worked towards, whose upgradeTime is the full length of the
    // wait. At grade 2 that is allGrades[3]; if the weapon has only three grades, the time counts
    // as 0 and the reduced price with it.
    const std::size_t reached = static_cast<std::size_t>(instance->GetCurrentGrade(currentTime) + 1);
    const std::int64_t upgradeTime = reached < allGrades.size() ? allGrades[reached].upgradeTime : 0;
    const Prices reduced =
        GetReductedPrice(grades.second->speedUpPrices, currentTime, instance->UpgradeTimer.Get(), upgradeTime);
    upgradePriceScript.Init(model.GameSystemLocator, reduced, UIWindowId::ArsenalModifyWindow);
    upgradeInited = true;
    speedUpElements.SetActive(true);
    upgradeElements.SetActive(false);
    speedUpMoney.SetText(GetCustomLabel(reduced, true));
}

void UIArsenalModifyUpgradeView::UpdateApplyButton(bool canApply) {
    applyButton.SetActive(true);
    applyButton.SetInteractable(canApply);
    // The same flag picks the text, so here the button reads item_applied exactly when it cannot
    // be pressed.
    applyButton.Label().SetKey(canApply ? "item_apply" : "item_applied");
}

void UIArsenalModifyUpgradeView::LockedSetup() {
    buyButton.Root().SetActive(true);
    buyButton.Button().SetInteractable(false);
    buyButtonLabel.SetActive(false);
    applyButton.SetActive(false);
    lockedView.Init(windowModel->MetaModel, windowModel->UIWeaponModel->contentPart.requiredLevelIndex);
    lockedGroup.SetActive(true);
    // HandleDelayedUpgrade still fills the real upgrade button after this; only its root is
    // hidden, and the fake one stands in for it.
    upgradePriceScript.Root().SetActive(false);
    upgradeButtonFake.SetActive(true);
}

void UIArsenalModifyUpgradeView::AlreadyBoughtSetup() {
    buyButton.Root().SetActive(false);
    buyButtonLabel.SetActive(false);
    UpdateApplyButton(windowModel->CanEquipWeapon());
    upgradePriceScript.Root().SetActive(true);
    upgradeButtonFake.SetActive(false);
}

void UIArsenalModifyUpgradeView::IsntBoughtSetup() {
    buyButton.Root().SetActive(true);
    // Set explicitly, because LockedSetup leaves the button disabled.
    buyButton.Button().SetInteractable(true);
    buyButtonLabel.SetActive(true);
    applyButton.SetActive(false);
    applyButton.SetInteractable(false);
    upgradePriceScript.Root().SetActive(false);
    upgradeButtonFake.SetActive(true);
}

// One button serves three cases: it starts an upgrade when none runs, finishes a running one when
// the speed-up can be had, and otherwise leads to the bank's gold tab.
Task<> UIArsenalModifyUpgradeView::UpgradeButtonReactionHandler() {
    const auto model = windowModel;
    const std::int64_t currentTime = model->TimeSystem.GetCurrentServerTime();
    const auto instance = model->UIWeaponModel->instancePart();
    if (!instance) co_return;
    if (!instance->IsUpgrading(currentTime)) {
        if (co_await model->Upgrade()) model->TrySetRunningNotification();
    } else if (model->CanSpeedUp()) {
        // The notification goes only once the upgrade has really been finished.
        if (co_await model->SpeedUp()) model->TryDropRunningNotification();
    } else {
        OpenBank(MoneyType::Gold, UIWindowId::ArsenalModifyWindow);
    }
    if (windowModel == model) HandleDelayedUpgrade(currentTime);
}

Task<> UIArsenalModifyUpgradeView::ApplyButtonReactionHandler() {
    const auto model = windowModel;
    // On success the flag below becomes false and the button reads as applied; after a failure it
    // stays usable as long as the weapon can be equipped.
    const bool equipped = co_await model->ApplyWeapon();
    // Only a weapon really in hand reads as equipped.
    if (windowModel == model) UpdateApplyButton(!equipped && model->CanEquipWeapon());
}

Task<> UIArsenalModifyUpgradeView::BuyButtonReactionHandler() {
    const auto model = windowModel;
    if (!model->CanBuyWeapon(*model->UIWeaponModel)) co_return;
    co_await model->BuyWeapon(model->UIWeaponModel);
    // Reads the arsenal, so it has to follow the purchase. If the weapon did not arrive there, it
    // changes nothing.
    model->RefreshUIModel();
    co_await model->ApplyWeapon();
    if (windowModel != model) co_return;
    // Rebuilt once more after ApplyWeapon, since the apply button depends on CanEquipWeapon, whose
    // answer may differ once the weapon is in hand.
    InternalDeinit();
    InternalInit();
}

}  // namespace Tavrin::Ostra::Client
