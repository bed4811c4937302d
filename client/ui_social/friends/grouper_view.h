// A group member's card, and the group window's row around it with the button that kicks the member or leaves.
#pragma once

#include "common/prelude.h"
#include "engine/ui/view.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

struct GroupUser;

class GrouperView final : public ui::View {
public:
    void Init() {}
    void Deinit() {}
    void Refresh(const GroupUser& member);

private:
    ui::Text& nicknameText = Find<ui::Text>("nicknameText");
    ui::Text& ratingText = Find<ui::Text>("ratingText");
    ui::Text& levelText = Find<ui::Text>("levelText");
    ui::Element& readyImage = Find("readyImage");
    ui::Element& onlineImage = Find("onlineImage");
    ui::Element& offlineImage = Find("offlineImage");
};

class UIGrouperView final : public ui::View {
public:
    void Init();
    void Deinit();
    void Refresh(const GroupUser& member, int selfIndex, int leaderIndex);

    // The member's user index.
    Subject<int> KickRequested;

private:
    ui::Element& selfImage = Find("selfImage");
    ui::Element& leaderImage = Find("leaderImage");
    ui::Button& kickButton = Find<ui::Button>("kickButton");
    GrouperView& grouperView = Attach<GrouperView>("grouperView");
    int index = 0;
    DisposableGroup clicks;
};

}  // namespace Tavrin::Ostra::Client
