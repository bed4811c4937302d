// The lower part of the modify window: how the next grade compares, and the buttons to buy, equip, upgrade and
// finish an upgrade early for a price that falls with the time left.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/ui_shared/widgets/ui_locked_view.h"
#include "client/ui_store/widgets/ui_price_button.h"
#include "client/ui_store/widgets/ui_weapon_grade_widgets.h"
#include "client/ui_store/widgets/ui_weapon_parameters_view.h"

namespace Tavrin::Ostra::Client {

class UIArsenalModifyWindowModel;

// The weapon's grade and the next one, or the top grade twice.
using GradePair = std::pair<const GradeContentData*, const GradeContentData*>;

class UIArsenalModifyUpgradeView final : public ui::View {
public:
    void Init(UIArsenalModifyWindowModel& model);
    void Deinit();

    static std::string GetCustomLabel(const Prices& prices, bool isUpgrade);
    // The share of the full price that the time left is worth, per currency, halves to the even neighbour.
    static Prices GetReductedPrice(const Prices& price, std::int64_t currentTime, std::int64_t fireTime,
                                   std::int64_t upgradeTime);

private:
    void InternalInit();
    void InternalDeinit();
    void OnCurrentGradeChanged();
    void DrawGrades(const GradePair& grades);
    void HandleDelayedUpgrade(std::int64_t currentTime);
    void UpdateApplyButton(bool canApply);
    void LockedSetup();
    void AlreadyBoughtSetup();
    void IsntBoughtSetup();
    Task<> UpgradeButtonReactionHandler();
    Task<> ApplyButtonReactionHandler();
    Task<> BuyButtonReactionHandler();

    // The figures of the grade in hand, with what the next one adds.
    UIWeaponParametersView& weaponParametersView =
        Attach<UIWeaponParametersView>("weaponParametersView", ParameterDisplayType::CurrentValue);
    UIWeaponBoostWidget& weaponBoostWidget = Attach<UIWeaponBoostWidget>("weaponBoostWidget");
    UIPriceButton& upgradePriceScript = Attach<UIPriceButton>("upgradePriceScript");
    ui::Element& upgradeButtonFake = Find("upgradeButtonFake");
    ui::Element& speedUpElements = Find("speedUpElements");
    ui::Text& speedUpMoney = Find<ui::Text>("speedUpMoney");
    ui::Element& upgradeElements = Find("upgradeElements");
    ui::Element& upgradeCaption = Find("upgradeCaption");
    ui::Button& applyButton = Find<ui::Button>("applyButton");
    UIPriceButton& buyButton = Attach<UIPriceButton>("buyButton");
    ui::Element& buyButtonLabel = Find("buyButtonLabel");
    UILockedView& lockedView = Attach<UILockedView>("lockedView");
    ui::Element& lockedGroup = Find("lockedGroup");

    std::shared_ptr<UIArsenalModifyWindowModel> windowModel;
    DisposableGroup disposable;
    DisposableGroup internal;
    bool upgradeInited = false;
    // The grades whose figures are shown.
    GradePair drawnGrades;
};

}  // namespace Tavrin::Ostra::Client
