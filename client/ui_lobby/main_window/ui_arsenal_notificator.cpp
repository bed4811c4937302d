/*
 * Decides whether the rent banner is shown, fills it and handles its two buttons. The model
 * gathers the answers of the weapon, tutorial and highlighter systems, and the view combines them
 * in Refresh. Init only stores the model and subscribes, so the owner calls Refresh after it to
 * show anything, and Deinit before another Init. Both buttons start the cooldown that keeps the
 * banner away for a while.
 */
#include "client/ui_lobby/main_window/ui_arsenal_notificator.h"

#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

// The systems are looked up once and held by reference, so the model must not outlive them.
UIArsenalNotificatorModel::UIArsenalNotificatorModel(IGameSystemLocator& locator)
    : GameSystemLocator(locator),
      weaponSystem(locator.GetSystem<WeaponSystem>()),
      metaTutorialSystem(locator.GetSystem<MetaTutorialSystem>()),
      featureHighlighterSystem(locator.GetSystem<FeatureHighlighterSystem>()) {}

bool UIArsenalNotificatorModel::IsMetaTutorialActive() const {
    return metaTutorialSystem.IsMetaTutorialActive();
}

const WeaponContentDataDocument* UIArsenalNotificatorModel::RentableWeapon() const {
    return weaponSystem.GetRentableWeapon();
}

const WeaponContentDataDocument* UIArsenalNotificatorModel::PurchasableWeapon() const {
    return weaponSystem.GetPurchasableWeapon();
}

bool UIArsenalNotificatorModel::IsRentNotificationAllowed() const {
    return metaTutorialSystem.IsRentNotificationAllowed();
}

void UIArsenalNotificatorModel::HideRentNotificator() const {
    metaTutorialSystem.HideRentNotificator();
}

// The weapon is asked for again at each call, so a press follows what is rentable now, which may
// differ from what the banner last showed. The result is null without a rentable weapon, and
// callers must check it.
std::shared_ptr<UIHelper> UIArsenalNotificatorModel::ActionHelper() const {
    const WeaponContentDataDocument* weapon = RentableWeapon();
    if (!weapon) return nullptr;
    return HelperSystem::Instance().NewFromEnum(HelperSystem::ConvertWeaponTypeToHelperType(weapon->weaponType));
}

bool UIArsenalNotificatorModel::IsArsenalFeatureSeen() const {
    // The highlighter tells whether the feature is still new, so seen is the opposite.
    return !featureHighlighterSystem.CheckNew(FeatureType::Arsenal);
}

void UIArsenalNotificator::Init(std::shared_ptr<UIArsenalNotificatorModel> notificatorModel, bool restrictionWindows) {
    // A second Init without a Deinit is ignored, along with its model and flag. Otherwise the
    // buttons would be subscribed twice.
    if (isInited) return;
    model = std::move(notificatorModel);
    hasRestrictionWindows = restrictionWindows;
    disposable += closeButton.Clicked.Subscribe([this] {
        model->HideRentNotificator();
        // The banner does not watch the cooldown by itself, so it is refreshed here to react to
        // the press at once.
        Refresh();
    });
    disposable += actionButton.Clicked.Subscribe([this] {
        // The cooldown starts even if no helper is found. There is no refresh here, so the banner
        // keeps its state until the owner next calls Refresh or Deinit.
        model->HideRentNotificator();
        if (const auto helper = model->ActionHelper()) helper->Execute();
    });
    isInited = true;
}

// Needs the model from Init. All conditions must hold together: the arsenal already seen, no
// tutorial step active, a weapon to rent, the cooldown over and no restriction windows.
void UIArsenalNotificator::Refresh() {
    const WeaponContentDataDocument* weapon = model->RentableWeapon();
    const bool visible = model->IsArsenalFeatureSeen() && !model->IsMetaTutorialActive() && weapon &&
                         model->IsRentNotificationAllowed() && !hasRestrictionWindows;
    // Being visible implies that the weapon is not null, so it can be read here. When hidden, the
    // old text and picture simply stay in the group.
    if (visible) {
        weaponText.SetText(Format(Localize(RentHoorayFormatCode), Localize(weapon->weaponNameKey)));
        ResourceSystem::Instance().SetPictureAsync(weaponImage, weapon->weaponOrthoPictureId);
    }
    UISystem::ToggleGroup(actionGroup, visible);
}

void UIArsenalNotificator::Deinit() {
    if (!isInited) return;
    // Drops the button handlers, so that the next Init can subscribe anew without one press being
    // handled twice.
    disposable.Clear();
    // Until the next opening has decided, the banner stays away.
    UISystem::ToggleGroup(actionGroup, false);
    isInited = false;
}

}  // namespace Tavrin::Ostra::Client
