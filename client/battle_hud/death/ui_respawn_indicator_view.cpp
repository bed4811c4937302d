/*
 * Shows a countdown that drops once a second and ends in a respawn request. StartIndicator sets
 * the length and starts the ticks, IndicatorCycle lowers the count, and both its end and an early
 * StopIndicator lead to Respawn, which stops the ticks before it asks. Init must run first, since
 * it stores the model and gateway that Respawn uses.
 */
#include "client/battle_hud/death/ui_respawn_indicator_view.h"

#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/content/content_system.h"
#include "common/content/battle_content.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

void UIRespawnIndicatorView::Init(BattleModel& model, BattleProxySystem& gateway) {
    battleModel = model;
    battleProxySystem = gateway;
    indicatorText.SetActive(true);
    indicatorImage.SetActive(true);
    respawnButton.SetActive(false);
    generalDisposable += respawnButton.Clicked.Subscribe([this] { Respawn(); });
    // Only a true value passes the filter, so the end of the battle stops the count without a
    // respawn.
    generalDisposable += model.Room.HasBattleFinished.Where(std::identity()).Subscribe([this] { ticks.Dispose(); });
}

void UIRespawnIndicatorView::Deinit() {
    ticks.Dispose();
    generalDisposable.Clear();
}

void UIRespawnIndicatorView::StartIndicator() {
    runningTimeleft = killCamTime = GetContent<GameSettingsContentDataCollection>().GamePlayerData().killCamTime;
    Refresh();
    ticks = Interval(1s).Subscribe([this] { IndicatorCycle(); });
}

void UIRespawnIndicatorView::StopIndicator() {
    runningTimeleft = 0;
    Refresh();
    Respawn();
}

void UIRespawnIndicatorView::DisableRespawnBtn() {
    indicatorText.SetActive(false);
    indicatorImage.SetActive(false);
}

void UIRespawnIndicatorView::IndicatorCycle() {
    if (blocked) return;
    runningTimeleft -= 1;
    // A last part of a second is cut off: from 2.5 the ticks give 1.5 and then 0.5, which ends the
    // count on the second tick.
    runningTimeleft < 1 ? StopIndicator() : Refresh();
}

void UIRespawnIndicatorView::Refresh() {
    indicatorImage.SetFill(Share(runningTimeleft, killCamTime));
    indicatorText.SetText(std::to_string(TruncateToInt(runningTimeleft)));
}

void UIRespawnIndicatorView::Respawn() {
    ticks.Dispose();
    const std::shared_ptr<PlayerSelfModel> self = battleModel->PlayerSelf;
    if (!self) return;
    // Offline the respawn happens inside the call, and clears the flag.
    self->HealthModel.TryRespaw = true;
    battleProxySystem->Respawn(*self);
}

}  // namespace Tavrin::Ostra::Client
