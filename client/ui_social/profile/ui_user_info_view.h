// The compact header of the player: level, experience, nickname and league.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_widget.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// Its layout is widgets/user_info.
class UIUserInfoView final : public UIWidget<> {
public:
    // Draws the header and keeps it up to date.
    void Init(IGameSystemLocator& locator, bool printID);

    // Draws it once.
    void UpdateView(IGameSystemLocator& locator, bool printID);
    // Draws the header into elements of another layout; without a next level's picture, that is left out.
    static void UpdateView(IGameSystemLocator& locator, ui::Image& userLevelImage, ui::Text& userLevelText,
                           ui::Text& userNicknameText, ui::Image& userExperienceBar, ui::Image* nextLevelPicture,
                           ui::Image& leagueImage);
    // The nickname followed by the number that friends type in.
    static void PrintID(IGameSystemLocator& locator, ui::Text& userNicknameText);
    // The way from this level to the next; full at the last one.
    static float GetBarNormalizedValue(const MetaModel& metaModel, const UserProgressSystem& userProgressSystem);

private:
    ui::Image& currentLevelPicture = Find<ui::Image>("currentLevelPicture");
    ui::Image& nextLevelPicture = Find<ui::Image>("nextLevelPicture");
    ui::Image& experiencePicture = Find<ui::Image>("experiencePicture");
    ui::Image& leagueImage = Find<ui::Image>("leagueImage");
    ui::Text& nickText = Find<ui::Text>("nickText");
    ui::Text& levelText = Find<ui::Text>("levelText");
};

}  // namespace Tavrin::Ostra::Client
