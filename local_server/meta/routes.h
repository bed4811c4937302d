// The table from a path to the function that answers it. A function takes a Call, or a UserCall when the path needs a
// login, then the request record if that has fields, and returns the reply record.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "common/meta_records/meta_api.h"
#include "engine/data/json.h"
#include "local_server/meta/call.h"

namespace Tavrin::Ostra::LocalServer {

// Refuses a token that is not one this server issued.
Account& Authenticate(const Call& call, const std::string& token);

class Routes {
public:
    using Handler = std::function<std::string(const Call& call, const std::string& token, const Json& body)>;

    template <class Reply, class Context, class... Request>
    void Add(const char* path, Reply (*answer)(const Context&, const Request&...)) {
        handlers[path] = [answer](const Call& call, const std::string& token, const Json& body) {
            if constexpr (std::is_same_v<Context, UserCall>) {
                const UserCall userCall(call, Authenticate(call, token));
                return Write(answer(userCall, Read<Request>(body)...));
            } else {
                return Write(answer(call, Read<Request>(body)...));
            }
        };
    }

    // For a path that only reads: the accounts it looks at are not written back, which spares writing them out.
    template <class Reply, class Context, class... Request>
    void AddReading(const char* path, Reply (*answer)(const Context&, const Request&...)) {
        Add(path, answer);
        reading.insert(path);
    }

    const Handler& Find(const std::string& path) const;
    bool OnlyReads(const std::string& path) const { return reading.contains(path); }
    std::vector<std::string> Paths() const;

    template <class Request>
    static Request Read(const Json& body) {
        try {
            return FromJsonValue<Request>(body);
        } catch (const JsonError& error) {
            throw Refusal(Status::BadRequest, error.what());
        }
    }

    // Refuses text that is no JSON object.
    static Json ParseObject(const std::string& text);

private:
    template <class Reply>
    static std::string Write(Reply reply) {
        if constexpr (std::is_base_of_v<MetaResponseBase, Reply>) reply.code = MetaResponseBase::SuccessCode;
        return ToJson(reply);
    }
    static std::string Write(std::string text) { return text; }

    std::map<std::string, Handler> handlers;
    std::set<std::string> reading;
};

void AddLoginRoutes(Routes& routes);
void AddProfileRoutes(Routes& routes);
void AddArsenalRoutes(Routes& routes);
void AddStoreRoutes(Routes& routes);
void AddOutsideRoutes(Routes& routes);
void AddProgressionRoutes(Routes& routes);
void AddBattleRoutes(Routes& routes);
void AddRatingRoutes(Routes& routes);

}  // namespace Tavrin::Ostra::LocalServer
