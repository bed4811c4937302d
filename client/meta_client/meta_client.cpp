/*
 * Posts a request and turns its outcome into a reply object. Attempt handles one post: it sends,
 * waits, parses the body or builds a failure, logs, and notes why the server gave no answer.
 * Exchange runs it once, Repeat until success or cancellation, Persist until the server answers or
 * the attempts run out. Persist goes by Answered, while Repeat looks at success alone.
 */
#include "client/meta_client/meta_client.h"

#include "client/core/logging/log_system.h"
#include "common/meta_records/account_records.h"
#include "common/meta_records/battle_result_records.h"
#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

namespace {

std::shared_ptr<MetaResponseBase> Failure(std::string error, std::int64_t code = MetaResponseBase::LocalFailureCode) {
    return std::make_shared<MetaResponseBase>(std::move(error), code);
}

// What happened is told after an error that says nothing of it.
void LogReply(const std::type_info& type, const MetaResponseBase& reply, std::string_view happened = {}) {
    if (MetaClient::IsIgnored(type)) return;
    if (reply.Success()) return LogSystem::Instance().Log(fmt::format("MetaClient: {} is received.", TypeName(type)));
    std::string line = fmt::format("MetaClient: {} is failed. {}", TypeName(type), reply.error);
    if (!happened.empty()) line += fmt::format(" ({})", happened);
    // A local failure is logged as an error even for the types that IsStrictError lets off; only a
    // server's refusal of those is a mere warning.
    if (reply.code == MetaResponseBase::LocalFailureCode || MetaClient::IsStrictError(type)) {
        LogSystem::Instance().LogError(line);
    } else {
        LogSystem::Instance().LogWarning(line);
    }
}

// The address and why, for a reply that is no answer; empty for one that is.
std::string WhyUnanswered(const std::string& address, const HttpResponse& response, const MetaResponseBase& reply) {
    if (MetaClient::Answered(reply)) return "";
    if (!response.Error.empty()) return response.Error;
    if (response.Result != HttpResponse::Outcome::Finished) return address + ": the reply was cut off";
    // An OK status gets this far only when Parse failed and left the local failure code on the
    // reply.
    if (response.IsOk()) return address + ": the reply could not be read";
    return fmt::format("{}: the server failed ({})", address, response.Status);
}

}  // namespace

bool MetaClient::IsIgnored(const std::type_info& type) {
    return type == typeid(MetaPingRequest) || type == typeid(MetaPingResponse);
}

bool MetaClient::IsStrictError(const std::type_info& type) {
    return type != typeid(MetaRewardResponse) && type != typeid(MetaAuthResponse) &&
           type != typeid(MetaBattleResultResponse);
}

bool MetaClient::Answered(const MetaResponseBase& reply) {
    constexpr std::int64_t FirstServerError = 500;
    // A 404 is thus an answer and a 503 is not.
    return reply.code != MetaResponseBase::LocalFailureCode && reply.code < FirstServerError;
}

Task<MetaClient::Reply> MetaClient::Exchange(Call call) const {
    co_return (co_await Attempt(std::move(call))).Received;
}

Task<MetaClient::Outcome> MetaClient::Attempt(Call call) const {
    Task<HttpResponse> sending;
    try {
        // The headers are copied at each attempt, so a repeated call picks up a token changed in
        // between. The call holds only a pointer to them, so they must outlive its last attempt.
        sending = Loop::Service<HttpClient>().Post({call.Address, call.Headers ? *call.Headers : HttpHeaders(),
                                                    call.Body, call.Timeout.value_or(Seconds(executionTimeoutSeconds)),
                                                    Seconds(connectionTimeoutSeconds), call.Cancellation});
    } catch (const std::exception&) {
        // `Unanswered` stays empty, so no silent server is announced, yet the local failure code
        // still makes Persist try again.
        co_return Outcome{Failure(Describe(std::current_exception())), ""};
    }
    if (!IsIgnored(call.RequestType)) {
        LogSystem::Instance().Log(fmt::format("MetaClient: {} is sent.", TypeName(call.RequestType)));
    }

    HttpResponse response = co_await sending;
    // Returns before LogReply, which would write a second line. IsIgnored is not asked here, so a
    // failed ping is logged too.
    if (response.Result == HttpResponse::Outcome::Failed) {
        LogSystem::Instance().LogError("MetaClient: " + response.Error);
        co_return Outcome{Failure(response.Error), response.Error};
    }
    Reply reply;
    std::string happened;  // What the log line adds to an error that says nothing of it.
    if (response.IsOk()) {
        // The body is moved out and must not be read below; WhyUnanswered does without it.
        reply = co_await Deserialize(std::move(response.Body), call.Read);
    } else if (response.Result == HttpResponse::Outcome::Finished) {
        // The body serves as the error text and the HTTP status as the code, which is what
        // Answered judges.
        reply = Failure(response.Body, response.Status);
    } else {
        reply = Failure(UnfinishedError);
        happened = response.Error.empty() ? "the reply was cut off" : response.Error;
    }
    LogReply(call.ReplyType, *reply, happened);
    std::string unanswered = WhyUnanswered(call.Address, response, *reply);
    co_return Outcome{std::move(reply), std::move(unanswered)};
}

void MetaClient::TellUnanswered(const Outcome& outcome, int attempt, int tellingAttempt) const {
    // Testing for equality keeps this to one signal for each call: later attempts stay silent
    // however they end.
    if (attempt == tellingAttempt && !outcome.Unanswered.empty()) Unanswered.Emit(outcome.Unanswered);
}

Task<MetaClient::Reply> MetaClient::Repeat(Call call, Duration delay) const {
    Outcome outcome = co_await Attempt(call);
    // A refusal is sent again as well, since only success ends the loop; a stop request ends it
    // with the last failure.
    for (int attempt = 2; !outcome.Received->Success() && !call.Cancellation.stop_requested(); ++attempt) {
        outcome = co_await Attempt(call);
        // The second attempt follows the first at once: it is the one that tells.
        TellUnanswered(outcome, attempt, 2);
        co_await Delay(delay);
    }
    co_return outcome.Received;
}

// With 5 attempts, a first wait of 1 s and a time-out of 4 s each, a silent server costs 5 * 4 + 1
// + 2 + 4 + 8 = 35 s at most. A refusal ends it at once, and no wait follows the last attempt.
Task<MetaClient::Reply> MetaClient::Persist(Call call, int attempts, Duration firstWait) const {
    Outcome outcome = co_await Attempt(call);
    TellUnanswered(outcome, 1, 1);
    Duration wait = firstWait;
    for (int attempt = 2; attempt <= attempts && !Answered(*outcome.Received); ++attempt) {
        co_await Delay(wait);
        wait *= 2;
        outcome = co_await Attempt(call);
    }
    co_return outcome.Received;
}

// May run on the worker, so it touches nothing but its arguments.
MetaClient::Reply MetaClient::Parse(const std::string& json, Reply (*read)(const Json&)) {
    try {
        const Json value = Json::Parse(json);
        // Valid JSON such as `[]` ends here too, as a local failure that counts as unanswered.
        if (!value.IsObject()) throw JsonError("The reply is not a JSON object.");
        Reply reply = read(value);
        // Set after `read`, so it overrides any code the record brought. Typed relies on a success
        // being the object built by `read` when it casts it.
        reply->code = MetaResponseBase::SuccessCode;
        return reply;
    } catch (const std::exception& error) {
        return Failure(error.what());
    }
}

// A short reply is read in microseconds, less than the trip to the worker and back; the waiter goes on early in the
// next round of posted work all the same.
Task<MetaClient::Reply> MetaClient::Deserialize(std::string json, Reply (*read)(const Json&)) {
    if (json.size() <= ReadOnMainThreadBytes) {
        const CompletionSource<Reply> source;
        // The parsing is done right here, in the capture; only handing over the result is posted.
        Loop::Post([source, reply = Parse(json, read)] { source.SetResult(reply); });
        return source.GetTask();
    }
    return RunOnWorker([json = std::move(json), read] { return Parse(json, read); });
}

}  // namespace Tavrin::Ostra::Client
