/*
 * Shows the padlock alone or together with a label naming the level needed, depending on which
 * Init is called.
 */
#include "client/ui_shared/widgets/ui_locked_view.h"

#include "client/core/localization/localization_system.h"
#include "client/meta_client/model/meta_model.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

void UILockedView::Init(bool isLocked) {
    lockedLabel.SetActive(false);
    lockedPicture.SetActive(isLocked);
}

void UILockedView::Init(const MetaModel& metaModel, int requiredLevelIndex) {
    const bool locked = metaModel.UserLevel.Get() < requiredLevelIndex;
    // The level index counts from zero, so index 4 is shown as 5; widening it first keeps the
    // addition from overflowing an int.
    if (locked) lockedLabel.SetText(Format(Localize("content_unavailable"), std::int64_t{requiredLevelIndex} + 1));
    lockedLabel.SetActive(locked);
    lockedPicture.SetActive(locked);
}

}  // namespace Tavrin::Ostra::Client
