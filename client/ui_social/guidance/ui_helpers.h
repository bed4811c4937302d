// The helpers of each place that a task, a step of the lobby tutorial or the rent banner leads to.
#pragma once

#include <memory>
#include <optional>

#include "client/core/ui_framework/ui_window_id.h"
#include "client/meta_client/model/weapon_model.h"
#include "client/ui_social/guidance/helper_system.h"
#include "client/ui_social/profile/ui_profile_window.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

class FeatureHighlighterSystem;
class UIAdvertWidgetModel;
class UIWindowModelAsync;

class UIHelperArsenal final : public UIHelper {
public:
    explicit UIHelperArsenal(IGameSystemLocator& locator) : gameSystemLocator(locator) {}

private:
    void ExecuteInternal() override;

    IGameSystemLocator& gameSystemLocator;
};

class UIHelperArsenalStore final : public UIHelper {
public:
    UIHelperArsenalStore(IGameSystemLocator& locator, WeaponType weaponType, bool hint)
        : weaponType(weaponType), gameSystemLocator(locator), hint(hint) {}

private:
    void ExecuteInternal() override;

    WeaponType weaponType;
    IGameSystemLocator& gameSystemLocator;
    bool hint;
};

// The bank's back leads to the tasks when they led there, and to the lobby otherwise.
class UIHelperBank final : public UIHelper {
public:
    UIHelperBank(StoreItemCategory banktemCategory, IGameSystemLocator& locator)
        : banktemCategory(banktemCategory), gameSystemLocator(locator) {}

private:
    void ExecuteInternal() override;

    StoreItemCategory banktemCategory;
    IGameSystemLocator& gameSystemLocator;
};

class UIHelperBattleSearch final : public UIHelper {
private:
    void ExecuteInternal() override;
};

// Back to the lobby, where the feature that is meant, if any, is marked for a while.
class UIHelperMainWindow final : public UIHelper {
public:
    explicit UIHelperMainWindow(IGameSystemLocator& locator, std::optional<FeatureType> focus = std::nullopt);

private:
    void ExecuteInternal() override;

    FeatureHighlighterSystem& featureHighlighterSystem;
    std::optional<FeatureType> focus;
};

// Opens the weakest equipped weapon in the modify window; with none equipped, the arsenal.
class UIHelperModifyEquippedMain final : public UIHelper {
public:
    explicit UIHelperModifyEquippedMain(IGameSystemLocator& locator);

    // The equipped weapon of the lowest grade now, the first of them on a tie; null with none equipped.
    static std::shared_ptr<WeaponModel> WeakestEquippedWeapon(IGameSystemLocator& locator);

private:
    void ExecuteInternal() override;

    IGameSystemLocator& gameSystemLocator;
    MetaModel& metaModel;
};

class UIHelperProfile final : public UIHelper {
public:
    UIHelperProfile(UIProfileCategoryType uIProfileCategoryType, IGameSystemLocator& locator, bool changeNicknameHint)
        : uIProfileCategoryType(uIProfileCategoryType),
          gameSystemLocator(locator),
          changeNicknameHint(changeNicknameHint) {}

private:
    void ExecuteInternal() override;

    UIProfileCategoryType uIProfileCategoryType;
    IGameSystemLocator& gameSystemLocator;
    bool changeNicknameHint;
};

class UIHelperRating final : public UIHelper {
public:
    explicit UIHelperRating(IGameSystemLocator& locator) : gameSystemLocator(locator) {}

private:
    void ExecuteInternal() override;

    IGameSystemLocator& gameSystemLocator;
};

// Counts the visit of a community page toward its task, then opens the page. Run from a window, the page opens only
// while that window is still open.
class UIHelperSocialURL final : public UIHelper {
public:
    enum class SocialNetworkType { vk = 0, fb = 1, twitter = 2, youtube = 3, instagram = 4 };

    UIHelperSocialURL(SocialNetworkType socialNetworkType, IGameSystemLocator& locator,
                      HelperSystem::Context contextWindowModel = nullptr)
        : socialNetworkType(socialNetworkType),
          gameSystemLocator(locator),
          contextWindowModel(std::move(contextWindowModel)) {}

private:
    void ExecuteInternal() override;

    SocialNetworkType socialNetworkType;
    IGameSystemLocator& gameSystemLocator;
    std::weak_ptr<UIWindowModelBase> contextWindowModel;
};

// Closes the window on top and starts the game again in the battle tutorial.
class UIHelperTutorial final : public UIHelper {
public:
    explicit UIHelperTutorial(IGameSystemLocator& locator);

private:
    void ExecuteInternal() override;

    PersistenceSystem& persistenceSystem;
    ConnectionWatcherSystem& connectionWatcherSystem;
};

// Shows a rewarded advert while the context window waits; it can act only while an advert is ready and its cool-down
// has run out.
class UIHelperWatchAdvert final : public UIHelper {
public:
    UIHelperWatchAdvert(const HelperSystem::Context& contextWindowModel, IGameSystemLocator& locator);

    bool CanExecute() const override;

private:
    void ExecuteInternal() override;

    // The window that shows the wait; a model of the helper's own when the context cannot wait.
    std::shared_ptr<UIWindowModelAsync> waitingWindowModel;
    std::shared_ptr<UIAdvertWidgetModel> uiAdvertWidgetModel;
    IGameSystemLocator& locator;
    MetaModel& metaModel;
};

// Which helper each type makes.
std::map<HelperSystem::UIHelperType, HelperSystem::Factory> HelperFactories();

}  // namespace Tavrin::Ostra::Client
