// The levels, the soldier's poses, each weapon in hand and the effects, without a battle around them.

#include <fmt/format.h>

#include <functional>

#include "client/battle_actors/presentation/collision_camera.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/battle_actors/weapons/weapon_view.h"
#include "common/content/weapon_content.h"
#include "engine/animation/follow_constraint.h"
#include "engine/effects/particle_system.h"
#include "engine/model/model.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/screen.h"
#include "engine/scene/stage.h"
#include "tests/support/studio.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {
namespace {

// The scene that Visit loads when it is given none; only Levels names its own.
constexpr char Backdrop[] = "MP_Tutorial_F";

// ShowPoses takes one costume for each of its six weapons by position, so there must be at least
// six here. ShowEffects and ShowWeapon also pick theirs by index, 1 and 2.
const std::vector<Costume> Costumes{{},
                                    {"nomad", "tan", "swept", "", "radio", 1},
                                    {"urban", "dark", "crop", "visor", "", 0},
                                    {"polar", "light", "crop", "beret", "medic", 0},
                                    {"shadow", "tan", "mohawk", "", "", 2},
                                    {"recruit", "dark", "crop", "cap", "radio", 2}};

// Photographs one stop after another through a single eye, a node that carries both cameras and
// the follow constraint. Visit comes first: it names the stop, loads the scene and resets the
// zoom. A Show method then places the eye, sets up what is to be seen, lets time run and takes the
// pictures.
class ArtTour {
public:
    explicit ArtTour(Tour& tour) : tour(tour) {
        Stage::DefineOthers(BuildSceneFromModel);
        // The two masks complement each other: the first person layer falls to the hands camera
        // alone, and everything else to the world camera.
        world.CullingMask = ~MaskOf(Layers::FirstPerson);
        world.Flare = true;
        hands.CullingMask = MaskOf(Layers::FirstPerson);
        // What is held lies very near the eye, and a larger near distance would cut into it.
        hands.NearClip = 0.02F;
        hands.Order = 1;
        hands.DrawsSky = false;
    }

    // The pictures that follow are named after the stop.
    ArtTour& Visit(const std::string& name, const std::string& scene = Backdrop) {
        stop = name;
        // A scene without this node is fine; where there is one, it is hidden before the first
        // picture.
        if (Node* const markers = Stage::Load(scene).Find("Containers")) markers->SetActive(false);
        // Undoes what an earlier stop left: the narrow view of ShowPoses or the scope of
        // ShowWeapon.
        Zoom(1);
        tour.Step();
        return *this;
    }

    void ShowLevel() {
        Node& scene = Stage::ActiveScene();
        // A marker that the scene lacks is passed over without a picture, so one list serves
        // differing levels. The rise lifts the eye above the marker: none for the camera markers,
        // 1.65 for a spawn point, the height ShowEffects uses too.
        const auto from = [&](const std::string& marker, float rise) {
            const Node* const node = scene.Find(marker);
            if (!node) return;
            eye.SetPose(node->Position() + Axis::Up * rise, node->Rotation());
            Photograph(marker);
        };
        from("DefaultCamera", 0);
        from("DollCamera", 0);
        from("SpawnPoint_0", 1.65F);

        constexpr int PathPointsApart = 7;
        // Takes points 0, 7, 14 and so on, and ends at the first of these numbers that has no
        // point.
        for (int number = 0; const Node* point = scene.Find(fmt::format("PathPoint_{}", number));
             number += PathPointsApart) {
            const int next = ExtrasOf(*point)["next"].Items().at(0).AsInt();
            const Vec3 ahead = scene.Require(fmt::format("PathPoint_{}", next)).Position() - point->Position();
            // The product drops the height, so the eye looks level along the path even on a slope:
            // an ahead of (3, 2, 4) becomes (3, 0, 4).
            eye.SetPose(point->Position() + Axis::Up * 0.65F, LookRotation(ahead * Vec3(1, 0, 1)));
            Photograph(point->Name);
        }
    }

    void ShowPoses() {
        std::vector<CharacterSkin*> line;
        for (const char* weapon : {"lancer", "wren", "breaker", "heron", "bulwark", "fang"}) {
            // The soldier's index in the line, read before he is added. It spreads the six from x
            // = -2.9 to 2.85 and turns them from 250 down to 110 degrees.
            const auto place = static_cast<float>(line.size());
            CharacterSkin& soldier =
                studio.AddSoldier({place * 1.15F - 2.9F, 0, 4}, 250 - place * 28, Costumes[line.size()]);
            soldier.ThirdPersonView->OutlineView->OutlineAs(line.size() % 2 == 0 ? OutlineView::OutlineType::Ally
                                                                                 : OutlineView::OutlineType::Enemy);
            studio.Arm(soldier, weapon);
            line.push_back(&soldier);
        }
        eye.SetPose({0, 1.3F, -4}, Euler(2, 0, 0));
        world.FieldOfView = 30;

        // Applies one change to the whole line, lets it play for the given time and only then
        // takes the picture.
        const auto pose = [&](const char* name, Duration time, const std::function<void(CharacterSkin&)>& take) {
            for (CharacterSkin* soldier : line) take(*soldier);
            tour.StepFor(time);
            Photograph(name);
        };
        // The order matters from here on: each pose first undoes the state that the one before
        // set, as sideways sets ForwardMove back to 0. A pose moved or left out would carry its
        // state into the next pictures.
        pose("idle", 1500ms, [](CharacterSkin&) {});
        pose("forward", 600ms, [](CharacterSkin& skin) { skin.ForwardMove.Set(1); });
        pose("sideways", 600ms, [](CharacterSkin& skin) { skin.ForwardMove.Set(0), skin.SideMove.Set(1); });
        pose("crouch", 600ms, [](CharacterSkin& skin) { skin.SideMove.Set(0), skin.Crouch.Set(true); });
        pose("aim_up", 600ms, [](CharacterSkin& skin) { skin.Crouch.Set(false), skin.LookAngle.Set(-40); });
        pose("jump", 400ms, [](CharacterSkin& skin) { skin.LookAngle.Set(0), skin.IsGrounded.Set(false); });
        pose("reload", 450ms, [](CharacterSkin& skin) { skin.IsGrounded.Set(true), skin.Reloading.Set(true); });
        pose("throw", 300ms, [](CharacterSkin& skin) { skin.Reloading.Set(false), skin.StartThrowGrenade.Emit(); });
        pose("heal", 700ms, [](CharacterSkin& skin) { skin.UseMedKit.Emit(); });
    }

    void ShowEffects() {
        eye.SetPose({0, 1.65F, 0}, Euler(6, 0, 0));
        CharacterSkin& shooter = studio.AddSoldier({-2.5F, 0, 4}, 80);
        studio.AddSoldier({2, 0, 5}, 250, Costumes[1]);
        // The cast to a reference throws if this weapon has no ranged view, so a weapon that
        // cannot shoot fails here.
        auto& rifle = dynamic_cast<WeaponRangeView&>(studio.Arm(shooter, "lancer"));
        tour.StepFor(1s);

        // Just in front of the second soldier, who stands at (2, 0, 5), so the trail and the
        // impact end on him.
        const Vec3 wound(1.85F, 1.3F, 4.9F);
        rifle.Shoot();
        rifle.ShootTrail(wound);
        studio.Pools.RentBulletImpact.Emit({ImpactType::Character, wound, Euler(0, 0, 0)});
        studio.Pools.RentBulletImpact.Emit({ImpactType::Other, {0, 0, 3.5F}, LookRotation(Axis::Up)});
        Node& blast = Stage::ActiveScene().AddChild("Blast");
        blast.SetPosition({0, 0.1F, 10});
        blast.Add<ParticleSystem>("effects/explosion").Play();
        // The waits add up: the pictures come about 20, 130, 330 and 930 ms after the shot and the
        // blast begin.
        for (const auto& [name, wait] : {std::pair{"0", 20ms}, {"1", 110ms}, {"2", 200ms}, {"3", 600ms}}) {
            tour.StepFor(wait);
            Photograph(name);
        }
    }

    void ShowFall() {
        CharacterSkin& soldier = studio.AddSoldier({0, 0, 4}, 0);
        studio.Arm(soldier, "hornet");
        tour.StepFor(1s);
        ThirdPersonView& view = *soldier.ThirdPersonView;
        // The view's ordinary work is ended before the ragdoll takes over the body.
        view.Deinit();
        view.StartRagdoll({0.1F, 1.4F, 4.2F}, {-0.4F, 0, -1});
        view.CollisionCamera.Init();
        // From here the constraint moves the eye, so this stop sets no pose of its own.
        follow.SetSource(view.CameraPoint);
        for (const auto& [name, wait] : {std::pair{"0", 250ms}, {"1", 350ms}, {"2", 2000ms}}) {
            tour.StepFor(wait);
            Photograph(name);
        }
        // The eye outlives this stop. Still bound to the soldier, it would not stay where a later
        // stop puts it.
        follow.SetSource(nullptr);
    }

    // Shows the weapon twice at once: in the first person arms, through whose camera point the eye
    // looks, and in the hands of a soldier standing ahead.
    void ShowWeapon(const WeaponContentDataDocument& weapon) {
        CharacterSkin& arms = studio.AddArms({0, 0, 0}, 0);
        WeaponView& view = studio.Arm(arms, Studio::KeyOf(weapon));
        studio.Arm(studio.AddSoldier({-1.6F, 0, 4}, 130, Costumes[2]), Studio::KeyOf(weapon));
        eye.SetPose(arms.FirstPersonView->CameraPoint.Position(), Euler(0, 0, 0));
        tour.StepFor(1500ms);
        Photograph("idle");

        // Null for a weapon without a ranged first person view; the steps below use this to tell
        // the two kinds apart.
        auto* const firearm = dynamic_cast<WeaponRangeFpView*>(&view);
        arms.ShootMod.Set(firearm ? 6 : 1);
        arms.SingleShoot.Emit();
        view.Shoot();
        if (firearm) firearm->PlayTrail({0, 1.65F, 30});
        // A firearm is caught one frame after the shot, while any other weapon gets 250 ms to get
        // into its strike.
        tour.StepFor(firearm ? Tour::FrameTime : 250ms);
        Photograph("fire");
        if (!firearm) return;

        tour.StepFor(1s);
        arms.Reloading.Set(true);
        tour.StepFor(400ms);
        Photograph("reload");
        // The reload is ended before the scope is raised, so that the two states do not overlap in
        // the picture.
        arms.Reloading.Set(false);
        arms.Scope.Set(true);
        // The first grade's value scales both cameras: 0.5 would give 30 and 25 degrees. Without a
        // ScopeFov the view stays at full width.
        for (const auto& [parameter, value] : weapon.grades.at(0).sortedParameters) {
            if (parameter == ParameterType::ScopeFov) Zoom(value);
        }
        tour.StepFor(1s);
        Photograph("scope");
    }

private:
    void Zoom(float share) {
        world.FieldOfView = 60 * share;
        hands.FieldOfView = 50 * share;
    }

    void Photograph(const std::string& name) {
        // The stop keeps the names apart: idle at the stop pose becomes art/pose_idle, and each
        // weapon has an idle of its own.
        const std::string picture = fmt::format("art/{}_{}", stop, name);
        tour.Photograph(picture);
        fmt::print("{}: {} draw calls, {} triangles\n", picture, Screen::Counts().DrawCalls,
                   Screen::Counts().Triangles);
    }

    Tour& tour;
    std::string stop;
    Studio studio;
    // Kept under the persistent node so that loading a scene does not take the eye away. It must
    // be declared before the cameras and the constraint, because members are initialised in this
    // order and those are added to it.
    Node& eye = Stage::Persistent().AddChild("Eye");
    Camera& world = eye.Add<Camera>();
    Camera& hands = eye.Add<Camera>();
    FollowConstraint& follow = eye.Add<FollowConstraint>();
};

TEST_P(Tour, Levels) {
    // The tour's tests are run for several screens; these pictures are taken on the main one only.
    if (!IsMainScreen()) return;
    ArtTour art(*this);
    for (const std::string scene : {"MP_DM_DeredEzizarav_F", "MP_DM_Harbor_F", "MP_Tutorial_F", "Meta"}) {
        art.Visit(scene, scene).ShowLevel();
    }
}

TEST_P(Tour, Soldiers) {
    if (!IsMainScreen()) return;
    ArtTour art(*this);
    art.Visit("pose").ShowPoses();
    art.Visit("effects").ShowEffects();
    art.Visit("fall").ShowFall();
}

TEST_P(Tour, WeaponsInHand) {
    if (!IsMainScreen()) return;
    ArtTour art(*this);
    for (const WeaponContentDataDocument& weapon : GetContent<WeaponContentDataCollection>().GetValues()) {
        // The key in the stop's name keeps one weapon's pictures from replacing another's.
        art.Visit("weapon_" + Studio::KeyOf(weapon)).ShowWeapon(weapon);
    }
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
