// The lobby's button that pays for watching an advert, with its cool-down.
#pragma once

#include <memory>

#include "client/meta_client/timers/server_timer.h"
#include "common/meta_records/user_records.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIWindowModelAsync;

class UIAdvertWidgetModel : public std::enable_shared_from_this<UIAdvertWidgetModel> {
public:
    static constexpr const char* AdvertTaskType = "advertwatch";

    UIAdvertWidgetModel(IGameSystemLocator& locator, UIWindowModelAsync& parentAsyncWindowModel);

    std::int64_t TimeLeft() const { return serverTimer.TimeLeft(); }
    bool AdvertState() const;
    // The time left or the advert's availability may have changed.
    Observable<> Changed() const;

    // Keeps the parent window busy.
    Task<MetaUniversalResponse> Watch();

    const Client::MetaModel& MetaModel;

private:
    ServerTimer serverTimer;
    UIWindowModelAsync& parentAsyncWindowModel;
    AdvertSystem& advertSystem;
    AttributesSystem& attributeSystem;
};

class UIAdvertWidget final : public ui::View {
public:
    void Init(std::shared_ptr<UIAdvertWidgetModel> widgetModel);
    void Deinit();

private:
    void UpdateLabels();
    Task<> Watch();

    ui::Button& advertButton = Find<ui::Button>("actionButton");
    ui::Element& advertReadyText = Find("watchableText");
    ui::Text& timerText = Find<ui::Text>("timerText");
    std::shared_ptr<UIAdvertWidgetModel> model;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
