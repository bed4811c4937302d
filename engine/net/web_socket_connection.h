// The WebSocket over a plain or a secure stream. Each is slow to compile, so each has a source file of its own.
#pragma once

// Boost 1.74 uses std::exchange without including its header.
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>

#include "engine/net/web_socket.h"

namespace engine::web_socket {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using PlainStream = beast::websocket::stream<Tcp::socket, false>;
using SecureStream = beast::websocket::stream<asio::ssl::stream<Tcp::socket>, false>;

// A larger message, over 1048576 bytes, fails the read and so ends the connection.
inline constexpr std::size_t MaxFrameBytes = 1 << 20;

// An IPv6 host is written in brackets, which the resolver does not take.
inline std::string BareHost(const std::string& host) {
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

// Runs a chain of asynchronous steps: resolve, connect, Secure, Upgrade, OnOpened, and then one
// loop of reads and one of writes. Handlers run only inside Poll, on its caller's thread, so the
// members need no lock. An error in any step leads to End.
template <class Stream>
class Connection final : public WebSocket {
public:
    Connection(Url server, std::string target) : server(std::move(server)), target(std::move(target)) {
        stream.read_message_max(MaxFrameBytes);
        resolver.async_resolve(BareHost(this->server.Host), std::to_string(this->server.Port),
                               [this](beast::error_code error, const Tcp::resolver::results_type& endpoints) {
                                   if (error) return End(error);
                                   asio::async_connect(Socket(), endpoints, Then(&Connection::Secure));
                               });
    }

    void Send(std::string text) override {
        outbox.push_back(std::move(text));
        // Beast allows one write at a time. With more than one text queued, a write is already
        // under way and OnWritten takes the next.
        if (open && outbox.size() == 1) WriteNext();
    }

    std::vector<Event> Poll() override {
        context.poll();
        return std::exchange(events, {});
    }

private:
    static constexpr bool IsSecure = std::is_same_v<Stream, SecureStream>;

    Stream MakeStream() {
        if constexpr (IsSecure) {
            // The stream keeps a reference to this context, so it must exist first. As the
            // stream's initializer calls this method, tls and context must stay declared above
            // stream.
            tls.emplace(asio::ssl::context::tls_client);
            tls->set_default_verify_paths();
            tls->set_verify_mode(asio::ssl::verify_peer);
            return Stream(context, *tls);
        } else {
            return Stream(context);
        }
    }

    Tcp::socket& Socket() { return beast::get_lowest_layer(stream); }

    // A completion handler that takes the next step, unless the last one failed.
    auto Then(void (Connection::*step)()) {
        // The extra arguments, such as an endpoint or a byte count, are dropped so that one
        // handler fits each operation.
        return [this, step](beast::error_code error, const auto&...) { error ? End(error) : (this->*step)(); };
    }

    void Secure() {
        beast::error_code ignored;
        Socket().set_option(Tcp::no_delay(true), ignored);
        if constexpr (IsSecure) {
            std::string host = BareHost(server.Host);
            auto& layer = stream.next_layer();
            // Names the host to a server that holds several certificates. The callback below then
            // checks that the certificate is for this host; both must be set before the handshake.
            SSL_set_tlsext_host_name(layer.native_handle(), host.data());
            layer.set_verify_callback(asio::ssl::host_name_verification(host));
            layer.async_handshake(asio::ssl::stream_base::client, Then(&Connection::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        stream.async_handshake(server.Host + ":" + std::to_string(server.Port), target, Then(&Connection::OnOpened));
    }

    void OnOpened() {
        open = true;
        ReadNext();
        if (!outbox.empty()) WriteNext();
    }

    // One read is always pending while the connection stands, which also lets Beast answer pings
    // and notice a close.
    void ReadNext() { stream.async_read(inbox, Then(&Connection::OnRead)); }

    void OnRead() {
        events.push_back({Event::Kind::Message, beast::buffers_to_string(inbox.data())});
        // Otherwise the next message would be appended to this one.
        inbox.clear();
        ReadNext();
    }

    void WriteNext() { stream.async_write(asio::buffer(outbox.front()), Then(&Connection::OnWritten)); }

    void OnWritten() {
        // The text had to stay in the queue until now, because the write refers to its bytes
        // without copying them.
        outbox.pop_front();
        if (open && !outbox.empty()) WriteNext();
    }

    void End(beast::error_code error) {
        open = false;
        // A break can fail both the pending read and the write, but only the first failure is
        // reported.
        if (!std::exchange(ended, true)) events.push_back({Event::Kind::Closed, error.message()});
    }

    Url server;
    std::string target;
    std::optional<asio::ssl::context> tls;
    beast::flat_buffer inbox;
    std::deque<std::string> outbox;
    std::vector<Event> events;
    asio::io_context context{1};
    Tcp::resolver resolver{context};
    Stream stream = MakeStream();
    bool open = false;
    bool ended = false;
};

std::unique_ptr<WebSocket> ConnectSecurely(const Url& server, std::string target);

}  // namespace engine::web_socket
