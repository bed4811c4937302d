// The other client of the online journeys. Its input is a socket, over which it takes commands and sends reports.
#include <unistd.h>

#include "client/core/state_machine/game_constants.h"
#include "engine/data/json.h"
#include "engine/device/key_value_store.h"
#include "tests/support/online_player.h"

namespace Tavrin::Ostra::Client {
namespace {

class Guest final : public GameTest {
public:
    void Play(int masterPort) {
        server.Stop();
        WritePrivateFile(dataFolder.Path / "settings.json", ToJson(GameConstants{.MasterPort = masterPort}));
        StartInLobby();

        OnlinePlayer player(*this);
        for (LineChannel channel(STDIN_FILENO); !channel.IsClosed(); Step(3)) {
            for (const std::string& command : channel.Read()) player.Do(command);
            channel.Write(ToJson(player.Report()));
        }
    }

private:
    void TestBody() override {}
};

}  // namespace
}  // namespace Tavrin::Ostra::Client

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: second_player MASTER_PORT   (started by the online journeys)\n");
        return 2;
    }
    Tavrin::Ostra::Client::Guest().Play(std::stoi(argv[1]));
}
