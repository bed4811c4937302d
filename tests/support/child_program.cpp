/*
 * Starts a program with one end of a socket pair as its standard input and trades lines with it
 * over the other. The constructor sets up the channel, the folders and the environment before the
 * spawn. After that the child ends in one of two ways: Dismiss closes the channel and waits, or
 * the destructor kills it.
 */
#include "tests/support/child_program.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "engine/base/fault.h"
#include "engine/scene/resources.h"

namespace Tavrin::Ostra::Client {

using engine::Expect;

LineChannel::~LineChannel() {
    close(socket);
}

void LineChannel::Write(const std::string& line) const {
    const std::string text = line + '\n';
    // Without MSG_NOSIGNAL, writing to a program that has died would raise SIGPIPE and end the
    // test's process.
    send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

std::vector<std::string> LineChannel::Read() {
    std::array<char, 4096> buffer;
    ssize_t size = 0;
    // MSG_DONTWAIT makes recv return -1 when nothing is there, while 0 means that the other end
    // has closed.
    while ((size = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
        unfinished.append(buffer.data(), static_cast<std::size_t>(size));
    }
    // errno counts only after a -1. Running out of data also gives -1, but leaves the channel
    // open.
    isClosed = size == 0 || errno == ECONNRESET;

    std::vector<std::string> lines;
    // Whole lines are cut off the front and the rest is kept: "a\nb\nc" gives "a" and "b", and "c"
    // waits for its newline in a later Read.
    for (std::size_t end = 0; (end = unfinished.find('\n')) != std::string::npos; unfinished.erase(0, end + 1)) {
        lines.push_back(unfinished.substr(0, end));
    }
    return lines;
}

ChildProgram::ChildProgram(std::vector<std::string> command) : name(command.at(0)) {
    std::array<int, 2> ends{};
    Expect(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) == 0, "Can't make a socket pair.");
    channel.emplace(ends[0]);
    // Closed when the constructor ends. If this side kept a copy of the child's end, the child's
    // death would never show as a closed channel.
    const LineChannel theirs(ends[1]);

    command[0] = engine::ProgramFolder() / name;
    // The extra element stays null, which ends the argument list. The pointers lead into
    // `command`, which must not change before the spawn.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });

    // It must not keep the server's ports open.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copy made by dup2 doesn't close on exec, unlike its source. It must come before the
    // closing of all descriptors from 3 up, which takes the source too.
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    // Its home and runtime folder are its own too: a library that finds neither (the sound's) writes beside the
    // user's files.
    std::vector<std::string> settings;
    for (const auto& [setting, folder] : {std::pair{"TMPDIR", TemporaryPath()},
                                          {"HOME", temporary.Path / "home"},
                                          {"XDG_RUNTIME_DIR", temporary.Path / "runtime"}}) {
        std::filesystem::create_directory(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        settings.push_back(std::string(setting) + "=" + folder.string());
    }
    for (char** setting = environ; *setting != nullptr; ++setting) {
        const std::string_view name = std::string_view(*setting).substr(0, std::string_view(*setting).find('='));
        // The three set above are left out here, so that each has one value.
        if (name != "TMPDIR" && name != "HOME" && name != "XDG_RUNTIME_DIR") settings.emplace_back(*setting);
    }
    std::vector<char*> environment(settings.size() + 1);
    std::ranges::transform(settings, environment.begin(), [](std::string& setting) { return setting.data(); });
    // posix_spawn returns its error number and 0 for success.
    const int failure = posix_spawn(&process, arguments[0], &files, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&files);
    Expect(failure == 0, "Can't start " + command[0]);
}

ChildProgram::~ChildProgram() {
    // After Dismiss the process has been waited for, and its number may belong to another by now.
    if (!channel) return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

std::vector<std::string> ChildProgram::Read() {
    std::vector<std::string> lines = channel->Read();
    Expect(!channel->IsClosed(), name + " has died.");
    return lines;
}

bool ChildProgram::Dismiss() {
    // The child ends when its input does, so the channel must close before the wait, or the wait
    // would not end.
    channel.reset();
    int status = 0;
    waitpid(process, &status, 0);
    return status == 0;
}

}  // namespace Tavrin::Ostra::Client
