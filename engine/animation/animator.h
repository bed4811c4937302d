// Moves the nodes of a model by its clips, as a controller and its parameters say.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/subject.h"
#include "engine/scene/node.h"

namespace engine {

class Json;
class LayerPlayer;
struct AnimatorController;
struct AnimatorState;
struct ClipSet;

// A model with clips has one on its top node. It does nothing until it is given a controller.
class Animator final : public Component {
public:
    // `nodes` matches the clip set's nodes.
    Animator(std::shared_ptr<const ClipSet> clips, std::vector<Handle<Node>> nodes);
    ~Animator() override;

    // By its resource path, as "animators/soldier_tp".
    void LoadController(const std::string& path);
    void SetController(const Json& file);

    // Parameters can be set while the animator is off. One that the controller lacks is ignored, and reads as 0.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }

    // Every parameter returns to its default, and the layers start afresh.
    void Reset();

    // In seconds; throws if the model has no such clip.
    float ClipLength(std::string_view clip) const;
    bool IsPlaying(std::string_view stateName) const;

    // Both are raised after the frame's pose is set.
    Subject<std::string> EventRaised;
    Subject<const AnimatorState*> StateEntered;

private:
    void OnEnabled() override;
    void Animate();
    void WritePose();

    std::shared_ptr<const ClipSet> clips;
    std::vector<Handle<Node>> nodes;
    std::shared_ptr<const AnimatorController> controller;
    std::vector<LayerPlayer> layers;
    std::vector<float> parameters;
    std::vector<float> previous;
    std::vector<Vec4> pose;
};

}  // namespace engine
