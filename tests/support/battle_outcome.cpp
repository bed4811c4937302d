/*
 * Takes the client through the ends of a battle without its middle: it fetches the battle model,
 * moves the server's clock, posts a made-up result and sends the state machine back to the lobby.
 * ReturnFromVictory calls BeginBattle itself, so a test needn't do so first.
 */
#include "tests/support/battle_outcome.h"

#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/meta_system.h"
#include "client/ui_lobby/battle_entry/battle_variants.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "common/content/battle_content.h"

namespace Tavrin::Ostra::Client {

void BeginBattle(GameTest& game) {
    game.Await(game.System<MetaSystem>().GetSelfBattleModel());
    game.server.Clock.Advance(std::chrono::minutes(5));
}

void ReturnFromVictory(GameTest& game, int kills) {
    BeginBattle(game);
    const SingleBattleVariantContentDataDocument& variant = GetBattleVariant(0);
    MetaSetSelfBattleResultRequest::BattleResultSet result;
    result.kills = kills;
    result.isVictory = true;
    result.hasBattleFinished = true;
    // The mode and the place come from one variant of the game's content, so they belong together.
    result.battleMode = variant.battleModeId;
    result.battleLocation = variant.battleLocationId;
    const MetaResponseBase reply = game.Await(game.System<MetaSystem>().SetSingleBattleResult(result));
    // The result must be accepted before the lobby is entered, or the wait for the reward window
    // would hide the server's reason.
    Expect(reply.Success(), reply.error);

    LoadingScreen::Show("Loading");
    game.Machine().ChangeState(GameStateType::Meta, BattleToMetaStateDataContainer{.IsBattleFinished = true});
    game.WaitForWindow(UIWindowId::BattleRewardWindow);
}

}  // namespace Tavrin::Ostra::Client
