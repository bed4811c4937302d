// The server's own settings file, which holds the secret that the store and advert stand-ins sign their reports with.
#pragma once

#include <filesystem>
#include <string>

namespace Tavrin::Ostra::LocalServer {

// The secret kept in the file, made afresh at the first start so that no two machines share one. A damaged file is set
// aside and named in the log, and what could be read is kept. Throws, naming the file, only when no secret can be kept
// in it.
std::string KeepOutsideSecret(const std::filesystem::path& file);

}  // namespace Tavrin::Ostra::LocalServer
