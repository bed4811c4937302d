// A client that buys, takes rewards and changes its settings without pause, and its server, each a process that is
// killed at random. The seed fixes who is killed and after how long; where that finds the victim is up to the machine.
// What the account holds is counted in silver. A trade at the shops keeps that worth; a reward adds what its content
// says, and the server's books say which rewards were taken; a pack of gold bought for real money adds its gold, and
// the client says how many it paid for and how many it was given. So a payment taken twice, a purchase or reward given
// twice, or one half of a trade lost, shows in the worth. A chest bought in the store is worth its price until it is
// opened; what an opening gave the server writes down, or else it lies within what the chest can give. While the server
// is down its books are settled: what was taken is counted and made takeable again, so that the next client can take it
// once more.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <thread>

#include "client/app/game_entry_point.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/meta_features/progression/chest_system.h"
#include "client/meta_features/progression/contract_system.h"
#include "client/meta_features/progression/individual_marathon_system.h"
#include "client/meta_features/progression/marathon_system.h"
#include "client/meta_features/progression/task_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/meta_features/store/bank_soft_system.h"
#include "client/meta_features/store/custom_offer_system.h"
#include "client/ui_store/bank/ui_bank_window_model.h"
#include "common/meta_records/arsenal_records.h"
#include "common/meta_records/meta_api.h"
#include "engine/data/json.h"
#include "engine/device/key_value_store.h"
#include "local_server/meta/progress.h"
#include "sdk/local/local_backend.h"
#include "sdk/local/outside_records.h"
#include "tests/support/child_program.h"
#include "tests/support/real_content.h"
#include "tests/tools/soak/soak.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int Kills = 60;
constexpr int Fortune = 100'000'000;
constexpr int GoldFortune = 1'000'000;
constexpr int Adverts = 100'000;
constexpr char Grenades[] = "consumable_grenade";
constexpr char Medkits[] = "consumable_medkit";
constexpr char Armor[] = "consumable_armor";
// Gold for real money, the pass for gold, and the offer and the contract for real money.
constexpr char GoldPack[] = "bank_gold_100";
constexpr char PremiumPass[] = "pass_premium";
constexpr char RealMoneyOffer[] = "offer_starter";
constexpr char Contract[] = "contract_week";
// The lines with which the client says that it pays for a pack of gold, and that the pack was given.
constexpr char Paying[] = "paying";
constexpr char Paid[] = "paid";
// And the line that says what a daily chest that it opened gave, in silver.
constexpr char ChestOpened[] = "chest";
// The store's cheapest chest, sold for gold.
constexpr char StoreChest[] = "chest_field";
// Gold for silver at the bank, at the rate that the worth counts gold at.
constexpr char SilverPack[] = "store_silver_1500";
constexpr char Advert[] = "advert_lobby";
constexpr char Database[] = "accounts.db";
// Where the server writes down each payment for the offer that it has believed, one a line.
constexpr char OfferPayments[] = "offer_payments";
// And the chests that it is asked to open, "asked ID" before it answers and "gave ID SILVER" once it has opened one.
constexpr char ChestOpenings[] = "chest_openings";

const StoreItemContentDataDocument& StoreItem(const std::string& id) {
    return *std::ranges::find(*RealCatalog().Lists().storeitems, id, &StoreItemContentDataDocument::_id);
}

// In silver.
int ValueOf(const char* storeItem, const char* product) {
    const auto& item = StoreItem(storeItem);
    return -item.prices.at(MoneyType::Silver) / item.products.at(product);
}

int GoldValue() {
    const auto& pack = StoreItem(SilverPack);
    return pack.products.at("silver") / -pack.prices.at(MoneyType::Gold);
}

const StoreItemContentDataDocument& StoreChestItem() {
    const auto& items = *RealCatalog().Lists().storeitems;
    const auto found = std::ranges::find_if(items, [](const StoreItemContentDataDocument& item) {
        return item.enabled && item.category == StoreItemCategory::Chest && item.products.contains(StoreChest);
    });
    Expect(found != items.end(), "The store sells no chest.");
    return *found;
}

// In silver, what a chest bought in the store is worth while it is held.
long long StoreChestValue() {
    return 1LL * -StoreChestItem().prices.at(MoneyType::Gold) * GoldValue();
}

int AdvertValue() {
    const auto& advert =
        *std::ranges::find(*RealCatalog().Lists().advertitems, Advert, &AdvertItemContentDataDocument::_id);
    return advert.products.at("gold") * GoldValue() + advert.products.at("silver");
}

int& Held(LocalServer::Account& account, const char* goods) {
    auto& held = account.model.arsenal.consumables;
    const auto found = std::ranges::find(held, goods, &MetaModelResponse::Consumable::contentId);
    Expect(found != held.end(), fmt::format("The account has lost its {}.", goods));
    return found->amount;
}

long long HeldStoreChests(const LocalServer::Account& account) {
    return std::ranges::count(account.model.chests, StoreChest, &MetaModelResponse::Chest::contentId);
}

// What the account holds, counted in silver.
long long Worth(LocalServer::Account& account) {
    const auto& money = account.model.money;
    return money.at(MoneyType::Silver) + 1LL * money.at(MoneyType::Gold) * GoldValue() +
           1LL * Held(account, Grenades) * ValueOf("store_grenade", "grenade") +
           1LL * Held(account, Medkits) * ValueOf("store_medkit", "medkit") +
           1LL * Held(account, Armor) * ValueOf("store_armor", "armor") + 1LL * account.unspentAdverts * AdvertValue() +
           HeldStoreChests(account) * StoreChestValue();
}

// In silver; nothing when something in it is not counted in the worth.
std::optional<long long> ValueOf(const Products& products) {
    long long value = 0;
    for (const auto& [product, amount] : products) {
        if (product == "gold") {
            value += 1LL * amount * GoldValue();
        } else if (product == "silver") {
            value += amount;
        } else if (product == "grenade" || product == "medkit" || product == "armor") {
            value += 1LL * amount * ValueOf(("store_" + product).c_str(), product.c_str());
        } else if (product != "experience") {
            return std::nullopt;
        }
    }
    return value;
}

bool IsCounted(const Products& products) {
    return ValueOf(products).has_value();
}

long long Counted(const Products& products) {
    const auto value = ValueOf(products);
    Expect(value.has_value(), "A reward was taken that the worth does not count.");
    return *value;
}

// What a chest's opening gave, in silver: its money and its goods, the clothing apart.
long long ValueOf(const UserReward& reward) {
    long long value =
        reward.money.ValueOr(MoneyType::Silver, 0) + 1LL * reward.money.ValueOr(MoneyType::Gold, 0) * GoldValue();
    if (const auto& goods = reward.consumable) {
        const std::string product = goods->contentId.substr(goods->contentId.find('_') + 1);
        value += Counted({{product, goods->amount}});
    }
    return value;
}

template <class Collection>
const auto& Named(const std::string& id) {
    return RealCatalog().Get<Collection>().GetValue(id);
}

const Products& DayOfMarathon(int day) {
    const auto* found = RealCatalog().Get<IndividualMarathonContentDataCollection>().GetIndividualMarathonByIndex(day);
    Expect(found != nullptr, "The marathon has no such day.");
    return Named<StoreItemContentDataCollection>(found->storeItemLink).products;
}

// The least and the most that one opening of the chest gives, in silver. A piece of clothing is worth nothing, or the
// silver given for one that is owned already.
std::pair<long long, long long> ChestBounds(const std::string& id) {
    const auto& chest = Named<ChestContentDataCollection>(id);
    std::pair<long long, long long> bounds;
    for (const auto& position : chest.positions) {
        std::optional<std::pair<long long, long long>> each;
        for (const auto& variant : position.variants) {
            const auto& product = RealCatalog().Get<StoreProductContentDataCollection>().GetValue(variant.productId);
            const std::string& key = product.productKey;
            const bool isClothing = product.type == StoreProductType::Customization;
            const long long least = isClothing ? 0 : Counted({{key, variant.minAmount}});
            const long long most =
                isClothing ? RealCatalog().Rules().silverForDuplicate : Counted({{key, variant.maxAmount}});
            each =
                each ? std::pair(std::min(each->first, least), std::max(each->second, most)) : std::pair(least, most);
        }
        if (each) bounds = {bounds.first + each->first, bounds.second + each->second};
    }
    return bounds;
}

// The rewards that the soak counts and makes takeable again; the client takes only these.
bool IsCountedTask(const UserTaskContentDataDocument& task) {
    return task.taskCategory != TaskCategory::Cyclic && IsCounted(task.products);
}

// What the server's books say was taken since they were last settled, worth in silver; each is made takeable again.
long long SettleRewards(const LocalServer::UserCall& user, std::map<std::string, int>& tally) {
    long long taken = 0;
    for (const UserTaskContentDataDocument& task : *RealCatalog().Lists().usertaskitems) {
        if (!IsCountedTask(task)) continue;
        LocalServer::TaskProgress& progress = LocalServer::ProgressOf(user, task);
        if (progress.collected) taken += Counted(task.products), ++tally["task"];
        progress = {task.count, false};
    }
    for (const auto& season : *RealCatalog().Lists().battleseasons) {
        auto& passes = LocalServer::SeasonProgress(user, season).passes;
        for (auto& pass : passes) {
            const auto& positions = Named<BattlePassContentDataCollection>(pass.contentId).passItems;
            for (const int index : std::exchange(pass.rewards, {}))
                taken += Counted(positions.at(index).products), ++tally["season"];
        }
        // The premium pass is sold again, for gold.
        const auto premium = std::ranges::find(passes, PremiumPass, &MetaSeasonsListResponse::BattlePass::contentId);
        if (premium == passes.end()) continue;
        taken += Named<StoreItemContentDataCollection>("store_pass_premium").prices.at(MoneyType::Gold) * GoldValue();
        passes.erase(premium);
        ++tally["pass"];
    }
    for (auto& [id, run] : user.User.marathonDaysTaken) {
        const auto& days = Named<MarathonContentDataCollection>(id).rewards;
        for (const int day : std::exchange(run.state, {}))
            taken += Counted(days.at(day).products), ++tally["daily marathon"];
    }
    auto& marathon = user.Model.individualMarathon;
    for (const int day : std::exchange(marathon.indices, {})) taken += Counted(DayOfMarathon(day)), ++tally["marathon"];
    if (auto& contract = user.Model.currentContract) {
        const auto& terms = Named<ContractContentDataCollection>(contract->contentId);
        for (const int index : contract->indices) {
            taken += 1LL * (index == ContractSystem::InitialRewardIndex ? terms.startAmount : terms.dailyAmount) *
                     GoldValue();
            ++tally["contract day"];
        }
        contract.reset();
        ++tally["contract"];
    }
    // Its opening is free again; what it gave is in the client's reports, or else within its bounds.
    if (auto& chest = user.Model.dailyChest) tally["daily chest"] += std::exchange(chest, std::nullopt)->useCounter;
    // The last rating period's prizes are paid one a criterion, and this account leads them all.
    const std::int64_t period = user.Content.Rules().ratingPeriod;
    for (LocalServer::RatingFigures& figures : user.User.ratings) {
        if (figures.periodStart != LocalServer::PeriodStart(user.Now, period) - period) continue;
        const auto prizes = std::ssize(std::exchange(figures.settledCriteria, {}));
        taken += prizes * Counted(RealCatalog().MetaSettings().ratingReward);
        tally["rating"] += static_cast<int>(prizes);
    }
    const auto& offer = Named<CustomOfferContentDataCollection>(RealMoneyOffer);
    LocalServer::OfferStage& stage = LocalServer::StageOf(user, offer);
    if (stage == LocalServer::OfferStage::Taken) {
        taken += Counted(offer.products);
        stage = LocalServer::OfferStage::Open;
        ++tally["offer"];
    }
    return taken;
}

// Buys in turn grenades, medkits, silver, a pack of gold and the premium pass, takes an advert's reward, a task's, a
// season's, the two marathons', the contract's and the last rating period's, buys the offer and the contract that are
// sold for real money, and opens a chest of the store; after each, writes how many grenades and medkits it has. Dies
// of anything that is not whole.
class Shopper final : public LoopTest {
public:
    Shopper(const std::filesystem::path& folder, int firstTurn)
        : game(folder), channel(STDIN_FILENO), turn(firstTurn) {}

    void Shop() {
        const auto isInLobby = [this] { return game.StateMachine().CurrentStateType() == GameStateType::Meta; };
        Expect(StepUntil(isInLobby, 60s), "The client did not get into its account again.");
        // The store's payment sheet says yes at once.
        Loop::Service<sdk::LocalBackend>().ScriptedOutcome = sdk::Outcome::Succeeded;
        auto& consumables = System<ConsumableSystem>();
        constexpr std::array turns{&Shopper::BuyGrenades,     &Shopper::BuyMedkits,
                                   &Shopper::BuySilver,       &Shopper::BuyGold,
                                   &Shopper::TakeAdvert,      &Shopper::TakeTask,
                                   &Shopper::BuyPass,         &Shopper::TakeSeason,
                                   &Shopper::TakeMarathonDay, &Shopper::TakeDailyMarathonDay,
                                   &Shopper::OpenDailyChest,  &Shopper::BuyOffer,
                                   &Shopper::BuyContract,     &Shopper::TakeContractDay,
                                   &Shopper::TakeRatingPrize, &Shopper::OpenStoreChest};
        for (; !channel.IsClosed(); channel.Read()) {
            ChangeSettings();
            (this->*turns[turn++ % turns.size()])();
            Step();
            channel.Write(fmt::format("{} {}", consumables.GetConsumable(ConsumableType::Grenade)->Amount.Get(),
                                      consumables.GetConsumable(ConsumableType::Medkit)->Amount.Get()));
            for (const std::string& error : TakeErrors()) {
                // A client that stopped while it paid for the offer asks for the offer first, and hears that the
                // payment never arrived.
                if (!error.ends_with("The offer is not paid for")) Fail("Logged: " + error);
            }
        }
    }

private:
    void BuyGrenades() { Await(System<ConsumableSystem>().BuyConsumable(ConsumableType::Grenade)); }
    void BuyMedkits() { Await(System<ConsumableSystem>().BuyConsumable(ConsumableType::Medkit)); }
    void BuySilver() { Await(System<BankSoftSystem>().PurchaseSoftItem(StoreItem(SilverPack))); }
    void TakeAdvert() { Await(System<MetaSystem>().GetAdvertReward(Advert)); }

    void BuyGold() {
        channel.Write(Paying);
        const auto& pack = RealCatalog().Get<BankItemContentDataCollection>().GetValue(GoldPack);
        if (Await(System<BankHardSystem>().PurchaseHardItem(pack, false), 60s).Success()) channel.Write(Paid);
    }

    void TakeTask() {
        for (const TaskData& task : Await(System<TaskSystem>().GetTaskList(), 60s)) {
            if (task.ServerData().status != MetaTaskListResponse::Task::Status::Completed ||
                !IsCountedTask(task.Content()))
                continue;
            Await(System<TaskSystem>().TakeTaskReward(task.ServerData()), 60s);
            return;
        }
    }

    std::optional<BattleSeasonModel> Season() { return Await(System<BattleSeasonSystem>().GetActiveSeason(), 60s); }

    void BuyPass() {
        const auto season = Season();
        if (season && !season->premiumBattlePass().IsBought)
            Await(System<BattleSeasonSystem>().BuyBattlePass(season->premiumBattlePass()), 60s);
    }

    void TakeSeason() {
        const auto season = Season();
        if (!season) return;
        auto& seasons = System<BattleSeasonSystem>();
        for (const BattlePassModel& pass : season->BattlePasses) {
            for (const BattlePassPosition& position : pass.Positions) {
                if (!seasons.CanTakeSeasonReward(position) || !IsCounted(position.ContentItem.products)) continue;
                Await(seasons.TakeSeasonReward(position), 60s);
                return;
            }
        }
    }

    void TakeMarathonDay() {
        auto& marathon = System<IndividualMarathonSystem>();
        const int today = marathon.GetDaysPassedSinceMarathonStart();
        if (marathon.IsMarathonAvailable() && marathon.CanTakeRewardDirectly(today) && IsCounted(DayOfMarathon(today)))
            Await(marathon.TakeRewardDirectly(today), 60s);
    }

    void TakeDailyMarathonDay() {
        auto& marathon = System<MarathonSystem>();
        if (!marathon.IsMarathonRewardable()) return;
        const int today = marathon.GetDaysPassedSinceMarathonStart();
        if (!marathon.CheckTaken(today) && marathon.CheckCurrent(today)) Await(marathon.TakeReward(today), 60s);
    }

    // Only the free one, so that its worth is all that the opening changes. What it gave is what the reply says: the
    // model's change would also hold the mending of a balance that a lost reply had left behind, since a reply sets
    // the balances that it touches to the server's.
    void OpenDailyChest() {
        auto& chests = System<ChestSystem>();
        const auto& model = System<MetaModel>().DailyChestModel;
        if (model.GetState(System<TimeSystem>().GetCurrentServerTime()) != DailyChestModel::DailyChestState::Available)
            return;
        if (const auto reply = Await(chests.OpenDailyChest(), 60s); reply.Success())
            channel.Write(fmt::format("{} {}", ChestOpened, ValueOf(reply.reward)));
    }

    // The lobby asks for them as it opens, too.
    void TakeRatingPrize() { Await(System<MetaSystem>().CheckRatingReward(), 60s); }

    // By the store's own chest card: a chest that was paid for and not opened is opened now, instead of buying
    // another.
    void OpenStoreChest() {
        const auto bank =
            MakeWindowModel<UIBankWindowModel>(game.StateMachine(), StoreItemCategory::Chest, UIWindowId::MainWindow);
        Await(bank->BuyItem({.category = StoreItemCategory::Chest, .storeItem = &StoreChestItem()}), 60s);
    }

    void BuyOffer() {
        auto& offers = System<CustomOfferSystem>();
        for (const CustomOfferModel& offer : Await(offers.GetCustomOfferList(), 60s)) {
            if (offer.ContentId == RealMoneyOffer && !offer.IsBought) Await(offers.Confirm(offer.ContentId), 60s);
        }
    }

    void BuyContract() {
        auto& contracts = System<ContractSystem>();
        if (!contracts.IsContractValid())
            Await(contracts.BuyContract(RealCatalog().Get<ContractContentDataCollection>().GetValue(Contract)), 60s);
    }

    void TakeContractDay() {
        auto& contracts = System<ContractSystem>();
        if (!contracts.IsContractValid()) return;
        for (const int index : {ContractSystem::InitialRewardIndex, contracts.GetPassedDays()}) {
            if (contracts.CanTakeRewardDirectly(index)) return void(Await(contracts.TakeRewardDirectly(index), 60s));
        }
    }

private:
    template <class T>
    T& System() {
        return game.StateMachine().GetSystem<T>();
    }

    // The two are always saved together.
    void ChangeSettings() {
        auto& settings = System<UserLocalSettingsSystem>();
        Expect(settings.Sensitivity.Get() == settings.ScopeSensitivity.Get(), "The settings were saved in part.");
        Expect(!settings.AutoShooting.Get(), "The settings were lost.");
        settings.Sensitivity.Set(1 + static_cast<float>(Time::Frame() % 100) / 50);
        settings.ScopeSensitivity.Set(settings.Sensitivity.Get());
        settings.Save();
        Loop::Service<KeyValueStore>().Save();
    }

    void TestBody() override {}

    GameEntryPoint game;
    LineChannel channel;
    std::size_t turn;
};

class Killer final : public SoakGame {
public:
    using SoakGame::SoakGame;

    std::string Play() {
        OpenAccount();
        for (int kill = 0; kill < Kills; ++kill) {
            if (!host) StartServer();
            // Each client begins where the last left off, so that every kind of trade meets its kills.
            if (!shopper)
                shopper.emplace(std::vector<std::string>{"soak", "shopper", dataFolder.Path, std::to_string(trades)});
            AwaitPurchase();
            std::this_thread::sleep_for(Dice.Roll(0, 100'000) * 1us);
            Listen();

            const int victims = Dice.Roll(1, 3);
            if (victims != 1) host.reset();
            if (victims != 2) shopper.reset();
            if (!host) CheckAccount();
        }
        host.reset();
        CheckAccount();
        return fmt::format(
            "{} kills in {} purchases and rewards, {} grenades and {} medkits held, {} packs of gold paid for; taken, "
            "worth {} silver: {}",
            Kills, trades, confirmed.first, confirmed.second, packsPaidFor, rewards, Tally());
    }

private:
    int OfferPaymentsBelieved() const {
        std::ifstream payments(dataFolder.Path / OfferPayments);
        int count = 0;
        for (std::string line; std::getline(payments, line);) ++count;
        return count;
    }

    // A chest that the server was asked to open and that the account no longer holds was opened, once; what it gave
    // is written down, unless the server was killed first.
    void CountStoreChestsOpened(const LocalServer::Account& account) {
        std::ifstream openings(dataFolder.Path / ChestOpenings);
        for (std::string verb, chest; openings >> verb >> chest;) {
            if (verb == "gave") {
                long long gift = 0;
                openings >> gift;
                storeChestGifts.try_emplace(chest, gift);
            }
            if (std::ranges::find(account.model.chests, chest, &MetaModelResponse::Chest::_id) ==
                account.model.chests.end())
                storeChestsOpened.insert(chest);
        }
        tally["store chest"] = static_cast<int>(storeChestsOpened.size());
    }

    std::string Tally() const {
        std::vector<std::string> kinds;
        for (const auto& [kind, count] : tally) kinds.push_back(fmt::format("{} {}", count, kind));
        return fmt::format("{}", fmt::join(kinds, ", "));
    }

    std::vector<std::string> Command(const char* role) const { return {"soak", role, dataFolder.Path}; }

    void StartServer() {
        host.emplace(Command("server"));
        while (host->Read().empty()) std::this_thread::sleep_for(5ms);
    }

    void OpenAccount() {
        server.Stop();
        StartServer();
        StartInLobby();
        System<UserLocalSettingsSystem>().AutoShooting.Set(false);
        System<UserLocalSettingsSystem>().Save();
        Quit();
        Loop::Service<KeyValueStore>().Save();
        host.reset();
        Settle([this](const LocalServer::UserCall& user) {
            LocalServer::Account& account = user.User;
            const auto& last = RealCatalog().Lists().levels->back();
            account.model.level = last.level;
            account.model.experience = last.exp;
            account.model.money[MoneyType::Silver] = Fortune;
            account.model.money[MoneyType::Gold] = GoldFortune;
            for (const char* goods : {Grenades, Medkits, Armor}) {
                auto& held = account.model.arsenal.consumables;
                if (std::ranges::find(held, goods, &MetaModelResponse::Consumable::contentId) == held.end())
                    held.push_back({.contentId = goods});
                Held(account, goods) = 0;
            }
            account.unspentAdverts = Adverts;
            // Today is a day of the marathon, not its first; the season's every stage is reached; the account led
            // every rating of the last period.
            account.model.individualMarathon = {user.Now - 2 * LocalServer::DayMs, {}};
            const std::int64_t period = user.Content.Rules().ratingPeriod;
            account.ratings = {{.periodStart = LocalServer::PeriodStart(user.Now, period) - period,
                                .score = 900,
                                .kills = 30,
                                .victories = 10}};
            for (const auto& season : *RealCatalog().Lists().battleseasons)
                LocalServer::SeasonProgress(user, season).progress = 100'000;
            std::map<std::string, int> none;
            SettleRewards(user, none);
            worth = Worth(account);
        });
    }

    // On the stopped server's database, with its own rules.
    void Settle(const std::function<void(const LocalServer::UserCall&)>& use) const {
        LocalServer::ServerClock clock;
        clock.Set(TestServer::StartTime);
        LocalServer::Server books(RealCatalog(), clock, {.Database = dataFolder.Path / Database});
        books.Meta().Transact([&](const LocalServer::Call& call) {
            Expect(call.Accounts.LeagueLeaders("", 2).size() == 1, "There is not exactly one account.");
            use({call, *call.Accounts.Newest()});
        });
    }

    void Listen() {
        for (const std::string& line : shopper->Read()) {
            if (line == Paying || line == Paid) {
                ++(line == Paying ? packsPaidFor : packsGiven);
                continue;
            }
            if (long long gift = 0; std::sscanf(line.c_str(), "chest %lld", &gift) == 1) {
                chestGifts += gift;
                ++chestsSeen;
                continue;
            }
            std::pair<int, int> held;
            Expect(std::sscanf(line.c_str(), "%d %d", &held.first, &held.second) == 2, "The client says: " + line);
            Expect(held.first >= confirmed.first && held.second >= confirmed.second,
                   "The client has fewer goods than it had.");
            confirmed = held;
            ++trades;
        }
    }

    void AwaitPurchase() {
        Listen();
        const auto end = std::chrono::steady_clock::now() + 60s;
        for (const int before = trades; trades == before; Listen()) {
            Expect(std::chrono::steady_clock::now() < end, "The client can buy nothing any more.");
            std::this_thread::sleep_for(1ms);
        }
    }

    void CheckAccount() {
        Settle([this](const LocalServer::UserCall& user) {
            LocalServer::Account& account = user.User;
            Expect(Held(account, Grenades) >= confirmed.first && Held(account, Medkits) >= confirmed.second,
                   "A purchase that the server had confirmed is lost.");
            rewards += SettleRewards(user, tally);
            CountStoreChestsOpened(account);
            // The offer is paid for once for each time it was handed over, and once more if it waits to be.
            const bool waits = LocalServer::StageOf(user, Named<CustomOfferContentDataCollection>(RealMoneyOffer)) ==
                               LocalServer::OfferStage::Paid;
            Expect(OfferPaymentsBelieved() <= tally["offer"] + (waits ? 1 : 0),
                   fmt::format("The offer was paid for {} times and handed over {} times{}.", OfferPaymentsBelieved(),
                               tally["offer"], waits ? ", and waits once more" : ""));
            // A pack that was paid for and not yet handed over is the player's all the same.
            const long long pack = Counted(Named<BankItemContentDataCollection>(GoldPack).products);
            const long long pending = std::ranges::count(account.paidBankItems, GoldPack) * pack;
            // The chests that the client opened without saying what they gave gave something within their bounds. A
            // chest of the store was worth its price until it was opened.
            const long long unsaid = tally["daily chest"] - chestsSeen;
            long long storeGifts = 0;
            for (const auto& [chest, gift] : storeChestGifts) storeGifts += gift;
            const long long unsaidStore = tally["store chest"] - std::ssize(storeChestGifts);
            const auto [least, most] = ChestBounds(RealCatalog().MetaSettings().dailyChestContentId);
            const auto [leastStore, mostStore] = ChestBounds(StoreChest);
            const long long gifts = chestGifts + storeGifts - tally["store chest"] * StoreChestValue();
            const long long rest = Worth(account) + pending - worth - rewards - gifts;
            bool fits = false;
            for (long long packs = packsGiven; packs <= packsPaidFor && !fits; ++packs) {
                const long long unexplained = rest - packs * pack;
                fits = unexplained >= unsaid * least + unsaidStore * leastStore &&
                       unexplained <= unsaid * most + unsaidStore * mostStore;
            }
            Expect(unsaid >= 0 && unsaidStore >= 0 && fits,
                   fmt::format("The account is worth {} silver, not {} and the rewards taken ({}), the chests opened "
                               "({}, {} of them unsaid; of the store's, {} less their price, {} unsaid) and from {} "
                               "to {} packs of gold: something was paid for or given twice, or only in part. Taken "
                               "so far: {}; {} purchases and rewards.",
                               Worth(account) + pending, worth, rewards, chestGifts, unsaid, gifts - chestGifts,
                               unsaidStore, packsGiven, packsPaidFor, Tally(), trades));
        });
    }

    std::optional<ChildProgram> host;
    std::optional<ChildProgram> shopper;
    std::pair<int, int> confirmed;
    int trades = 0;
    int packsPaidFor = 0;
    int packsGiven = 0;
    long long worth = 0;
    long long rewards = 0;             // Their worth, of those taken so far.
    std::map<std::string, int> tally;  // How many of each kind were taken.
    long long chestGifts = 0;          // As the client said.
    int chestsSeen = 0;
    std::set<std::string> storeChestsOpened;
    std::map<std::string, long long> storeChestGifts;  // As the server wrote down, by chest.
};

}  // namespace

std::string SoakKills(unsigned seed) {
    return Killer(seed).Play();
}

void RunServer(const std::filesystem::path& folder) {
    LocalServer::ServerClock clock;
    clock.Set(TestServer::StartTime);
    const GameConstants settings = GameConstants::Load(folder / "settings.json");
    const std::string offerSku =
        Named<BankItemContentDataCollection>(Named<CustomOfferContentDataCollection>(RealMoneyOffer).bankItemLink)
            .bundle_id;
    std::ofstream payments(folder / OfferPayments, std::ios::app);
    std::ofstream openings(folder / ChestOpenings, std::ios::app);
    const auto notePayments = [&](const LocalServer::HttpRequest& request, LocalServer::MetaService& meta) {
        const bool opens = request.Path == MetaApiOpenChest;
        const std::string chest = opens ? FromJson<MetaOpenChestRequest>(request.Body).chestIID : "";
        if (opens) openings << "asked " << chest << std::endl;
        LocalServer::HttpReply reply = meta.Answer(request);
        if (opens && reply.Status == 200)
            openings << "gave " << chest << ' ' << ValueOf(FromJson<MetaUniversalResponse>(reply.Body).reward)
                     << std::endl;
        if (request.Path == sdk::PurchaseReportPath && reply.Status == 200 &&
            FromJson<sdk::PurchaseReport>(request.Body).sku == offerSku)
            payments << "paid" << std::endl;
        return reply;
    };
    const LocalServer::Server server(RealCatalog(), clock,
                                     {.Database = folder / Database,
                                      .Port = static_cast<std::uint16_t>(settings.MasterPort),
                                      .OutsideSecret = settings.OutsideReportSecret,
                                      .Interceptor = notePayments});
    LineChannel channel(STDIN_FILENO);
    for (channel.Write("serving"); !channel.IsClosed(); channel.Read()) std::this_thread::sleep_for(50ms);
}

void RunShopper(const std::filesystem::path& folder, int firstTurn) {
    Shopper(folder, firstTurn).Shop();
}

}  // namespace Tavrin::Ostra::Client
