// The arsenal's store: every weapon of one type, a turnable preview of the chosen one, and what can be done with it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/ui_store/arsenal/ui_arsenal_store_buttons_view.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "client/ui_store/widgets/ui_store_card.h"
#include "client/ui_store/widgets/ui_weapon_parameters_view.h"
#include "client/ui_store/widgets/ui_weapon_title_view.h"

namespace Tavrin::Ostra::Client {

// One weapon on the list, in the lobby's card; its layout is widgets/arsenal_weapon_card.
class UIArsenalStoreWeaponView final : public ui::View {
public:
    // The bag and rent flags are passed in and kept as they were at this call; a later change
    // reaches the card when the list is rebuilt.
    void Init(UIArsenalStoreWindowModel& model, std::shared_ptr<UIWeaponModel> weapon, bool isWeaponInBag,
              bool isRented);
    void Deinit();
    // Changes the card's look only; the list view announces the selection.
    void SelectVisually() { card.SetSelected(true); }
    void DeselectVisually() { card.SetSelected(false); }

    // Null before Init. The reference is to the card's own pointer, so copy it to keep the weapon
    // longer than the card.
    const std::shared_ptr<UIWeaponModel>& Model() const { return uiWeaponModel; }
    // Passes the card itself, so that one handler in the list can serve all cards.
    Subject<UIArsenalStoreWeaponView*> Clicked;

private:
    void Refresh(IGameSystemLocator& locator);

    UIStoreCard& card = Attach<UIStoreCard>("card");
    ui::Element& weaponQualityImage = Find("weaponQualityImage");
    ArsenalWeaponGradeView& weaponGradeView = Attach<ArsenalWeaponGradeView>("weaponGradeView");
    ui::Element& inBagImage = Find("inBagImage");
    ui::Button& weaponButton = Find<ui::Button>("weaponButton");
    std::shared_ptr<UIWeaponModel> uiWeaponModel;
    DisposableGroup disposable;
    bool isLocked = false;
    bool isBought = false;
    // Derived in Init as not locked or already bought; it decides whether the card is drawn as
    // locked.
    bool isAvailable = false;
    bool isInBag = false;
    bool isRented = false;
};

// The list of cards; the owner follows the selection.
class UIArsenalStoreWeaponsView final : public ui::View {
public:
    // Adds to the cards already there, so a second call needs Deinit in between.
    void Init(UIArsenalStoreWindowModel& model, const std::vector<std::shared_ptr<UIWeaponModel>>& weaponModels);
    void Deinit();
    // Takes the same path as a click on the weapon's card, so SelectedUIWeaponModel emits here
    // too.
    void SelectWeapon(const UIWeaponModel& weapon);

    // Every selection, also of the card already selected.
    Subject<std::shared_ptr<UIWeaponModel>> SelectedUIWeaponModel;
    // The pointers hold only until Deinit removes the cards, which happens at every rebuild of the
    // list.
    const std::vector<UIArsenalStoreWeaponView*>& Cards() const { return weaponViews; }

private:
    void OnWeaponViewClicked(UIArsenalStoreWeaponView& card);

    // Each weapon gets one card made from this template under weaponViewAnchor.
    ui::Template weaponViewTemplate = FindTemplate("weaponViewTemplate");
    ui::Element& weaponViewAnchor = Find("weaponViewAnchor");
    std::vector<UIArsenalStoreWeaponView*> weaponViews;
    DisposableGroup disposable;
};

// Keeps the selection apart from the model's focus: the focus decides which type is listed and
// what the figures are compared with, the selection what the buttons act on.
class UIArsenalStoreWindow final : public UIWindowAsync<UIArsenalStoreWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ArsenalStoreWindow;
    static constexpr std::string_view Layout = "windows/arsenal_store";

    const std::vector<UIArsenalStoreWeaponView*>& Cards() const { return weaponsView.Cards(); }
    // The weapon that the preview shows; null without one.
    Node* Preview() const;

private:
    void OnWindowOpen(UIArsenalStoreWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override;

    // Rebuilds the whole list for the type and then selects the focus, which calls
    // OnSelectedWeaponChanged in turn.
    void OnCategorySelected(WeaponType type);
    void OnSelectedWeaponChanged(const std::shared_ptr<UIWeaponModel>& selected);
    void RefreshRarityColor(const UIWeaponModel& weapon) const;
    void RefreshCompareCaption(const UIWeaponModel& selected);
    // Cheap enough for every tick of the clock, as it leaves early while drawnGrades still
    // matches.
    void RefreshParameters();
    void ClearRotator();
    void RefreshHint();
    void OnHintPressed();

    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    UIWeaponTitleView& titleView = Attach<UIWeaponTitleView>("titleView");
    UIArsenalStoreButtonsView& buttonsView = Attach<UIArsenalStoreButtonsView>("buttonsView");
    UIWeaponParametersView& weaponParametersView = Attach<UIWeaponParametersView>("weaponParametersView");
    UIArsenalStoreWeaponsView& weaponsView = Attach<UIArsenalStoreWeaponsView>("weaponsView");
    LobbyDollActionSenderView& senderView = Attach<LobbyDollActionSenderView>("senderView");
    ui::Text& categoryText = Find<ui::Text>("categoryText");
    ui::Text& compareCaption = Find<ui::Text>("compareCaption");
    ui::Element& hintGroup = Find("hintGroup");
    ui::Text& hintText = Find<ui::Text>("hintText");
    // Until the hint of this opening has been tapped.
    bool hinting = false;
    // Let go of through ClearRotator, which also calls Dispose; resetting the pointer alone would
    // not. Null while there is no preview.
    std::shared_ptr<RotatorControl> rotatorControl;
    // Null until the first selection and again after closing.
    std::shared_ptr<UIWeaponModel> selectedWeapon;
    // The focus's grade and the selection's, whose figures are shown.
    std::pair<const GradeContentData*, const GradeContentData*> drawnGrades;
    DisposableGroup whileListed;
};

}  // namespace Tavrin::Ostra::Client
