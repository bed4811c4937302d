// Requests and replies for purchases, offers, boosters and adverts.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

// A purchase names itself, so that the server charges a repeated request once.
struct MetaPurchaseItemRequest {
    std::string storeItemId;
    std::optional<std::string> purchaseId;
    RECORD_FIELDS(storeItemId, purchaseId)
};
struct MetaSoftPurchaseRequest {
    std::string storeItemId;
    std::optional<std::string> purchaseId;
    RECORD_FIELDS(storeItemId, purchaseId)
};
struct MetaBattleSoftPurchaseRequest {
    std::string battleStoreItemId;
    std::string battleSeasonId;
    RECORD_FIELDS(battleStoreItemId, battleSeasonId)
};
struct MetaCheckHardPurchaseRequest {
    RECORD_FIELDS()
};

struct MetaBattlePurchaseRequest {
    std::string storeItemId;
    RECORD_FIELDS(storeItemId)
};
struct MetaBattlePurchaseResponse : MetaResponseBase {
    struct Consumable {
        std::string contentId;
        int amount = 0;  // Granted, not held.
        RECORD_FIELDS(contentId, amount)
    };
    struct Reward {
        Consumable consumable;
        RECORD_FIELDS(consumable)
    };
    struct Update {
        MoneyMap money;
        RECORD_FIELDS(money)
    };

    Reward reward;
    Update update;
    DERIVED_RECORD_FIELDS(MetaResponseBase, reward, update)

    int GrenadeDelta() const { return GetConsumableCount(reward, ConsumableType::Grenade); }
    int MedkitDelta() const { return GetConsumableCount(reward, ConsumableType::Medkit); }
    int GoldAmount() const { return GetGoldAmount(update); }

    static int GetConsumableCount(const Reward& reward, ConsumableType type);
    static int GetGoldAmount(const Update& update) { return update.money.ValueOr(MoneyType::Gold, 0); }
};

struct MetaCustomOfferListRequest {
    RECORD_FIELDS()
};
struct MetaCustomOfferListResponse : MetaResponseBase {
    struct CustomOffer {
        std::string offerId;
        bool isBought = false;
        std::int64_t resetTime = 0;
        RECORD_FIELDS(offerId, isBought, resetTime)
    };

    std::vector<CustomOffer> offers;
    DERIVED_RECORD_FIELDS(MetaResponseBase, offers)
};
struct MetaTakeCustomOfferRewardRequest {
    std::string customOfferId;
    RECORD_FIELDS(customOfferId)
};

struct MetaCheckDelayedBoosterRequest {
    RECORD_FIELDS()
};
struct MetaCheckDelayedBoosterResponse : MetaResponseBase {
    bool status = false;
    OrderedMap<std::string, int> rewards;  // "experience" and "silver".
    DERIVED_RECORD_FIELDS(MetaResponseBase, status, rewards)
};
struct MetaConfirmDelayedBoosterRequest {
    bool accepted = false;
    std::string boosterId;
    RECORD_FIELDS(accepted, boosterId)
};

struct MetaCheckAdvertRequest {
    std::string viewId;
    RECORD_FIELDS(viewId)
};
struct MetaGetAdvertRewardRequest {
    std::string advertItemId;
    RECORD_FIELDS(advertItemId)
};

// What the store carries to the server with a payment.
struct DeveloperPayload {
    std::string userId;
    std::string bankItemId;
    bool ignoreServerLogic = false;
    RECORD_FIELDS(userId, bankItemId, ignoreServerLogic)
};

// What an advert network carries to the server with a view: view id, user id and advert kind, then the advert item and
// whether the server grants nothing by itself, or the marathon and the index of its reward.
struct CommonPayload {
    std::string vi;
    std::string uid;
    std::string at = "Common";
    std::string aid;
    bool ig = false;
    RECORD_FIELDS(vi, uid, at, aid, ig)
};
struct BattlePayload {
    std::string vi;
    std::string uid;
    std::string at = "Battle";
    RECORD_FIELDS(vi, uid, at)
};
struct MarathonPayload {
    std::string vi;
    std::string uid;
    std::string at = "Marathon";
    std::string ml;
    int mi = 0;
    RECORD_FIELDS(vi, uid, at, ml, mi)
};

}  // namespace Tavrin::Ostra::Client
