// A client that buys, takes rewards and changes its settings without pause, and its server, each a process that is
// killed at random. The seed fixes who is killed and after how long; where that finds the victim is up to the machine.
// Every purchase and reward trades at fixed rates, so what the account holds is always worth the same, counted in
// silver: a payment taken twice, a purchase or reward given twice, or one half of a trade lost, changes that worth.
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "client/app/game_entry_point.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/meta_features/store/bank_soft_system.h"
#include "engine/device/key_value_store.h"
#include "tests/support/child_program.h"
#include "tests/support/real_content.h"
#include "tests/tools/soak/soak.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int Kills = 20;
constexpr int Fortune = 100'000'000;
constexpr int GoldFortune = 1'000'000;
constexpr int Adverts = 100'000;
constexpr char Grenades[] = "consumable_grenade";
constexpr char Medkits[] = "consumable_medkit";
// Gold for silver at the bank, at the rate that the worth counts gold at.
constexpr char SilverPack[] = "store_silver_1500";
constexpr char Advert[] = "advert_lobby";
constexpr char Database[] = "accounts.db";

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

// What the account holds, counted in silver, which no purchase or reward changes.
long long Worth(LocalServer::Account& account) {
    const auto& money = account.model.money;
    return money.at(MoneyType::Silver) + 1LL * money.at(MoneyType::Gold) * GoldValue() +
           1LL * Held(account, Grenades) * ValueOf("store_grenade", "grenade") +
           1LL * Held(account, Medkits) * ValueOf("store_medkit", "medkit") +
           1LL * account.unspentAdverts * AdvertValue();
}

// Buys grenades, medkits and silver in turn, and takes an advert's reward; after each, writes how many grenades and
// medkits it has. Dies of anything that is not whole.
class Shopper final : public LoopTest {
public:
    explicit Shopper(const std::filesystem::path& folder) : game(folder) {}

    void Shop() {
        const auto isInLobby = [this] { return game.StateMachine().CurrentStateType() == GameStateType::Meta; };
        Expect(StepUntil(isInLobby, 60s), "The client did not get into its account again.");
        auto& consumables = System<ConsumableSystem>();
        int turn = 0;
        for (LineChannel channel(STDIN_FILENO); !channel.IsClosed(); channel.Read()) {
            ChangeSettings();
            switch (turn++ % 4) {
                case 0:
                    Await(consumables.BuyConsumable(ConsumableType::Grenade));
                    break;
                case 1:
                    Await(consumables.BuyConsumable(ConsumableType::Medkit));
                    break;
                case 2:
                    Await(System<BankSoftSystem>().PurchaseSoftItem(StoreItem(SilverPack)));
                    break;
                default:
                    Await(System<MetaSystem>().GetAdvertReward(Advert));
                    break;
            }
            Step();
            channel.Write(fmt::format("{} {}", consumables.GetConsumable(ConsumableType::Grenade)->Amount.Get(),
                                      consumables.GetConsumable(ConsumableType::Medkit)->Amount.Get()));
            for (const std::string& error : TakeErrors()) Fail("Logged: " + error);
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
};

class Killer final : public SoakGame {
public:
    using SoakGame::SoakGame;

    std::string Play() {
        OpenAccount();
        for (int kill = 0; kill < Kills; ++kill) {
            if (!host) StartServer();
            if (!shopper) shopper.emplace(Command("shopper"));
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
        return fmt::format("{} kills in {} purchases and rewards, {} grenades and {} medkits bought", Kills, trades,
                           confirmed.first, confirmed.second);
    }

private:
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
        WithAccount([this](LocalServer::Account& account) {
            account.model.money[MoneyType::Silver] = Fortune;
            account.model.money[MoneyType::Gold] = GoldFortune;
            Held(account, Grenades) = 0;
            Held(account, Medkits) = 0;
            account.unspentAdverts = Adverts;
            worth = Worth(account);
        });
    }

    void WithAccount(const std::function<void(LocalServer::Account&)>& use) const {
        LocalServer::AccountStore store(dataFolder.Path / Database);
        LocalServer::Transaction transaction(store);
        Expect(transaction.LeagueLeaders("", 2).size() == 1, "There is not exactly one account.");
        use(*transaction.Newest());
        transaction.Commit();
    }

    void Listen() {
        for (const std::string& line : shopper->Read()) {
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

    void CheckAccount() const {
        WithAccount([this](LocalServer::Account& account) {
            Expect(Held(account, Grenades) >= confirmed.first && Held(account, Medkits) >= confirmed.second,
                   "A purchase that the server had confirmed is lost.");
            Expect(Worth(account) == worth,
                   fmt::format("The account is worth {} silver, not {}: something was paid for or given twice, or "
                               "only in part.",
                               Worth(account), worth));
        });
    }

    std::optional<ChildProgram> host;
    std::optional<ChildProgram> shopper;
    std::pair<int, int> confirmed;
    int trades = 0;
    long long worth = 0;
};

}  // namespace

std::string SoakKills(unsigned seed) {
    return Killer(seed).Play();
}

void RunServer(const std::filesystem::path& folder) {
    LocalServer::ServerClock clock;
    clock.Set(TestServer::StartTime);
    const auto port = static_cast<std::uint16_t>(GameConstants::Load(folder / "settings.json").MasterPort);
    const LocalServer::Server server(RealCatalog(), clock, {.Database = folder / Database, .Port = port});
    LineChannel channel(STDIN_FILENO);
    for (channel.Write("serving"); !channel.IsClosed(); channel.Read()) std::this_thread::sleep_for(50ms);
}

void RunShopper(const std::filesystem::path& folder) {
    Shopper(folder).Shop();
}

}  // namespace Tavrin::Ostra::Client
