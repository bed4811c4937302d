/*
 * Writes the server's replies into MetaModel, mostly through observable values and lists, so that
 * subscribers hear of the changes. InitialUpdate fills an empty profile, and the UpdateModel
 * overloads, one for each type of reply, then change the parts that their reply carries.
 * CatchUpWithTaken brings a filled profile level with a full reply without appending what it
 * already holds. The helpers in the unnamed namespace are shared between these paths, so a change
 * to one of them can affect several replies. Init must run first, as it sets the model pointer
 * that they all use.
 */
#include "client/meta_client/model/meta_model_updater.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "client/core/content/content_system.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/meta_model.h"
#include "engine/data/json.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(MetaModelUpdater);

namespace {

using User = MetaModelResponse;

template <class Model>
bool HasIndex(const ObservableList<Model>& models, int index) {
    // With 2 items, indices 0 and 1 pass, while -1 and 2 do not; an empty list refuses every
    // index.
    return index >= 0 && index < models.Count();
}

void ApplyMoney(MetaModel& model, const MoneyMap& money) {
    // The server sends balances, not differences, so each one overwrites the old amount. A
    // currency that the reply leaves out keeps its balance.
    for (const auto& [type, balance] : money) model.Money.Set(type, balance);
}

void ApplyContract(MetaModel& model, const std::optional<User::Contract>& contract) {
    // An absent contract means no news, so the present one stays. When there is one, its id, start
    // time and indices are handed over together.
    if (contract) model.ContractModel.UpdateContract({contract->contentId, contract->startTime, contract->indices});
}

void ApplyBooster(MetaModel& model, const std::optional<User::SimpleBooster>& booster) {
    if (booster) model.BoostersModel.UpdateBooster(booster->contentId, booster->endTime);
}

void ApplyDailyChest(MetaModel& model, const std::optional<User::DailyChest>& chest) {
    if (chest) model.DailyChestModel.UpdateModel(chest->useCounter, chest->useTimer);
}

void ApplyStatistics(StatisticsModel& model, const User::Statistics& statistics) {
    model.Kills.Set(statistics.kills);
    model.Deaths.Set(statistics.deaths);
    model.Victories.Set(statistics.victories);
    model.Defeats.Set(statistics.defeats);
    model.ConsecutiveVictories.Set(statistics.consecutiveVictories);
    model.Rating.Set(statistics.rating);
    // Cleared first, because the loop only writes the names in the reply: an event missing from it
    // would otherwise keep its old count.
    model.Events.Clear();
    for (const auto& [name, count] : statistics.events) model.Events.Set(name, count);
}

void ApplyLeague(LeagueModel& model, const User::League& league) {
    model.ContentId.Set(league.contentId);
    model.StageIndex.Set(league.stageIndex);
    model.Points.Set(league.points);
}

void ApplyAccounts(SocialAccountModel& model, const std::string& facebook, const std::string& google) {
    model.Facebook.Set(facebook);
    model.Google.Set(google);
}

std::vector<CustomizationModel::OutfitColorModel> ConvertOutfitColors(const std::vector<User::OutfitColor>& colors) {
    std::vector<CustomizationModel::OutfitColorModel> converted;
    converted.reserve(colors.size());
    for (const User::OutfitColor& color : colors) converted.push_back({color.contentId, color.colorIndex});
    return converted;
}

// In one step, so that whoever shows the list rebuilds it once.
void ApplyEquipped(ArsenalModel& model, const std::vector<std::string>& contentIds) {
    model.EquippedWeapons.ReplaceAll(contentIds);
}

// Covers only what can change during a weapon's life. The two ids are left to FillWeapon, so this
// also serves a weapon that is already in the arsenal.
void ApplyWeaponState(WeaponModel& model, const User::Weapon& weapon) {
    model.UpgradeTimer.Set(weapon.upgradeTimer);
    model.CurrentSkinId = weapon.currentSkinId;
    model.AvailableSkins = weapon.availableSkins;
    // The grade goes last, so that whoever reacts to it finds the timer and the skins already up
    // to date.
    model.SetCurrentGrade(weapon.currentGrade);
}

void FillWeapon(WeaponModel& model, const User::Weapon& weapon) {
    // The ids come before the state, so that a listener woken by the grade can already tell which
    // weapon it is.
    model.ContentId = weapon.contentId;
    model.InstanceId = weapon._id;
    ApplyWeaponState(model, weapon);
}

// An ended rent takes its weapon away.
void DropWeapon(ArsenalModel& arsenal, const std::string& weaponContentId) {
    const auto weapon = arsenal.GetWeapon(weaponContentId);
    if (!weapon) return;
    arsenal.Weapons.Remove(weapon);
    // The local shared pointer keeps the model alive after its removal from the list, so its id
    // can still be read here.
    arsenal.EquippedWeapons.Remove(weapon->ContentId);
}

// It joins the list before it is filled, so that the arsenal's weapons stream reports the new weapon.
void GrantWeapon(ArsenalModel& arsenal, const User::Weapon& weapon) {
    const auto model = std::make_shared<WeaponModel>();
    arsenal.Weapons.Add(model);
    FillWeapon(*model, weapon);
    // Announced once more at the end, when the ids, skins, timer and grade are all in place.
    model->PublishUpdate();
}

template <class Model>
std::shared_ptr<Model> AppendTo(ObservableList<std::shared_ptr<Model>>& models) {
    auto model = std::make_shared<Model>();
    models.Add(model);
    return model;
}

// Each model joins its list before it is filled, so that the arsenal's streams report the values.
void FillArsenal(ArsenalModel& model, const User::Arsenal& arsenal) {
    for (const User::Bag& bag : arsenal.bags) {
        // The bag has to be in the list before its slots come, since the arsenal starts to watch a
        // bag's slots when the bag is added. The same holds one level down: a slot is added first
        // and gets its weapon id afterwards.
        const auto bagModel = AppendTo(model.Bags);
        for (const User::Slot& slot : bag.slots) {
            const auto slotModel = AppendTo(bagModel->Slots);
            slotModel->SlotType = slot.slotType;
            slotModel->WeaponInstanceId.Set(slot.weaponId);
        }
    }
    ApplyEquipped(model, arsenal.equippedWeapons);
    for (const User::Weapon& weapon : arsenal.weapons) {
        const auto weaponModel = AppendTo(model.Weapons);
        FillWeapon(*weaponModel, weapon);
        weaponModel->PublishUpdate();
    }
    for (const User::Consumable& consumable : arsenal.consumables) {
        const auto consumableModel = AppendTo(model.Consumables);
        consumableModel->ContentId = consumable.contentId;
        consumableModel->Amount.Set(consumable.amount);
    }
    // Can only be checked once the bags are in. With 2 bags the index must be 0 or 1, which is
    // what CurrentBag() relies on when it indexes the list.
    Expect(HasIndex(model.Bags, arsenal.currentBagIndex), "The user has no current bag.");
}

void FillIdentity(MetaModel& model, const User& user) {
    model.UserId.Set(user._id);
    model.UserNickname.Set(user.nickname);
    model.CreationTime = user.creationTime;
    model.UserExperience.Set(user.experience);
    model.UserLevel.Set(user.level);
    model.IpInfo = FromJson<IpInfo>(user.ipInfo);
    model.Index = user.index;
    model.SinglePlayerPoints.Set(user.singlePlayerPoints);
}

void FillFriends(FriendsModel& model, const User& user) {
    // Only the index of a friend is known from this reply, so the other fields of the model keep
    // their initial values here. Requests come with a nickname and a time as well.
    for (const User::Friend& other : user.friends) model.Friends.Add(std::make_shared<FriendModel>(other.index));
    for (const User::FriendRequest& request : user.incomingFriendRequests) {
        model.IncomingFriendsRequests.Add({request.index, request.time, request.nickname});
    }
    for (const User::FriendRequest& request : user.outgoingFriendRequests) {
        model.OutgoingFriendRequests.Add({request.index, request.time, request.nickname});
    }
}

void FillCustomization(CustomizationModel& model, const User::Customization& customization) {
    model.Apply({customization.activeitems, customization.availableitems, customization.colorindices,
                 ConvertOutfitColors(customization.availableOutfitColors)});
}

void UpdateCustomization(CustomizationModel& model, const UserUpdate& update) {
    // The parts are passed on as they came in the update. The colors start as nullopt because they
    // need converting first, and they stay so when the update has none, which keeps "not sent"
    // apart from an empty list.
    CustomizationModel::Replacement replacement{update.customizationActiveItems, update.customizationAvailableItems,
                                                update.colorindices, std::nullopt};
    if (update.availableOutfitColors)
        replacement.AvailableOutfitColors = ConvertOutfitColors(*update.availableOutfitColors);
    model.Apply(std::move(replacement));
}

void UpdateWeapons(ArsenalModel& arsenal, const UserUpdate& update) {
    // The new weapon joins first, so that a skin or a skin list for it in the same update finds it
    // below.
    if (update.weapon) GrantWeapon(arsenal, *update.weapon);
    if (const auto& skin = update.currentWeaponSkin) {
        // Skins are addressed by content id, and an entry for a weapon that the player does not
        // hold is skipped.
        if (const auto weapon = arsenal.GetWeapon(skin->weaponContentId)) {
            weapon->CurrentSkinId = skin->weaponSkinId;
            // The skin id is assigned without a Set call, so the change is announced by hand.
            weapon->PublishUpdate();
        }
    }
    for (const UserUpdate::WeaponSkins& skins : update.weaponSkins) {
        if (const auto weapon = arsenal.GetWeapon(skins.weaponContentId)) {
            weapon->AvailableSkins = skins.availableSkins;
            weapon->PublishUpdate();
        }
    }
    if (const auto& finished = update.speedUppedWeapon) {
        // Looked up by instance id, unlike the skins above. The model is changed in place, so
        // pointers to it that others hold remain good.
        if (const auto weapon = arsenal.GetWeaponInstance(finished->_id)) {
            ApplyWeaponState(*weapon, *finished);
            weapon->PublishUpdate();
        }
    }
}

void ApplyConsumable(ArsenalModel& arsenal, const User::Consumable& consumable) {
    // The amount is a new total, not a gain: 3 in stock and a reply of 5 leaves 5. GetConsumable
    // adds a missing entry first, so a kind that the player never had needs no special case.
    arsenal.GetConsumable(consumable.contentId)->Amount.Set(consumable.amount);
}

void ApplyConsumable(ArsenalModel& arsenal, ConsumableType type, int amount) {
    // The battle result names consumables by type, while the arsenal is keyed by content id, so
    // the content supplies the id. A type without content is skipped.
    if (const auto* content = GetContent<ConsumableContentDataCollection>().GetConsumableByType(type)) {
        ApplyConsumable(arsenal, {content->_id, amount});
    }
}

}  // namespace

void MetaModelUpdater::Init(IGameSystemLocator& locator) {
    // Borrowed from the locator, so the MetaModel must outlive the use of this pointer.
    metaModel = &locator.GetSystem<MetaModel>();
}

// Expects an empty profile. Store items, chests, friends, bags and weapons are appended without a
// search for existing ones, so a second run without MetaModel::Deinit in between would list them
// twice.
void MetaModelUpdater::InitialUpdate(const MetaModelResponse& reply) {
    MetaModel& model = *metaModel;
    FillIdentity(model, reply);
    for (const std::string& id : reply.uniqueStoreItems) model.UniqueStoreItems.Add(id);
    ApplyMoney(model, reply.money);
    for (const User::Chest& chest : reply.chests) model.ChestsModel.AddChest({chest._id, chest.contentId});
    ApplyContract(model, reply.currentContract);
    ApplyBooster(model, reply.simpleBooster);
    ApplyDailyChest(model, reply.dailyChest);
    model.AttributesModel.UpdateModel(reply.attributes);
    model.ArsenalModel.CurrentBagIndex.Set(reply.arsenal.currentBagIndex);
    ApplyStatistics(model.StatisticsModel, reply.statistics);
    for (const User::Rent& rent : reply.rent) ApplyRent(rent);
    ApplyLeague(model.League, reply.league);
    FillFriends(model.Friends, reply);
    ApplyAccounts(model.SocialAccountModel, reply.facebook, reply.google);
    model.Rated.Set(reply.rated);
    model.RetentionWiseRewarded.Set(reply.retentionWiseRewarded);
    FillCustomization(model.CustomizationModel, reply.customization);
    model.IndividualMarathonModel.UpdateIndices(reply.individualMarathon.indices);
    model.IndividualMarathonModel.MarathonStartTime = reply.individualMarathon.startTime;
    for (const auto& [id, fireTime] : reply.serverTimers) {
        // A timer that has no counter in the reply gets 0.
        model.ServerTimersModel.UpdateTimer(id, fireTime, reply.serverCounters.ValueOr(id, 0));
    }
    // The arsenal is filled last, so that listeners woken by its bags, weapons and consumables see
    // the money, rents and customization of the same reply.
    FillArsenal(model.ArsenalModel, reply.arsenal);
}

// Takes from a full reply only the parts that can be written again over a filled profile. Weapons,
// chests and friends are left out, since InitialUpdate's way of adding them would repeat them.
void MetaModelUpdater::CatchUpWithTaken(const MetaModelResponse& reply) {
    MetaModel& model = *metaModel;
    ApplyMoney(model, reply.money);
    ApplyContract(model, reply.currentContract);
    ApplyDailyChest(model, reply.dailyChest);
    model.RetentionWiseRewarded.Set(reply.retentionWiseRewarded);
    model.IndividualMarathonModel.UpdateIndices(reply.individualMarathon.indices);
}

void MetaModelUpdater::CatchUpWithTaken(const MetaGetActiveMarathonsResponse& reply) {
    for (const MetaGetActiveMarathonsResponse::Marathon& taken : reply.marathons) {
        for (const auto& marathon : metaModel->MarathonsModel.Marathons) {
            if (marathon->ContentId != taken.contentId) continue;
            for (const int index : taken.rewards) {
                // Only missing indices are added: with 0 and 1 present, a reply of 0, 1 and 2 adds
                // just 2. Rewards that the reply lacks are kept, and marathons that the model does
                // not know are passed over.
                if (!marathon->Rewards.Contains(index)) marathon->Rewards.Add(index);
            }
        }
    }
}

// The update is a set of changes, and an absent part leaves its model alone. Absence is told in
// three ways: an empty optional, an empty id for the removed chest, and the Unchanged value for
// plain numbers.
void MetaModelUpdater::UpdateModel(const MetaUniversalResponse& reply) {
    MetaModel& model = *metaModel;
    const UserUpdate& update = reply.update;
    ApplyMoney(model, update.money);
    if (update.individualMarathonIndices)
        model.IndividualMarathonModel.UpdateIndices(*update.individualMarathonIndices);
    if (update.currentContractIndices) model.ContractModel.UpdateIndices(*update.currentContractIndices);
    UpdateCustomization(model.CustomizationModel, update);
    UpdateWeapons(model.ArsenalModel, update);
    if (update.chest) model.ChestsModel.AddChest({update.chest->_id, update.chest->contentId});
    ApplyBooster(model, update.simpleBooster);
    if (!update.removedChestId.empty()) model.ChestsModel.RemoveChest(update.removedChestId);
    ApplyDailyChest(model, update.dailyChest);
    if (update.attributes) model.AttributesModel.UpdateModel(*update.attributes);
    if (update.consumable) ApplyConsumable(model.ArsenalModel, *update.consumable);
    if (update.level != UserUpdate::Unchanged) model.UserLevel.Set(update.level);
    if (update.experience != UserUpdate::Unchanged) model.UserExperience.Set(update.experience);
    if (update.retentionWiseRewarded != UserUpdate::Unchanged) {
        // The number carries three states: Unchanged is filtered out above, 1 means true and any
        // other value means false.
        model.RetentionWiseRewarded.Set(update.retentionWiseRewarded == 1);
    }
    if (update.rent) ApplyRent(*update.rent);
    // Comes after UpdateWeapons, so a weapon granted by this same update is in the arsenal before
    // the equipped list can name it.
    if (update.equippedWeapons) ApplyEquipped(model.ArsenalModel, *update.equippedWeapons);
}

void MetaModelUpdater::UpdateModel(const MetaRewardResponse& reply) {
    MetaModel& model = *metaModel;
    ApplyMoney(model, reply.money);
    // Here 0 also counts as no news, so a reward without experience does not wipe the player's
    // total. Any other value replaces the total.
    if (reply.experience != UserUpdate::Unchanged && reply.experience != 0) model.UserExperience.Set(reply.experience);
    for (const User::Weapon& weapon : reply.weapons) {
        // A weapon that is granted ends the bookkeeping of its rent, so the entry for the same
        // content id is removed before the weapon joins.
        if (const auto rent = FindModel(model.Rent, &RentModel::WeaponContentId, weapon.contentId))
            model.Rent.Remove(rent);
        GrantWeapon(model.ArsenalModel, weapon);
    }
    for (const User::Consumable& consumable : reply.consumables) ApplyConsumable(model.ArsenalModel, consumable);
    ApplyBooster(model, reply.simpleBooster);
    ApplyContract(model, reply.contract);
    for (const std::string& id : reply.uniqueStoreItems) {
        // An item may already be known, and the list should hold each id once.
        if (!Contains(model.UniqueStoreItems, id)) model.UniqueStoreItems.Add(id);
    }
    if (const auto& taken = reply.marathonRewardAdditionalInfo) {
        for (const auto& marathon : model.MarathonsModel.Marathons) {
            // The reply reports a single taken reward, which is recorded on the marathon with the
            // same content id.
            if (marathon->ContentId == taken->marathonCID) marathon->Rewards.Add(taken->rewardIndex);
        }
    }
}

void MetaModelUpdater::UpdateModel(const MetaBattleResultResponse& reply) {
    MetaModel& model = *metaModel;
    const MetaBattleResultResponse::BattleResultBody& body = reply.body;
    // Checked before anything is written, so a reply without statistics leaves the profile as it
    // was.
    if (!body.statistics) throw std::runtime_error("The battle result has no statistics.");
    model.SinglePlayerPoints.Set(body.singlePlayerPoints);
    ApplyStatistics(model.StatisticsModel, *body.statistics);
    for (const User::Rent& ended : body.rent) {
        // The rented weapon leaves first and its replacement is equipped after it: with A and B
        // equipped, an ended rent of A that replaced C leaves B and C.
        DropWeapon(model.ArsenalModel, ended.weaponContentId);
        // A rent of a kind that the player has no weapon of replaced nothing.
        const std::string& replaced = ended.currentWeaponContentId;
        // An empty id means that there is nothing to put back, and a weapon that is already
        // equipped is not listed twice.
        if (!replaced.empty() && !Contains(model.ArsenalModel.EquippedWeapons, replaced)) {
            model.ArsenalModel.EquippedWeapons.Add(replaced);
        }
    }
    if (body.updateLeague) ApplyLeague(model.League, *body.updateLeague);
    // The three counts are what the player has left after the battle, and each one overwrites the
    // stored amount.
    ApplyConsumable(model.ArsenalModel, ConsumableType::Medkit, body.medkits);
    ApplyConsumable(model.ArsenalModel, ConsumableType::Armor, body.armor);
    ApplyConsumable(model.ArsenalModel, ConsumableType::Grenade, body.grenades);
    // Unlike in the other replies, this is a gain to add to the total. The sum is taken in 64 bits
    // and then clamped: 2147483000 plus 1000 would not fit an int and becomes 2147483647, and a
    // sum below zero becomes 0.
    const std::int64_t experience = std::int64_t{model.UserExperience.Get()} + body.experience;
    model.UserExperience.Set(
        static_cast<int>(std::clamp<std::int64_t>(experience, 0, std::numeric_limits<int>::max())));
}

void MetaModelUpdater::UpdateModel(const MetaAfterBattleSyncResponse& reply) {
    ApplyMoney(*metaModel, reply.money);
}

void MetaModelUpdater::UpdateModel(const MetaGetActiveMarathonsResponse& reply) {
    for (const MetaGetActiveMarathonsResponse::Marathon& marathon : reply.marathons) {
        // Appends a new model for each marathon without looking for an old one, so it suits a list
        // that does not have them yet. CatchUpWithTaken is the one that merges.
        const auto model = AppendTo(metaModel->MarathonsModel.Marathons);
        model->ContentId = marathon.contentId;
        for (const int index : marathon.rewards) model->Rewards.Add(index);
    }
}

void MetaModelUpdater::UpdateModel(const MetaCheckLevelUpResponse& reply) {
    // Without a level-up the rest of the reply is ignored, money included.
    if (!reply.isLevelUp) return;
    ApplyMoney(*metaModel, reply.update.money);
    if (reply.update.level != UserUpdate::Unchanged) metaModel->UserLevel.Set(reply.update.level);
}

void MetaModelUpdater::UpdateModel(const MetaSetServerTimerResponse& reply) {
    metaModel->ServerTimersModel.UpdateTimer(reply.timerId, reply.fireTime, reply.counter);
}

void MetaModelUpdater::UpdateModel(const MetaBindResponse& reply) {
    ApplyAccounts(metaModel->SocialAccountModel, reply.facebook, reply.google);
}

void MetaModelUpdater::UpdateModel(const MetaUnbindResponse& reply) {
    // Both accounts are overwritten, as after a bind, so the reply has to carry the one that stays
    // bound too.
    ApplyAccounts(metaModel->SocialAccountModel, reply.facebook, reply.google);
}

void MetaModelUpdater::UpdateModel(const MetaUpgradeWeaponResponse& reply) {
    if (const auto weapon = metaModel->ArsenalModel.GetWeaponInstance(reply.weaponInstanceId)) {
        weapon->UpgradeTimer.Set(reply.upgradeTimer);
        weapon->SetCurrentGrade(reply.currentGrade);
    }
    // Stands outside the condition, so the balance is updated even if the weapon is not in the
    // arsenal.
    ApplyMoney(*metaModel, reply.money);
}

void MetaModelUpdater::UpdateModel(const MetaSetCurrentBagResponse& reply) {
    ArsenalModel& arsenal = metaModel->ArsenalModel;
    // An index without a bag is dropped and the old choice stays, because CurrentBag() indexes the
    // list unchecked.
    if (HasIndex(arsenal.Bags, reply.currentBagIndex)) arsenal.CurrentBagIndex.Set(reply.currentBagIndex);
}

void MetaModelUpdater::UpdateModel(const MetaSetWeaponSlotResponse& reply) {
    const auto& bags = metaModel->ArsenalModel.Bags;
    // The bag index must pass before the slot list can be reached at all. A bad index of either
    // kind leaves the bags unchanged.
    if (!HasIndex(bags, reply.bagIndex)) return;
    const auto& slots = bags[reply.bagIndex]->Slots;
    // Setting the id is enough to tell the bags stream, as the arsenal subscribed to it when the
    // slot was added. An empty id makes the slot count as empty.
    if (HasIndex(slots, reply.slotIndex)) slots[reply.slotIndex]->WeaponInstanceId.Set(reply.weaponId);
}

void MetaModelUpdater::UpdateModel(const MetaNicknameResponse& reply) {
    metaModel->UserNickname.Set(reply.nickname);
}

void MetaModelUpdater::UpdateModel(const MetaRegisterRateUsEventResponse& reply) {
    metaModel->Rated.Set(reply.rated);
}

void MetaModelUpdater::ApplyRent(const MetaModelResponse::Rent& rent) {
    // There is one entry for each weapon content id. A repeated rent updates the existing model,
    // so subscriptions to its values go on working.
    auto model = FindModel(metaModel->Rent, &RentModel::WeaponContentId, rent.weaponContentId);
    if (!model) {
        model = std::make_shared<RentModel>(rent.weaponContentId);
        metaModel->Rent.Add(model);
    }
    model->RentIndex.Set(rent.rentIndex);
    model->RentTime.Set(rent.rentTime);
}

}  // namespace Tavrin::Ostra::Client
