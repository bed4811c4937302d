// Twenty battles in one run of the game, left in every way there is; each must give back all that it took.
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "tests/support/offline_battle.h"
#include "tests/support/real_content.h"
#include "tests/tools/soak/soak.h"

namespace Tavrin::Ostra::Client {

namespace {

// A multiple of the ten endings, so that each slot in the table is played equally often, here
// twice.
constexpr int Battles = 20;

class Campaign final : public SoakGame {
public:
    using SoakGame::SoakGame;

    std::string Play() {
        StartAtTheLastLevel();
        constexpr std::array endings{&Campaign::FightToTheEnd, &Campaign::FightToTheEnd,   &Campaign::Desert,
                                     &Campaign::Desert,        &Campaign::ResetInTheFight, &Campaign::Desert,
                                     &Campaign::Desert,        &Campaign::Desert,          &Campaign::ResetWhileLoading,
                                     &Campaign::DesertAndReset};
        // The table is walked in turn: battle index 14 takes slot 4, a reset in the fight, and is
        // checked as "battle 15".
        for (int battle = 0; battle < Battles; ++battle) {
            (this->*endings[battle % endings.size()])();
            RestInLobby();
            CheckLevel(battle + 1);
        }
        return fmt::format("{} battles, {}", Battles, levels.Last.Text());
    }

private:
    // So that the lobby gains nothing on the way.
    void StartAtTheLastLevel() {
        StartInLobby();
        const auto& last = RealCatalog().Lists().levels->back();
        // The edit is made on the server's account while the client is already in the lobby, so
        // the reset has to come after it and before the first check.
        server.Edit([&](LocalServer::Account& account) {
            account.model.level = last.level;
            account.model.experience = last.exp;
        });
        Reset();
        RestInLobby();
        CheckLevel(0);
    }

    const char* AnyLocation() { return Dice.OneIn(2) ? DesertLocation : HarborLocation; }

    void FightToTheEnd() {
        RoomBattle& battle = StartOfflineBattle(*this, AnyLocation());
        const Autopilot pilot(battle);
        WaitFor("the end of the battle", [&] { return battle.Model->Room.HasBattleFinished.Get(); }, 310s);
        // Up to 200 steps pass between the end and the quit, so the finished battle is left at
        // varying moments.
        Step(Dice.Roll(0, 200));
        battle.Gateway->Quit(false);
        WaitForWindow(UIWindowId::BattleRewardWindow);
    }

    RoomBattle& FightAWhile() {
        RoomBattle& battle = StartOfflineBattle(*this, AnyLocation());
        // The pilot ends with this method, so the caller leaves or resets a battle that it no
        // longer steers.
        const Autopilot pilot(battle);
        StepFor(Dice.Roll(0, 60'000) * 1ms);
        return battle;
    }

    void Desert() { FightAWhile().Gateway->Leave(); }

    void ResetInTheFight() {
        FightAWhile();
        Reset();
    }

    void ResetWhileLoading() {
        EnterOfflineBattle(*this, AnyLocation());
        // The product of two rolls favours short waits: 3 and 5 give 15 steps, 15 and 15 give 225,
        // and a zero in either resets at once.
        Step(Dice.Roll(0, 15) * Dice.Roll(0, 15));
        Reset();
    }

    void DesertAndReset() {
        Desert();
        Step(Dice.Roll(0, 100));
        Reset();
    }

    void Reset() {
        System<RecoverySystem>().Reset();
        Step();
    }

    void RestInLobby() {
        WaitForLobby();
        // The rest and the settling come before the level is checked, so that work still under way
        // is not counted as kept.
        StepFor(10s);
        loop.Settle();
        CheckLog();
    }

    void CheckLevel(int battle) { levels.Check(fmt::format("battle {}", battle)); }

    // One book for the whole run, so every battle is entered beside those before it.
    LevelBook levels;
};

}  // namespace

std::string SoakBattles(unsigned seed) {
    return Campaign(seed).Play();
}

}  // namespace Tavrin::Ostra::Client
