/*
 * Decides when to ask the player for a rating and runs the window that asks. The window shows one
 * page at a time, starting with the like-or-dislike question; a yes leads to the rating page, and
 * a report leads to the problem page. ReportProblem waits on problemTcs, which the problem page's
 * button completes and the closing of the window cancels. The model does the server calls, opens
 * the outside pages and keeps the "later" timer, which ShouldAsk consults before the next
 * question.
 */
#include "client/ui_social/guidance/ui_rate_us_window.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/timers/client_timer.h"
#include "client/meta_features/platform/karvo_system.h"
#include "common/content/settings_content.h"
#include "common/meta_records/account_records.h"
#include "engine/data/text.h"
#include "engine/device/device.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIRateUsWindow);

UIRateUsWindowModel::UIRateUsWindowModel(IGameSystemLocator& locator)
    : gameSystemLocator(locator),
      karvoSystem(locator.GetSystem<KarvoSystem>()),
      metaSystem(locator.GetSystem<MetaSystem>()) {}

Task<> UIRateUsWindowModel::RegisterRateUsEvent() {
    // The result needs a name, so that it lasts until the coroutine ends; an unnamed one would be
    // destroyed before the request even goes out.
    const auto busy = Busy();
    co_await metaSystem.RegisterRateUsEvent();
}

Task<> UIRateUsWindowModel::SendProblemDescription(std::string problemDescription) {
    const auto busy = Busy();
    // Only a wholly empty text is replaced; one made of spaces goes as it is. The cut below
    // applies to whatever string is passed, so it does not depend on the limit set on the text
    // field.
    if (problemDescription.empty()) problemDescription = "NO MESSAGE";
    co_await metaSystem.SendProblemDescription(
        Utf8Left(problemDescription, MetaSendProblemDescriptionRequest::MaxLength));
}

// The address is content; the device opens only web addresses.
void UIRateUsWindowModel::OpenRatePage() const {
    Loop::Service<Device>().OpenUrl(GetContent<MetaSettingsContentDataCollection>().RateUsAndroidUrl());
}

void UIRateUsWindowModel::OpenSupportPage() const {
    karvoSystem.OpenKarvo();
}

void UIRateUsWindowModel::SetTimer() const {
    // The timer is known by its id, not by this short-lived object: HasCooldown builds another
    // with the same timerId to ask about it. The interval is in milliseconds: 3 * 24 * 60 * 60 *
    // 1000 = 259,200,000.
    ClientTimer(gameSystemLocator, timerId).StartInterval(timerInterval);
}

bool UIRateUsWindowModel::HasCooldown(IGameSystemLocator& locator) {
    return ClientTimer(locator, timerId).IsRunning();
}

bool UIRateUsWindowModel::ShouldAsk(IGameSystemLocator& locator) {
    const auto& user = locator.GetSystem<MetaModel>();
    const auto& settings = GetContent<MetaSettingsContentDataCollection>();
    const StatisticsModel& statistics = user.StatisticsModel;
    // Widened to 64 bits before adding, so two large counters cannot overflow. Reaching a
    // threshold is enough: if the settings asked for 10 battles and a run of 3, then 6 victories
    // and 4 defeats with the last 3 won would pass.
    const std::int64_t battles = std::int64_t{statistics.Victories.Get()} + statistics.Defeats.Get();
    return !user.Rated.Get() && battles >= settings.RateUsBattlesCount() &&
           statistics.ConsecutiveVictories.Get() >= settings.RateUsConsecutiveVictoriesCount() && !HasCooldown(locator);
}

void UIRateUsWindow::OnWindowOpen(UIRateUsWindowModel& /*model*/) {
    UISystem::Instance().FaderController.ToggleAllOff();
    UISystem::Instance().ToggleDoll(false);
    OnClick("yesButton", [this] { ShowPage(rateGroup); });
    OnClick("noButton", [this] { Dislike(); });
    OnClick("neverButton", [this] { Dislike(); });
    OnClick("laterButton", [this] { Later(); });
    OnClick("rateNowButton", [this] { RateNow(); });
    OnClick("reportButton", [this] { ReportProblem(); });
    OnClick("problemButton", [this] { Problem(); });
    OnClick("supportButton", [this] { Model().OpenSupportPage(); });
    problemField.Value.Set("");
    problemField.MaxLength = static_cast<int>(MetaSendProblemDescriptionRequest::MaxLength);
    ShowPage(likeDislikeGroup);
    // Each opening needs a new source, since the previous one was completed or cancelled by the
    // time the window closed.
    problemTcs = CompletionSource<std::string>();
}

// Whoever still waits for a description hears that none will come.
void UIRateUsWindow::OnWindowClose() {
    problemField.Blur();
    // After a sent report the source already holds its text, and then there is nothing to cancel.
    if (!problemTcs.IsDone()) problemTcs.Cancel();
}

// Nothing is recorded, so the lobby may ask again another time.
void UIRateUsWindow::OnBack() {
    // Back does nothing while the model is busy, so the player cannot leave in the middle of a
    // request.
    if (!Model().AsyncState.Get()) BackToLobby();
}

void UIRateUsWindow::ShowPage(const ui::Element& page) {
    // Pages are compared by address, so the page passed must be one of these three; anything else
    // would hide them all.
    for (ui::Element* group : {&likeDislikeGroup, &rateGroup, &problemGroup}) group->SetActive(group == &page);
}

Task<> UIRateUsWindow::Dislike() {
    co_await Model().RegisterRateUsEvent();
    BackToLobby();
}

void UIRateUsWindow::Later() {
    Model().SetTimer();
    BackToLobby();
}

Task<> UIRateUsWindow::RateNow() {
    // Awaited before the page opens and the window goes, so the rating is registered first.
    co_await Model().RegisterRateUsEvent();
    Model().OpenRatePage();
    BackToLobby();
}

void UIRateUsWindow::Problem() {
    // A source takes one result, so a second tap on the button while the text is being sent is
    // ignored.
    if (!problemTcs.IsDone()) problemTcs.SetResult(problemField.Value.Get());
}

Task<> UIRateUsWindow::ReportProblem() {
    ShowPage(problemGroup);
    problemField.Focus();
    // The method rests here until Problem() delivers the text or OnWindowClose cancels the wait.
    const std::string description = co_await WaitForUserProblemDescription();
    co_await Model().SendProblemDescription(description);
    UISystem::Instance().ShowNotification(Localize("window_rate_us_problem_sent"), false);
    BackToLobby();
}

void UIRateUsWindow::BackToLobby() {
    // If BackTo reports that it did not reach the lobby, the window closes itself, so that the
    // player is not left on it.
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
