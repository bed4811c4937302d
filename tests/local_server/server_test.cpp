/*
 * Speaks to a running server over HTTP on behalf of the tests. Every request goes through Post: Ok
 * and Refused add the token of `me` and check for success or for a refusal that changed nothing,
 * while WatchAdvert and PayFor send signed reports without a token. Fight strings several of these
 * steps together, with the server's clock moved in between.
 */
#include "tests/local_server/server_test.h"

#include "local_server/accounts/secrets.h"
#include "sdk/local/outside_records.h"

namespace Tavrin::Ostra::LocalServer {

HttpResponse ServerTest::Post(const std::string& path, const std::string& body, const std::string& token) {
    const HttpHeaders headers = {{"Content-Type", "application/json"}, {"x-auth-token", token}};
    return Await(
        Loop::Service<HttpClient>().Post({.Address = server.Address() + path, .Headers = headers, .Body = body}));
}

// It runs as the initialiser of `me`, so `server` must stay declared before `me` in the class.
Player ServerTest::Register() {
    const Json reply = Json::Parse(Post("/api/register", "{}").Body);
    return {reply["userId"].AsString(), reply["userJWT"].AsString(), server.Stored().model.index};
}

// The body may have been through Text already: a second pass changes nothing as long as no value
// holds an apostrophe.
Json ServerTest::Ok(const std::string& endpoint, const std::string& body) {
    const HttpResponse response = Post("/api/" + endpoint, Text(body), me.Token);
    Expect(response.IsOk(), endpoint + " " + body + " was refused: " + response.Body);
    return Json::Parse(response.Body);
}

// The whole stored account is compared as JSON, so a refusal that still took a coin is caught. The
// status goes back to the caller, who must compare it.
int ServerTest::Refused(const std::string& endpoint, const std::string& body) {
    const std::string before = ToJson(server.Stored(me.Index));
    const HttpResponse response = Post("/api/" + endpoint, Text(body), me.Token);
    EXPECT_FALSE(response.Body.empty()) << endpoint;
    EXPECT_EQ(ToJson(server.Stored(me.Index)), before) << endpoint << " " << body;
    return response.Status;
}

void ServerTest::WatchAdvert(const std::string& details) {
    // Each call makes a new report id, so two calls with the same details are two views.
    sdk::AdvertViewReport report{NewId(), Text("{'uid':$0," + details + "}", me.UserId)};
    // The signature is made from the report, so the other members must be set first.
    report.signature = sdk::Signature(server.OutsideSecret(), report);
    ASSERT_TRUE(Post(sdk::AdvertViewReportPath, ToJson(report)).IsOk());
}

// The receipt is the caller's: giving the same one twice repeats one payment. The product
// "gold_100" becomes "ostra.gold_100" and "bank_gold_100".
void ServerTest::PayFor(const std::string& product, const std::string& receipt) {
    sdk::PurchaseReport report{receipt, "ostra." + product,
                               Text("{'userId':$0,'bankItemId':$1}", me.UserId, "bank_" + product)};
    report.signature = sdk::Signature(server.OutsideSecret(), report);
    ASSERT_TRUE(Post(sdk::PurchaseReportPath, ToJson(report)).IsOk());
}

void ServerTest::Fight(bool victory, bool finished) {
    Ok("get_self_user_battle_model");
    server.Clock.Advance(std::chrono::minutes(5));
    Ok("set_single_battle_result",
       Text("{'battleResults':[{'medkits':9,'grenades':8,'kills':10,'deaths':4,'isVictory':$0,'hasBattleFinished':$1,"
            "'battleMode':'mode_team','battleLocation':'location_desert','events':[{'type':'BattleEvent_Kill','count':"
            "10}]}]}",
            victory, finished));
}

}  // namespace Tavrin::Ostra::LocalServer
