// Compares versions of two to four numbers, such as 1.10 or 1.2.0.7. A missing number is lower than 0.
#pragma once

#include <string_view>

#include "common/version.h"

namespace Tavrin::Ostra::Client {

inline constexpr const char* ApplicationVersion = ReleaseVersion;

namespace VersionChecker {

// Whether the client is new enough. Throws for a text of any other form.
bool Check(std::string_view clientVersion, std::string_view requiredVersion);

}  // namespace VersionChecker

}  // namespace Tavrin::Ostra::Client
