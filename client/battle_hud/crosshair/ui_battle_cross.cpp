/*
 * Animates one crosshair by easing its width and rotation a little on each frame. Target,
 * accuracy, shot and run are observable values; Init merges them into one size request, SetSize
 * turns that into a width and EaseWidthTo moves towards it. A new easing replaces the one before
 * it, and each ends itself once close enough. Init must run before changes of these values reach
 * the width, and Deinit stops the movement and hides the shape.
 */
#include "client/battle_hud/crosshair/ui_battle_cross.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr int MinSize = 88;
constexpr float RunSize = 500;
constexpr float TargetSizeAdditional = -0.1F;
constexpr float ShootSizeAdditional = 0.2F;
constexpr float PixelsUnit = 15;
constexpr float TargetAngle = 45;
constexpr float RunAlpha = 0.3F;
constexpr float RunFadeSeconds = 0.3F;
constexpr Duration KickTime = 50ms;
constexpr float EasingSpeed = 10;
constexpr float CloseEnough = 0.1F;

}  // namespace

void UIBattleCross::Init() {
    currentSize = 1;
    SetColor(Color());
    SetRun(false);
    Active(true);
    const auto request = [this]() -> std::optional<float> {
        // A run yields no size, so accuracy and shots can't shrink the cross while SetRun widens
        // it to RunSize.
        if (isRun.Get()) return std::nullopt;
        return accuracy.Get() + shoot.Get() + (isTarget.Get() ? TargetSizeAdditional : 0);
    };
    sizing = Merge(isTarget, accuracy, shoot, isRun).Select(request).Subscribe([this](std::optional<float> size) {
        if (size) SetSize(*size);
    });
}

void UIBattleCross::Deinit() {
    sizing.Dispose();
    widthEasing.Dispose();
    rotationEasing.Dispose();
    Active(false);
}

void UIBattleCross::SetColor(Color color) {
    for (ui::Element* part : parts.Children()) part->SetColor(color);
}

void UIBattleCross::SetRun(bool val) {
    isRun.Set(val);
    parts.FadeTo(val ? RunAlpha : 1, RunFadeSeconds);
    val ? EaseWidthTo(RunSize) : SetSize(currentSize);
}

void UIBattleCross::SetLimitsBySlipAngle(float slipAngle) {
    // A slip angle of 20 gives a maxSize of 300.
    maxSize = TruncateToInt(slipAngle * PixelsUnit);
    SetSize(currentSize);
}

void UIBattleCross::SetSize(float size) {
    currentSize = size;
    // With maxSize at 300, a size of 0.5 gives a width of 150, while 0.25 gives 75 and is raised
    // to 88.
    EaseWidthTo(static_cast<float>(std::max(TruncateToInt(static_cast<float>(maxSize) * size), MinSize)));
}

void UIBattleCross::EaseWidthTo(float target) {
    widthEasing = EveryFrame().Subscribe([this, target] {
        width = Lerp(std::max(width, static_cast<float>(MinSize)), target, Time::Delta() * EasingSpeed);
        Root().SetSize(Vec2(width));
        if (std::abs(width - target) < CloseEnough) widthEasing.Dispose();
    });
}

void UIBattleCross::SetTarget(bool val) {
    isTarget.Set(val);
    rotationEasing = EveryFrame().Subscribe([this, angle = val ? TargetAngle : 0] {
        Root().SetRotation(Lerp(Root().Rotation(), angle, Time::Delta() * EasingSpeed));
        if (std::abs(Root().Rotation() - angle) >= CloseEnough) return;
        Root().SetRotation(angle);
        rotationEasing.Dispose();
    });
}

void UIBattleCross::SetForceTarget(bool val) {
    // Stops a turn in progress first, or its next frame would pull the rotation away from the
    // angle set here.
    rotationEasing.Dispose();
    isTarget.Set(val);
    Root().SetRotation(val ? TargetAngle : 0);
}

void UIBattleCross::Shoot() {
    shoot.Set(ShootSizeAdditional);
    whileAlive += Timer(KickTime).Subscribe([this] { shoot.Set(0); });
}

}  // namespace Tavrin::Ostra::Client
