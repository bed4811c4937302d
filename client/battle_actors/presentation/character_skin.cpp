/*
 * Keeps a character's views and shows those of one type at a time.
 */
#include "client/battle_actors/presentation/character_skin.h"

namespace Tavrin::Ostra::Client {

void CharacterSkin::Init(std::vector<Handle<SkinView>> views) {
    this->views = std::move(views);
    // A factor of 1 plays an animation at its normal speed.
    for (ObservableValue<float>* factor : {&DrawMod, &ReloadMod, &ShootMod, &ShootInScopeMod}) factor->Set(1);
}

// If no view has the type, all of them end up hidden. Views that no longer exist are skipped.
void CharacterSkin::SetMode(SkinView::ViewType viewType) {
    for (const Handle<SkinView>& view : views) {
        if (view) view->Toggle(view->ViewMode.Get() == viewType);
    }
}

}  // namespace Tavrin::Ostra::Client
