/*
 * Turns JSON values into numbers, vectors and colours, with the fallback used only for a null
 * value.
 */
#include "engine/render/json_values.h"

#include "engine/base/fault.h"

namespace engine {

float ReadFloat(const Json& json, float fallback) {
    return json.IsNull() ? fallback : json.AsFloat();
}

Vec3 ReadVec3(const Json& json, Vec3 fallback) {
    if (json.IsNull()) return fallback;
    const Json::Array& items = json.Items();
    // Items past the third are ignored here, which lets ReadColor pass a list of four.
    return {items.at(0).AsFloat(), items.at(1).AsFloat(), items.at(2).AsFloat()};
}

Color ReadColor(const Json& json, Color fallback) {
    if (json.IsNull()) return fallback;
    if (json.IsString()) {
        const std::optional<Color> color = Color::Parse(json.AsString());
        if (!color) Fail("'" + json.AsString() + "' is no colour.");
        return *color;
    }
    const Vec3 rgb = ReadVec3(json);
    // [1, 0, 0] gets alpha 1, and [1, 0, 0, 0.5] gets 0.5.
    return {rgb.x, rgb.y, rgb.z, json.Items().size() > 3 ? json.Items()[3].AsFloat() : 1};
}

}  // namespace engine
