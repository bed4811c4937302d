/*
 * Turns changes deep inside the arsenal into events on its streams. Init subscribes to the lists,
 * and a weapon, consumable or slot that joins later gets a subscription of its own, which reports
 * through Publish. All of them share one disposable group that Deinit empties.
 */
#include "client/meta_client/model/arsenal_model.h"

#include "client/core/content/content_system.h"
#include "client/meta_client/model/find_model.h"

namespace Tavrin::Ostra::Client {

const ConsumableContentDataDocument& ConsumableModel::Content() const {
    return GetContent<ConsumableContentDataCollection>().GetValue(ContentId);
}

void ArsenalModel::Init() {
    disposable += CurrentBagIndex.Subscribe([this] { ModelStream.Emit(this); });
    // Slots sit one level deeper, so a bag must join Bags before its slots are added for them to
    // be watched.
    disposable += Bags.Added.Subscribe([this](const auto& added) { WatchBag(*added.Item); });
    disposable += Weapons.Added.Subscribe([this](const auto& added) {
        disposable += added.Item->CurrentGradeStream.Subscribe([this] { Publish(WeaponsStream); });
    });
    disposable += Consumables.Added.Subscribe([this](const auto& added) {
        disposable += added.Item->Amount.Subscribe([this] { Publish(ConsumablesStream); });
    });
}

void ArsenalModel::Deinit() {
    // Goes first, so that the reset and the clearing below send nothing through the streams.
    disposable.Clear();
    CurrentBagIndex.Set(0);
    Consumables.Clear();
    Weapons.Clear();
    Bags.Clear();
}

BagModel& ArsenalModel::CurrentBag() const {
    // There is no range check here: CurrentBagIndex must name a bag in the list.
    return *Bags[CurrentBagIndex.Get()];
}

std::shared_ptr<WeaponModel> ArsenalModel::GetWeapon(const std::string& weaponContentId) const {
    return FindModel(Weapons, &WeaponModel::ContentId, weaponContentId);
}

std::shared_ptr<WeaponModel> ArsenalModel::GetWeaponInstance(const std::string& weaponInstanceId) const {
    return FindModel(Weapons, &WeaponModel::InstanceId, weaponInstanceId);
}

std::shared_ptr<ConsumableModel> ArsenalModel::GetConsumable(const std::string& contentId) {
    auto consumable = FindModel(Consumables, &ConsumableModel::ContentId, contentId);
    if (!consumable) {
        consumable = std::make_shared<ConsumableModel>();
        consumable->ContentId = contentId;
        // Joining the list attaches the amount subscription, so a later Amount.Set reaches
        // ConsumablesStream.
        Consumables.Add(consumable);
    }
    return consumable;
}

void ArsenalModel::WatchBag(BagModel& bag) {
    disposable += bag.Slots.Added.Subscribe([this](const auto& added) {
        disposable += added.Item->WeaponInstanceId.Subscribe([this] { Publish(BagsStream); });
    });
}

void ArsenalModel::Publish(Subject<const ArsenalModel*>& stream) {
    ModelStream.Emit(this);
    stream.Emit(this);
}

}  // namespace Tavrin::Ostra::Client
