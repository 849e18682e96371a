// The boosters: fan, rocket and wings, each a housing on a loose shell with its moving pieces.

#include <memory>

#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/render/trail_renderer.h"
#include "game/look/part_models.h"
#include "game/rover/fan_booster_behavior.h"
#include "game/rover/part_assembly.h"
#include "game/rover/part_templates.h"
#include "game/rover/rocket_booster_behavior.h"
#include "game/rover/rocket_exhaust.h"
#include "game/rover/rover_templates.h"
#include "game/rover/wings_booster_behavior.h"

namespace game {

namespace {

using engine::Vec2;
using engine::Vec3;

// Shared by the three part templates. Only an absent mass takes the default; a mass explicitly set
// to 0 is passed on as 0.
float Mass(const RoverPart& part) {
    return part.tuning.mass.value_or(part_defaults::BOOSTER_MASS);
}

// Fan: two air trails at the back of the tube.
constexpr float TRAIL_TIME = 0.35f;
constexpr float TRAIL_WIDTH = 0.07f;
constexpr Vec3 TRAIL_OFFSETS[] = {{-0.25f, -0.05f, 0.0f}, {-0.6f, -0.05f, 0.0f}};

// The trail fades from 70% white to fully transparent along its length.
engine::TrailRenderer& AddTrail(engine::Object& parent, const Vec3& position) {
    engine::Object* object = engine::Object::Create("Trail", &parent);
    object->GetTransform().SetLocalPosition(position);
    auto& trail = object->AddComponent<engine::TrailRenderer>();
    trail.SetTime(TRAIL_TIME);
    trail.SetWidthMultiplier(TRAIL_WIDTH);
    trail.SetColorGradient(engine::Gradient::Blend(engine::Color(1.0f, 1.0f, 1.0f, 0.7f), engine::Color(1.0f, 1.0f, 1.0f, 0.0f)));
    // Starts silent, so a fan that is only placed or carried draws no air until emission is
    // switched on.
    trail.SetEmitting(false);
    return trail;
}

// Wings: raise, beat down (the push), settle; the cogs turn all along.
constexpr float FLAP_RAISE_END = 0.2f, FLAP_DOWN_END = 0.45f, FLAP_END = 0.7f;
// Degrees about z for the left wing; the right wing uses the opposite signs. The beat from -35 to
// 25 covers 60 degrees in 0.25 s, against 35 degrees in 0.2 s for the raise.
constexpr float WING_RAISED = -35.0f, WING_DOWN = 25.0f;

// `side` mirrors the motion: 1 gives 0, -35, 25, 0 and -1 gives 0, 35, -25, 0. Both ends are 0, so
// a flap starts and finishes in the rest pose without a jump.
engine::Curve WingCurve(float side) {
    return engine::Curve({{0.0f, 0.0f},
                          {FLAP_RAISE_END, WING_RAISED * side},
                          {FLAP_DOWN_END, WING_DOWN * side},
                          {FLAP_END, 0.0f}});
}

// The curves find their targets by name, so these strings must match the pieces WingsPartTemplate
// creates under the shell, which carries the animator. Renaming a piece there means renaming it
// here.
std::shared_ptr<const engine::AnimationClip> FlapClip() {
    auto clip = std::make_shared<engine::AnimationClip>(std::string(WingsBoosterBehavior::START_TRIGGER));
    clip->SetCurve("Left Wing", engine::AnimatedProperty::EulerZ, WingCurve(1.0f));
    clip->SetCurve("Right Wing", engine::AnimatedProperty::EulerZ, WingCurve(-1.0f));
    // One whole turn per flap, in opposite directions for the two gears. 360 degrees looks the
    // same as 0, so the gears show no jump when the next flap restarts them.
    clip->SetCurve("First Gear", engine::AnimatedProperty::EulerZ, engine::Curve::Linear(0.0f, 0.0f, FLAP_END, 360.0f));
    clip->SetCurve("Second Gear", engine::AnimatedProperty::EulerZ, engine::Curve::Linear(0.0f, 0.0f, FLAP_END, -360.0f));
    // The events reuse the times of the curve's keys, so the behaviour hears of the downstroke
    // exactly while the wings beat down, from 0.2 s to 0.45 s. Retiming the constants moves both
    // together.
    clip->AddEvent(FLAP_RAISE_END, std::string(WingsBoosterBehavior::START_WING_DOWN_EVENT));
    clip->AddEvent(FLAP_DOWN_END, std::string(WingsBoosterBehavior::END_WING_DOWN_EVENT));
    clip->AddEvent(FLAP_END, std::string(WingsBoosterBehavior::IDLE_STATE_EVENT));
    return clip;
}

// Makes a separately movable piece. Its model hangs from the new object, so turning the piece
// turns the model about `position`, which is why the wings are placed at their hinges. The visuals
// join the caller's list.
engine::Object* Piece(engine::Object& parent, const char* name, const look::Model& model, const Vec3& position,
                      std::vector<engine::Ref<engine::Object>>& visuals) {
    engine::Object* piece = engine::Object::Create(name, &parent);
    piece->GetTransform().SetLocalPosition(position);
    AttachVisuals(*piece, model, visuals);
    return piece;
}

// Held through a shared pointer by each template, so its builds reuse one set of models.
struct FanLook {
    look::Model housing = look::FanHousingModel();
    look::Model blades = look::FanBladesModel();
};

struct WingsLook {
    look::Model base = look::WingsBaseModel();
    look::Model left = look::WingModel(true);
    look::Model right = look::WingModel(false);
    look::Model gear = look::GearModel();
};

}  // namespace

// Root carries the behaviour and pick target; the shell carries the rigid body and everything
// visible. Force and impulse fall back to the fan defaults separately, so a part may tune just
// one.
engine::TemplateBuilder FanPartTemplate(const RoverPart& part) {
    return [look = std::make_shared<const FanLook>(), mass = Mass(part),
            force = part.tuning.force.value_or(part_defaults::FAN_FORCE),
            impulse = part.tuning.impulse.value_or(part_defaults::FAN_IMPULSE)] {
        engine::Object* root = engine::Object::Create("Fan Part");
        auto& fan = root->AddComponent<FanBoosterBehavior>();
        fan.force = force;
        fan.initialImpulseForce = impulse;
        engine::Object& shell = AddShell(*root, mass, {0.5f, 0.75f}, {-0.4f, 0.12f});
        fan.rigidbodyRef = shell.GetComponent<engine::Rigidbody2D>();
        // The head leans about its foot: "Head" turns there, "Tilted" puts the models back in the part's frame.
        engine::Object* head = engine::Object::Create("Head", &shell);
        head->GetTransform().SetLocalPosition(look::FAN_HEAD_PIVOT);
        head->GetTransform().SetLocalEulerAngles({look::FAN_HEAD_TILT, 0.0f, 0.0f});
        engine::Object* tilted = engine::Object::Create("Tilted", head);
        // Undoes the pivot's offset before the tilt applies: a point p ends at pivot + tilt * (p -
        // pivot). The pivot itself stays put, and with no tilt every point keeps its place, so
        // models and blades can use part coordinates.
        tilted->GetTransform().SetLocalPosition(-look::FAN_HEAD_PIVOT);
        AttachVisuals(*tilted, look->housing, fan.visualsObjects);
        // Under "Tilted", so the blades lean with the housing yet can spin on their own.
        fan.fan = Piece(*tilted, "Blades", look->blades, look::FAN_BLADES_POSITION, fan.visualsObjects);
        // Must follow Piece, which sets only the position and leaves the rotation to the caller.
        fan.fan->GetTransform().SetLocalEulerAngles(look::FAN_BLADES_ROTATION);
        for (const Vec3& offset : TRAIL_OFFSETS) {
            // Attached to the shell rather than the head, so the head's tilt does not shift the
            // trails.
            fan.trails.emplace_back(&AddTrail(shell, Vec3(offset.x, offset.y, look::PART_FRONT_Z)));
        }
        // Centred on the same x and y as the shell's box, but at the front of the part, and placed
        // on the root.
        fan.pickableCollidier = AddPickTarget(*root, {-0.4f, 0.12f, look::PART_FRONT_Z}, 0.45f)
                                    .GetComponent<engine::Collider3D>();
        return root;
    };
}

// Places the blades as the working fan does but has no "Head" or "Tilted" object, so FAN_HEAD_TILT
// plays no part here; the last argument sets the display rotation.
engine::TemplateBuilder FanVisualsTemplate() {
    return [look = std::make_shared<const FanLook>()] {
        return BuildVisualsObject(
            "Fan Visuals", {{&look->housing}, {&look->blades, look::FAN_BLADES_POSITION, look::FAN_BLADES_ROTATION}},
            {-0.4f, 0.12f, look::PART_FRONT_Z}, 0.8f, {90.0f, 0.0f, 0.0f});
    };
}

// The flame is a model of its own, apart from the rocket's, because it is attached separately
// below.
engine::TemplateBuilder RocketPartTemplate(const RoverPart& part) {
    return [model = look::RocketModel(), flame = look::RocketFlameModel(), mass = Mass(part),
            force = part.tuning.force.value_or(part_defaults::ROCKET_FORCE),
            impulse = part.tuning.impulse.value_or(part_defaults::ROCKET_IMPULSE)] {
        engine::Object* root = engine::Object::Create("Rocket Part");
        auto& rocket = root->AddComponent<RocketBoosterBehavior>();
        rocket.force = force;
        rocket.impulse = impulse;
        engine::Object& shell = AddShell(*root, mass, {1.1f, 0.36f}, {0.5f, 0.0f});
        rocket.rigidbodyRef = shell.GetComponent<engine::Rigidbody2D>();
        AttachVisuals(shell, model, rocket.visualsObjects);
        rocket.trailParticle = AddRocketExhaust(shell, look::ROCKET_NOZZLE);
        // Exhaust and flame share the nozzle position, so they must move together if the model's
        // nozzle moves. The flame is not handed the visuals list, unlike the rocket's model.
        rocket.flame = AddRocketFlame(shell, look::ROCKET_NOZZLE, flame);
        rocket.pickableCollidier = AddPickTarget(*root, {0.5f, 0.0f, look::PART_FRONT_Z}, 0.5f)
                                       .GetComponent<engine::Collider3D>();
        return root;
    };
}

// Shows the bare rocket: no flame or exhaust is built.
engine::TemplateBuilder RocketVisualsTemplate() {
    return [model = look::RocketModel()] {
        return BuildVisualsObject("Rocket Visuals", {{&model}}, {0.5f, 0.0f, look::PART_FRONT_Z}, 1.1f);
    };
}

// The clip is built once with the template and shared by every pair of wings it makes; it is
// const, so one pair cannot alter another's flap.
engine::TemplateBuilder WingsPartTemplate(const RoverPart& part) {
    return [look = std::make_shared<const WingsLook>(), clip = FlapClip(), mass = Mass(part),
            force = part.tuning.force.value_or(part_defaults::WINGS_FORCE),
            impulse = part.tuning.impulse.value_or(part_defaults::WINGS_IMPULSE)] {
        engine::Object* root = engine::Object::Create("Wings Part");
        auto& wings = root->AddComponent<WingsBoosterBehavior>();
        wings.force = force;
        wings.impulse = impulse;
        engine::Object& shell = AddShell(*root, mass, {0.5f, 0.35f}, {0.0f, -0.15f});
        wings.rigidbodyRef = shell.GetComponent<engine::Rigidbody2D>();
        AttachVisuals(shell, look->base, wings.visualsObjects);
        // These four pieces are direct children of the shell, and their names are the ones
        // FlapClip animates. Each sits at its hinge or axle, so a z rotation swings or spins it in
        // place.
        wings.leftWing = Piece(shell, "Left Wing", look->left, look::LEFT_WING_HINGE, wings.visualsObjects);
        wings.rightWing = Piece(shell, "Right Wing", look->right, look::RIGHT_WING_HINGE, wings.visualsObjects);
        wings.firstGear = Piece(shell, "First Gear", look->gear, look::FIRST_GEAR_POSITION, wings.visualsObjects);
        wings.secondGear = Piece(shell, "Second Gear", look->gear, look::SECOND_GEAR_POSITION, wings.visualsObjects);
        // Sits on the shell, the parent of the animated pieces. The state bears the same
        // START_TRIGGER name as the clip.
        auto& animator = shell.AddComponent<engine::Animator>();
        animator.AddState(std::string(WingsBoosterBehavior::START_TRIGGER), clip);
        wings.animator = &animator;
        wings.pickableCollidier = AddPickTarget(*root, {0.0f, -0.3f, look::PART_FRONT_Z}, 0.6f)
                                      .GetComponent<engine::Collider3D>();
        return root;
    };
}

// Same pieces at the same places as the working part, in the rest pose the flap starts from, with
// no animator. Both gears point to one model; the captured look keeps the models alive for the
// builder.
engine::TemplateBuilder WingsVisualsTemplate() {
    return [look = std::make_shared<const WingsLook>()] {
        return BuildVisualsObject("Wings Visuals",
                                  {{&look->base},
                                   {&look->left, look::LEFT_WING_HINGE},
                                   {&look->right, look::RIGHT_WING_HINGE},
                                   {&look->gear, look::FIRST_GEAR_POSITION},
                                   {&look->gear, look::SECOND_GEAR_POSITION}},
                                  {0.0f, -0.3f, look::PART_FRONT_Z}, 2.8f, {-50.0f, 0.0f, 180.0f});
    };
}

}  // namespace game
