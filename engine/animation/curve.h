// A value over time, given by keys with straight lines between them.
#pragma once

#include <vector>

namespace engine {

class Json;

class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
    };
    enum class Wrap { Clamp, Loop };

    Curve() = default;
    explicit Curve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp);
    // From a list of [time, value] pairs.
    static Curve Read(const Json& keys, Wrap wrap);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
    Wrap wrap = Wrap::Clamp;
};

}  // namespace engine
