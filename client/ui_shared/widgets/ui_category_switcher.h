// A row of tabs, one for each category, of which one is selected.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/ui_shared/widgets/ui_locked_view.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

// One tab. Its layout has a button "selectButton".
template <class T>
class UICategoryDrawer : public ui::View {
public:
    // Turns a click on the button into Selected, but only while the tab is not blocked. The flag
    // is read at each click, so HandleBlocking can change it later without another Init.
    virtual void Init(T category) {
        categoryData = std::move(category);
        disposable += selectButton.Clicked.Where([this] { return !blocked; }).Subscribe([this] { Selected.Emit(); });
    }
    virtual void HandleBlocking(bool isBlocked) { blocked = isBlocked; }
    virtual void SelectVisually() = 0;
    virtual void DeselectVisually() = 0;
    // Also drops what a derived Init has added to `disposable`, such as the language subscription
    // of the textual tab.
    virtual void Deinit() { disposable.Clear(); }

    const T& CategoryData() const { return categoryData; }

    // Carries no category: the switcher captures the category when it subscribes.
    Subject<> Selected;

protected:
    DisposableGroup disposable;

private:
    ui::Button& selectButton = Find<ui::Button>("selectButton");
    T categoryData{};
    bool blocked = false;
};

// A tab with a "selectionMark".
template <class T>
class UIGeneralCategoryDrawer : public UICategoryDrawer<T> {
public:
    void SelectVisually() override { selectionMark.SetActive(true); }
    void DeselectVisually() override { selectionMark.SetActive(false); }

private:
    ui::Element& selectionMark = this->Find("selectionMark");
};

// A tab with a name and a padlock; widgets/tab is a layout for it.
template <class T>
class UITextualCategoryDrawer : public UIGeneralCategoryDrawer<T> {
public:
    void Init(T category) override {
        // The base comes first, because an UpdateLocalization may read CategoryData(), which is
        // stored there.
        UIGeneralCategoryDrawer<T>::Init(std::move(category));
        this->disposable +=
            LocalizationSystem::Instance().CurrentLanguage().Subscribe([this] { UpdateLocalization(); });
    }

    void HandleBlocking(bool isBlocked) override {
        UIGeneralCategoryDrawer<T>::HandleBlocking(isBlocked);
        // Puts the name back to its unselected look whether the tab is blocked or not, so a tab
        // has to be selected after this call, not before it. The selection mark is left as it was.
        Highlight(false);
        lockedView.Init(isBlocked);
    }

    void SelectVisually() override {
        UIGeneralCategoryDrawer<T>::SelectVisually();
        Highlight(true);
    }

    void DeselectVisually() override {
        UIGeneralCategoryDrawer<T>::DeselectVisually();
        Highlight(false);
    }

protected:
    // Writes the category's name.
    virtual void UpdateLocalization() {}

    ui::Text& categoryName = this->template Find<ui::Text>("categoryName");

private:
    void Highlight(bool selected) {
        categoryName.SetColor(selected ? UISystem::ActiveTextColor : UISystem::InactiveTextColor);
        categoryName.SetBold(selected);
    }

    UILockedView& lockedView = this->template Attach<UILockedView>("lockedView");
};

// Attached to the row or column that holds the tabs.
template <class T>
class UICategorySwitcher : public ui::View {
public:
    using Validator = std::function<bool(const T&)>;

    // Nothing is selected yet. A category that is not active gets a tab that refuses clicks; one that is not visible,
    // none.
    void Init(const std::vector<T>& categories, const Validator& activeValidator,
              const Validator& visibleValidator = nullptr) {
        for (const T& category : categories) {
            if (visibleValidator && !visibleValidator(category)) continue;
            UICategoryDrawer<T>& drawer = CreateCategoryDrawer(Root());
            drawer.Init(category);
            selections += drawer.Selected.Subscribe([this, category] { SelectCategory(category); });
            drawer.HandleBlocking(!activeValidator(category));
            categoryDrawers.push_back(&drawer);
        }
    }

    void Deinit() {
        // Goes before the removal, so that no tab can call SelectCategory while the row is being
        // taken down.
        selections.Clear();
        for (UICategoryDrawer<T>* drawer : std::exchange(categoryDrawers, {})) {
            drawer->Deinit();
            drawer->Root().Remove();
        }
    }

    // Compares every tab with the category: with tabs Graphics, Sounds and Controls, Sounds
    // deselects the first and third and selects the second. A category without a tab leaves all of
    // them deselected and CurrentCategory at its old value. Blocking is not checked, since it
    // stops only clicks; a call from code can select a blocked tab.
    void SelectCategory(T category) {
        bool matched = false;
        for (UICategoryDrawer<T>* drawer : categoryDrawers) {
            const bool selected = drawer->CategoryData() == category;
            selected ? drawer->SelectVisually() : drawer->DeselectVisually();
            matched |= selected;
        }
        if (matched) CurrentCategory.Set(std::move(category));
    }

    ObservableValue<T> CurrentCategory;

private:
    // Creates the concrete tab under the given anchor. Init, which calls this once for each
    // visible category, keeps a pointer to the result, so the tab has to live until Deinit removes
    // it.
    virtual UICategoryDrawer<T>& CreateCategoryDrawer(ui::Element& categoryAnchor) = 0;

    std::vector<UICategoryDrawer<T>*> categoryDrawers;
    DisposableGroup selections;
};

}  // namespace Tavrin::Ostra::Client
