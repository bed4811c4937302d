/*
 * Draws the player's header and redraws it whole when the nickname, experience, level or language
 * changes. Init merges those streams into one subscription that calls the member UpdateView, which
 * shows or hides the league and passes its own elements to the static UpdateView. The static form
 * can fill the elements of another layout too. PrintID overwrites the nickname the static form has
 * written, so it must run after it.
 */
#include "client/ui_social/profile/ui_user_info_view.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "common/content/progression_content.h"
#include "common/content/settings_content.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

void UIUserInfoView::Init(IGameSystemLocator& locator, bool printID) {
    const auto& user = locator.GetSystem<MetaModel>();
    // The handler keeps the locator by reference, so the locator must outlive this subscription.
    disposable += Merge(user.UserNickname.Stream(), user.UserExperience.Stream(), user.UserLevel.Stream(),
                        LocalizationSystem::Instance().CurrentLanguage())
                      .Subscribe([this, &locator, printID] { UpdateView(locator, printID); });
}

void UIUserInfoView::UpdateView(IGameSystemLocator& locator, bool printID) {
    const bool rated = locator.GetSystem<FeatureHighlighterSystem>().CheckUsability(FeatureType::Rating);
    leagueImage.SetActive(rated);
    UpdateView(locator, currentLevelPicture, levelText, nickText, experiencePicture, &nextLevelPicture, leagueImage);
    if (printID) PrintID(locator, nickText);
}

void UIUserInfoView::UpdateView(IGameSystemLocator& locator, ui::Image& userLevelImage, ui::Text& userLevelText,
                                ui::Text& userNicknameText, ui::Image& userExperienceBar, ui::Image* nextLevelPicture,
                                ui::Image& leagueImage) {
    const auto& user = locator.GetSystem<MetaModel>();
    ResourceSystem& resources = ResourceSystem::Instance();

    const auto& levels = GetContent<LevelContentDataCollection>();
    const int level = user.UserLevel.Get();
    resources.SetPictureAsync(userLevelImage, levels.GetLevelByIndex(level).iconResourceId_128);
    if (nextLevelPicture)
        resources.SetPictureAsync(*nextLevelPicture, levels.GetLevelByIndex(level + 1).iconResourceId_128);
    // The level is an index from 0 and is shown from 1: index 4 reads as level 5, while its icon
    // is looked up by 4.
    userLevelText.SetText(Format(Localize("user_level"), level + 1));
    userExperienceBar.SetFill(GetBarNormalizedValue(user, locator.GetSystem<UserProgressSystem>()));
    // The players choose their nicknames: drawn as typed.
    userNicknameText.SetLiteral(SimpleUIUtils::Trunc(user.UserNickname.Get(),
                                                     GetContent<MetaSettingsContentDataCollection>().NicknameLength()));

    // Read even when the caller has hidden the league image, so the league needs a valid stage by
    // now: at throws on an index out of range, and a negative one becomes huge in the cast and
    // throws too.
    const auto& stage = user.League.Content().stages.at(static_cast<std::size_t>(user.League.StageIndex.Get()));
    resources.SetPictureAsync(leagueImage, stage.smallIconResourceId);
}

void UIUserInfoView::PrintID(IGameSystemLocator& locator, ui::Text& userNicknameText) {
    const auto& user = locator.GetSystem<MetaModel>();
    // The name is cut before the number is added, so a long nickname cannot push the ID out of the
    // text.
    const std::string nickname =
        SimpleUIUtils::Trunc(user.UserNickname.Get(), GetContent<MetaSettingsContentDataCollection>().NicknameLength());
    userNicknameText.SetLiteral(Format("{0} (ID: {1})", nickname, user.Index));
}

float UIUserInfoView::GetBarNormalizedValue(const MetaModel& metaModel, const UserProgressSystem& userProgressSystem) {
    const auto from = static_cast<float>(userProgressSystem.GetCurrentLevelExperience());
    const auto to = static_cast<float>(userProgressSystem.GetNextLevelExperience());
    // Equal bounds would make the share a division by zero, so a level with no way ahead gives a
    // full bar. Otherwise, going from 100 to 300 with 150 experience gives 0.25.
    return to > from ? InverseLerp(from, to, static_cast<float>(metaModel.UserExperience.Get())) : 1;
}

}  // namespace Tavrin::Ostra::Client
