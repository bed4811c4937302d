/*
 * Offers the lobby's advert and pays for it. A click runs the view's Watch, which awaits the
 * model's Watch: show the advert, claim the reward, then restart the server timer and advance the
 * player's advert task. Changes of the time left and of availability meet in one stream, Changed,
 * whose signals repaint the button and its two texts. Init must come first, since it supplies the
 * model that the other methods read.
 */
#include "client/ui_social/adverts/ui_advert_widget.h"

#include "client/core/content/content_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "common/content/settings_content.h"

namespace Tavrin::Ostra::Client {

UIAdvertWidgetModel::UIAdvertWidgetModel(IGameSystemLocator& locator, UIWindowModelAsync& parentAsyncWindowModel)
    : MetaModel(locator.GetSystem<Client::MetaModel>()),
      serverTimer(GetContent<MetaSettingsContentDataCollection>().LobbyAdvertTimerId(), locator),
      parentAsyncWindowModel(parentAsyncWindowModel),
      advertSystem(locator.GetSystem<AdvertSystem>()),
      attributeSystem(locator.GetSystem<AttributesSystem>()) {
    serverTimer.Init();
}

bool UIAdvertWidgetModel::AdvertState() const {
    return advertSystem.AdvertState();
}

Observable<> UIAdvertWidgetModel::Changed() const {
    return Merge(serverTimer.TimeLeftChanged, advertSystem.AdvertStateChanged);
}

Task<MetaUniversalResponse> UIAdvertWidgetModel::Watch() {
    // Held in a local until the coroutine ends, so the parent stays busy across each await and is
    // freed on the early returns as well.
    const auto busy = parentAsyncWindowModel.Busy();
    const std::string itemId = GetContent<MetaSettingsContentDataCollection>().MainWindowAdvertItemId();
    if (!co_await advertSystem.ShowCommonAdvert(AdvertSystem::GenerateViewId(), /*ignoreServerLogic=*/true)) {
        LogSystem::Instance().Log("Advert was skipped.");
        co_return SimpleUIUtils::GetErrorResponse<MetaUniversalResponse>("Advert was skipped.", -1);
    }
    const MetaUniversalResponse reply = co_await advertSystem.GetCommonAdvertReward(itemId);
    if (!reply.Success()) {
        LogSystem::Instance().LogError(reply.error);
        co_return SimpleUIUtils::GetErrorResponse<MetaUniversalResponse>(reply.error, -1);
    }
    // Reached only with a paid reward: a skipped advert or a failed claim leaves the cool-down and
    // the task progress as they were.
    co_await serverTimer.SetTimer();
    co_await attributeSystem.AdvanceTask(AdvertTaskType, 1);
    co_return reply;
}

void UIAdvertWidget::Init(std::shared_ptr<UIAdvertWidgetModel> widgetModel) {
    model = std::move(widgetModel);
    disposable += model->Changed().Subscribe([this] { UpdateLabels(); });
    disposable += advertButton.Clicked.Subscribe([this] { Watch(); });
    UpdateLabels();
}

void UIAdvertWidget::Deinit() {
    // Tasks stop first, because Watch reads the model again after its await; the subscriptions
    // follow, as their handlers read it too.
    CancelTasks();
    disposable.Clear();
    model.reset();
}

void UIAdvertWidget::UpdateLabels() {
    const bool available = model->AdvertState();
    const std::int64_t timeLeft = model->TimeLeft();
    advertButton.SetInteractable(available && timeLeft <= 0);
    advertReadyText.SetActive(available && timeLeft <= 0);
    timerText.SetActive(available && timeLeft > 0);
    // Whole seconds, with one added so that the last does not show as zero: 500 ms gives 1 and
    // 1500 ms gives 2.
    if (timeLeft > 0) timerText.SetText(SimpleUIUtils::FormatTimeReduced(timeLeft / 1000 + 1));
}

Task<> UIAdvertWidget::Watch() {
    const MetaUniversalResponse reply = co_await model->Watch();
    UpdateLabels();
    if (reply.Success()) {
        UIStack::Instance().Open<UIRewardWindow>(reply.reward, model->MetaModel);
    }
    PelmoSystem::Instance().SendEvent(PelmoEvent::AdvertWatched);
}

}  // namespace Tavrin::Ostra::Client
