// Small pieces of the lobby repeated inside a step of the lobby tutorial: the player's money, the player's header and
// the leading task of a level. A step fills each once when it starts; they follow nothing afterwards.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "common/content/content_enums.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class MetaTutorialComplexWidget : public ui::View {
public:
    virtual void Refresh(IGameSystemLocator& locator) = 0;
};

class MetaTutorialUserCurrencyWidget final : public MetaTutorialComplexWidget {
public:
    void Refresh(IGameSystemLocator& locator) override;
    // A currency that the player has no balance of leaves the label as it was, and is logged.
    static void RefreshCurrency(IGameSystemLocator& locator, MoneyType moneyType, ui::Text& text);

private:
    ui::Text& userSilverText = Find<ui::Text>("userSilverText");
    ui::Text& userGoldText = Find<ui::Text>("userGoldText");
};

class MetaTutorialUserInfoWidget final : public MetaTutorialComplexWidget {
public:
    void Refresh(IGameSystemLocator& locator) override;

private:
    ui::Text& userLevelText = Find<ui::Text>("userLevelText");
    ui::Text& userNicknameText = Find<ui::Text>("userNicknameText");
    ui::Image& userLevelImage = Find<ui::Image>("userLevelImage");
    ui::Image& userExperienceBar = Find<ui::Image>("userExperienceBar");
    ui::Image& leagueImage = Find<ui::Image>("leagueImage");
};

class MetaTutorialUserTaskWidget final : public MetaTutorialComplexWidget {
public:
    explicit MetaTutorialUserTaskWidget(int taskLevel) : taskLevel(taskLevel) {}

    // A level without a leading task keeps the label of the layout.
    void Refresh(IGameSystemLocator& locator) override;

private:
    int taskLevel;
    ui::Text& taskText = Find<ui::Text>("taskText");
};

}  // namespace Tavrin::Ostra::Client
