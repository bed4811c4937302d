// Requests and replies for weapons, outfits, chests and server timers. A weaponId is an instance id.
#pragma once

#include <string>
#include <vector>

#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

// Describes the calls on the player's arsenal and timers, in the same pairs of request and reply.
// Weapons are addressed in two ways: upgrades and bag slots take the id of one instance, while
// equipping, renting and skins take a content id. Both are strings, so the compiler does not catch
// one passed for the other.
struct MetaUpgradeWeaponRequest {
    std::string weaponId;
    RECORD_FIELDS(weaponId)
};
struct MetaUpgradeWeaponResponse : MetaResponseBase {
    int currentGrade = 0;
    MoneyMap money;
    std::string weaponInstanceId;
    std::int64_t upgradeTimer = 0;
    DERIVED_RECORD_FIELDS(MetaResponseBase, currentGrade, money, weaponInstanceId, upgradeTimer)
};

struct MetaSpeedUpWeaponRequest {
    std::string weaponId;
    RECORD_FIELDS(weaponId)
};

struct MetaSetCurrentBagRequest {
    int currentBagIndex = 0;
    RECORD_FIELDS(currentBagIndex)
};
struct MetaSetCurrentBagResponse : MetaResponseBase {
    // In a reply from GetErrorResponse this is 0, which reads like a real bag, so check Success()
    // first.
    int currentBagIndex = 0;
    DERIVED_RECORD_FIELDS(MetaResponseBase, currentBagIndex)
};

struct MetaSetWeaponSlotRequest {
    int bagIndex = 0;
    int slotIndex = 0;
    std::string weaponId;
    RECORD_FIELDS(bagIndex, slotIndex, weaponId)
};
struct MetaSetWeaponSlotResponse : MetaResponseBase {
    int bagIndex = 0;
    int slotIndex = 0;
    std::string weaponId;
    DERIVED_RECORD_FIELDS(MetaResponseBase, bagIndex, slotIndex, weaponId)
};

struct MetaEquipWeaponRequest {
    std::string weaponContentId;
    RECORD_FIELDS(weaponContentId)
};
struct MetaRentWeaponRequest {
    std::string weaponContentId;
    RECORD_FIELDS(weaponContentId)
};
struct MetaSetWeaponSkinRequest {
    std::string weaponContentId;
    std::string weaponSkinContentId;
    RECORD_FIELDS(weaponContentId, weaponSkinContentId)
};

struct MetaUpdateCustomizationActiveItemsRequest {
    std::vector<std::string> activeItems;
    // The macro takes the member's spelling as the field's name, so a tidier spelling would change
    // the record.
    OrderedMap<std::string, int> colorindices;
    RECORD_FIELDS(activeItems, colorindices)
};

struct MetaOpenChestRequest {
    std::string chestIID;
    RECORD_FIELDS(chestIID)
};
// Nothing names a chest, so the server has to choose it.
struct MetaOpenDailyChestRequest {
    RECORD_FIELDS()
};

struct MetaSetServerTimerRequest {
    std::string timerId;
    RECORD_FIELDS(timerId)
};
struct MetaSetServerTimerResponse : MetaResponseBase {
    std::string timerId;
    std::int64_t fireTime = 0;
    int counter = 0;
    DERIVED_RECORD_FIELDS(MetaResponseBase, timerId, fireTime, counter)
};

}  // namespace Tavrin::Ostra::Client
