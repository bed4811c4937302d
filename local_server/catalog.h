// The content folder, parsed: the tables that go to the client and the rules that only the server needs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/content/content_collections.h"
#include "common/content/content_lists.h"
#include "local_server/prelude.h"

namespace Tavrin::Ostra::LocalServer {

struct ServerRules {
    // What a battle is worth before the points scored in it.
    struct BattleOutcome {
        int experience = 0;
        int silver = 0;
        int leaguePoints = 0;
        int singlePlayerPoints = 0;
        RECORD_FIELDS(experience, silver, leaguePoints, singlePlayerPoints)
    };

    Products startingProducts;
    std::vector<std::string> startingOutfit;
    BattleOutcome finishedBattle;
    BattleOutcome wonBattle;
    BattleOutcome drawnBattle;  // The teams ended level.
    int battlesBeforeBoosterOffer = 0;
    int silverForDuplicate = 0;  // Replaces a reward that the player owns already.
    Products retentionReward;
    std::int64_t rentCooldown = 0;
    std::int64_t customOfferPeriod = 0;
    std::int64_t ratingPeriod = 0;
    std::int64_t matchmakerWait = 0;          // After this long a searcher is sent to fight bots.
    OrderedMap<std::string, int> priceCents;  // By bundle id.
    // The store's listing: each bundle's title by language ("en", "ru").
    OrderedMap<std::string, OrderedMap<std::string, std::string>> productTitles;
    // The bank's gold for an advert: so many a day (UTC), so far apart.
    int bankAdvertDailyLimit = 0;
    std::int64_t bankAdvertInterval = 0;
    RECORD_FIELDS(startingProducts, startingOutfit, finishedBattle, wonBattle, drawnBattle, battlesBeforeBoosterOffer,
                  silverForDuplicate, retentionReward, rentCooldown, customOfferPeriod, ratingPeriod, matchmakerWait,
                  priceCents, productTitles, bankAdvertDailyLimit, bankAdvertInterval)
};

class Catalog {
public:
    // Throws, naming the file or the field, when the content is broken.
    explicit Catalog(const std::filesystem::path& folder);

    const ContentLists& Lists() const { return lists; }
    const ContentCollections& Collections() const { return collections; }
    const ServerRules& Rules() const { return rules; }
    const MetaSettingsContentDataDocument& MetaSettings() const { return lists.metasettings->front(); }
    const GameSettingsContentDataDocument& GameSettings() const { return lists.gamesettings->front(); }

    template <class Collection>
    const Collection& Get() const {
        return collections.Get<Collection>();
    }

    // The content reply, with every season and marathon moved to the run that is under way.
    std::string ReplyAt(std::int64_t now) const;

private:
    ContentLists lists;
    ContentCollections collections;
    ServerRules rules;
};

// Seasons and marathons start again as soon as they end; these give the start of the current run.
std::int64_t CurrentRun(const BattleSeasonContentDataDocument& season, std::int64_t now);
std::int64_t CurrentRun(const MarathonContentDataDocument& marathon, std::int64_t now);

}  // namespace Tavrin::Ostra::LocalServer
