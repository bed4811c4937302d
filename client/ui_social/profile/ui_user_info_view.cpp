#include "client/ui_social/profile/ui_user_info_view.h"

#include "client/core/content/content_system.h"
#include "client/core/content/progression_content.h"
#include "client/core/content/settings_content.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

void UIUserInfoView::Init(IGameSystemLocator& locator, bool printID) {
    const auto& user = locator.GetSystem<MetaModel>();
    disposable += Merge(user.UserNickname.Stream(), user.UserExperience.Stream(), user.UserLevel.Stream(),
                        LocalizationSystem::Instance().CurrentLanguage())
                      .Subscribe([this, &locator, printID] { UpdateView(locator, printID); });
}

void UIUserInfoView::UpdateView(IGameSystemLocator& locator, bool printID) {
    const auto& user = locator.GetSystem<MetaModel>();
    ResourceSystem& resources = ResourceSystem::Instance();

    const auto& levels = GetContent<LevelContentDataCollection>();
    const int level = user.UserLevel.Get();
    resources.SetPictureAsync(currentLevelPicture, levels.GetLevelByIndex(level).iconResourceId_128);
    resources.SetPictureAsync(nextLevelPicture, levels.GetLevelByIndex(level + 1).iconResourceId_128);
    levelText.SetText(Format(Localize("user_level"), level + 1));
    experiencePicture.SetFill(GetBarNormalizedValue(user, locator.GetSystem<UserProgressSystem>()));

    const std::string nickname =
        SimpleUIUtils::Trunc(user.UserNickname.Get(), GetContent<MetaSettingsContentDataCollection>().NicknameLength());
    nickText.SetLiteral(printID ? Format("{0} (ID: {1})", nickname, user.Index) : nickname);

    const bool rated = locator.GetSystem<FeatureHighlighterSystem>().CheckUsability(FeatureType::Rating);
    leagueImage.SetActive(rated);
    if (!rated) return;
    const auto& stage = user.League.Content().stages.at(static_cast<std::size_t>(user.League.StageIndex.Get()));
    resources.SetPictureAsync(leagueImage, stage.smallIconResourceId);
}

float UIUserInfoView::GetBarNormalizedValue(const MetaModel& metaModel, const UserProgressSystem& userProgressSystem) {
    const auto from = static_cast<float>(userProgressSystem.GetCurrentLevelExperience());
    const auto to = static_cast<float>(userProgressSystem.GetNextLevelExperience());
    return to > from ? InverseLerp(from, to, static_cast<float>(metaModel.UserExperience.Get())) : 1;
}

}  // namespace Tavrin::Ostra::Client
