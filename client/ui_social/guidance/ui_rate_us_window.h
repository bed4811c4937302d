// Asks a player on a winning run whether he likes the game, and leads a satisfied one to the store page.
#pragma once

#include <cstdint>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "engine/async/task.h"
#include "engine/ui/widgets/text_field.h"

namespace Tavrin::Ostra::Client {

class UIRateUsWindowModel final : public UIWindowModelAsync {
public:
    static constexpr char timerId[] = "rateUsLater";
    static constexpr std::int64_t timerInterval = 259'200'000;  // Three days.

    explicit UIRateUsWindowModel(IGameSystemLocator& locator);

    // A failure leaves the player unrated, so the lobby may ask again.
    Task<> RegisterRateUsEvent();
    // The text goes as it was typed, cut to what the server keeps; an empty one as "NO MESSAGE".
    Task<> SendProblemDescription(std::string problemDescription);
    void OpenRatePage() const;
    void OpenSupportPage() const;
    // The player said later: nothing is asked on this device for three days.
    void SetTimer() const;

    static bool HasCooldown(IGameSystemLocator& locator);
    // The lobby's check: not rated yet, enough battles, a long enough run of victories, and not put off.
    static bool ShouldAsk(IGameSystemLocator& locator);

private:
    IGameSystemLocator& gameSystemLocator;
    KarvoSystem& karvoSystem;
    MetaSystem& metaSystem;
};

class UIRateUsWindow final : public UIWindowAsync<UIRateUsWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::RateUsWindow;
    static constexpr std::string_view Layout = "windows/rate_us";

    // The text of the problem page, once the player sends it; cancelled when the window closes first.
    Task<std::string> WaitForUserProblemDescription() const { return problemTcs.GetTask(); }

private:
    void OnWindowOpen(UIRateUsWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override;

    void ShowPage(const ui::Element& page);
    Task<> Dislike();
    void Later();
    Task<> RateNow();
    void Problem();
    Task<> ReportProblem();
    void BackToLobby();

    ui::Element& likeDislikeGroup = Find("likeDislikeGroup");
    ui::Element& rateGroup = Find("rateGroup");
    ui::Element& problemGroup = Find("problemGroup");
    ui::TextField& problemField = Find<ui::TextField>("problemField");
    CompletionSource<std::string> problemTcs;
};

}  // namespace Tavrin::Ostra::Client
