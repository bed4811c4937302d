// The user's weapons, bags, consumables and rents.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/meta_client/model/weapon_model.h"
#include "common/content/store_content.h"
#include "engine/reactive/observable_list.h"

namespace Tavrin::Ostra::Client {

struct SlotModel {
    WeaponSlotType SlotType = WeaponSlotType::None;
    ObservableValue<std::string> WeaponInstanceId;

    bool IsEmpty() const { return WeaponInstanceId.Get().empty(); }
};

struct BagModel {
    ObservableList<std::shared_ptr<SlotModel>> Slots;
};

struct ConsumableModel {
    std::string ContentId;
    ObservableValue<int> Amount;

    const ConsumableContentDataDocument& Content() const;
};

struct RentModel {
    explicit RentModel(std::string weaponContentId) : WeaponContentId(std::move(weaponContentId)) {}

    const std::string WeaponContentId;
    ObservableValue<int> RentIndex;
    // The weapon can be rented again after this server time.
    ObservableValue<std::int64_t> RentTime;
};

class ArsenalModel {
public:
    ObservableValue<int> CurrentBagIndex;
    ObservableList<std::shared_ptr<BagModel>> Bags;
    ObservableList<std::shared_ptr<WeaponModel>> Weapons;
    ObservableList<std::shared_ptr<ConsumableModel>> Consumables;
    ObservableList<std::string> EquippedWeapons;  // Content ids.

    // Whatever the other three report, and a change of the current bag.
    Subject<const ArsenalModel*> ModelStream;
    Subject<const ArsenalModel*> BagsStream;
    Subject<const ArsenalModel*> WeaponsStream;
    Subject<const ArsenalModel*> ConsumablesStream;

    void Init();
    void Deinit();

    BagModel& CurrentBag() const;
    // Null when the user does not hold it.
    std::shared_ptr<WeaponModel> GetWeapon(const std::string& weaponContentId) const;
    std::shared_ptr<WeaponModel> GetWeaponInstance(const std::string& weaponInstanceId) const;
    // One that the user never had is added with an amount of 0.
    std::shared_ptr<ConsumableModel> GetConsumable(const std::string& contentId);

private:
    void WatchBag(BagModel& bag);
    void Publish(Subject<const ArsenalModel*>& stream);

    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
