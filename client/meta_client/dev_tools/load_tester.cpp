/*
 * Puts a server under load with many simulated clients and logs the outcome. Run starts
 * ClientsCount clients, each ClientLoad sends packs at an even pace, and each pack registers a
 * user of its own and makes five calls in turn. The results are joined by AllSucceed, so one
 * failed pack makes the whole test false.
 */
#include "client/meta_client/dev_tools/load_tester.h"

#include <chrono>
#include <vector>

#include "client/meta_client/meta_client.h"
#include "common/meta_records/account_records.h"
#include "common/meta_records/meta_api.h"
#include "common/meta_records/meta_content_response.h"
#include "common/meta_records/user_records.h"
#include "engine/async/waits.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

namespace {

// Must match the number of calls in SendFivePack, as the pace and the number of packs are worked
// out from it.
constexpr int PackSize = 5;
constexpr int TimeoutSeconds = 10;

Task<bool> AllSucceed(std::vector<Task<bool>> tasks) {
    bool okay = true;
    // The wait stands before okay, or the first failure would leave the remaining tasks unawaited.
    for (const Task<bool>& task : tasks) okay = co_await task && okay;
    co_return okay;
}

}  // namespace

Task<bool> LoadTester::Run() {
    const auto start = std::chrono::steady_clock::now();
    Log(LogType::Log, "Test started...");
    std::vector<Task<bool>> clients;
    while (clients.size() < ClientsCount) clients.push_back(ClientLoad(RequestsPerClient, ClientWorkTime));
    const bool okay = co_await AllSucceed(clients);
    const Seconds elapsed = std::chrono::steady_clock::now() - start;
    Log(LogType::Log, "Test finished...");
    Log(LogType::Log, fmt::format("Requests: {}. Okay: {}. Time: {:.3f} seconds. Errors: {}.",
                                  ClientsCount * RequestsPerClient, okay, elapsed.count(), errorsCounter));
    co_return okay;
}

Task<bool> LoadTester::ClientLoad(int requestsCount, int milliseconds) {
    const MetaClient client(TimeoutSeconds, TimeoutSeconds);
    Log(LogType::Log, "Client started...");
    std::vector<Task<bool>> packs;
    // A remainder is dropped: 12 requests make 2 packs, and fewer than 5 make none, which counts
    // as success.
    for (int pack = 0; pack < requestsCount / PackSize; ++pack) {
        packs.push_back(SendFivePack(&client));
        // With 50 requests in 10000 ms, each has 200 ms, so a pack starts every 1000 ms. The loop
        // does not wait for a pack's replies.
        co_await Delay(Millis(milliseconds / requestsCount) * PackSize);
    }
    // The packs hold a pointer to client, which lives in this coroutine, so they are awaited
    // before it returns.
    co_return co_await AllSucceed(packs);
}

Task<bool> LoadTester::SendFivePack(const MetaClient* client) {
    const std::string server = "http://" + hostAndPort;
    HttpHeaders headers{{MetaContentTypeKey, "application/json"}};
    try {
        const auto user =
            co_await client->PostToApi<MetaRegisterResponse>(server + MetaApiRegister, &headers, MetaRegisterRequest{});
        // The calls below run as the new user, so the token must be set before them.
        headers[MetaTokenKey] = user.userJWT;
        const auto ping =
            co_await client->PostToApi<MetaPingResponse>(server + MetaApiPing, &headers, MetaPingRequest{});
        const auto content =
            co_await client->PostToApi<MetaContentResponse>(server + MetaApiContent, &headers, MetaContentRequest{});
        const auto model =
            co_await client->PostToApi<MetaModelResponse>(server + MetaApiModel, &headers, MetaModelRequest{});
        // Cut to the length that the server takes, as every nickname that the game sends is.
        const auto naming = co_await client->PostToApi<MetaNicknameResponse>(
            server + MetaApiNickname, &headers,
            MetaNicknameRequest{Utf8Left(model.nickname + " is awesome", MetaNicknameRequest::MaxLength)});
        co_return user.Success() && ping.Success() && content.Success() && model.Success() && naming.Success();
    } catch (const TaskCancelled&) {
        // A cancelled test must stop, not be counted as an error.
        throw;
    } catch (...) {
        Log(LogType::Error, Describe(std::current_exception()));
        // Counts packs ended by an exception. A reply without success makes the pack false but is
        // not counted here.
        ++errorsCounter;
        co_return false;
    }
}

}  // namespace Tavrin::Ostra::Client
