// The meta game's rules over the stored accounts. Every operation is one transaction, and any thread may call.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "local_server/meta/call.h"
#include "local_server/net/http_server.h"

namespace Tavrin::Ostra::LocalServer {

class Routes;

class MetaService {
public:
    MetaService(const Catalog& catalog, const ServerClock& clock, const std::filesystem::path& database, unsigned seed,
                std::string outsideSecret = {});
    ~MetaService();

    HttpReply Answer(const HttpRequest& request);
    // Every path that Answer serves.
    std::vector<std::string> Paths() const;

    // What the action changes is kept unless it throws, or unless `keep` is false, for one that only reads. `from` is
    // the address of the request that the action answers, if any.
    void Transact(const std::function<void(const Call&)>& action, bool keep = true, std::string_view from = {});
    // Refuses an index that no account has.
    void TransactAs(int userIndex, const std::function<void(const UserCall&)>& action);

    void Announce(const std::function<void(Announcement&)>& change);

private:
    const Catalog& catalog;
    const ServerClock& clock;
    // Accounts made from one address: a few at once, and then one now and then.
    class Registrations {
    public:
        bool Admit(const std::string& from, std::int64_t now);

    private:
        struct Bucket {
            double Left;
            std::int64_t Filled;
        };
        std::mutex mutex;
        std::map<std::string, Bucket> buckets;
    };

    const std::string outsideSecret;
    std::unique_ptr<Routes> routes;
    Registrations registrations;
    AccountStore store;
    // Both are guarded by the store's transaction.
    Announcement announcement;
    std::mt19937 dice;
};

}  // namespace Tavrin::Ostra::LocalServer
