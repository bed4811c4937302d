// The offline battles that a player may be sent into, in pools that open up with the level.
#pragma once

#include "common/prelude.h"

namespace Tavrin::Ostra::Client {

struct SingleBattleVariantContentDataDocument;

inline constexpr int EasyLevel = 0;
inline constexpr int MediumLevel = 4;
inline constexpr int HardLevel = 6;

// Drawn evenly from all the pools that are open at that level.
const SingleBattleVariantContentDataDocument& GetBattleVariant(int level);

}  // namespace Tavrin::Ostra::Client
