// One client connection that carries text frames, over TLS when the address asks for it. It never blocks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/url.h"

namespace engine {

class WebSocket {
public:
    struct Event {
        enum class Kind { Message, Closed };
        Kind Type;
        std::string Text;  // The frame, or why the connection ended.
    };

    // Starts connecting. The target is the path and query to ask the server for.
    static std::unique_ptr<WebSocket> Connect(const Url& server, std::string target);

    virtual ~WebSocket() = default;

    // Frames go out in order, once the connection stands.
    virtual void Send(std::string text) = 0;
    // Does the input and output that is ready, and tells what has happened since the last call.
    virtual std::vector<Event> Poll() = 0;
};

}  // namespace engine
