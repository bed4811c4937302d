// The transport of the meta API: one record out as JSON, one record back. It never fails towards its caller; every
// outcome is a reply whose code and error say what happened.
#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <typeinfo>

#include "client/meta_client/confine_numbers.h"
#include "common/meta_records/meta_response_base.h"
#include "engine/data/json.h"
#include "engine/net/http_client.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class MetaClient {
public:
    // The error of a request that timed out or was cut off, and that the server may have carried out all the same.
    static constexpr char UnfinishedError[] = "NO ERROR";
    // A reply up to this long is read on the main thread; a longer one on the worker, so that it does not hold up a
    // frame.
    static constexpr std::size_t ReadOnMainThreadBytes = 8 * 1024;

    MetaClient(int executionTimeoutSeconds, int connectionTimeoutSeconds)
        : executionTimeoutSeconds(executionTimeoutSeconds), connectionTimeoutSeconds(connectionTimeoutSeconds) {}

    // The headers may be null, and so may the payload, for a request without a body.
    template <class Response, class Request>
    Task<Response> PostToApi(std::string apiAddress, const HttpHeaders* headers, const Request& payload,
                             std::stop_token cancellation = {}) const {
        return Typed<Response>(
            Exchange(MakeCall<Response>(std::move(apiAddress), headers, payload, std::move(cancellation))));
    }

    // Repeats until it succeeds, reading the headers anew each time.
    template <class Response, class Request>
    Task<Response> PostToApiRepetable(std::string apiAddress, const HttpHeaders* headers, const Request& payload,
                                      Duration delay, std::stop_token cancellation = {}) const {
        return Typed<Response>(
            Repeat(MakeCall<Response>(std::move(apiAddress), headers, payload, std::move(cancellation)), delay));
    }

    // Sends again, after waits that double from `firstWait`, while the server does not answer, `attempts` times in
    // all: for a request whose reply matters but that may not hold the player for ever. Each attempt waits at most
    // `attemptTimeout` for its reply, so that a server that takes the connection and never answers holds the player
    // for a bounded time. Says at the first unanswered attempt that the server does not answer; ends with the last
    // reply.
    template <class Response, class Request>
    Task<Response> PostToApiPatient(std::string apiAddress, const HttpHeaders* headers, const Request& payload,
                                    int attempts, Duration firstWait, Duration attemptTimeout) const {
        Call call = MakeCall<Response>(std::move(apiAddress), headers, payload, {});
        call.Timeout = attemptTimeout;
        return Typed<Response>(Persist(std::move(call), attempts, firstWait));
    }

    // Whether the server answered. A refusal is an answer; a request that never reached it, broke off, or found it
    // failing (a status of 500 or more) is not, and is worth sending again.
    static bool Answered(const MetaResponseBase& reply);

    // A repeated request whose second attempt has had no answer either, so that from now on it waits its pace
    // between attempts, or a patient one whose first attempt has had none. It carries the address and why ("...: the
    // connection was refused", "...: the server failed (500)"), once for each repeated request.
    Subject<std::string> Unanswered;

    // Traffic that is not worth a line in the log.
    static bool IsIgnored(const std::type_info& type);
    // False for replies whose refusal is an everyday thing.
    static bool IsStrictError(const std::type_info& type);

private:
    // A success is of the call's reply type, a failure only the base.
    using Reply = std::shared_ptr<MetaResponseBase>;

    struct Call {
        std::string Address;
        const HttpHeaders* Headers;
        std::optional<std::string> Body;
        std::stop_token Cancellation;
        const std::type_info& RequestType;
        const std::type_info& ReplyType;
        Reply (*Read)(const Json&);
        // The client's own request time-out when empty.
        std::optional<Duration> Timeout{};
    };

    template <class Request>
    static std::optional<std::string> Serialize(const Request& payload) {
        return ToJson(payload);
    }
    static std::optional<std::string> Serialize(std::nullptr_t) { return std::nullopt; }

    template <class Response, class Request>
    static Call MakeCall(std::string address, const HttpHeaders* headers, const Request& payload,
                         std::stop_token cancellation) {
        return {std::move(address), headers,          Serialize(payload), std::move(cancellation),
                typeid(Request),    typeid(Response), Read<Response>};
    }

    template <class Response>
    static Reply Read(const Json& json) {
        const auto reply = std::make_shared<Response>(FromJsonValue<Response>(json));
        ConfineNumbers(*reply);
        return reply;
    }

    template <class Response>
    static Task<Response> Typed(Task<Reply> exchange) {
        const Reply reply = co_await exchange;
        if (!reply->Success()) co_return SimpleUIUtils::GetErrorResponse<Response>(reply->error, reply->code);
        co_return std::move(static_cast<Response&>(*reply));
    }

    struct Outcome {
        Reply Received;
        // The address and why, when the server did not answer.
        std::string Unanswered;
    };

    Task<Reply> Exchange(Call call) const;
    Task<Outcome> Attempt(Call call) const;
    Task<Reply> Repeat(Call call, Duration delay) const;
    Task<Reply> Persist(Call call, int attempts, Duration firstWait) const;
    // Says once, at the attempt `tellingAttempt` if it is unanswered, that the server does not answer.
    void TellUnanswered(const Outcome& outcome, int attempt, int tellingAttempt) const;
    static Reply Parse(const std::string& json, Reply (*read)(const Json&));
    static Task<Reply> Deserialize(std::string json, Reply (*read)(const Json&));

    int executionTimeoutSeconds;
    int connectionTimeoutSeconds;
};

}  // namespace Tavrin::Ostra::Client
