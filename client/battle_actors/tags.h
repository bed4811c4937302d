// The tags by which rays and sensors tell the parts of a character apart.
#pragma once

namespace Tavrin::Ostra::Client::Tags {

inline constexpr const char* Character = "Character";
inline constexpr const char* HitZone = "HitZone";
inline constexpr const char* AutoShootTrigger = "AutoShootTrigger";
inline constexpr const char* AimTrigger = "AimTrigger";

}  // namespace Tavrin::Ostra::Client::Tags
