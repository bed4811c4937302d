// What one player, or one program on the machine, can do to the server, and what it can no longer do.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <sqlite3.h>

#include "local_server/accounts/secrets.h"
#include "sdk/local/outside_records.h"
#include "tests/local_server/log_watch.h"
#include "tests/local_server/server_test.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using namespace std::chrono_literals;

// A connection of its own, from any loopback address, that sends and reads what it is told.
class RawLink {
public:
    explicit RawLink(std::uint16_t port, const char* from = "127.0.0.1", bool connectNow = true)
        : socket(::socket(AF_INET, SOCK_STREAM, 0)), port(port) {
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, from, &local.sin_addr);
        bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        if (connectNow) Connect();
    }
    // The destructor closes the descriptor, so a copy would close it twice, perhaps after the
    // number had gone to something else. Tests that need many links hold them by unique_ptr.
    RawLink(const RawLink&) = delete;
    RawLink& operator=(const RawLink&) = delete;
    ~RawLink() { close(socket); }

    // Needs no further descriptor.
    void Connect() const {
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    // MSG_NOSIGNAL matters because tests write to links that the server may have closed already:
    // without it the write could raise SIGPIPE and end the whole test process.
    void Send(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // What arrives within the time; it ends early when the server closes the connection.
    std::string Receive(std::chrono::milliseconds patience = 2s) {
        std::string received;
        const auto end = std::chrono::steady_clock::now() + patience;
        // A response does not end the wait, only a close or the deadline does. A link closed in an
        // earlier call returns an empty string at once.
        while (!closed && std::chrono::steady_clock::now() < end) {
            pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
            // Polling in slices of 20 ms keeps the deadline in force when nothing arrives; a
            // timeout or an interrupted poll just goes round again.
            if (poll(&ready, 1, 20) <= 0) continue;
            char buffer[4096];
            const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
            // Zero is an orderly close and a negative size an error such as a reset. Either way
            // the connection is over, and bytes received before it are still returned.
            if (size <= 0) {
                closed = true;
            } else {
                received.append(buffer, static_cast<std::size_t>(size));
            }
        }
        return received;
    }
    // Learnt only by Receive, so it stays false until a Receive has run into the close.
    bool Closed() const { return closed; }

    // Content-Length is 2 for the body "{}", whose braces are doubled for fmt. By asking for the
    // connection to be closed, the request lets Receive return as soon as the answer is complete.
    static std::string Request(std::string_view path = "/api/get_slave_info") {
        return fmt::format(
            "POST {} HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
            "Connection: close\r\n\r\n{{}}",
            path);
    }

private:
    int socket;
    std::uint16_t port;
    bool closed = false;
};

class Defences : public ServerTest {
protected:
    // Writes straight into the stopped server's database.
    void Damage(const std::string& sql) {
        // The file is changed only between Stop and Start, so the server meets the damage as it
        // would after a restart.
        server.Stop();
        Execute(sql);
        server.Start();
    }
    // One call may hold several statements parted by semicolons; sqlite3_exec runs them in order
    // and stops at the first that fails.
    void Execute(const std::string& sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(server.Database().c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    static std::filesystem::path Aside(const std::filesystem::path& file) { return file.string() + ".unreadable"; }
};

TEST_F(Defences, SlowIdleAndTooManyConnectionsAreClosedAndOthersAreStillServed) {
    server.RestartWith(HttpLimits{.RequestTime = 400ms, .ConnectionsPerAddress = 20});
    LogWatch log;
    std::vector<std::unique_ptr<RawLink>> trickling;
    for (int i = 0; i < 20; ++i) {
        trickling.push_back(std::make_unique<RawLink>(server.Port()));
        // The request breaks off inside the name of the Host header, so the server has to go on
        // waiting for the rest.
        trickling.back()->Send("POST /api/ping HTTP/1.1\r\nHo");
    }
    // Taken in after them, and so refused, not closed for its silence.
    RawLink oneMore(server.Port());
    EXPECT_TRUE(log.Says("127.0.0.1 has 20 connections open, as many as one address may; another is refused"));
    EXPECT_TRUE(oneMore.Receive(1s).empty());
    EXPECT_TRUE(oneMore.Closed()) << "The address has all the connections that it may have.";

    RawLink elsewhere(server.Port(), "127.0.0.2");
    elsewhere.Send(RawLink::Request());
    EXPECT_THAT(elsewhere.Receive(), testing::StartsWith("HTTP/1.1 200"));

    for (auto& link : trickling) {
        // This completes the Host line but not the blank line that ends the headers, so the
        // request is still unfinished. Sending a little more must not win the link more time.
        link->Send("st: x\r\n");
        EXPECT_TRUE(link->Receive(2s).empty());
        EXPECT_TRUE(link->Closed()) << "A request that takes too long to arrive loses its connection.";
    }
    // The closed links must have given back their places, or this one would be refused as the
    // twenty-first.
    RawLink again(server.Port());
    again.Send(RawLink::Request());
    EXPECT_THAT(again.Receive(), testing::StartsWith("HTTP/1.1 200"));

    RawLink kept(server.Port());
    // "close" occurs in the request only as the value of the Connection header. The wait of 1500
    // ms is longer than the 400 ms limit, so one Receive sees both the answer and the close that
    // follows it.
    kept.Send(ReplaceAll(RawLink::Request(), "close", "keep-alive"));
    EXPECT_THAT(kept.Receive(1500ms), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(kept.Closed()) << "A kept connection that stays idle is closed.";
}

// Accept fails for as long as the descriptors are spent; it must not spin meanwhile.
TEST_F(Defences, WithoutDescriptorsTheServerWaitsInsteadOfSpinningAndThenServesAgain) {
    std::vector<std::unique_ptr<RawLink>> links;
    // The sockets are made while descriptors can still be had; only connecting is left for later,
    // and that needs none.
    for (int i = 0; i < 40; ++i) links.push_back(std::make_unique<RawLink>(server.Port(), "127.0.0.1", false));
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    // The limit is one more than the highest number a descriptor may have. If the highest open one
    // is 57, the limit becomes 58 and only gaps below 57 remain, which the fillers then take.
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    rlimit scarce = usual;
    scarce.rlim_cur = static_cast<rlim_t>(highest + 1);
    setrlimit(RLIMIT_NOFILE, &scarce);
    std::vector<int> fillers;
    // dup takes the lowest free number each time and returns -1 once the limit is reached, so the
    // loop ends with every descriptor spent.
    for (int filler = dup(0); filler >= 0; filler = dup(0)) fillers.push_back(filler);
    // The system completes these connections from the listening queue, so they wait there for an
    // accept that cannot get a descriptor.
    for (const auto& link : links) link->Connect();
    std::this_thread::sleep_for(200ms);

    // The server runs in this process, so RUSAGE_SELF counts its threads too. This thread sleeps
    // through the measured second, and a thread that spun would use nearly all of it, far over the
    // 300 ms allowed.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    std::this_thread::sleep_for(1s);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // System time is added to user time because a loop of failing accepts spends much of its time
    // in the kernel.
    const auto used = [](const rusage& usage) {
        return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    };
    // Descriptors and limit are restored before the checks, since the link made below needs a
    // descriptor, and so does the server to accept it.
    for (const int filler : fillers) close(filler);
    links.clear();
    setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_LT(used(after) - used(before), 300ms);

    RawLink served(server.Port());
    served.Send(RawLink::Request());
    EXPECT_THAT(served.Receive(), testing::StartsWith("HTTP/1.1 200"));
}

// A player knows his own user id, and may well learn the shape of a report: neither proves a payment.
TEST_F(Defences, OnlyReportsSignedWithTheSharedSecretAreCredited) {
    const int gold = Balance("Gold");
    const std::string payload = Text("{'userId':$0,'bankItemId':'bank_gold_100'}", me.UserId);
    // The report is taken by value, so signing returns a signed copy. The signature covers the
    // report as it stands at that moment, and later changes are not covered.
    const auto sign = [&](sdk::PurchaseReport report, const std::string& secret) {
        report.signature = sdk::Signature(secret, report);
        return report;
    };
    // Signed with the right secret for 100 gold and then changed to 1000, so the signature is
    // genuine but belongs to another content.
    sdk::PurchaseReport altered = sign({NewId(), "ostra.gold_100", payload}, server.OutsideSecret());
    altered.developerPayload = Text("{'userId':$0,'bankItemId':'bank_gold_1000'}", me.UserId);
    altered.sku = "ostra.gold_1000";
    // In order: no signature, a wrong secret, an empty secret, and a true signature on altered
    // content. Each has a new id, so none can be refused as a repeat of another.
    const sdk::PurchaseReport forged[] = {
        {NewId(), "ostra.gold_100", payload},
        sign({NewId(), "ostra.gold_100", payload}, "guessed"),
        sign({NewId(), "ostra.gold_100", payload}, ""),
        altered,
    };
    for (const auto& report : forged) {
        EXPECT_EQ(Post(sdk::PurchaseReportPath, ToJson(report)).Status, 401) << ToJson(report);
    }
    sdk::AdvertViewReport view{NewId(), Text("{'uid':$0,'vi':'a','at':'Common','ig':true}", me.UserId)};
    EXPECT_EQ(Post(sdk::AdvertViewReportPath, ToJson(view)).Status, 401);
    // None of the forged reports may have been kept for later, so there is no purchase to collect.
    EXPECT_EQ(Refused("check_hard_purchase"), 402);
    EXPECT_EQ(Balance("Gold"), gold);

    // The payload and sku are those refused above and only the secret differs, which shows that
    // the signature alone decided.
    EXPECT_EQ(Post(sdk::PurchaseReportPath, ToJson(sign({NewId(), "ostra.gold_100", payload}, server.OutsideSecret())))
                  .Status,
              200);
    EXPECT_GT(Ok("check_hard_purchase")["money"]["Gold"].AsInt(), gold);
}

TEST_F(Defences, ABattleIsReportedOnceAndGivesNoMoreThanItsLengthCould) {
    // The kill count fills both the total and the event, so the two agree and a refusal comes from
    // the time or the state of the battle.
    const auto report = [](int kills, bool finished) {
        return Text(
            "{'battleResults':[{'kills':$0,'deaths':1,'isVictory':true,'hasBattleFinished':$1,'battleMode':"
            "'mode_team','battleLocation':'location_desert','events':[{'type':'BattleEvent_Kill','count':$0}]}]}",
            kills, finished);
    };
    const int silver = Balance("Silver");
    EXPECT_EQ(Refused("set_single_battle_result", report(0, false)), 409) << "No battle was begun.";

    Ok("get_self_user_battle_model");
    // The clock has not been moved on since the battle began. A refused report leaves the battle
    // open, which is why the one with no kills is still accepted two lines below.
    EXPECT_EQ(Refused("set_single_battle_result", report(1000, true)), 400);
    EXPECT_EQ(Refused("set_single_battle_result", report(0, true)), 400) << "No battle is won at once.";
    // Even an unfinished report uses up the battle, so all hundred that follow it are refused and
    // no silver is paid.
    Ok("set_single_battle_result", report(0, false));
    int credited = 0;
    for (int again = 0; again < 100; ++again)
        credited += Post("/api/set_single_battle_result", report(10, false), me.Token).Status == 200 ? 1 : 0;
    EXPECT_EQ(credited, 0);
    EXPECT_EQ(Balance("Silver"), silver);

    Ok("get_self_user_battle_model");
    server.Clock.Advance(60s);
    // After one minute 40 kills are too many and 30 are not, so the bound lies between them.
    EXPECT_EQ(Refused("set_single_battle_result", report(40, true)), 400);
    Ok("set_single_battle_result", report(30, true));
    const int afterOne = Balance("Silver");
    EXPECT_GT(afterOne, silver);

    // However long ago it began, a battle lasts no longer than its mode.
    Ok("get_self_user_battle_model");
    // A battle may be begun while an earlier one was never reported. At 30 kills a minute three
    // hours would allow 5400, so 500 can be refused only because the counted length is capped.
    server.Clock.Advance(5min);
    Ok("get_self_user_battle_model");
    server.Clock.Advance(3h);
    EXPECT_EQ(Refused("set_single_battle_result", report(500, true)), 400);
    Ok("set_single_battle_result", report(100, true));
}

// Every event of a battle comes with a kill or an assist, as the referees' rules give them, so its kills bound them.
TEST_F(Defences, OneReportEarnsNoMoreThanTheKillsOfItsLengthCould) {
    const auto report = [](int kills, const std::string& events) {
        return Text(
            "{'battleResults':[{'kills':$0,'isVictory':true,'hasBattleFinished':true,'battleMode':'mode_team',"
            "'battleLocation':'location_desert','events':[" +
                events + "]}]}",
            kills);
    };
    const auto copies = [](int times, const char* event) {
        std::string events;
        for (int copy = 0; copy < times; ++copy) events += std::string(copy ? "," : "") + event;
        return events;
    };
    const int silver = Balance("Silver");
    const std::string pentakill = "{'type':'BattleEvent_Pentakill','count':16}";
    // Each case claims more than its kills can give: 5760 pentakills and then 32 from 16 kills, 16
    // legendary events from one kill, assists and a kill event with no kills, and 160 kill events
    // for 16 kills.
    const std::string cases[] = {
        report(16, copies(360, pentakill.c_str())),
        report(16, copies(2, pentakill.c_str())),
        report(1, "{'type':'BattleEvent_Legendary','count':16}"),
        report(0, "{'type':'BattleEvent_Assist_Major','count':16},{'type':'BattleEvent_Kill','count':1}"),
        report(16, copies(10, "{'type':'BattleEvent_Kill','count':16}")),
    };
    for (const std::string& lie : cases) {
        // A new player for each case has no earlier battle or reward, and starts with the same
        // silver as the first, so one balance serves for all comparisons.
        me = Register();
        Ok("get_self_user_battle_model");
        server.Clock.Advance(31s);
        // The longest case only just fits: 360 events of 43 characters with 359 commas make
        // 15,839, before the frame around them.
        ASSERT_LT(lie.size(), 16'000U);
        EXPECT_EQ(Refused("set_single_battle_result", lie), 400) << lie.substr(0, 300);
        EXPECT_EQ(Balance("Silver"), silver);
        EXPECT_EQ(Ok("check_level_up")["isLevelUp"], false);
    }

    // As the device's referee reports a good battle: assists by their events alone, and every bonus of each kill.
    Ok("get_self_user_battle_model");
    server.Clock.Advance(31s);
    Ok("set_single_battle_result",
       report(4,
              "{'type':'BattleEvent_Kill','count':4},{'type':'BattleEvent_Headshot','count':4},"
              "{'type':'BattleEvent_DoubleKill','count':1},{'type':'BattleEvent_TripleKill','count':1},"
              "{'type':'BattleEvent_Quadrakill','count':1},{'type':'BattleEvent_KillingSpree','count':1},"
              "{'type':'BattleEvent_ARKill','count':4},{'type':'BattleEvent_FirstBlood','count':1},"
              "{'type':'BattleEvent_Assist_Minor','count':2},{'type':'BattleEvent_Assist_Major','count':1}"));
    const Json result = Ok("get_battle_result")["body"];
    EXPECT_GT(Balance("Silver"), silver);
    EXPECT_LT(result["experience"].AsInt(), 1000);
}

TEST_F(Defences, AccountsAreMadeFromOneAddressAFewAtATime) {
    // Counting starts at one for the player who is already registered from this address. The bound
    // of 200 ends the loop should no limit apply.
    int made = 1;
    while (made < 200 && Post("/api/register", "{}").Status == 200) ++made;
    EXPECT_EQ(made, 60);
    EXPECT_EQ(Post("/api/register", "{}").Status, 429);
    RawLink elsewhere(server.Port(), "127.0.0.2");
    elsewhere.Send(RawLink::Request("/api/register"));
    EXPECT_THAT(elsewhere.Receive(), testing::StartsWith("HTTP/1.1 200"));
    // Ten seconds give back room for exactly two accounts, not the whole allowance: the third is
    // refused again.
    server.Clock.Advance(10s);
    EXPECT_EQ(Post("/api/register", "{}").Status, 200);
    EXPECT_EQ(Post("/api/register", "{}").Status, 200);
    EXPECT_EQ(Post("/api/register", "{}").Status, 429);
}

TEST_F(Defences, AnAccountsAttributesAreBoundedTogether) {
    // One value of 10,000 fits and two do not, so the refusal concerns the sum. Replacing 'a' by a
    // short value frees its room, after which 'b' is accepted.
    const std::string value(10'000, 'x');
    Ok("set_attribute", Text("{'key':'a','value':$0}", value));
    EXPECT_EQ(Refused("set_attribute", Text("{'key':'b','value':$0}", value)), 413);
    Ok("set_attribute", Text("{'key':'a','value':'small'}"));
    Ok("set_attribute", Text("{'key':'b','value':$0}", value));
}

// The standings are kept beside the accounts, so a rating reads no more accounts than it shows.
TEST_F(Defences, ADamagedAccountFailsAloneAndRatingsLeaveItOut) {
    const Player damaged = Register();
    std::vector<Player> others;
    for (int points = 10; points <= 30; points += 10) {
        others.push_back(Register());
        server.Edit([&](Account& account) { account.model.league.points = points; }, others.back().Index);
    }
    // With 99 and 98 points the two damaged accounts would lead the rating. A limit of 3 must
    // still give three entries, so they have to be passed over without using up places.
    server.Edit([](Account& account) { account.model.league.points = 99; }, damaged.Index);
    // A document that does not read, and one that reads as nobody's.
    const Player blank = Register();
    server.Edit([](Account& account) { account.model.league.points = 98; }, blank.Index);
    Damage(fmt::format(R"(UPDATE accounts SET document = '{{"model":{{"level":"x"}}}}' WHERE number = {};
                          UPDATE accounts SET document = '{{}}' WHERE number = {})",
                       damaged.Index, blank.Index));

    testing::internal::CaptureStderr();
    const Json rating = Ok("get_league_rating", "{'limit':3}")["rating"];
    const std::string log = testing::internal::GetCapturedStderr();
    for (const Player& each : {damaged, blank})
        EXPECT_THAT(log, testing::HasSubstr(fmt::format("the account {} is damaged and is left out", each.Index)));
    ASSERT_EQ(rating.Items().size(), 3U);
    EXPECT_EQ(rating[0]["userIndex"], others[2].Index);
    EXPECT_EQ(rating[2]["userIndex"], others[0].Index);
    EXPECT_EQ(Ok("get_active_ratings")["ratings"].Items().size(), 3U);
    // Both ways in, by token and by user id, must answer 500: the account is known but cannot be
    // read, which is not the same as an unknown player.
    for (const Player& each : {damaged, blank}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Post("/api/get_model", "{}", each.Token).Status, 500);
        EXPECT_EQ(Post("/api/auth", Text("{'authType':'Game','authToken':$0}", each.UserId)).Status, 500);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr(fmt::format("the account {} is damaged", each.Index)));
    }
}

TEST_F(Defences, ADamagedDatabaseIsSetAsideAndNamedAndNeverTakenForAnEmptyOne) {
    const std::filesystem::path file = server.Database();
    struct Case {
        const char* Name;
        std::function<void()> Damage;
    };
    const Case cases[] = {
        {"an empty file", [&] { std::filesystem::resize_file(file, 0); }},
        {"a damaged page",
         [&] {
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             // Byte 4104 lies beyond the first 4096, so the header at the start of the file stays
             // whole and the damage shows only further in. Opening for both reading and writing
             // keeps the rest of the file.
             bytes.seekp(4096 + 8);
             bytes << std::string(512, '\x7f');
         }},
        {"no database", [&] { std::ofstream(file, std::ios::trunc) << std::string(8192, 'x'); }},
        {"a dropped table", [&] { Execute("DROP TABLE accounts"); }},
        {"another program's table", [&] { Execute("DROP TABLE accounts; CREATE TABLE accounts (name TEXT)"); }},
        {"no tables", [&] { Execute("DROP TABLE accounts; DROP TABLE receipts; DROP TABLE reports"); }},
    };
    for (const auto& [name, damage] : cases) {
        Register();
        server.Stop();
        damage();
        // The file left by the case before is removed, so that finding one afterwards proves this
        // case set its own aside.
        std::filesystem::remove_all(Aside(file));
        testing::internal::CaptureStderr();
        server.Start();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr(file.string())) << name;
        EXPECT_THAT(log, testing::HasSubstr("was set aside")) << name;
        EXPECT_TRUE(std::filesystem::exists(Aside(file))) << name;
        // The earlier player went with the old database, so a new one is needed before anything
        // can be asked with a token.
        me = Register();
        EXPECT_EQ(Balance("Gold") >= 0, true) << name << ": the server serves again.";
    }
    // An undamaged database must survive a restart without the warning, or the cases above would
    // prove little.
    testing::internal::CaptureStderr();
    server.Stop();
    server.Start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("set aside")));

    // The standings are made again from the accounts.
    server.Edit([](Account& account) { account.model.league.points = 40; }, me.Index);
    std::filesystem::remove_all(Aside(file));
    // Unlike the accounts table, these hold only what can be worked out from the accounts, so
    // losing them must not cause the database to be set aside.
    Damage("DROP TABLE period_figures; DELETE FROM standings");
    EXPECT_FALSE(std::filesystem::exists(Aside(file)));
    EXPECT_EQ(Ok("get_league_rating", "{'limit':3}")["rating"][0]["userIndex"], me.Index);
    EXPECT_EQ(Ok("get_active_ratings")["ratings"].Items().size(), 3U);
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
