/*
 * Runs the bench's server in a child process and drives it over lines of text. ServerHost starts
 * the child, sends the secret as the first line and reads the port back; after that each command
 * is one line, a word and a number. Commands that change the account are answered with "stored",
 * while clock lines get no answer. RunServerHost is the child's end of the same talk, so a change
 * to the words or their order must be made at both ends.
 */
#include "tests/tools/bench/server_host.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/reactive/loop.h"
#include "local_server/meta/call.h"
#include "local_server/server.h"
#include "tests/support/engine/temporary_folder.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {

using namespace std::chrono_literals;

ServerHost::ServerHost(TestServer& replaced) : replaced(replaced) {
    replaced.Stop();
    child.emplace(std::vector<std::string>{"bench", "server"});
    child->Write(replaced.OutsideSecret());
    port = static_cast<std::uint16_t>(std::stoi(AwaitLine()));
    // The calendar moves with the game's frames; the other process learns of each move before the next frame.
    clockFollowing = engine::EveryFrame().Subscribe([this] {
        const std::int64_t now = this->replaced.Clock.Now();
        // Only a changed time is sent: with 100 sent before and 100 now nothing is written, with
        // 101 now the child gets "clock 101".
        if (std::exchange(clockSent, now) != now) child->Write("clock " + std::to_string(now));
    });
}

ServerHost::~ServerHost() {
    // Following stops first, so that no frame writes to a child already dismissed.
    clockFollowing.Dispose();
    child->Dismiss();
}

void ServerHost::SetLevel(int level) {
    child->Write("level " + std::to_string(level));
    engine::Expect(AwaitLine() == "stored", "The server did not store the level.");
}

void ServerHost::SetMoney(int silver, int gold) {
    for (const auto& [word, amount] : {std::pair("silver", silver), std::pair("gold", gold)}) {
        // Silver is confirmed before gold is sent, because AwaitLine returns the first line it
        // reads and drops others that came with it.
        child->Write(fmt::format("{} {}", word, amount));
        engine::Expect(AwaitLine() == "stored", "The server did not store the money.");
    }
}

void ServerHost::BringNextLevelWithinReach() {
    // The 1 is not used, but the child parses a number from every line before it looks at the
    // word.
    child->Write("reach 1");
    engine::Expect(AwaitLine() == "stored", "The server did not store the experience.");
}

std::string ServerHost::AwaitLine() {
    const auto end = std::chrono::steady_clock::now() + 30s;
    for (std::vector<std::string> lines; std::chrono::steady_clock::now() < end; lines = child->Read()) {
        if (!lines.empty()) return lines.front();
        std::this_thread::sleep_for(1ms);
    }
    engine::Fail("The bench's server does not answer.");
}

int RunServerHost() {
    LineChannel channel(STDIN_FILENO);
    std::vector<std::string> lines;
    while (lines.empty() && !channel.IsClosed()) {
        lines = channel.Read();
        std::this_thread::sleep_for(1ms);
    }
    if (lines.empty()) return 1;
    // Declared before the server, so it is destroyed after it and the database's folder outlasts
    // its user.
    const engine::TemporaryFolder folder;
    LocalServer::ServerClock clock;
    clock.Set(TestServer::StartTime);
    LocalServer::Server server(RealCatalog(), clock,
                               {.Database = folder.Path / "accounts.db", .OutsideSecret = lines.front()});
    channel.Write(std::to_string(server.Port()));
    // Commands that arrived together with the secret are kept and served in the first round.
    for (lines.erase(lines.begin()); !channel.IsClosed(); lines = channel.Read()) {
        for (const std::string& line : lines) {
            const auto space = line.find(' ');
            const std::string word = line.substr(0, space);
            const std::int64_t value = std::stoll(line.substr(space + 1));
            if (word == "clock") clock.Set(value);
            if (word == "level") {
                server.Meta().Transact([&](const LocalServer::Call& call) {
                    call.Accounts.Newest()->model.level = static_cast<int>(value);
                });
                channel.Write("stored");
            }
            if (word == "silver" || word == "gold") {
                server.Meta().Transact([&](const LocalServer::Call& call) {
                    call.Accounts.Newest()->model.money[word == "gold" ? MoneyType::Gold : MoneyType::Silver] =
                        static_cast<int>(value);
                });
                channel.Write("stored");
            }
            if (word == "reach") {
                server.Meta().Transact([&](const LocalServer::Call& call) {
                    auto& model = call.Accounts.Newest()->model;
                    const auto& levels = call.Content.Get<LevelContentDataCollection>().SortedItems();
                    // At level 4 the entry at index 5 counts: if its exp is 1200, experience
                    // becomes 1199, or stays if already higher. At the last level nothing changes,
                    // yet the answer still comes.
                    const auto next = static_cast<std::size_t>(model.level + 1);
                    if (next < levels.size()) model.experience = std::max(model.experience, levels[next]->exp - 1);
                });
                channel.Write("stored");
            }
        }
        std::this_thread::sleep_for(1ms);
    }
    return 0;
}

}  // namespace Tavrin::Ostra::Client
