/*
 * Assembles a dropped weapon in its constructor: a trigger to walk into, the weapon's model on a
 * tilted pivot, and a ray of light. The quality of the weapon gives one colour, shared by the
 * outline and the ray. Removal takes two steps, as QueueDestroy tells listeners and hides the
 * node, and a timer destroys it later.
 */
#include "client/battle_actors/presentation/weapon_drop_item_view.h"

#include "client/core/content/content_system.h"
#include "client/core/resources/resource_system.h"
#include "client/meta_features/arsenal/parameter_system.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "common/content/weapon_content.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/reactive/timers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_batch.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr Vec3 PivotOffset{0, 0.35F, 0};
constexpr float PickUpRadius = 0.5F;
constexpr Duration DestroyDelay = 1s;

// A ray of light that tells the weapon's quality from afar.
class DropRay final : public SpriteSource {
public:
    // Alpha is zero whatever colour comes in, and the scaling below keeps it there.
    explicit DropRay(Color color) : light(color.R, color.G, color.B, 0) {}

    void AddSprites(SpriteBatch& batch) const override {
        const Vec3 foot = GetNode().Position();
        // Narrows from 0.4 to 0.15 and fades to nothing 2.5 above the ground.
        batch.AddRibbon({foot, 0.4F, light * 0.6F}, {foot + Axis::Up * 2.5F, 0.15F, Vec4(0)});
        batch.AddBillboard(Sprite::Glow, foot + PivotOffset, 1.1F, 0, light * 0.35F);
    }

private:
    Vec4 light;
};

Color QualityColor(QualityType qualityType) {
    const QualityContentDataDocument* quality = ParameterSystem::GetQualityContent(qualityType);
    // A colour text that cannot be parsed yields the default Color, so a content error does not
    // stop the drop from appearing.
    return Color::Parse(quality ? quality->qualityColorHex : "").value_or(Color());
}

}  // namespace

WeaponDropItemView::WeaponDropItemView(const WeaponDropItemData& data, const WeaponContentDataDocument& content)
    : WeaponDropItemModel{.WeaponName = content.weaponNameKey,
                          .DropGuid = data.Guid,
                          .Grade = data.Grade,
                          .WeaponContentId = data.WeaponContentId,
                          .QualityType = content.qualityType} {
    GetNode().SetPosition(data.StartPoint);
    GetNode().SetLayer(Layers::Drop);
    // With its centre raised by 0.35, the sphere reaches from 0.15 below the node to 0.85 above
    // it.
    GetNode().Add<Collider>(Shape::Sphere(PickUpRadius, PivotOffset), ColliderKind::Trigger);

    Node& viewProxy = GetNode().AddChild("Pivot");
    Node& weapon = ResourceSystem::Instance().Instantiate(content.weaponTPResourceId, viewProxy);
    WeaponSkinBakeSystem::Instance().UpdateWeaponSkin(weapon, data.WeaponSkinId);
    // Brings the weapon's centre onto the pivot, so that the tilt below turns it about its middle.
    // An anchor at (0, 0.1, 0.3) shifts the model by (0, -0.1, -0.3), which fits as long as the
    // weapon's node is neither rotated nor scaled.
    weapon.SetLocalPosition(-weapon.Require("CenterAnchor").LocalPosition());
    viewProxy.SetLocalPose(PivotOffset, AngleAxis(Random::Range(0.0F, 180.0F), Axis::Right));

    const Color color = QualityColor(content.qualityType);
    weapon.Require<MeshRenderer>().Material.SetColor(Material::Slot::Outline, color);
    GetNode().Add<DropRay>(color);
}

void WeaponDropItemView::QueueDestroy() {
    // Listeners hear this while the node is still active and in place.
    WeaponDropItemModel.OnClear.Emit();
    GetNode().SetActive(false);
    whileAlive += Timer(DestroyDelay).Subscribe([this] { DestroyDropItem(); });
}

// Called directly, it skips OnClear, so whoever offers the drop is not told.
void WeaponDropItemView::DestroyDropItem() {
    GetNode().Destroy();
}

}  // namespace Tavrin::Ostra::Client
