// From a first start, the monkey plays through spells of server trouble; after each, a sensible player must be able
// to get from wherever it left the game to the lobby. In the rounds of windows, a rich veteran's monkey is let loose in
// every window of the lobby in turn, and the lobby must hold as much as it held before.
#include <map>
#include <set>
#include <thread>

#include "client/app/states/matchmaking_state.h"
#include "client/app/states/tutorial_state.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_shared/account/ui_nickname_window.h"
#include "client/ui_shared/front_door/ui_entry_point_window.h"
#include "client/ui_social/adverts/ui_advert_popup_window.h"
#include "engine/app/window.h"
#include "engine/data/enum_names.h"
#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/physics/collider.h"
#include "engine/reactive/timers.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets/toggle.h"
#include "local_server/meta/ledger.h"
#include "local_server/meta/progress.h"
#include "tests/support/battle_outcome.h"
#include "tests/support/guest_battle.h"
#include "tests/support/offline_battle.h"
#include "tests/support/real_content.h"
#include "tests/tools/bench/window_openings.h"
#include "tests/tools/soak/monkey.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int Storms = 8;
constexpr int FramesBetweenPictures = 1500;

// What a player who wants to get to the lobby would press, best first. The daily gifts hold the player until today's
// is taken by their action button.
constexpr std::array WaysOut{"guestButton", "reloadButton", "uiTutorialSkip",     "tutorialButton",
                             "test_cancel", "test_close",   "positiveButton",     "leaveButton",
                             "takeButton",  "closeButton",  "cancelButton",       "backButton",
                             "menuButton",  "okayButton",   "clickThroughButton", "actionButton"};

// The windows whose control is in another window, which their back leads to, and the windows on the way there.
using Path = std::vector<std::string_view>;
const std::map<std::string_view, Path, std::less<>> Parents{
    {"ArsenalModifyWindow", {"ArsenalWindow"}},
    {"UpgradeWeaponWindow", {"ArsenalWindow", "ArsenalModifyWindow"}},
    {"CustomizationWindow", {"ArsenalWindow"}},
    {"CustomizationEditWindow", {"ArsenalWindow", "CustomizationWindow"}},
    {"BattleSeasonBuyWindow", {"BattleSeasonWindow"}},
    {"InviteFriendWindow", {"FriendsWindow"}},
    {"GroupsManagementWindow", {"GroupsWindow"}},
    {"NicknameWindow", {"ProfileWindow_General"}},
    {"ChooseAccountWindow", {"ProfileWindow_Account"}}};

// The social login of this device, which the other account of a rich veteran holds already.
constexpr char SocialIdentity[] = "soak-social-identity";

// Windows that the bench does not time, opened as their controls open them; no control opens the first two. The account
// choice is asked for by the social toggle once the other account holds the login again.
std::vector<WindowOpening> Openings(IGameSystemLocator& locator, const std::function<void()>& askWhichAccount) {
    std::vector<WindowOpening> openings = WindowOpenings(locator);
    openings.push_back(
        {"NicknameWindow", UIWindowId::NicknameWindow, [] { UIStack::Instance().Open<UINicknameWindow>(); }});
    openings.push_back(
        {"EntryPointWindow", UIWindowId::EntryPointWindow, [] { UIStack::Instance().Open<UIEntryPointWindow>(); }});
    openings.push_back({"AdvertRewardWindow", UIWindowId::AdvertRewardWindow, [] {
                            MetaRewardResponse reward;
                            reward.money[MoneyType::Gold] = 5;
                            UIStack::Instance().Open<UIAdvertRewardWindow>(reward);
                        }});
    openings.push_back({"ChooseAccountWindow", UIWindowId::ChooseAccountWindow, askWhichAccount});
    return openings;
}

std::optional<Vec2> PointOf(std::string_view id) {
    ui::Element* const element = Testing::TryFindShown(id);
    return element ? TouchPoint(*element) : std::nullopt;
}

class MonkeyRun final : public SoakGame {
public:
    using SoakGame::SoakGame;

    std::string Play(bool goesOnline) {
        OpenWindow();
        Launch();
        PlayStorm();
        std::vector settings{&MonkeyRun::StayHome, &MonkeyRun::ComeBackPromoted, &MonkeyRun::ComeBackVictorious,
                             &MonkeyRun::StartBattle, &MonkeyRun::FightToNearTheEnd};
        if (goesOnline) settings = {&MonkeyRun::Search, &MonkeyRun::JoinRoom, &MonkeyRun::JoinRoom};
        for (int storm = 1; storm < Storms; ++storm) {
            (this->*Dice.Pick(settings))();
            PlayStorm();
        }
        return fmt::format("{} actions in {:.0f} s of play, {}", monkey.Actions, Time::Now(), Seen());
    }

    std::string VisitWindows() {
        OpenWindow();
        StartInLobby();
        MakeRichVeteran();
        const std::size_t count = Openings().size();
        for (std::size_t visit = 0; visit < 2 * count; ++visit) Visit(visit % count);
        ChooseUnderTrouble();
        Outgrow();
        return fmt::format(
            "{} actions in {:.0f} s of play; {} of {} openings reached, {}; {} levels compared, the "
            "last {}; changed by the monkey: {}; not opened: {}; the account choice: {}",
            monkey.Actions, Time::Now(), reached.size(), count, Seen(), compared, Level::Now().Text(),
            fmt::join(changed, ", "), fmt::join(skipped, ", "), fmt::join(choices, ", "));
    }

private:
    std::string Seen() const {
        std::vector<std::string> unseen;
        for (const UIWindowTemplate& window : windows) {
            if (!seen.contains(window.Id)) unseen.emplace_back(EnumName(window.Id));
        }
        return fmt::format("{} of {} windows seen (not {})", seen.size(), windows.size(), fmt::join(unseen, ", "));
    }

    std::vector<WindowOpening> Openings() {
        return Client::Openings(Machine(), [this] { AskWhichAccount(); });
    }

    // Every feature open, money for everything, a chest to open, a season's rewards and adverts to take; and another
    // account, as rich, that holds the social login of this device.
    void MakeRichVeteran() {
        const int index = System<MetaModel>().Index;
        const auto other = Json::Parse(server.Running().Meta().Answer({"/api/register", "", "{}"}).Body);
        const int otherIndex = server.Stored().model.index;
        Expect(!other["userId"].AsString().empty() && otherIndex != index, "The other account was not made.");
        accounts = {index, otherIndex};
        server.Edit([](LocalServer::Account& account) { account.model.facebook = SocialIdentity; }, otherIndex);
        Loop::Service<KeyValueStore>().SetString("localSocialIdentity", SocialIdentity);
        for (const int each : accounts) Enrich(each);
        System<RecoverySystem>().Reset();
        WaitForState(GameStateType::Meta);
        monkey.Shunned = "battleButton";
        Romp(Dice.Roll(50, 300));
        FindTheWayOut();
    }

    // On the account tab: whichever account was kept last time, the other one holds the social login again, and the
    // toggle binds it. One that shows the login bound to this account unbinds it first, as a player would.
    void AskWhichAccount() {
        auto* toggle = dynamic_cast<ui::Toggle*>(Testing::TryFindShown("fbToggle"));
        Expect(toggle != nullptr, "The account tab has no social toggle.");
        const MetaModel& user = System<MetaModel>();
        if (toggle->IsOn.Get()) {
            toggle->IsOn.Set(false);
            WaitFor("the unbinding", [&] {
                return user.SocialAccountModel.Facebook.Get().empty() && !Testing::TryFindShown("spinner");
            });
        }
        // The player may be on a third account, after logging out.
        holder = user.Index == accounts[0] ? accounts[1] : accounts[0];
        for (const int each : accounts) {
            server.Edit([holds = each == holder](
                            LocalServer::Account& account) { account.model.facebook = holds ? SocialIdentity : ""; },
                        each);
        }
        toggle->IsOn.Set(true);
    }

    // Each control of the account choice, pressed while the server slows, cuts off, refuses or is down. Afterwards
    // the player is on the account chosen if the choice was answered, and on the own one otherwise; and the lobby
    // is reached.
    void ChooseUnderTrouble() {
        const auto openings = Openings();
        const auto index = static_cast<std::size_t>(
            std::ranges::find(openings, "ChooseAccountWindow", &WindowOpening::Name) - openings.begin());
        std::map<std::string, int> tally;
        for (const char* control : {"backButton", "targetUser/actionButton", "bindedUser/actionButton"}) {
            for (const Trouble trouble : {Trouble::Slow, Trouble::CutOff, Trouble::Refuse, Trouble::Down}) {
                Visit(index, [&] { PressInTrouble(control, trouble, tally); });
            }
        }
        for (const auto& [outcome, count] : tally) choices.push_back(fmt::format("{} {}", count, outcome));
    }

    enum class Trouble { Slow, CutOff, Refuse, Down };
    static constexpr std::array TroubleNames{"a slow server", "cut-off replies", "refusals", "a server down"};

    void PressInTrouble(const char* control, Trouble trouble, std::map<std::string, int>& tally) {
        // The account being played is the target of the bind; the one that holds the login is the other.
        const std::string own = System<MetaModel>().UserId.Get();
        const std::string_view choice(control);
        const std::string chosen = choice.starts_with("binded") ? server.Stored(holder).model._id : own;
        // Through the input alone: the test's finger waits for the server after each frame.
        const auto press = [&] {
            const auto point = PointOf(control);
            Expect(point.has_value(), fmt::format("The account choice has no {} to press.", control));
            Input& input = Loop::Service<Input>();
            input.PressFinger(0, *point);
            loop.Step(FrameTime);
            input.LiftFinger(0);
            loop.Step(FrameTime);
        };
        loop.Settle();
        switch (trouble) {
            case Trouble::Slow: {
                const auto held = server.HoldReplies();
                press();
                for (int frame = Dice.Roll(2, 120); frame > 0; --frame) loop.Step(FrameTime);
                break;
            }
            case Trouble::CutOff:
            case Trouble::Refuse: {
                ServerFault fault{.Times = 1000};
                if (trouble == Trouble::CutOff) fault.CutOff = true;
                if (trouble == Trouble::Refuse) fault.Status = Dice.Pick(std::array{400, 429, 500, 503});
                server.Disturb(TestServer::AnyPath, fault);
                press();
                StepFor(Dice.Roll(1, 40) * FrameTime);
                loop.Settle();
                server.Disturb(TestServer::AnyPath, {.Times = 0});
                break;
            }
            case Trouble::Down:
                server.Stop();
                press();
                StepFor(Dice.Roll(1, 200) * FrameTime);
                loop.Settle();
                server.Start();
                break;
        }
        FindTheWayOut();
        // A choice that was not answered keeps the login of before; so does going back.
        const bool answered = trouble == Trouble::Slow;
        const std::string expected = answered ? chosen : own;
        const std::string now = System<MetaModel>().UserId.Get();
        Expect(
            now == expected,
            fmt::format("After {} under {} the player is {}, not {} (the own account {}, the other {}).", control,
                        TroubleNames[static_cast<int>(trouble)], now, expected, own, server.Stored(holder).model._id));
        ++tally[chosen == own ? (choice == "backButton" ? "went back" : "kept their own")
                              : (answered ? "changed account" : "were refused a change")];
    }

    void Enrich(int index) {
        server.Running().Meta().Transact([index](const LocalServer::Call& call) {
            const LocalServer::UserCall user(call, *call.Accounts.FindByIndex(index));
            const auto& last = call.Content.Lists().levels->back();
            user.Model.level = last.level;
            user.Model.experience = last.exp;
            LocalServer::Ledger(user).Grant(
                LocalServer::Products{{"gold", 50'000}, {"silver", 1'000'000}, {"chest_field", 2}});
            for (const auto& season : *call.Content.Lists().battleseasons)
                LocalServer::SeasonProgress(user, season).progress = 100'000;
            user.User.unspentAdverts = 50;
        });
    }

    // A server that asks for a newer client stops the game at its door until it is content again.
    void Outgrow() {
        loop.Settle();
        server.RequireClientVersion("99.0");
        Relaunch();
        Romp(Dice.Roll(100, 400));
        loop.Settle();
        server.RequireClientVersion("1.0");
        Relaunch();
        FindTheWayOut();
    }

    // Opens the window as its control would, lets the monkey loose in it and in whatever it leads to, then goes back to
    // the lobby. Plain openings on a well server before and after give the level: a window keeps what it last loaded.
    void Visit(std::size_t index) {
        Visit(index, [this] {
            for (int spell = Dice.Roll(1, 3); spell > 0; --spell) PlaySpell();
        });
    }

    void Visit(std::size_t index, const std::function<void()>& play) {
        const std::string name = Openings().at(index).Name;
        if (!OpenPlainly(index)) return;
        const Level before = Level::Now();
        const std::vector<UIWindowId> madeBefore = MadeWindows();
        if (!OpenPlainly(index, /*andClose=*/false)) return FindTheWayOut();
        monkey.Shunned = "battleButton";
        play();
        monkey.Shunned.clear();
        FindTheWayOut();
        if (!OpenPlainly(index) || MadeWindows() != madeBefore) return;
        const Level after = Level::Now();
        ++compared;
        if (after == before) return;
        // What the monkey bought, took or loaded stays; what grows at every opening is a leak.
        OpenPlainly(index);
        const Level again = Level::Now();
        OpenPlainly(index);
        Expect(Level::Now() == again && again == after,
               fmt::format("{} takes more at each opening: {}, then {}, then {}.", name, after.Text(), again.Text(),
                           Level::Now().Text()));
        changed.push_back(fmt::format("{} ({} to {})", name, before.Text(), after.Text()));
    }

    bool Open(const WindowOpening& opening) {
        try {
            opening.Open();
        } catch (const std::exception& error) {
            // What it is opened with came from a window that the monkey left unfinished.
            skipped.insert(fmt::format("{} ({})", opening.Name, error.what()));
            return false;
        }
        if (!StepUntil([&] { return IsOpen(opening.Window); }, 5s)) {
            skipped.insert(opening.Name + " (did not open)");
            return false;
        }
        reached.insert(opening.Name);
        return true;
    }

    static std::vector<UIWindowId> MadeWindows() {
        std::vector<UIWindowId> made;
        for (const UIWindowTemplate& window : RegisteredWindows()) {
            if (UISystem::Instance().TryGetInstance(window.Id)) made.push_back(window.Id);
        }
        return made;
    }

    // From the lobby, with the server well, through the windows that hold its control; false if it would not open.
    bool OpenPlainly(std::size_t index, bool andClose = true) {
        std::vector<WindowOpening> openings = Openings();
        const WindowOpening opening = std::move(openings.at(index));
        const auto parents = Parents.find(opening.Name);
        for (const std::string_view parent : parents == Parents.end() ? Path{} : parents->second) {
            const auto found = std::ranges::find(openings, parent, &WindowOpening::Name);
            Expect(found != openings.end(), fmt::format("The bench opens no {} any more.", parent));
            if (!Open(*found)) return false;
            // The child may be opened with what its parent has loaded, so the parent's request must be under way.
            StepFor(500ms);
            WaitFor("the content", [] { return Testing::TryFindShown("spinner") == nullptr; });
        }
        if (!Open(opening)) return false;
        if (!andClose) return true;
        WaitFor("the content", [] { return Testing::TryFindShown("spinner") == nullptr; });
        StepFor(1s);
        FindTheWayOut();
        WaitFor("every task to end", [] { return LiveTasks() == 0; }, 60s);
        loop.Settle();
        CheckLog();
        // A change that is written a moment after it is made waits on a timer of its own; it leaves nothing behind.
        Loop::Service<KeyValueStore>().Save();
        return true;
    }

    void PlayStorm() {
        for (int spell = Dice.Roll(1, 12); spell > 0; --spell) PlaySpell();
        monkey.Shunned.clear();
        sniping.Dispose();
        FindTheWayOut();
        guest.reset();
        const Input& input = Loop::Service<Input>();
        Expect(!input.PointerCaptured && !input.TextEntryWanted, "The lobby has not got the pointer or the keys back.");
        WaitFor("every task to end", [] { return LiveTasks() == 0; }, 60s);
    }

    void PlaySpell() {
        constexpr std::array spells{&MonkeyRun::Fair,   &MonkeyRun::Fair,   &MonkeyRun::Slow, &MonkeyRun::Slow,
                                    &MonkeyRun::CutOff, &MonkeyRun::Refuse, &MonkeyRun::Down, &MonkeyRun::Maintenance};
        (this->*Dice.Pick(spells))();
        if (Dice.OneIn(30)) Relaunch();
        if (Dice.OneIn(30) && State() != GameStateType::Reset) System<RecoverySystem>().Reset(Dice.OneIn(8));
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
        for (const UIWindowTemplate& window : windows) {
            if (IsOpen(window.Id)) seen.insert(window.Id);
        }
        if (Time::Frame() % FramesBetweenPictures == 0) OpenWindow().Screenshot();
    }

    // Left alone, the monkey hits the battle button at once, leaves the battle early and earns nothing. These take it
    // from the lobby to where it would never get.
    void StayHome() { monkey.Shunned = "battleButton"; }

    void ComeBackPromoted() {
        const auto promote = [this](LocalServer::Account& account) {
            account.model.experience += Dice.Roll(0, 8000);
            account.model.money = {{MoneyType::Gold, Dice.Roll(0, 300)}, {MoneyType::Silver, Dice.Roll(0, 3000)}};
        };
        server.Edit(promote, System<MetaModel>().Index);
        server.Clock.Advance(Dice.Roll(0, 200) * 1h);
        loop.SetWallClock(server.Clock.Now());
        Relaunch();
        StayHome();
    }

    void ComeBackVictorious() {
        ReturnFromVictory(*this, Dice.Roll(0, 30));
        StayHome();
    }

    void StartBattle() {
        RequestBattle();
        monkey.Shunned = "leaveButton";
    }

    void FightToNearTheEnd() {
        RequestBattle();
        WaitFor("the battle", [this] { return CurrentBattle(*this) != nullptr; });
        const RoomModel& room = CurrentBattle(*this)->Model->Room;
        WaitFor("the end of the countdown", [&] { return room.State.Get() == RoomState::Battle; });
        const int secondsLeft = Dice.Roll(0, 8);
        while (room.Timeleft.Get() > secondsLeft && !room.HasBattleFinished.Get()) loop.Step(1001ms);
        StayHome();
    }

    void Search() {
        Machine().ChangeState(GameStateType::Matchmaking,
                              MetaToMatchmakingPayload{MetaDataGatherer(Machine()).Gather()});
    }

    void JoinRoom() {
        const BattleModeType mode = Dice.Pick(LocalServer::RoomRules().Modes);
        server.RestartWith({.Modes = {mode}, .JoinPatience = 2s, .Second = 50ms, .BattleSeconds = Dice.Roll(5, 80)});
        StepFor(Dice.Roll(0, 20) * 1s);
        guest.emplace(*this, server);
        const MatchFoundData match =
            server.Running().Rooms().OpenRoom({DesertLocation, {System<MetaModel>().Index, guest->Index}});
        guest->Join(match);
        EnterRoom(*this, match);
        sniping = Interval(1s).Subscribe([this] {
            guest->Hub.Send(HubOperations::HitAsync, HitSync{.Distance = 1,
                                                             .HitZone = HitZoneType::Head,
                                                             .TargetId = Dice.Roll(0, 2),
                                                             .WeaponContentId = "weapon_wren"});
        });
        monkey.Shunned = Dice.OneIn(2) ? "leaveButton" : "";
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
            // The room's clock must get a chance to keep up.
            if (State() == GameStateType::Battle) std::this_thread::sleep_for(25ms);
            CheckLog();
            RelaunchIfQuit();
            looksAtEase = IsAtEase() ? looksAtEase + 1 : 0;
            if (looksAtEase == 0) TryAWayOut();
            if (Time::Now() > end) ReportDeadEnd();
        }
    }

    void TryAWayOut() {
        // The servers' window has no way back: the start that opens it goes on to loading with what was chosen, and
        // the soak keeps the servers it has.
        if (TopWindow() == UIWindowId::EntryPointWindow)
            return UISystem::Instance().CloseWindow(UIWindowId::EntryPointWindow);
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
    std::optional<RoomGuest> guest;
    Subscription sniping;
    const std::vector<UIWindowTemplate> windows = RegisteredWindows();
    std::set<UIWindowId> seen;
    std::set<std::string> reached;
    std::set<std::string> skipped;
    std::vector<std::string> changed;
    int compared = 0;
    // The veteran's two accounts, by index.
    std::array<int, 2> accounts{};
    // The one of them that holds the social login, when the account choice was last asked for.
    int holder = 0;
    std::vector<std::string> choices;
};

}  // namespace

std::string SoakWindows(unsigned seed) {
    return MonkeyRun(seed).VisitWindows();
}

std::string SoakMonkey(unsigned seed) {
    // Searches and rooms keep real time, so that no seed fixes every frame of them; they get rounds of their own.
    return MonkeyRun(seed).Play(/*goesOnline=*/seed % 3 == 0);
}

}  // namespace Tavrin::Ostra::Client
