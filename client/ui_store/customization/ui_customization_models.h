// The models of the two customization windows: the outfits and heads of window 31, and one outfit in detail in 44.
// Both try things on in one shared stash and send what is kept when they are left.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/ui_framework/ui_window_model.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/meta_features/arsenal/customization_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/ui_store/customization/ui_customization_stash.h"
#include "common/meta_records/user_records.h"
#include "engine/math/color.h"

namespace Tavrin::Ostra::Client {

enum class CameraAdjustmentType;
class DollCameraSystem;
class MeshBakerSystem;
struct CustomizationModel;

enum class UICustomizationTab { Skins, Outfit, Emotions };

// What both windows share: the stash, the rule of the cards, the figure and the requests.
class UICustomizationModelBase : public UIWindowModelAsync {
public:
    UICustomizationModelBase(IGameSystemLocator& locator, Handle<Client::LobbyDollActionReceiverView> receiverView,
                             std::shared_ptr<UICustomizationStash> stash);

    void Init() override;
    void Deinit() override;

    // The user's customization state changed and the stash followed it.
    Subject<> CustomizationChanged;

    IGameSystemLocator& GameSystemLocator;
    Client::MetaModel& MetaModel;
    const Handle<Client::LobbyDollActionReceiverView> LobbyDollActionReceiverView;
    const std::shared_ptr<UICustomizationStash> CustomizationStash;
    const UICustomizationStorage CustomizationStorage;
    // The owned outfit whose group is restored and sent when the window is left; empty until one is chosen.
    std::string LastActiveContumeId;

    const Client::CustomizationModel& CustomizationModel() const;

    CustomizationState GetState(const UICustomizationItemModel& item) const;
    CustomizationState GetState(const CustomizationItemContentDataDocument& item) const;
    static Color GetQualityColor(QualityType quality);
    static std::vector<UICustomizationItemModel> GetItemsForCategory(CustomizationType type);
    bool CanUpdateCustomizationActiveItems(const std::vector<std::string>& items) const;
    bool CanBuyOutfitColor(const CustomizationItemContentDataDocument& outfit, int colorIndex) const;
    bool IsOwned(const std::string& itemId) const;

    // Parameters by value: the stash may change while the request runs.
    Task<MetaUniversalResponse> UpdateCustomizationActiveItems(std::vector<std::string> activeItems,
                                                               OrderedMap<std::string, int> colorIndices);
    // Content documents live as long as the content.
    Task<MetaUniversalResponse> BuyCustomizationItem(const CustomizationItemContentDataDocument* item);
    Task<MetaUniversalResponse> BuyOutfitColor(const CustomizationItemContentDataDocument* outfit, int colorIndex);

    void SetDollCameraAdjustment(CameraAdjustmentType type) const;
    void UpdateDollBake(const std::vector<std::string>& items, const OrderedMap<std::string, int>& colorIndices) const;

    // The outfit's group becomes the set, with the colours tried on so far.
    void DressInGroupOf(const std::string& outfitId);
    // Drops the colours only tried on, dresses in the group of the last owned outfit and sends it, if every item of
    // it is owned and the window keeps what it changes. A member, so that the request outlives the window.
    Task<> CommonBackLogic();

protected:
    virtual void InitialRefresh() = 0;
    virtual bool KeepsChanges() const { return true; }

private:
    void OnCustomizationStateChanged();

    CustomizationSystem& customizationSystem;
    DollCameraSystem& dollCameraSystem;
    MeshBakerSystem& meshBakerSystem;
    DisposableGroup disposable;
};

class UICustomizationWindowModel final : public UICustomizationModelBase {
public:
    UICustomizationWindowModel(IGameSystemLocator& locator, UICustomizationTab startTab,
                               Handle<Client::LobbyDollActionReceiverView> receiverView);

    const UICustomizationTab StartTab;

    // The stash starts from what the user wears.
    void InitialRefresh() override;
    static std::vector<UICustomizationTab> GetTabs();
    static bool ValidateCategory(UICustomizationTab tab);

    Task<> LoadActiveSeason();
    bool CanOpenBattleSeasonStore() const { return activeSeason.has_value(); }

private:
    BattleSeasonSystem& battleSeasonSystem;
    std::optional<BattleSeasonModel> activeSeason;
};

class UICustomizationEditWindowModel final : public UICustomizationModelBase {
public:
    // `fakeChange`: a preview of an outfit that is not owned, of which nothing is kept.
    UICustomizationEditWindowModel(IGameSystemLocator& locator,
                                   Handle<Client::LobbyDollActionReceiverView> receiverView,
                                   std::shared_ptr<UICustomizationStash> customizationStash, bool fakeChange,
                                   const UICustomizationItemModel& itemModel);

    const bool FakeChange;

    // The stash becomes the outfit's group.
    void InitialRefresh() override;

private:
    bool KeepsChanges() const override { return !FakeChange; }
};

}  // namespace Tavrin::Ostra::Client
