/*
 * Equips copies of the cup pyramid, road block and bedside drawer models with what they need in
 * play. RegisterPropTemplates goes through the database's props once and wraps the matching
 * templates; the lambdas it passes run later, each time a copy is instantiated, and wire that
 * copy's own children into its behaviour. MakeLoose supplies the rigid bodies and fitted colliders
 * for the cups and the road-block pieces.
 */
#include "game/flow/prop_templates.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh.h"
#include "game/flow/bedside_drawer_behavior.h"
#include "game/flow/cup_pyramid_behavior.h"
#include "game/flow/road_block_behavior.h"
#include "game/flow/template_dressing.h"

namespace game {

namespace {

using engine::Vec3;

/// A rigid body on `piece` with a box that encloses the meshes of its direct children (the model's parts).
engine::Rigidbody3D& MakeLoose(engine::Object& piece, float mass) {
    // Bounds start inside out, so the first vertex sets both corners, and a pair no vertex has
    // touched still has low above high.
    Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const engine::Transform* child : piece.GetTransform().Children()) {
        const auto* filter = child->GetObject().GetComponent<engine::MeshFilter>();
        if (!filter || !filter->GetMesh()) continue;
        for (const Vec3& vertex : filter->GetMesh()->Vertices()) {
            // Vertices are shifted by the child's offset into the piece's space: a child at y 1
            // with vertices from -0.5 to 0.5 spans 0.5 to 1.5, giving a box 1 high centred at 1.
            const Vec3 local = child->LocalPosition() + vertex;
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
    }
    auto& box = piece.AddComponent<engine::BoxCollider3D>();
    // With no vertex found the box keeps its default size, rather than taking a negative one from
    // the reversed bounds.
    if (low.x <= high.x) {
        box.SetSize(high - low);
        box.SetCenter((low + high) * 0.5f);
    }
    auto& body = piece.AddComponent<engine::Rigidbody3D>();
    body.SetMass(mass);
    return body;
}

}  // namespace

void RegisterPropTemplates(engine::Templates& templates, const LevelDatabase& levels, const PropTuning& tuning) {
    for (const Prop& prop : levels.prop) {
        switch (prop.type) {
            case Item::CupPyramid:
                // Tuning is captured by value, because the lambda is kept beyond this call and the
                // reference parameter may be gone by then.
                DressTemplate(templates, prop.templateName, [tuning](engine::Object& pyramid) {
                    auto& behaviour = pyramid.AddComponent<CupPyramidBehavior>();
                    for (engine::Transform* cup : pyramid.GetTransform().Children()) {
                        behaviour.cups.emplace_back(&MakeLoose(cup->GetObject(), tuning.cupMass));
                    }
                    behaviour.trigger = &AddStandingTrigger(pyramid, tuning.cupPyramidTrigger);
                });
                break;
            case Item::RoadBlock:
                DressTemplate(templates, prop.templateName, [tuning](engine::Object& block) {
                    auto& behaviour = block.AddComponent<RoadBlockBehavior>();
                    if (engine::Object* intact = Child(block, "Visuals")) behaviour.visuals.emplace_back(intact);
                    for (const char* name : {"Leg L", "Leg R", "Board L", "Board R"}) {
                        engine::Object* piece = Child(block, name);
                        // A piece the model lacks is skipped, so both lists receive only bodies
                        // that exist.
                        if (!piece) continue;
                        engine::Rigidbody3D& body = MakeLoose(*piece, tuning.roadBlockPieceMass);
                        behaviour.parts.emplace_back(&body);
                        // The half boards take the whole board's place once it is hit.
                        if (std::string_view(name).starts_with("Board")) behaviour.partsToHide.emplace_back(&body);
                    }
                    behaviour.trigger = &AddStandingTrigger(block, tuning.roadBlockTrigger);
                });
                break;
            case Item::BadsideDrawer:
                DressTemplate(templates, prop.templateName, [tuning](engine::Object& drawer) {
                    auto& behaviour = drawer.AddComponent<BedsideDrawerBehavior>();
                    behaviour.upperShelf = Child(drawer, "upperShelf");
                    behaviour.lowerShelf = Child(drawer, "lowerShelf");
                    behaviour.min = tuning.drawerMin;
                    behaviour.max = tuning.drawerMax;
                });
                break;
            // Other kinds keep the plain template already registered for them.
            default:
                break;
        }
    }
}

}  // namespace game
