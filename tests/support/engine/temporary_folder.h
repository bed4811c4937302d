// A new, empty folder that is removed with all its contents when this is dropped.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/fault.h"

namespace engine {

class TemporaryFolder {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }

    const std::filesystem::path Path = Make();

private:
    static std::filesystem::path Make() {
        std::string pattern = std::filesystem::temp_directory_path() / "ostra-XXXXXX";
        Expect(mkdtemp(pattern.data()) != nullptr, "Can't make a temporary folder.");
        return pattern;
    }
};

}  // namespace engine
