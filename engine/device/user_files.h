// Where and how a program keeps the user's files. Needs no desktop, so the server stands on it too.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where the user's files for this application belong. A relative XDG_DATA_HOME is ignored, as the XDG rules say: it
// would name another folder from every working folder.
std::filesystem::path UserDataFolder(std::string_view application);

// Makes the folder if need be and throws, naming it (as `what`, "the game's folder") and the system's reason, when
// this user cannot write in it: said at start, before a file in it fails for that reason under another name.
void RequireWritableFolder(const std::filesystem::path& folder, std::string_view what);

// Replaces the file, readable by its owner alone, so that a kill or a full disk leaves either the old or the new bytes,
// and no draft beside them.
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);

// Takes the reading of the file away from everyone but its owner, whoever wrote it: it holds a secret. Quiet when the
// file is not there or is not the user's to change.
void KeepPrivate(const std::filesystem::path& file);

// Holds a data folder for this process alone while it lives, so that a second copy of a program does not write the
// same files beside the first. The lock file in the folder holds the number of the process that holds it; the
// system lets the lock go when that process ends, however it ends.
class FolderLock {
public:
    // Throws a line that names the folder and the process that holds it. A folder that cannot be written is not
    // held: nothing can be written there to lose.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace engine
