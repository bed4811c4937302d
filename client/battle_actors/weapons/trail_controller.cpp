/*
 * Reads a trail's settings from its effect's JSON and flies the trail's node forward until it has
 * covered the length of the shot. Play resets the flight and calls Core, which moves the node each
 * frame and calls Stop once the distance is passed.
 */
#include "client/battle_actors/weapons/trail_controller.h"

#include "engine/reactive/loop.h"
#include "engine/render/json_values.h"
#include "engine/scene/resources.h"

namespace Tavrin::Ostra::Client {

TrailSettings TrailSettings::Load(const std::string& effect) {
    const Json file = Json::Parse(ReadAsset(effect + ".json"));
    const Json& trail = file["trail"];
    TrailSettings settings;
    settings.Effect = effect;
    if (const Json* speed = trail.Find("speed")) settings.Speed = speed->AsInt();
    settings.Lingers = trail["lingers"] == Json(true);
    settings.Style = {.Lifetime = trail["life"].AsFloat(),
                      .HeadWidth = trail["headWidth"].AsFloat(),
                      .TailWidth = trail["tailWidth"].AsFloat(),
                      .HeadColor = ReadColor(trail["headColor"]),
                      .TailColor = ReadColor(trail["tailColor"])};
    return settings;
}

TrailController::TrailController(const TrailSettings& settings)
    : animation(GetNode().AddChild("Bullet").Add<ParticleSystem>(settings.Effect)),
      trailRenderer(GetNode().Add<TrailRenderer>(settings.Style)),
      trailSpeed(settings.Speed),
      disableObjectsOnStop{&animation.GetNode()} {}

void TrailController::Play(Vec3 targetDirection, Vec3 startPosition, Quat startRotation) {
    // Only the length of targetDirection counts; the heading comes from startRotation. A length of
    // 50 at speed 100 takes about half a second.
    travelDistance = glm::length(targetDirection);
    currentDistance.Set(0);
    trailAnchor.SetPose(startPosition, startRotation);
    ShowObjects(true);
    Core();
    animation.Play();
    // The node has just jumped to the new start, and without this the ribbon could stretch there
    // from the last flight's end.
    trailRenderer.Clear();
}

void TrailController::Core() {
    disposable += EveryFrame().Subscribe([this] {
        const float step = static_cast<float>(trailSpeed) * Time::Delta();
        trailAnchor.SetPosition(trailAnchor.Position() + trailAnchor.Forward() * step);
        currentDistance.Set(currentDistance.Get() + step);
    });
    disposable += currentDistance.Subscribe([this](float distance) {
        // The flight may overshoot by part of a step: with steps of 2 and a distance of 5 it stops
        // at 6.
        if (distance > travelDistance) Stop();
    });
}

void TrailController::Stop() {
    disposable.Clear();
    ShowObjects(false);
}

void TrailController::ShowObjects(bool shown) {
    for (Node* object : disableObjectsOnStop) object->SetActive(shown);
}

}  // namespace Tavrin::Ostra::Client
