/*
 * Drives libcurl's multi interface from the engine's loop. Post wraps a request in a Transfer,
 * which owns what libcurl needs for it and joins the shared multi handle. Poll moves the transfers
 * on, gathers those that ended or were aborted, and completes their tasks; WaitForSockets lets the
 * loop sleep until a socket is ready or a timer is due. The map is keyed by easy handle, which is
 * how a libcurl message finds its Transfer.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <sys/select.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/net/url.h"

namespace engine {

namespace {

constexpr std::size_t MaxBodyBytes = 64 << 20;

long ToMilliseconds(Duration duration) {
    return static_cast<long>(Millis(duration).count());
}

// Returning less than count makes libcurl end the transfer with a write error. The check precedes
// the append, so the body never passes the limit: with 10 bytes of room left, a chunk of 10 fits
// and one of 11 ends the transfer.
std::size_t AppendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

// Why no reply came, in the words of a user who can act on it.
std::string Cause(CURL* easy, CURLcode code, const HttpRequest& request) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            return "no such host";
        case CURLE_COULDNT_CONNECT: {
            long error = 0;
            curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &error);
            if (error == ECONNREFUSED) return "the connection was refused";
            return error == 0 ? "no connection"
                              : fmt::format("no connection: {}", std::strerror(static_cast<int>(error)));
        }
        case CURLE_OPERATION_TIMEDOUT: {
            curl_off_t connected = 0;
            curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
            // The connect time stays zero until a connection is made, which selects the limit to
            // name: with the default limits, "no connection within 10 s" or "no whole reply within
            // 20 s".
            const bool toConnect = connected == 0;
            return fmt::format(
                "timed out: no {} within {:g} s", toConnect ? "connection" : "whole reply",
                std::chrono::duration<double>(toConnect ? request.ConnectTimeout : request.Timeout).count());
        }
        case CURLE_ABORTED_BY_CALLBACK:
            return "aborted";
        default:
            return curl_easy_strerror(code);
    }
}

}  // namespace

// One request in flight. libcurl keeps raw pointers to the body, headers and payload held here, so
// a Transfer is neither copied nor moved and lives behind a unique_ptr.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request) : multi(multi), request(std::move(request)) {
        Expect(easy != nullptr, "Unable to start an HTTP request.");
        for (const auto& [name, value] : this->request.Headers) AddHeader(name + ": " + value);
        // A header name with no value removes the header libcurl may add by itself, so a larger
        // body is sent without waiting for the server's "100 Continue".
        AddHeader("Expect:");
        Configure();
        // Comes last: if a step above throws, the destructor does not run, and the multi handle
        // must not be left holding this request.
        curl_multi_add_handle(multi, Id());
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(multi, Id()); }

    CURL* Id() const { return easy.get(); }
    bool IsAborted() const { return request.Abort.stop_requested(); }
    Task<HttpResponse> GetTask() const { return completion.GetTask(); }

    void Complete(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(Id(), CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK) {
            completion.SetResult({HttpResponse::Outcome::Finished, static_cast<int>(status), std::move(body), ""});
            return;
        }
        // A status shows that a server had begun to answer. A reply cut off after its 200 line is
        // Unfinished, while a refused connection, with status 0, is Failed.
        const bool unfinished = status != 0 || code == CURLE_OPERATION_TIMEDOUT || code == CURLE_ABORTED_BY_CALLBACK;
        completion.SetResult({unfinished ? HttpResponse::Outcome::Unfinished : HttpResponse::Outcome::Failed, 0, "",
                              fmt::format("{}: {}", request.Address, Cause(Id(), code, request))});
    }

private:
    void AddHeader(const std::string& line) {
        Expect(line.find_first_of("\r\n") == std::string::npos, "An HTTP header holds a line break.");
        // Appending to a list returns the same head, so ownership is released first; resetting to
        // a pointer still held would free the list in use.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    void Configure() {
        // Without a body an empty one is posted. libcurl does not copy the payload, so it must
        // view the request member and not a temporary.
        const std::string_view payload = request.Body ? std::string_view(*request.Body) : "";
        curl_easy_setopt(Id(), CURLOPT_URL, request.Address.c_str());
        curl_easy_setopt(Id(), CURLOPT_PROTOCOLS_STR, "http,https");
        // An empty proxy also makes libcurl ignore the proxy environment variables.
        curl_easy_setopt(Id(), CURLOPT_PROXY, "");
        curl_easy_setopt(Id(), CURLOPT_NOSIGNAL, 1L);
        // On a kept connection that dies before answering, libcurl sends the request again: a purchase made twice.
        curl_easy_setopt(Id(), CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(Id(), CURLOPT_TIMEOUT_MS, ToMilliseconds(request.Timeout));
        curl_easy_setopt(Id(), CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(request.ConnectTimeout));
        curl_easy_setopt(Id(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(Id(), CURLOPT_POSTFIELDSIZE, static_cast<long>(payload.size()));
        curl_easy_setopt(Id(), CURLOPT_POSTFIELDS, payload.data());
        curl_easy_setopt(Id(), CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(Id(), CURLOPT_WRITEDATA, &body);
    }

    CURLM* multi;
    HttpRequest request;
    std::string body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // Declared after the body and headers, so that it is cleaned up before the data it points to.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    PendingWork work = Loop::BeginWork();
    CompletionSource<HttpResponse> completion;
};

HttpClient::HttpClient()
    : multi(curl_multi_init(), [](void* handle) { curl_multi_cleanup(handle); }),
      polling(EveryFrame(Phase::Network).Subscribe([this] { Poll(); })),
      waiting(Loop::Current().WaitForSocketsWith([this](Duration most) { return WaitForSockets(most); })) {}

// Defined here because deleting a Transfer needs its full type. Members go in reverse order, so
// the transfers leave the multi handle before it is cleaned up.
HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Post(HttpRequest request) {
    Url::Parse(request.Address);
    auto transfer = std::make_unique<Transfer>(multi.get(), std::move(request));
    Task<HttpResponse> task = transfer->GetTask();
    CURL* const id = transfer->Id();
    transfers.emplace(id, std::move(transfer));
    return task;
}

void HttpClient::Poll() {
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);

    // Waiters go on inside Complete and may post again, so the ended transfers are taken out first.
    std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> ended;
    // Taking a transfer leaves a null entry in the map. It is kept alive in ended, since removing
    // its handle inside this loop would invalidate the message.
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        ended.emplace_back(std::move(transfers.at(message->easy_handle)), message->data.result);
    }
    for (auto& [id, transfer] : transfers) {
        // Null entries were taken above, so a request that ended in this same Poll keeps its real
        // result even when it was also aborted.
        if (transfer && transfer->IsAborted()) ended.emplace_back(std::move(transfer), CURLE_ABORTED_BY_CALLBACK);
    }
    std::erase_if(transfers, [](const auto& entry) { return entry.second == nullptr; });
    for (const auto& [transfer, code] : ended) transfer->Complete(code);
}

// A request goes through several steps (connect, send, read the reply), each taken by the next Poll: waiting on its
// socket rather than for a fixed time lets each step follow the one before as soon as it can.
bool HttpClient::WaitForSockets(Duration most) {
    if (transfers.empty()) return false;
    long due = -1;
    curl_multi_timeout(multi.get(), &due);
    // Zero means libcurl wants to act at once, so there is no wait; -1 means it has set no timer.
    if (due == 0) return true;
    fd_set reading;
    fd_set writing;
    fd_set failing;
    FD_ZERO(&reading);
    FD_ZERO(&writing);
    FD_ZERO(&failing);
    int highest = -1;
    // The highest descriptor is -1 when libcurl has no socket to show, and an fd_set holds only
    // descriptors below FD_SETSIZE.
    if (curl_multi_fdset(multi.get(), &reading, &writing, &failing, &highest) != CURLM_OK || highest < 0 ||
        highest >= FD_SETSIZE) {
        return false;
    }
    auto wait = std::chrono::duration_cast<std::chrono::microseconds>(most);
    // The shorter limit wins: with most at 16 ms and a timer due in 5 ms, the wait is 5 ms at the
    // longest.
    if (due > 0) wait = std::min<std::chrono::microseconds>(wait, std::chrono::milliseconds(due));
    timeval limit{.tv_sec = static_cast<time_t>(wait.count() / 1000000),
                  .tv_usec = static_cast<suseconds_t>(wait.count() % 1000000)};
    // The result is not needed: whether a socket is ready or the time is up, the next Poll asks
    // libcurl itself.
    select(highest + 1, &reading, &writing, &failing, &limit);
    return true;
}

}  // namespace engine
