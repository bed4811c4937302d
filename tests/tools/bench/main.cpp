// Plays a seeded ten-player battle through the real client and prints one `name value` line for each figure.
#include <fmt/format.h>
#include <sys/resource.h>
#include <algorithm>
#include <numeric>

#include "client/app/states/room_battle_state.h"
#include "client/app/ui_windows_source.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "engine/app/window.h"
#include "engine/render/gpu/screen.h"
#include "tests/support/engine/finger.h"
#include "tests/support/offline_battle.h"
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

double Mean(const std::vector<double>& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[samples.size() * percent / 100];
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.{}f}\n", name, value, value < 10 ? 3 : 0);
}

class Bench final : public GameTest {
public:
    void TestBody() override {
        OpenWindow();
        StartInLobby();
        DrawFrame();
        MeasureLoading();
        Fight();
        MeasureIdleLobby();
        MeasureLobbyDrawing();

        // The local server runs in this process, and is counted too.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        Report("rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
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
        MeasureLogic(60 * FramesPerSecond);
        WaitFor("the end of the battle", std::not_fn(fighting), 10min);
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

    void MeasureLogic(int frames) {
        const std::vector<double> times = TimeFrames(frames);
        Report("logic_ms_mean", Mean(times));
        Report("logic_ms_p99", Percentile(times, 99));
    }

    // From the press to the first frame drawn with the window's whole content, the slowest of all windows.
    void MeasureWindowOpening() {
        // Far enough on that every tab and offer is there.
        server.Edit([](LocalServer::Account& account) { account.model.level = 5; });
        System<MetaModel>().UserLevel.Set(5);
        double slowest = 0;
        std::string slowestName;
        for (int round = 0; round < 3; ++round) {
            for (const WindowOpening& opening : WindowOpenings(Machine())) {
                const double took = MillisOf([&] {
                    opening.Open();
                    WaitFor(opening.Name, [&] {
                        const UIWindowBase* window = UISystem::Instance().TryGetInstance(opening.Window);
                        return window && window->IsOpen() && window->Root().IsShown() &&
                               (!opening.ContentFromServer || Testing::TryFindShown("spinner") == nullptr);
                    });
                    DrawFrame();
                });
                if (took > slowest) std::tie(slowest, slowestName) = std::pair(took, opening.Name);
                UISystem::Instance().CloseWindow(opening.Window);
                UIStack::Instance().BackTo(UIWindowId::MainWindow);
                StepFor(200ms);
            }
        }
        Report("window_open_ms_max", slowest);
        fmt::print(stderr, "The slowest window to open: {}\n", slowestName);
    }

    // The lobby with its figure, and the bank over it: the slower of the two.
    void MeasureLobbyDrawing() {
        const auto fps = [this](int frames) {
            std::vector<double> times;
            for (int frame = 0; frame < frames; ++frame) {
                times.push_back(MillisOf([this] {
                    Step();
                    DrawFrame();
                }));
            }
            return 1000 / Mean(times);
        };
        WaitForLobby();
        const double lobby = fps(10 * FramesPerSecond);
        UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Gold, UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::BankWindow);
        const double bank = fps(10 * FramesPerSecond);
        Report("lobby_render_fps", std::min(lobby, bank));
    }

    // The battle and its reward have opened many windows; the rest are made here, and lie hidden like those.
    void MeasureIdleLobby() {
        WaitFor("the lobby", [this] {
            finger.Back();
            return State() == GameStateType::Meta;
        });
        WaitForLobby();
        // Before the windows below are made, so that a first opening counts the making of its window.
        MeasureWindowOpening();
        UISystem& windows = UISystem::Instance();
        for (const UIWindowTemplate& window : UIWindows()) {
            if (!windows.TryGetInstance(window.Id)) windows.CreateInstance(window.Id);
        }
        StepFor(2s);
        Report("idle_lobby_logic_ms", Mean(TimeFrames(20 * FramesPerSecond)));
    }
};

}  // namespace

}  // namespace Tavrin::Ostra::Client

int main() {
    Tavrin::Ostra::Client::Bench().TestBody();
}
