// Posts HTTP requests without blocking; replies arrive in the Network phase, and while the loop settles as soon as
// they come. Use Loop::Service<HttpClient>().
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/async/task.h"
#include "engine/reactive/loop.h"

namespace engine {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    std::string Address;
    HttpHeaders Headers{};
    std::optional<std::string> Body{};
    // Both in real time.
    Duration Timeout = 20s;
    Duration ConnectTimeout = 10s;
    std::stop_token Abort{};
};

struct HttpResponse {
    enum class Outcome {
        Finished,    // A whole response, of any status.
        Unfinished,  // Aborted, timed out or cut off.
        Failed,      // No server to talk to.
    };

    Outcome Result = Outcome::Failed;
    int Status = 0;  // Of a finished request.
    std::string Body;
    std::string Error;  // Of any other: the address and why ("...: the connection was refused").

    bool IsOk() const { return Result == Outcome::Finished && Status == 200; }
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    // Throws when the request cannot be made at all. It is sent at most once.
    Task<HttpResponse> Post(HttpRequest request);

private:
    class Transfer;

    void Poll();
    bool WaitForSockets(Duration most);

    std::unique_ptr<void, void (*)(void*)> multi;
    std::map<void*, std::unique_ptr<Transfer>> transfers;
    Subscription polling;
    Subscription waiting;
};

}  // namespace engine
