/*
 * Builds one collection from each content list and hands the collections out by their C++ type.
 * The constructor works in two passes: it first fills contentMap, then calls PostContentInit on
 * each collection with the whole set at hand. Links between collections therefore belong in that
 * hook, not in a collection's constructor. After that, Find and Get only read the map.
 */
#include "common/content/content_collections.h"

#include <fmt/format.h>

#include "common/content/content_lists.h"

namespace Tavrin::Ostra::Client {

// The caller names Collection, and Document is deduced from the list.
template <class Collection, class Document>
void ContentCollections::Add(std::string_view key, const std::optional<std::vector<Document>>& list) {
    try {
        // Thrown inside the try so that it gains the list's name too: "Content list 'skins': the
        // list is missing".
        if (!list) throw std::runtime_error("the list is missing");
        // The type is the key, and emplace keeps an existing entry, so each list needs a
        // collection type of its own or the later one is dropped. The list is const and cannot be
        // moved from, so the caller's lists stay whole.
        contentMap.emplace(typeid(Collection), std::make_unique<Collection>(*list));
    } catch (const std::runtime_error& error) {
        // Only runtime_error and its descendants are renamed; others, such as out_of_range, pass
        // through as they are.
        throw std::runtime_error(fmt::format("Content list '{}': {}", key, error.what()));
    }
}

ContentCollections::ContentCollections(const ContentLists& lists) {
    // The text serves only the error message. The order of these calls decides which of several
    // bad lists is reported, as the first failure ends construction.
    Add<WeaponContentDataCollection>("weapons", lists.weapons);
    Add<ParameterContentDataCollection>("parameters", lists.parameters);
    Add<MoneyContentDataCollection>("moneys", lists.moneys);
    Add<ResourceContentDataCollection>("resources", lists.resources);
    Add<LocalizationContentDataCollection>("localizations", lists.localizations);
    Add<MetaSettingsContentDataCollection>("metasettings", lists.metasettings);
    Add<GameSettingsContentDataCollection>("gamesettings", lists.gamesettings);
    Add<SkinContentDataCollection>("skins", lists.skins);
    Add<StoreItemContentDataCollection>("storeitems", lists.storeitems);
    Add<BattleStoreItemContentDataCollection>("battlestoreitems", lists.battlestoreitems);
    Add<ConsumableContentDataCollection>("consumables", lists.consumables);
    Add<MarathonContentDataCollection>("marathons", lists.marathons);
    Add<StoreProductContentDataCollection>("storeproducts", lists.storeproducts);
    Add<AdvertItemContentDataCollection>("advertitems", lists.advertitems);
    Add<BankItemContentDataCollection>("bankitems", lists.bankitems);
    Add<QualityContentDataCollection>("qualities", lists.qualities);
    Add<BattleLocationContentDataCollection>("battlelocations", lists.battlelocations);
    Add<BattleModeContentDataCollection>("battlemodes", lists.battlemodes);
    Add<LevelContentDataCollection>("levels", lists.levels);
    Add<ServerTimerContentDataCollection>("servertimers", lists.servertimers);
    Add<CustomizationItemContentDataCollection>("customizationitems", lists.customizationitems);
    Add<NicknameWordRestrictionsContentDataCollection>("nicknamewordrestrictions", lists.nicknamewordrestrictions);
    Add<IndividualMarathonContentDataCollection>("individualmarathonitems", lists.individualmarathonitems);
    Add<ChestContentDataCollection>("chestitems", lists.chestitems);
    Add<UserTaskItemContentDataCollection>("usertaskitems", lists.usertaskitems);
    Add<BattleEventContentDataCollection>("battleevents", lists.battleevents);
    Add<LeagueContentDataCollection>("leagues", lists.leagues);
    Add<BoosterContentDataCollection>("boosters", lists.boosters);
    Add<ContractContentDataCollection>("contracts", lists.contracts);
    Add<CustomOfferContentDataCollection>("customoffers", lists.customoffers);
    Add<BattleSeasonContentDataCollection>("battleseasons", lists.battleseasons);
    Add<BattlePassContentDataCollection>("battlepasses", lists.battlepasses);
    Add<OfferContentDataCollection>("offers", lists.offers);
    Add<WeaponSkinContentDataCollection>("weaponskins", lists.weaponskins);
    Add<SingleBattleVariantContentDataCollection>("singlebattlevariants", lists.singlebattlevariants);
    Add<DefaultBotContentDataCollection>("defaultbot", lists.defaultbot);

    // Must follow the last Add, so that a hook can find any other collection. The map's order is
    // not the order above, so no hook may count on another having run already.
    for (const auto& [type, collection] : contentMap) collection->PostContentInit(*this);
}

const ContentDataCollectionBase* ContentCollections::Find(std::type_index type) const {
    // The match is on the exact type: asking for a base class of a stored collection finds
    // nothing.
    const auto found = contentMap.find(type);
    return found == contentMap.end() ? nullptr : found->second.get();
}

const ContentDataCollectionBase& ContentCollections::Get(std::type_index type) const {
    // Throws std::out_of_range for a type that was not added, where Find gives null.
    return *contentMap.at(type);
}

}  // namespace Tavrin::Ostra::Client
