#pragma once
/// WingsBoosterBehavior: a press plays the flap animation. Its events call StartWingDown (a kick, then a
/// push while the wings beat down), EndWingDown and IdleState (the flap is over); while the flap lasts the
/// rover is also lifted by LIFT. All forces go through the rover's queue at its centre of mass.
///
/// The engine's animator names its triggers, so the trigger ids are the names themselves. The animation
/// reaches the three operations through the animator's event handler, by the operations' names.

#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/animator.h"
#include "game/rover/rover_part_behavior.h"

namespace game {

class WingsBoosterBehavior : public RoverPartBehavior {
public:
    static constexpr std::string_view START_TRIGGER = "Start";
    /// Declared with the flap's states; no operation sets it.
    static constexpr std::string_view END_TRIGGER = "End";
    /// Names of the animation events.
    static constexpr std::string_view START_WING_DOWN_EVENT = "StartWingDown";
    static constexpr std::string_view END_WING_DOWN_EVENT = "EndWingDown";
    static constexpr std::string_view IDLE_STATE_EVENT = "IdleState";
    /// The constant lift in world axes while the wings flap.
    static constexpr engine::Vec2 LIFT{0.0f, 3.0f};
    /// Share of the wings' right direction in the down-stroke push.
    static constexpr float PUSH_RIGHT_SHARE = 0.25f;

    WingsBoosterBehavior() : RoverPartBehavior(engine::TickPhysicsStep) {}

    engine::Ref<engine::Object> leftWing;
    engine::Ref<engine::Object> rightWing;
    engine::Ref<engine::Object> firstGear;
    engine::Ref<engine::Object> secondGear;
    float impulse = 0.0f;
    float force = 0.0f;
    engine::Ref<engine::Animator> animator;

    bool IsActive() const { return isActive; }
    bool IsForceActive() const { return isForceActive; }

    void OnButtonPressed() override;
    void StartWingDown();
    void EndWingDown();
    void IdleState();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    /// The unit vector against up + rightShare * right, in world x-y.
    engine::Vec2 Downwards(float rightShare) const;

    bool isActive = false;
    bool isForceActive = false;
};

}  // namespace game
