// A loopback HTTP server that answers with the bytes it is given and keeps the bytes it was sent.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class CannedHttpServer {
public:
    CannedHttpServer();
    ~CannedHttpServer();

    const std::string& Address() const { return address; }

    // Each request takes the next answer; without one it is left waiting.
    void Answer(int status, const std::string& body);
    void AnswerRaw(std::string bytes);

    std::vector<std::string> Requests() const;

private:
    void Serve();

    int listener;
    std::string address;
    mutable std::mutex mutex;
    std::deque<std::string> answers;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace engine
