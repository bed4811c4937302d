#include "client/ui_shared/front_door/ui_loading_window.h"

#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/state_machine/recovery_system.h"
#include "common/meta_records/account_records.h"
#include "common/meta_records/meta_api.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/net/http_client.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UILoadingWindow);

namespace {

constexpr float BarStep = 0.05F;
constexpr Duration HelpDelay = 60s;
constexpr const char* NoIndexMessageCode = "item_support_message_no_index";

int GetUserIndex() {
    return Loop::Service<KeyValueStore>().GetInt(UILoadingWindowModel::IndexKey);
}

}  // namespace

// It goes to the master, the one address that is known even when loading is stuck at its first step.
Task<> UILoadingWindowModel::SendLog(int index, std::string log) {
    co_await Loop::Service<HttpClient>().Post({.Address = GameConstants::Current().MasterAddress() + MetaApiClientLog,
                                               .Headers = {{"Content-Type", "application/json"}},
                                               .Body = ToJson(MetaClientLogRequest{index, std::move(log)}),
                                               .Timeout = 20s,
                                               .ConnectTimeout = 10s});
}

void UILoadingWindowModel::Retry() const {
    locator.GetSystem<RecoverySystem>().Reset();
}

void UILoadingView::Init() {
    progressBar.Init();
    progressBar.StartAnimation(BarStep, 3, 0.75F);
}

void UILoadingView::FinishLoading(float timeToFinish) {
    progressBar.StartAnimation(BarStep, timeToFinish, 1);
}

void UILoadingWindow::OnWindowOpen(UILoadingWindowModel& model) {
    BindWidget(uiLoadingView);
    whileOpen += model.IndexRefreshed.Subscribe([this] { RefreshIndex(); });
    RefreshIndex();

    OnClick("sosButton", [this] { SOSButtonHandler(); });
    OnClick("retryButton", [&model] { model.Retry(); });
    sosButton.SetActive(true);
    thanksText.SetActive(false);
    supportAnchor.SetActive(false);
    whileOpen += Timer(HelpDelay).Subscribe([this] { supportAnchor.SetActive(true); });
    whileOpen += model.ServerUnanswered.Subscribe([this](bool unanswered) {
        if (unanswered) supportAnchor.SetActive(true);
    });
    whileOpen += model.NoServerHere.Subscribe([this](bool here) { startServerText.SetActive(here); });
    // Loading waits a frame at a time (for each reply, for each pooled row); behind this window those frames need not
    // wait for the screen.
    Loop::Service<Device>().StepBetweenFrames = true;
    whileOpen += OnDispose([] { Loop::Service<Device>().StepBetweenFrames = false; });
}

void UILoadingWindow::FinishLoadingVisually(float timeToFinish) {
    if (IsOpen()) uiLoadingView.FinishLoading(timeToFinish);
}

// A player who has never been loaded has no number yet, and is not asked for one.
void UILoadingWindow::RefreshIndex() {
    const int index = GetUserIndex();
    indexText.SetText(index == 0 ? Localize(NoIndexMessageCode)
                                 : Format(Localize(UILoadingWindowModel::SupportMessageFormatCode), index));
}

void UILoadingWindow::SOSButtonHandler() {
    UILoadingWindowModel::SendLog(GetUserIndex(), LogSystem::Instance().DumpAll());
    sosButton.SetActive(false);
    thanksText.SetActive(true);
}

}  // namespace Tavrin::Ostra::Client
