// How two grades of weapons compare: the two key figures in a header, and on request a bar for each parameter.
#pragma once

#include <vector>

#include "client/core/ui_framework/simple_ui_utils.h"
#include "common/content/weapon_content.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIWeaponParameterHeaderView final : public ui::View {
public:
    // A side without a parameter is not shown.
    struct Side {
        const ParameterContentDataDocument* Content = nullptr;
        float CurrentValue = 0;
        float NextValue = 0;
    };

    void Init(Side left, Side right, ParameterDisplayType displayType);
    void Deinit() { disposable.Clear(); }

    bool CompareLeftParam = true;
    bool CompareRightParam = true;

private:
    void UpdateLocalization();

    ui::Text& leftParameterText = Find<ui::Text>("leftParameterText");
    ui::Text& rightParameterText = Find<ui::Text>("rightParameterText");
    Side left;
    Side right;
    ParameterDisplayType paramDisplayType = ParameterDisplayType::CurrentValue;
    DisposableGroup disposable;
};

class UIWeaponParameterLineView final : public ui::View {
public:
    void Init(const ParameterContentDataDocument& content, float current, float next, ParameterDisplayType displayType);
    void Deinit() { disposable.Clear(); }

private:
    ui::Text& parameteNameText = Find<ui::Text>("parameteNameText");
    ui::Text& parameterValueText = Find<ui::Text>("parameterValueText");
    ui::Image& currentBar = Find<ui::Image>("currentBar");
    ui::Image& nextBar = Find<ui::Image>("nextBar");
    DisposableGroup disposable;
};

// Its layout holds `parameterheaderView`, and a `parameterLineTemplate` under `parameterAnchor` for the bars.
class UIWeaponParametersView final : public ui::View {
public:
    static constexpr ParameterType LeftParameterType = ParameterType::TotalPower;
    static constexpr ParameterType RightParameterType = ParameterType::AmmoInBarrel;

    explicit UIWeaponParametersView(ParameterDisplayType displayType = ParameterDisplayType::NextValue)
        : ParamDisplayType(displayType) {}

    // The header compares the first grade's figures with the second's. A weapon without a magazine (a knife) shows
    // its power alone.
    void Init(const GradeContentData& first, const GradeContentData& second, bool hasMagazine = true);
    // Blades are never loaded.
    static bool HasMagazine(WeaponType type) { return type != WeaponType::LightMelee && type != WeaponType::HardMelee; }
    void DrawDifference(const GradeContentData& current, const GradeContentData& next);
    void Deinit();

    const ParameterDisplayType ParamDisplayType;

private:
    void InitHeader(const GradeContentData& current, const GradeContentData& next, bool hasMagazine);

    UIWeaponParameterHeaderView& parameterheaderView = Attach<UIWeaponParameterHeaderView>("parameterheaderView");
    ui::Element* parameterAnchor = Root().TryFind("parameterAnchor");
    std::vector<UIWeaponParameterLineView*> parameterViews;
};

}  // namespace Tavrin::Ostra::Client
