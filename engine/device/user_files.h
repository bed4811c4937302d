// Where and how a program keeps the user's files. Needs no desktop, so the server stands on it too.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where the user's files for this application belong.
std::filesystem::path UserDataFolder(std::string_view application);

// Makes the folder if need be and throws, naming it (as `what`, "the game's folder") and the system's reason, when
// this user cannot write in it: said at start, before a file in it fails for that reason under another name.
void RequireWritableFolder(const std::filesystem::path& folder, std::string_view what);

// Replaces the file, readable by its owner alone, so that a kill or a full disk leaves either the old or the new bytes.
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
