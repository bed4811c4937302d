// A weapon that lies on the ground under a ray of light, for anyone to walk over and pick up.
#pragma once

#include <memory>
#include <string>

#include "common/battle_wire/battle_records.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

struct WeaponContentDataDocument;

// The drop as it is offered to the player.
struct WeaponDropItemModel {
    Subject<> OnClear;       // It has left the scene.
    std::string WeaponName;  // A text key.
    std::string DropGuid;
    int Grade = 0;
    std::string WeaponContentId;
    Client::QualityType QualityType{};
};

// Its node carries a trigger on the drops' layer.
class WeaponDropItemView final : public Component {
public:
    WeaponDropItemView(const WeaponDropItemData& data, const WeaponContentDataDocument& content);

    Client::WeaponDropItemModel WeaponDropItemModel;

    // Hides it at once and destroys it a second later, when nothing offers it any more.
    void QueueDestroy();
    void DestroyDropItem();
};

}  // namespace Tavrin::Ostra::Client
