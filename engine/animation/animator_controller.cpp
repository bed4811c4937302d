/*
 * Turns an animator's JSON description into an AnimatorController in which names are resolved:
 * parameters become indices, clips become pointers into the clip set, and node lists become
 * channel indices. The reader works down from layers to states to motions and conditions, looking
 * parameters up in the controller that it is still filling. The evaluation code at the end uses
 * those same indices on spans of current values, so a span has to follow the order of Parameters.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// In seconds, for a state that gives no fade. An explicit 0 is kept and cuts over at once.
constexpr float DefaultFade = 0.12F;

// Booleans become 1 and 0, the values that SetBool stores, so conditions can compare them as
// numbers.
float Number(const Json& value) {
    return value.IsBool() ? static_cast<float>(value.AsBool()) : value.AsFloat();
}

bool Lists(const Json& names, const std::string& name) {
    return std::ranges::any_of(names.Items(), [&](const Json& item) { return item.AsString() == name; });
}

class ControllerReader {
public:
    ControllerReader(const Json& file, const ClipSet& clips) : file(file), clips(clips) {}

    AnimatorController Read() {
        // These come before the layers, since Parameter finds only what is already in the
        // controller. A string as the value marks a trigger, which starts at 0 whatever the text
        // says.
        for (const auto& [name, value] : file["parameters"].Members()) {
            controller.Parameters.push_back({name, value.IsString() ? 0 : Number(value), value.IsString()});
        }
        for (const Json& layer : file["layers"].Items()) controller.Layers.push_back(ReadLayer(layer));
        // A member is not moved out by a plain return, so without the move this would copy. It
        // empties the reader, which therefore serves for one Read.
        return std::move(controller);
    }

private:
    AnimatorLayer ReadLayer(const Json& json) const {
        AnimatorLayer layer;
        for (const Json& state : json["states"].Items()) layer.States.push_back(ReadState(state));
        // Covers merely compares names, so a misspelt node would go unnoticed there and quietly
        // change what the layer moves.
        for (const char* list : {"mask", "except"}) {
            for (const Json& name : json[list].Items()) ExpectNode(name.AsString());
        }
        for (int channel = 0; channel < std::ssize(clips.Channels); ++channel) {
            if (Covers(json, clips.Channels[channel].Node)) layer.Channels.push_back(channel);
        }
        layer.Weight = ReadValue(json["weight"]);
        layer.Additive = json["additive"] == Json(true);
        return layer;
    }

    // The nearest ancestor that either list names decides.
    bool Covers(const Json& layer, int node) const {
        // At each node "except" is asked before "mask", so a node on both lists is left out. With
        // "Spine" in the mask and "Head" in the exceptions, a child of Head stops at Head and is
        // out, while an arm below Spine is in.
        for (std::optional<int> at = node; at; at = clips.Nodes[*at].Parent) {
            if (Lists(layer["except"], clips.Nodes[*at].Name)) return false;
            if (Lists(layer["mask"], clips.Nodes[*at].Name)) return true;
        }
        // No ancestor was named. A layer without a mask covers such nodes; one with a mask, even
        // an empty one, does not.
        return layer["mask"].IsNull();
    }

    AnimatorState ReadState(const Json& json) const {
        AnimatorState state;
        if (const Json* name = json.Find("name")) state.Name = name->AsString();
        state.Motion = ReadMotion(json["motion"]);
        for (const auto& [name, test] : json["when"].Members()) state.When.push_back(ReadCondition(name, test));
        // If both keys are given, "changed" is read last and wins.
        for (const char* key : {"trigger", "changed"}) {
            if (const Json* parameter = json.Find(key)) state.StartedBy = Parameter(parameter->AsString());
        }
        // A state that a parameter starts plays once, whatever "loop" says. Others loop unless it
        // is false.
        state.Loops = !state.StartedBy && json["loop"] != Json(false);
        state.Speed = ReadValue(json["speed"]);
        state.Fade = json["fade"].IsNull() ? DefaultFade : json["fade"].AsFloat();
        for (const auto& [name, phase] : json["events"].Members()) state.Events.push_back({name, phase.AsFloat()});
        state.Behaviour = json["behaviour"];
        return state;
    }

    AnimatorCondition ReadCondition(const std::string& name, const Json& test) const {
        using enum AnimatorCondition::Test;
        // A bare number or boolean asks for equality: true becomes a comparison with 1.
        if (!test.IsString()) return {Parameter(name), Equal, Number(test)};
        for (const auto& [sign, comparison] : {std::pair{"!=", Different}, {">", Greater}, {"<", Less}}) {
            if (!test.AsString().starts_with(sign)) continue;
            // The sign is cut off by its own length, so "!=2" gives Different and 2, and ">0.5"
            // gives Greater and 0.5.
            return {Parameter(name), comparison, std::stof(test.AsString().substr(std::string_view(sign).size()))};
        }
        throw std::runtime_error(fmt::format("Can't read the condition {} on {}.", test.AsString(), name));
    }

    Motion ReadMotion(const Json& json) const {
        if (json.IsString()) {
            const std::string& name = json.AsString();
            // Only a name without placeholders must exist. One with a placeholder may expand to a
            // clip that the model lacks; its motion then has a null clip and adds nothing to the
            // mix.
            if (name.find('{') == std::string::npos && !clips.Find(name)) {
                throw std::runtime_error(fmt::format("The model has no clip {}.", name));
            }
            return Expand(name);
        }

        const Json& axes = json["blend"];
        Motion blend{.Type = Motion::Kind::Blend};
        blend.ParameterX = Parameter((axes.IsArray() ? axes.Items().at(0) : axes).AsString());
        if (axes.IsArray()) blend.ParameterY = Parameter(axes.Items().at(1).AsString());
        for (const Json& point : json["points"].Items()) {
            const Json::Array& items = point.Items();
            // With one axis y is 0, the same value that AddTo uses when there is no ParameterY.
            blend.Points.emplace_back(items.at(0).AsFloat(), blend.ParameterY ? items.at(1).AsFloat() : 0);
            // The motion comes last in both [x, motion] and [x, y, motion], and may itself be a
            // blend.
            blend.Children.push_back(ReadMotion(items.back()));
        }
        // Needs the complete list of points, and must run before the blend is used: AddTo reads
        // one list of ways for each point.
        blend.Connect();
        return blend;
    }

    // Turns each placeholder of a clip's name into a choice among the texts that it stands for.
    Motion Expand(const std::string& name) const {
        const std::size_t open = name.find('{');
        const std::size_t close = name.find('}', open);
        // No placeholder is left, which ends the recursion.
        if (close == std::string::npos) return {.Clip = clips.Find(name)};

        // In "walk_{gun}_loop" the braces are at 5 and 9, so the three characters from 6 on,
        // "gun", pick the table.
        const Json& table = file["names"][name.substr(open + 1, close - open - 1)];
        if (table.IsNull()) throw std::runtime_error(fmt::format("The placeholder in {} is not defined.", name));
        const auto with = [&](const Json& text) {
            // Expanding the new name again resolves any further placeholders, so several of them
            // give nested choices. A null text gives a motion without a clip.
            return text.IsNull() ? Motion{} : Expand(name.substr(0, open) + text.AsString() + name.substr(close + 1));
        };
        Motion choice{.Type = Motion::Kind::Choice, .ParameterX = Parameter(table["parameter"].AsString())};
        for (const auto& [value, text] : table["values"].Members()) {
            choice.Points.emplace_back(std::stof(value), 0);
            choice.Children.push_back(with(text));
        }
        // This has to be the last child: when no point equals the parameter, AddTo's search ends
        // at Points.size() and takes the child there.
        choice.Children.push_back(with(table["else"]));
        return choice;
    }

    AnimatorValue ReadValue(const Json& json) const {
        if (json.IsString()) return {.Parameter = Parameter(json.AsString())};
        // Left out, a weight or a speed is 1: full strength, normal pace.
        return {.Constant = json.IsNull() ? 1 : json.AsFloat()};
    }

    int Parameter(const std::string& name) const {
        if (const auto index = controller.FindParameter(name)) return *index;
        throw std::runtime_error(fmt::format("The parameter {} is not declared.", name));
    }

    void ExpectNode(const std::string& name) const {
        if (std::ranges::find(clips.Nodes, name, &ClipSet::Joint::Name) != clips.Nodes.end()) return;
        throw std::runtime_error(fmt::format("The model has no node {}.", name));
    }

    const Json& file;
    const ClipSet& clips;
    AnimatorController controller;
};

}  // namespace

bool AnimatorCondition::Holds(std::span<const float> parameters) const {
    const float actual = parameters[Parameter];
    switch (Comparison) {
        // Exact comparison suits booleans, triggers and small whole numbers, which a float holds
        // exactly.
        case Test::Equal:
            return actual == Value;
        case Test::Different:
            return actual != Value;
        case Test::Greater:
            return actual > Value;
        case Test::Less:
            return actual < Value;
    }
    return false;
}

AnimatorController AnimatorController::Read(const Json& file, const ClipSet& clips) {
    return ControllerReader(file, clips).Read();
}

// The index also addresses the spans of parameter values. A missing name gives no result here; the
// reader's Parameter turns that into an error.
std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(Parameters, name, &AnimatorParameter::Name);
    if (found == Parameters.end()) return std::nullopt;
    return static_cast<int>(found - Parameters.begin());
}

}  // namespace engine
