// The whole client, with a server between it and the real one that says whatever an input tells it to.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "local_server/net/http_server.h"
#include "tests/fuzz/target.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Fuzz {

class DeceivedGame final : public GameTest, LocalServer::TextSocketListener {
public:
    DeceivedGame();
    ~DeceivedGame() override;

    // The stored file of the cast's first player, who has been through the tutorial.
    static std::string VeteransFile();

    // From now on the endpoint answers with this.
    void Replace(const std::string& path, std::string reply);
    // And from now on the real server answers it again.
    void Forget(const std::string& path);
    // How often the client has been given what Replace last put there.
    int Served(const std::string& path);
    // The real server's first successful reply to each of these is given again from then on.
    void RememberReplies(std::set<std::string> paths);
    // False when the lobby is not reached.
    bool Start(std::string_view storedFile = VeteransFile());
    // Returns when the client has handled them, or has lost the channel over them.
    void Push(std::vector<std::string> frames);
    // Presses buttons of the topmost window, and back, in an order that the input decides, `pause` apart, until
    // `done`.
    void Wander(
        std::string_view input, int presses, Duration pause = 300ms,
        const std::function<bool()>& done = [] { return false; });
    bool IsInLobby() const { return State() == GameStateType::Meta; }

private:
    void TestBody() override {}
    LocalServer::HttpReply Answer(const LocalServer::HttpRequest& request);

    void OnOpen(LocalServer::TextSocket& socket) override;
    void OnText(LocalServer::TextSocket& socket, const std::string& text) override;
    void OnClose(LocalServer::TextSocket& /*socket*/) override {}
    void OnTick() override {}

    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::map<std::string, int> served;
    std::set<std::string> remembered;
    std::map<std::string, LocalServer::HttpReply> memory;
    std::vector<std::string> waitingFrames;
    LocalServer::HttpServer impostor{0};
};

}  // namespace Tavrin::Ostra::Fuzz
