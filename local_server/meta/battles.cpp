/*
 * Turns a battle report into changes of the player's account. CreditBattle checks the report and
 * looks up its events before it changes the account, then settles supplies and statistics, pays a
 * finished battle through Reward, writes the history and leaves a result for the client. One
 * BattleResult travels through these steps and gathers what they gave. The earnings of the last
 * battle may stay behind in `undoubledBattle`, from which DoubleLastBattle can pay them out once
 * more. The loadout and the purchases in battle read and change the same account.
 */
#include "local_server/meta/battles.h"

#include <cmath>

#include "engine/data/enum_names.h"
#include "local_server/accounts/secrets.h"
#include "local_server/meta/holdings.h"
#include "local_server/meta/progress.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using BattleResult = MetaBattleResultResponse::BattleResultBody;

// The highest count that still passes: 1000 is accepted and 1001 refused.
constexpr int MaxCount = 1000;
constexpr std::size_t MaxHistory = 20;

// The report names an event by text and the content by an enum value, so they are compared through
// EnumName. As PointsScored comes here before anything is credited, an unknown name never becomes
// a key in the statistics.
const BattleEventContentDataDocument& EventNamed(const Call& call, const std::string& name) {
    const auto* event =
        FindBy(*call.Content.Lists().battleevents, name, [](const auto& each) { return EnumName(each.type); });
    Require(event != nullptr, "There is no such battle event", Status::BadRequest);
    return *event;
}

// An event worth 25 points that happened 4 times adds 100. The product is taken in 64 bits, so
// that it cannot overflow an int before AddCapped receives it.
int PointsScored(const Call& call, const BattleReport& report) {
    int points = 0;
    for (const auto& event : report.events)
        AddCapped(points, static_cast<std::int64_t>(EventNamed(call, event.type).points) * event.count);
    return points;
}

// Gives a reference into the held record, so that assigning to it changes the account.
int& Supply(const UserCall& call, ConsumableType type) {
    return HeldConsumable(call, call.Content.Get<ConsumableContentDataCollection>().GetConsumableByType(type)->_id)
        .amount;
}

// A report can only lower the counts: what was bought in the battle is in the account already.
void SettleSupplies(const UserCall& call, const BattleReport& report, BattleResult& result) {
    // With 3 held, a report of 1 left sets 1, and a report of 5 left keeps 3.
    const auto lower = [&](ConsumableType type, int left) {
        return Supply(call, type) = std::clamp(left, 0, Supply(call, type));
    };
    result.grenades = lower(ConsumableType::Grenade, report.grenades);
    result.medkits = lower(ConsumableType::Medkit, report.medkits);
    // Armor is not taken from the report: each credited battle uses up one, also a battle left
    // early. With none held, the clamp turns -1 into 0.
    result.armor = lower(ConsumableType::Armor, Supply(call, ConsumableType::Armor) - 1);
}

// Kills, deaths and events count even when the battle was left early; battles, victories, defeats
// and the rating need a finished one.
void CountStatistics(const UserCall& call, const BattleReport& report) {
    MetaModelResponse::Statistics& statistics = call.Model.statistics;
    AddCapped(statistics.kills, report.kills);
    AddCapped(statistics.deaths, report.deaths);
    CountTowardTasks(call, "kills", report.kills);
    for (const auto& event : report.events) {
        AddCapped(statistics.events[event.type], event.count);
        CountTowardTasks(call, event.type, event.count);
    }
    // A battle left early breaks the run as a defeat does.
    if (report.hasBattleFinished && report.isVictory) {
        AddCapped(statistics.consecutiveVictories, 1);
    } else {
        // A finished draw comes here too, so the run is made of finished victories alone.
        statistics.consecutiveVictories = 0;
    }
    if (!report.hasBattleFinished) return;

    CountTowardTasks(call, "battles", 1);
    if (report.isVictory) CountTowardTasks(call, "victories", 1);
    // A draw is neither won nor lost. The client shows the rating divided by the battles won and lost, so a draw's
    // kills stay out of it too.
    if (report.isDraw) return;
    AddCapped(report.isVictory ? statistics.victories : statistics.defeats, 1);
    // The ratio is added for each battle, not computed over the totals. 6 kills and 4 deaths add
    // 1.5; 6 kills without a death add 6, since the divisor is at least 1.
    statistics.rating += static_cast<float>(report.kills) / static_cast<float>(std::max(report.deaths, 1));
}

// Rounds to the nearest whole number, so 101 experience at a factor of 1.25 becomes 126.
void Scale(Earnings& earnings, double experienceFactor, double silverFactor) {
    earnings.experience = static_cast<int>(std::lround(earnings.experience * experienceFactor));
    earnings.silver = static_cast<int>(std::lround(earnings.silver * silverFactor));
}

// The content's factors are per hundred points, and of the weapons carried the best bonus counts.
Earnings Earn(const UserCall& call, const ServerRules::BattleOutcome& outcome, int points) {
    const GameSettingsContentDataDocument& settings = call.Content.GameSettings();
    Earnings earnings{1, outcome.experience, outcome.silver};
    // Multiplying before dividing keeps the points short of a full hundred: 250 points at a factor
    // of 30 give 75, where dividing first would give 60. What is left of the division is dropped.
    AddCapped(earnings.experience, static_cast<std::int64_t>(points) * settings.pointsToExperienceFactor / 100);
    AddCapped(earnings.silver, static_cast<std::int64_t>(points) *
                                   settings.pointsToCurrencyFactorMap.ValueOr(MoneyType::Silver, 0) / 100);

    // Starting at 1 means that a weapon can raise the earnings but not lower them. The two factors
    // are sought separately, so the best experience and the best silver may come from different
    // weapons.
    float experienceFactor = 1;
    float silverFactor = 1;
    for (const std::string& id : call.Model.arsenal.equippedWeapons) {
        const auto& weapon = call.Content.Get<WeaponContentDataCollection>().GetValue(id);
        experienceFactor = std::max(experienceFactor, weapon.xpMultiplier);
        silverFactor = std::max(silverFactor, weapon.silverMultiplier);
    }
    Scale(earnings, experienceFactor, silverFactor);
    // The booster works on what the weapons have already raised: 100 experience with a weapon's
    // 1.5 and a booster's 2 becomes 150 and then 300.
    if (const auto* booster = ActiveBooster(call)) Scale(earnings, booster->xpMultiplier, booster->silverMultiplier);
    return earnings;
}

// Only the latest finished battle can be doubled. One still waiting when the next is paid moves
// into `missedBonus`, so an undoubled battle of 100 experience adds one battle and 100 experience
// there. Under an active booster nothing is kept for doubling, because Earn has applied the
// booster already.
void RememberForDoubling(const UserCall& call, const Earnings& earnings) {
    Account& user = call.User;
    if (user.undoubledBattle) {
        AddCapped(user.missedBonus.battles, 1);
        AddCapped(user.missedBonus.experience, user.undoubledBattle->experience);
        AddCapped(user.missedBonus.silver, user.undoubledBattle->silver);
    }
    user.undoubledBattle = ActiveBooster(call) ? std::nullopt : std::optional(earnings);
}

void AdvanceSeasons(const UserCall& call, int experience) {
    if (!IsFeatureOpen(call, FeatureType::BattleSeason)) return;
    for (const BattleSeasonContentDataDocument& season : *call.Content.Lists().battleseasons) {
        // Passes over seasons with a ratio below 1, which also keeps the division below from
        // dividing by zero. At a ratio of 100, 250 experience gives 2 tokens of progress, and the
        // fraction is not carried to the next battle.
        if (season.tokenRatio < 1) continue;
        AddCapped(SeasonProgress(call, season).progress,
                  static_cast<std::int64_t>(static_cast<float>(experience) / season.tokenRatio));
    }
}

// `before` has to be looked up before the points change, since the two stages are compared at the
// end.
void MoveInLeague(const UserCall& call, int change, BattleResult& result) {
    MetaModelResponse::League& standing = call.Model.league;
    const auto& leagues = call.Content.Get<LeagueContentDataCollection>();
    const LeagueStageData* before = leagues.GetStageByPoints(standing.points);
    // The highest standing is one point below the last stage's limit: with a limit of 5000, 4990
    // points and a gain of 25 end at 4999. A loss stops at 0.
    standing.points = std::clamp(standing.points + change, 0, leagues.GetLastStage().limit - 1);

    const LeagueStageData* reached = leagues.GetStageByPoints(standing.points);
    for (const LeagueContentDataDocument& league : leagues.GetValues()) {
        // The standing holds the stage as its position within its own league, while `index` is
        // compared across leagues. If a league's stages have the indexes 4, 5 and 6, reaching
        // index 5 is stored as stage 1 of that league.
        const LeagueStageData* stage = FindBy(league.stages, reached->index, &LeagueStageData::index);
        if (stage) standing = {league._id, static_cast<int>(stage - league.stages.data()), standing.points};
    }
    result.updateLeague = standing;
    // Set only for a rise to a higher stage, not for points gained within a stage or for a fall.
    if (before && reached->index > before->index) result.rewardLeague = standing;
}

// The last entry is the current period's; the first battle paid in a new period opens another.
void CountTowardRatings(const UserCall& call, const BattleReport& report, int points) {
    std::vector<RatingFigures>& ratings = call.User.ratings;
    const std::int64_t period = PeriodStart(call.Now, call.Content.Rules().ratingPeriod);
    if (ratings.empty() || ratings.back().periodStart != period) ratings.emplace_back().periodStart = period;
    // Keeps the current period and the one recorded before it.
    if (ratings.size() > 2) ratings.erase(ratings.begin());
    AddCapped(ratings.back().score, points);
    AddCapped(ratings.back().kills, report.kills);
    AddCapped(ratings.back().victories, report.isVictory ? 1 : 0);
}

// The newest first, so that a rent that replaced another rent leads back to the player's own weapon.
void EndRents(const UserCall& call, BattleResult& result) {
    MetaModelResponse::Arsenal& arsenal = call.Model.arsenal;
    for (auto& rented = call.User.rentedWeapons; !rented.empty(); rented.pop_back()) {
        const std::string& id = rented.back();
        // A copy, so that clearing its field below changes the entry in the result and not the
        // model's record. Every id in `rentedWeapons` must have a record in `rent`.
        MetaModelResponse::Rent rent = *FindBy(call.Model.rent, id, &MetaModelResponse::Rent::weaponContentId);
        std::erase_if(arsenal.weapons, [&](const auto& weapon) { return weapon.contentId == id; });

        // Say that B was rented in place of A, and then C in place of B. C goes first and B is
        // equipped, then B goes and A is equipped. In the other order B would be gone by the time
        // C looks for it.
        if (Contains(arsenal.equippedWeapons, id) && HeldWeapon(call, rent.currentWeaponContentId)) {
            Equip(call, rent.currentWeaponContentId);
        } else {
            // Reached when the rented weapon was not equipped or the one it replaced is no longer
            // held. The id must not stay equipped, because BattleLoadout expects to find every
            // equipped weapon in the arsenal.
            std::erase(arsenal.equippedWeapons, id);
            rent.currentWeaponContentId.clear();
        }
        result.rent.push_back(rent);
    }
}

// A share outside 0 to 1 is brought to the nearer end. Half of an outcome of 75 is 37.5 and
// becomes 38.
ServerRules::BattleOutcome ForTimeFought(ServerRules::BattleOutcome outcome, double timeShare) {
    const double share = std::clamp(timeShare, 0.0, 1.0);
    for (int* amount : {&outcome.experience, &outcome.silver, &outcome.leaguePoints, &outcome.singlePlayerPoints})
        *amount = static_cast<int>(std::lround(*amount * share));
    return outcome;
}

// Called for finished battles only, so the last of the three outcomes is that of a defeat. Earn
// has to come before EndRents, since a rented weapon's bonus counts in the battle that ends its
// rent.
void Reward(const UserCall& call, const BattleReport& report, Opponents opponents, double timeShare, int points,
            BattleResult& result) {
    const ServerRules& rules = call.Content.Rules();
    const ServerRules::BattleOutcome& fought = report.isVictory ? rules.wonBattle
                                               : report.isDraw  ? rules.drawnBattle
                                                                : rules.finishedBattle;
    // Only the outcome is cut to the time fought; the points go to Earn whole.
    const ServerRules::BattleOutcome outcome = ForTimeFought(fought, timeShare);
    const Earnings earnings = Earn(call, outcome, points);
    Ledger(call).Grant(earnings);
    result.experience = earnings.experience;
    result.money[MoneyType::Silver] = earnings.silver;

    if (opponents == Opponents::Bots) AddCapped(call.Model.singlePlayerPoints, outcome.singlePlayerPoints);
    RememberForDoubling(call, earnings);
    AdvanceSeasons(call, earnings.experience);
    MoveInLeague(call, outcome.leaguePoints, result);
    CountTowardRatings(call, report, points);
    EndRents(call, result);
}

// Runs after Reward, whose experience and silver it copies from the result. The newest battle goes
// to the front, so the resize drops the oldest beyond 20.
void AddToHistory(const UserCall& call, const BattleReport& report, const BattleResult& result) {
    auto& history = call.User.history;
    history.insert(history.begin(), {report.battleMode, report.battleLocation, report.kills, report.deaths,
                                     report.assists, result.experience, result.money, report.hasBattleFinished,
                                     report.hasBattleFinished && report.isVictory, call.Now, report.place,
                                     report.hasBattleFinished && report.isDraw});
    history.resize(std::min(history.size(), MaxHistory));
}

// The client adds a result's experience to its own, so one that it never fetched is folded into the next.
void LeaveForClient(const UserCall& call, BattleResult result) {
    // An unfetched 120 experience and a new 80 are left as 200, and the earlier rents come before
    // the new ones. The history keeps each battle's own figure, as it was written before this.
    if (const auto& earlier = call.User.unclaimedResult) {
        AddCapped(result.experience, earlier->experience);
        result.rent.insert(result.rent.begin(), earlier->rent.begin(), earlier->rent.end());
    }
    // These are totals, so the account's present values take the place of any earlier ones and
    // nothing is added up.
    result.statistics = call.Model.statistics;
    result.singlePlayerPoints = call.Model.singlePlayerPoints;
    call.User.unclaimedResult = std::move(result);
}

}  // namespace

void RequirePlausible(const Call& call, const BattleReport& report) {
    call.Named<BattleModeContentDataCollection>(report.battleMode);
    call.Named<BattleLocationContentDataCollection>(report.battleLocation);
    std::vector<int> counts = {report.kills, report.deaths, report.assists, report.place};
    for (const auto& event : report.events) counts.push_back(event.count);
    // The four figures pushed first mean that the list is never empty, which minmax requires.
    // Grenades and medkits are checked only from below, as SettleSupplies limits them to what is
    // held.
    const auto [least, most] = std::ranges::minmax(counts);
    Require(least >= 0 && most <= MaxCount && report.grenades >= 0 && report.medkits >= 0 &&
                !(report.isVictory && report.isDraw),
            "The result is not possible", Status::BadRequest);
}

MetaGetSelfBattleModelResponse BattleLoadout(const UserCall& call) {
    const MetaModelResponse& model = call.Model;
    MetaGetSelfBattleModelResponse loadout;
    loadout.nickname = model.nickname;
    loadout.maxHealth = call.Content.Get<LevelContentDataCollection>().GetLevelByIndex(model.level).maxHealth;
    loadout.customizationItems = model.customization.activeitems;
    for (const std::string& id : loadout.customizationItems)
        loadout.colorindices[id] = model.customization.colorindices.ValueOr(id, 0);
    for (const ConsumableContentDataDocument& consumable : *call.Content.Lists().consumables) {
        loadout.consumables.push_back(
            {consumable.consumableType, consumable._id, HeldConsumable(call, consumable._id).amount});
    }
    for (const std::string& id : model.arsenal.equippedWeapons) {
        const MetaModelResponse::Weapon& weapon = *HeldWeapon(call, id);
        // `currentGrade` already counts an upgrade that is still under way, so until its timer
        // ends the weapon fights one grade lower: 3 becomes 2.
        const int grade = weapon.currentGrade - (call.Now < weapon.upgradeTimer ? 1 : 0);
        const auto& grades = call.Content.Get<WeaponContentDataCollection>().GetValue(id).grades;
        loadout.weapons.push_back({id, weapon.currentSkinId, grade, grades.at(grade).parameters});
    }
    return loadout;
}

MetaBattlePurchaseResponse BuyInBattle(const UserCall& call, const std::string& storeItemId) {
    const GameSettingsContentDataDocument& settings = call.Content.GameSettings();
    // Without this check any store item could be bought through the battle's purchase.
    Require(storeItemId == settings.battleGrenadeBankItem || storeItemId == settings.battleMedkitBankItem,
            "The item is not sold in battle");
    Ledger ledger(call);
    ledger.Buy(call.Named<StoreItemContentDataCollection>(storeItemId));
    const MetaModelResponse::Consumable& bought = ledger.Universal.reward.consumable.value();
    return {{}, {{bought.contentId, bought.amount}}, {call.Model.money}};
}

void CreditBattle(const UserCall& call, const BattleReport& report, Opponents opponents, double timeShare) {
    RequirePlausible(call, report);
    // Computed here, before the first change, because an event that the content does not have
    // refuses the whole report.
    const int points = PointsScored(call, report);

    BattleResult result;
    result._id = NewId();
    result.hasBattleFinished = report.hasBattleFinished;
    // A battle left early skips Reward, so this 0 is what its history entry and result show for
    // silver.
    result.money = {{MoneyType::Silver, 0}};
    SettleSupplies(call, report, result);
    CountStatistics(call, report);
    // Without a finish there are no earnings, league points or ratings, and rented weapons stay,
    // though supplies and statistics have been settled.
    if (report.hasBattleFinished) Reward(call, report, opponents, timeShare, points, result);
    AddToHistory(call, report, result);
    LeaveForClient(call, std::move(result));
}

Ledger DoubleLastBattle(const UserCall& call) {
    // Taking the earnings out first is what makes a second call find nothing and be refused.
    const std::optional<Earnings> earnings = std::exchange(call.User.undoubledBattle, std::nullopt);
    Require(earnings.has_value(), "There is no battle reward to double");
    // Only a finished battle pays and can be doubled, so the newest finished one in the history is this one; it shows
    // what was received in the end.
    auto& history = call.User.history;
    const auto battle = std::ranges::find(history, true, &MetaHistoryResponse::HistoryItem::isFinished);
    // The battle may have left the history, for instance after 20 newer ones that were left early.
    // The earnings are then still granted, and only the entry's correction is skipped.
    if (battle != history.end()) {
        AddCapped(battle->experience, earnings->experience);
        AddCapped(battle->money[MoneyType::Silver], earnings->silver);
    }
    return Ledger(call).Grant(*earnings);
}

}  // namespace Tavrin::Ostra::LocalServer
