/*
 * Builds a player out of the client's meta systems alone, driven by a state machine with two empty
 * states. The constructor registers the systems, parses the real catalog in Reset and moves on to
 * Meta; LogIn then repeats that change of states and talks to the server in a fixed order:
 * register once, authenticate, fetch the model, marathons and time. MetaTest keeps one such player
 * beside its own server, and changes accounts by editing them there and logging in again.
 */
#include "tests/support/meta_player.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/state_machine/runtime_configuration_system.h"
#include "client/meta_client/meta_pinger_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model_updater.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/adverts/iron_source_system.h"
#include "client/meta_features/adverts/saravel_system.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/meta_features/arsenal/customization_system.h"
#include "client/meta_features/arsenal/parameter_system.h"
#include "client/meta_features/arsenal/weapon_skin_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/notifications/last_online_system.h"
#include "client/meta_features/notifications/local_notification_system.h"
#include "client/meta_features/platform/facebook_system.h"
#include "client/meta_features/platform/firebase_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/meta_features/progression/chest_system.h"
#include "client/meta_features/progression/contract_system.h"
#include "client/meta_features/progression/individual_marathon_system.h"
#include "client/meta_features/progression/marathon_system.h"
#include "client/meta_features/progression/task_system.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/meta_features/store/bank_soft_system.h"
#include "client/meta_features/store/battle_store_system.h"
#include "client/meta_features/store/custom_offer_system.h"
#include "client/meta_features/store/offer_system.h"
#include "common/meta_records/meta_content_response.h"
#include "engine/async/waits.h"
#include "sdk/local/local_backend.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {

namespace {

// Init does nothing, so entering such a state matters only for the systems that it lists.
class BareState final : public IGameState {
public:
    BareState(GameStateType type, SystemList systems) : IGameState(type, std::move(systems)) {}
    void Init(GameStateMachine& /*machine*/, std::any /*payload*/) override {}
};

}  // namespace

// One pack feeds both the registration and Meta's list, so a system named in it cannot be in one
// and missing from the other. AppStateSystem stands apart because it takes the listener. The other
// two in the list are added by the constructor, ContentSystem only after this call but before the
// first change of state.
template <class... T>
void MetaPlayer::AddLobbyOf() {
    Machine.AddSystem<AppStateSystem>(listener);
    (Machine.AddSystem<T>(), ...);
    Machine.AddState(std::make_unique<BareState>(
        GameStateType::Meta, Systems<RuntimeConfigurationSystem, ContentSystem, AppStateSystem, T...>()));
}

MetaPlayer::MetaPlayer(const std::string& serverAddress, std::string reportSecret) {
    Machine.AddSystem<RuntimeConfigurationSystem>().MetaServerAddress = Url::Parse(serverAddress);
    AddLobbyOf<PersistenceSystem, UserLocalSettingsSystem, LocalizationSystem, MetaPingerSystem, MetaModel, TimeSystem,
               MetaModelUpdater, MetaSystem, PersistentConnectionSystem, PelmoSystem, FacebookSystem, FirebaseSystem,
               SaravelSystem, IronSourceSystem, AdvertSystem, BankHardSystem, BankSoftSystem, OfferSystem,
               CustomOfferSystem, BattleStoreSystem, WeaponSystem, WeaponSkinSystem, CustomizationSystem,
               ConsumableSystem, UserProgressSystem, ChestSystem, AttributesSystem, TaskSystem, BattleSeasonSystem,
               MarathonSystem, IndividualMarathonSystem, ContractSystem, FriendsSystem, GroupsSystem, LastOnlineSystem,
               LocalNotificationSystem, FeatureHighlighterSystem>();
    Machine.AddSystem<ContentSystem>();
    Machine.AddState(std::make_unique<BareState>(GameStateType::Reset, Systems<ContentSystem>()));
    Machine.ChangeState(GameStateType::Reset);
    // ContentSystem is in the lists of both states, so it can be filled in Reset and Meta starts
    // with its content in place.
    Get<ContentSystem>().ParseContent(RealCatalog().Lists());
    Machine.ChangeState(GameStateType::Meta);

    auto& backend = Loop::Service<sdk::LocalBackend>();
    // The address is captured by value: the parameter is a reference, and this function is kept
    // after the constructor has returned.
    backend.ServerAddress = [serverAddress] { return serverAddress; };
    backend.ScriptedOutcome = sdk::Outcome::Succeeded;
    backend.ReportSecret = std::move(reportSecret);
}

Task<> MetaPlayer::LogIn() {
    // Reset lists ContentSystem alone, so passing through it takes the other systems out of the
    // current state and back in, as a new start would.
    Machine.ChangeState(GameStateType::Reset);
    Machine.ChangeState(GameStateType::Meta);
    auto& meta = Get<MetaSystem>();
    // The id outlives the change of states, so a later call skips registration and authenticates
    // as the same account.
    if (userId.empty()) {
        userId = (co_await meta.Register()).userId;
        // Only once, so that a test may keep its documents over a restart.
        Get<ContentSystem>().ParseContent(co_await meta.GetContent());
    }
    Get<LocalizationSystem>().InitWhenContentReady();
    co_await meta.Auth(userId, AuthType::Game);
    Get<IronSourceSystem>().InitWithUserId(userId);
    Get<BankHardSystem>().InitWhenPelmoUserIsReady();
    co_await meta.GetModel();
    co_await meta.GetActiveMarathons();
    co_await SyncTime();
    // The bank's initialisation above is not awaited, so without this wait a test could begin with
    // no items to buy.
    co_await WaitUntil([this] { return !Get<BankHardSystem>().GetValidBankItems().empty(); });
}

Task<> MetaPlayer::SyncTime() {
    Get<TimeSystem>().SyncTime(co_await Get<MetaSystem>().GetServerTime());
}

void MetaTest::SetUp() {
    // The player has no id yet, so this first restart registers a new account for each test.
    Restart();
}

void MetaTest::Restart() {
    Await(player.LogIn());
}

void MetaTest::Given(const std::function<void(LocalServer::Account&)>& change) {
    // The edit reaches the server's account alone; the client shows the old model until the
    // restart fetches it again. The index comes from the client's model, so the player must be
    // logged in.
    server.Edit(change, Model().Index);
    Restart();
}

void MetaTest::GivenARichVeteran() {
    Given([](LocalServer::Account& account) {
        account.model.level = 12;
        // The whole map is replaced, so a currency not named here is gone from the account.
        account.model.money = {{MoneyType::Gold, 10'000}, {MoneyType::Silver, 100'000}};
    });
}

void MetaTest::Wait(std::chrono::milliseconds time) {
    // The server moves first, or the client would be given the old time. The loop runs only the
    // frames that the reply needs: waiting a day does not play a day of frames.
    server.Clock.Advance(time);
    Await(player.SyncTime());
}

void MetaTest::ExpectBalancesMatchTheServer() {
    // The client's balances are read as they stand, without a restart, so this compares its own
    // bookkeeping with what the server stored.
    const MoneyMap stored = server.Stored(Model().Index).model.money;
    EXPECT_EQ(Gold(), stored.at(MoneyType::Gold));
    EXPECT_EQ(Silver(), stored.at(MoneyType::Silver));
}

}  // namespace Tavrin::Ostra::Client
