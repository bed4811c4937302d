/*
 * Checks how the local player perceives what lies around: weapon drops within reach and the
 * direction of incoming hits. The drop test changes the scene and asks after each change which
 * drop is on offer. The arrow test publishes hit events, which the model and presenter turn into
 * arrows on a view built from bare templates, and reads back the angles of those still live.
 */
#include <gmock/gmock.h>

#include "client/battle_actors/presentation/character_hit_detector.h"
#include "client/battle_actors/presentation/weapon_drop_item_view.h"
#include "client/battle_model/gateway/battle_proxy_system_data.h"
#include "client/core/events/events_system.h"
#include "common/content/weapon_content.h"
#include "tests/client/battle_actors/character_fixture.h"

namespace Tavrin::Ostra::Client {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class SurroundingsTest : public CharacterTest {
protected:
    WeaponDropItemView& Drop(Vec3 position) {
        WeaponDropItemData data;
        data.StartPoint = position;
        return scene.AddChild("Drop").Add<WeaponDropItemView>(data,
                                                              GetContent<WeaponContentDataCollection>().GetValue(Smg));
    }
    WeaponDropItemView* OnOffer() {
        // Steps before reading, so that a drop just added or removed has been noticed. The result
        // is null when no drop is in reach.
        Step(2);
        return player->EquipementCollectorModel.NearWeaponDropsInTrigger.Get().Get();
    }
};

TEST_F(SurroundingsTest, TheNearestDropInReachIsOfferedUntilItIsTakenOrVanishes) {
    Spawn();
    Drop({0, 0, 5});
    EXPECT_EQ(OnOffer(), nullptr);

    WeaponDropItemView& first = Drop({1, 0, 0});
    EXPECT_EQ(OnOffer(), &first);
    // Both drops lie one metre from the origin, and the tie must not take the offer from the one
    // that already has it.
    WeaponDropItemView& asFar = Drop({-1, 0, 0});
    EXPECT_EQ(OnOffer(), &first);
    WeaponDropItemView& nearer = Drop({0, 0, 0.5F});
    EXPECT_EQ(OnOffer(), &nearer);

    nearer.QueueDestroy();
    EXPECT_EQ(OnOffer(), &first);
    first.DestroyDropItem();
    EXPECT_EQ(OnOffer(), &asFar);
    Die();
    EXPECT_EQ(player->EquipementCollectorModel.WeaponsDropsInTrigger.Count(), 0);
}

TEST_F(SurroundingsTest, EachHitOnThePlayerShowsAnArrowTowardItsAttackerForASecond) {
    NoSystems locator;
    EventsSystem events;
    events.Init(locator);
    Spawn();
    const int left = AddBot({-6, 0, 0})->PlayerId;
    const int aheadRight = AddBot({6, 0, 6})->PlayerId;

    auto& view = ui::Template::Parse("<panel/>", "anchor")
                     .Create<CharacterHitDetectorView>(&scene, ui::Template::Parse("<panel/>", "arrow"));
    const auto arrows = [&] {
        std::vector<float> angles;
        for (auto* arrow : view.GetNode().GetAllInChildren<CharacterHitDetectorArrowView>()) {
            if (arrow->IsLive()) angles.push_back(arrow->Root().Rotation());
        }
        return angles;
    };
    CharacterHitDetectorModel model(*battle);
    CharacterHitDetectorPresenter presenter;
    model.Init();
    presenter.Init(model, view);

    events.Publish(PlayerHitEventArgs{left, player->PlayerId});
    // Of these three events only the first gives an arrow: this one strikes somebody else, and the
    // next names an attacker for whom no arrow is expected.
    events.Publish(PlayerHitEventArgs{left, aheadRight});
    events.Publish(PlayerHitEventArgs{99, player->PlayerId});
    StepFor(500ms);
    events.Publish(PlayerHitEventArgs{aheadRight, player->PlayerId});
    // Zero is straight ahead and angles grow to the left: an attacker at (-6, 0, 0) gives 90, one
    // at (6, 0, 6) gives -45.
    EXPECT_THAT(arrows(), ElementsAre(FloatNear(90, 0.1F), FloatNear(-45, 0.1F)));
    // The first arrow is now 1.1 s old and gone, the second 0.6 s old and still shown.
    StepFor(600ms);
    EXPECT_THAT(arrows(), ElementsAre(FloatNear(-45, 0.1F)));

    presenter.Deinit();
    StepFor(1s);
    EXPECT_THAT(arrows(), IsEmpty());
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
