#include "local_server/meta/meta_service.h"

#include <fmt/format.h>

#include "local_server/log/outside_text.h"
#include "local_server/log/repeated_lines.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// Only an uploaded log may be longer.
constexpr std::size_t MaxRequestBytes = 16UL * 1024;
constexpr double RegistrationBurst = 60;
constexpr std::int64_t RegistrationRefillMillis = 5000;
constexpr std::size_t MaxRegistrationBuckets = 10'000;

}  // namespace

MetaService::MetaService(const Catalog& catalog, const ServerClock& clock, const std::filesystem::path& database,
                         unsigned seed, std::string outsideSecret)
    : catalog(catalog),
      clock(clock),
      outsideSecret(std::move(outsideSecret)),
      routes(std::make_unique<Routes>()),
      store(database),
      dice(seed) {
    announcement.Maintenance = catalog.MetaSettings().maintenance;
    announcement.RequiredClientVersion = catalog.GameSettings().requiredClientVersion;
    for (const auto add : {AddLoginRoutes, AddProfileRoutes, AddArsenalRoutes, AddStoreRoutes, AddOutsideRoutes,
                           AddProgressionRoutes, AddBattleRoutes, AddRatingRoutes}) {
        add(*routes);
    }
}

MetaService::~MetaService() = default;

HttpReply MetaService::Answer(const HttpRequest& request) {
    try {
        const Routes::Handler& handler = routes->Find(request.Path);
        const bool isReport = request.Path == MetaApiClientLog || request.Path == MetaApiSendProblemDescription;
        Require(isReport || request.Body.size() <= MaxRequestBytes, "The request is too large", Status::TooLarge);
        Require(request.Path != MetaApiRegister || registrations.Admit(request.From, clock.Now()),
                "Too many accounts were made from this address; try again later", Status::TooMany);
        const Json body = Routes::ParseObject(request.Body);

        HttpReply reply;
        Transact([&](const Call& call) { reply.Body = handler(call, request.Token, body); },
                 !routes->OnlyReads(request.Path), request.From);
        return reply;
    } catch (const Refusal& refusal) {
        return {static_cast<int>(refusal.Code), refusal.what()};
    } catch (const std::exception& error) {
        RepeatedLines::Server().Write(
            fmt::format("Local server: {} failed: {}", OutsideText(request.Path), OutsideText(error.what())));
        return {500, "The server failed"};
    }
}

std::vector<std::string> MetaService::Paths() const {
    return routes->Paths();
}

bool MetaService::Registrations::Admit(const std::string& from, std::int64_t now) {
    const std::scoped_lock lock(mutex);
    if (buckets.size() > MaxRegistrationBuckets) {
        std::erase_if(buckets, [now](const auto& entry) {
            return now - entry.second.Filled > static_cast<std::int64_t>(RegistrationBurst) * RegistrationRefillMillis;
        });
    }
    Bucket& bucket = buckets.try_emplace(from, Bucket{RegistrationBurst, now}).first->second;
    if (now > bucket.Filled) {
        const double refill = static_cast<double>(now - bucket.Filled) / RegistrationRefillMillis;
        bucket.Left = std::min(RegistrationBurst, bucket.Left + refill);
        bucket.Filled = now;
    }
    if (bucket.Left < 1) return false;
    bucket.Left -= 1;
    return true;
}

void MetaService::Transact(const std::function<void(const Call&)>& action, bool keep, std::string_view from) {
    Transaction transaction(store);
    try {
        action({catalog, announcement, transaction, dice, clock.Now(), outsideSecret, from});
    } catch (const Refusal& refusal) {
        if (refusal.Kept == Refusal::Keeps::Changes) transaction.Commit();
        throw;
    }
    if (keep) transaction.Commit();
}

void MetaService::TransactAs(int userIndex, const std::function<void(const UserCall&)>& action) {
    Transact([&](const Call& call) {
        Account* user = call.Accounts.FindByIndex(userIndex);
        Require(user != nullptr, "No such account", Status::NotFound);
        action({call, *user});
    });
}

void MetaService::Announce(const std::function<void(Announcement&)>& change) {
    const Transaction guard(store);
    change(announcement);
}

}  // namespace Tavrin::Ostra::LocalServer
