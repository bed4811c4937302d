// One weapon that the user owns. Times are the server's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/content/weapon_content.h"
#include "common/prelude.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class WeaponModel {
public:
    // Its skins or its grade have changed.
    Subject<const WeaponModel*> ModelUpdated;
    Subject<const WeaponModel*> CurrentGradeStream;

    std::string ContentId;
    std::string InstanceId;
    std::string CurrentSkinId;
    std::vector<std::string> AvailableSkins;
    ObservableValue<std::int64_t> UpgradeTimer;

    const WeaponContentDataDocument& Content() const;

    // While an upgrade runs, this is still the grade being left.
    int GetCurrentGrade(std::int64_t currentTime) const {
        return IsUpgrading(currentTime) ? currentGrade - 1 : currentGrade;
    }
    bool IsUpgrading(std::int64_t currentTime) const { return currentTime < UpgradeTimer.Get(); }
    std::int64_t GetUpgradeLeftTime(std::int64_t currentTime) const { return UpgradeTimer.Get() - currentTime; }

    void SetCurrentGrade(int grade);
    void PublishUpdate() { ModelUpdated.Emit(this); }

private:
    int currentGrade = 0;
};

}  // namespace Tavrin::Ostra::Client
