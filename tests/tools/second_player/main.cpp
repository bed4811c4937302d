// The other client of the online journeys. Its input is a socket, over which it takes commands and sends reports.
#include <unistd.h>

#include "client/core/state_machine/game_constants.h"
#include "engine/data/json.h"
#include "engine/device/key_value_store.h"
#include "engine/scene/resources.h"
#include "tests/support/online_player.h"

namespace Tavrin::Ostra::Client {
namespace {

class Guest final : public GameTest {
public:
    // As at another machine: the secret of the stand-ins is what the player copied into the settings, if anything.
    void Play(int masterPort, const std::string& outsideSecret) {
        server.Stop();
        WritePrivateFile(dataFolder.Path / "settings.json",
                         ToJson(GameConstants{.MasterPort = masterPort, .OutsideReportSecret = outsideSecret}));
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
    if (argc != 2 && argc != 3) {
        fmt::print(stderr,
                   "usage: second_player MASTER_PORT [SECRET_FILE]   (started by the online journeys; the file holds "
                   "the secret that the store and video stand-ins sign with)\n");
        return 2;
    }
    const std::string secret = argc == 3 ? engine::ReadFile(argv[2]) : "";
    Tavrin::Ostra::Client::Guest().Play(std::stoi(argv[1]), secret);
}
