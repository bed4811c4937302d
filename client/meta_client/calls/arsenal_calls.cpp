/*
 * Sends the user's changes to weapons, bags, skins and chests to the server. Apply waits for each
 * Post and brings the model up to date from a reply that succeeded. Where the caller needs only a
 * yes or no, Succeeded reduces the reply to a bool.
 */
#include "client/meta_client/calls/call_steps.h"

namespace Tavrin::Ostra::Client {

// True means that the server accepted the call. After a reset during the wait, Apply leaves the
// model alone and the result can still be true.
Task<bool> MetaSystem::UpgradeWeapon(const std::string& weaponIID) {
    return Succeeded(Apply(Post<MetaUpgradeWeaponResponse>(MetaApiUpgradeWeapon, MetaUpgradeWeaponRequest{weaponIID})));
}

Task<bool> MetaSystem::SpeedUpWeapon(const std::string& weaponIID) {
    return Succeeded(Apply(Post<MetaUniversalResponse>(MetaApiSpeedUpWeapon, MetaSpeedUpWeaponRequest{weaponIID})));
}

Task<bool> MetaSystem::SetCurrentBag(int currentBagIndex) {
    return Succeeded(
        Apply(Post<MetaSetCurrentBagResponse>(MetaApiSetCurrentBag, MetaSetCurrentBagRequest{currentBagIndex})));
}

Task<bool> MetaSystem::SetWeaponSlot(int bagIndex, int slotIndex, const std::string& weaponInstanceId) {
    return Succeeded(Apply(Post<MetaSetWeaponSlotResponse>(
        MetaApiSetWeaponSlot, MetaSetWeaponSlotRequest{bagIndex, slotIndex, weaponInstanceId})));
}

Task<bool> MetaSystem::EquipWeapon(const std::string& weaponContentId) {
    return Succeeded(Apply(Post<MetaUniversalResponse>(MetaApiEquipWeapon, MetaEquipWeaponRequest{weaponContentId})));
}

Task<bool> MetaSystem::SetServerTimer(const std::string& timerId) {
    return Succeeded(
        Apply(Post<MetaSetServerTimerResponse>(MetaApiSetServerTimer, MetaSetServerTimerRequest{timerId})));
}

// The whole reply goes back to the caller here, so its error can be read as well as its success.
Task<MetaUniversalResponse> MetaSystem::SetWeaponSkin(const std::string& weaponContentId,
                                                      const std::string& weaponSkinContentId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiSetWeaponSkin,
                                             MetaSetWeaponSkinRequest{weaponContentId, weaponSkinContentId}));
}

// The colours travel with the items in one request, so a single reply settles both.
Task<MetaUniversalResponse> MetaSystem::UpdateCustomizationActiveItems(
    const std::vector<std::string>& activeItems, const OrderedMap<std::string, int>& colorIndices) {
    return Apply(Post<MetaUniversalResponse>(MetaApiUpdateCustomizationActiveItems,
                                             MetaUpdateCustomizationActiveItemsRequest{activeItems, colorIndices}));
}

Task<MetaUniversalResponse> MetaSystem::OpenChest(const std::string& chestIID) {
    return Apply(Post<MetaUniversalResponse>(MetaApiOpenChest, MetaOpenChestRequest{chestIID}));
}

// Take and not Apply: if the chest turns out to be taken already, the model catches up with the
// server before the caller gets the reply.
Task<MetaUniversalResponse> MetaSystem::OpenDailyChest() {
    return Take(Post<MetaUniversalResponse>(MetaApiOpenDailyChest, MetaOpenDailyChestRequest{}));
}

Task<MetaUniversalResponse> MetaSystem::RentWeapon(const std::string& weaponContentId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiRentWeapon, MetaRentWeaponRequest{weaponContentId}));
}

}  // namespace Tavrin::Ostra::Client
