// The two providers of rewarded videos, which both play the test sheet.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "sdk/advert_mediation.h"
#include "sdk/pelmo.h"

namespace sdk {

class LocalPromoVideo final : public PelmoAdvertising, public engine::TaskOwner {
public:
    // Whether there is a video to load and to show.
    bool Available = true;

    void loadContent() override { Load(); }
    bool canShowContent() const override { return Available && loaded; }
    void showContent(bool /*fullscreen*/, const std::string& payload) override { Show(payload); }

private:
    engine::Task<> Load();
    engine::Task<> Show(std::string payload);

    bool loaded = false;
};

class LocalMediation final : public AdvertMediation, public engine::TaskOwner {
public:
    bool Available = true;
    bool Capped = false;

    void Init(const std::string& /*applicationKey*/) override { Start(); }
    bool IsRewardedVideoAvailable() const override { return Available && started; }
    bool IsPlacementCapped(const std::string& /*placement*/) const override { return Capped; }
    void ShowRewardedVideo(const std::string& /*placement*/) override { Show(); }

private:
    engine::Task<> Start();
    engine::Task<> Show();

    bool started = false;
};

}  // namespace sdk
