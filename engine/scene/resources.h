// Files that ship with the game, and the things loaded from them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/async/waits.h"

namespace engine {

// The folder of the running program.
const std::filesystem::path& ProgramFolder();
// Where the files that ship with the game lie: beside the program in the build, and in share/ostra beside bin/ where
// the game is installed.
const std::filesystem::path& DataFolder();

// Looks among the checked-in assets, then the generated art, in the data folder. A path that would lead outside them
// finds nothing.
std::optional<std::filesystem::path> FindAsset(std::string_view path);

// The bytes of a file or an asset; they throw if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
std::string ReadAsset(std::string_view path);

// A resource type has `static std::shared_ptr<T> Load(const std::string& path)` (or a pointer to const), which adds
// its own file extension and gives null when there is no such file. A resource is loaded once and shared for as long
// as anyone holds it, so unloading is only ever letting go.
namespace Resources {

namespace detail {
std::weak_ptr<const void>& Entry(std::type_index type, const std::string& path);
}

template <class T>
std::shared_ptr<const T> Load(const std::string& path) {
    if (auto held = detail::Entry(typeid(T), path).lock()) return std::static_pointer_cast<const T>(held);
    std::shared_ptr<const T> loaded = T::Load(path);
    detail::Entry(typeid(T), path) = loaded;
    return loaded;
}

// Throws where Load gives null.
template <class T>
std::shared_ptr<const T> Require(const std::string& path) {
    auto loaded = Load<T>(path);
    if (!loaded) Fail("There is no resource '" + path + "'.");
    return loaded;
}

template <class T>
Task<std::shared_ptr<const T>> LoadAsync(std::string path) {
    co_await NextFrame();
    co_return Load<T>(path);
}

}  // namespace Resources
}  // namespace engine
