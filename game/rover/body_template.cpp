// The body part: the cardboard box the rover drives on, with its snap points and centre-of-mass marker.

#include <memory>
#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/physics_helper.h"
#include "game/look/palette.h"
#include "game/look/part_models.h"
#include "game/rover/part_assembly.h"
#include "game/rover/part_templates.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/rover_templates.h"

namespace game {

namespace {

// Full width and height in part units. The rover collider and the loose shell both use it, so the
// body keeps the same outline mounted or loose: 1.1 to either side of the origin and 0.45 above
// and below.
constexpr engine::Vec2 BODY_SIZE{2.2f, 0.9f};
// Wider than it may seem: each sphere spans 0.7 across, so snap points placed closer together than
// that have overlapping targets.
constexpr float SNAP_TARGET_RADIUS = 0.35f;
constexpr engine::Color SHADOW_COLOR{0.0f, 0.0f, 0.0f, 0.35f};
constexpr engine::Vec3 SHADOW_OFFSET{0.02f, -0.02f, -0.01f};

/// What every snap point of every body shares: the marker mesh, its three materials.
struct SnapLook {
    // These initialisers run once for each SnapLook. BodyPartTemplate makes one and shares it, so
    // a body with many snap points loads no extra meshes or materials.
    std::shared_ptr<engine::Mesh> marker = look::SnapMarkerMesh();
    std::shared_ptr<engine::Material> red = look::PaperMaterial(look::palette::TOMATO);
    std::shared_ptr<engine::Material> green = look::PaperMaterial(look::palette::LEAF);
    std::shared_ptr<engine::Material> gray = look::PaperMaterial(look::palette::STEEL);
    std::shared_ptr<engine::Texture> indicator = look::SnapIndicatorTexture();
};

// Indicator and shadow both come through here and take the same RED_SIZE, so the shadow keeps the
// indicator's outline and differs only in colour and offset.
engine::SpriteRenderer& AddSprite(engine::Object& object, const engine::Color& color,
                                  const std::shared_ptr<engine::Texture>& texture) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetTexture(texture);
    sprite.SetColor(color);
    sprite.SetSize(SnapPoint::RED_SIZE);
    return sprite;
}

// Builds one snap point from its saved pose. Everything below hangs from this object, so the saved
// position and rotation carry the collider, marker, force point and indicator along.
SnapPoint& AddSnapPoint(engine::Object& body, int index, const SnapPointSave& save, const SnapLook& look) {
    engine::Object* object = engine::Object::Create("Snap Point " + std::to_string(index), &body);
    object->SetLayer(static_cast<int>(PhysicsLayer::Snap));
    object->GetTransform().SetLocalPosition(save.position);
    object->GetTransform().SetLocalEulerAngles(save.rotation);
    auto& snap = object->AddComponent<SnapPoint>();
    snap.redMaterial = look.red;
    snap.greenMaterial = look.green;
    snap.grayMaterial = look.gray;
    snap.redColor = look::palette::TOMATO;
    snap.greenColor = look::palette::LEAF;
    snap.grayColor = look::palette::STEEL;
    auto& collider = object->AddComponent<engine::SphereCollider3D>();
    // Moves the sphere from the snap point's origin to the front of the parts, while the object
    // itself stays at the saved position.
    collider.SetCenter({0.0f, 0.0f, look::PART_FRONT_Z});
    collider.SetRadius(SNAP_TARGET_RADIUS);
    snap.snapCollider = &collider;

    engine::Object* marker = engine::Object::Create("Marker", object);
    marker->AddComponent<engine::MeshFilter>().SetMesh(look.marker);
    // The renderer gets no material here; the three choices are stored on the SnapPoint above.
    snap.renderer = &marker->AddComponent<engine::MeshRenderer>();
    // Left without an offset, so it coincides with the snap point and shares its saved rotation.
    snap.forcePoint = engine::Object::Create("Force Point", object);
    engine::Object* indicator = engine::Object::Create("Indicator", object);
    indicator->GetTransform().SetLocalPosition({0.0f, 0.0f, look::PART_FRONT_Z - 0.1f});
    snap.sprite = &AddSprite(*indicator, snap.redColor, look.indicator);
    // A child of the indicator rather than of the snap point, so it follows when the indicator
    // moves or turns.
    engine::Object* shadow = engine::Object::Create("Shadow", indicator);
    shadow->GetTransform().SetLocalPosition(SHADOW_OFFSET);
    snap.shadowSprite = &AddSprite(*shadow, SHADOW_COLOR, look.indicator);
    return snap;
}

}  // namespace

// Tuning is read now, not when a body is built: the mass falls back to BODY_MASS only if none is
// set, and later changes to the part's tuning do not reach this builder.
engine::TemplateBuilder BodyPartTemplate(const RoverPart& part) {
    auto snapLook = std::make_shared<const SnapLook>();
    return [model = look::RoverBodyModel(), snapLook, points = part.snapPoints, centre = part.centerOfMass,
            mass = part.tuning.mass.value_or(part_defaults::BODY_MASS)] {
        engine::Object* root = engine::Object::Create("Body Part");
        root->SetLayer(static_cast<int>(PhysicsLayer::Rover));
        auto& body = root->AddComponent<BodyPartBehavior>();
        // On the part's own object, so while mounted it belongs to the rover's rigid body.
        auto& collider = root->AddComponent<engine::BoxCollider2D>();
        collider.SetSize(BODY_SIZE);
        body.roverCollider = &collider;
        engine::Object& shell = AddShell(*root, mass, BODY_SIZE, engine::Vec2(0.0f));
        body.rigidbodyRef = shell.GetComponent<engine::Rigidbody2D>();
        AttachVisuals(shell, model, body.visualsObjects);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The list keeps the order of the saved points, so entry i, the object "Snap Point i"
            // and points[i] are the same point. They hang from the root, not the shell.
            body.snapPoints.emplace_back(&AddSnapPoint(*root, static_cast<int>(i), points[i], *snapLook));
        }
        body.centerOfMass = engine::Object::Create("Center Of Mass", root);
        body.centerOfMass->GetTransform().SetLocalPosition(centre);
        return root;
    };
}

// For display only: the model without behaviour, snap points or rover collider. The pointer refers
// to the copy held by the lambda, so it is valid while the builder runs.
engine::TemplateBuilder BodyVisualsTemplate() {
    return [model = look::RoverBodyModel()] {
        return BuildVisualsObject("Body Visuals", {{&model}}, engine::Vec3(0.0f), BODY_SIZE.x);
    };
}

}  // namespace game
