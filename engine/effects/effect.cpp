/*
 * Builds an Effect from a JSON asset. Load finds and parses the file, and ReadEmitter turns each
 * item of "emitters" into an Emitter, with defaults for what the item leaves out. ReadChoice turns
 * a name into an enumeration value by its place in the list, so a new enumerator needs its name at
 * the same place.
 */
#include "engine/effects/effect.h"

#include <algorithm>

#include "engine/render/json_values.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

// The names are in the order of the enumeration; an absent value is the first.
template <class Enum>
Enum ReadChoice(const Json& json, std::initializer_list<std::string_view> names) {
    if (json.IsNull()) return {};
    const auto* const found = std::ranges::find(names, json.AsString());
    if (found == names.end()) Fail("An effect cannot have '" + json.AsString() + "'.");
    return static_cast<Enum>(found - names.begin());
}

Emitter::Range ReadRange(const Json& json, float fallback = 0) {
    // An array gives the two ends, so [0.5, 2] runs from 0.5 to 2; a single number 3 serves as
    // both.
    if (json.IsArray()) return {json.Items().at(0).AsFloat(), json.Items().at(1).AsFloat()};
    return {ReadFloat(json, fallback), ReadFloat(json, fallback)};
}

Emitter ReadEmitter(const Json& json) {
    std::vector<Color> colors;
    for (const Json& color : json["colors"].Items()) colors.push_back(ReadColor(color));
    // One default color stands in, so that Colors is never empty.
    if (colors.empty()) colors.emplace_back();
    return {
        .Shape = ReadChoice<Sprite>(json["sprite"], {"glow", "puff", "star", "flame", "spark", "chip", "ring", "hole"}),
        .Faces = ReadChoice<Emitter::Facing>(json["facing"], {"camera", "velocity", "surface"}),
        .Additive = json["additive"] == Json(true),
        .Count = json["count"].IsNull() ? 1 : json["count"].AsInt(),
        .Delay = ReadRange(json["delay"]),
        .Life = ReadRange(json["life"], 1),
        .Offset = ReadRange(json["offset"]),
        .Radius = ReadRange(json["radius"]),
        .Cone = ReadRange(json["cone"]),
        .Speed = ReadRange(json["speed"]),
        .Drag = ReadRange(json["drag"]),
        .Gravity = ReadRange(json["gravity"]),
        .Size = ReadRange(json["size"], 1),
        .Grow = ReadRange(json["grow"], 1),
        .Stretch = ReadRange(json["stretch"], 1),
        .Spin = ReadRange(json["spin"]),
        .Colors = std::move(colors),
    };
}

}  // namespace

std::shared_ptr<Effect> Effect::Load(const std::string& path) {
    const auto file = FindAsset(path + ".json");
    // A missing asset gives null, which callers must check; a malformed one throws from the parser
    // instead.
    if (!file) return nullptr;
    const Json json = Json::ParseFile(*file);

    auto effect = std::make_shared<Effect>();
    effect->Upright = json["upright"] == Json(true);
    if (const Json* clearance = json.Find("clearance")) effect->Clearance = clearance->AsFloat();
    for (const Json& item : json["emitters"].Items()) {
        const Emitter& emitter = effect->Emitters.emplace_back(ReadEmitter(item));
        // The latest moment a particle can end: a delay of [0, 0.5] with a life of 1 gives 1.5.
        // The reference is used only within this pass, as the next emplace_back may move the
        // emitters.
        effect->Length = std::max(effect->Length, emitter.Delay.High + emitter.Life.High);
    }
    return effect;
}

}  // namespace engine
