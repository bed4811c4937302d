// Makes the small commands that take the player to a place, for a task's help button or a step of the lobby tutorial.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "client/core/content/content_enums.h"
#include "client/core/state_machine/game_system.h"

namespace Tavrin::Ostra::Client {

class UIHelper {
public:
    explicit UIHelper(std::function<void()> action) : action(std::move(action)) {}

    void Execute() const { action(); }

private:
    std::function<void()> action;
};

class HelperSystem final : public IGameSystem, public ActiveInstance<HelperSystem> {
public:
    enum class UIHelperType {
        BattleSearch,
        ProfileAccount,
        ProfileGeneral,
        ModifyEquippedMain,
        BankGold,
        Arsenal,
        ArsenalStoreMain,
        ArsenalStoreSecondary,
        ArsenalStoreMainRifles,
        OpenVK,
        OpenFB,
        OpenTwitter,
        OpenInstagram,
        OpenYouTube,
        OpenFreeChest,
        WatchAdvert,
        Tutorial,
        Rating,
        EnterYourNickname,
        ArsenalStoreSMG,
        ArsenalStoreRifle,
        ArsenalStoreShotGun,
        ArsenalStorePistol
    };

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { ClearInstance(); }

    // Nothing for a place that the game has no window for.
    std::optional<UIHelper> NewFromEnum(UIHelperType helperType) const;
    static UIHelperType ConvertWeaponTypeToHelperType(WeaponType weaponType);

private:
    std::map<UIHelperType, std::function<void()>> factoryByEnum;
};

}  // namespace Tavrin::Ostra::Client
