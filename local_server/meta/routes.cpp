/*
 * Finds the handler for a path, the account for a token and the object in a JSON text, and refuses
 * with a fitting status when there is none.
 */
#include "local_server/meta/routes.h"

#include "local_server/accounts/secrets.h"

namespace Tavrin::Ostra::LocalServer {

Account& Authenticate(const Call& call, const std::string& token) {
    // A token without a readable index falls back to 0, and whatever account that finds must still
    // pass IsTokenOf.
    Account* account = call.Accounts.FindByIndex(TokenIndex(token).value_or(0));
    Require(account && IsTokenOf(*account, token), "Log in first", Status::Unauthorized);
    return *account;
}

const Routes::Handler& Routes::Find(const std::string& path) const {
    const auto found = handlers.find(path);
    Require(found != handlers.end(), "No such endpoint", Status::NotFound);
    return found->second;
}

std::vector<std::string> Routes::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, handler] : handlers) paths.push_back(path);
    return paths;
}

Json Routes::ParseObject(const std::string& text) {
    try {
        Json json = Json::Parse(text);
        // Valid JSON that is no object, such as [1, 2], is refused here; malformed text is refused
        // below.
        Require(json.IsObject(), "Expected a JSON object", Status::BadRequest);
        return json;
    } catch (const JsonError& error) {
        throw Refusal(Status::BadRequest, error.what());
    }
}

}  // namespace Tavrin::Ostra::LocalServer
