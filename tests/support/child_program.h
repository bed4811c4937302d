// Another program of this build, started by a test, with which it exchanges lines of text.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/engine/temporary_folder.h"

namespace Tavrin::Ostra::Client {

// One end of a stream of lines, which never waits.
class LineChannel {
public:
    explicit LineChannel(int socket) : socket(socket) {}
    LineChannel(const LineChannel&) = delete;
    ~LineChannel();

    bool IsClosed() const { return isClosed; }
    void Write(const std::string& line) const;
    std::vector<std::string> Read();

private:
    int socket;
    std::string unfinished;
    bool isClosed = false;
};

// The program's input is the other end of the channel, and it is expected to end when that closes. Its temporary
// folders, home and runtime folder are made in one of this side's, which goes when this does, so that a program killed
// midway leaves none and touches nothing of the user's.
class ChildProgram {
public:
    // The name of a program beside this one, and its arguments.
    explicit ChildProgram(std::vector<std::string> command);
    // Kills it without warning, unless it has been dismissed.
    ~ChildProgram();

    void Write(const std::string& line) const { channel->Write(line); }
    // Where the program makes its temporary files.
    std::filesystem::path TemporaryPath() const { return temporary.Path / "temporary"; }
    // Throws once the program has died.
    std::vector<std::string> Read();
    // Closes the channel and waits. True if the program ended cleanly.
    bool Dismiss();

private:
    std::string name;
    engine::TemporaryFolder temporary;
    std::optional<LineChannel> channel;
    pid_t process = 0;
};

}  // namespace Tavrin::Ostra::Client
