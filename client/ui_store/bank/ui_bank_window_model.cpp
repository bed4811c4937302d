/*
 * Decides what the bank offers and carries out what the player picks. Each tab has a builder that
 * makes its list on demand from the content, the features in use and the items already owned, so a
 * list is never older than the request for it. BuyItem is the single way in for a pressed card: it
 * chooses the purchase by category, waits for the reply and opens a reward window or reports the
 * failure. RefreshRequested tells the window that its cards no longer match the model. Chests have
 * a longer path, since buying and opening are two requests and the second can fail after the first
 * has gone through.
 */
#include "client/ui_store/bank/ui_bank_window_model.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/meta_features/store/bank_soft_system.h"
#include "client/ui_shared/chests/ui_chest_widget.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "common/content/settings_content.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr const char* AdvertTaskType = "advertwatch";
// The server's answer to the opening of a chest that the account does not hold.
constexpr int NotOwnedCode = 409;

// The chest content that a store item sells, if it sells one.
const std::string* SoldChestId(const StoreItemContentDataDocument& storeItem) {
    const auto& products = GetContent<StoreProductContentDataCollection>();
    for (const auto& [productKey, amount] : storeItem.products) {
        // A key without a product document is skipped. The first chest among the products decides,
        // and null means that the item sells none.
        const StoreProductContentDataDocument* product = products.GetParameterByType(productKey);
        // Points into the content document, with no copy made.
        if (product && product->type == StoreProductType::Chest) return &product->link;
    }
    return nullptr;
}

}  // namespace

UIBankWindowModel::UIBankWindowModel(IGameSystemLocator& locator, StoreItemCategory startCategory,
                                     UIWindowId executorWindowId)
    : MetaModel(locator.GetSystem<Client::MetaModel>()),
      GameSystemLocator(locator),
      StartCategory(startCategory),
      AdvertTimer(locator, BankTimerId, BankWaitInterval, BankDailyLimit),
      AdvertChestModel(std::make_shared<UIChestWidgetModel>(locator, *this)),
      ExecutorWindowId(executorWindowId),
      bankHardSystem(locator.GetSystem<BankHardSystem>()),
      bankSoftSystem(locator.GetSystem<BankSoftSystem>()),
      metaSystem(locator.GetSystem<MetaSystem>()),
      attributesSystem(locator.GetSystem<AttributesSystem>()),
      featureHighlighterSystem(locator.GetSystem<FeatureHighlighterSystem>()),
      advertSystem(locator.GetSystem<AdvertSystem>()),
      timeSystem(locator.GetSystem<TimeSystem>()) {
    // The builders capture this, so the model must stay at its address for as long as they are
    // used.
    PrepareItemModels();
}

UIBankWindowModel::~UIBankWindowModel() = default;

void UIBankWindowModel::Init() {
    UIWindowModelAsync::Init();
    // A newly owned unique item can take a free pack off the gold tab, so the cards have to be
    // rebuilt.
    disposable += MetaModel.UniqueStoreItems.Added.Subscribe([this] { RefreshRequested.Emit(); });
}

void UIBankWindowModel::Deinit() {
    UIWindowModelAsync::Deinit();
    disposable.Clear();
    hardCount = 0;
}

void UIBankWindowModel::PrepareItemModels() {
    using enum StoreItemCategory;
    // The map holds functions and not lists, so each request sees the features and items of that
    // moment. FreeGold, AdvertGold and AdvertChest have no builder: they appear inside the Gold
    // and Chest tabs, and asking for them by themselves gives an empty list.
    itemModelsMap[Gold] = [this] { return GetGoldBankModels(); };
    itemModelsMap[Silver] = [this] { return StoreItemsOf(Silver); };
    itemModelsMap[Chest] = [this] {
        std::vector<UIBankItemModel> list;
        if (featureHighlighterSystem.CheckUsability(FeatureType::AdvertChest)) list = StoreItemsOf(AdvertChest);
        std::ranges::move(StoreItemsOf(Chest), std::back_inserter(list));
        return list;
    };
    itemModelsMap[Premium] = [this] { return ValidBankItemsOf(Premium); };
    itemModelsMap[Suite] = [this] { return StoreItemsOf(Suite); };
    itemModelsMap[Sale] = [this] { return StoreItemsOf(Sale); };
}

std::vector<UIBankItemModel> UIBankWindowModel::StoreItemsOf(StoreItemCategory category) const {
    std::vector<UIBankItemModel> list;
    for (const StoreItemContentDataDocument* storeItem :
         GetContent<StoreItemContentDataCollection>().GetStoreItemsForCategory(category)) {
        // Sets storeItem and leaves bankItem alone; the cards and BuyItem choose the pointer by
        // category.
        list.push_back({.category = category, .storeItem = storeItem});
    }
    return list;
}

std::vector<UIBankItemModel> UIBankWindowModel::ValidBankItemsOf(StoreItemCategory category) const {
    std::vector<UIBankItemModel> list;
    // Starts from the items the hard store calls valid, not from the whole content.
    for (const BankItemContentDataDocument* bankItem : bankHardSystem.GetValidBankItems()) {
        if (bankItem->category == category) list.push_back({.category = category, .bankItem = bankItem});
    }
    return list;
}

// Each free pack on offer takes the place of one paid pack, the first ones in the store's order.
std::vector<UIBankItemModel> UIBankWindowModel::GetGoldBankModels() {
    using enum StoreItemCategory;
    std::vector<UIBankItemModel> paid = ValidBankItemsOf(Gold);
    std::vector<UIBankItemModel> list;
    if (featureHighlighterSystem.CheckUsability(FeatureType::FreeGold)) {
        std::ranges::copy_if(StoreItemsOf(FreeGold), std::back_inserter(list), [this](const UIBankItemModel& item) {
            // A free pack that is already among the account's unique items is not offered again.
            return !MetaModel.UniqueStoreItems.Contains(item.storeItem->_id);
        });
    }
    hardCount = static_cast<int>(list.size());
    // Five paid packs and two free ones give the two free ones and the last three paid. With one
    // paid and two free, min limits the drop to one, so the iterator below stops at the end
    // instead of passing it.
    const auto dropped = std::min(paid.size(), static_cast<std::size_t>(hardCount));
    list.insert(list.end(), paid.begin() + static_cast<std::ptrdiff_t>(dropped), paid.end());
    // Added after the count, so an advert entry does not push out a paid pack.
    if (featureHighlighterSystem.CheckUsability(FeatureType::AdvertGold)) {
        std::vector<UIBankItemModel> advert = StoreItemsOf(AdvertGold);
        list.insert(list.begin(), advert.begin(), advert.end());
    }
    return list;
}

std::vector<StoreItemCategory> UIBankWindowModel::GetAllItemCategories() const {
    return GetContent<MetaSettingsContentDataCollection>().BankAllowedCategories();
}

// Not const, because building the gold list writes hardCount; even a check whether that tab is
// active does so.
std::vector<UIBankItemModel> UIBankWindowModel::GetItemsForCategory(StoreItemCategory category) {
    const auto builder = itemModelsMap.find(category);
    if (builder == itemModelsMap.end()) return {};
    std::vector<UIBankItemModel> list = builder->second();
    std::erase_if(list, [](const UIBankItemModel& item) { return !item.Enabled(); });
    // The sort alone sets the order on screen, whatever order the builders used. It does not
    // preserve the order of equal elements, so entries with the same SortingOrder have no promised
    // sequence.
    std::ranges::sort(list, {}, &UIBankItemModel::SortingOrder);
    return list;
}

bool UIBankWindowModel::ValidateCategoryActive(StoreItemCategory category) {
    // Builds the tab's full list to answer, so the answer agrees with what the tab would show,
    // disabled entries left out.
    return !GetItemsForCategory(category).empty();
}

bool UIBankWindowModel::ValidateCategoryVisible(StoreItemCategory category) const {
    // Premium alone depends on a feature. Being visible says nothing of having entries: an empty
    // tab can be visible.
    return category != StoreItemCategory::Premium || featureHighlighterSystem.CheckUsability(FeatureType::Booster);
}

std::string UIBankWindowModel::GetBankItemPrice(const BankItemContentDataDocument& bankItem) const {
    return bankHardSystem.GetBankItemPrice(bankItem);
}

std::string UIBankWindowModel::GetChestInfo(const UIBankItemModel& item) {
    static const std::map<std::string, std::string, std::less<>> Keys{
        {"5d026c9d32d9271a8c076f0f", "item_chest_info_250"},
        {"5d9f5afb22faca4880564609", "item_chest_info_500"},
        {"5d9f5b0022faca488056460a", "item_chest_info_1000"}};
    const auto key = item.storeItem ? Keys.find(item.storeItem->_id) : Keys.end();
    // An entry without a store item, or with an id that is not listed, gets the first text, so a
    // new chest needs its own line above.
    return key == Keys.end() ? "item_chest_info_250" : key->second;
}

// Gives null for other categories, for an item that sells no chest and when none is held. The
// pointer leads into the account's list of chests and must not be used after that list changes.
const ChestModel* UIBankWindowModel::FindUnopenedChest(const UIBankItemModel& item) const {
    if (item.category != StoreItemCategory::Chest || !item.storeItem) return nullptr;
    const std::string* chestId = SoldChestId(*item.storeItem);
    if (!chestId) return nullptr;
    const auto& chests = MetaModel.ChestsModel.Chests;
    // Matches the kind of chest, not one instance: of two alike the first is taken.
    const auto found = std::ranges::find(chests, *chestId, &ChestModel::ContentId);
    return found == chests.end() ? nullptr : &*found;
}

const Subject<std::int64_t>& UIBankWindowModel::TimeChanged() const {
    return timeSystem.TimeChanged;
}

// The entry is taken by value, since the coroutine outlives the call and a reference to the
// caller's copy could be gone after the first wait.
Task<> UIBankWindowModel::BuyItem(UIBankItemModel item) {
    using enum StoreItemCategory;
    // Held in a named variable so that it lasts through every wait until the coroutine ends, also
    // on an early end.
    const auto busy = Busy();
    switch (item.category) {
        case Gold:
        case Premium: {
            // Taken before the request, so that the reward window gets the values from before the
            // purchase.
            UIRewardWindowModel::SavedValuesContainer saved(MetaModel);
            const MetaRewardResponse reply = co_await bankHardSystem.PurchaseHardItem(*item.bankItem, false);
            if (reply.Success()) UIStack::Instance().Open<UIRewardWindow>(reply, MetaModel, std::move(saved));
            break;
        }
        case FreeGold: {
            UIRewardWindowModel::SavedValuesContainer saved(MetaModel);
            const MetaRewardResponse reply = co_await bankSoftSystem.PurchaseSoftItem(*item.storeItem);
            TellNotThrough(reply, "bank_purchase_not_through");
            if (reply.Success()) {
                UIStack::Instance().Open<UIRewardWindow>(reply, MetaModel, std::move(saved));
                // The pack may have become an owned unique item; the rebuilt list then leaves it
                // out and gives a paid pack its place back.
                RefreshRequested.Emit();
            }
            break;
        }
        case Chest:
            co_await BuyChest(item);
            break;
        case AdvertGold: {
            // The advert card has already marked the use by now, so a skipped advert uses it up as
            // well.
            const MetaUniversalResponse reply = co_await Watch();
            TellNotThrough(reply, "advert_reward_not_through");
            if (reply.Success()) UIStack::Instance().Open<UIRewardWindow>(reply.reward, MetaModel);
            break;
        }
        case AdvertChest: {
            // Read before HandleState, because the message below depends on what the player
            // pressed, and the state may be different once the reply is in.
            const auto state = AdvertChestModel->GetChestState();
            const MetaUniversalResponse reply = co_await AdvertChestModel->HandleState(state);
            // Tested first, so that a chest already taken gets its own message and not the general
            // one.
            if (IsTakenAlready(reply)) {
                TellTakeFailed(reply);
            } else {
                TellNotThrough(reply, state == UIChestWidgetModel::State::Watchable ? "advert_reward_not_through"
                                                                                    : "error_server_unavailable");
            }
            if (reply.Success()) {
                UIStack::Instance().Open<UIChestRewardWindow>(reply.reward, MetaModel);
                PelmoSystem::Instance().SendEvent(PelmoEvent::ChestOpened, -1);
            }
            break;
        }
        default: {
            UIRewardWindowModel::SavedValuesContainer saved(MetaModel);
            // Silver, suites and sales end here. A new category does too, and must then carry a
            // storeItem, which is dereferenced unchecked.
            const MetaRewardResponse reply = co_await bankSoftSystem.PurchaseSoftItem(*item.storeItem);
            TellNotThrough(reply, "bank_purchase_not_through");
            if (reply.Success()) UIStack::Instance().Open<UIRewardWindow>(reply, MetaModel, std::move(saved));
            break;
        }
    }
}

// A chest that was paid for and could not be opened is opened now, instead of selling another.
Task<> UIBankWindowModel::BuyChest(UIBankItemModel item) {
    if (const ChestModel* owned = FindUnopenedChest(item)) {
        // The instance id is copied into the parameter here, so the pointer is not needed once the
        // waiting begins.
        co_await OpenPaidChest(owned->InstanceId);
        co_return;
    }
    const MetaUniversalResponse bought = co_await bankSoftSystem.PurchaseSoftItemAdv(*item.storeItem);
    TellNotThrough(bought, "bank_purchase_not_through");
    // A purchase that succeeds without a chest in its reward ends here, as there is nothing to
    // open.
    if (!bought.Success() || !bought.reward.chest) co_return;
    co_await OpenPaidChest(bought.reward.chest->_id);
}

// The id is by value: RemoveChest below may destroy the chest whose id was passed in.
Task<> UIBankWindowModel::OpenPaidChest(std::string chestInstanceId) {
    const MetaUniversalResponse opened = co_await metaSystem.OpenChest(chestInstanceId);
    if (opened.Success()) {
        UIStack::Instance().Open<UIRewardWindow>(opened.reward, MetaModel);
    } else {
        // One whose opening went through while its reply was lost is gone; the card sells a new one again. Any
        // other stays the player's, and the card opens it at the next press.
        if (opened.code == NotOwnedCode) {
            MetaModel.ChestsModel.RemoveChest(chestInstanceId);
        } else {
            TellNotThrough(opened, "bank_chest_not_opened");
        }
        // After either failure the card has to be filled again: with the chest gone it sells, with
        // the chest still held it offers to open.
        RefreshRequested.Emit();
    }
}

Task<MetaUniversalResponse> UIBankWindowModel::Watch() {
    // BuyItem is already holding one of these when it calls this method, so they have to work
    // nested.
    const auto busy = Busy();
    const std::string viewId = AdvertSystem::GenerateViewId();
    // The reward is requested only after the advert reports success. Otherwise the caller gets an
    // error reply with code -1, which it handles like any other failed reply.
    if (!co_await advertSystem.ShowCommonAdvert(viewId, true)) {
        co_return SimpleUIUtils::GetErrorResponse<MetaUniversalResponse>("Advert was skipped.", -1);
    }
    co_return co_await advertSystem.GetCommonAdvertReward(
        GetContent<MetaSettingsContentDataCollection>().BankWindowAdvertItemId());
}

Task<> UIBankWindowModel::AdvanceAdvertTask() {
    const auto busy = Busy();
    // The window calls this each time it opens, so each opening advances the task by 1. The
    // outcome is not looked at, and a failure leaves the window as it is.
    co_await attributesSystem.AdvanceTask(AdvertTaskType, 1);
}

}  // namespace Tavrin::Ostra::Client
