// Keeps a battle's sound effects at the player's level.
#pragma once

#include "common/prelude.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

class UserLocalSettingsSystem;

class AudioController final : public Component {
public:
    void Init(const UserLocalSettingsSystem& localSettingsSystem);
    void Deinit() { whileAlive.Clear(); }

    float MasterVolume() const;
};

}  // namespace Tavrin::Ostra::Client
