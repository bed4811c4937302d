// The process's standard error, read as it is written while this lasts, and still passed on: a test waits for the
// line that a server says, that of a process it starts included.
#pragma once

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/fault.h"
#include "local_server/log/refusal_log.h"
#include "local_server/prelude.h"

namespace Tavrin::Ostra::LocalServer {

class LogWatch {
public:
    // The refusals counted so far are summed up before, so that each kind may be said line by line again.
    LogWatch() {
        RefusalLog::Server().Flush();
        std::fflush(stderr);
        int ends[2];
        Expect(pipe(ends) == 0, "No pipe.");
        source = ends[0];
        kept = dup(STDERR_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
        reader = std::thread([this] { Read(); });
    }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    // After any process that shares the standard error has ended.
    ~LogWatch() {
        std::fflush(stderr);
        dup2(kept, STDERR_FILENO);
        reader.join();
        close(kept);
        close(source);
    }

    // Whether the words were said, waiting until the deadline for them.
    bool Says(const std::string& words, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        std::unique_lock lock(mutex);
        return said.wait_for(lock, patience, [&] { return text.find(words) != std::string::npos; });
    }
    std::string Text() {
        const std::scoped_lock lock(mutex);
        return text;
    }

private:
    void Read() {
        char buffer[4096];
        for (ssize_t size = 0; (size = read(source, buffer, sizeof buffer)) > 0;) {
            [[maybe_unused]] const ssize_t passed = write(kept, buffer, static_cast<std::size_t>(size));
            const std::scoped_lock lock(mutex);
            text.append(buffer, static_cast<std::size_t>(size));
            said.notify_all();
        }
    }

    int source = -1;
    int kept = -1;
    std::mutex mutex;
    std::condition_variable said;
    std::string text;
    std::thread reader;
};

}  // namespace Tavrin::Ostra::LocalServer
