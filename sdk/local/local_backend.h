// What the local services share: the way to the local server, and who decides how a request ends.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/http_client.h"
#include "engine/reactive/subject.h"
#include "sdk/local/test_sheet.h"

namespace sdk {

// Unlike the game's random source, it is neither seeded nor predictable.
std::string NewUniqueId();

class LocalBackend final : public engine::TaskOwner {
public:
    // "scheme://host:port" of the local server.
    std::function<std::string()> ServerAddress;
    // That the local server checks the reports by.
    std::string ReportSecret;
    // When set, payments, videos and sign-ins end this way and no sheet is shown.
    std::optional<Outcome> ScriptedOutcome;
    // A report that the server refused as not signed with its secret, with the report's path: the game's secret is
    // missing or another server's.
    engine::Subject<std::string> Unsigned;

    // These two report a success to the server; one that it does not accept has failed.
    // The sheet names the product by the title and the price of the store's listing.
    engine::Task<Outcome> Pay(std::string sku, std::string title, std::string price, std::string developerPayload);
    engine::Task<Outcome> PlayVideo(std::string payload);
    engine::Task<Outcome> SignIn();

    engine::Task<engine::HttpResponse> Post(std::string path, std::string body);

private:
    engine::Task<Outcome> Report(std::string path, std::string body);
};

}  // namespace sdk
