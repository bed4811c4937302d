// The battle's fixed settings: what each kind of ray may strike, the teams' colours, icons and footstep sounds.
#pragma once

#include <string>
#include <vector>

#include "common/content/battle_enums.h"
#include "common/prelude.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

enum class SurfaceAudioType { None = -1, Concrete = 0, Dirt = 1, Metal = 2, Wood = 3 };

namespace ConfigData {

struct UIBattleEventsIcon {
    BattleEvent EventType;
    std::string EventIcon;  // An asset path.
};

// A cue is a list of clips, of which one is played.
struct SurfaceAudio {
    SurfaceAudioType SurfaceType;
    std::vector<std::string> StepCue;
    std::vector<std::string> LandCue;
};

}  // namespace ConfigData

struct SystemBattleConfig {
    using SurfaceAudioType = Client::SurfaceAudioType;

    SystemBattleConfig();

    // Each mask includes the level's geometry, so that nothing works through a wall.
    LayerMask HitZoneLayerMask;
    LayerMask AutoShootingAreaLayerMask;
    LayerMask AutoAimLayerMask;
    LayerMask AudioStepLayerMask;
    LayerMask GrenadeLayerMask;

    Color SelfTeamColor = Color::Hex(0x3eb5f1);
    Color EnemyTeamColor = Color::Hex(0xf0483c);
    Color DefaultColor = Color::Hex(0xe4e4d3);
    std::vector<ConfigData::UIBattleEventsIcon> uiBattleIcons;
    std::vector<ConfigData::SurfaceAudio> surfaceAudios;

    // Both throw when there is no entry.
    const std::string& GetBattleEventIcon(BattleEvent eventType) const;
    const ConfigData::SurfaceAudio& GetSurfaceAudioByType(SurfaceAudioType type) const;
};

}  // namespace Tavrin::Ostra::Client
