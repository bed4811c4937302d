// The bank: what each of its tabs sells, in which order, and how each kind of item is bought.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window_id.h"
#include "client/core/ui_framework/ui_window_model.h"
#include "client/meta_client/timers/local_timer.h"
#include "common/content/store_content.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

class UIChestWidgetModel;
struct ChestModel;

// One entry of a tab: a bank item for real money (gold packs, premium) or a store item for anything else.
struct UIBankItemModel {
    StoreItemCategory category{};
    const BankItemContentDataDocument* bankItem = nullptr;
    const StoreItemContentDataDocument* storeItem = nullptr;

    int SortingOrder() const { return bankItem ? bankItem->sortingOrder : storeItem->sortingOrder; }
    bool Enabled() const { return bankItem ? bankItem->enabled : storeItem->enabled; }
};

class UIBankWindowModel final : public UIWindowModelAsync {
public:
    // The advert gold's cool-down, shared with the money header's marker.
    static constexpr const char* BankTimerId = "advertTimer";
    static constexpr std::int64_t BankWaitInterval = 600'000;
    static constexpr int BankDailyLimit = 5;

    // `executorWindowId` is the window that the back button returns to.
    UIBankWindowModel(IGameSystemLocator& locator, StoreItemCategory startCategory, UIWindowId executorWindowId);
    ~UIBankWindowModel() override;

    void Init() override;
    void Deinit() override;

    // The tabs, in the content's order.
    std::vector<StoreItemCategory> GetAllItemCategories() const;
    // A new list each time: enabled entries, by their sorting order.
    std::vector<UIBankItemModel> GetItemsForCategory(StoreItemCategory category);
    bool ValidateCategoryActive(StoreItemCategory category);
    bool ValidateCategoryVisible(StoreItemCategory category) const;

    // Runs the purchase of one entry by the route of its kind, and shows what it gave.
    Task<> BuyItem(UIBankItemModel item);
    // The bank counts its visits for the "advertwatch" task.
    Task<> AdvanceAdvertTask();
    std::string GetBankItemPrice(const BankItemContentDataDocument& bankItem) const;
    static std::string GetChestInfo(const UIBankItemModel& item);
    // A chest of this entry's kind that was paid for and not opened; it is opened before another is sold.
    const ChestModel* FindUnopenedChest(const UIBankItemModel& item) const;

    const Subject<std::int64_t>& TimeChanged() const;

    // The shown tab should be built again.
    Subject<> RefreshRequested;
    Client::MetaModel& MetaModel;
    IGameSystemLocator& GameSystemLocator;
    const StoreItemCategory StartCategory;
    LocalTimer AdvertTimer;
    const std::shared_ptr<UIChestWidgetModel> AdvertChestModel;
    const UIWindowId ExecutorWindowId;

private:
    using ListBuilder = std::function<std::vector<UIBankItemModel>()>;

    void PrepareItemModels();
    std::vector<UIBankItemModel> StoreItemsOf(StoreItemCategory category) const;
    std::vector<UIBankItemModel> ValidBankItemsOf(StoreItemCategory category) const;
    std::vector<UIBankItemModel> GetGoldBankModels();
    Task<MetaUniversalResponse> Watch();
    Task<> BuyChest(UIBankItemModel item);
    Task<> OpenPaidChest(std::string chestInstanceId);

    std::map<StoreItemCategory, ListBuilder> itemModelsMap;
    BankHardSystem& bankHardSystem;
    BankSoftSystem& bankSoftSystem;
    MetaSystem& metaSystem;
    AttributesSystem& attributesSystem;
    DisposableGroup disposable;
    int hardCount = 0;
    FeatureHighlighterSystem& featureHighlighterSystem;
    AdvertSystem& advertSystem;
    TimeSystem& timeSystem;
};

}  // namespace Tavrin::Ostra::Client
