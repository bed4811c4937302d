/*
 * Listens on a loopback port and serves one connection at a time on its own thread. Answer and
 * AnswerRaw queue bytes from the test's thread, Serve records each request and sends the front of
 * the queue, and Requests returns a copy of the record. One mutex guards both lists.
 */
#include "tests/support/engine/canned_http_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "engine/base/fault.h"

namespace engine {

namespace {

// Whole means the head, its blank line and as many bytes as Content-Length names: with the head
// ending at 60 and a length of 5, that is 69 bytes. Without the header the head is enough.
bool IsWhole(const std::string& request) {
    constexpr std::string_view LengthHeader = "Content-Length: ";
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const std::size_t length = request.find(LengthHeader);
    return length == std::string::npos ||
           request.size() >= headEnd + 4 + std::stoul(request.substr(length + LengthHeader.size()));
}

std::string ReadRequest(int connection) {
    std::string request;
    std::array<char, 4096> chunk{};
    while (!IsWhole(request)) {
        const ssize_t count = read(connection, chunk.data(), chunk.size());
        // The client has closed or the read has failed; what came so far is still recorded.
        if (count <= 0) break;
        request.append(chunk.data(), count);
    }
    return request;
}

}  // namespace

CannedHttpServer::CannedHttpServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const generic = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    // The port is left 0, so the system picks a free one, and getsockname writes it into `local`
    // for the address below.
    Expect(bind(listener, generic, size) == 0 && listen(listener, SOMAXCONN) == 0 &&
               getsockname(listener, generic, &size) == 0,
           "Unable to listen.");
    address = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    // Started last, since Serve uses the listener at once.
    thread = std::thread([this] { Serve(); });
}

CannedHttpServer::~CannedHttpServer() {
    // The shutdown makes the blocked accept fail, which ends Serve's loop. The listener is closed
    // only after the join, while no thread uses it any more.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void CannedHttpServer::Answer(int status, const std::string& body) {
    AnswerRaw(fmt::format("HTTP/1.1 {} Canned\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
}

void CannedHttpServer::AnswerRaw(std::string bytes) {
    const std::scoped_lock lock(mutex);
    answers.push_back(std::move(bytes));
}

std::vector<std::string> CannedHttpServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void CannedHttpServer::Serve() {
    std::vector<int> waiting;
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        std::string request = ReadRequest(connection);
        // Locked only once the request is read, so a slow client doesn't hold up Answer or
        // Requests.
        const std::scoped_lock lock(mutex);
        requests.push_back(std::move(request));
        if (answers.empty()) {
            // Left open without a reply until the server stops. An answer queued later goes to the
            // next request, not to this one.
            waiting.push_back(connection);
            continue;
        }
        send(connection, answers.front().data(), answers.front().size(), MSG_NOSIGNAL);
        answers.pop_front();
        close(connection);
    }
    for (const int connection : waiting) close(connection);
}

}  // namespace engine
