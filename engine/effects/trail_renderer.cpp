/*
 * Records where the node is in the late phase of each frame, and draws a ribbon between
 * neighbouring points whose width and colour follow from each point's age when drawn.
 */
#include "engine/effects/trail_renderer.h"

#include "engine/reactive/loop.h"
#include "engine/render/sprite_batch.h"

namespace engine {

void TrailRenderer::OnEnabled() {
    SpriteSource::OnEnabled();
    path.clear();
    whileEnabled += EveryFrame(Phase::Late).Subscribe([this] { Record(); });
}

void TrailRenderer::Clear() {
    path.assign(1, {GetNode().Position(), Time::Now()});
}

void TrailRenderer::Record() {
    const Vec3 position = GetNode().Position();
    // A resting node adds no points and removes none; the old ones just age until AddSprites skips
    // them.
    if (!path.empty() && path.back().Position == position) return;
    // One faded point is kept, for the tail to run out to.
    while (path.size() > 1 && Time::Now() - path[1].Time > Style.Lifetime) path.erase(path.begin());
    path.push_back({position, Time::Now()});
}

void TrailRenderer::AddSprites(SpriteBatch& batch) const {
    const auto endAt = [this](const Point& point) {
        const float faded = Share(static_cast<float>(Time::Now() - point.Time), Style.Lifetime);
        const Color color = Lerp(Style.HeadColor, Style.TailColor, faded);
        return SpriteBatch::RibbonEnd{point.Position, Lerp(Style.HeadWidth, Style.TailWidth, faded),
                                      Vec4(Vec3(color.ToVec4()) * color.A, Style.Additive ? 0 : color.A)};
    };
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Only the newer end is tested. An older end past its lifetime is held at the tail's width
        // and colour by Share.
        if (Time::Now() - path[i].Time < Style.Lifetime) batch.AddRibbon(endAt(path[i - 1]), endAt(path[i]));
    }
}

}  // namespace engine
