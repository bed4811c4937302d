// A developer's tool that puts load on a test meta server: a few simulated clients, each sending the same five
// requests at a steady pace. It writes to the console and never touches the user model.
#pragma once

#include <string>
#include <utility>

#include "common/prelude.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class MetaClient;

class LoadTester final : public TaskOwner {
public:
    static constexpr int ClientsCount = 3;
    static constexpr int RequestsPerClient = 30;
    static constexpr int ClientWorkTime = 30000;

    explicit LoadTester(std::string hostAndPort) : hostAndPort(std::move(hostAndPort)) {}

    // True when every request succeeded.
    Task<bool> Run();

private:
    Task<bool> ClientLoad(int requestsCount, int milliseconds);
    Task<bool> SendFivePack(const MetaClient* client);

    std::string hostAndPort;
    int errorsCounter = 0;
};

}  // namespace Tavrin::Ostra::Client
