/*
 * Builds the world that the character tests run in and takes the local player through its lives
 * there. The constructor brings up the systems and the floor, Spawn joins the player's model,
 * node, views and camera, and Respawn starts a life on what Spawn made. Spawn ends in Respawn and
 * Respawn in AwaitDraw, so both return with a weapon drawn. Die, LookAt and AwaitDraw need Spawn
 * to have run.
 */
#include "tests/client/battle_actors/character_fixture.h"

#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "engine/physics/collider.h"

namespace Tavrin::Ostra::Client {

CharacterTest::CharacterTest() {
    NoSystems none;
    for (IGameSystem* system : std::initializer_list<IGameSystem*>{&resources, &pools, &skins}) system->Init(none);
    pools.InitWhenContentReady();
    settings.Sensitivity.Set(UserLocalSettingsSystem::UserDefaultSensitivity);
    settings.ScopeSensitivity.Set(1);
    // The box reaches from y = -1 to y = 0, so the ground that everyone stands on is at height 0.
    AddWall({-200, -1, -200}, {200, 0, 200});
}

void CharacterTest::Spawn(std::vector<std::string> weapons) {
    for (const std::string& id : weapons) loadout.push_back(StockWeapon(id, 0));
    player = std::make_shared<PlayerSelfModel>();
    for (const ConsumableType type : {ConsumableType::Medkit, ConsumableType::Grenade}) {
        player->ConsumableItemsModel.Items.push_back(std::make_shared<PlayerConsumableItem>(type, 2, 2));
    }
    player->HealthModel.MaxHealth.Set(100);
    player->HealthModel.Health.Set(100);
    battle->AddPlayerSelf(player);

    Node& body = scene.AddChild("Player");
    self = &body.Add<PlayerSelfSingleVisualController>();
    self->Inject(*player, Context());
    // Both views must be in the skin before the camera is hung on the first one's CameraPoint and
    // before Respawn calls Init.
    self->CharacterSkin().FirstPersonView = FirstPersonView::Create(body);
    self->CharacterSkin().ThirdPersonView = ThirdPersonView::Create(body);
    player->SetVisualController(*self);
    camera.GetNode().SetParent(self->CharacterSkin().FirstPersonView->CameraPoint);
    camera.CameraTransform.Set(camera.GetNode());
    Respawn();
}

void CharacterTest::Die() {
    player->HealthModel.IsDead.Set(true);
    self->Die(Position(), Axis::Forward);
}

void CharacterTest::Respawn() {
    player->HealthModel.IsDead.Set(false);
    player->ReplaceWeapons(loadout);
    self->Init();
    AwaitDraw();
}

std::shared_ptr<PlayerOtherModel> CharacterTest::AddBot(Vec3 position, int team) {
    auto model = std::make_shared<ReplicantPlayerModel>();
    // The number of players already in the battle, so it has to be read before AddPlayerOther adds
    // this one.
    model->PlayerId = battle->Players.Count();
    model->Team = team;
    model->ReplaceWeapons({StockWeapon(Smg, 0)});

    Node& body = scene.AddChild("Bot");
    body.SetPosition(position);
    auto& root = body.Add<BotPlayerVisualController>();
    root.Inject(*model, Context());
    root.CharacterSkin().ThirdPersonView = ThirdPersonView::Create(body);
    model->SetVisualController(root);
    battle->AddPlayerOther(model);
    root.Init();
    root.DeinitWeapon();
    return model;
}

void CharacterTest::AddWall(Vec3 min, Vec3 max) {
    // The box wants a size and a centre: corners {3, 0, 19} and {5, 3, 21} give {2, 3, 2} around
    // {4, 1.5, 20}.
    scene.AddChild("Wall").Add<Collider>(Shape::Box(max - min, (min + max) / 2.0F));
}

// Splits the direction in two: the pitch goes to the first-person view and the yaw to the body. A
// point 5 to the right and 5 ahead at camera height gives pitch 0 and yaw 45.
void CharacterTest::LookAt(Vec3 point) {
    const Vec3 angles = EulerAngles(LookRotation(point - camera.GetNode().Position()));
    self->CharacterSkin().FirstPersonView->Main.SetLocalRotation(Euler(angles.x, 0, 0));
    self->CharacterRotation().SetRotation(Euler(0, angles.y, 0));
}

void CharacterTest::AwaitDraw() {
    Expect(StepUntil([this] { return !Arsenal().IsSwapping.Get(); }, 2s), "The weapon was never drawn.");
}

}  // namespace Tavrin::Ostra::Client
