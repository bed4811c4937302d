// What a host should hear of is said in the server's log: a report of the store or the advert network that is not
// signed with this server's secret, and a battle report beyond what its battle could give; a flood of them is counted.
#include "local_server/accounts/secrets.h"
#include "local_server/log/refusal_log.h"
#include "sdk/local/outside_records.h"
#include "tests/local_server/server_test.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using testing::HasSubstr;
using testing::Not;

using RefusalsSaid = ServerTest;

// The lines that hold the text, each without the time that leads it.
std::vector<std::string> LinesWith(const std::string& log, const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string_view line : Split(log, '\n')) {
        if (line.find(text) == std::string_view::npos) continue;
        EXPECT_THAT(std::string(line),
                    testing::MatchesRegex(R"(\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\] .*)"));
        lines.emplace_back(line.substr(std::min(line.find("] ") + 2, line.size())));
    }
    return lines;
}

TEST_F(RefusalsSaid, AreOneLineEachAndAFloodIsCounted) {
    testing::internal::CaptureStderr();
    const sdk::PurchaseReport purchase{NewId(), "ostra.gold_100",
                                       Text("{'userId':$0,'bankItemId':'bank_gold_100'}", me.UserId)};
    EXPECT_EQ(Post(sdk::PurchaseReportPath, ToJson(purchase)).Status, 401);
    sdk::AdvertViewReport view{NewId(), Text("{'uid':$0,'vi':'a','at':'Common','ig':true}", me.UserId)};
    view.signature = sdk::Signature("guessed", view);
    EXPECT_EQ(Post(sdk::AdvertViewReportPath, ToJson(view)).Status, 401);

    // Reported as soon as they are opened, all are refused; the log says the first few and counts the rest.
    constexpr int Reports = 40;
    const std::string report = Text(
        "{'battleResults':[{'kills':1,'isVictory':true,'hasBattleFinished':false,'battleMode':'mode_team',"
        "'battleLocation':'location_desert','events':[{'type':'BattleEvent_Kill','count':1}]}]}");
    for (int again = 0; again < Reports; ++again) {
        Ok("get_self_user_battle_model");
        EXPECT_EQ(Post("/api/set_single_battle_result", report, me.Token).Status, 400);
    }
    // A report with no battle open is the answer to a retry, not a refusal by the bound.
    EXPECT_EQ(Post("/api/set_single_battle_result", report, me.Token).Status, 409);
    RefusalLog::Server().Flush();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(LinesWith(log, "purchase report"),
                testing::ElementsAre("Local server: A purchase report of ostra.gold_100 from 127.0.0.1 was refused: it "
                                     "is not signed with this server's secret"));
    EXPECT_THAT(LinesWith(log, "video report"), testing::SizeIs(1));
    const std::vector<std::string> battles = LinesWith(log, "A battle report of player");
    ASSERT_THAT(battles, testing::SizeIs(RefusalLog::LinesPerMinute));
    EXPECT_EQ(battles.front(), Format("Local server: A battle report of player {0} was refused: kills 1 (at most 0) in "
                                      "0 s of fighting",
                                      me.Index));
    EXPECT_THAT(LinesWith(log, "more refusals of the kind \"battle report\""),
                testing::ElementsAre(HasSubstr(Format("{0} more", Reports - RefusalLog::LinesPerMinute))));
    // The user id is the player's login, and no log line gives it away.
    EXPECT_THAT(log, Not(HasSubstr(me.UserId)));
}

// A product named by an unsigned report, with line breaks in it, stays on its one line.
TEST_F(RefusalsSaid, ForgeNoLinesOfTheLog) {
    testing::internal::CaptureStderr();
    const std::string forged = "ostra.gold_100 from 127.0.0.1 was refused\nLocal server: 127.0.0.9 keeps 32 players";
    const sdk::PurchaseReport purchase{NewId(), forged + std::string(300, 'x'), Text("{'userId':$0}", me.UserId)};
    EXPECT_EQ(Post(sdk::PurchaseReportPath, ToJson(purchase)).Status, 401);
    const std::string log = testing::internal::GetCapturedStderr();

    const std::vector<std::string> lines = LinesWith(log, "Local server:");
    ASSERT_THAT(lines, testing::SizeIs(1));
    EXPECT_THAT(lines.front(), HasSubstr("was refused\\nLocal server: 127.0.0.9"));
    EXPECT_LT(lines.front().size(), 300U) << "A long text is cut.";
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
