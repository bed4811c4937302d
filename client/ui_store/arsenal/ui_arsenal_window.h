// The player's loadout in the lobby: the figure, the equipped weapon of each kind, the consumables and the battle
// button.
#pragma once

#include <memory>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/ui_shared/widgets/battle_button.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "client/ui_store/widgets/ui_weapon_title_view.h"

namespace Tavrin::Ostra::Client {

// These types are used here through references and shared pointers alone, so a declaration is
// enough for the header.
struct ConsumableModel;
class ConsumableSystem;
class GroupsSystem;
class WeaponSystem;

class UIArsenalWindowModel final : public UIWindowModelAsync {
public:
    // How long ToggleGroupReady stays busy after it has called ReadyUser.
    static constexpr int FakeOperationDelayMs = 1000;

    explicit UIArsenalWindowModel(IGameSystemLocator& locator);

    void Init() override;
    void Deinit() override;

    IGameSystemLocator& GameSystemLocator;
    Client::MetaModel& MetaModel;
    Client::TimeSystem& TimeSystem;
    // The doll's receiver in the lobby scene; empty without one.
    Handle<LobbyDollActionReceiverView> LobbyDollActionReceiverView;
    // Carries no data: a subscriber reads IsGroupInited, IsSelfLeader and IsSelfReady again.
    Subject<> GroupStateChanged;

    std::shared_ptr<ConsumableModel> GetConsumable(ConsumableType type) const;
    void SetDollPosture() const;
    std::vector<std::shared_ptr<WeaponModel>> EquippedWeapons() const;
    bool IsGroupInited() const;
    bool IsSelfLeader() const;
    bool IsSelfReady() const;
    Task<> ToggleGroupReady();

private:
    WeaponSystem& weaponSystem;
    ConsumableSystem& consumableSystem;
    GroupsSystem& groupsSystem;
    // Holds the group subscription, whose lambda captures this, so Deinit has to clear it before
    // the model goes.
    DisposableGroup disposable;
};

// One kind of weapon in the loadout; a tap leads to the store at that kind.
class UIWeaponSlotView final : public ui::View {
public:
    explicit UIWeaponSlotView(WeaponType weaponType) : weaponType(weaponType) {}

    WeaponType Type() const { return weaponType; }
    void Init(TimeSystem& time);
    // Can be called again with another weapon; null shows the empty slot.
    void Refresh(const std::shared_ptr<WeaponModel>& weapon);
    void Deinit();

    // Passes the slot itself, so that a handler can read the type from it.
    Subject<UIWeaponSlotView*> Clicked;

private:
    WeaponType weaponType;
    // The elements are looked up by name while the view is constructed, so the layout must contain
    // them under these names.
    ui::Button& weaponButton = Find<ui::Button>("weaponButton");
    ui::Text& stubText = Find<ui::Text>("stubText");
    ui::Image& weaponPicture = Find<ui::Image>("weaponPicture");
    ui::Element& silhouettePicture = Find("silhouettePicture");
    ui::Element& qualityPicture = Find("qualityPicture");
    // Initialised for a filled slot and taken down otherwise; Refresh moves it between the two.
    UIWeaponTitleView& infoView = Attach<UIWeaponTitleView>("infoView");
    // Null until Init; Refresh dereferences it for a filled slot.
    TimeSystem* timeSystem = nullptr;
    DisposableGroup disposable;
};

// The count of one consumable, an infinity sign above 99; its button sells more.
class UIArsenalConsumableView final : public ui::View {
public:
    // The largest count that is written as a number.
    static constexpr int MaxAmount = 99;

    void Init(std::shared_ptr<ConsumableModel> model);
    void Deinit() { disposable.Clear(); }

    // The buy button was pressed.
    Subject<std::shared_ptr<ConsumableModel>> Clicked;

private:
    void UpdateAmount(int amount);

    ui::Element& infinityImage = Find("infinityImage");
    ui::Button& buyButton = Find<ui::Button>("buyButton");
    ui::Text& amountText = Find<ui::Text>("amountText");
    // Set by Init and sent along with Clicked, so a handler knows which consumable was tapped.
    std::shared_ptr<ConsumableModel> consumableModel;
    DisposableGroup disposable;
};

class UIArsenalWindow final : public UIWindowAsync<UIArsenalWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ArsenalWindow;
    static constexpr std::string_view Layout = "windows/arsenal";

    // Empty until the window has been opened for the first time.
    const std::vector<UIWeaponSlotView*>& Slots() const { return slotViews; }

private:
    void OnWindowOpen(UIArsenalWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override;
    // A group member who is ready waits for the battle here.
    bool IsBusy() const override;
    // Reads the group state from the model; runs once on opening and then on GroupStateChanged.
    void RefreshGroupButtons();
    void InitConsumables(UIArsenalWindowModel& model);
    void InitWeaponSlots(UIArsenalWindowModel& model);

    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    BattleButton& battleButton = Attach<BattleButton>("battleButton");
    UIArsenalConsumableView& medkitView = Attach<UIArsenalConsumableView>("medkitView");
    UIArsenalConsumableView& armorView = Attach<UIArsenalConsumableView>("armorView");
    UIArsenalConsumableView& grenadeView = Attach<UIArsenalConsumableView>("grenadeView");
    LobbyDollActionSenderView& senderView = Attach<LobbyDollActionSenderView>("senderView");
    // Plain pointers to the attached views, in the order of GetAllWeaponCategories; kept between
    // openings, so the views are not attached twice.
    std::vector<UIWeaponSlotView*> slotViews;
};

}  // namespace Tavrin::Ostra::Client
