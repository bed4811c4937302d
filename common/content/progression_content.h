// The content of a player's progress: levels, leagues, marathons, tasks, battle seasons and the daily timers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/content/content_data_collection.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

struct LevelContentItem {
    std::string titleCode;
    std::string iconResourceId;
    RECORD_FIELDS(titleCode, iconResourceId)
};

// One level and what comes with it. The exp value is an upper bound: with 100 and 250 on the first
// two levels, a user with exactly 100 experience is already at the second.
struct LevelContentDataDocument : ContentDataDocument {
    // The sort key of LevelContentDataCollection. Equal values are not rejected, but their order
    // among themselves is then not fixed.
    int level = 0;
    int exp = 0;  // a user is at the first level whose `exp` exceeds their experience
    std::string iconResourceId;
    std::string iconResourceId_128;
    std::string iconResourceId_64;
    Products products;
    std::vector<LevelContentItem> levelContents;
    int maxHealth = 0;
    // Carried as FeatureType numbers, in which 0 is a real feature, Arsenal.
    std::vector<FeatureType> features;
    DERIVED_RECORD_FIELDS(ContentDataDocument, level, exp, iconResourceId, iconResourceId_128, iconResourceId_64,
                          products, levelContents, maxHealth, features)
};

// One step of a league. Stages have no id of their own and are found by their limit or their
// index, through the collection of leagues.
struct LeagueStageData {
    std::string iconResourceId;
    std::string smallIconResourceId;
    std::string rewardIconResourceId;
    std::vector<std::string> rewardProducts;
    std::vector<int> rewards;
    int limit = 0;  // a user with fewer points is at or below this stage
    // GetStageByTransparentIndex compares this across the leagues and returns the first match, so
    // a repeated index would hide the later stage.
    int index = 0;  // counted over all leagues
    RECORD_FIELDS(iconResourceId, smallIconResourceId, rewardIconResourceId, rewardProducts, rewards, limit, index)
};

// A league is an ordered run of stages. A league with no stages is passed over by the searches,
// but makes GetFirstStage or GetLastStage throw if it stands at that end of the list.
struct LeagueContentDataDocument : ContentDataDocument {
    // The stage look-ups don't read this; they go by the league's place in the list.
    int index = 0;
    std::vector<LeagueStageData> stages;
    DERIVED_RECORD_FIELDS(ContentDataDocument, index, stages)
};

struct MarathonReward {
    std::string iconResourceId;
    Products products;
    RECORD_FIELDS(iconResourceId, products)
};

// A marathon whose rewards are held in the document itself, unlike the individual marathon, which
// has one document for each day.
struct MarathonContentDataDocument : ContentDataDocument {
    std::int64_t startTime = 0;
    std::vector<MarathonReward> rewards;  // one a day
    bool isActive = false;
    DERIVED_RECORD_FIELDS(ContentDataDocument, startTime, rewards, isActive)
};

// One day of the individual marathon.
struct IndividualMarathonContentDataDocument : ContentDataDocument {
    // The key of GetIndividualMarathonByIndex, unique within the table.
    int index = 0;
    std::string iconResourceId;
    std::string storeItemLink;
    DERIVED_RECORD_FIELDS(ContentDataDocument, index, iconResourceId, storeItemLink)
};

// A task with its goal and its reward. The products map holds the amount for each product key, so
// one task can give several products.
struct UserTaskContentDataDocument : ContentDataDocument {
    int level = 0;
    int count = 0;     // the progress at which the task is done
    std::string type;  // what it counts
    std::string iconResourceId;
    std::string titleCode;
    std::string rewardCode;
    // Starts as None, the member numbered 0, when nothing sets it.
    TaskCategory taskCategory{};
    Products products;
    std::string helper;  // the action that its help button starts, if any
    DERIVED_RECORD_FIELDS(ContentDataDocument, level, count, type, iconResourceId, titleCode, rewardCode, taskCategory,
                          products, helper)
};

// A season is limited by its start and its duration, both in milliseconds; no end time is stored.
struct BattleSeasonContentDataDocument : ContentDataDocument {
    std::int64_t startTime = 0;
    std::string titleCode;
    std::string defaultPassId;
    std::string upgradeStoreItemLink;
    std::vector<std::string> battlePasses;
    std::vector<std::string> battleShopItems;
    std::int64_t duration = 0;
    float tokenRatio = 0;

    // Both ends are exclusive. With a start of 1000 and a duration of 500, the season is active
    // from 1001 to 1499, but not at 1000 or 1500. Comparing the elapsed time avoids forming
    // startTime + duration, which could overflow for a very long season. A duration of 0 is never
    // active.
    bool IsActiveAt(std::int64_t time) const { return time > startTime && time - startTime < duration; }

    DERIVED_RECORD_FIELDS(ContentDataDocument, startTime, titleCode, defaultPassId, upgradeStoreItemLink, battlePasses,
                          battleShopItems, duration, tokenRatio)
};

// One entry of a pass. It has no id, so it is known only by its place in passItems.
struct BattlePassItem {
    std::string iconResourceId;
    std::string titleCode;
    std::string amountCode;
    int progressRequired = 0;
    Products products;
    RECORD_FIELDS(iconResourceId, titleCode, amountCode, progressRequired, products)
};

// A pass with its entries in the order in which the list gives them; nothing here sorts them by
// progressRequired.
struct BattlePassContentDataDocument : ContentDataDocument {
    std::string iconResourceId;
    std::string titleCode;
    std::string subtitleCode;
    std::string descriptionCode;
    std::string storeItemLink;
    std::vector<BattlePassItem> passItems;
    DERIVED_RECORD_FIELDS(ContentDataDocument, iconResourceId, titleCode, subtitleCode, descriptionCode, storeItemLink,
                          passItems)
};

// Settings of the daily reset. The 64-bit fields hold milliseconds, which would not fit an int as
// times of day counted from a distant start.
struct ServerTimerContentDataDocument : ContentDataDocument {
    std::vector<std::int64_t> dayResetTimes;
    int dayCounter = 0;
    std::int64_t dayDelay = 0;
    int timeZoneShift = 0;
    DERIVED_RECORD_FIELDS(ContentDataDocument, dayResetTimes, dayCounter, dayDelay, timeZoneShift)
};

// Keeps two orders of the same documents: the listed one, used by GetValues and the id look-up,
// and one by rising level, used by SortedItems and GetLevelByIndex.
class LevelContentDataCollection final : public ContentDataCollection<LevelContentDataDocument> {
public:
    explicit LevelContentDataCollection(std::vector<LevelContentDataDocument> list);

    const DocumentList& SortedItems() const { return sortedItems; }
    // An index past the end gives the highest level.
    const LevelContentDataDocument& GetLevelByIndex(int levelIndex) const;

private:
    // Points into documents and owns nothing, so the pointers last as long as the collection.
    DocumentList sortedItems;
};

// Adds stage look-ups to the plain table. They keep no index and scan the leagues on each call,
// and the pointers and references they return belong to this collection.
class LeagueContentDataCollection final : public ContentDataCollection<LeagueContentDataDocument> {
public:
    using ContentDataCollection::ContentDataCollection;

    // Throws std::out_of_range when there are no leagues or the first one has no stages, as
    // GetLastStage does for the last one.
    const LeagueStageData& GetFirstStage() const;
    const LeagueStageData& GetLastStage() const;
    // Null when the points reach every limit.
    const LeagueStageData* GetStageByPoints(int points) const;
    // Null when no stage has that index.
    const LeagueStageData* GetStageByTransparentIndex(int index) const;
};

// The days of the marathon, found by their index field rather than by their place in the list.
class IndividualMarathonContentDataCollection final
    : public ContentDataCollection<IndividualMarathonContentDataDocument> {
public:
    // Throws when two documents have the same index.
    explicit IndividualMarathonContentDataCollection(std::vector<IndividualMarathonContentDataDocument> list);

    // Null when there is none.
    const IndividualMarathonContentDataDocument* GetIndividualMarathonByIndex(int index) const;
    // Equals the number of documents, as repeated indexes are refused. It is not the highest
    // index: days 1, 2 and 5 give 3.
    int GetMarathonDaysCount() const { return static_cast<int>(indexMap.size()); }

private:
    // Filled from the base class's documents, so it must be built after them, as a derived class's
    // members are.
    std::map<int, const IndividualMarathonContentDataDocument*> indexMap;
};

using UserTaskItemContentDataCollection = ContentDataCollection<UserTaskContentDataDocument>;
using MarathonContentDataCollection = ContentDataCollection<MarathonContentDataDocument>;
using BattleSeasonContentDataCollection = ContentDataCollection<BattleSeasonContentDataDocument>;
using BattlePassContentDataCollection = ContentDataCollection<BattlePassContentDataDocument>;
using ServerTimerContentDataCollection = ContentDataCollection<ServerTimerContentDataDocument>;

}  // namespace Tavrin::Ostra::Client
