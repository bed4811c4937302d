#include "local_server/net/http_server.h"

#include <fmt/format.h>

// Boost 1.74 uses std::exchange without including it.
#include <utility>

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <optional>
#include <thread>

#include "client/meta_client/records/meta_api.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;
using Request = http::request<http::string_body>;

constexpr std::size_t MaxBodyBytes = 512UL * 1024;
constexpr std::size_t MaxFrameBytes = 16UL * 1024;
constexpr std::size_t MaxQueuedFrames = 1024;
constexpr std::chrono::milliseconds TickInterval{50};

class WebSocketSession final : public TextSocket, public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(tcp::socket socket, TextSocketListener& listener) : stream(std::move(socket)), listener(listener) {
        stream.read_message_max(MaxFrameBytes);
    }

    void Accept(const Request& upgrade) {
        stream.async_accept(upgrade, [this, self = shared_from_this()](error_code error) {
            if (error) return;
            listener.OnOpen(*this);
            Read();
        });
    }

    void Send(std::string text) override {
        if (closing) return;
        outbox.push_back(std::move(text));
        if (outbox.size() == 1) Write();
        if (outbox.size() > MaxQueuedFrames) Drop();
    }

    void Close() override {
        closing = true;
        if (outbox.empty()) Drop();
    }

private:
    void Read() {
        stream.async_read(buffer, [this, self = shared_from_this()](error_code error, std::size_t size) {
            if (error) return listener.OnClose(*this);
            if (!closing) listener.OnText(*this, beast::buffers_to_string(buffer.data()));
            buffer.consume(size);
            Read();
        });
    }

    void Write() {
        stream.async_write(asio::buffer(outbox.front()),
                           [this, self = shared_from_this()](error_code error, std::size_t) {
                               outbox.pop_front();
                               if (error || (closing && outbox.empty())) return Drop();
                               if (!outbox.empty()) Write();
                           });
    }

    // The pending read then fails and reports the close.
    void Drop() {
        closing = true;
        error_code ignored;
        stream.next_layer().close(ignored);
    }

    beast::websocket::stream<tcp::socket, false> stream;
    TextSocketListener& listener;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    bool closing = false;
};

class HttpSession final : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, const HttpServer::RequestHandler& handler, TextSocketListener& listener)
        : socket(std::move(socket)), delay(this->socket.get_executor()), handler(handler), listener(listener) {}

    void Read() {
        parser.emplace().body_limit(MaxBodyBytes);
        // The header alone first: read in one go with the body, this parser overlooks a length above its limit.
        http::async_read_header(
            socket, buffer, *parser, [this, self = shared_from_this()](error_code error, std::size_t) {
                if (error) return Reject(error);
                http::async_read(socket, buffer, *parser, [this, self](error_code bodyError, std::size_t) {
                    bodyError ? Reject(bodyError) : Serve(parser->release());
                });
            });
    }

private:
    void Reject(error_code error) {
        if (error == http::error::end_of_stream) return;
        const bool tooLarge = error == http::error::body_limit;
        Write(tooLarge ? HttpReply{413, "The request is too large"} : HttpReply{400, "The request is malformed"},
              false);
    }

    void Serve(Request request) {
        if (beast::websocket::is_upgrade(request) && request.target().starts_with("/socket.io/")) {
            return std::make_shared<WebSocketSession>(std::move(socket), listener)->Accept(request);
        }
        if (request.method() != http::verb::post) return Write({405, "Only POST is served"}, false);

        HttpReply reply = handler(
            {std::string(request.target()), std::string(request[Client::MetaTokenKey]), std::move(request.body())});
        delay.expires_after(reply.Delay);
        delay.async_wait([this, self = shared_from_this(), reply = std::move(reply),
                          keepAlive = request.keep_alive()](error_code) { Write(reply, keepAlive && !reply.CutOff); });
    }

    void Write(const HttpReply& reply, bool keepAlive) {
        const std::string reason(http::obsolete_reason(http::int_to_status(reply.Status)));
        output = fmt::format(
            "HTTP/1.1 {} {}\r\nContent-Type: {}; charset=utf-8\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n",
            reply.Status, reason, reply.Status == 200 ? "application/json" : "text/plain", reply.Body.size(),
            keepAlive ? "keep-alive" : "close");
        output.append(reply.Body, 0, reply.CutOff ? reply.Body.size() / 2 : reply.Body.size());
        asio::async_write(socket, asio::buffer(output),
                          [this, self = shared_from_this(), keepAlive](error_code error, std::size_t) {
                              if (error) return;
                              if (keepAlive) return Read();
                              socket.shutdown(tcp::socket::shutdown_send, error);
                              Drain();
                          });
    }

    // Closing with unread input would reset the connection and lose the reply.
    void Drain() {
        socket.async_read_some(buffer.prepare(4096), [this, self = shared_from_this()](error_code error, std::size_t) {
            if (!error) Drain();
        });
    }

    tcp::socket socket;
    asio::steady_timer delay;
    const HttpServer::RequestHandler& handler;
    TextSocketListener& listener;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::string output;
};

}  // namespace

class HttpServer::Acceptor {
public:
    explicit Acceptor(std::uint16_t port)
        : socket(context, {asio::ip::address_v4::loopback(), port}), port(socket.local_endpoint().port()) {}

    ~Acceptor() {
        context.stop();
        if (thread.joinable()) thread.join();
    }

    std::uint16_t Port() const { return port; }

    void Start(RequestHandler requestHandler, TextSocketListener& listener) {
        handler = std::move(requestHandler);
        Accept(listener);
        Tick(listener);
        thread = std::thread([this] { Run(); });
    }

private:
    void Run() {
        while (!context.stopped()) {
            try {
                context.run();
            } catch (const std::exception& error) {
                fmt::print(stderr, "Local server: {}\n", error.what());
            }
        }
    }

    void Accept(TextSocketListener& listener) {
        socket.async_accept([this, &listener](error_code error, tcp::socket connection) {
            Accept(listener);
            if (!error) connection.set_option(tcp::no_delay(true), error);
            if (!error) std::make_shared<HttpSession>(std::move(connection), handler, listener)->Read();
        });
    }

    void Tick(TextSocketListener& listener) {
        ticker.expires_after(TickInterval);
        ticker.async_wait([this, &listener](error_code) {
            Tick(listener);
            listener.OnTick();
        });
    }

    RequestHandler handler;
    asio::io_context context{1};
    asio::steady_timer ticker{context};
    tcp::acceptor socket;
    std::uint16_t port;
    std::thread thread;
};

HttpServer::HttpServer(std::uint16_t port) {
    try {
        acceptor = std::make_unique<Acceptor>(port);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on port {} ({}): stop the program that uses it", port, error.code().message()));
    }
}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
    return acceptor->Port();
}

void HttpServer::Start(RequestHandler handler, TextSocketListener& listener) {
    acceptor->Start(std::move(handler), listener);
}

}  // namespace Tavrin::Ostra::LocalServer
