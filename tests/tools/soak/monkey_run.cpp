// From a first start, the monkey plays through spells of server trouble; after each, a sensible player must be able
// to get from wherever it left the game to the lobby.
#include <set>

#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_flow/states/tutorial_state.h"
#include "client/meta_client/model/meta_model.h"
#include "engine/app/window.h"
#include "engine/data/enum_names.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "tests/support/offline_battle.h"
#include "tests/tools/soak/monkey.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int Storms = 6;
constexpr int FramesBetweenPictures = 400;

// What a player who wants to get to the lobby would press, best first.
constexpr std::array WaysOut{"guestButton", "reloadButton", "uiTutorialSkip",    "tutorialButton",
                             "test_cancel", "test_close",   "positiveButton",    "leaveButton",
                             "takeButton",  "closeButton",  "cancelButton",      "backButton",
                             "menuButton",  "okayButton",   "clickThroughButton"};

std::optional<Vec2> PointOf(std::string_view id) {
    ui::Element* const element = Testing::TryFindShown(id);
    return element ? TouchPoint(*element) : std::nullopt;
}

class MonkeyRun final : public SoakGame {
public:
    using SoakGame::SoakGame;

    std::string Play() {
        OpenWindow();
        Launch();
        for (int storm = 0; storm < Storms; ++storm) {
            if (storm > 0 && Dice.OneIn(3)) Promote();
            if (storm > 0 && Dice.OneIn(3)) FightToNearTheEnd();
            for (int spell = Dice.Roll(1, 16); spell > 0; --spell) PlaySpell();
            FindTheWayOut();
        }
        return fmt::format("{} actions in {:.0f} s of play, under {} windows", monkey.Actions, Time::Now(),
                           seen.size());
    }

private:
    void PlaySpell() {
        constexpr std::array spells{&MonkeyRun::Fair,   &MonkeyRun::Fair,   &MonkeyRun::Slow, &MonkeyRun::Slow,
                                    &MonkeyRun::CutOff, &MonkeyRun::Refuse, &MonkeyRun::Down, &MonkeyRun::Maintenance};
        (this->*Dice.Pick(spells))();
        RelaunchIfQuit();
        CheckLog();
    }

    void Fair() { Romp(Dice.Roll(1, 400)); }

    // Each reply takes up to that many frames.
    void Slow() {
        const int latency = Dice.Roll(2, 120);
        for (int framesLeft = Dice.Roll(1, 400); framesLeft > 0; framesLeft -= latency) {
            loop.Settle();
            const auto held = server.HoldReplies();
            for (int frame = 0; frame < latency; ++frame) PlayFrame();
        }
    }

    void CutOff() { Suffer({.CutOff = true}); }
    void Refuse() { Suffer({.Status = Dice.Pick(std::array{400, 429, 500, 503})}); }

    void Suffer(ServerFault fault) {
        for (int framesLeft = Dice.Roll(1, 40); framesLeft > 0; --framesLeft) {
            fault.Times = Dice.OneIn(2) ? 1000 : Dice.Roll(0, 3);
            loop.Settle();
            server.Disturb(TestServer::AnyPath, fault);
            Romp(10);
        }
        loop.Settle();
        server.Disturb(TestServer::AnyPath, {.Times = 0});
    }

    // Sometimes for long enough that the game's ping notices.
    void Down() {
        loop.Settle();
        server.Stop();
        Romp(Dice.Roll(1, Dice.OneIn(4) ? 1800 : 200));
        loop.Settle();
        server.Start();
    }

    void Maintenance() {
        loop.Settle();
        server.SetMaintenance(true);
        if (Dice.OneIn(4)) Relaunch();
        Fair();
        loop.Settle();
        server.SetMaintenance(false);
    }

    void Romp(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            loop.Settle();
            PlayFrame();
        }
    }

    void PlayFrame() {
        monkey.Act();
        loop.Step(FrameTime);
        if (const auto top = TopWindow()) seen.insert(*top);
        if (Time::Frame() % FramesBetweenPictures == 0) OpenWindow().Screenshot();
    }

    // The monkey has no patience for a whole battle, and would never see what follows one.
    void FightToNearTheEnd() {
        RequestBattle();
        WaitFor("the battle", [this] { return CurrentBattle(*this) != nullptr; });
        const RoomModel& room = CurrentBattle(*this)->Model->Room;
        WaitFor("the end of the countdown", [&] { return room.State.Get() == RoomState::Battle; });
        const int secondsLeft = Dice.Roll(0, 8);
        while (room.Timeleft.Get() > secondsLeft && !room.HasBattleFinished.Get()) loop.Step(1001ms);
    }

    // Nor would it ever earn what opens the rest of the lobby.
    void Promote() {
        const auto promote = [this](LocalServer::Account& account) {
            account.model.experience += Dice.Roll(0, 8000);
            account.model.money = {{MoneyType::Gold, Dice.Roll(0, 300)}, {MoneyType::Silver, Dice.Roll(0, 3000)}};
        };
        server.Edit(promote, System<MetaModel>().Index);
        server.Clock.Advance(Dice.Roll(0, 48) * 1h);
        Relaunch();
        if (Dice.OneIn(2)) PlaySpell();
        FindTheWayOut();
    }

    void RelaunchIfQuit() {
        if (std::exchange(Loop::Service<Device>().QuitRequested, false)) Relaunch();
    }

    void Relaunch() {
        monkey.LetGo();
        Quit();
        Loop::Service<KeyValueStore>().Save();
        Launch();
    }

    bool IsAtEase() const {
        return State() == GameStateType::Meta && TopWindow() == UIWindowId::MainWindow && PointOf("settingsButton");
    }

    void FindTheWayOut() {
        monkey.LetGo();
        const double end = Time::Now() + 180;
        for (int looksAtEase = 0; looksAtEase < 3;) {
            StepFor(500ms);
            CheckLog();
            RelaunchIfQuit();
            looksAtEase = IsAtEase() ? looksAtEase + 1 : 0;
            if (looksAtEase == 0) TryAWayOut();
            if (Time::Now() > end) ReportDeadEnd();
        }
    }

    void TryAWayOut() {
        for (const char* id : WaysOut) {
            const auto point = PointOf(id);
            if (!point) continue;
            finger.PressAt(*point);
            return finger.Lift();
        }
        State() == GameStateType::Tutorial && !TopWindow() ? WorkOnTheTutorial() : finger.Back();
    }

    // Once the player has looked around, the only way out of the tutorial is through it.
    void WorkOnTheTutorial() {
        const Vec3 detour{Dice.Roll(-20, 20), 0, Dice.Roll(-20, 20)};
        for (int frame = 0; frame < 150 && !TopWindow(); ++frame, Step()) {
            const TutorialModel* model = static_cast<TutorialState&>(*Machine().CurrentState()).Model();
            if (!model) return;
            const PlayerSelfModel& self = *model->PlayerSelf;
            StandStill(self);
            for (const auto& wayPoint : Stage::Find<BattleGeometryContainerTutorial>()->WayPoints) {
                if (wayPoint->IsLive())
                    WalkToward(self, wayPoint->GetNode().Position() + (frame < 20 ? detour : Vec3(0)));
            }
            for (const auto& target : model->EnemyPlayers) {
                if (target->HealthModel.IsDead.Get()) continue;
                const Vec3 chest = target->PlayerVisualDataProvider()->GetAimTrigger().Position();
                CanSee(self, chest) ? TurnToward(self, chest) : WalkToward(self, chest + detour);
                break;
            }
        }
    }

    [[noreturn]] void ReportDeadEnd() {
        const auto picture = std::filesystem::temp_directory_path() / "ostra-dead-end.png";
        SavePicture(picture);
        Fail(fmt::format("{}\nNo way out of {} under {}, though the server is well; see {}", GameLog(),
                         State() ? EnumName(*State()) : "no state", TopWindow() ? EnumName(*TopWindow()) : "no window",
                         picture.string()));
    }

    Monkey monkey{Dice};
    std::set<UIWindowId> seen;
};

}  // namespace

std::string SoakMonkey(unsigned seed) {
    return MonkeyRun(seed).Play();
}

}  // namespace Tavrin::Ostra::Client
