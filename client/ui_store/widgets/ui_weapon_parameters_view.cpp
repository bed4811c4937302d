/*
 * Compares two grades in a header of two key figures and, when DrawDifference is called, in a line
 * with two bars per parameter. The header keeps its figures, because its texts are rebuilt on a
 * language change; a line is computed once from the values it is given. The parent view owns the
 * list of lines it has created and removes them in Deinit.
 */
#include "client/ui_store/widgets/ui_weapon_parameters_view.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/meta_features/arsenal/parameter_system.h"
#include "common/content/settings_content.h"

namespace Tavrin::Ostra::Client {

namespace {

// A parameter that the grade lacks counts as 0, so it can still be compared.
float ValueOf(const GradeContentData& grade, ParameterType type) {
    return grade.parameters.ValueOr(type, 0.0F);
}

std::string NameOf(const ParameterContentDataDocument* content) {
    return content ? Localize(content->parameterNameKey) : std::string();
}

// The value's place between the parameter's limits: with limits 20 and 120, a value of 70 fills
// 0.5. Equal limits give an empty bar instead of a division by zero. Values outside the limits are
// not clamped here.
float Fill(const ParameterContentDataDocument& content, float value) {
    const float range = content.parameterMaxValue - content.parameterMinValue;
    return range == 0 ? 0 : (value - content.parameterMinValue) / range;
}

}  // namespace

void UIWeaponParameterHeaderView::Init(Side leftSide, Side rightSide, ParameterDisplayType displayType) {
    left = leftSide;
    right = rightSide;
    paramDisplayType = displayType;
    // The sides and the display type are stored first because the handler reads them.
    disposable += LocalizationSystem::Instance().CurrentLanguage().Subscribe([this] { UpdateLocalization(); });
}

void UIWeaponParameterHeaderView::UpdateLocalization() {
    // The main figure follows the display type, while the difference after it is taken from
    // current to next whichever figure is shown.
    const auto shown = [this](const Side& side) {
        return paramDisplayType == ParameterDisplayType::NextValue ? side.NextValue : side.CurrentValue;
    };
    const auto difference = [](const Side& side, bool compare) {
        return compare ? SimpleUIUtils::GetParameterGradientFormat(side.CurrentValue, side.NextValue) : std::string();
    };
    leftParameterText.SetText(NameOf(left.Content) + "  <b><size=50>" +
                              SimpleUIUtils::GetParameterValueFormat(shown(left)) + "</size>" +
                              difference(left, CompareLeftParam) + "</b>");
    // A hidden right side still gets its text; NameOf turns the missing content into an empty
    // name.
    rightParameterText.SetActive(right.Content != nullptr);
    rightParameterText.SetText(NameOf(right.Content) + " " + SimpleUIUtils::GetParameterValueFormat(shown(right)) +
                               difference(right, CompareRightParam));
}

void UIWeaponParameterLineView::Init(const ParameterContentDataDocument& content, float current, float next,
                                     ParameterDisplayType displayType) {
    const auto& settings = GetContent<MetaSettingsContentDataCollection>();
    // A colour that cannot be parsed falls back to the default Color.
    const Color positive = Color::Parse(settings.PositiveColorHex()).value_or(Color());
    const Color negative = Color::Parse(settings.NegativeColorHex()).value_or(Color());
    parameterValueText.SetText(SimpleUIUtils::GetParameterFormat(current, next, displayType));
    // The lower value is always the plain bar; the coloured one shows the gain or the loss.
    const bool gains = next - current > 0;
    // From 40 to 55, the plain bar fills to 40 and the other to 55 in the positive colour. From 55
    // to 40, the fills are the same but the colour is the negative one.
    nextBar.SetColor(gains ? positive : negative);
    currentBar.SetFill(Fill(content, gains ? current : next));
    nextBar.SetFill(Fill(content, gains ? next : current));
    parameteNameText.SetKey(content.parameterNameKey);
}

void UIWeaponParametersView::Init(const GradeContentData& first, const GradeContentData& second, bool hasMagazine) {
    InitHeader(first, second, hasMagazine);
}

void UIWeaponParametersView::InitHeader(const GradeContentData& current, const GradeContentData& next,
                                        bool hasMagazine) {
    // Drops the language subscription of an earlier Init, so repeated calls do not pile up
    // handlers.
    parameterheaderView.Deinit();
    parameterheaderView.Init({ParameterSystem::GetParameterContent(LeftParameterType),
                              ValueOf(current, LeftParameterType), ValueOf(next, LeftParameterType)},
                             {hasMagazine ? ParameterSystem::GetParameterContent(RightParameterType) : nullptr,
                              ValueOf(current, RightParameterType), ValueOf(next, RightParameterType)},
                             ParamDisplayType);
}

void UIWeaponParametersView::DrawDifference(const GradeContentData& current, const GradeContentData& next) {
    // The anchor is optional; a layout without it has the header alone.
    if (!parameterAnchor) return;
    const ui::Template lineTemplate = FindTemplate("parameterLineTemplate");
    // The current grade decides which lines appear and in what order. A parameter found only in
    // the next grade gets no line, and one missing there is compared with 0. Lines are added to
    // those already drawn, so a redraw needs Deinit first.
    for (const auto& [type, value] : current.sortedParameters) {
        const ParameterContentDataDocument* content = ParameterSystem::GetParameterContent(type);
        if (!content || !content->showInArsenal) continue;
        auto& line = lineTemplate.Create<UIWeaponParameterLineView>(*parameterAnchor);
        line.Init(*content, value, ValueOf(next, type), ParamDisplayType);
        parameterViews.push_back(&line);
    }
}

void UIWeaponParametersView::Deinit() {
    for (UIWeaponParameterLineView* line : parameterViews) {
        line->Deinit();
        line->Root().Remove();
    }
    parameterViews.clear();
    parameterheaderView.Deinit();
}

}  // namespace Tavrin::Ostra::Client
