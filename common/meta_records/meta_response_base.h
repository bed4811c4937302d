// The base of every reply of the meta server, and so its error model: failures are values, never exceptions.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "common/prelude.h"
#include "engine/data/record.h"

namespace Tavrin::Ostra::Client {

struct MetaResponseBase {
    static constexpr int SuccessCode = 200;
    // No connection, no whole reply, an unreadable one, or a refusal by the client's own rules.
    static constexpr int LocalFailureCode = -1;

    std::string error;
    std::int64_t code = 0;  // One of the above, or the HTTP status with which the server refused.
    RECORD_FIELDS(error, code)

    bool Success() const { return code == SuccessCode; }
};

// What the server says, with a conflict, to the take of a reward that is the player's already (a day, a task, a
// pass's stage, the hour's chest): a take whose reply was lost went through. The client then catches up with it.
inline constexpr char TakenAlreadyError[] = "The reward is taken already";
inline constexpr std::int64_t TakenAlreadyCode = 409;

inline bool IsTakenAlready(const MetaResponseBase& reply) {
    return reply.code == TakenAlreadyCode && reply.error == TakenAlreadyError;
}

namespace SimpleUIUtils {

template <class Response>
Response GetErrorResponse(std::string error, std::int64_t code = MetaResponseBase::LocalFailureCode) {
    Response response;
    response.error = std::move(error);
    response.code = code;
    return response;
}

template <class Response>
Response GetSuccessResponse() {
    Response response;
    response.code = MetaResponseBase::SuccessCode;
    return response;
}

}  // namespace SimpleUIUtils

}  // namespace Tavrin::Ostra::Client
