/*
 * Switches a cup stack between resting and knocked loose, using the trigger's enabled flag as the
 * latch.
 */
#include "game/flow/cup_pyramid_behavior.h"

#include "game/flow/finish_behavior.h"
#include "game/flow/knock.h"

namespace game {

void CupPyramidBehavior::OnCreate() {
    restPoses.Record(cups);
}

void CupPyramidBehavior::Init() {
    if (engine::Collider2D* collider = trigger.Get()) collider->SetEnabled(true);
    restPoses.Restore(cups);
}

void CupPyramidBehavior::OnTriggerEnter2D(engine::Collider2D& other) {
    RoverBehavior* rover = FinishBehavior::RoverOf(other);
    engine::Collider2D* own = trigger.Get();
    // Several rover colliders can enter in one physics step, so the flag is tested here to stop a
    // second one braking the rover again.
    if (!rover || !own || !own->Enabled()) return;
    own->SetEnabled(false);
    const Knock knock = Knock::Brake(*rover, other, HIT_BELOW, 0.0f);
    for (const auto& cup : cups) {
        if (engine::Rigidbody3D* body = cup.Get()) knock.Throw(*body, 1.0f);
    }
}

}  // namespace game
