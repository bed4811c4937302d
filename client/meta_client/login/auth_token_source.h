// What a way of logging in must supply: a token for the meta server, and the user's name.
#pragma once

#include <string>
#include <utility>

#include "common/prelude.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

// `status` alone tells success from failure: callers test it before they use `token`, which is
// empty in an error token.
struct AuthToken {
    std::string token;
    bool status = false;
    std::string error;

    static AuthToken CreateSuccessToken(std::string token) { return {std::move(token), true, ""}; }
    static AuthToken CreateErrorToken(std::string error) { return {"", false, std::move(error)}; }
};

struct AuthUserData {
    std::string Name;
    std::string Error;

    bool Success() const { return Error.empty(); }

    static AuthUserData CreateSuccessData(std::string name) { return {std::move(name), ""}; }
    // The text must not be empty: Success() looks at Error alone, so an empty one would pass for a
    // success without a name.
    static AuthUserData CreateErrorData(std::string error) { return {"", std::move(error)}; }
};

struct AuthResult {
    bool status = false;
    std::string error;

    static AuthResult CreateSuccessResult() { return {true, ""}; }
    static AuthResult CreateErrorResult(std::string error) { return {false, std::move(error)}; }
};

class IAuthTokenSource {
public:
    virtual ~IAuthTokenSource() = default;

    // A missing token is told inside the result: with no id stored, CredentialsManager returns an
    // error token, whose text AuthSystem puts into its error response.
    virtual Task<AuthToken> GetToken() = 0;
    virtual Task<AuthUserData> GetUserData() = 0;
};

}  // namespace Tavrin::Ostra::Client
