#include "game/flow/cup_pyramid_behavior.h"

namespace game {

void CupPyramidBehavior::OnCreate() {
    restPoses.Record(cups);
}

void CupPyramidBehavior::Init() {
    if (engine::Collider2D* collider = trigger.Get()) collider->SetEnabled(true);
    restPoses.Restore(cups);
}

}  // namespace game
