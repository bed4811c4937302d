// Equipping, renting, upgrading and dressing.
#include <cmath>
#include <set>

#include "common/meta_records/arsenal_records.h"
#include "local_server/meta/holdings.h"
#include "local_server/meta/ledger.h"
#include "local_server/meta/progress.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using Weapon = MetaModelResponse::Weapon;

// Money spent on a rented weapon would be lost with it.
Weapon& OwnedInstance(const UserCall& call, const std::string& instanceId) {
    // The instance is found by its own id, but rentals are listed by content id, so both are
    // needed here. The reference points into the player's model, and callers change the weapon
    // through it.
    Weapon* weapon = FindBy(call.Model.arsenal.weapons, instanceId, &Weapon::_id);
    Require(weapon && !Contains(call.User.rentedWeapons, weapon->contentId), "The weapon is not owned");
    return *weapon;
}

const std::vector<GradeContentData>& GradesOf(const Call& call, const Weapon& weapon) {
    return call.Content.Get<WeaponContentDataCollection>().GetValue(weapon.contentId).grades;
}

MetaUpgradeWeaponResponse UpgradeWeapon(const UserCall& call, const MetaUpgradeWeaponRequest& request) {
    Weapon& weapon = OwnedInstance(call, request.weaponId);
    // The timer holds the moment at which the upgrade ends, so a finished upgrade needs no step of
    // its own: the time simply passes it.
    Require(call.Now >= weapon.upgradeTimer, "The weapon is being upgraded");
    Require(HasIndex(GradesOf(call, weapon), weapon.currentGrade + 1), "The weapon is at its top grade");

    // Prices and time are those of the grade being reached: from grade 2, the third index is
    // charged and `currentGrade` is 3 at once, while the timer still runs. The check above keeps
    // the index within the list.
    const GradeContentData& grade = GradesOf(call, weapon)[++weapon.currentGrade];
    Ledger ledger(call);
    ledger.Pay(grade.prices);
    weapon.upgradeTimer = call.Now + grade.upgradeTime;
    CountTowardTasks(call, "upgrade", 1);
    return {{}, weapon.currentGrade, ledger.Direct.money, weapon._id, weapon.upgradeTimer};
}

MetaUniversalResponse SpeedUpWeapon(const UserCall& call, const MetaSpeedUpWeaponRequest& request) {
    Weapon& weapon = OwnedInstance(call, request.weaponId);
    Require(call.Now < weapon.upgradeTimer, "The weapon is not being upgraded");

    // In the client's own arithmetic, so that the price is never above the one it showed.
    const GradeContentData& grade = GradesOf(call, weapon).at(weapon.currentGrade);
    // UpgradeWeapon has already raised `currentGrade`, so this is the grade in progress and its
    // full time. The share is capped at 1, so the price never passes the full one.
    const float shareLeft =
        std::min(1.0F, static_cast<float>(weapon.upgradeTimer - call.Now) / static_cast<float>(grade.upgradeTime));
    Prices prices = grade.speedUpPrices;
    // With 30 of 120 units of time left the share is 0.25, and a price of 10 becomes 2.5, which
    // the default rounding to even makes 2. Near the end a price can round down to 0.
    for (auto& [type, price] : prices) price = static_cast<int>(std::nearbyint(shareLeft * static_cast<float>(price)));

    Ledger ledger(call);
    ledger.Pay(prices);
    // Zero reads as a finished upgrade in the checks here and in UpgradeWeapon. It is set before
    // the weapon goes into the reply, so that the client sees the finished state.
    weapon.upgradeTimer = 0;
    ledger.Universal.update.speedUppedWeapon = weapon;
    return ledger.Universal;
}

MetaSetCurrentBagResponse SetCurrentBag(const UserCall& call, const MetaSetCurrentBagRequest& request) {
    Require(HasIndex(call.Model.arsenal.bags, request.currentBagIndex), "There is no such bag", Status::BadRequest);
    call.Model.arsenal.currentBagIndex = request.currentBagIndex;
    return {{}, request.currentBagIndex};
}

MetaSetWeaponSlotResponse SetWeaponSlot(const UserCall& call, const MetaSetWeaponSlotRequest& request) {
    auto& bags = call.Model.arsenal.bags;
    // The bag's index is tested first, since the second test already reads that bag.
    Require(HasIndex(bags, request.bagIndex) && HasIndex(bags[request.bagIndex].slots, request.slotIndex),
            "There is no such slot", Status::BadRequest);
    MetaModelResponse::Slot& slot = bags[request.bagIndex].slots[request.slotIndex];
    // OwnedInstance refuses a rented weapon, so a rental cannot be put into a bag's slot by this
    // route. The fit is judged by content id, while the slot keeps the instance id.
    Require(FitsSlot(call, slot.slotType, OwnedInstance(call, request.weaponId).contentId),
            "The weapon does not fit the slot");
    slot.weaponId = request.weaponId;
    return {{}, request.bagIndex, request.slotIndex, request.weaponId};
}

MetaUniversalResponse EquipWeapon(const UserCall& call, const MetaEquipWeaponRequest& request) {
    Require(HeldWeapon(call, request.weaponContentId) != nullptr, "The weapon is not owned");
    EquipFirst(call, request.weaponContentId);
    MetaUniversalResponse reply;
    reply.update.equippedWeapons = call.Model.arsenal.equippedWeapons;
    return reply;
}

// For an advert, until the end of the next battle that is fought through.
MetaUniversalResponse RentWeapon(const UserCall& call, const MetaRentWeaponRequest& request) {
    const auto& content = call.Named<WeaponContentDataCollection>(request.weaponContentId);
    RequireUnlocked(call, content);
    // A range over the order of the enum: a type inserted between these two becomes rentable
    // without a change here.
    Require(content.weaponType >= WeaponType::LightMelee && content.weaponType <= WeaponType::AR,
            "The weapon is not for rent");
    Require(!HeldWeapon(call, content._id), "The weapon is owned already");

    auto* earlier = FindBy(call.Model.rent, content._id, &MetaModelResponse::Rent::weaponContentId);
    // A first rental adds its record here. `rent` refers into the vector, so nothing may be added
    // to that vector until its last use below.
    MetaModelResponse::Rent& rent = earlier ? *earlier : call.Model.rent.emplace_back(content._id);
    // Despite its name, `rentTime` is when the cooldown ends: a rental at 1000 with a cooldown of
    // 300 stores 1300, and the next is taken from 1301 on.
    Require(rent.rentTime < call.Now, "The weapon was rented too recently");
    // Comes after the checks above, so that a rental they refuse spends no advert.
    SpendAdvert(call);

    MetaUniversalResponse reply;
    reply.update.weapon = reply.reward.weapon = AddWeapon(call, content._id);
    // This list is what makes OwnedInstance refuse to upgrade the weapon or speed it up.
    call.User.rentedWeapons.push_back(content._id);
    // The old `rentIndex` is read before the assignment replaces the record, so the count goes on
    // from one rental to the next.
    rent = {content._id, EquipFirst(call, content._id), rent.rentIndex + 1,
            call.Now + call.Content.Rules().rentCooldown};
    reply.update.rent = rent;
    reply.update.equippedWeapons = call.Model.arsenal.equippedWeapons;
    return reply;
}

MetaUniversalResponse SetWeaponSkin(const UserCall& call, const MetaSetWeaponSkinRequest& request) {
    Weapon* weapon = HeldWeapon(call, request.weaponContentId);
    const std::string& skin = request.weaponSkinContentId;
    Require(weapon != nullptr, "The skin is not owned");
    MetaUniversalResponse reply;
    // A weapon that was had before it came with its standard skin may still go back to it.
    if (!skin.empty() && skin == StandardSkin(call, weapon->contentId) && !Contains(weapon->availableSkins, skin)) {
        weapon->availableSkins.push_back(skin);
        reply.update.weaponSkins.push_back({weapon->contentId, weapon->availableSkins});
    }
    // Comes after the standard skin may have been added, or that skin would be refused. An empty
    // id passes and is stored as the current skin.
    Require(skin.empty() || Contains(weapon->availableSkins, skin), "The skin is not owned");
    weapon->currentSkinId = skin;
    reply.update.currentWeaponSkin = {weapon->contentId, skin};
    return reply;
}

void RequireWearable(const UserCall& call, const std::vector<std::string>& items) {
    std::set<CustomizationType> worn;
    for (const std::string& id : items) {
        Require(Contains(call.Model.customization.availableitems, id), "An item is not owned");
        const auto& item = call.Named<CustomizationItemContentDataCollection>(id);
        // The insert fails when an earlier item of the list has the same type, so each type is
        // worn once at most.
        Require(worn.insert(item.type).second, "Two items are of one kind");
        // What an item needs is looked for among the items to be worn: owning it is not enough.
        for (const std::string& needed : item.dependencies) Require(Contains(items, needed), "An item needs another");
    }
    // An empty list passes the loop and is refused here.
    Require(worn.contains(CustomizationType::Outfit) && worn.contains(CustomizationType::Skin),
            "A soldier needs an outfit and a head");
}

// A helmet or a pack is dyed with the outfit that it hangs on, so a colour bought for the outfit is theirs too.
bool WearsOwnedColor(const UserCall& call, const std::string& itemId, int colorIndex) {
    if (OwnsColor(call, itemId, colorIndex)) return true;
    const auto* carriers = call.Content.Get<CustomizationItemContentDataCollection>().GetTotalDependencies(itemId);
    // One carrier with this colour index owned is enough, and the carrier need not be worn.
    // Without carriers the answer is no.
    return carriers && std::ranges::any_of(
                           *carriers, [&](const std::string& carrier) { return OwnsColor(call, carrier, colorIndex); });
}

MetaUniversalResponse UpdateOutfit(const UserCall& call, const MetaUpdateCustomizationActiveItemsRequest& request) {
    // Checked as a whole before the wardrobe changes, so a refused set leaves the active items as
    // they were.
    RequireWearable(call, request.activeItems);
    MetaModelResponse::Customization& wardrobe = call.Model.customization;
    wardrobe.activeitems = request.activeItems;
    for (const auto& [id, color] : request.colorindices) {
        // The client also sends the colours of items that were only tried on.
        if (!Contains(wardrobe.availableitems, id)) continue;
        Require(WearsOwnedColor(call, id, color), "A colour is not owned");
        // Only the ids sent are overwritten, so other items keep their colours. An item that is
        // owned but not worn has its colour saved too.
        wardrobe.colorindices[id] = color;
    }
    MetaUniversalResponse reply;
    reply.update.customizationActiveItems = wardrobe.activeitems;
    reply.update.colorindices = wardrobe.colorindices;
    return reply;
}

}  // namespace

// The handlers are local to this unit, so a new one can be reached only once it is bound to its
// request here.
void AddArsenalRoutes(Routes& routes) {
    routes.Add(MetaApiUpgradeWeapon, UpgradeWeapon);
    routes.Add(MetaApiSpeedUpWeapon, SpeedUpWeapon);
    routes.Add(MetaApiSetCurrentBag, SetCurrentBag);
    routes.Add(MetaApiSetWeaponSlot, SetWeaponSlot);
    routes.Add(MetaApiEquipWeapon, EquipWeapon);
    routes.Add(MetaApiRentWeapon, RentWeapon);
    routes.Add(MetaApiSetWeaponSkin, SetWeaponSkin);
    routes.Add(MetaApiUpdateCustomizationActiveItems, UpdateOutfit);
}

}  // namespace Tavrin::Ostra::LocalServer
