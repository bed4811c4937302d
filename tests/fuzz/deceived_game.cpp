/*
 * Runs the client against a real local server with an impostor in front of it. The constructor
 * puts the impostor's address into the server's announcement, so the client's meta requests arrive
 * at Answer, which gives a replaced reply, a remembered one or the real server's. Push frames take
 * another way: Push leaves them in `waitingFrames` and sends "speak", and OnText answers that with
 * the frames and then an echo. The replies, counts and frames are shared with the impostor's
 * callbacks, so they are touched only under `mutex`. Replies meant for loading must be set before
 * Start.
 */
#include "tests/fuzz/deceived_game.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "client/core/ui_framework/ui_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/persistent_connection_system.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "tests/fuzz/server_script.h"

namespace Tavrin::Ostra::Fuzz {

using LocalServer::TextSocket;

DeceivedGame::DeceivedGame() {
    // Bad input is supposed to fill the log. It is of use only when one input is looked into.
    SetLogHandlers({.Message = [](LogType, std::string_view message) {
        if (std::getenv("OSTRA_FUZZ_LOG")) fmt::print(stderr, "{}\n", message);
    }});
    LocalServer::MetaService& meta = server.Running().Meta();
    // The real server has to know the cast, because VeteransFile logs in as its first player.
    RegisterCast(meta);
    meta.Announce([this](LocalServer::Announcement& announced) {
        // The port is read when an announcement is made, not here: the impostor is constructed
        // with port 0 and starts only below.
        announced.MetaAddress = fmt::format("http://127.0.0.1:{}", impostor.Port());
    });
    impostor.Start(std::bind_front(&DeceivedGame::Answer, this), *this);
}

DeceivedGame::~DeceivedGame() {
    // The members are destroyed after this body, so the client quits while the impostor and the
    // replies still exist.
    Quit();
}

std::string DeceivedGame::VeteransFile() {
    return fmt::format(R"({{"ints":{{"InLobbyFirstTime":1,"meta_tutorial_step_0":1}},"texts":{{"{}":"{}"}}}})",
                       MetaModel::CredentialsPathMeta, Cast.front());
}

void DeceivedGame::Replace(const std::string& path, std::string reply) {
    const std::scoped_lock lock(mutex);
    replies[path] = std::move(reply);
    served[path] = 0;
}

void DeceivedGame::Forget(const std::string& path) {
    const std::scoped_lock lock(mutex);
    replies.erase(path);
}

int DeceivedGame::Served(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return served[path];
}

// Forgets what was remembered before, even for paths that are in both sets.
void DeceivedGame::RememberReplies(std::set<std::string> paths) {
    const std::scoped_lock lock(mutex);
    remembered = std::move(paths);
    memory.clear();
}

bool DeceivedGame::Start(std::string_view storedFile) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Launch.
    std::ofstream(dataFolder.Path / "store.json", std::ios::binary) << storedFile;
    Launch();
    // Loading fills the pools of list rows, one row a frame.
    return StepUntil([this] { return IsInLobby() && !IsOpen(UIWindowId::LoadingWindow); }, 6s);
}

void DeceivedGame::Push(std::vector<std::string> frames) {
    auto& channel = System<PersistentConnectionSystem>();
    if (!StepUntil([&] { return channel.IsOpen(); }, 2s)) return;
    {
        const std::scoped_lock lock(mutex);
        waitingFrames = std::move(frames);
    }
    bool handled = false;
    const Subscription listening = channel.Listen("speak", [&](const std::string&) { handled = true; });
    // The frames must be waiting before this goes out. The echo follows them on the same socket,
    // so once it is handled, they have been too.
    channel.Send("speak", {});
    for (; !handled && channel.IsOpen(); std::this_thread::yield()) Step();
}

void DeceivedGame::Wander(std::string_view input, int presses, Duration pause, const std::function<bool()>& done) {
    std::minstd_rand dice(std::hash<std::string_view>()(input));
    for (; presses > 0; --presses) {
        StepFor(pause);
        if (done()) return;
        const UIWindowBase* const top = UISystem::Instance().GetTopMostWindow();
        auto buttons = top ? top->GetNode().GetAllInChildren<ui::Button>() : std::vector<ui::Button*>();
        std::erase_if(buttons, [](const ui::Button* button) { return !button->IsShown(); });
        // The main window is left by Back only when it shows no button. Elsewhere Back comes about
        // one time in four, or whenever there is nothing to tap.
        if (buttons.empty() || (TopWindow() != UIWindowId::MainWindow && dice() % 4 == 0)) {
            finger.Back();
        } else {
            Guarded([&] { finger.Tap(*buttons[dice() % buttons.size()]); });
        }
    }
}

LocalServer::HttpReply DeceivedGame::Answer(const LocalServer::HttpRequest& request) {
    const std::scoped_lock lock(mutex);
    if (const auto replaced = replies.find(request.Path); replaced != replies.end()) {
        ++served[request.Path];
        return {.Body = replaced->second};
    }
    if (!remembered.contains(request.Path)) return server.Running().Meta().Answer(request);
    const auto known = memory.find(request.Path);
    if (known != memory.end()) return known->second;
    LocalServer::HttpReply reply = server.Running().Meta().Answer(request);
    // Only a success is kept, so after a failure the next request asks the real server again.
    if (reply.Status == 200) memory[request.Path] = reply;
    return reply;
}

void DeceivedGame::OnOpen(TextSocket& socket) {
    // OnTick sends no pings, so the interval is made long enough that the client does not miss
    // them.
    socket.Send("0" + SocketIOHandshake{.SessionId = "session", .PingInterval = 1h}.ToJson());
}

void DeceivedGame::OnText(TextSocket& socket, const std::string& text) {
    if (text.starts_with("40")) return socket.Send("40{}");
    if (!text.starts_with(R"(42["speak")")) return;
    const std::scoped_lock lock(mutex);
    for (std::string& frame : std::exchange(waitingFrames, {})) socket.Send(std::move(frame));
    socket.Send(text);
}

}  // namespace Tavrin::Ostra::Fuzz
