/*
 * Fills the battle's settings in the constructor and answers lookups from them. File-local helpers
 * build two flat lists, event icons and surface sounds, and each getter searches its list from the
 * front for the first match. The getters return references into those vectors, so a reference
 * holds only while the config lives and its vectors are left unchanged.
 */
#include "client/battle_model/system_battle_config.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/physics/layers.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int StepVariants = 4;

// The surface name becomes part of the asset paths: "metal" gives sounds/land_metal, and
// sounds/step_metal_1 to sounds/step_metal_4. A new surface name therefore needs five clips.
ConfigData::SurfaceAudio SoundsOf(SurfaceAudioType type, std::string_view surface) {
    ConfigData::SurfaceAudio audio{.SurfaceType = type, .LandCue = {fmt::format("sounds/land_{}", surface)}};
    for (int variant = 1; variant <= StepVariants; ++variant) {
        audio.StepCue.push_back(fmt::format("sounds/step_{}_{}", surface, variant));
    }
    return audio;
}

std::vector<ConfigData::UIBattleEventsIcon> EventIcons() {
    using enum BattleEvent;
    // Grouped by icon, since several events can share one. An event missing here makes
    // GetBattleEventIcon throw, so a new one needs a place in this table.
    const std::pair<std::string_view, std::vector<BattleEvent>> eventsByIcon[] = {
        {"first_blood", {BattleEvent_FirstBlood}},
        {"multi_kill", {BattleEvent_DoubleKill, BattleEvent_TripleKill, BattleEvent_Quadrakill, BattleEvent_Pentakill}},
        {"kill", {BattleEvent_Kill}},
        {"headshot", {BattleEvent_Headshot}},
        {"spree", {BattleEvent_KillingSpree, BattleEvent_Unstoppable, BattleEvent_Massacre, BattleEvent_Legendary}},
        {"finish", {BattleEvent_Finish}},
        {"capture", {BattleEvent_Capture}},
        {"defense", {BattleEvent_Defense}},
        {"contested", {BattleEvent_PointContested}},
        {"melee", {BattleEvent_KnifeKill}},
        {"throw", {BattleEvent_GrenadeKill}},
        {"pistol", {BattleEvent_PistolKill}},
        {"smg", {BattleEvent_SMGKill}},
        {"rifle", {BattleEvent_RifleKill}},
        {"ar", {BattleEvent_ARKill}},
        {"shotgun", {BattleEvent_ShGunKill}},
        {"assist", {BattleEvent_Assist_Minor, BattleEvent_Assist_Normal, BattleEvent_Assist_Major}},
        {"crossfire", {BattleEvent_CrossFireKill}},
        {"revenge", {BattleEvent_RevengeKill}},
    };

    std::vector<ConfigData::UIBattleEventsIcon> icons;
    for (const auto& [icon, events] : eventsByIcon) {
        // Each event gets its own entry: the multi_kill row alone yields four, all with
        // icons/multi_kill.
        for (const BattleEvent event : events) icons.push_back({event, fmt::format("icons/{}", icon)});
    }
    return icons;
}

}  // namespace

// SurfaceAudioType::None sounds like concrete but still needs its own entry, because the lookup
// matches the type exactly.
SystemBattleConfig::SystemBattleConfig()
    : HitZoneLayerMask(MaskOf(Layers::Default, Layers::HitZone)),
      AutoShootingAreaLayerMask(MaskOf(Layers::Default, Layers::AutoShootArea)),
      AutoAimLayerMask(MaskOf(Layers::Default, Layers::AimTrigger)),
      AudioStepLayerMask(MaskOf(Layers::Default)),
      GrenadeLayerMask(MaskOf(Layers::Default, Layers::AimTrigger)),
      uiBattleIcons(EventIcons()),
      surfaceAudios{SoundsOf(SurfaceAudioType::None, "concrete"), SoundsOf(SurfaceAudioType::Concrete, "concrete"),
                    SoundsOf(SurfaceAudioType::Dirt, "dirt"), SoundsOf(SurfaceAudioType::Metal, "metal"),
                    SoundsOf(SurfaceAudioType::Wood, "wood")} {}

const std::string& SystemBattleConfig::GetBattleEventIcon(BattleEvent eventType) const {
    const auto found = std::ranges::find(uiBattleIcons, eventType, &ConfigData::UIBattleEventsIcon::EventType);
    // This has to come before the iterator is read, since end() must not be dereferenced.
    Expect(found != uiBattleIcons.end(), "The battle event has no icon.");
    return found->EventIcon;
}

const ConfigData::SurfaceAudio& SystemBattleConfig::GetSurfaceAudioByType(SurfaceAudioType type) const {
    const auto found = std::ranges::find(surfaceAudios, type, &ConfigData::SurfaceAudio::SurfaceType);
    Expect(found != surfaceAudios.end(), "The surface has no sounds.");
    return *found;
}

}  // namespace Tavrin::Ostra::Client
