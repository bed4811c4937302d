/*
 * Sends requests to a running local server as a registered player and checks the status, the JSON
 * of the reply and the balance left afterwards. The requests speak for the player held in me, so a
 * test that needs several accounts registers more and swaps that one. Time moves on the server's
 * own test clock, which lets delays and days pass at once. Stopping and starting the server keeps
 * its database, and the tests of restarts and backups build on that.
 */
#include <spawn.h>
#include <sys/wait.h>

#include "tests/local_server/server_test.h"
#include "tests/support/engine/temporary_folder.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using Accounts = ServerTest;

// All that need a login.
constexpr std::string_view Endpoints =
    "choose bind unbind get_content get_server_time change_nickname get_model set_attribute get_attribute "
    "upgrade_weapon speedup_weapon set_current_bag set_weapon_slot equip_weapon set_server_timer set_weapon_skin "
    "update_customization_active_items open_chest open_daily_chest rent_weapon get_custom_offer_list "
    "take_custom_offer_reward purchase_item soft_purchase single_battle_purchase battle_soft_purchase "
    "check_hard_purchase check_advert_reward get_advert_reward check_delayed_booster confirm_delayed_booster "
    "get_active_marathons get_task_list take_task_reward get_battle_season_list take_battle_season_reward "
    "take_marathon_reward double_last_battle_reward take_individual_marathon_reward take_contract_reward "
    "check_level_up register_rate_us_event get_retention_reward advance_task get_battle_result after_battle_sync "
    "league_reward_sync get_league_rating get_active_ratings get_history check_rating_reward "
    "set_single_battle_result get_self_user_battle_model ping";

TEST_F(Accounts, ANewGuestIsReadyForBattle) {
    EXPECT_EQ(Ok("get_slave_info")["slaveMetaAddress"], server.Address());
    EXPECT_EQ(Ok("auth", Text("{'authToken':$0,'authType':'Game'}", me.UserId))["requiredClientVersion"], "1.0.0");

    const Json model = Ok("get_model");
    EXPECT_EQ(model["_id"], me.UserId);
    EXPECT_EQ(model["money"], Literal("{'Gold':100,'Silver':1500}"));
    EXPECT_EQ(model["friends"], Literal("[]"));
    EXPECT_EQ(model["league"], Literal("{'contentId':'league_bronze','stageIndex':0,'points':0}"));
    // A new account must have no empty weapon slot in its first bag, or it could not go straight
    // into battle.
    for (const Json& slot : model["arsenal"]["bags"][0]["slots"].Items()) EXPECT_NE(slot["weaponId"], "");
    // The two lists go together: one set of colours for each available item.
    EXPECT_EQ(model["customization"]["availableOutfitColors"].Items().size(),
              model["customization"]["availableitems"].Items().size());

    const Json loadout = Ok("get_self_user_battle_model");
    EXPECT_EQ(loadout["maxHealth"], 100);
    EXPECT_EQ(loadout["weapons"].Items().size(), 5U);
    EXPECT_EQ(loadout["weapons"][0]["parametersMap"]["Damage"].AsInt(), 16);
    EXPECT_EQ(loadout["consumables"][0], Literal("{'consumableType':1,'contentId':'consumable_grenade','amount':10}"));
}

TEST_F(Accounts, EveryEndpointChecksTheTokenAndSurvivesJunk) {
    const Player other = Register();
    // A token is the account's index, a dot and a secret. This one joins the player's own index to
    // the other's secret: with index 3 and a token of "4.abc" it is "3.abc". It must be refused
    // although both halves are real.
    const std::string borrowed = std::to_string(me.Index) + other.Token.substr(other.Token.find('.'));
    for (const std::string_view name : Split(Endpoints, ' ')) {
        const std::string endpoint(name);
        SCOPED_TRACE(endpoint);
        for (const std::string& token : {std::string(), me.UserId, borrowed})
            EXPECT_EQ(Post("/api/" + endpoint, "{}", token).Status, 401);
        // The token is good here, so the 400 is for the broken JSON alone.
        EXPECT_EQ(Post("/api/" + endpoint, "[1,", me.Token).Status, 400);
        // Numbers at both ends of the 32-bit range, negative limits and indexes, and an empty
        // battle result: fields that some endpoints read and others ignore.
        const std::string junk =
            "{'index':-2147483648,'limit':-5,'increment':2147483647,'bagIndex':7,'currentBagIndex':-1,'battleResults':["
            "{}]}";
        // Which of these answers comes depends on the endpoint; a server error or a lost
        // connection is what must not happen. The same player goes through the whole list, so each
        // endpoint also meets whatever the earlier ones changed.
        EXPECT_THAT(Post("/api/" + endpoint, Text(junk), me.Token).Status, testing::AnyOf(200, 400, 402, 409));
    }
    EXPECT_EQ(Refused("change_nickname", "{'nickname':7}"), 400);
    EXPECT_EQ(Refused("set_attribute", Text("{'key':'k','value':$0}", std::string(20'000, 'x'))), 413);
    // The log needs no token and takes larger bodies than other endpoints: 100,000 characters pass
    // here, while 20,000 are too many for an attribute.
    EXPECT_EQ(Post("/api/client_log", Text("{'log':$0}", std::string(100'000, 'x'))).Status, 200);
    EXPECT_EQ(Post("/api/client_log", Text("{'log':$0}", std::string(600'000, 'x'))).Status, 413);
}

TEST_F(Accounts, OnlyAnUnknownAccountIsNotFound) {
    EXPECT_EQ(Refused("auth", "{'authToken':'nobody','authType':'Game'}"), 404);
    // The apostrophes are written as JSON escapes because plain ones stand for quotation marks in
    // these literals. The server has to look the token up as mere text, and so finds no account.
    EXPECT_EQ(Refused("auth", R"({'authToken':'x\u0027 OR \u00271\u0027=\u00271','authType':'Facebook'})"), 404);
    // An empty token or an unknown type is a malformed request, and is told apart from an account
    // that does not exist.
    EXPECT_EQ(Refused("auth", "{'authToken':'','authType':'Facebook'}"), 400);
    EXPECT_EQ(Refused("auth", "{'authToken':'nobody','authType':'7'}"), 400);
}

TEST_F(Accounts, PurchasesAndTokensSurviveARestart) {
    Ok("purchase_item", "{'storeItemId':'store_grenade'}");
    server.Stop();
    server.Start();
    // A new account has 1500 silver and the grenade costs 300, so 1200 shows that the purchase was
    // kept.
    EXPECT_EQ(Balance("Silver"), 1200);
}

// The way to back up a running server that the README gives: the database's own command copies it while purchases go
// on, and the copy, put in the database's place while the server is stopped, holds every purchase acknowledged before
// the copy began; the latest of them, asked for again as a game asks after a reply that broke off, are charged no
// second time.
TEST_F(Accounts, ABackupTakenDuringPurchasesHoldsEveryPurchaseAcknowledgedBeforeIt) {
    constexpr int Gold = 1'000'000;
    constexpr int Price = 50;
    Edit([](Account& account) { account.model.money[MoneyType::Gold] = Gold; });
    std::vector<std::string> acknowledged;
    // An id is noted only after the server has confirmed its purchase. Ids are numbered by the
    // length of the list, so when the list is cut after a restore, numbers are used again only for
    // purchases that the restored database does not hold.
    const auto buy = [&] {
        const std::string id = "purchase" + std::to_string(acknowledged.size());
        Ok("purchase_item", Text("{'storeItemId':'store_silver_1500','purchaseId':$0}", id));
        acknowledged.push_back(id);
    };
    const engine::TemporaryFolder folder;
    for (int copy = 0; copy < 3; ++copy) {
        for (int purchase = 0; purchase < 10; ++purchase) buy();
        // These purchases were confirmed before the copy began, so the copy must hold at least
        // this many.
        const std::size_t before = acknowledged.size();
        const std::filesystem::path backup = folder.Path / ("accounts" + std::to_string(copy) + ".db");
        const std::string database = server.Database().string();
        const std::string command = ".backup " + backup.string();
        // The call wants pointers to non-const characters but does not change the strings, hence
        // the casts. The strings must outlive the call, and the list has to end with a null
        // pointer.
        std::array<char*, 4> arguments{const_cast<char*>("sqlite3"), const_cast<char*>(database.c_str()),
                                       const_cast<char*>(command.c_str()), nullptr};
        pid_t process = 0;
        ASSERT_EQ(posix_spawnp(&process, "sqlite3", nullptr, nullptr, arguments.data(), environ), 0);
        int status = 0;
        // Buys at least once after the copying has started and goes on until the process ends:
        // waitpid with WNOHANG returns 0 for as long as it runs.
        do {
            buy();
        } while (waitpid(process, &status, WNOHANG) == 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

        server.Stop();
        // The two side files belong to the database being replaced. Left in place, SQLite could
        // apply the old log to the restored copy.
        for (const char* side : {"-wal", "-shm"}) std::filesystem::remove(server.Database().string() + side);
        std::filesystem::copy_file(backup, server.Database(), std::filesystem::copy_options::overwrite_existing);
        server.Start();
        // The number of purchases is worked out from the gold spent: with 999,400 left, 600 are
        // gone, which at 50 each makes 12.
        const int kept = (Gold - Balance("Gold")) / Price;
        EXPECT_GE(kept, static_cast<int>(before));
        // Purchases made during the copying may be in it or not, so the count lies between the two
        // bounds.
        EXPECT_LE(kept, static_cast<int>(acknowledged.size()));
        // Forgets the purchases that the copy did not catch, so that the list matches the restored
        // database in the next round too.
        acknowledged.resize(static_cast<std::size_t>(kept));
        // The last five are the ones nearest to the moment of the copy. Their ids are already
        // known to the restored database, so the balance checked below must not move.
        for (std::size_t latest = acknowledged.size() - 5; latest < acknowledged.size(); ++latest) {
            Ok("purchase_item", Text("{'storeItemId':'store_silver_1500','purchaseId':$0}", acknowledged[latest]));
        }
        EXPECT_EQ(Balance("Gold"), Gold - kept * Price);
    }
}

TEST_F(Accounts, ABindConflictIsSettledOnlyBetweenItsTwoAccounts) {
    const std::string login = "'authToken':'g-1','authType':'Google'";
    EXPECT_EQ(Ok("bind", "{" + login + "}")["google"], "g-1");
    // From here on requests come from a new account, while the one that bound the login is kept as
    // owner.
    const Player owner = std::exchange(me, Register());
    const Player stranger = Register();

    // Binding a login that is already taken is answered with both accounts, so that the player can
    // choose, and changes nothing yet.
    const Json conflict = Ok("bind", "{" + login + "}");
    EXPECT_EQ(conflict["targetUser"]["userId"], me.UserId);
    EXPECT_EQ(conflict["bindedUser"]["accountType"], 1);
    const std::string choice = "{'chosenUserId':$0,'resetUserId':$1," + login + "}";
    // An account that is not part of the conflict may not be named as the chosen one.
    EXPECT_EQ(Refused("choose", Text(choice, stranger.UserId, me.UserId)), 409);
    Ok("choose", Text(choice, me.UserId, owner.UserId));
    // The login now leads to the chosen account instead of the one that had it first.
    EXPECT_EQ(Ok("auth", "{" + login + "}")["userId"], me.UserId);

    Ok("unbind", "{'authType':'Google'}");
    EXPECT_EQ(Refused("auth", "{" + login + "}"), 404);
}

// Other players are shown a nickname as it is written, so it holds nothing that changes how it or its neighbours read,
// shows something, and holds no banned word in letters that only look like it.
TEST_F(Accounts, NicknamesMayBeSocialNamesButNotMarkupFormatCharactersOrBannedWords) {
    EXPECT_EQ(Ok("change_nickname", "{'nickname':'Анна Каренина...'}")["nickname"], "Анна Каренина...");
    // Sixteen characters is the longest name taken; the list below has one of seventeen.
    EXPECT_EQ(Ok("change_nickname", "{'nickname':'SixteenLettersOK'}")["nickname"], "SixteenLettersOK");
    // Combining marks and the Hangul filler are allowed next to letters that show; only a name
    // made of nothing else is refused.
    EXPECT_EQ(Ok("change_nickname", R"({'nickname':'Zoe\u0308 \u3164x'})")["nickname"], "Zoe\u0308 \u3164x");
    // Far more than sixteen bytes in UTF-8, so the limit cannot be on bytes.
    EXPECT_EQ(Ok("change_nickname", "{'nickname':'Ёжик в тумане 😀'}")["nickname"], "Ёжик в тумане 😀");
    // As JSON writes them.
    const char* refused[] = {
        " ",
        "SeventeenLetters!",
        "<b>Big",
        "TheAdMiN",
        R"(\u202eevil\u202c)",             // A right-to-left override and its end.
        R"(a\u2066b\u2069)",               // An isolate.
        R"(zero\u200bwidth)",              // Format characters.
        R"(soft\u00adhyphen)",             //
        R"(tag\udb40\udc41)",              // Outside the basic plane.
        R"(tab\tbed)",                     // Controls, of both ranges.
        R"(del\u007f)",                    //
        R"(c1\u0085)",                     //
        R"(line\u2028break)",              // The line and paragraph separators.
        R"(new\u2029part)",                //
        "\u0430dmin",                      // A Cyrillic a.
        "supp\u043ert",                    // A Cyrillic o.
        "\uff21\uff44\uff4d\uff49\uff4e",  // Full width.
        "\u0410DMIN",                      // A Cyrillic capital A.
        R"(\u0301\u0308)",                 // Nothing that shows: combining marks alone,
        R"(\u3000\u2003\u00a0)",           // spaces of any kind,
        R"(\u3164\u3164\u3164)",           // the Hangul filler,
        R"(\u2800\u2800\u2800)",           // the blank braille pattern.
    };
    for (const char* nickname : refused) {
        EXPECT_EQ(Refused("change_nickname", std::string("{'nickname':'") + nickname + "'}"), 400) << nickname;
    }
    // The last accepted name is still there, so none of the refused ones was stored.
    EXPECT_EQ(Ok("get_model")["nickname"], "Ёжик в тумане 😀");
}

TEST_F(Accounts, ATimerRunsItsDelayAndAfterTheDaysLastUseUntilMidnight) {
    const std::string timer = "{'timerId':'timer_lobby_advert'}";
    // Each use lowers the counter, from 8 down to 0, and a second request before the delay has
    // passed is refused with 409. Advancing ten minutes is enough for the next use.
    for (int left = 8; left >= 0; --left) {
        EXPECT_EQ(Ok("set_server_timer", timer)["counter"], left);
        EXPECT_EQ(Refused("set_server_timer", timer), 409);
        server.Clock.Advance(10min);
    }
    // After the counter has reached 0, one more use is granted, and it runs until midnight. The
    // loop has moved the clock by 90 minutes, so the expected time is right only if the start time
    // is further than that from midnight.
    EXPECT_EQ(Ok("set_server_timer", timer)["fireTime"], PeriodStart(TestServer::StartTime, DayMs) + DayMs);
    // A full day later midnight has passed, and the counter starts again from 8.
    server.Clock.Advance(24h);
    EXPECT_EQ(Ok("set_server_timer", timer)["counter"], 8);
}

TEST_F(Accounts, ACutOffReplyStillTakesEffect) {
    server.Disturb("/api/purchase_item", {.CutOff = true});
    // The reply breaks off, so the game cannot tell whether it has paid; the balance shows that
    // the purchase was carried out all the same, 1500 less 300.
    EXPECT_EQ(Post("/api/purchase_item", Text("{'storeItemId':'store_grenade'}"), me.Token).Result,
              HttpResponse::Outcome::Unfinished);
    EXPECT_EQ(Balance("Silver"), 1200);
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
