// The lobby's banner that offers the best weapon the player could rent now, and leads to it.
#pragma once

#include <memory>
#include <optional>

#include "client/core/state_machine/game_system.h"
#include "client/ui_social/guidance/helper_system.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class MetaTutorialSystem;
class FeatureHighlighterSystem;
class WeaponSystem;
struct WeaponContentDataDocument;

class UIArsenalNotificatorModel {
public:
    explicit UIArsenalNotificatorModel(IGameSystemLocator& locator);

    void Init() {}
    void Deinit() {}

    bool IsMetaTutorialActive() const;
    const WeaponContentDataDocument* RentableWeapon() const;
    const WeaponContentDataDocument* PurchasableWeapon() const;
    bool IsRentNotificationAllowed() const;
    void HideRentNotificator() const;
    // The way to the rentable weapon; none while there is none.
    std::shared_ptr<UIHelper> ActionHelper() const;
    // The feature highlighter's record that the arsenal has been shown to the player.
    bool IsArsenalFeatureSeen() const;

    IGameSystemLocator& GameSystemLocator;

private:
    WeaponSystem& weaponSystem;
    MetaTutorialSystem& metaTutorialSystem;
    FeatureHighlighterSystem& featureHighlighterSystem;
};

// Its layout is widgets/arsenal_notificator.
class UIArsenalNotificator final : public ui::View {
public:
    static constexpr const char* RentHoorayFormatCode = "item_rent_hooray";
    static constexpr const char* PurchaseHoorayFormatCode = "item_purchase_hooray";

    void Init(std::shared_ptr<UIArsenalNotificatorModel> notificatorModel, bool restrictionWindows);
    void Refresh();
    void Deinit();

private:
    ui::Element& actionGroup = Find("actionGroup");
    ui::Button& closeButton = Find<ui::Button>("closeButton");
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Text& weaponText = Find<ui::Text>("weaponText");
    ui::Image& weaponImage = Find<ui::Image>("weaponImage");
    std::shared_ptr<UIArsenalNotificatorModel> model;
    DisposableGroup disposable;
    bool hasRestrictionWindows = false;
    bool isInited = false;
};

}  // namespace Tavrin::Ostra::Client
