// The offers that the server has picked for the player: a small card in the lobby that cycles through them, and a
// window that shows them large, one page each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/core/ui_framework/widgets/input_detectors.h"
#include "client/meta_features/store/custom_offer_system.h"

namespace Tavrin::Ostra::Client {

// Its load belongs to the widget's opening: the widget cancels it at the close and before a newer load.
class UICustomOfferWidgetModel final : public TaskOwner {
public:
    explicit UICustomOfferWidgetModel(IGameSystemLocator& locator);

    // The offers not yet bought; their number.
    Task<int> LoadOfferList();
    void SetNextIndex();
    int CustomOffersCount() const { return static_cast<int>(customOffers.size()); }
    const Subject<>& CustomOfferBought() const { return customOfferSystem.CustomOfferBought; }

    Subject<> CurrentModelChanged;
    IGameSystemLocator& GameSystemLocator;
    Client::TimeSystem& TimeSystem;
    // While the list loads, presses are ignored.
    bool Block = false;
    std::optional<CustomOfferModel> CurrentModel;

private:
    std::vector<CustomOfferModel> customOffers;
    int currentIndex = -1;
    CustomOfferSystem& customOfferSystem;
};

// The lobby's card: header, discount, picture and the time until the offer changes.
class UICustomOfferWidgetView final : public ui::View {
public:
    void Init(Client::TimeSystem& time, CustomOfferModel offer);
    void Deinit() { disposable.Clear(); }

    Subject<CustomOfferModel> Clicked;

private:
    void UpdateTimer();

    ui::Text& timer = Find<ui::Text>("timer");
    Client::TimeSystem* timeSystem = nullptr;
    CustomOfferModel model;
    DisposableGroup disposable;
};

// Attached to the lobby's place for it; hidden while there is no offer.
class UICustomOfferWidget final : public ui::View {
public:
    Task<> Init(std::shared_ptr<UICustomOfferWidgetModel> model);
    void Deinit();

private:
    Task<> InternalInit();
    void InternalDeinit();
    void Reload();
    void OnViewClicked(const CustomOfferModel& offer);

    ui::Element& container = Find("container");
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    UICustomOfferWidgetView& viewInstance = Attach<UICustomOfferWidgetView>("container");
    std::shared_ptr<UICustomOfferWidgetModel> widgetModel;
    Subscription clicks;
    DisposableGroup whileShown;
    // A finger is on the card.
    bool held = false;
    // Only the newest of overlapping loads is shown.
    int loads = 0;
};

class UICustomOfferRotatorWindowModel final : public UIWindowModelAsync {
public:
    // An empty id starts on the first offer.
    UICustomOfferRotatorWindowModel(IGameSystemLocator& locator, std::string customOfferId);

    Task<std::vector<CustomOfferModel>> GetOfferList();
    Task<MetaUniversalResponse> BuyCustomOffer(std::string customOfferId);

    IGameSystemLocator& GameSystemLocator;
    const std::string TargetOfferId;
    Client::MetaModel& MetaModel;
    Client::TimeSystem& TimeSystem;

private:
    CustomOfferSystem& customOfferSystem;
};

// One page of the rotator: the offer's poster, texts, prices and time left.
class UICustomOfferView final : public ui::View {
public:
    void Init(Client::TimeSystem& time, CustomOfferModel offer);
    void Deinit() { disposable.Clear(); }

    Subject<CustomOfferModel> Clicked;

    // What an offer holds, each product's amount with its sign, on one line; empty for none.
    static std::string ContentsLine(const Products& products);

private:
    void UpdateTimer();

    ui::Text& timer = Find<ui::Text>("timer");
    ui::Text& price = Find<ui::Text>("price");
    Client::TimeSystem* timeSystem = nullptr;
    CustomOfferModel model;
    DisposableGroup disposable;
};

// The page markers.
class UICustomOfferCountersView final : public ui::View {
public:
    void Init(int totalCount);
    void SetCurrent(int index);
    void Deinit();

private:
    ui::Template counterTemplate = FindTemplate("counter");
    std::vector<ui::Element*> itemViews;
};

// Pages through the offers with its arrows and with swipes.
class UICustomOffersView final : public ui::View {
public:
    void Init(Client::TimeSystem& time, std::vector<CustomOfferModel> list, const std::string& targetOfferId);
    void Deinit();

    Subject<CustomOfferModel> Clicked;
    Subject<CustomOfferModel> ReloadRequested;

private:
    void Show(int index);
    void OnTimeChanged(std::int64_t now);

    UICustomOfferView& viewInstance = Attach<UICustomOfferView>("offerView");
    UICustomOfferCountersView& counterInstance = Attach<UICustomOfferCountersView>("counters");
    SimplePointerRegistrator& swipeRegistrator = Attach<SimplePointerRegistrator>("swipeArea");
    Client::TimeSystem* timeSystem = nullptr;
    std::vector<CustomOfferModel> models;
    int currentIndex = 0;
    DisposableGroup disposable;
};

class UICustomOfferRotatorWindow final : public UIWindowAsync<UICustomOfferRotatorWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::CustomOfferRotatorWindow;
    static constexpr std::string_view Layout = "windows/custom_offer_rotator";

private:
    void OnWindowOpen(UICustomOfferRotatorWindowModel& model) override;
    void OnWindowClose() override { InternalDeinit(); }
    Task<> InternalInit();
    void InternalDeinit();
    void Reload();
    Task<> OnCustomOfferClicked(CustomOfferModel offer);

    UICustomOffersView& itemsView = Attach<UICustomOffersView>("itemsView");
    bool inited = false;
    int loads = 0;
};

}  // namespace Tavrin::Ostra::Client
