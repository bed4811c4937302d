// Requests and replies around a battle: its loadout, its result, the history, leagues and ratings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

// Carries what surrounds a battle on both paths: after a battle in a room the client asks for the
// result and gets what was earned, and for an offline one it fetches a battle model and reports
// the outcome itself. Leagues, ratings and the history have replies of their own. Several bodies
// reuse types nested in MetaModelResponse, so a change there reaches these replies too. An outcome
// is spread over isVictory, isDraw and place, which have to agree.
struct MetaBattleResultRequest {
    RECORD_FIELDS()
};
struct MetaBattleResultResponse : MetaResponseBase {
    // Experience and money are what the battle earned; the other figures are totals after it.
    struct BattleResultBody {
        std::string _id;
        // Add this to the old figure: 100 before and 30 here make 130. Medkits of 3 below means
        // three in all, so adding that would count the old ones twice.
        int experience = 0;
        MoneyMap money;
        int medkits = 0;
        int armor = 0;
        int grenades = 0;
        bool hasBattleFinished = false;
        std::optional<MetaModelResponse::Statistics> statistics;
        int singlePlayerPoints = 0;
        std::vector<MetaModelResponse::Rent> rent;
        // The two leagues are optional separately, so test each before use.
        std::optional<MetaModelResponse::League> updateLeague;
        std::optional<MetaModelResponse::League> rewardLeague;
        // Present when the room server dropped the player for sending nothing for a while.
        std::optional<bool> droppedForIdling;
        RECORD_FIELDS(_id, experience, money, medkits, armor, grenades, hasBattleFinished, statistics,
                      singlePlayerPoints, rent, updateLeague, rewardLeague, droppedForIdling)
    };

    std::string userId;
    std::string type;
    BattleResultBody body;
    DERIVED_RECORD_FIELDS(MetaResponseBase, userId, type, body)
};

struct MetaAfterBattleSyncRequest {
    RECORD_FIELDS()
};
struct MetaAfterBattleSyncResponse : MetaResponseBase {
    MoneyMap money;
    DERIVED_RECORD_FIELDS(MetaResponseBase, money)
};

struct MetaLeagueRewardSyncRequest {
    RECORD_FIELDS()
};

struct MetaCheckRatingRewardRequest {
    RECORD_FIELDS()
};
struct MetaCheckRatingRewardResponse : MetaResponseBase {
    // Test this before applying update and reward, which exist as members even when there is no
    // reward.
    bool isReward = false;
    UserUpdate update;
    UserReward reward;
    DERIVED_RECORD_FIELDS(MetaResponseBase, isReward, update, reward)
};

struct MetaGetActiveRatingsRequest {
    RECORD_FIELDS()
};
struct MetaGetActiveRatingsResponse : MetaResponseBase {
    struct RatingItem {
        std::string userId;
        std::string nickname;
        int score = 0;
        int kills = 0;
        int victories = 0;
        RECORD_FIELDS(userId, nickname, score, kills, victories)
    };
    struct Rating {
        std::string ratingCriteria;  // "kills", "score" or "victories".
        std::int64_t resetTime = 0;
        std::vector<RatingItem> ratingItems;  // Best first.
        // Held apart from the list, so the player's own row can be given even when the list does
        // not reach it.
        RatingItem selfItem;
        RECORD_FIELDS(ratingCriteria, resetTime, ratingItems, selfItem)
    };

    std::vector<Rating> ratings;
    DERIVED_RECORD_FIELDS(MetaResponseBase, ratings)
};

struct MetaGetLeagueRatingRequest {
    std::string leagueId;
    int limit = 0;
    RECORD_FIELDS(leagueId, limit)
};
// Has no leagueId, as it is not limited to one league.
struct MetaGetLeagueOverallRatingRequest {
    int limit = 0;
    RECORD_FIELDS(limit)
};
struct MetaGetLeagueRatingResponse : MetaResponseBase {
    std::vector<MetaModelResponse::RatingLeague> rating;
    DERIVED_RECORD_FIELDS(MetaResponseBase, rating)
};

struct MetaHistoryRequest {
    RECORD_FIELDS()
};
struct MetaHistoryResponse : MetaResponseBase {
    struct HistoryItem {
        std::string battleMode;
        std::string battleLocation;
        int kills = 0;
        int deaths = 0;
        int assists = 0;
        int experience = 0;
        MoneyMap money;
        bool isFinished = false;
        // False alone does not mean defeat: a draw leaves it false too, so test isDraw before
        // calling the battle lost.
        bool isVictory = false;
        std::int64_t date = 0;
        // Counting from 0 makes the third place 2. The default also reads as the first place, so
        // an absent value cannot be seen here.
        int place = 0;  // 0 for the first place.
        // Neither side won; absent in battles recorded before draws were told apart.
        bool isDraw = false;
        RECORD_FIELDS(battleMode, battleLocation, kills, deaths, assists, experience, money, isFinished, isVictory,
                      date, place, isDraw)
    };

    std::string userId;
    std::vector<HistoryItem> history;
    DERIVED_RECORD_FIELDS(MetaResponseBase, userId, history)
};

struct MetaGetSelfBattleModelRequest {
    RECORD_FIELDS()
};
// What an offline battle needs to spawn the player.
struct MetaGetSelfBattleModelResponse : MetaResponseBase {
    struct Weapon {
        std::string contentId;
        std::string currentSkinId;
        int currentGrade = 0;
        // Keyed by parameter, so the reader has to handle a parameter that is not in the map.
        OrderedMap<ParameterType, float> parametersMap;
        RECORD_FIELDS(contentId, currentSkinId, currentGrade, parametersMap)
    };
    struct Consumable {
        // None is the default, so a consumable whose type was not set can be recognised.
        ConsumableType consumableType = ConsumableType::None;
        std::string contentId;
        int amount = 0;
        RECORD_FIELDS(consumableType, contentId, amount)
    };

    std::string nickname;
    int maxHealth = 0;
    std::vector<Weapon> weapons;
    std::vector<Consumable> consumables;
    std::vector<std::string> customizationItems;
    OrderedMap<std::string, int> colorindices;
    DERIVED_RECORD_FIELDS(MetaResponseBase, nickname, maxHealth, weapons, consumables, customizationItems, colorindices)
};

struct MetaSetSelfBattleResultRequest {
    struct BattleEventsResult {
        // Sent as text, so renaming a BattleEvent member changes what the server receives.
        std::string type;  // The name of a BattleEvent.
        int count = 0;
        RECORD_FIELDS(type, count)
    };
    struct BattleResultSet {
        int medkits = 0;
        int grenades = 0;
        int kills = 0;
        int deaths = 0;
        int assists = 0;
        // Leave it false in a draw and set isDraw, so that the two do not claim different
        // outcomes.
        bool isVictory = false;
        std::string battleMode;
        std::string battleLocation;
        int place = 0;  // 0 for the first place.
        bool hasBattleFinished = false;
        std::vector<BattleEventsResult> events;
        // The teams ended level; a report without it is a victory or a defeat.
        bool isDraw = false;
        RECORD_FIELDS(medkits, grenades, kills, deaths, assists, isVictory, battleMode, battleLocation, place,
                      hasBattleFinished, events, isDraw)
    };

    // A list, so battles played one after another can be reported in one request.
    std::vector<BattleResultSet> battleResults;
    RECORD_FIELDS(battleResults)
};

}  // namespace Tavrin::Ostra::Client
