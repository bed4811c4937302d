// Plays a seeded ten-player battle through the real client, four more after it, then one of forty, and prints one
// `name value` line for each figure. The local server runs in a process of its own. `bench windows` times the windows'
// openings alone, each in its parts, and the lobby's drawing; `bench phone` weighs the lobby and a battle on a phone's
// screen; `bench battles N` plays that many battles and nothing else; `bench hour` plays a newcomer's hour, and `bench
// hour phone` the same on a phone's screen; `bench logic` weighs a battle's logic alone, and `bench render` its drawing
// alone.
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <optional>

#include "client/app/states/room_battle_state.h"
#include "client/battle_flow/offline/single_tdm_game_state_controller.h"
#include "client/core/localization/localization_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_social/season/ui_battle_season_window.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "client/ui_store/bank/ui_bank_item_views.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/customization/ui_customization_edit_window.h"
#include "client/ui_store/customization/ui_customization_window.h"
#include "engine/app/window.h"
#include "engine/data/json.h"
#include "engine/device/key_value_store.h"
#include "engine/reactive/loop.h"
#include "engine/render/gpu/screen.h"
#include "engine/ui/draw/pictures.h"
#include "tests/support/engine/finger.h"
#include "tests/support/offline_battle.h"
#include "tests/tools/bench/server_host.h"
#include "tests/tools/bench/window_openings.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int FramesPerSecond = 45;

template <class Work>
double MillisOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Millis(std::chrono::steady_clock::now() - start).count();
}

// Of this thread alone, or of the whole process (the renderer's threads with it).
double CpuMillis(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Mean(const std::vector<double>& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[samples.size() * percent / 100];
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.{}f}\n", name, value, value < 10 ? 3 : 0);
    std::fflush(stdout);
}

constexpr int CrowdedBattleBots = 39;
constexpr int Battles = 5;
// A newcomer's hour: the battles, and what is done between them.
constexpr int HourBattles = 7;
constexpr int PhoneWidth = 2340;
constexpr int PhoneHeight = 1080;

// What the process holds now, of its own and of the files it maps (the libraries' code among them).
std::string ResidentParts() {
    std::ifstream status("/proc/self/status");
    std::string parts;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:") || line.starts_with("RssFile:")) parts += line + " ";
    }
    return parts;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

class Bench final : public GameTest {
public:
    Bench() {
        WritePrivateFile(
            dataFolder.Path / "settings.json",
            ToJson(GameConstants{.MasterPort = host.Port(), .OutsideReportSecret = server.OutsideSecret()}));
    }

    void TestBody() override {
        OpenWindow();
        StartInLobby();
        host.BringNextLevelWithinReach();
        DrawFrame();
        MeasureLoading();
        Fight();
        LeaveTheBattle();
        // The rest of an hour's battles, each drawn and each reaching a level.
        for (int battle = 2; battle <= Battles; ++battle) {
            host.BringNextLevelWithinReach();
            RequestBattle();
            FightThrough();
            LeaveTheBattle();
        }
        MeasureIdleLobby();
        MeasureLobbyDrawing();

        // After the battles, each left as a player leaves it, and after every window has been opened; the server is
        // not in this process.
        Report("rss_mb_battles", PeakMegabytes());

        FightCrowded();
    }

    // For `bench battles N`: those battles alone, for a memory profiler to tell what stays from one to the next.
    void PlayBattles(int count) {
        OpenWindow();
        StartInLobby();
        for (int battle = 1; battle <= count; ++battle) {
            host.BringNextLevelWithinReach();
            RequestBattle();
            FightThrough();
            LeaveTheBattle();
        }
    }

    // For `bench hour`: an hour as a newcomer plays it, every window opened once in each language, a purchase of each
    // kind, and the battles with their rewards and levels, in a process of its own since its peak is its figure.
    void Hour(bool phone) {
        if (phone && std::getenv("DISPLAY")) {
            OpenWindowOnDisplay();
        } else if (phone) {
            OpenWindow(PhoneWidth, PhoneHeight);
        } else {
            OpenWindow();
        }
        StartInLobby();
        // Far enough on that every weapon, tab and offer is there, with the money to buy one of each.
        host.SetLevel(9);
        host.SetMoney(60000, 600);
        Quit();
        Launch();
        WaitForLobby();
        const std::vector<std::function<void()>> between = {
            [this] { OpenEachWindow(); },
            [this] { BuyOneOfEachKind(); },
            [this] {
                System<LocalizationSystem>().CurrentLanguage().Set(LocalizationLanguage::Russian);
                StepFor(1s);
                OpenEachWindow();
            },
        };
        for (int battle = 1; battle <= HourBattles; ++battle) {
            host.BringNextLevelWithinReach();
            RequestBattle();
            FightThrough();
            LeaveTheBattle();
            if (static_cast<std::size_t>(battle) <= between.size()) between[static_cast<std::size_t>(battle) - 1]();
        }
        MakeEveryWindow();
        Report(phone ? "rss_mb_hour_phone" : "rss_mb_hour", PeakMegabytes());
    }

    // For `bench logic`: the ten-player battle's logic alone, without a window, for an instruction counter to weigh
    // (`valgrind --tool=callgrind --toggle-collect=*TimeFrames*`).
    void Logic() {
        InFirstBattle([this] { MeasureLogic(60 * FramesPerSecond, ""); });
    }

    // For `bench render`: a battle's drawing alone, for a profiler to tell where its frames go.
    void Render() {
        OpenWindow();
        InFirstBattle([this] { MeasureDrawing(30 * FramesPerSecond); });
    }

    // The teams of the first battle, some seconds after they meet.
    void InFirstBattle(const std::function<void()>& measure) {
        StartInLobby();
        RequestBattle();
        WaitFor("the battle", [this] {
            const RoomBattle* const current = CurrentBattle(*this);
            return current && current->Model->Room.State.Get() == RoomState::Battle;
        });
        const Autopilot autopilot(*CurrentBattle(*this));
        StepFor(8s);
        measure();
    }

    // For `bench phone`: the lobby and a battle on a phone's screen, in a process of their own, since the peak of a
    // process only ever rises. On a display (of the phone's size) the window is the game's own; without one, it is
    // drawn off screen at that size.
    void Phone() {
        if (std::getenv("DISPLAY")) {
            OpenWindowOnDisplay();
        } else {
            OpenWindow(PhoneWidth, PhoneHeight);
        }
        StartInLobby();
        host.BringNextLevelWithinReach();
        DrawFrame();
        MeasureLobbyDrawing();
        WaitForLobby();
        RequestBattle();
        FightThrough();
        LeaveTheBattle();
        Report("rss_mb_phone", PeakMegabytes());
    }

    // For `bench windows`: the windows' openings, each in its parts, and the lobby's drawing, without the battles. The
    // pictures that the lobby decodes while it loads are let in first, as a battle lets them in before the openings.
    void Windows() {
        showParts = true;
        OpenWindow();
        StartInLobby();
        DrawFrame();
        WaitForPictures();
        MeasureWindowOpening();
        MeasureLobbyDrawing();
    }

private:
    void DrawFrame() {
        OpenWindow().Draw();
        OpenWindow().Present();
    }

    // The frames of the waits pass as fast as they can be stepped; the first picture of the level is part of it.
    void MeasureLoading() {
        Report("battle_load_ms", MillisOf([this] {
                   RequestBattle();
                   WaitFor("the countdown", [] { return IsOpen(UIWindowId::BattleStart); });
                   DrawFrame();
               }));
    }

    void Fight() {
        RoomBattle& battle = *CurrentBattle(*this);
        const auto fighting = [this] {
            const RoomBattle* const current = CurrentBattle(*this);
            return current && current->Model->Room.State.Get() == RoomState::Battle;
        };
        WaitFor("the battle", fighting);
        const Autopilot autopilot(battle);
        // The teams need some seconds to meet.
        StepFor(8s);
        MeasureDrawing(30 * FramesPerSecond);
        MeasureLogic(60 * FramesPerSecond, "");
        WaitFor("the end of the battle", std::not_fn(fighting), 10min);
    }

    // To its end, every fourth frame drawn.
    void FightThrough() {
        const auto fighting = [this] {
            const RoomBattle* const current = CurrentBattle(*this);
            return current && current->Model->Room.State.Get() == RoomState::Battle;
        };
        WaitFor("the battle", fighting);
        const Autopilot autopilot(*CurrentBattle(*this));
        int frame = 0;
        WaitFor(
            "the end of the battle",
            [&] {
                if (++frame % 4 == 0) DrawFrame();
                return !fighting();
            },
            10min);
    }

    // The same battle with forty players, whose logic alone is weighed.
    void FightCrowded() {
        SingleTDMGameStateController::BotCount = CrowdedBattleBots;
        WaitForLobby();
        RequestBattle();
        WaitFor("the crowded battle", [this] {
            const RoomBattle* const current = CurrentBattle(*this);
            return current && current->Model->Room.State.Get() == RoomState::Battle;
        });
        const Autopilot autopilot(*CurrentBattle(*this));
        StepFor(8s);
        MeasureLogic(60 * FramesPerSecond, "_40");
        SingleTDMGameStateController::BotCount = 9;
    }

    void MeasureDrawing(int frames) {
        std::vector<double> times;
        DrawCounts most;
        for (int frame = 0; frame < frames; ++frame) {
            times.push_back(MillisOf([this] {
                Step();
                DrawFrame();
            }));
            most = {std::max(most.DrawCalls, Screen::Counts().DrawCalls),
                    std::max(most.Triangles, Screen::Counts().Triangles)};
        }
        Report("render_fps", 1000 / Mean(times));
        Report("draw_calls_max", most.DrawCalls);
        Report("triangles_max", most.Triangles);
    }

    std::vector<double> TimeFrames(int frames) {
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            loop.Settle();
            times.push_back(MillisOf([this] { loop.Step(FrameTime); }));
        }
        return times;
    }

    void MeasureLogic(int frames, std::string_view players) {
        const std::vector<double> times = TimeFrames(frames);
        Report(fmt::format("logic_ms_mean{}", players), Mean(times));
        if (players.empty()) Report("logic_ms_p99", Percentile(times, 99));
    }

    // From the press to the first frame drawn with the window's whole content, the slowest of all windows.
    void MeasureWindowOpening() {
        // Far enough on that every tab and offer is there.
        host.SetLevel(5);
        System<MetaModel>().UserLevel.Set(5);
        double slowest = 0;
        std::string slowestName;
        std::map<std::string, double> slowestOfEach;
        for (int round = 0; round < 3; ++round) {
            OpenEachWindow([&](const WindowOpening& opening, const OpeningParts& parts) {
                const double took = parts.Opened + parts.Waited + parts.Drawn;
                if (showParts) {
                    fmt::print(stderr,
                               "    {} {}: {:.1f} ms (open {:.1f}, frames {:.1f}, draw {:.1f}; cpu {:.1f}, of it "
                               "drawing {:.1f}, all "
                               "threads {:.1f})\n",
                               round + 1, opening.Name, took, parts.Opened, parts.Waited, parts.Drawn, parts.MainCpu,
                               parts.DrawCpu, parts.AllCpu);
                }
                if (took > slowest) std::tie(slowest, slowestName) = std::pair(took, opening.Name);
                slowestOfEach[opening.Name] = std::max(slowestOfEach[opening.Name], took);
            });
        }
        Report("window_open_ms_max", slowest);
        fmt::print(stderr, "The slowest window to open: {}\n", slowestName);
        for (const auto& [name, took] : slowestOfEach) fmt::print(stderr, "  {} {:.1f} ms\n", name, took);
    }

    // From the lift of a finger on a colour of the outfit to the frame that shows the figure in it, the slowest.
    void MeasureDollRebake() {
        UIStack::Instance().Open<UICustomizationWindow>(UICustomizationTab::Outfit,
                                                        UISystem::Instance().LobbyDollReceiver());
        WaitForWindow(UIWindowId::CustomizationWindow);
        finger.Tap("editButton");
        WaitForWindow(UIWindowId::CustomizationEditWindow);
        const auto& edit = dynamic_cast<const UICustomizationEditWindow&>(
            *UISystem::Instance().TryGetInstance(UIWindowId::CustomizationEditWindow));
        double slowest = 0;
        double slowestLogic = 0;
        for (int round = 0; round < 20; ++round) {
            for (std::size_t index = 0; index < edit.Panel().ColorsView().Swatches().size(); ++index) {
                finger.Press(edit.Panel().ColorsView().Swatches().at(index)->Root().Find("actionButton"));
                double logic = 0;
                slowest = std::max(slowest, MillisOf([&] {
                                       logic = MillisOf([this] { finger.Lift(); });
                                       DrawFrame();
                                   }));
                slowestLogic = std::max(slowestLogic, logic);
            }
        }
        Report("doll_rebake_ms_max", slowest);
        fmt::print(stderr, "  of which the tap's frame without drawing: {:.1f} ms\n", slowestLogic);
        finger.Back();
        WaitForWindow(UIWindowId::CustomizationWindow);
        finger.Back();
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForLobby();
    }

    // An opening from the press to the first frame drawn with the window's whole content, in its parts.
    struct OpeningParts {
        double Opened = 0;
        double Waited = 0;
        double Drawn = 0;
        // Of the main thread alone, while drawing and in all, and of all threads.
        double DrawCpu = 0;
        double MainCpu = 0;
        double AllCpu = 0;
    };

    // Each of the lobby's windows opened and drawn once, then closed.
    void OpenEachWindow(const std::function<void(const WindowOpening&, const OpeningParts&)>& measured = {}) {
        for (const WindowOpening& opening : WindowOpenings(Machine())) {
            const double mainCpu = CpuMillis(CLOCK_THREAD_CPUTIME_ID);
            const double allCpu = CpuMillis(CLOCK_PROCESS_CPUTIME_ID);
            OpeningParts parts;
            parts.Opened = MillisOf(opening.Open);
            parts.Waited = MillisOf([&] {
                WaitFor(opening.Name, [&] {
                    const UIWindowBase* window = UISystem::Instance().TryGetInstance(opening.Window);
                    return window && window->IsOpen() && window->Root().IsShown() &&
                           (!opening.ContentFromServer || Testing::TryFindShown("spinner") == nullptr);
                });
            });
            const double drawCpu = CpuMillis(CLOCK_THREAD_CPUTIME_ID);
            parts.Drawn = MillisOf([this] { DrawFrame(); });
            parts.DrawCpu = CpuMillis(CLOCK_THREAD_CPUTIME_ID) - drawCpu;
            parts.MainCpu = CpuMillis(CLOCK_THREAD_CPUTIME_ID) - mainCpu;
            parts.AllCpu = CpuMillis(CLOCK_PROCESS_CPUTIME_ID) - allCpu;
            if (measured) measured(opening, parts);
            UISystem::Instance().CloseWindow(opening.Window);
            UIStack::Instance().BackTo(UIWindowId::MainWindow);
            StepFor(200ms);
        }
    }

    // The windows that nothing has opened yet are made, and lie hidden like the others.
    void MakeEveryWindow() {
        UISystem& windows = UISystem::Instance();
        for (const UIWindowTemplate& window : RegisteredWindows()) {
            if (!windows.TryGetInstance(window.Id)) windows.CreateInstance(window.Id);
        }
        StepFor(2s);
    }

    void WaitUntilIdle() {
        WaitFor("the window to be idle", [] { return Testing::TryFindShown("spinner") == nullptr; });
        StepFor(300ms);
        DrawFrame();
    }

    void TakeReward() {
        WaitForWindow(UIWindowId::RewardWindow, 60s);
        DrawFrame();
        finger.Tap("closeButton");
        WaitFor("the reward to close", [] { return !IsOpen(UIWindowId::RewardWindow); });
        WaitUntilIdle();
    }

    template <class Window>
    static Window& Shown(UIWindowId id) {
        return dynamic_cast<Window&>(*UISystem::Instance().TryGetInstance(id));
    }

    // Silver and a chest for gold, a booster for real money, a medkit, a weapon, its upgrade and a skin for it, and
    // an outfit, each by touch as a player buys it.
    void BuyOneOfEachKind() {
        const auto tapBankCard = [this](std::string_view id) {
            WaitFor("the bank", [] { return !Shown<UIBankWindow>(UIWindowId::BankWindow).IsWaiting(); });
            for (UIBankItemViewBase* card : Shown<UIBankWindow>(UIWindowId::BankWindow).ItemsView().ItemViews()) {
                const UIBankItemModel& item = card->ItemModel();
                if ((item.storeItem ? item.storeItem->_id : item.bankItem->_id) == id) {
                    return finger.Tap(card->ActionButton());
                }
            }
            Fail("The bank has no card " + std::string(id) + ".");
        };
        const auto openBank = [this](StoreItemCategory tab) {
            UIStack::Instance().Open<UIBankWindow>(tab, UIWindowId::MainWindow);
            WaitForWindow(UIWindowId::BankWindow);
            WaitUntilIdle();
        };
        openBank(StoreItemCategory::Silver);
        tapBankCard("store_silver_1500");
        TakeReward();
        openBank(StoreItemCategory::Chest);
        tapBankCard("5d026c9d32d9271a8c076f0f");
        TakeReward();
        openBank(StoreItemCategory::Premium);
        tapBankCard("bank_booster_1");
        StepFor(500ms);
        finger.Tap("test_pay");
        TakeReward();
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForLobby();

        finger.Tap("medkitView/buyButton");
        WaitForWindow(UIWindowId::ConfirmPurchaseWindow);
        finger.Tap("priceButton");
        WaitUntilIdle();
        UIStack::Instance().BackTo(UIWindowId::MainWindow);

        UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::MG, false);
        WaitForWindow(UIWindowId::ArsenalStoreWindow);
        WaitUntilIdle();
        finger.Tap("buyButton");
        WaitUntilIdle();
        finger.Tap("modifyButton");
        WaitForWindow(UIWindowId::ArsenalModifyWindow);
        WaitUntilIdle();
        finger.Tap("upgradePriceScript");
        WaitUntilIdle();
        finger.Tap("skinsTab");
        WaitUntilIdle();
        for (UIWeaponSkinView* tile : Shown<UIArsenalModifyWindow>(UIWindowId::ArsenalModifyWindow).SkinTiles()) {
            if (tile->Model()->ContentItem._id == "skin_bulwark_dune") finger.Tap(tile->Root().Find("purchaseButton"));
        }
        WaitUntilIdle();
        UIStack::Instance().BackTo(UIWindowId::MainWindow);

        UIStack::Instance().Open<UICustomizationWindow>(UICustomizationTab::Outfit,
                                                        UISystem::Instance().LobbyDollReceiver());
        WaitForWindow(UIWindowId::CustomizationWindow);
        WaitUntilIdle();
        for (UICustomizationItemCommonView* card :
             Shown<UICustomizationWindow>(UIWindowId::CustomizationWindow).Panels().OutfitPanel().ItemsView().Cards()) {
            if (card->ItemModel.customizationItem->_id == "outfit_nomad") finger.Tap(card->Root().Find("buyButton"));
        }
        WaitUntilIdle();
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForLobby();
        DrawFrame();
    }

    // Units a second.
    static constexpr float TrackSpeed = 1200;

    // The lobby with its figure, the bank over it, the arsenal's store with its weapon turning under a finger, and the
    // season's track gliding: the slowest of the four.
    void MeasureLobbyDrawing() {
        const auto fps = [this](int frames, const std::function<void(int)>& step) {
            std::vector<double> times;
            for (int frame = 0; frame < frames; ++frame) {
                times.push_back(MillisOf([&] {
                    step(frame);
                    DrawFrame();
                }));
            }
            return 1000 / Mean(times);
        };
        const auto still = [this](int /*frame*/) { Step(); };
        WaitForLobby();
        const double lobby = fps(10 * FramesPerSecond, still);
        UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Gold, UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::BankWindow);
        const double bank = fps(10 * FramesPerSecond, still);
        UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::SMG, false);
        WaitForWindow(UIWindowId::ArsenalStoreWindow);
        finger.Press("senderView");
        // Back and forth, a second each way.
        const double turning =
            fps(10 * FramesPerSecond, [this](int frame) { finger.MoveBy({frame / FramesPerSecond % 2 ? -4 : 4, 0}); });
        finger.Lift();
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        ui::ScrollView& track = OpenSeasonTrack();
        // The season's track glides from end to end all the while.
        float direction = 1;
        const double gliding = fps(10 * FramesPerSecond, [this, &track, &direction](int /*frame*/) {
            if (track.Position() >= track.Range()) direction = -1;
            if (track.Position() <= 0) direction = 1;
            track.SetVelocity(direction * TrackSpeed);
            Step();
        });
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        fmt::print(stderr,
                   "lobby {:.0f} fps, bank {:.0f} fps, turning a weapon {:.0f} fps, the season's track {:.0f} fps\n",
                   lobby, bank, turning, gliding);
        Report("lobby_render_fps", std::min({lobby, bank, turning, gliding}));
    }

    ui::ScrollView& OpenSeasonTrack() {
        UIStack::Instance().Open<UIBattleSeasonWindow>();
        WaitForWindow(UIWindowId::BattleSeasonWindow);
        WaitFor("the season's track", [] { return Testing::TryFindShown("spinner") == nullptr; });
        StepFor(300ms);
        const auto& season = dynamic_cast<const UIBattleSeasonWindow&>(
            *UISystem::Instance().TryGetInstance(UIWindowId::BattleSeasonWindow));
        return season.SeasonView().ScrollRect();
    }

    // The way a player goes back to the lobby, each window drawn as it comes: the end table, then each level reached
    // and the reward, answered in whatever order they come.
    void LeaveTheBattle() {
        const auto tapWhenShown = [this](std::string_view button) {
            StepFor(500ms);
            DrawFrame();
            if (Testing::TryFindShown(button) != nullptr) finger.Tap(button);
        };
        WaitFor("the end table", [this] {
            DrawFrame();
            return Testing::TryFindShown("leaveButton") != nullptr;
        });
        tapWhenShown("leaveButton");
        WaitFor(
            "the lobby",
            [&] {
                DrawFrame();
                if (IsOpen(UIWindowId::LevelUpWindow) && Testing::TryFindShown("takeButton") != nullptr) {
                    tapWhenShown("takeButton");
                } else if (IsOpen(UIWindowId::BattleRewardWindow) && Testing::TryFindShown("closeButton") != nullptr) {
                    tapWhenShown("closeButton");
                }
                return State() == GameStateType::Meta && !IsOpen(UIWindowId::BattleRewardWindow) &&
                       !IsOpen(UIWindowId::LevelUpWindow);
            },
            2min);
        WaitForLobby();
        DrawFrame();
        const struct mallinfo2 heap = mallinfo2();
        fmt::print(
            stderr,
            "The peak after a battle: {:.1f} MiB; now {}; in use {:.1f} MiB of {:.1f} MiB; pictures {:.1f} MiB\n",
            PeakMegabytes(), ResidentParts(), static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576,
            static_cast<double>(heap.arena + heap.hblkhd) / 1048576,
            static_cast<double>(ui::Pictures::Get().KeptBytes()) / 1048576);
    }

    // The battle and its reward have opened many windows; the rest are made here, and lie hidden like those.
    void MeasureIdleLobby() {
        WaitForLobby();
        // Before the windows below are made, so that a first opening counts the making of its window.
        MeasureWindowOpening();
        MeasureDollRebake();
        MakeEveryWindow();
        Report("idle_lobby_logic_ms", Mean(TimeFrames(20 * FramesPerSecond)));
    }

    ServerHost host{server};
    bool showParts = false;
};

// For `bench returning-player FOLDER PORT`: a player who has been through the tutorial, on the server at that port.
// The game's stored files are left in the folder, which then serves as the game's own data folder.
class ReturningPlayer final : public GameTest {
public:
    ReturningPlayer(std::filesystem::path folder, std::uint16_t port) : folder(std::move(folder)) {
        server.Stop();
        WritePrivateFile(dataFolder.Path / "settings.json", ToJson(GameConstants{.MasterPort = port}));
    }

    void TestBody() override {
        StartInLobby();
        Quit();
        std::filesystem::create_directories(folder);
        for (const char* file : {"settings.json", "store.json", "store.json.last"}) {
            std::filesystem::copy_file(dataFolder.Path / file, folder / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

private:
    std::filesystem::path folder;
};

}  // namespace

}  // namespace Tavrin::Ostra::Client

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "server") return Tavrin::Ostra::Client::RunServerHost();
    if (argc == 4 && std::string_view(argv[1]) == "returning-player") {
        Tavrin::Ostra::Client::ReturningPlayer(argv[2], static_cast<std::uint16_t>(std::stoi(argv[3]))).TestBody();
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "windows") {
        Tavrin::Ostra::Client::Bench().Windows();
    } else if (argc == 3 && std::string_view(argv[1]) == "battles") {
        Tavrin::Ostra::Client::Bench().PlayBattles(std::stoi(argv[2]));
    } else if (argc >= 2 && argc <= 3 && std::string_view(argv[1]) == "hour") {
        Tavrin::Ostra::Client::Bench().Hour(argc == 3 && std::string_view(argv[2]) == "phone");
    } else if (argc == 2 && std::string_view(argv[1]) == "logic") {
        Tavrin::Ostra::Client::Bench().Logic();
    } else if (argc == 2 && std::string_view(argv[1]) == "render") {
        Tavrin::Ostra::Client::Bench().Render();
    } else if (argc == 2 && std::string_view(argv[1]) == "phone") {
        Tavrin::Ostra::Client::Bench().Phone();
    } else {
        Tavrin::Ostra::Client::Bench().TestBody();
    }
    // The machine is shared, so each run says how busy it was.
    double load = 0;
    getloadavg(&load, 1);
    Tavrin::Ostra::Client::Report("load_average", load);
}
