/*
 * Queues battle events and shows them as medals in a fixed set of slots. A batch is filtered into
 * tasks, then ShowNext takes one task at a time and locks itself until a timer calls it again.
 * Each slot eases its current look towards a target look every frame, so showing, rolling and
 * fading only change the target. Init must supply the config before the view is shown.
 */
#include "client/battle_hud/status/ui_battle_events_controller.h"

#include <algorithm>
#include <cmath>

#include "client/battle_model/gateway/battle_proxy_system_data.h"
#include "client/battle_model/system_battle_config.h"
#include "client/core/events/events_system.h"
#include "engine/audio/audio_mixer.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

// Enough for a medal that stays 2.5 s when one starts every 0.7 s.
constexpr int SlotCount = 4;
constexpr float DefaultSlotSize = 190;
constexpr float SizeMod = 0.2F;
constexpr float AlphaMod = 0.2F;
constexpr float RollShift = 0.75F;
constexpr float EasingSpeed = 4;
constexpr float CloseEnough = 0.1F;
constexpr Duration LockTime = 700ms;
constexpr Duration ShowingTime = 2s;
constexpr Duration FadingTime = 500ms;

}  // namespace

void UIBattleEventView::Init(const SystemBattleConfig& config) {
    battleConfig = &config;
    // Clears the target along with the look, so nothing left from an earlier showing eases back
    // in.
    SetLook(next = {});
    disposable += EveryFrame().Subscribe([this] { Ease(); });
}

void UIBattleEventView::Deinit() {
    State = UIBattleEventViewState::Free;
    disposable.Clear();
}

void UIBattleEventView::Show(float size, BattleEvent eventType, float alpha) {
    icon.SetSprite(battleConfig->GetBattleEventIcon(eventType));
    // Starts from zero width at offset zero, so the medal grows in place.
    SetLook({});
    Root().SetSiblingIndex(SlotCount);
    next = {size, alpha, 0};
    State = UIBattleEventViewState::Engaged;
    disposable += Timer(ShowingTime).Subscribe([this] { FadeOut(); });
}

void UIBattleEventView::Roll(float sizeMod, float alphaMod) {
    // The width shrinks first because the shift uses the new value: 190 becomes 152 and X grows by
    // 0.75 * 152 = 114.
    next.Width *= 1 - sizeMod;
    next.Alpha *= 1 - alphaMod;
    next.X += RollShift * next.Width;
}

void UIBattleEventView::FadeOut() {
    next.Width = next.Alpha = 0;
    // The slot stays Engaged until the fade ends, so it is not reused while still visible. Rolling
    // it meanwhile leaves its target at zero width.
    disposable += Timer(FadingTime).Subscribe([this] { State = UIBattleEventViewState::Free; });
}

void UIBattleEventView::Ease() {
    const auto eased = [](float from, float to) {
        return std::abs(from - to) > CloseEnough ? Lerp(from, to, Time::Delta() * EasingSpeed) : from;
    };
    SetLook({eased(look.Width, next.Width), eased(look.Alpha, next.Alpha), eased(look.X, next.X)});
}

void UIBattleEventView::SetLook(Look value) {
    look = value;
    Root().SetScale(look.Width / Root().Size().x);
    // Easing stops just short of its target, so a medal shrinking to zero width is hidden outright
    // once it is close enough.
    Root().SetAlpha(look.Width > CloseEnough ? look.Alpha : 0);
    Root().SetOffset({look.X, 0});
}

UIBattleEventsController::UIBattleEventsController() {
    for (int slot = 0; slot < SlotCount; ++slot)
        eventSlots.push_back(&FindTemplate("medal").Create<UIBattleEventView>(Root()));
}

void UIBattleEventsController::OnShown() {
    // Drops earlier subscriptions first, so showing the view twice does not enqueue each event
    // twice.
    Deinit();
    disposable +=
        EventsSystem::Instance().GetEvent<BattleEventArgs>().Subscribe([this](const auto& batch) { Enqueue(batch); });
    for (UIBattleEventView* slot : eventSlots) slot->Init(*battleConfig);
}

void UIBattleEventsController::Deinit() {
    // Clearing the group below also drops the timer that would release the lock, so it is released
    // here.
    lockNextEvent = false;
    for (UIBattleEventView* slot : eventSlots) slot->Deinit();
    disposable.Clear();
    tasks.clear();
}

void UIBattleEventsController::Enqueue(const BattleEventArgs& batch) {
    // A plain kill is not worth showing beside anything better.
    const auto isPlain = [](const BattleEventData& entry) { return entry.Event == BattleEvent::BattleEvent_Kill; };
    // Judged over the whole batch: a kill alone is queued, but a kill that comes with another
    // event is left out. An empty batch queues nothing.
    const bool allPlain = std::ranges::all_of(batch.EventData, isPlain);
    for (const BattleEventData& entry : batch.EventData) {
        const auto& icons = battleConfig->uiBattleIcons;
        const bool hasIcon = std::ranges::count(icons, entry.Event, &ConfigData::UIBattleEventsIcon::EventType) > 0;
        if (hasIcon && (allPlain || !isPlain(entry))) tasks.push_back(entry.Event);
    }
    ShowNext();
}

void UIBattleEventsController::ShowNext() {
    // While locked, tasks just wait, as the timer below calls back here after 700 ms.
    if (lockNextEvent || tasks.empty()) return;
    const BattleEvent eventType = tasks.front();
    tasks.pop_front();
    lockNextEvent = true;
    disposable += Timer(LockTime).Subscribe([this] {
        lockNextEvent = false;
        ShowNext();
    });
    ShowEvent(eventType);
}

void UIBattleEventsController::ShowEvent(BattleEvent eventType) {
    const auto free = std::ranges::find(eventSlots, UIBattleEventViewState::Free, &UIBattleEventView::State);
    // With every slot engaged the event is dropped, since it has already left the queue.
    if (free == eventSlots.end()) return;
    Loop::Service<AudioMixer>().Play({.Clip = "sounds/battle_event"});
    // Older medals roll before the new one is shown, as Show marks its slot Engaged and it would
    // be shifted too.
    for (UIBattleEventView* slot : eventSlots) {
        if (slot->State == UIBattleEventViewState::Engaged) slot->Roll(SizeMod, AlphaMod);
    }
    (*free)->Show(DefaultSlotSize, eventType, 1);
}

}  // namespace Tavrin::Ostra::Client
