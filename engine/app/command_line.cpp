/*
 * Walks the arguments from left to right and writes each option's value straight through the
 * pointer paired with its name. The first help, version or refused argument ends the walk, and
 * values stored before it stay stored.
 */
#include "engine/app/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

void PrintUsage(const CommandLine& line, std::FILE* stream) {
    fmt::print(stream, "{}  -h, --help      show this and end\n  --version       show the version and end\n",
               line.Usage);
}

int Refuse(const CommandLine& line, std::string_view reason) {
    fmt::print(stderr, "{}: {}\n", line.Program, reason);
    PrintUsage(line, stderr);
    return 2;
}

}  // namespace

std::optional<int> ReadCommandLine(const CommandLine& line, int argc, const char* const* argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            PrintUsage(line, stdout);
            return 0;
        }
        if (argument == "--version") {
            fmt::print("{} {}\n", line.Program, line.Version);
            return 0;
        }
        // The name ends at the first '=': `--host=a=b` gives `--host` and the value `a=b`. Without
        // an '=' it is the whole argument.
        const std::string_view name = argument.substr(0, argument.find('='));
        const auto option = std::ranges::find(line.Values, name, &std::pair<std::string_view, std::string*>::first);
        if (!name.starts_with("--") || option == line.Values.end()) {
            return Refuse(line, fmt::format("unknown option '{}'", argument));
        }
        std::string_view value;
        if (name.size() < argument.size()) {
            value = argument.substr(name.size() + 1);
        } else if (index + 1 < argc) {
            // The next argument is taken whatever it looks like: `--host --version` stores
            // `--version` and prints nothing.
            value = argv[++index];
        }
        // Both `--host=` and a final `--host` end here.
        if (value.empty()) return Refuse(line, fmt::format("{} needs a value", name));
        *option->second = value;
    }
    return std::nullopt;
}

}  // namespace engine
