/*
 * Runs an offline battle as a chain of timed states. A change of the room's state reaches Enter,
 * which stops the previous coroutine, announces the state through the gateway and starts the next
 * coroutine; that one waits, sends its events and sets the following state. Init has to come
 * first, since the flows use the gateway and the loadout it stores. Points and kills are only read
 * here, while the player controller is handed the consumables and the result.
 */
#include "client/battle_flow/offline/single_tdm_game_state_controller.h"

#include <algorithm>
#include <set>

#include "client/battle_flow/offline/battle_proxy_system_single.h"
#include "client/battle_flow/offline/single_tdm_game_model.h"
#include "client/battle_flow/offline/single_tdm_game_player_controller.h"
#include "client/battle_model/model/battle_model_team.h"
#include "client/core/content/content_system.h"
#include "client/core/resources/nickname_generator.h"
#include "common/battle_wire/battle_rules.h"
#include "common/content/battle_content.h"
#include "common/content/settings_content.h"
#include "common/content/store_content.h"
#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int SelfId = 0;
constexpr int NoUserIndex = -1;
constexpr int StartCountdown = 5;

int BattleSeconds() {
    return GetContent<MetaSettingsContentDataCollection>().SinglePlayerModeTimeOverride();
}

// Odd ids join team 1 and even ids team 0, so nine bots split into 1, 3, 5, 7, 9 against 2, 4, 6,
// 8. The new name enters namesTaken at once, so the next bot's call sees it as taken. The arsenal
// needs a second weapon for at(1).
SpawnData BotSpawnData(int playerId, std::set<std::string>& namesTaken) {
    const auto& settings = GetContent<GameSettingsContentDataCollection>();
    const DefaultBotContentDataDocument& bot = GetContent<DefaultBotContentDataCollection>().Random();
    const DefaultBotContentDataDocument::Weapon& sidearm = bot.arsenal.weapons.at(1);
    return {.CustomizationItems = bot.customization.activeItems,
            .HaveArmor = true,
            .Index = NoUserIndex,
            .MaxArmor = settings.BotsARLimit(),
            .MaxHealth = settings.BotsHPLimit(),
            .PlayerId = playerId,
            .Team = playerId % 2,
            .UserNick = *namesTaken.insert(NicknameGenerator::Instance().GenerateNick(namesTaken)).first,
            .Weapons = {StockWeapon(CommonWeaponId, 0), StockWeapon(sidearm.contentId, sidearm.currentGrade)}};
}

}  // namespace

void SingleTDMGameStateController::Init(BattleProxySystemSingle& battleProxySystem,
                                        MetaGetSelfBattleModelResponse loadout) {
    // Both are stored before the subscriptions below, whose handlers go through the gateway and
    // read the loadout.
    gateway = &battleProxySystem;
    selfBattleModel = std::move(loadout);

    disposable += gameModel.State.Subscribe([this](RoomState state) { Enter(state); });
    for (const TDMTask& task : gameModel.Tasks) {
        // The team is captured by value because the handler outlives this loop.
        disposable += task.Points.Subscribe(
            [this, team = TeamNumber(task.Team)](int points) { gateway->OnTeamPointsChanged({team, points}); });
    }
    // A player who quits early still gets a result, marked as unfinished. In End the result has
    // already been set by Enter, so it is not set twice.
    disposable += gateway->PreLeaveBattleRequested.Subscribe([this] {
        if (gameModel.State.Get() != RoomState::End) StateEnd(false);
    });
}

void SingleTDMGameStateController::Deinit() {
    // Stops a flow that is still waiting, so that no later delay moves the room on.
    stateFlow.Dispose();
    disposable.Clear();
}

void SingleTDMGameStateController::Enter(RoomState state) {
    // The old flow goes first, so two flows never push the state at once. The coroutines keep
    // State.Set as their last step, because the change comes back here and disposes the very task
    // that made it.
    stateFlow.Dispose();
    gateway->OnChangeRoomState({.Timer = 1, .State = state});

    switch (state) {
        case RoomState::Open:
            stateFlow = StateOpen();
            break;
        case RoomState::Begin:
            stateFlow = StateBegin();
            break;
        case RoomState::Start:
            stateFlow = StateStart();
            break;
        case RoomState::Battle:
            stateFlow = StateBattle();
            break;
        case RoomState::End:
            StateEnd(true);
            break;
        case RoomState::None:
            break;
    }
}

Task<> SingleTDMGameStateController::StateOpen() {
    co_await Delay(1s);
    gameModel.State.Set(RoomState::Begin);
}

Task<> SingleTDMGameStateController::StateBegin() {
    OnSpawnCharactersData data{.SelfPlayerData = {.MedkitCount = AmountOf(ConsumableType::Medkit), .PlayerId = SelfId},
                               .SpawnData = {SelfSpawnData()}};
    for (const auto& consumable : GetContent<ConsumableContentDataCollection>().GetValues()) {
        // A consumable the player does not own is still listed, with amount 0.
        const int amount = AmountOf(consumable.consumableType);
        data.SelfPlayerData.Consumables.push_back({amount, amount, consumable.consumableType});
    }
    // Two soldiers of one battle never share a name.
    std::set<std::string> namesTaken{data.SpawnData.front().UserNick};
    for (int playerId = 1; playerId <= BotCount; ++playerId) {
        data.SpawnData.push_back(BotSpawnData(playerId, namesTaken));
    }

    gateway->OnSpawnCharacters(data);
    // Armor is not handed over here: it takes effect through the spawn data.
    for (const ConsumableType type : {ConsumableType::Medkit, ConsumableType::Grenade}) {
        playerController.SetAmount(type, AmountOf(type));
    }

    co_await Delay(1s);
    gameModel.State.Set(RoomState::Start);
}

Task<> SingleTDMGameStateController::StateStart() {
    gateway->OnBattleTimer(BattleSeconds());
    co_await Delay(1s);
    // With a countdown of 5, the first second passes unannounced, then 4, 3, 2 and 1 are sent a
    // second apart, and the battle begins five seconds after this state did.
    for (int secondsLeft = StartCountdown - 1; secondsLeft > 0; --secondsLeft) {
        gateway->OnStartTimer(secondsLeft);
        co_await Delay(1s);
    }
    gameModel.State.Set(RoomState::Battle);
}

Task<> SingleTDMGameStateController::StateBattle() {
    // A time of 3 sends 3, 2, 1 and 0, and the state ends a second after the 0. A negative time is
    // raised to 0, so one tick is still sent.
    for (int secondsLeft = std::max(BattleSeconds(), 0); secondsLeft >= 0; --secondsLeft) {
        gateway->OnBattleTimer(secondsLeft);
        co_await Delay(1s);
    }
    gameModel.State.Set(RoomState::End);
}

void SingleTDMGameStateController::StateEnd(bool hasBattleFinished) {
    // Nothing has happened to a player who leaves before being spawned.
    if (!battleModel.PlayerSelf) return;

    const TeamType winner = BattleRules::VictoryTeam(gameModel.Tasks[0].Points.Get(), gameModel.Tasks[1].Points.Get());
    playerController.SetBattleResult(winner, hasBattleFinished);
    if (!hasBattleFinished) return;

    std::vector<EndBattleStats> standings;
    for (const auto& [playerId, player] : battleModel.Players) {
        standings.push_back({playerId, player->StatisticsModel.Kills.Get()});
    }
    gateway->OnBattleEnd({BattleRules::Podium(std::move(standings)), winner});
}

SpawnData SingleTDMGameStateController::SelfSpawnData() const {
    const bool haveArmor = AmountOf(ConsumableType::Armor) > 0;
    return {.ColorIndices = selfBattleModel.colorindices,
            .CustomizationItems = selfBattleModel.customizationItems,
            .HaveArmor = haveArmor,
            .Index = NoUserIndex,
            .MaxArmor = haveArmor ? GetContent<GameSettingsContentDataCollection>().PlayerARLimit() : 1,
            .MaxHealth = selfBattleModel.maxHealth,
            .PlayerId = SelfId,
            .Team = TeamNumber(TeamType::TeamA),
            .UserNick = selfBattleModel.nickname,
            .Weapons = gameModel.DefaultWeaponsPlayerSelf};
}

// The first entry of the type counts; a type missing from the loadout gives 0.
int SingleTDMGameStateController::AmountOf(ConsumableType type) const {
    const auto& owned = selfBattleModel.consumables;
    const auto found = std::ranges::find(owned, type, &MetaGetSelfBattleModelResponse::Consumable::consumableType);
    return found == owned.end() ? 0 : found->amount;
}

}  // namespace Tavrin::Ostra::Client
