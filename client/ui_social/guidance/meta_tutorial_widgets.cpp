/*
 * Fills the labels and images of the tutorial's copies of lobby pieces from the current player
 * data and content. Each Refresh reads once and subscribes to nothing, so a later change needs
 * another call.
 */
#include "client/ui_social/guidance/meta_tutorial_widgets.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_social/profile/ui_user_info_view.h"
#include "common/content/progression_content.h"
#include "common/content/settings_content.h"
#include "engine/data/enum_names.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

void MetaTutorialUserCurrencyWidget::Refresh(IGameSystemLocator& locator) {
    RefreshCurrency(locator, MoneyType::Silver, userSilverText);
    RefreshCurrency(locator, MoneyType::Gold, userGoldText);
}

void MetaTutorialUserCurrencyWidget::RefreshCurrency(IGameSystemLocator& locator, MoneyType moneyType, ui::Text& text) {
    // The pointer tells a missing balance from an empty one: an amount of 0 is found and shown as
    // "0".
    if (const int* amount = locator.GetSystem<MetaModel>().Money.Find(moneyType)) {
        text.SetText(std::to_string(*amount));
        return;
    }
    LogSystem::Instance().LogError(Format("[{0}] Unable to find currency {1}.", "MetaTutorialUserCurrencyWidget",
                                          std::string(EnumName(moneyType))));
}

void MetaTutorialUserInfoWidget::Refresh(IGameSystemLocator& locator) {
    UIUserInfoView::UpdateView(locator, userLevelImage, userLevelText, userNicknameText, userExperienceBar, nullptr,
                               leagueImage);
    // Works on the nickname label that UpdateView has just been given, so it stays second.
    UIUserInfoView::PrintID(locator, userNicknameText);
}

void MetaTutorialUserTaskWidget::Refresh(IGameSystemLocator& /*locator*/) {
    // Two lookups in a row, from level to task id and from id to task. If either finds nothing,
    // the label keeps its text.
    const std::string* taskId = GetContent<MetaSettingsContentDataCollection>().LeadingTasks().Find(taskLevel);
    if (!taskId) return;
    if (const auto* task = GetContent<UserTaskItemContentDataCollection>().TryGetValue(*taskId))
        taskText.SetText(Localize(task->titleCode));
}

}  // namespace Tavrin::Ostra::Client
