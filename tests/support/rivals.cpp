/*
 * Plays each rival through a client session of its own: lobby, new nickname, invented battle
 * results, level-ups, quit. A refused request stops the run through Expect, so later steps can
 * rely on the earlier ones.
 */
#include "tests/support/rivals.h"

#include "tests/support/battle_outcome.h"

#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "client/ui_lobby/battle_entry/battle_variants.h"
#include "common/content/battle_content.h"

namespace Tavrin::Ostra::Client {

void ReportBattles(GameTest& game, int victories, int defeats, int killsEach) {
    const SingleBattleVariantContentDataDocument& variant = GetBattleVariant(0);
    // Victories come first. With 2 victories and 3 defeats, battles 0 and 1 are won and 2 to 4
    // lost, with 0, 1, 2, 0, 1 deaths and 0, 1, 0, 1, 0 assists.
    for (int battle = 0; battle < victories + defeats; ++battle) {
        MetaSetSelfBattleResultRequest::BattleResultSet result;
        result.kills = killsEach;
        result.deaths = battle % 3;
        result.assists = battle % 2;
        result.isVictory = battle < victories;
        result.hasBattleFinished = true;
        result.battleMode = variant.battleModeId;
        result.battleLocation = variant.battleLocationId;
        BeginBattle(game);
        const MetaResponseBase reply = game.Await(game.System<MetaSystem>().SetSingleBattleResult(result));
        Expect(reply.Success(), reply.error);
    }
}

void PlayRivals(GameTest& game, const std::vector<Rival>& rivals) {
    for (const Rival& rival : rivals) {
        game.StartInLobby();
        const auto renamed = game.Await(game.System<MetaSystem>().ChangeNickname(rival.Nickname));
        Expect(renamed.Success(), renamed.error);
        ReportBattles(game, rival.Victories, rival.Defeats, rival.KillsEach);
        game.Await(game.System<UserProgressSystem>().SettleLevelUps());
        // Done before quitting, so that the next rival does not start with this one's credentials.
        game.System<MetaModel>().ClearCredentials();
        game.Quit();
    }
}

}  // namespace Tavrin::Ostra::Client
