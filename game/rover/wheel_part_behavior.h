#pragma once
/// WheelPartBehavior: a wheel held to the rover's body by a wheel joint with suspension. While the rover
/// runs, the rover calls DriveUpdate every physics step: a wheel on a track pushes the rover forward, and
/// every wheel stiffens its suspension with the rover's speed.
///
/// SpikedWheelsPart: a wheel whose spikes the player extends with its button; held near a track, the
/// spikes press the rover onto it, harder the faster it goes.

#include <memory>

#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/tween/case.h"
#include "game/rover/rover_part_behavior.h"

namespace game {

class WheelPartBehavior : public RoverPartBehavior {
public:
    /// Suspension at rest and at full speed (RoverBehavior::FULL_SPEED_SQUARED), blended by speed.
    static constexpr float REST_DAMPING_RATIO = 0.7f;
    static constexpr float DAMPING_RATIO_GAIN = 0.3f;
    static constexpr float REST_FREQUENCY = 20.0f;
    static constexpr float FREQUENCY_GAIN = 100.0f;

    engine::Ref<engine::WheelJoint2D> wheelJoint;
    /// The strut between wheel and body: shown while connected, hidden once the wheel flies off.
    engine::Ref<engine::MeshRenderer> rendererRef;
    float force = 0.0f;
    engine::Ref<engine::Collider2D> colliderRef;

    void Connect(const RoverPart* newData, RoverBehavior* newMaster, game::SnapPoint* point) override;
    void Disconect(bool immediately) override;
    void Explode() override;
    virtual void DriveUpdate();
};

class SpikedWheelsPart : public WheelPartBehavior {
public:
    static constexpr float SPIKES_DURATION = 0.5f;
    /// The grip test looks this many wheel radii around the part.
    static constexpr float GRIP_RADIUS_FACTOR = 1.6f;
    /// Grip force: GRIP_BASE + GRIP_PER_SPEED_SQUARED * |v|^2, against the part's up direction.
    static constexpr float GRIP_BASE = 10.0f;
    static constexpr float GRIP_PER_SPEED_SQUARED = 0.5f;

    engine::Ref<engine::Object> spikes;
    engine::Ref<engine::CircleCollider2D> circleCollider;

    bool IsPressed() const { return isPressed; }
    void SetIsPressed(bool value) { isPressed = value; }

    void OnButtonPressed() override;
    void OnButtonReleased() override;
    void DriveUpdate() override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void MoveSpikes(const engine::Vec3& scale);

    bool isPressed = false;
    std::shared_ptr<TweenCase> spikesCase;
};

}  // namespace game
