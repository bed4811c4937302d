// Pools of the rows that long lists are made of, filled during loading so that opening a list builds nothing.
#pragma once

#include <functional>

#include "client/core/state_machine/game_system.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/view.h"

namespace Tavrin::Ostra::Client {

class UIContractRewardView;
class UILeagueFameItemView;
class UILeagueStageView;
class UIMarathonBonusView;
class UITaskView;

using UIItemTemplate = std::function<ui::View&(ui::Element& parent)>;

// Parked items stay active, under an element that is never shown.
class UIPoolBase : public ObjectPool<ui::View> {
public:
    UIPoolBase(UIItemTemplate prefab, ui::Element& parent) : prefab(std::move(prefab)), parent(parent) {}

    bool HasTemplate() const { return prefab != nullptr; }

private:
    ui::View& CreateInstance() override;
    void OnBeforeRent(ui::View& /*item*/) override {}
    void OnBeforeReturn(ui::View& item) override { item.Root().SetParent(parent); }

    UIItemTemplate prefab;
    ui::Element& parent;
};

template <class T>
class UIPool final : public UIPoolBase {
public:
    using UIPoolBase::UIPoolBase;

    T& RentAndAnchor(ui::Element& anchor) {
        ui::View& item = Rent();
        item.Root().SetParent(anchor);
        return dynamic_cast<T&>(item);
    }
};

struct UIPoolSource {
    ui::Element& anchor;
    UIItemTemplate taskView;
    UIItemTemplate uiMarathonBonusView;
    UIItemTemplate uiLeagueRatingItemView;
    UIItemTemplate uiLeagueStageView;
    UIItemTemplate uiLeagueFameItemView;
    UIItemTemplate uiContractRewardView;
};

class UIPoolSystem final : public IGameSystem, public ActiveInstance<UIPoolSystem> {
public:
    explicit UIPoolSystem(const UIPoolSource& source);

    void Init(IGameSystemLocator& /*locator*/) override { SetInstance(); }
    void Deinit() override;

    // One item a frame, pool after pool; a pool without a template fails the loading.
    Task<> Preload();

    UIPool<UITaskView> UITaskViewPool;
    UIPool<UIMarathonBonusView> UIMarathonBonusViewPool;
    UIPool<UILeagueFameItemView> UILeagueRatingPool;
    UIPool<UILeagueStageView> UILeagueLeaguePool;
    UIPool<UILeagueFameItemView> UILeagueFamePool;
    UIPool<UIContractRewardView> UIContractRewardPool;

private:
    struct Stock {
        UIPoolBase& Pool;
        int Count;
    };

    const std::array<Stock, 6> stocks{{{UITaskViewPool, 30},
                                       {UIMarathonBonusViewPool, 30},
                                       {UILeagueRatingPool, 30},
                                       {UILeagueLeaguePool, 15},
                                       {UILeagueFamePool, 15},
                                       {UIContractRewardPool, 30}}};
};

}  // namespace Tavrin::Ostra::Client
