// Leagues, and the periodic ratings by kills, score and victories.
#include <array>

#include "local_server/accounts/secrets.h"
#include "local_server/meta/ledger.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using RatingItem = MetaGetActiveRatingsResponse::RatingItem;

constexpr int MaxRows = 50;
constexpr std::ptrdiff_t PlacesPerReward = 3;

// Name goes to the client and into settledCriteria. A changed name would no longer match what is
// stored there, and the period just ended could be paid a second time.
struct Criterion {
    const char* Name;
    int RatingItem::* Figure;
    Transaction::PeriodFigure Kept;
};

constexpr std::array<Criterion, 3> Criteria = {
    {{"kills", &RatingItem::kills, Transaction::PeriodFigure::Kills},
     {"score", &RatingItem::score, Transaction::PeriodFigure::Score},
     {"victories", &RatingItem::victories, Transaction::PeriodFigure::Victories}}};

// Each stage pays once, however often it is lost and won again.
MetaUniversalResponse LeagueRewardSync(const UserCall& call) {
    const auto& leagues = call.Content.Get<LeagueContentDataCollection>();
    const LeagueStageData* current = leagues.GetStageByPoints(call.Model.league.points);
    Ledger ledger(call);
    // With stage 2 rewarded and stage 5 reached, stages 3, 4 and 5 are paid in one reply. Without
    // a current stage nothing is paid.
    while (current && call.User.rewardedLeagueStage < current->index) {
        // The counter goes up before the look-up, so an index that has no stage is passed over and
        // cannot hold up the loop.
        const LeagueStageData* stage = leagues.GetStageByTransparentIndex(++call.User.rewardedLeagueStage);
        for (std::size_t index = 0; stage && index < stage->rewardProducts.size(); ++index) {
            ledger.Grant(Products{{stage->rewardProducts[index], stage->rewards.at(index)}});
        }
    }
    return ledger.Universal;
}

// Without a league id it rates all leagues together.
MetaGetLeagueRatingResponse GetLeagueRating(const UserCall& call, const MetaGetLeagueRatingRequest& request) {
    MetaGetLeagueRatingResponse reply;
    // The client's limit is brought into the range 0 to 50: -1 asks for no rows, and 500 for 50.
    for (const Account* account :
         call.Accounts.LeagueLeaders(request.leagueId, std::clamp(request.limit, 0, MaxRows))) {
        const MetaModelResponse& model = account->model;
        reply.rating.push_back({model.league.contentId, model.league.stageIndex, model.nickname, model.league.points,
                                model.level, model.index});
    }
    return reply;
}

RatingItem RowOf(const UserCall& call, const Account& account, std::int64_t period) {
    const RatingFigures* played = FindBy(account.ratings, period, &RatingFigures::periodStart);
    // An account without figures for the period gets a row of zeros.
    const RatingFigures figures = played ? *played : RatingFigures();
    // The comparison is by address, so the account must be the stored one and not a copy. Others
    // appear under an alias, while the caller's row keeps the real id, by which CheckRatingReward
    // finds it.
    return {&account == &call.User ? account.model._id : AliasOf(account), account.model.nickname, figures.score,
            figures.kills, figures.victories};
}

std::vector<RatingItem> Leaders(const UserCall& call, const Criterion& criterion, std::int64_t period) {
    std::vector<RatingItem> rows;
    for (const Account* account : call.Accounts.PeriodLeaders(period, criterion.Kept, MaxRows)) {
        rows.push_back(RowOf(call, *account, period));
    }
    return rows;
}

MetaGetActiveRatingsResponse GetActiveRatings(const UserCall& call) {
    const std::int64_t length = call.Content.Rules().ratingPeriod;
    const std::int64_t period = PeriodStart(call.Now, length);
    MetaGetActiveRatingsResponse reply;
    for (const Criterion& criterion : Criteria) {
        // The caller's own row is sent apart, since it may lie outside the first 50. The time sent
        // with it is the end of the period.
        reply.ratings.push_back(
            {criterion.Name, period + length, Leaders(call, criterion, period), RowOf(call, call.User, period)});
    }
    return reply;
}

// One reward of the period just ended at a time: the client asks until the answer is no.
MetaCheckRatingRewardResponse CheckRatingReward(const UserCall& call) {
    const std::int64_t length = call.Content.Rules().ratingPeriod;
    // Looks back exactly one period, so a reward not asked for before the next period ends is no
    // longer found. An account without figures for it gets a no.
    RatingFigures* played =
        FindBy(call.User.ratings, PeriodStart(call.Now, length) - length, &RatingFigures::periodStart);
    for (const Criterion& criterion : Criteria) {
        if (!played || FindBy(played->settledCriteria, criterion.Name)) continue;
        // Settled before the place is known, so a criterion without a prize is not worked out
        // again and one with a prize pays once.
        played->settledCriteria.emplace_back(criterion.Name);

        const std::vector<RatingItem> leaders = Leaders(call, criterion, played->periodStart);
        const RatingItem* own = FindBy(leaders, call.Model._id, &RatingItem::userId);
        // Places count from 0: 0 to 2 earn ratingReward, 3 to 5 earn ratingSupportReward, and from
        // 6 on the loop tries the next criterion.
        if (!own || own - leaders.data() >= 2 * PlacesPerReward) continue;
        const MetaSettingsContentDataDocument& settings = call.Content.MetaSettings();
        const Products& prize =
            own - leaders.data() < PlacesPerReward ? settings.ratingReward : settings.ratingSupportReward;
        const MetaUniversalResponse granted = Ledger(call).Grant(prize).Universal;
        // Returning here leaves the later criteria unsettled for the next call.
        return {{}, true, granted.update, granted.reward};
    }
    return {};
}

}  // namespace

// The two paths added with AddReading change no account; the other two record what they have paid,
// which must be written back.
void AddRatingRoutes(Routes& routes) {
    routes.Add(MetaApiLeagueRewardSync, LeagueRewardSync);
    routes.AddReading(MetaApiGetLeagueRating, GetLeagueRating);
    routes.AddReading(MetaApiGetActiveRatings, GetActiveRatings);
    routes.Add(MetaApiCheckRatingReward, CheckRatingReward);
}

}  // namespace Tavrin::Ostra::LocalServer
