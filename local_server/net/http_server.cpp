/*
 * Accepts TCP connections and serves HTTP on them, until an upgrade hands a socket over to a
 * WebSocket session. Each accepted connection holds a `Ticket`, which passes on with the socket;
 * when its last copy goes, the acceptor's counts go down. Sessions are kept alive by their pending
 * operations, so closing the socket is what ends them. When places run short, the acceptor ends a
 * connection through its `Shed`, and a session asks for a player's place through `Keep`. After
 * `Start`, one thread runs the handlers, the listener's calls and the counting, so a slow handler
 * holds up the rest.
 */
#include "local_server/net/http_server.h"

#include <fmt/format.h>

// Boost 1.74 uses std::exchange without including it.
#include <utility>

#include <sys/resource.h>

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "common/meta_records/meta_api.h"
#include "engine/net/listen_failure.h"
#include "local_server/log/refusal_log.h"
#include "local_server/log/server_log.h"
#include "local_server/net/channel_admission.h"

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
// After a failed accept, such as one for want of descriptors: an accept tried again at once fails again at once.
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

// What the process keeps open besides the connections: the accounts' files, the rooms' port, the library's own.
constexpr int ReservedDescriptors = 64;

using SteadyClock = std::chrono::steady_clock;

// What one address holds.
struct Tally {
    // Goes down when the session has ended, not when its socket is closed, so a connection just
    // shed still counts for a moment.
    int Open = 0;
    int Kept = 0;
};

// Held by a connection for as long as it is open: it is counted by the acceptor, which may shed it to make room.
struct Place {
    // For the client: to send a request, or to take in a reply. Not while the server itself holds a reply back.
    void Wait() { WaitingSince = SteadyClock::now(), Waiting = true; }
    // From here until the next `Wait` the connection can't be shed.
    void Hold() { Waiting = false; }
    bool MayBeShed() const { return Waiting && !Kept && Shed; }

    asio::ip::address Address;
    Tally* Held = nullptr;  // By its address.
    SteadyClock::time_point WaitingSince = SteadyClock::now();
    // Until then, a new push channel is left to log in while others of its address can give way.
    SteadyClock::time_point Spared{};
    SteadyClock::time_point KeptSince{};
    bool Waiting = true;
    bool Kept = false;  // A known player's push channel.
    // Closes the connection; its owner then ends as it would on any failure.
    std::function<void()> Shed;
    // Asks the acceptor to keep it as a player's; false when it keeps as many as it may.
    std::function<bool(const PlayerStanding&)> Keep;
    // Given out by counting up and never used twice, so a decision made over plain records can be
    // traced back to its place.
    std::uint64_t Id = 0;
    PlayerStanding Player;  // Once kept.
};
using Ticket = std::shared_ptr<Place>;

// Each pending operation holds the session through `self`, and it is destroyed when the last of
// them ends. The listener is given a plain reference, which it may use from `OnOpen` until
// `OnClose` and no longer.
class WebSocketSession final : public TextSocket, public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(tcp::socket socket, TextSocketListener& listener, Ticket ticket, const HttpLimits& limits)
        : stream(std::move(socket)), listener(listener), ticket(std::move(ticket)), loginTime(limits.LoginTime) {
        stream.read_message_max(MaxFrameBytes);
        // Only the handshake has a time limit here. An open channel may stay silent for any length
        // of time, and no pings are sent.
        stream.set_option({.handshake_timeout = limits.RequestTime,
                           .idle_timeout = beast::websocket::stream_base::none(),
                           .keep_alive_pings = false});
    }

    void Accept(const Request& upgrade) {
        // Replaces the callback of the HTTP session, which has given its socket away. The pointer
        // is weak because the session owns the ticket: a shared one would make a cycle, and the
        // place would never be given back.
        ticket->Shed = [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->Drop();
        };
        ticket->Wait();
        ticket->Spared = SteadyClock::now() + loginTime;
        stream.async_accept(upgrade, [this, self = shared_from_this()](error_code error) {
            // A failed handshake ends the session without a word to the listener, which has not
            // seen `OnOpen` either.
            if (error) return;
            listener.OnOpen(*this);
            Read();
        });
    }

    void Send(std::string text) override {
        if (closing) return;
        // The front frame stays in the queue while it is being written. A deque leaves its
        // elements where they are on `push_back`, so the buffer under the write stays valid.
        outbox.push_back(std::move(text));
        // A size of 1 means that no write was under way. Otherwise the end of the current write
        // starts the next: a stream allows only one at a time.
        if (outbox.size() == 1) Write();
        // A client that doesn't read lets the queue grow: the frame that makes it 1025 long,
        // counting the one being written, closes the connection.
        if (outbox.size() > MaxQueuedFrames) Drop();
    }

    // Frames already queued still go out, and the write that empties the queue then drops the
    // connection. With an empty queue no write would come to do that, so it is dropped here.
    void Close() override {
        closing = true;
        if (outbox.empty()) Drop();
    }

    bool Admit(const PlayerStanding& player) override { return ticket->Keep && ticket->Keep(player); }

private:
    void Read() {
        stream.async_read(buffer, [this, self = shared_from_this()](error_code error, std::size_t size) {
            // The only place that reports a close, and no read follows it, so the listener hears
            // of it once.
            if (error) return listener.OnClose(*this);
            // While closing, input is still read but thrown away: the pending read is what notices
            // the end.
            if (!closing) listener.OnText(*this, beast::buffers_to_string(buffer.data()));
            // Without this, the next message would be appended to this one.
            buffer.consume(size);
            Read();
        });
    }

    void Write() {
        stream.async_write(asio::buffer(outbox.front()),
                           [this, self = shared_from_this()](error_code error, std::size_t) {
                               // The frame was kept until now for the write to read from. It must
                               // go before the checks below, which ask whether anything is left.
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
    const Ticket ticket;
    const std::chrono::milliseconds loginTime;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    bool closing = false;
};

// Serves one request after another on a connection: `Read`, `Serve`, a delay if the reply asks for
// one, `Write`, then `Read` again or `Drain`. One operation on the socket is pending at a time,
// and the deadline runs beside it except during the delay.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, const HttpServer::RequestHandler& handler, TextSocketListener& listener,
                Ticket ticket, const HttpLimits& limits)
        : socket(std::move(socket)),
          delay(this->socket.get_executor()),
          deadline(this->socket.get_executor()),
          handler(handler),
          listener(listener),
          ticket(std::move(ticket)),
          limits(limits) {
        error_code ignored;
        // Taken now, while the socket is here and open; a client that has already gone leaves the
        // text empty.
        const auto peer = this->socket.remote_endpoint(ignored);
        from = ignored ? "" : peer.address().to_string();
    }

    void Read() {
        // Set here and not in the constructor, where no shared pointer owns the session yet and
        // `weak_from_this` would be empty. Later requests on the same connection find it set.
        if (!ticket->Shed) {
            ticket->Shed = [weak = weak_from_this()] {
                if (const auto self = weak.lock()) self->Shed();
            };
        }
        // A parser takes a single message, so each request gets a new one. The buffer stays, since
        // it may already hold the start of the next request.
        parser.emplace().body_limit(MaxBodyBytes);
        Arm();
        // The header alone first: read in one go with the body, this parser overlooks a length above its limit.
        http::async_read_header(
            socket, buffer, *parser, [this, self = shared_from_this()](error_code error, std::size_t) {
                if (error) {
                    deadline.cancel();
                    return Reject(error);
                }
                http::async_read(socket, buffer, *parser, [this, self](error_code bodyError, std::size_t) {
                    // The deadline was set once, before the header, so header and body share one
                    // `RequestTime`: sending a byte now and then doesn't extend it.
                    deadline.cancel();
                    bodyError ? Reject(bodyError) : Serve(parser->release());
                });
            });
    }

private:
    // A client that is silent, or too slow, for longer than the limit loses the connection.
    void Arm() {
        ticket->Wait();
        // Setting a new time cancels the wait before it, whose handler then comes with
        // `operation_aborted` and must leave the socket alone.
        deadline.expires_after(limits.RequestTime);
        deadline.async_wait([this, self = shared_from_this()](error_code error) {
            if (error == asio::error::operation_aborted) return;
            error_code ignored;
            socket.close(ignored);
        });
    }

    void Reject(error_code error) {
        // No one is left to answer: the client has ended the connection between requests, or the
        // deadline or `Shed` has closed the socket.
        if (error == http::error::end_of_stream || !socket.is_open()) return;
        const bool tooLarge = error == http::error::body_limit;
        // Not kept alive: after a request that could not be read to its end, there is no telling
        // where the next one starts.
        Write(tooLarge ? HttpReply{413, "The request is too large"} : HttpReply{400, "The request is malformed"},
              false);
    }

    void Serve(Request request) {
        // An upgrade to any other path is treated as a plain request, and being a GET it gets the
        // 405 below.
        if (beast::websocket::is_upgrade(request) && request.target().starts_with("/socket.io/")) {
            // The socket moves out and the ticket is shared, so the connection keeps its place and
            // its count. This session has nothing pending any more and ends when the handler
            // returns.
            return std::make_shared<WebSocketSession>(std::move(socket), listener, ticket, limits)->Accept(request);
        }
        if (request.method() != http::verb::post) return Write({405, "Only POST is served"}, false);

        // The target and the token are copied into strings, while the body is moved out. The
        // headers stay whole, as `keep_alive` still reads them below.
        HttpReply reply = handler({std::string(request.target()), std::string(request[Client::MetaTokenKey]),
                                   std::move(request.body()), from});
        // The delay is the server's own doing, so the client must not lose its place for it.
        // `Write` makes the connection wait for its client again, through `Arm`.
        ticket->Hold();
        delay.expires_after(reply.Delay);
        // Even a delay of zero goes through the timer, so replies take a single path. A reply that
        // is to be cut off never keeps the connection.
        delay.async_wait([this, self = shared_from_this(), reply = std::move(reply),
                          keepAlive = request.keep_alive()](error_code) { Write(reply, keepAlive && !reply.CutOff); });
    }

    void Write(const HttpReply& reply, bool keepAlive) {
        const std::string reason(http::obsolete_reason(http::int_to_status(reply.Status)));
        // A member and not a local, because the asynchronous write reads from it after this method
        // has returned.
        output = fmt::format(
            "HTTP/1.1 {} {}\r\nContent-Type: {}; charset=utf-8\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n",
            reply.Status, reason, reply.Status == 200 ? "application/json" : "text/plain", reply.Body.size(),
            keepAlive ? "keep-alive" : "close");
        // With `CutOff`, the header still states the full length: of a body of 100 bytes, 50 are
        // sent and the connection then ends, so the client sees a reply broken off halfway.
        output.append(reply.Body, 0, reply.CutOff ? reply.Body.size() / 2 : reply.Body.size());
        Arm();
        asio::async_write(socket, asio::buffer(output),
                          [this, self = shared_from_this(), keepAlive](error_code error, std::size_t) {
                              deadline.cancel();
                              if (error) return;
                              if (keepAlive) return Read();
                              // Tells the client that nothing more will come, while its own
                              // remaining input can still be received.
                              socket.shutdown(tcp::socket::shutdown_send, error);
                              Drain();
                          });
    }

    // Closing with unread input would reset the connection and lose the reply.
    void Drain() {
        Arm();
        // The bytes are never committed to the buffer, so the same space is used again and again.
        // This goes on until the client closes its side or is silent for a whole `RequestTime`.
        socket.async_read_some(buffer.prepare(4096), [this, self = shared_from_this()](error_code error, std::size_t) {
            deadline.cancel();
            if (!error) Drain();
        });
    }

    // The pending read or write then fails, and the session ends with the last of them.
    void Shed() {
        error_code ignored;
        socket.close(ignored);
        // Otherwise the pending wait would hold the session, and with it the ticket, until the
        // deadline ran out.
        deadline.cancel();
    }

    tcp::socket socket;
    asio::steady_timer delay;
    asio::steady_timer deadline;
    const HttpServer::RequestHandler& handler;
    TextSocketListener& listener;
    const Ticket ticket;
    // This and `handler` refer to the acceptor's own members, which must therefore outlive the
    // sessions.
    const HttpLimits& limits;
    std::string from;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::string output;
};

}  // namespace

// Owns the listening socket, the thread and the counts of who holds what. The counts have no lock:
// once the thread runs, only its handlers touch them, and the destructor joins it before any
// member goes.
class HttpServer::Acceptor {
public:
    // The socket is bound and listening once this returns, so a port that can't be had throws
    // here. The port is read back from the socket because 0 asks the system to pick one.
    Acceptor(std::uint16_t port, HttpLimits limits, const std::string& listenAddress)
        : limits(limits),
          socket(context, {asio::ip::make_address(listenAddress), port}),
          port(socket.local_endpoint().port()) {}

    ~Acceptor() {
        // Stopping makes `run` return after the handler in progress. Connections still open end
        // later, when the context is destroyed and drops their handlers.
        context.stop();
        if (thread.joinable()) thread.join();
    }

    std::uint16_t Port() const { return port; }
    std::pair<int, int> Capacity() const { return {capacity, keptCapacity}; }

    void Start(RequestHandler requestHandler, TextSocketListener& listener) {
        handler = std::move(requestHandler);
        // The accept and the tick are queued before the thread starts: a context with no work
        // would return from `run` at once and count as stopped.
        Accept(listener);
        Tick(listener);
        thread = std::thread([this] { Run(); });
    }

private:
    void Run() {
        while (!context.stopped()) {
            try {
                // An exception from a handler comes out here. It does not stop the context, so the
                // loop goes back in and the other connections carry on.
                context.run();
            } catch (const std::exception& error) {
                LogLine("Local server: {}", error.what());
            }
        }
    }

    void Accept(TextSocketListener& listener) {
        socket.async_accept([this, &listener](error_code error, tcp::socket connection) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                retry.expires_after(AcceptRetryDelay);
                return retry.async_wait([this, &listener](error_code waitError) {
                    if (!waitError) Accept(listener);
                });
            }
            // The next accept is queued before this connection is dealt with, so an exception
            // further down can't end the accepting.
            Accept(listener);
            Ticket ticket = Admit(connection);
            if (!ticket) return;
            // Small frames and replies then leave at once instead of being gathered. If it fails,
            // the client has most likely gone; the ticket goes out of scope and gives the place
            // back.
            connection.set_option(tcp::no_delay(true), error);
            if (!error)
                std::make_shared<HttpSession>(std::move(connection), handler, listener, std::move(ticket), limits)
                    ->Read();
        });
    }

    // Null when the address has all the connections it may have, or when every connection is busy or a known
    // player's; the connection is then closed.
    Ticket Admit(tcp::socket& connection) {
        error_code error;
        const asio::ip::address address = connection.remote_endpoint(error).address();
        if (error) {
            connection.close(error);
            return nullptr;
        }
        // Creates a tally of zeros for an address not seen before, which is why a refusal below
        // has to take an unused one out again.
        Tally& tally = tallies[address];
        if (tally.Open >= limits.ConnectionsPerAddress) {
            Refused("connection", address,
                    fmt::format("{} has {} connections open, as many as one address may; another is refused",
                                address.to_string(), tally.Open));
            connection.close(error);
            return nullptr;
        }
        if (std::ssize(places) >= capacity && !ShedOne(address)) {
            Refused("connection", address,
                    fmt::format("{} connections are open, none of them waiting for its client; one from {} is refused",
                                places.size(), address.to_string()));
            if (tally.Open == 0) tallies.erase(address);
            connection.close(error);
            return nullptr;
        }
        ++tally.Open;
        // Connections end on this thread alone, so the counts need no lock.
        Ticket ticket(new Place{.Address = address, .Held = &tally, .Id = ++placesMade}, [this](Place* place) {
            // The place may be missing already, having been shed, and erasing it again does
            // nothing. One that was let go by `Keep` is likewise no longer marked as kept, so it
            // isn't subtracted twice. The tally goes when its last connection does, and before
            // `delete`, since its key is read from the place.
            places.erase(place);
            if (place->Kept) Unkeep(*place);
            if (--place->Held->Open == 0) tallies.erase(place->Address);
            delete place;
        });
        // The function is stored in the very place it points to, so a plain pointer can't outlive
        // it; a ticket here would keep the place alive for good.
        ticket->Keep = [this, place = ticket.get()](const PlayerStanding& player) { return Keep(*place, player); };
        places.insert(ticket.get());
        return ticket;
    }

    // `ConnectionToShed` chooses.
    bool ShedOne(const asio::ip::address& newcomer) {
        const auto now = SteadyClock::now();
        std::vector<WaitingRecord> waiting;
        std::map<std::uint64_t, Place*> byId;
        for (Place* place : places) {
            // Leaves out those whose reply is being held back, the players' push channels, and any
            // that have no way to be closed yet.
            if (!place->MayBeShed()) continue;
            waiting.push_back(
                {place->Id, place->Held->Open, place->Held->Kept, now < place->Spared, now - place->WaitingSince});
            byId[place->Id] = place;
        }
        const std::optional<std::uint64_t> shed = ConnectionToShed(waiting);
        if (!shed) return false;
        Place* chosen = byId.at(*shed);
        Refused("shed connection", chosen->Address,
                fmt::format("{} connections are open; one of {}'s {}, silent for {} ms, gives way to one from {}",
                            places.size(), chosen->Address.to_string(), chosen->Held->Open,
                            std::chrono::duration_cast<std::chrono::milliseconds>(now - chosen->WaitingSince).count(),
                            newcomer.to_string()));
        // Its descriptor is free at once, although the session ends a little later.
        places.erase(chosen);
        // Taken out before the call, so that it can run only once.
        std::exchange(chosen->Shed, nullptr)();
        return true;
    }

    bool Keep(Place& place, const PlayerStanding& player) {
        // Asking again for a channel that is already kept changes no count.
        if (place.Kept) return true;
        const auto now = SteadyClock::now();
        std::vector<ChannelRecord> records;
        std::map<std::uint64_t, Place*> byId;
        for (Place* each : places) {
            // The newcomer isn't kept yet, so it is never among the records and can't be chosen to
            // give way to itself.
            if (!each->Kept) continue;
            records.push_back({each->Id, each->Address.to_string(), each->Player.Account, each->Player.HasFought,
                               now - each->KeptSince});
            byId[each->Id] = each;
        }
        const ChannelRecord newcomer{place.Id, place.Address.to_string(), player.Account, player.HasFought};
        const ChannelVerdict verdict = DecideChannel(records, newcomer, {limits.KeptPerAddress, keptCapacity});
        if (verdict.IsRefused()) {
            Refused("push channel", place.Address,
                    verdict.Applied == ChannelVerdict::Rule::AddressFull
                        ? fmt::format("{} keeps {} players' push channels, as many as one address may while places "
                                      "are short; another is refused",
                                      place.Address.to_string(), place.Held->Kept)
                        : fmt::format("{} players' push channels are open, as many as the server keeps, and none "
                                      "need give way; one from {} is refused",
                                      kept, place.Address.to_string()));
            return false;
        }
        if (verdict.GivesWay) {
            Place& yielding = *byId.at(*verdict.GivesWay);
            // Lowers the counts first, and the newcomer raises them again below, so a swap leaves
            // the total as it was. A player's own old channel stays among the places, no longer
            // kept, and until it closes it may be shed like any other.
            Unkeep(yielding);
            // The player's own old channel is told to go by the push service, once the new one has his account.
            if (verdict.Applied != ChannelVerdict::Rule::OwnOldChannel) {
                // The counts have just gone down, so the line adds one back to tell how things
                // stood: with 10 kept, `kept` is now 9 and 10 is written.
                Refused("push channel that gives way", yielding.Address,
                        fmt::format("{} players' push channels are open; one of {}'s {}, of an account {}, gives way "
                                    "to a player from {}",
                                    kept + 1, yielding.Address.to_string(), yielding.Held->Kept + 1,
                                    yielding.Player.HasFought ? "with a history" : "that has fought no battle",
                                    place.Address.to_string()));
                places.erase(&yielding);
                if (yielding.Shed) std::exchange(yielding.Shed, nullptr)();
            }
        }
        place.Kept = true;
        place.KeptSince = now;
        // A copy of the standing as it is now; later decisions about this channel go by it.
        place.Player = player;
        ++place.Held->Kept;
        ++kept;
        return true;
    }

    // Only for a place that is kept. Its mark, its address's count and the total must change
    // together, as they do at the end of `Keep`.
    void Unkeep(Place& place) {
        place.Kept = false;
        --place.Held->Kept;
        --kept;
    }

    static void Refused(std::string_view kind, const asio::ip::address& who, const std::string& line) {
        RefusalLog::Server().Refused(kind, who.to_string(), line);
    }

    // A limit that is set wins. Otherwise it follows the process's soft limit on descriptors: 1024
    // leaves 960 for connections. A limit of 64 would leave none, so 8 is the least.
    static int Capacity(const HttpLimits& limits) {
        if (limits.Connections > 0) return limits.Connections;
        rlimit descriptors{};
        getrlimit(RLIMIT_NOFILE, &descriptors);
        const auto most = static_cast<rlim_t>(std::numeric_limits<int>::max());
        // Brought down to the greatest `int` before the cast, since `rlim_t` can hold far more.
        const int allowed = descriptors.rlim_cur == RLIM_INFINITY
                                ? std::numeric_limits<int>::max()
                                : static_cast<int>(std::min(descriptors.rlim_cur, most));
        return std::max(allowed - ReservedDescriptors, 8);
    }

    void Tick(TextSocketListener& listener) {
        ticker.expires_after(TickInterval);
        ticker.async_wait([this, &listener](error_code) {
            // Set again before the listener is called, so an exception from `OnTick` costs that
            // one tick and not all that follow.
            Tick(listener);
            listener.OnTick();
            // So that a flood's count is said even when nothing is refused after it.
            RefusalLog::Server().FlushDue();
        });
    }

    // Before the context, whose end ends the connections that count on them.
    RequestHandler handler;
    // The order of these three matters, since members are initialised as declared: `capacity` is
    // worked out from `limits`, and `keptCapacity` from both. With 960 connections and no limit
    // set, 480 may be kept.
    const HttpLimits limits;
    const int capacity = Capacity(limits);
    const int keptCapacity = limits.Kept > 0 ? limits.Kept : std::max(capacity / 2, 1);
    std::set<Place*> places;
    std::map<asio::ip::address, Tally> tallies;  // Whose nodes stay where they are, for the places to point at.
    // The sum of `Kept` over the tallies, held apart so that it needn't be added up.
    int kept = 0;
    std::uint64_t placesMade = 0;
    asio::io_context context{1};
    asio::steady_timer ticker{context};
    asio::steady_timer retry{context};
    tcp::acceptor socket;
    std::uint16_t port;
    std::thread thread;
};

HttpServer::HttpServer(std::uint16_t port, HttpLimits limits, const std::string& listenAddress) {
    error_code notAnAddress;
    // Tried here first, without throwing, so that a bad address gets a message of its own. What
    // the acceptor throws below is then about opening or binding the socket.
    static_cast<void>(asio::ip::make_address(listenAddress, notAnAddress));
    if (notAnAddress) {
        throw std::runtime_error(
            fmt::format("Can't listen on {}:{} (TCP): that is not an IP address.", listenAddress, port));
    }
    try {
        acceptor = std::make_unique<Acceptor>(port, limits, listenAddress);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(engine::ListenFailure("TCP", listenAddress, port, error.code().value()));
    }
}

// Defaulted here, where `Acceptor` is a complete type, as destroying it requires.
HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
    return acceptor->Port();
}

std::pair<int, int> HttpServer::Capacity() const {
    return acceptor->Capacity();
}

// Separate from construction, so that the port and the capacity can be asked for before any client
// is served. Clients that connect in between wait in the system's queue.
void HttpServer::Start(RequestHandler handler, TextSocketListener& listener) {
    acceptor->Start(std::move(handler), listener);
}

}  // namespace Tavrin::Ostra::LocalServer
