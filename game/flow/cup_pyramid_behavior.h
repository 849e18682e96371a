#pragma once
/// CupPyramidBehavior: a pyramid of paper cups standing still until the rover drives into it.
///
/// When made it records each cup's rest pose; Init (every placement by the level loader) switches the
/// trigger on and puts every cup back, held still. The first rover collider to enter switches the trigger
/// off, brakes the rover and knocks every cup loose (knock.h), once per placement.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_3d.h"
#include "game/core/startup/init_module_content_asset.h"
#include "game/flow/rest_poses.h"

namespace game {

class CupPyramidBehavior : public engine::Behaviour, public IInitialized {
public:
    CupPyramidBehavior() : engine::Behaviour(engine::TickNone) {}

    std::vector<engine::Ref<engine::Rigidbody3D>> cups;
    engine::Ref<engine::Collider2D> trigger;
    RestPoses restPoses;

    void Init() override;

    /// Where under the rover's centre of mass the hit is taken (world units).
    static constexpr float HIT_BELOW = 0.25f;

protected:
    void OnCreate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
