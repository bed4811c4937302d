/*
 * Sends requests through MetaClient to small servers on the local machine and checks the replies,
 * the log and the Unanswered event. Failures come back as a reply with a code and an error text,
 * so the tests await a result and do not catch exceptions. The canned server gives its prepared
 * answers in order and stays silent when it has none left. Pauses between attempts run on the
 * loop's clock, which tests can step through quickly, while network time-outs take real time.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "client/core/logging/buffer_logger.h"
#include "client/core/logging/log_system.h"
#include "client/meta_client/meta_client.h"
#include "common/meta_records/account_records.h"
#include "common/meta_records/user_records.h"
#include "tests/support/engine/canned_http_server.h"
#include "tests/support/engine/loop_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The order of the members matters: the logger exists before the log system that is given it, and
// the client is destroyed before the server it talks to.
class MetaClientTest : public LoopTest {
protected:
    MetaClientTest() { logSystem.Init(); }

    // Sends the same nickname request whatever reply type is asked for, so a test can choose how
    // the body is read and under which name a failure is logged.
    template <class Response = MetaNicknameResponse>
    Task<Response> Post(std::stop_token cancellation = {}) {
        return client.PostToApi<Response>(server.Address() + "/api/x", &headers, MetaNicknameRequest{"Ann"},
                                          std::move(cancellation));
    }

    BufferLogger logger{false};
    LogSystem logSystem{logger};
    CannedHttpServer server;
    // The first number limits the whole reply and the second the connection, both in seconds.
    MetaClient client{20, 10};
    HttpHeaders headers{{"x-auth-token", "secret"}};
};

TEST_F(MetaClientTest, EveryOutcomeIsAReply) {
    struct Case {
        std::string Bytes;
        int Code;
        std::string Error;
    };
    // Takes Content-Length from the body, so these replies are complete. The cases that need a
    // broken reply write their bytes out by hand.
    const auto whole = [](int status, const std::string& body) {
        return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    };
    // A long reply is read on the worker, a short one at once: the same outcomes.
    const std::string padding(MetaClient::ReadOnMainThreadBytes, ' ');
    // The code comes from the HTTP status, not from the body: a body that says 500 under status
    // 200 gives 200, and its unknown member is ignored. A refusal's plain text becomes the error.
    // A reply under 200 that cannot be read gives -1, as does one that promises 99 bytes and
    // brings 2.
    const Case cases[] = {
        {whole(200, R"({"code":500,"error":"kept","unknown":[1]})"), 200, "kept"},
        {whole(200, R"({"code":500,"error":"kept","unknown":[1]})" + padding), 200, "kept"},
        {whole(200, "[" + padding + "]"), -1, "not a JSON object"},
        {whole(402, "Too poor"), 402, "Too poor"},
        {whole(200, "null"), -1, "not a JSON object"},
        {whole(200, ""), -1, ""},
        {whole(200, R"({"nickname":7})"), -1, "nickname"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}", -1, "NO ERROR"},
        {"", -1, "nothing"},
    };
    for (const auto& [bytes, code, error] : cases) {
        server.AnswerRaw(bytes);
        const auto reply = Await(Post());
        EXPECT_EQ(reply.code, code) << bytes;
        EXPECT_THAT(reply.error, HasSubstr(error)) << bytes;
    }
    EXPECT_EQ(server.Requests().size(), std::size(cases)) << "Nothing is sent twice.";
    EXPECT_THAT(server.Requests().front(), AllOf(StartsWith("POST /api/x "), HasSubstr("x-auth-token: secret\r\n"),
                                                 EndsWith(R"({"nickname":"Ann"})")));
    // The token has to travel in the request's header but must stay out of the log, including the
    // lines written for failures.
    EXPECT_THAT(logger.DumpAll(), Not(HasSubstr("secret")));
}

TEST_F(MetaClientTest, TheNumbersOfAReplyLeaveRoomToCalculate) {
    // The values sit at the ends of the 32-bit and 64-bit ranges, where adding, negating or
    // subtracting would overflow. Reading pulls them in to LargestAmount and LargestTime, of
    // either sign, so the sums below still fit. The creation time is well within range and arrives
    // unchanged.
    const std::string body = R"({"level":2147483647,"money":{"Gold":-2147483648},"creationTime":1736935800000,
                                 "rent":[{"rentTime":-9223372036854775808}],"dailyChest":{"useCounter":2147483647}})";
    server.AnswerRaw(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    const MetaModelResponse user = Await(Post<MetaModelResponse>());
    EXPECT_EQ(user.level + user.dailyChest->useCounter, 2 * LargestAmount);
    EXPECT_EQ(-user.money.at(MoneyType::Gold), LargestAmount);
    EXPECT_EQ(user.rent.at(0).rentTime - user.creationTime, -LargestTime - 1'736'935'800'000);
}

TEST_F(MetaClientTest, WhatCannotBeSentFailsAtOnce) {
    // Result() is read without stepping the loop, so the task must already be finished when the
    // call returns.
    EXPECT_EQ(client.PostToApi<MetaResponseBase>("nowhere", nullptr, nullptr).Result().code, -1);
    // A line break inside a value would start another header line in the request, so the client
    // refuses to send it.
    headers["x-auth-token"] = "a\r\nInjected: yes";
    EXPECT_EQ(Post().Result().code, -1);
}

TEST_F(MetaClientTest, ASilentServerTimesOutAndACancelledRequestEnds) {
    client = MetaClient(1, 1);
    // No answer was prepared, so the 1 s limit ends the request. The reply carries only the
    // general text; the address and the cause go to the log.
    EXPECT_EQ(Await(Post()).error, "NO ERROR");
    EXPECT_THAT(logger.DumpAll(), HasSubstr(fmt::format("is failed. NO ERROR ({}/api/x: timed out: no whole reply "
                                                        "within 1 s)",
                                                        server.Address())));

    // With limits of 60 s, only the cancellation can end the request within the two frames allowed
    // below.
    client = MetaClient(60, 60);
    std::stop_source cancellation;
    const auto request = Post(cancellation.get_token());
    cancellation.request_stop();
    EXPECT_EQ(Await(request, FrameTime * 2).code, -1);
}

TEST_F(MetaClientTest, EverydayRefusalsAreWarningsAndPingsAreSilent) {
    // Three equal refusals, so the difference in the log comes from the type of the reply alone: a
    // failed login is a warning, a failed model an error, and a ping leaves no line.
    for (int i = 0; i < 3; ++i) server.Answer(404, "Unknown");
    Await(Post<MetaAuthResponse>());
    Await(Post<MetaModelResponse>());
    Await(client.PostToApi<MetaPingResponse>(server.Address(), nullptr, MetaPingRequest{}));
    EXPECT_THAT(logger.DumpAll(),
                AllOf(HasSubstr("[Info] MetaClient: MetaNicknameRequest is sent."),
                      HasSubstr("[Warning] MetaClient: MetaAuthResponse is failed. Unknown"),
                      HasSubstr("[Error] MetaClient: MetaModelResponse is failed. Unknown"), Not(HasSubstr("Ping"))));
}

// A listener whose queue is full and which never takes a connection: the machine lets the next ones wait unanswered.
class DeafListener {
public:
    DeafListener() {
        // Port 0 lets the system pick a free port; getsockname then reads back which one it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        Expect(bind(listener, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(listener, 0) == 0 &&
                   getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) == 0,
               "Can't listen.");
        port = ntohs(address.sin_port);
        // These connections take up the queue and are not accepted. On Linux a backlog of 0 still
        // admits one connection, so a single filler would not be enough to count on.
        for (const int filler : fillers) connect(filler, reinterpret_cast<sockaddr*>(&address), size);
    }
    // The destructor closes the sockets, so a copy would close the same descriptors twice.
    DeafListener(const DeafListener&) = delete;
    ~DeafListener() {
        for (const int socket : fillers) close(socket);
        close(listener);
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", port); }

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Non-blocking, because a connect that finds the queue full would otherwise hold up the
    // constructor.
    std::array<int, 2> fillers{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0),
                               socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    int port = 0;
};

TEST_F(MetaClientTest, AServerNotReachedIsNamedWithTheCause) {
    std::string gone;
    {
        // The server lives just long enough to lend its address. After the block nothing listens
        // on that port, so a connection is refused at once.
        const CannedHttpServer closed;
        gone = closed.Address() + "/api/x";
    }
    const DeafListener deaf;
    // The connection limit is the shorter one, so the deaf listener must be reported as "no
    // connection within 1 s" and not as a missing reply.
    client = MetaClient(5, 1);
    const struct {
        std::string Address;
        std::string Cause;
    } cases[] = {{gone, "the connection was refused"},
                 {deaf.Address() + "/api/x", "timed out: no connection within 1 s"}};
    for (const auto& [address, cause] : cases) {
        const auto reply = Await(client.PostToApi<MetaResponseBase>(address, nullptr, nullptr));
        EXPECT_EQ(reply.code, -1);
        EXPECT_THAT(logger.DumpAll(), HasSubstr(fmt::format("{}: {}", address, cause)));
    }
    TakeErrors();
}

TEST_F(MetaClientTest, ARepeatedRequestSaysOnceThatTheServerDoesNotAnswerWhenItsSecondAttemptFails) {
    std::string gone;
    {
        const CannedHttpServer closed;
        gone = closed.Address();
    }
    std::vector<std::string> told;
    const Subscription telling = client.Unanswered.Subscribe([&](const std::string& error) { told.push_back(error); });
    std::stop_source cancellation;
    const auto call = client.PostToApiRepetable<MetaResponseBase>(gone, nullptr, nullptr, 3s, cancellation.get_token());
    ASSERT_TRUE(StepUntil([&] { return !told.empty(); }, 1s)) << "Told at the second attempt, before any pause.";
    // More attempts fail during these ten seconds, yet the list still holds one message: a call
    // tells of its trouble once, however long it goes on.
    StepFor(10s);
    EXPECT_EQ(told, std::vector<std::string>{gone + ": the connection was refused"});

    // A server that refuses has answered; one that fails has not.
    server.Answer(404, "a");
    server.Answer(409, "b");
    server.Answer(200, "{}");
    // Refusals do not end this kind of call: it goes on past 404 and 409 until the 200, and tells
    // nobody, because the server did answer.
    const auto refused = client.PostToApiRepetable<MetaResponseBase>(server.Address(), nullptr, nullptr, 3s);
    EXPECT_TRUE(Await(refused).Success());
    EXPECT_EQ(told.size(), 1U);
    server.Answer(500, "disk full");
    server.Answer(503, "disk full");
    server.Answer(200, "{}");
    const auto failing = client.PostToApiRepetable<MetaResponseBase>(server.Address(), nullptr, nullptr, 3s);
    EXPECT_TRUE(Await(failing).Success());
    // The text names 503, not 500, because the telling happens at the second failed attempt and
    // carries that attempt's cause.
    EXPECT_EQ(told.back(), server.Address() + ": the server failed (503)");
    // The first call has been repeating all this time and succeeds nowhere, so only cancellation
    // ends it. It is awaited so that it does not outlive the test's locals.
    cancellation.request_stop();
    Await(call);
    TakeErrors();
}

TEST_F(MetaClientTest, RepeatsAtOnceThenAtItsPaceWithTheHeadersOfTheMoment) {
    server.Answer(500, "a");
    server.Answer(500, "b");
    server.Answer(200, "{}");
    const auto call = client.PostToApiRepetable<MetaResponseBase>(server.Address(), &headers, nullptr, 3s);
    // One step is enough for the first attempt and its immediate repeat; the pause comes only
    // before the third.
    Step();
    EXPECT_EQ(server.Requests().size(), 2U);
    // The client was given a pointer to the headers and reads them afresh for each attempt, so the
    // third one carries the new token. The headers must therefore outlive the call.
    headers["x-auth-token"] = "newer";
    EXPECT_TRUE(Await(call).Success());
    EXPECT_NEAR(Time::Now(), 6, 0.2);
    // Nothing follows the blank line after the headers: a null request is sent with an empty body.
    EXPECT_THAT(server.Requests().back(), AllOf(HasSubstr("newer"), EndsWith("\r\n\r\n")));
}

// A request that must not be lost is sent again while the server does not answer, after waits of 1 s, 2 s, 4 s, and
// gives up with the last reply; a refusal ends it at once. The first attempt that goes unanswered is told.
TEST_F(MetaClientTest, APatientRequestWaitsLongerEachTimeAndStopsAtAnAnswerOrItsLastAttempt) {
    struct Case {
        std::vector<int> Statuses;
        std::int64_t Code;
        double Seconds;
        int Told;
    } cases[] = {{{500, 502, 200}, 200, 3, 1}, {{409}, 409, 0, 0}, {{500, 500, 500, 500}, 500, 7, 1}};
    for (const auto& [statuses, code, seconds, toldCount] : cases) {
        for (const int status : statuses) server.Answer(status, status == 200 ? "{}" : "no");
        int told = 0;
        const Subscription telling = client.Unanswered.Subscribe([&](const std::string&) { ++told; });
        const double start = Time::Now();
        const auto reply =
            Await(client.PostToApiPatient<MetaResponseBase>(server.Address(), nullptr, nullptr, 4, 1s, 5s));
        EXPECT_EQ(reply.code, code);
        EXPECT_NEAR(Time::Now() - start, seconds, 0.2);
        EXPECT_EQ(told, toldCount);
    }
    // The cases use 3 + 1 + 4 attempts, so the patient call adds no hidden repeats of its own.
    EXPECT_EQ(server.Requests().size(), 8U);

    // A server that takes the request and never answers holds each attempt for its own time-out, not the client's,
    // and is told as soon as the first has gone unanswered.
    // The attempts' time-outs run in real time, the waits between them in the loop's.
    const auto start = std::chrono::steady_clock::now();
    const auto realSeconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double loopStart = Time::Now();
    std::vector<double> toldAt;
    const Subscription telling =
        client.Unanswered.Subscribe([&](const std::string&) { toldAt.push_back(realSeconds()); });
    // Two attempts of 1 s each make about 2 s of real time, while the single wait between them
    // moves the loop's clock by 1 s and takes hardly any real time. The client's own 20 s limit
    // does not come into it.
    const auto silent = Await(client.PostToApiPatient<MetaResponseBase>(server.Address(), nullptr, nullptr, 2, 1s, 1s));
    EXPECT_EQ(silent.code, MetaResponseBase::LocalFailureCode);
    EXPECT_NEAR(realSeconds(), 2, 0.4);
    EXPECT_NEAR(Time::Now() - loopStart, 1, 0.2);
    ASSERT_EQ(toldAt.size(), 1U);
    EXPECT_NEAR(toldAt[0], 1, 0.3);
    EXPECT_EQ(server.Requests().size(), 10U);
    TakeErrors();
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
