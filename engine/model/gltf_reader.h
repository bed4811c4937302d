// Reads binary glTF, and mirrors x to bring it into the game's left-handed space.
#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Model;

// The file has one top node, and one primitive in each mesh. Throws, naming the file, when it cannot be used.
std::shared_ptr<Model> ReadGltf(const std::filesystem::path& file);

}  // namespace engine
