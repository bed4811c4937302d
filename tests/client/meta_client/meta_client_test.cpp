#include <gmock/gmock.h>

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

class MetaClientTest : public LoopTest {
protected:
    MetaClientTest() { logSystem.Init(); }

    template <class Response = MetaNicknameResponse>
    Task<Response> Post(std::stop_token cancellation = {}) {
        return client.PostToApi<Response>(server.Address() + "/api/x", &headers, MetaNicknameRequest{"Ann"},
                                          std::move(cancellation));
    }

    BufferLogger logger{false};
    LogSystem logSystem{logger};
    CannedHttpServer server;
    MetaClient client{20, 10};
    HttpHeaders headers{{"x-auth-token", "secret"}};
};

TEST_F(MetaClientTest, EveryOutcomeIsAReply) {
    struct Case {
        std::string Bytes;
        int Code;
        std::string Error;
    };
    const auto whole = [](int status, const std::string& body) {
        return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    };
    const Case cases[] = {
        {whole(200, R"({"code":500,"error":"kept","unknown":[1]})"), 200, "kept"},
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
    EXPECT_THAT(logger.DumpAll(), Not(HasSubstr("secret")));
}

TEST_F(MetaClientTest, TheNumbersOfAReplyLeaveRoomToCalculate) {
    const std::string body = R"({"level":2147483647,"money":{"Gold":-2147483648},"creationTime":1736935800000,
                                 "rent":[{"rentTime":-9223372036854775808}],"dailyChest":{"useCounter":2147483647}})";
    server.AnswerRaw(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    const MetaModelResponse user = Await(Post<MetaModelResponse>());
    EXPECT_EQ(user.level + user.dailyChest->useCounter, 2 * LargestAmount);
    EXPECT_EQ(-user.money.at(MoneyType::Gold), LargestAmount);
    EXPECT_EQ(user.rent.at(0).rentTime - user.creationTime, -LargestTime - 1'736'935'800'000);
}

TEST_F(MetaClientTest, WhatCannotBeSentFailsAtOnce) {
    EXPECT_EQ(client.PostToApi<MetaResponseBase>("nowhere", nullptr, nullptr).Result().code, -1);
    headers["x-auth-token"] = "a\r\nInjected: yes";
    EXPECT_EQ(Post().Result().code, -1);
}

TEST_F(MetaClientTest, ASilentServerTimesOutAndACancelledRequestEnds) {
    client = MetaClient(1, 1);
    EXPECT_EQ(Await(Post()).error, "NO ERROR");
    EXPECT_THAT(logger.DumpAll(), HasSubstr("is failed. NO ERROR (Timeout was reached)"));

    client = MetaClient(60, 60);
    std::stop_source cancellation;
    const auto request = Post(cancellation.get_token());
    cancellation.request_stop();
    EXPECT_EQ(Await(request, FrameTime * 2).code, -1);
}

TEST_F(MetaClientTest, EverydayRefusalsAreWarningsAndPingsAreSilent) {
    for (int i = 0; i < 3; ++i) server.Answer(404, "Unknown");
    Await(Post<MetaAuthResponse>());
    Await(Post<MetaModelResponse>());
    Await(client.PostToApi<MetaPingResponse>(server.Address(), nullptr, MetaPingRequest{}));
    EXPECT_THAT(logger.DumpAll(),
                AllOf(HasSubstr("[Info] MetaClient: MetaNicknameRequest is sent."),
                      HasSubstr("[Warning] MetaClient: MetaAuthResponse is failed. Unknown"),
                      HasSubstr("[Error] MetaClient: MetaModelResponse is failed. Unknown"), Not(HasSubstr("Ping"))));
}

TEST_F(MetaClientTest, RepeatsAtOnceThenAtItsPaceWithTheHeadersOfTheMoment) {
    server.Answer(500, "a");
    server.Answer(500, "b");
    server.Answer(200, "{}");
    const auto call = client.PostToApiRepetable<MetaResponseBase>(server.Address(), &headers, nullptr, 3s);
    Step();
    EXPECT_EQ(server.Requests().size(), 2U);
    headers["x-auth-token"] = "newer";
    EXPECT_TRUE(Await(call).Success());
    EXPECT_NEAR(Time::Now(), 6, 0.2);
    EXPECT_THAT(server.Requests().back(), AllOf(HasSubstr("newer"), EndsWith("\r\n\r\n")));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
