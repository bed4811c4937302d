// A client that buys and changes its settings without pause, and its server, each a process that is killed at random.
// The seed fixes who is killed and after how long; where that finds the victim is up to the machine.
#include <unistd.h>

#include <thread>

#include "client/app/game_entry_point.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "engine/device/key_value_store.h"
#include "tests/support/child_program.h"
#include "tests/support/real_content.h"
#include "tests/tools/soak/soak.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int Kills = 20;
constexpr int Fortune = 100'000'000;
constexpr char Goods[] = "consumable_grenade";
constexpr char Database[] = "accounts.db";

// What the silver and the grenades are worth together, which no purchase changes.
int Worth(int silver, int grenades) {
    const auto& pack =
        *std::ranges::find(*RealCatalog().Lists().storeitems, "store_grenade", &StoreItemContentDataDocument::_id);
    return silver - grenades * pack.prices.at(MoneyType::Silver) / pack.products.at("grenade");
}

int& GrenadesOf(LocalServer::Account& account) {
    auto& held = account.model.arsenal.consumables;
    const auto found = std::ranges::find(held, Goods, &MetaModelResponse::Consumable::contentId);
    Expect(found != held.end(), "The account has lost its grenades.");
    return found->amount;
}

// Writes how many grenades it has after each purchase, and dies of anything that is not whole.
class Shopper final : public LoopTest {
public:
    explicit Shopper(const std::filesystem::path& folder) : game(folder) {}

    void Shop() {
        const auto isInLobby = [this] { return game.StateMachine().CurrentStateType() == GameStateType::Meta; };
        Expect(StepUntil(isInLobby, 60s), "The client did not get into its account again.");
        for (LineChannel channel(STDIN_FILENO); !channel.IsClosed(); channel.Read()) {
            ChangeSettings();
            Await(System<ConsumableSystem>().BuyConsumable(ConsumableType::Grenade));
            channel.Write(
                std::to_string(System<ConsumableSystem>().GetConsumable(ConsumableType::Grenade)->Amount.Get()));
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
        return fmt::format("{} kills while {} grenades were bought", Kills, confirmed);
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
        WithAccount([](LocalServer::Account& account) {
            account.model.money[MoneyType::Silver] = Fortune;
            GrenadesOf(account) = 0;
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
            Expect(std::stoi(line) >= confirmed, "The client has fewer grenades than it had.");
            confirmed = std::stoi(line);
        }
    }

    void AwaitPurchase() {
        Listen();
        const auto end = std::chrono::steady_clock::now() + 60s;
        for (const int before = confirmed; confirmed == before; Listen()) {
            Expect(std::chrono::steady_clock::now() < end, "The client can buy nothing any more.");
            std::this_thread::sleep_for(1ms);
        }
    }

    void CheckAccount() const {
        WithAccount([this](LocalServer::Account& account) {
            const int grenades = GrenadesOf(account);
            Expect(grenades >= confirmed, "A purchase that the server had confirmed is lost.");
            Expect(Worth(account.model.money.at(MoneyType::Silver), grenades) == Fortune,
                   "The silver spent does not match the grenades bought.");
        });
    }

    std::optional<ChildProgram> host;
    std::optional<ChildProgram> shopper;
    int confirmed = 0;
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
