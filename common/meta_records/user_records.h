// The user's state as the meta server sends it: whole, as a change set, and as a reward to show.
// Times are Unix milliseconds on the server's clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/content/content_enums.h"
#include "common/meta_records/meta_response_base.h"
#include "engine/data/ordered_map.h"

namespace Tavrin::Ostra::Client {

using MoneyMap = OrderedMap<MoneyType, int>;

// These records hold the user's state in three strengths. MetaModelResponse is the whole state,
// UserUpdate the parts that one action changed, and UserReward what that action gave, for display
// only. MetaUniversalResponse brings an update and a reward together, while MetaRewardResponse
// brings new totals without such a pair. The later records reuse the types nested in
// MetaModelResponse, so a change to one of those reaches several replies. Each record names its
// members again in its field list, and a reply names its base there first.
struct MetaModelRequest {
    RECORD_FIELDS()
};

// The whole state, against which a UserUpdate is read. Plain members exist even when nothing
// filled them and then hold the defaults given here, so only the optional ones can say that there
// is no value.
struct MetaModelResponse : MetaResponseBase {
    struct Consumable {
        std::string contentId;
        int amount = 0;  // The count held; in a reward, the count granted.
        RECORD_FIELDS(contentId, amount)
    };
    struct DailyChest {
        int useCounter = 0;
        std::int64_t useTimer = 0;
        RECORD_FIELDS(useCounter, useTimer)
    };
    // Chests are separate entries, each with its own _id, unlike consumables, which are one
    // contentId with a count.
    struct Chest {
        std::string _id;
        std::string contentId;
        RECORD_FIELDS(_id, contentId)
    };
    struct OutfitColor {
        std::string contentId;
        int colorIndex = 0;
        RECORD_FIELDS(contentId, colorIndex)
    };
    struct Contract {
        std::string _id;
        std::string contentId;
        std::int64_t startTime = 0;
        std::vector<int> indices;  // Of the rewards already taken.
        RECORD_FIELDS(_id, contentId, startTime, indices)
    };
    // The end is a moment, not a duration, so the time left is endTime minus the server's present
    // time, not the device's.
    struct SimpleBooster {
        std::string contentId;
        std::int64_t endTime = 0;
        RECORD_FIELDS(contentId, endTime)
    };
    struct Weapon {
        std::string _id;
        std::string contentId;
        int currentGrade = 0;
        std::int64_t upgradeTimer = 0;
        std::string currentSkinId;
        std::vector<std::string> availableSkins;
        RECORD_FIELDS(_id, contentId, currentGrade, upgradeTimer, currentSkinId, availableSkins)
    };
    struct Slot {
        WeaponSlotType slotType = WeaponSlotType::None;
        std::string weaponId;
        RECORD_FIELDS(slotType, weaponId)
    };
    struct Bag {
        std::vector<Slot> slots;
        RECORD_FIELDS(slots)
    };
    struct Arsenal {
        // The index starts at 0 even while bags is empty, so compare it with the size of bags
        // before using it.
        int currentBagIndex = 0;
        std::vector<Bag> bags;
        std::vector<Weapon> weapons;
        std::vector<Consumable> consumables;
        std::vector<std::string> equippedWeapons;  // Content ids.
        RECORD_FIELDS(currentBagIndex, bags, weapons, consumables, equippedWeapons)
    };
    struct Statistics {
        int kills = 0;
        int deaths = 0;
        int victories = 0;
        int defeats = 0;
        OrderedMap<std::string, int> events;
        float rating = 0;
        int consecutiveVictories = 0;  // The finished victories since the last battle that was not one.
        RECORD_FIELDS(kills, deaths, victories, defeats, events, rating, consecutiveVictories)
    };
    struct Rent {
        std::string weaponContentId;
        std::string currentWeaponContentId;  // Equipped again when the rent ends.
        int rentIndex = 0;
        std::int64_t rentTime = 0;  // The end of the cool-down.
        RECORD_FIELDS(weaponContentId, currentWeaponContentId, rentIndex, rentTime)
    };
    struct League {
        std::string contentId;
        int stageIndex = 0;
        int points = 0;
        RECORD_FIELDS(contentId, stageIndex, points)
    };
    // The three fields of League, with a player's nickname, level and index beside them, so that
    // an entry can be read without that player's model.
    struct RatingLeague {
        std::string contentId;
        int stageIndex = 0;
        std::string nickname;
        int points = 0;
        int level = 0;
        int userIndex = 0;
        RECORD_FIELDS(contentId, stageIndex, nickname, points, level, userIndex)
    };
    struct Friend {
        int index = 0;
        RECORD_FIELDS(index)
    };
    // The same type serves both directions. No field tells them apart, only the list that holds
    // the request, so keep the direction when copying one out.
    struct FriendRequest {
        int index = 0;
        std::int64_t time = 0;
        std::string nickname;
        RECORD_FIELDS(index, time, nickname)
    };
    // Each of these four members has its own optional counterpart in UserUpdate, so one can be
    // replaced while the other three stay.
    struct Customization {
        std::vector<std::string> activeitems;
        std::vector<std::string> availableitems;
        OrderedMap<std::string, int> colorindices;
        std::vector<OutfitColor> availableOutfitColors;
        RECORD_FIELDS(activeitems, availableitems, colorindices, availableOutfitColors)
    };
    // An update carries only new indices for this, in individualMarathonIndices, so startTime must
    // be kept when they are replaced.
    struct IndividualMarathon {
        std::int64_t startTime = 0;
        std::vector<int> indices;
        RECORD_FIELDS(startTime, indices)
    };

    std::string _id;
    std::string nickname;
    int index = 0;
    int singlePlayerPoints = 0;
    std::int64_t creationTime = 0;
    int experience = 0;
    int level = 0;
    // UserUpdate has no member for friends or for requests, so applying one leaves these three
    // lists as they were. The push channel has its own records for such changes.
    std::vector<Friend> friends;
    std::vector<FriendRequest> incomingFriendRequests;
    std::vector<FriendRequest> outgoingFriendRequests;
    MoneyMap money;
    OrderedMap<std::string, std::string> attributes;
    std::vector<Chest> chests;
    // Empty when the user has no contract. UserUpdate brings only the indices of the current one,
    // so there must be a contract here to receive them.
    std::optional<Contract> currentContract;
    std::optional<SimpleBooster> simpleBooster;
    std::vector<std::string> uniqueStoreItems;
    Arsenal arsenal;
    std::optional<DailyChest> dailyChest;
    Customization customization;
    IndividualMarathon individualMarathon;
    Statistics statistics;
    // A list here, whereas a UserUpdate brings at most one entry. That entry does not stand for
    // the whole list.
    std::vector<Rent> rent;
    League league;
    std::string facebook;
    std::string google;
    bool rated = false;
    bool retentionWiseRewarded = false;
    // Neither UserUpdate nor MetaRewardResponse has a member for the timers and counters, so those
    // replies leave them untouched.
    OrderedMap<std::string, std::int64_t> serverTimers;
    OrderedMap<std::string, int> serverCounters;
    std::string ipInfo;  // An IpInfo, as JSON text.
    DERIVED_RECORD_FIELDS(MetaResponseBase, _id, nickname, index, singlePlayerPoints, creationTime, experience, level,
                          friends, incomingFriendRequests, outgoingFriendRequests, money, attributes, chests,
                          currentContract, simpleBooster, uniqueStoreItems, arsenal, dailyChest, customization,
                          individualMarathon, statistics, rent, league, facebook, google, rated, retentionWiseRewarded,
                          serverTimers, serverCounters, ipInfo)
};

// The model carries this as text inside its own JSON, so ipInfo needs a second parse before these
// fields can be read.
struct IpInfo {
    std::string country;
    std::string city;
    RECORD_FIELDS(country, city)
};

// What one action changed. Absent members leave the model as it is; lists and maps that are present are complete.
struct UserUpdate {
    // Marks a number that the reply did not name. It is -1 because 0 can be a real level or
    // experience. After a reply that names only money, level is still -1 and must not be copied
    // into the model.
    static constexpr int Unchanged = -1;

    struct WeaponSkin {
        std::string weaponContentId;
        std::string weaponSkinId;
        RECORD_FIELDS(weaponContentId, weaponSkinId)
    };
    struct WeaponSkins {
        std::string weaponContentId;
        std::vector<std::string> availableSkins;
        RECORD_FIELDS(weaponContentId, availableSkins)
    };

    // This map is merged, not swapped in whole. If it names only Gold with 250, Gold becomes 250
    // and the other currencies keep their balances; an empty map changes nothing.
    MoneyMap money;  // The new balance of each currency named.
    std::optional<WeaponSkin> currentWeaponSkin;
    // Each entry holds the full skin list of one weapon, and weapons without an entry keep theirs.
    // An empty vector therefore means no change.
    std::vector<WeaponSkins> weaponSkins;
    // Optional around a vector keeps two cases apart: no value leaves the active items alone,
    // while an empty list that is present leaves the user with none. The optional lists and maps
    // below work the same way.
    std::optional<std::vector<std::string>> customizationActiveItems;
    std::optional<std::vector<std::string>> customizationAvailableItems;
    std::optional<std::vector<MetaModelResponse::OutfitColor>> availableOutfitColors;
    std::optional<std::vector<int>> individualMarathonIndices;
    std::optional<std::vector<int>> currentContractIndices;
    std::optional<OrderedMap<std::string, int>> colorindices;
    std::optional<MetaModelResponse::Weapon> weapon;
    std::optional<MetaModelResponse::Consumable> consumable;
    std::optional<MetaModelResponse::Chest> chest;
    std::string removedChestId;
    int level = Unchanged;
    // The model holds this as a bool, but here it is an int so that Unchanged fits too. Compare it
    // with Unchanged before converting, since -1 as a bool is true.
    int retentionWiseRewarded = Unchanged;  // 1 once taken.
    std::optional<MetaModelResponse::DailyChest> dailyChest;
    std::optional<OrderedMap<std::string, std::string>> attributes;
    // Kept apart from weapon, so one reply can carry both.
    std::optional<MetaModelResponse::Weapon> speedUppedWeapon;
    int experience = Unchanged;
    std::optional<MetaModelResponse::Rent> rent;
    std::optional<std::vector<std::string>> equippedWeapons;
    std::optional<MetaModelResponse::SimpleBooster> simpleBooster;
    RECORD_FIELDS(money, currentWeaponSkin, weaponSkins, customizationActiveItems, customizationAvailableItems,
                  availableOutfitColors, individualMarathonIndices, currentContractIndices, colorindices, weapon,
                  consumable, chest, removedChestId, level, retentionWiseRewarded, dailyChest, attributes,
                  speedUppedWeapon, experience, rent, equippedWeapons, simpleBooster)
};

// What one action granted. It is only shown, never applied.
struct UserReward {
    // Amounts gained, not balances. If the update says 250 Gold and the reward says 50, the user
    // has 250, and adding the reward would wrongly give 300.
    MoneyMap money;
    std::vector<UserUpdate::WeaponSkin> newWeaponSkin;
    std::string customizationAvailableItem;
    std::optional<MetaModelResponse::OutfitColor> availableOutfitColor;
    std::optional<MetaModelResponse::Weapon> weapon;
    std::optional<MetaModelResponse::Consumable> consumable;
    std::optional<MetaModelResponse::Chest> chest;
    // Starts at 0 and not at Unchanged, because it is an amount granted and nothing granted is
    // simply 0.
    int experience = 0;
    std::optional<MetaModelResponse::SimpleBooster> simpleBooster;
    RECORD_FIELDS(money, newWeaponSkin, customizationAvailableItem, availableOutfitColor, weapon, consumable, chest,
                  experience, simpleBooster)
};

// Apply update to the model and use reward only for display. Both are always present as objects,
// so test their members to learn whether anything changed or was granted.
struct MetaUniversalResponse : MetaResponseBase {
    UserUpdate update;
    UserReward reward;
    DERIVED_RECORD_FIELDS(MetaResponseBase, update, reward)
};

// A reward given directly: money, experience and consumables are the new totals.
struct MetaRewardResponse : MetaResponseBase {
    struct MarathonRewardAdditionalInfo {
        std::string marathonCID;
        int rewardIndex = 0;
        RECORD_FIELDS(marathonCID, rewardIndex)
    };

    // Unlike the money of UserReward, these are balances to store, so they replace the old values
    // and are not added to them.
    MoneyMap money;
    int experience = UserUpdate::Unchanged;  // 0 also leaves it unchanged.
    // Without an optional around them, an empty list and one that was not sent look the same here,
    // so emptiness cannot be read as an order to clear.
    std::vector<MetaModelResponse::Weapon> weapons;
    std::vector<MetaModelResponse::Consumable> consumables;
    std::optional<MetaModelResponse::Contract> contract;
    std::optional<MetaModelResponse::SimpleBooster> simpleBooster;
    std::vector<std::string> uniqueStoreItems;
    std::optional<MarathonRewardAdditionalInfo> marathonRewardAdditionalInfo;
    DERIVED_RECORD_FIELDS(MetaResponseBase, money, experience, weapons, consumables, contract, simpleBooster,
                          uniqueStoreItems, marathonRewardAdditionalInfo)
};

}  // namespace Tavrin::Ostra::Client
