// Wheels: the rolling wheel on its own rigid body and joint, the strut to the body, the spikes.

#include "engine/physics/collider_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/physics_helper.h"
#include "game/look/part_models.h"
#include "game/rover/part_assembly.h"
#include "game/rover/part_templates.h"
#include "game/rover/rover_templates.h"
#include "game/rover/wheel_part_behavior.h"

namespace game {

namespace {

constexpr float WHEEL_FRICTION = 0.9f;

struct WheelLook {
    look::Model wheel;
    look::Model strut;
    look::Model spikes;
};

// An unspiked wheel gets an empty spikes model, which both builders below leave unused.
WheelLook MakeWheelLook(float radius, bool spiked) {
    return {look::WheelModel(radius, spiked), look::WheelStrutModel(radius),
            spiked ? look::WheelSpikesModel(radius) : look::Model{}};
}

}  // namespace

// Tuning and models are worked out once, here, and captured by value, so the returned builder no
// longer needs `part` and each call makes a new object with the same look. Tuning values the part
// leaves out fall back to part_defaults.
engine::TemplateBuilder WheelPartTemplate(const RoverPart& part, bool spiked) {
    const float radius = part.tuning.radius.value_or(part_defaults::WHEEL_RADIUS);
    return [look = MakeWheelLook(radius, spiked), spiked, radius,
            mass = part.tuning.mass.value_or(part_defaults::WHEEL_MASS),
            force = part.tuning.force.value_or(part_defaults::WHEEL_FORCE)]() -> engine::Object* {
        engine::Object* root = engine::Object::Create(spiked ? "Spiked Wheel Part" : "Wheel Part");
        WheelPartBehavior& behaviour = spiked ? root->AddComponent<SpikedWheelsPart>()
                                              : root->AddComponent<WheelPartBehavior>();
        behaviour.force = force;

        // The rolling body is a child of the root that carries the behaviour, so the strut and the
        // pick target, which hang on the root, do not spin with the wheel.
        engine::Object* wheel = engine::Object::Create("Wheel", root);
        wheel->SetLayer(static_cast<int>(PhysicsLayer::Rover));
        auto& body = wheel->AddComponent<engine::Rigidbody2D>();
        body.SetMass(mass);
        // Built with simulation off, so the wheel neither falls nor collides until its body is
        // switched on.
        body.SetSimulated(false);
        auto& circle = wheel->AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(radius);
        circle.SetFriction(WHEEL_FRICTION);
        behaviour.rigidbodyRef = &body;
        behaviour.colliderRef = &circle;
        behaviour.wheelJoint = &wheel->AddComponent<engine::WheelJoint2D>();
        AttachVisuals(*wheel, look.wheel, behaviour.visualsObjects);

        // The list's length before the call is the index of the first object the strut adds: with
        // one wheel object already in it, the strut is at 1. This relies on AttachVisuals
        // appending to the list, and on nothing being added in between.
        const int strutIndex = static_cast<int>(behaviour.visualsObjects.size());
        AttachVisuals(*root, look.strut, behaviour.visualsObjects);
        behaviour.rendererRef = behaviour.visualsObjects[static_cast<std::size_t>(strutIndex)]
                                    ->GetComponent<engine::MeshRenderer>();
        // The target reaches 0.1 beyond the rim, so a wheel of radius 0.4 is picked within 0.5 of
        // its centre.
        behaviour.pickableCollidier = AddPickTarget(*root, {0.0f, 0.0f, look::PART_FRONT_Z}, radius + 0.1f)
                                          .GetComponent<engine::Collider3D>();
        if (spiked) {
            // As a child of the wheel the spikes turn with it, and scaling this one object moves
            // them in and out without touching the wheel. The cast below holds because the same
            // flag chose the component type above.
            engine::Object* spikes = engine::Object::Create("Spikes", wheel);
            AttachVisuals(*spikes, look.spikes, behaviour.visualsObjects);
            static_cast<SpikedWheelsPart&>(behaviour).spikes = spikes;
        }
        return root;
    };
}

engine::TemplateBuilder WheelVisualsTemplate(const RoverPart& part, bool spiked) {
    const float radius = part.tuning.radius.value_or(part_defaults::WHEEL_RADIUS);
    return [look = MakeWheelLook(radius, spiked), spiked, radius] {
        // The entries point into the captured look, so they are good only while this builder is
        // alive.
        std::vector<PlacedModel> models{{&look.wheel}, {&look.strut}};
        if (spiked) models.push_back({&look.spikes});
        // The last argument is the wheel's diameter, plus 0.2 on each side for spikes: radius 0.5
        // gives 1.0 plain and 1.4 spiked.
        return BuildVisualsObject(spiked ? "Spiked Wheel Visuals" : "Wheel Visuals", models,
                                  {0.0f, 0.0f, look::PART_FRONT_Z}, 2.0f * radius + (spiked ? 0.4f : 0.0f));
    };
}

}  // namespace game
