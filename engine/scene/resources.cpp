/*
 * Locates the program's data, reads files from it whole and holds the table of loaded resources.
 * Asset paths are relative and are tried under each root in turn, so a file in assets hides one of
 * the same name in art.
 */
#include "engine/scene/resources.h"

#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

struct ResourceCache {
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> Entries;
};

}  // namespace

const std::filesystem::path& ProgramFolder() {
    // Resolved once through Linux's /proc, so the working directory does not matter.
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ignored;
        // A program in /opt/game with assets beside it uses /opt/game; one in /usr/bin without
        // them uses a folder under /usr/share.
        if (std::filesystem::is_directory(ProgramFolder() / "assets", ignored)) return ProgramFolder();
        return (ProgramFolder().parent_path() / "share/ostra").lexically_normal();
    }();
    return folder;
}

std::optional<std::filesystem::path> FindAsset(std::string_view path) {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    // Normalising first brings any climb to the front: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" becomes "b".
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const char* root : {"assets", "art"}) {
        std::error_code ignored;
        if (auto file = DataFolder() / root / relative; std::filesystem::exists(file, ignored)) return file;
    }
    return std::nullopt;
}

std::string ReadFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) Fail("Can't read " + file.string() + ".");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::string ReadAsset(std::string_view path) {
    const auto file = FindAsset(path);
    if (!file) Fail("There is no asset '" + std::string(path) + "'.");
    return ReadFile(*file);
}

std::weak_ptr<const void>& Resources::detail::Entry(std::type_index type, const std::string& path) {
    // Makes an empty entry for a new key. The type is part of the key, so one path can be held as
    // several kinds of resource, and the weak pointer keeps none of them alive.
    return Loop::Service<ResourceCache>().Entries[{type, path}];
}

}  // namespace engine
