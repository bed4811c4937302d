// The version of this release, which the game and the local server both report.
#pragma once

namespace Tavrin::Ostra {

inline constexpr char ReleaseVersion[] = "1.0.0";

}  // namespace Tavrin::Ostra
