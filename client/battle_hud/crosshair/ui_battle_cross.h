// One shape of crosshair. It widens with the weapon's spread, a shot and a run, and turns while a target is near.
#pragma once

#include "common/prelude.h"
#include "engine/reactive/observable_value.h"
#include "engine/ui/view.h"

namespace Tavrin::Ostra::Client {

class UIBattleCross final : public ui::View {
public:
    void Init();
    void Deinit();

    void Active(bool val) { Root().SetAlpha(val ? 1 : 0); }
    void SetColor(Color color);
    void SetRun(bool val);
    void SetAccuracy(float value) { accuracy.Set(value); }
    void SetLimitsBySlipAngle(float slipAngle);
    // Turns gradually, and at once.
    void SetTarget(bool val);
    void SetForceTarget(bool val);
    void Shoot();

private:
    void SetSize(float size);
    void EaseWidthTo(float target);

    ui::Element& parts = Find("parts");
    int maxSize = 300;
    float width = 0;
    float currentSize = 1;
    ObservableValue<bool> isTarget;
    ObservableValue<float> accuracy;
    ObservableValue<float> shoot;
    ObservableValue<bool> isRun;
    Subscription sizing;
    Subscription widthEasing;
    Subscription rotationEasing;
};

}  // namespace Tavrin::Ostra::Client
