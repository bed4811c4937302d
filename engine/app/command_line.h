// A program's command line, read as every Linux program reads its own: --help and --version answer on the standard
// output (-h too), and what the program does not know is refused with its usage on the standard error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct CommandLine {
    std::string_view Program;
    std::string_view Version;
    // The usage line and what follows it, without the lines of --help and --version, which are added.
    std::string_view Usage;
    // The options that take a value (`--host ADDRESS` or `--host=ADDRESS`), and where each value goes.
    std::vector<std::pair<std::string_view, std::string*>> Values;
};

// Sets the values that are given. When the program is to end at once, returns its exit status: 0 after --help or
// --version, 2 for a line it refuses.
std::optional<int> ReadCommandLine(const CommandLine& line, int argc, const char* const* argv);

}  // namespace engine
