/*
 * Plays a controller's layers over a clip set and writes the result to scene nodes once per frame
 * while enabled. Setting a controller rebuilds the parameters and layers from it. Each frame the
 * layers advance and blend into one shared pose, which goes to the nodes before subscribers hear
 * of entered states and events.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/layer_player.h"
#include "engine/reactive/loop.h"
#include "engine/scene/resources.h"

namespace engine {

Animator::Animator(std::shared_ptr<const ClipSet> clips, std::vector<Handle<Node>> nodes)
    : clips(std::move(clips)),
      nodes(std::move(nodes)),
      controller(std::make_shared<AnimatorController>()),
      pose(this->clips->Channels.size()) {}

Animator::~Animator() = default;

void Animator::OnEnabled() {
    whileEnabled += EveryFrame(Phase::Animation).Subscribe([this] { Animate(); });
}

void Animator::LoadController(const std::string& path) {
    SetController(Json::Parse(ReadAsset(path + ".json")));
}

void Animator::SetController(const Json& file) {
    controller = std::make_shared<AnimatorController>(AnimatorController::Read(file, *clips));
    // Parameters are found by their index in the controller, so the old values cannot outlive it.
    Reset();
}

void Animator::Reset() {
    parameters.clear();
    for (const AnimatorParameter& parameter : controller->Parameters) parameters.push_back(parameter.Default);
    previous = parameters;
    layers.clear();
    for (const AnimatorLayer& layer : controller->Layers) layers.emplace_back(layer, *clips);
}

void Animator::SetFloat(std::string_view name, float value) {
    // An unknown name is ignored, and NaN or infinity is stored as 0.
    if (const auto index = controller->FindParameter(name)) parameters[*index] = std::isfinite(value) ? value : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = controller->FindParameter(name);
    return index ? parameters[*index] : 0;
}

float Animator::ClipLength(std::string_view clip) const {
    const AnimationClip* const found = clips->Find(clip);
    if (!found) Fail("The model has no clip " + std::string(clip) + ".");
    return found->Length;
}

bool Animator::IsPlaying(std::string_view stateName) const {
    return std::ranges::any_of(
        layers, [&](const LayerPlayer& layer) { return layer.State() && layer.State()->Name == stateName; });
}

void Animator::Animate() {
    if (layers.empty()) return;

    AnimatorNews news;
    // Starting from rest keeps a channel that no layer writes from holding last frame's value.
    std::ranges::transform(clips->Channels, pose.begin(), &AnimationChannel::Rest);
    for (LayerPlayer& layer : layers) {
        layer.Advance({parameters, previous, Time::Delta()}, news);
        layer.Apply(pose, parameters);
    }
    WritePose();

    // Triggers last for one frame. They are cleared after all layers have seen them, and before
    // subscribers run, so a trigger set by a subscriber survives until the next frame.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (controller->Parameters[i].IsTrigger) parameters[i] = 0;
    }
    previous = parameters;

    // The news points into the controller, which a subscriber may replace.
    const std::shared_ptr<const AnimatorController> source = controller;
    for (const AnimatorState* state : news.Entered) StateEntered.Emit(state);
    for (const AnimatorState::Event* event : news.Events) EventRaised.Emit(event->Name);
}

void Animator::WritePose() {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const AnimationChannel& channel = clips->Channels[i];
        Node* const node = nodes[channel.Node].Get();
        // A node may be gone while its channel remains.
        if (!node) continue;
        const Vec4 value = pose[i];
        switch (channel.Moves) {
            case AnimationChannel::Property::Position:
                node->SetLocalPosition(value);
                break;
            case AnimationChannel::Property::Rotation:
                // The pose keeps w last, but the rotation takes it first.
                node->SetLocalRotation({value.w, value.x, value.y, value.z});
                break;
            case AnimationChannel::Property::Scale:
                node->SetLocalScale(value);
                break;
        }
    }
}

}  // namespace engine
