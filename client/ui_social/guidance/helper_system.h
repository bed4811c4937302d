// Makes the small commands that take the player to a place, for a task's help button or a step of the lobby tutorial.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "client/core/state_machine/game_system.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

class UIWindowModelBase;

// Takes the player to the place of an activity. Execute does nothing while the helper cannot act.
class UIHelper {
public:
    virtual ~UIHelper() = default;

    void Execute() {
        if (CanExecute()) ExecuteInternal();
    }
    virtual bool CanExecute() const { return true; }

protected:
    virtual void ExecuteInternal() = 0;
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

    // The window whose row or step holds the helper; a helper that runs requests may keep it busy meanwhile.
    using Context = std::shared_ptr<UIWindowModelBase>;
    // Makes a helper of one type.
    using Factory = std::function<std::shared_ptr<UIHelper>(IGameSystemLocator&, const Context&)>;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { ClearInstance(); }

    // A new helper at every call; null only while the system is not running.
    std::shared_ptr<UIHelper> NewFromEnum(UIHelperType helperType, const Context& contextWindowModel = nullptr) const;
    static UIHelperType ConvertWeaponTypeToHelperType(WeaponType weaponType);

private:
    std::map<UIHelperType, Factory> factoryByEnum;
    IGameSystemLocator* gameSystemLocator = nullptr;
};

}  // namespace Tavrin::Ostra::Client
