// Applies the player's graphics quality to the textures, and tells the battle camera which effects to use.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

enum class GraphicsQualityType { Low = 0, Medium = 1, High = 2, Ultra = 3 };

struct GraphicsQualityData {
    Client::GraphicsQualityType GraphicsQualityType;
    bool FlareLayer;
    bool PostEffects;
    int TextureQuality;  // How many of the largest mipmap levels are left out.
};

class QualityGraphicsSystem final : public IGameSystem {
public:
    ObservableValue<bool> FlareLayer;
    ObservableValue<bool> PostEffects;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { following.Dispose(); }

private:
    void OnQualityGraphicsChanged(int index);

    Subscription following;
};

}  // namespace Tavrin::Ostra::Client
