/*
 * Lists the weapons of the focus's type as cards and draws buttons, title, figures, preview and
 * hint for the chosen one. OnCategorySelected makes the cards anew and selects the focus; that
 * choice travels through SelectedUIWeaponModel to OnSelectedWeaponChanged, which redraws the rest
 * of the window. Changes to the weapons, bags, equipped weapons or focus all start this same path,
 * while the passing of time only refreshes the figures and the cards' stars. Two weapons are in
 * play: the focus, held by the model, and the selection, held by the window.
 */
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"

#include "client/battle_actors/model_utilities/rotator_control.h"
#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/resource_rotator.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/arsenal/parameter_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "engine/data/enum_names.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIArsenalStoreWindow);

namespace {

// Falls back to a default Color when the quality has no content or its hex text does not parse, so
// callers need no check.
Color QualityColor(QualityType quality) {
    const auto* content = ParameterSystem::GetQualityContent(quality);
    return content ? Color::Parse(content->qualityColorHex).value_or(Color()) : Color();
}

}  // namespace

void UIArsenalStoreWeaponView::Init(UIArsenalStoreWindowModel& model, std::shared_ptr<UIWeaponModel> weapon,
                                    bool isWeaponInBag, bool rented) {
    const MetaModel& metaModel = model.MetaModel;
    uiWeaponModel = std::move(weapon);
    isInBag = isWeaponInBag;
    isRented = rented;
    const WeaponContentDataDocument& content = uiWeaponModel->contentPart;
    isLocked = uiWeaponModel->IsLocked(metaModel.UserLevel.Get());
    isBought = uiWeaponModel->IsBought();
    // Owning outweighs the level: a bought weapon that requires a higher level than the player's
    // counts as locked, yet stays available and its card is not drawn as locked.
    isAvailable = !isLocked || isBought;
    card.SetPicture(content.weaponPerspectivePictureId);
    card.SetName(Localize(content.weaponNameKey));
    // Stars count the steps above the first grade: five grades give four stars, and grade 3 fills
    // 3 - 1 = 2 of them. The cast comes before the subtraction, so an empty list gives -1 and not
    // a huge unsigned number.
    weaponGradeView.Init(static_cast<int>(content.grades.size()) - 1);
    if (const auto& instance = uiWeaponModel->instancePart()) {
        const auto showGrade = [this, instance, &time = model.TimeSystem] {
            const std::int64_t now = time.GetCurrentServerTime();
            weaponGradeView.SetStars(instance->GetCurrentGrade(now) - 1, instance->IsUpgrading(now));
        };
        disposable += instance->CurrentGradeStream.Subscribe([this, showGrade] {
            inBagImage.SetActive(isInBag);
            showGrade();
        });
        // An upgrade ends by time alone, so the stars are read again every second.
        disposable += model.TimeSystem.TimeChanged.Subscribe(showGrade);
        showGrade();
    }
    inBagImage.SetActive(isInBag);
    disposable += weaponButton.Clicked.Subscribe([this] { Clicked.Emit(this); });
    // Comes after the flags are set, because Refresh works from them and not from the model.
    Refresh(model.GameSystemLocator);
}

void UIArsenalStoreWeaponView::Refresh(IGameSystemLocator& locator) {
    const WeaponContentDataDocument& content = uiWeaponModel->contentPart;
    weaponQualityImage.SetColor(QualityColor(content.qualityType));
    card.SetLocked(!isAvailable, content.requiredLevelIndex);
    std::string state;
    // The first match wins: a rented weapon that is also in the bag reads item_rented, and
    // item_owned is left for one that is neither. A weapon with none of these gets an empty line.
    if (isRented) {
        state = Localize("item_rented");
    } else if (isInBag) {
        state = Localize("item_applied");
    } else if (isBought) {
        state = Localize("item_owned");
    }
    card.SetStateLine(state);
    weaponGradeView.Root().SetActive(isBought);
    const auto* item = GetContent<StoreItemContentDataCollection>().TryGetValue(content.storeItemLink);
    // A weapon without a store item shows no price, which also keeps the item pointer from being
    // followed when it is null.
    const bool showPrice = !isLocked && !isBought && item;
    card.PriceButton().Root().SetActive(showPrice);
    if (showPrice) {
        card.PriceButton().Init(locator, item->prices, UIWindowId::ArsenalStoreWindow, Localize(item->priceCode));
    }
}

void UIArsenalStoreWeaponView::Deinit() {
    card.PriceButton().Deinit();
    weaponGradeView.Deinit();
    disposable.Clear();
}

void UIArsenalStoreWeaponsView::Init(UIArsenalStoreWindowModel& model,
                                     const std::vector<std::shared_ptr<UIWeaponModel>>& weaponModels) {
    for (const auto& weapon : weaponModels) {
        auto& card = weaponViewTemplate.Create<UIArsenalStoreWeaponView>(weaponViewAnchor);
        disposable +=
            card.Clicked.Subscribe([this](UIArsenalStoreWeaponView* clicked) { OnWeaponViewClicked(*clicked); });
        // IsBought is asked first, since a weapon the player does not have may have no instance to
        // dereference.
        const bool inBag = weapon->IsBought() && model.IsWeaponEquipped(*weapon->instancePart());
        card.Init(model, weapon, inBag, model.IsWeaponRented(*weapon));
        weaponViews.push_back(&card);
    }
}

void UIArsenalStoreWeaponsView::Deinit() {
    // The subscriptions go before the cards whose Clicked they listen to, and the list is emptied
    // last, so it keeps no pointer to a removed card.
    disposable.Clear();
    for (UIArsenalStoreWeaponView* card : weaponViews) {
        card->Deinit();
        card->Root().Remove();
    }
    weaponViews.clear();
}

void UIArsenalStoreWeaponsView::SelectWeapon(const UIWeaponModel& weapon) {
    for (UIArsenalStoreWeaponView* card : weaponViews) {
        // Compares the weapons and not the pointers, so a focus held as another object still finds
        // its card. Without a match nothing is selected and nothing emitted.
        if (*card->Model() == weapon) {
            OnWeaponViewClicked(*card);
            return;
        }
    }
}

void UIArsenalStoreWeaponsView::OnWeaponViewClicked(UIArsenalStoreWeaponView& card) {
    // Deselecting all cards first saves remembering the previous one and also works when the same
    // card is clicked again.
    for (UIArsenalStoreWeaponView* each : weaponViews) each->DeselectVisually();
    card.SelectVisually();
    SelectedUIWeaponModel.Emit(card.Model());
}

void UIArsenalStoreWindow::OnWindowOpen(UIArsenalStoreWindowModel& model) {
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(true, UISettingsCategoryType::Graphics); });
    OnClick("hintButton", [this] { OnHintPressed(); });
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    // Has to be subscribed before refresh runs below: that call selects the focus, and without a
    // listener the buttons, title, figures and preview would stay undrawn.
    whileOpen += weaponsView.SelectedUIWeaponModel.Subscribe(
        [this](const std::shared_ptr<UIWeaponModel>& selected) { OnSelectedWeaponChanged(selected); });
    // Reads the focus at each call, so after FocusChanged the list follows the new weapon's type.
    const auto refresh = [this, &model] { OnCategorySelected(model.UIWeaponModelFocus->contentPart.weaponType); };
    ArsenalModel& arsenal = model.MetaModel.ArsenalModel;
    whileOpen += arsenal.WeaponsStream.Subscribe(refresh);
    whileOpen += arsenal.BagsStream.Subscribe(refresh);
    whileOpen += arsenal.EquippedWeapons.CountChanged.Subscribe(refresh);
    whileOpen += model.FocusChanged.Subscribe(refresh);
    whileOpen += model.TimeSystem.TimeChanged.Subscribe([this] { RefreshParameters(); });
    whileOpen += senderView.RotationStream.Subscribe([this](Vec2 delta) {
        // There may be no preview to turn, as before the first selection or after ClearRotator.
        if (rotatorControl) SimpleUIUtils::WeaponRotationHandler(delta, *rotatorControl);
    });
    BindWidget(senderView);
    refresh();
    UISystem::Instance().ToggleDoll(false);
    PelmoSystem::Instance().SendEvent(PelmoEvent::ArsenalStore);
    hinting = model.Hint;
    // The selection made by refresh has already called this, but with the earlier value of
    // hinting, so it is repeated now that the model's value is in.
    RefreshHint();
}

void UIArsenalStoreWindow::OnCategorySelected(WeaponType type) {
    UIArsenalStoreWindowModel& model = Model();
    // Init only adds cards, so without this each rebuild would list the weapons once more.
    weaponsView.Deinit();
    weaponsView.Init(model, model.GetAllWeaponsWithType(type));
    // Every rebuild starts from the focus again, even if another card was chosen before it.
    weaponsView.SelectWeapon(*model.UIWeaponModelFocus);
    categoryText.SetKey("window_arsenal_category_" + EnumName(type));
    // Sets the colour even if the focus had no card in the list and the selection therefore
    // changed nothing.
    RefreshRarityColor(*model.UIWeaponModelFocus);
}

void UIArsenalStoreWindow::OnSelectedWeaponChanged(const std::shared_ptr<UIWeaponModel>& selected) {
    UIArsenalStoreWindowModel& model = Model();
    // Needed before Init, which returns at once while the view is still set up and would leave the
    // buttons on the previous weapon.
    buttonsView.Deinit();
    buttonsView.Init(model, selected);
    titleView.Deinit();
    titleView.Init(selected, model.TimeSystem);
    selectedWeapon = selected;
    // An empty pair equals no pair of real grades, so the figures are drawn even if the same
    // weapon is chosen again.
    drawnGrades = {};
    RefreshParameters();
    RefreshCompareCaption(*selected);
    // The old preview is disposed of before its pointer is overwritten; assigning alone would skip
    // the Dispose call.
    ClearRotator();
    rotatorControl = model.CreateRotator(*selected);
    RefreshRarityColor(*selected);
    // Reads the main action from buttonsView, so it has to follow that view's Init.
    RefreshHint();
}

// The focus's figures against the selection's, each at the grade it has now; drawn again only when one of them
// changes, as when an upgrade ends.
void UIArsenalStoreWindow::RefreshParameters() {
    if (!selectedWeapon) return;
    const std::int64_t now = Model().TimeSystem.GetCurrentServerTime();
    // Compares addresses, not figures, which relies on CurrentGrade returning a reference to
    // lasting data. While the selection stays at grade 2 each tick yields the same pair and ends
    // here; once grade 3 is reached the second address differs and the view is built again.
    const std::pair grades{&CurrentGrade(*Model().UIWeaponModelFocus, now), &CurrentGrade(*selectedWeapon, now)};
    if (grades == drawnGrades) return;
    drawnGrades = grades;
    weaponParametersView.Deinit();
    weaponParametersView.Init(*grades.first, *grades.second,
                              UIWeaponParametersView::HasMagazine(selectedWeapon->contentPart.weaponType));
}

void UIArsenalStoreWindow::RefreshRarityColor(const UIWeaponModel& weapon) const {
    UIFaderController& fader = UISystem::Instance().FaderController;
    fader.ToggleOn(UIFaderController::RarityIndex);
    // Half strength, so that the texts over it stay readable.
    fader.SetRarityColor(QualityColor(weapon.contentPart.qualityType).WithAlpha(0.5F));
}

// The figures are the selection's, set against the focus weapon's: the caption names that weapon.
void UIArsenalStoreWindow::RefreshCompareCaption(const UIWeaponModel& selected) {
    const UIWeaponModel& focus = *Model().UIWeaponModelFocus;
    // The focus compared with itself has a caption without a name; otherwise the key depends on
    // whether the focus, not the selection, is bought.
    if (focus == selected) {
        compareCaption.SetText(Localize("item_compare_self"));
        return;
    }
    const std::string_view key = focus.IsBought() ? "item_compare_own" : "item_compare_other";
    compareCaption.SetText(Format(Localize(key), Localize(focus.contentPart.weaponNameKey)));
}

void UIArsenalStoreWindow::ClearRotator() {
    // The member is null before Dispose runs, so nothing called meanwhile can reach the old
    // control, and a second call does nothing.
    if (const auto control = std::exchange(rotatorControl, nullptr)) control->Dispose();
}

// The hint rides on the action button of the chosen weapon and names what it does; it stands aside while that weapon
// offers nothing to do (equipped already, or locked by level).
void UIArsenalStoreWindow::RefreshHint() {
    ui::Button* const target = buttonsView.MainAction();
    const bool pointing = hinting && target && target->IsInteractable();
    hintGroup.SetActive(pointing);
    if (pointing)
        hintText.SetKey(target == &buttonsView.ApplyButton() ? "window_arsenal_hint" : "window_arsenal_hint_buy");
}

void UIArsenalStoreWindow::OnHintPressed() {
    // Cleared before the click is passed on, because a purchase rebuilds the list and RefreshHint
    // would otherwise bring the hint back.
    hinting = false;
    hintGroup.SetActive(false);
    ui::Button* const target = buttonsView.MainAction();
    // Emits the button's own Clicked, so a tap on the hint takes the same path as a tap on the
    // button.
    if (target && target->IsShown() && target->IsInteractable()) target->Clicked.Emit();
}

Node* UIArsenalStoreWindow::Preview() const {
    return rotatorControl ? rotatorControl->GetRootInstance() : nullptr;
}

void UIArsenalStoreWindow::OnBack() {
    // Opens a new arsenal window only if BackTo reports that it could not return to one.
    if (!UIStack::Instance().BackTo(UIWindowId::ArsenalWindow)) UIStack::Instance().Open<UIArsenalWindow>();
}

void UIArsenalStoreWindow::OnWindowClose() {
    ClearRotator();
    // Deinit leaves running tasks alone, so a purchase or rent still waiting is cancelled here.
    buttonsView.CancelTasks();
    weaponsView.Deinit();
    titleView.Deinit();
    buttonsView.Deinit();
    weaponParametersView.Deinit();
    // With no selection RefreshParameters returns at once, and the empty pair below makes the next
    // opening draw its figures afresh.
    selectedWeapon = nullptr;
    drawnGrades = {};
}

}  // namespace Tavrin::Ostra::Client
