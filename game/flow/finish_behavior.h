#pragma once
/// FinishBehavior: the finish trigger of the game scene. When a collider of the rover enters it, the
/// rover finishes (gliding onto `finishPoint`) and the game controller completes the level.
///
/// A rover collider is a 2D collider on the Rover layer whose own object, or whose rigid body's object,
/// carries the RoverBehavior (the body part's collider belongs to the rover's body). Anything else is
/// ignored.
///
/// The level is completed only when the rover's Finish says it ended the run: several of the rover's
/// colliders can enter in one physics step, and completing for each would advance the level number twice
/// and schedule the level-complete page twice. A crashed rover does not finish either.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"

namespace game {

class RoverBehavior;

class FinishBehavior : public engine::Behaviour {
public:
    FinishBehavior() : engine::Behaviour(engine::TickNone) {}

    /// Where the rover comes to rest; the finish's own transform when not set.
    engine::Ref<engine::Object> finishPoint;

    /// The rover `collider` belongs to, or nullptr when it is not a rover collider.
    static RoverBehavior* RoverOf(const engine::Collider2D& collider);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
