// Covers the screen while the client starts or changes place, and offers help when that takes too long.
#pragma once

#include <string>

#include "client/core/ui_framework/ui_window.h"
#include "client/core/ui_framework/widgets/progressbar.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class UILoadingWindowModel final : public UIWindowModelBase {
public:
    static constexpr const char* SupportMessageFormatCode = "item_support_message";
    // Where the store keeps the player's public number.
    static constexpr const char* IndexKey = "index";

    UILoadingWindowModel(IGameSystemLocator& locator, std::string loadingText)
        : LoadingText(std::move(loadingText)), locator(locator) {}

    void RefreshIndex() const { IndexRefreshed.Emit(); }
    // The server has not answered a request that loading repeats until it does: the help is offered at once, without
    // waiting for its minute.
    void SayServerUnanswered() { ServerUnanswered.Set(true); }
    // What does not answer is a server of this machine that is not running: the help says how to start it.
    void SayNoServerHere() { NoServerHere.Set(true); }
    // Starts the game again from its first step, for a loading that is stuck.
    void Retry() const;
    // Uploads the log for the support staff; nobody hears how that went.
    static Task<> SendLog(int index, std::string log);

    const std::string LoadingText;
    Subject<> IndexRefreshed;
    ObservableValue<bool> ServerUnanswered{false};
    ObservableValue<bool> NoServerHere{false};

private:
    IGameSystemLocator& locator;
};

// A bar that creeps to three quarters by itself and runs to the end when told.
class UILoadingView final : public ui::View {
public:
    void Init();
    void Deinit() { progressBar.Deinit(); }
    void FinishLoading(float timeToFinish);

private:
    UIProgressbar& progressBar = Attach<UIProgressbar>("progressBar");
};

class UILoadingWindow final : public UIWindow<UILoadingWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::LoadingWindow;
    static constexpr std::string_view Layout = "windows/loading";

    void FinishLoadingVisually(float timeToFinish);
    void SayServerUnanswered() const {
        if (IsOpen()) Model().SayServerUnanswered();
    }
    void SayNoServerHere() const {
        if (IsOpen()) Model().SayNoServerHere();
    }
    void RefreshIndexOfOpening() const {
        if (IsOpen()) Model().RefreshIndex();
    }

private:
    void OnWindowOpen(UILoadingWindowModel& model) override;
    void OnBack() override {}
    void RefreshIndex();
    void SOSButtonHandler();

    UILoadingView& uiLoadingView = Attach<UILoadingView>("loadingView");
    ui::Text& indexText = Find<ui::Text>("indexText");
    ui::Element& sosButton = Find("sosButton");
    ui::Element& thanksText = Find("thanksText");
    ui::Element& supportAnchor = Find("supportAnchor");
    ui::Element& startServerText = Find("startServerText");
};

}  // namespace Tavrin::Ostra::Client
