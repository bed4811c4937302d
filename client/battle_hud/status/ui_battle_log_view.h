// The last few kills of the battle, each for a moment.
#pragma once

#include <deque>
#include <string>

#include "client/battle_hud/battle_hud_view_base.h"

namespace Tavrin::Ostra::Client {

class BattleModel;

class UIBattleLogRowView final : public ui::View {
public:
    // The names may hold tags.
    void Refresh(const std::string& attackerNickname, const std::string& victimNickname, float creationTime);

    float CreationTime = 0;

private:
    ui::Text& messsageText = Find<ui::Text>("messageText");
};

class UIBattleLogView final : public BattleHUDViewBase {
public:
    static constexpr size_t SizeLimit = 3;
    static constexpr float ShowTime = 2.5F;

    void Init(const BattleModel& model);
    void Deinit() { clock.Dispose(); }
    // Does nothing if either player has left.
    void DrawLog(int attackerId, int victimId);

private:
    void RemoveOldest();

    std::deque<UIBattleLogRowView*> rowsQueue;
    Handle<const BattleModel> battleModel;
    float currentTime = 0;
    Subscription clock;
};

class UIBattleLogPresenter {
public:
    explicit UIBattleLogPresenter(UIBattleLogView& view) : uiBattleLogView(view) {}

    void Init();
    void Deinit() { listening.Dispose(); }

private:
    UIBattleLogView& uiBattleLogView;
    Subscription listening;
};

}  // namespace Tavrin::Ostra::Client
