// Text that came from outside the server (a request's field, a report's product, an error that quotes either), made
// fit for one line of the server's log: nobody can break the line, forge the next one or flood it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tavrin::Ostra::LocalServer {

// Control and format characters are written as escapes (\n, \x1b, \u202e), a malformed byte as \xff, and a text
// longer than `most` characters is cut there, with "…" after it.
std::string OutsideText(std::string_view text, std::size_t most = 120);

}  // namespace Tavrin::Ostra::LocalServer
