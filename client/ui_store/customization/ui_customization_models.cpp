/*
 * Gives the customization windows their shared state and passes their requests to the systems
 * behind them. Three sources work together: the stash holds what is being tried on, the
 * customization model what the player has, and the storage a group of items for each outfit. A
 * change in the customization model dresses the stash in the active outfit's group and then tells
 * the listeners. The customization window's model creates its stash while the edit window's is
 * handed one, and each fills it in its own InitialRefresh. On leaving, previews are dropped and
 * the rest is sent if it may be kept.
 */
#include "client/ui_store/customization/ui_customization_models.h"

#include "client/core/content/content_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/lobby_scene/doll_camera_system.h"
#include "client/lobby_scene/mesh_baker_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/arsenal/parameter_system.h"
#include "client/meta_features/feature_rules.h"

namespace Tavrin::Ostra::Client {

// The storage is built from MetaModel and the dereferenced stash, so the stash must not be null.
// Members are initialised in the order of their declaration, so both have to be declared ahead of
// CustomizationStorage.
UICustomizationModelBase::UICustomizationModelBase(IGameSystemLocator& locator,
                                                   Handle<Client::LobbyDollActionReceiverView> receiverView,
                                                   std::shared_ptr<UICustomizationStash> stash)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      LobbyDollActionReceiverView(std::move(receiverView)),
      CustomizationStash(std::move(stash)),
      CustomizationStorage(locator.GetSystem<PersistenceSystem>(), MetaModel, *CustomizationStash),
      customizationSystem(locator.GetSystem<CustomizationSystem>()),
      dollCameraSystem(locator.GetSystem<DollCameraSystem>()),
      meshBakerSystem(locator.GetSystem<MeshBakerSystem>()) {}

void UICustomizationModelBase::Init() {
    UIWindowModelAsync::Init();
    // Called from here and not from the constructor, where the derived class's version could not
    // yet be reached. The stash is filled before the first state change can arrive.
    InitialRefresh();
    disposable += MetaModel.CustomizationModel.StateChanged.Subscribe([this] { OnCustomizationStateChanged(); });
}

void UICustomizationModelBase::Deinit() {
    UIWindowModelAsync::Deinit();
    disposable.Clear();
}

const CustomizationModel& UICustomizationModelBase::CustomizationModel() const {
    return MetaModel.CustomizationModel;
}

void UICustomizationModelBase::OnCustomizationStateChanged() {
    // The stash is dressed before the signal goes out, so listeners already find the new items in
    // it. Without an active outfit the stash stays as it is.
    if (const auto outfit = CustomizationStash->GetActiveItemId(CustomizationType::Outfit)) DressInGroupOf(*outfit);
    CustomizationChanged.Emit();
}

// Replaces the items with the outfit's stored group and hands the stash its own colours back, so
// the colours carry over.
void UICustomizationModelBase::DressInGroupOf(const std::string& outfitId) {
    CustomizationStash->Refresh(CustomizationStorage.GetGroupForCostume(outfitId),
                                CustomizationStash->FlushColorIndices());
}

Task<> UICustomizationModelBase::CommonBackLogic() {
    // Comes first, so that previewed colours are not among those sent at the end.
    CustomizationStash->ClearColorFakes();
    // Without a remembered outfit there is no group to return to, and nothing is sent.
    if (LastActiveContumeId.empty()) co_return;
    DressInGroupOf(LastActiveContumeId);
    // One copy is both checked and sent, so the update carries exactly the items that were
    // accepted.
    const std::vector<std::string> items = CustomizationStash->FlushItems();
    if (!KeepsChanges() || !CanUpdateCustomizationActiveItems(items)) co_return;
    co_await UpdateCustomizationActiveItems(items, CustomizationStash->FlushColorIndices());
}

CustomizationState UICustomizationModelBase::GetState(const UICustomizationItemModel& item) const {
    return GetState(*item.customizationItem);
}

CustomizationState UICustomizationModelBase::GetState(const CustomizationItemContentDataDocument& item) const {
    return GetCustomizationState(customizationSystem, item);
}

Color UICustomizationModelBase::GetQualityColor(QualityType quality) {
    const auto* content = ParameterSystem::GetQualityContent(quality);
    // A quality without content and a colour text that cannot be parsed both give the default
    // colour.
    return content ? Color::Parse(content->qualityColorHex).value_or(Color()) : Color();
}

std::vector<UICustomizationItemModel> UICustomizationModelBase::GetItemsForCategory(CustomizationType type) {
    return CustomizationSystem::GetCustomizationItems(type);
}

bool UICustomizationModelBase::CanUpdateCustomizationActiveItems(const std::vector<std::string>& items) const {
    return customizationSystem.CanUpdateCustomizationActiveItems(items);
}

bool UICustomizationModelBase::CanBuyOutfitColor(const CustomizationItemContentDataDocument& outfit,
                                                 int colorIndex) const {
    return customizationSystem.CanBuyOutfitColor(outfit, colorIndex);
}

bool UICustomizationModelBase::IsOwned(const std::string& itemId) const {
    const auto& owned = CustomizationModel().AvailableItems;
    return std::ranges::find(owned, itemId) != owned.end();
}

// The items and colours are taken by value, so they stay alive in the coroutine while the request
// runs.
Task<MetaUniversalResponse> UICustomizationModelBase::UpdateCustomizationActiveItems(
    std::vector<std::string> activeItems, OrderedMap<std::string, int> colorIndices) {
    const auto busy = Busy();
    co_return co_await customizationSystem.UpdateCustomizationActiveItems(activeItems, colorIndices);
}

// The item is dereferenced without a test, so callers pass a document they have already found.
Task<MetaUniversalResponse> UICustomizationModelBase::BuyCustomizationItem(
    const CustomizationItemContentDataDocument* item) {
    const auto busy = Busy();
    MetaUniversalResponse reply = co_await customizationSystem.BuyCustomizationItem(*item);
    TellNotThrough(reply);
    co_return reply;
}

Task<MetaUniversalResponse> UICustomizationModelBase::BuyOutfitColor(const CustomizationItemContentDataDocument* outfit,
                                                                     int colorIndex) {
    const auto busy = Busy();
    co_return co_await customizationSystem.BuyOutfitColor(*outfit, colorIndex);
}

void UICustomizationModelBase::SetDollCameraAdjustment(CameraAdjustmentType type) const {
    dollCameraSystem.AdjustCamera(type);
}

void UICustomizationModelBase::UpdateDollBake(const std::vector<std::string>& items,
                                              const OrderedMap<std::string, int>& colorIndices) const {
    meshBakerSystem.UpdateDollBake(items, colorIndices);
}

// Starts with a new stash of its own, shared by pointer so that another model can work on the same
// one.
UICustomizationWindowModel::UICustomizationWindowModel(IGameSystemLocator& locator, UICustomizationTab startTab,
                                                       Handle<Client::LobbyDollActionReceiverView> receiverView)
    : UICustomizationModelBase(locator, std::move(receiverView), std::make_shared<UICustomizationStash>()),
      StartTab(startTab),
      battleSeasonSystem(locator.GetSystem<BattleSeasonSystem>()) {}

void UICustomizationWindowModel::InitialRefresh() {
    // Both items and colours come from what the player has active, unlike the edit window, which
    // takes the items from the outfit's group.
    CustomizationStash->Refresh(CustomizationModel().ActiveItems, CustomizationModel().ItemColorIndices);
}

std::vector<UICustomizationTab> UICustomizationWindowModel::GetTabs() {
    return {UICustomizationTab::Skins, UICustomizationTab::Outfit, UICustomizationTab::Emotions};
}

bool UICustomizationWindowModel::ValidateCategory(UICustomizationTab tab) {
    const auto has = [](CustomizationType type) {
        return !GetContent<CustomizationItemContentDataCollection>().GetItemsByType(type).empty();
    };
    switch (tab) {
        case UICustomizationTab::Skins:
            return has(CustomizationType::Skin);
        case UICustomizationTab::Outfit:
            return has(CustomizationType::Outfit);
        // Only skins and outfits are looked up in the content; every other tab, Emotions among
        // them, is reported as not valid.
        default:
            return false;
    }
}

Task<> UICustomizationWindowModel::LoadActiveSeason() {
    activeSeason = co_await battleSeasonSystem.GetActiveSeason();
}

UICustomizationEditWindowModel::UICustomizationEditWindowModel(IGameSystemLocator& locator,
                                                               Handle<Client::LobbyDollActionReceiverView> receiverView,
                                                               std::shared_ptr<UICustomizationStash> customizationStash,
                                                               bool fakeChange,
                                                               const UICustomizationItemModel& itemModel)
    : UICustomizationModelBase(locator, std::move(receiverView), std::move(customizationStash)),
      FakeChange(fakeChange) {
    // Set during construction because InitialRefresh, called from Init, already needs the id, and
    // CommonBackLogic later returns to the same outfit. The item model must therefore point to a
    // document.
    LastActiveContumeId = itemModel.customizationItem->_id;
}

void UICustomizationEditWindowModel::InitialRefresh() {
    // The items come from the group stored for this outfit, the colours from the customization
    // model, so colours previewed earlier are not carried in.
    CustomizationStash->Refresh(CustomizationStorage.GetGroupForCostume(LastActiveContumeId),
                                CustomizationModel().ItemColorIndices);
}

}  // namespace Tavrin::Ostra::Client
