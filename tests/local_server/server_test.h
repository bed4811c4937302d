// The fixture of the local server's tests: a running server, and players who speak to it in literal JSON.
#pragma once

#include <gmock/gmock.h>

#include "common/prelude.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/net/http_client.h"
#include "local_server/log/refusal_log.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/test_server.h"

namespace engine {

inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}

}  // namespace engine

namespace Tavrin::Ostra::LocalServer {

// JSON in which single quotes stand for double ones and $0, $1 for the arguments.
template <class... Arguments>
std::string Text(std::string_view text, const Arguments&... arguments) {
    std::string json = ReplaceAll(text, "'", "\"");
    [[maybe_unused]] int index = 0;
    ((json = ReplaceAll(json, Format("${0}", index++), Json(arguments).Dump())), ...);
    return json;
}

template <class... Arguments>
Json Literal(std::string_view text, const Arguments&... arguments) {
    return Json::Parse(Text(text, arguments...));
}

struct Player {
    std::string UserId;
    std::string Token;
    int Index = 0;
};

// The server's log of refusals is one for the process: each test starts it anew, or the refusals of the tests before
// it would be counted with its own.
struct FreshRefusalLog {
    FreshRefusalLog() { RefusalLog::Server().Reset(); }
};

class ServerTest : public LoopTest {
public:
    HttpResponse Post(const std::string& path, const std::string& body, const std::string& token = {});
    Player Register();

    // Both speak as `me`. A refusal must give a reason and leave the account as it was.
    Json Ok(const std::string& endpoint, const std::string& body = "{}");
    int Refused(const std::string& endpoint, const std::string& body = "{}");

    void Edit(const std::function<void(Account&)>& change) const { server.Edit(change, me.Index); }
    int Balance(const char* currency) { return Ok("get_model")["money"][currency].AsInt(); }
    // `details` are the payload's members after the user id.
    void WatchAdvert(const std::string& details = "'vi':'0000','at':'Common','ig':true");
    void PayFor(const std::string& product, const std::string& receipt);
    // Ten kills worth 500 points, two grenades and a medkit used.
    void Fight(bool victory = true, bool finished = true);

    const FreshRefusalLog freshLog;
    TestServer server;
    Player me = Register();
};

}  // namespace Tavrin::Ostra::LocalServer
