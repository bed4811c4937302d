// The player's profile: the figure with the battle figures, the account, the past battles, in tabs down the left.
#pragma once

#include <array>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_social/profile/ui_profile_window_model.h"

namespace Tavrin::Ostra::Client {

class UIMoneyHeaderWidget;
class UIProfileCategorySwitcher;

// One tab's panel; it lives as long as the window and is started at each opening.
class UIProfileWindowGroupBase : public ui::View {
public:
    virtual UIProfileCategoryType CategoryType() const = 0;
    virtual void Init(UIProfileWindowModel& model) { windowModel = &model; }
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void Deinit() {}

protected:
    UIProfileWindowModel* windowModel = nullptr;
};

class UIProfileWindow final : public UIWindowAsync<UIProfileWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ProfileWindow;
    static constexpr std::string_view Layout = "windows/profile";

    UIProfileWindow();

private:
    void OnWindowOpen(UIProfileWindowModel& model) override;
    void OnBack() override;
    void OnCategorySelected(UIProfileCategoryType category);
    UIProfileWindowGroupBase* FunctionalGroup(UIProfileCategoryType category) const;

    UIProfileCategorySwitcher& categorySwitcher;
    UIMoneyHeaderWidget& headerWidget;
    // One per category, in their order; the empty tabs have a page that says so.
    std::array<ui::Element*, 6> categoryVisibleGroups;
    std::array<UIProfileWindowGroupBase*, 4> categoryFunctionalGroups;
    UIProfileCategoryType currentCategory = UIProfileCategoryType::General;
};

}  // namespace Tavrin::Ostra::Client
