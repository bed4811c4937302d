// The padlock on something that is not available yet, with the level that opens it.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// Its layout is widgets/locked.
class UILockedView final : public ui::View {
public:
    void Init(bool isLocked);
    void Init(const MetaModel& metaModel, int requiredLevelIndex);
    void Deinit() { Init(false); }

private:
    ui::Text& lockedLabel = Find<ui::Text>("lockedLabel");
    ui::Image& lockedPicture = Find<ui::Image>("lockedPicture");
};

}  // namespace Tavrin::Ostra::Client
