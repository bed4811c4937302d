// All the content as it travels: one list of documents for each table.
#pragma once

#include <optional>
#include <vector>

#include "common/content/battle_content.h"
#include "common/content/customization_content.h"
#include "common/content/localization_content.h"
#include "common/content/progression_content.h"
#include "common/content/resource_content.h"
#include "common/content/settings_content.h"
#include "common/content/store_content.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {

// Each member is optional so that a list that is absent can be told from one that is present with
// no documents. ContentCollections is built from this struct and throws with the list's name for
// the first case.
struct ContentLists {
    // A missing list is an error, an empty one is not.
    template <class Document>
    using List = std::optional<std::vector<Document>>;

    List<GameSettingsContentDataDocument> gamesettings;
    // May come in any order: LevelContentDataCollection sorts its own pointers by the level field.
    List<LevelContentDataDocument> levels;
    // ReadTextFiles returns documents of this type. No two may share a language, since the
    // collection indexes them by it and throws on a repeat.
    List<LocalizationContentDataDocument> localizations;
    List<MetaSettingsContentDataDocument> metasettings;
    List<MoneyContentDataDocument> moneys;
    List<SkinContentDataDocument> skins;
    List<BattleModeContentDataDocument> battlemodes;
    List<BattleLocationContentDataDocument> battlelocations;
    List<ParameterContentDataDocument> parameters;
    List<QualityContentDataDocument> qualities;
    List<ResourceContentDataDocument> resources;
    List<WeaponContentDataDocument> weapons;
    List<MarathonContentDataDocument> marathons;
    List<StoreItemContentDataDocument> storeitems;
    List<BattleStoreItemContentDataDocument> battlestoreitems;
    List<BankItemContentDataDocument> bankitems;
    List<AdvertItemContentDataDocument> advertitems;
    List<UserTaskContentDataDocument> usertaskitems;
    List<StoreProductContentDataDocument> storeproducts;
    List<ConsumableContentDataDocument> consumables;
    List<ServerTimerContentDataDocument> servertimers;
    // Every dependency must be the id of another item in this same list and no chain may lead back
    // to its start, or building the collection throws.
    List<CustomizationItemContentDataDocument> customizationitems;
    List<NicknameWordRestrictionsDataDocument> nicknamewordrestrictions;
    // Each document needs an index of its own; a repeated one makes the collection's constructor
    // throw.
    List<IndividualMarathonContentDataDocument> individualmarathonitems;
    List<ChestContentDataDocument> chestitems;
    List<BattleEventContentDataDocument> battleevents;
    List<BoosterContentDataDocument> boosters;
    List<WeaponSkinContentDataDocument> weaponskins;
    List<ContractContentDataDocument> contracts;
    List<CustomOfferContentDataDocument> customoffers;
    List<BattleSeasonContentDataDocument> battleseasons;
    List<BattlePassContentDataDocument> battlepasses;
    // The order counts here: stage searches go through the leagues as listed, and the first and
    // last stage come from the two ends of the list.
    List<LeagueContentDataDocument> leagues;
    List<OfferContentDataDocument> offers;
    List<SingleBattleVariantContentDataDocument> singlebattlevariants;
    List<DefaultBotContentDataDocument> defaultbot;
    // Names each list declared above, in the same order. A new table needs both its member and its
    // name here.
    RECORD_FIELDS(gamesettings, levels, localizations, metasettings, moneys, skins, battlemodes, battlelocations,
                  parameters, qualities, resources, weapons, marathons, storeitems, battlestoreitems, bankitems,
                  advertitems, usertaskitems, storeproducts, consumables, servertimers, customizationitems,
                  nicknamewordrestrictions, individualmarathonitems, chestitems, battleevents, boosters, weaponskins,
                  contracts, customoffers, battleseasons, battlepasses, leagues, offers, singlebattlevariants,
                  defaultbot)
};

}  // namespace Tavrin::Ostra::Client
