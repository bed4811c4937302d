// Everything the server keeps about one player: the model that the client sees, and the books behind it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/meta_records/battle_result_records.h"
#include "common/meta_records/progression_records.h"
#include "engine/data/json_value.h"
#include "local_server/prelude.h"

namespace Tavrin::Ostra::LocalServer {

// State that starts afresh with each day, season or other period.
template <class State>
struct Periodic {
    std::int64_t start = 0;
    State state{};
    RECORD_FIELDS(start, state)

    State& In(std::int64_t periodStart) {
        if (start != periodStart) *this = {periodStart, {}};
        return state;
    }
};

struct Earnings {
    int battles = 0;
    int experience = 0;
    int silver = 0;
    RECORD_FIELDS(battles, experience, silver)
};

struct TaskProgress {
    int progress = 0;
    bool collected = false;
    RECORD_FIELDS(progress, collected)
};

enum class OfferStage { Open, Paid, Taken };

// The union of the payloads that the client sends along with an advert.
struct AdvertView {
    std::string vi;
    std::string uid;
    std::string at;
    std::string aid;
    bool ig = false;
    std::string ml;
    int mi = 0;
    RECORD_FIELDS(vi, uid, at, aid, ig, ml, mi)
};

struct RatingFigures {
    std::int64_t periodStart = 0;
    int score = 0;
    int kills = 0;
    int victories = 0;
    std::vector<std::string> settledCriteria;
    RECORD_FIELDS(periodStart, score, kills, victories, settledCriteria)
};

// The uses of a limited reward in one period.
struct LimitedUses {
    int count = 0;
    std::int64_t lastUse = 0;
    RECORD_FIELDS(count, lastUse)
};

// A purchase's reply, repeated when the same purchase is asked for again.
struct PastPurchase {
    std::string purchaseId;
    Json reply;
    RECORD_FIELDS(purchaseId, reply)
};

struct Account {
    MetaModelResponse model;
    std::vector<std::string> rentedWeapons;  // Content ids.

    std::optional<MetaBattleResultResponse::BattleResultBody> unclaimedResult;
    std::optional<Earnings> undoubledBattle;  // The last battle, while it can still be doubled.
    Earnings missedBonus;                     // Of the undoubled battles before it.
    std::vector<MetaHistoryResponse::HistoryItem> history;
    int rewardedLeagueStage = 0;
    std::vector<RatingFigures> ratings;   // Of the last two periods played in.
    std::int64_t singleBattleOpened = 0;  // When the loadout of a battle against bots was fetched; 0 once reported.

    std::vector<std::string> paidBankItems;  // Not handed out yet.
    std::vector<AdvertView> unclaimedViews;
    int unspentAdverts = 0;  // Watched in exchange for something that the client asks for itself.

    OrderedMap<std::string, Periodic<TaskProgress>> tasks;
    OrderedMap<std::string, Periodic<MetaSeasonsListResponse::BattleSeason>> seasons;
    OrderedMap<std::string, Periodic<std::vector<int>>> marathonDaysTaken;
    OrderedMap<std::string, Periodic<OfferStage>> offers;
    OrderedMap<std::string, Periodic<int>> timerUses;
    Periodic<LimitedUses> bankAdvertGold;       // By the day.
    std::vector<PastPurchase> recentPurchases;  // The latest last.

    RECORD_FIELDS(model, rentedWeapons, unclaimedResult, undoubledBattle, missedBonus, history, rewardedLeagueStage,
                  ratings, singleBattleOpened, paidBankItems, unclaimedViews, unspentAdverts, tasks, seasons,
                  marathonDaysTaken, offers, timerUses, bankAdvertGold, recentPurchases)
};

}  // namespace Tavrin::Ostra::LocalServer
