#include "client/core/state_machine/game_constants.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "engine/device/key_value_store.h"
#include "engine/reactive/loop.h"
#include "engine/scene/resources.h"

namespace Tavrin::Ostra::Client {

GameConstants& GameConstants::Current() {
    return Loop::Service<GameConstants>();
}

GameConstants GameConstants::Load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        Guarded([&] { WritePrivateFile(file, ToJson(GameConstants()) + '\n'); });
        return {};
    }
    try {
        return FromJson<GameConstants>(ReadFile(file));
    } catch (const JsonError& error) {
        Fail(fmt::format("{} is malformed ({}); mend or delete it.", file.string(), error.what()));
    }
}

}  // namespace Tavrin::Ostra::Client
