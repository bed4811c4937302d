// A visible body of a character, which turns the skin's values into the parameters of its animator.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/battle_actors/presentation/outline_view.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
}

namespace Tavrin::Ostra::Client {

class CharacterAnimator;
class CharacterSkin;
class PlayerModelBase;

// It sits on the top node of a skeleton, beside the MeshBakerDataProvider that an outfit is baked with.
class SkinView : public Component {
public:
    enum class ViewType { None, FirstPerson, ThirdPerson };

    Node& CameraPoint;
    std::optional<Client::OutlineView> OutlineView;
    ObservableValue<ViewType> ViewMode;
    // What first-person weapons and consumables are bound to.
    std::vector<Handle<Node>> WeaponBones;

    Client::CharacterAnimator& CharacterAnimator() const { return characterAnimator; }

    virtual void Init(PlayerModelBase& playerModel, CharacterSkin& characterSkin);
    virtual void Deinit();
    void Toggle(bool isOn);

protected:
    SkinView(const std::string& controller, const char* cameraPoint);

    // Each keeps a parameter in step until Deinit.
    void Bind(const char* parameter, const ObservableValue<float>& value);
    void Bind(const char* parameter, const ObservableValue<int>& value);
    void Bind(const char* parameter, const ObservableValue<bool>& value);
    void Bind(const char* trigger, const Subject<>& command);
    // Closes the given share of the distance for each second of this frame.
    void Ease(const char* parameter, float target, float rate);

    Animator& animator;
    DisposableGroup disposable;
    Handle<CharacterSkin> skin;

private:
    Client::CharacterAnimator& characterAnimator;
};

}  // namespace Tavrin::Ostra::Client
