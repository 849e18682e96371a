#pragma once
/// RoadBlockBehavior: a barrier that shows its intact look until the rover drives into it, when its
/// pieces fly apart.
///
/// When made it switches the hidden pieces off and records every piece's rest pose; Init (every
/// placement) shows the intact look again, hides those pieces, and puts every piece back, held still.
/// Every rover collider that enters hides the intact look, brakes the rover and throws every piece
/// (knock.h); the trigger stays on, so a second collider throws the pieces again.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_3d.h"
#include "game/core/startup/init_module_content_asset.h"
#include "game/flow/rest_poses.h"

namespace game {

class RoadBlockBehavior : public engine::Behaviour, public IInitialized {
public:
    RoadBlockBehavior() : engine::Behaviour(engine::TickNone) {}

    /// The pieces that fly apart.
    std::vector<engine::Ref<engine::Rigidbody3D>> parts;
    /// The intact look, shown until the block is hit.
    std::vector<engine::Ref<engine::Object>> visuals;
    /// Pieces switched off while the block is intact.
    std::vector<engine::Ref<engine::Rigidbody3D>> partsToHide;
    engine::Ref<engine::Collider2D> trigger;
    RestPoses restPoses;

    void Init() override;

    static constexpr float HIT_BELOW = 0.5f;
    static constexpr float SCATTER = 0.2f;

protected:
    void OnCreate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ShowPiecesToHide(bool shown);
};

}  // namespace game
