#pragma once
/// RoverPartBehavior: what every part that can be mounted on the rover shares. A part is a pooled object
/// whose behaviour derives from this: it is connected at a snap point with a short rise-and-grow, it can be
/// disconnected (shrinking, or at once), it switches the layer of its visuals, it answers its control
/// button and it flies apart when the rover crashes. Its own 2D rigid body stays out of the simulation
/// while mounted (a wheel's joins it at the launch) and is let loose by an explosion.
///
/// The rigid body sits on a child of the part's object (or on the object itself); connecting puts that
/// child back where the template had it, so a part that flew apart can come again from its pool.
///
/// BodyPartBehavior, the rover's body: carries the snap points, the centre-of-mass marker and the collider
/// the rover drives with.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/tween/case.h"
#include "game/level/level_records.h"
#include "game/level/physics_helper.h"
#include "game/rover/snap_point.h"

namespace game {

class RoverBehavior;

class RoverPartBehavior : public engine::Behaviour {
public:
    /// How far below its snap point a part starts, and how long it takes to rise and grow (or shrink).
    static constexpr float SPAWN_DEPTH = 0.2f;
    static constexpr float SPAWN_DURATION = 0.4f;
    static constexpr float DISAPPEAR_DURATION = 0.4f;
    /// An exploding part is pushed away from the rover with this many times its mass.
    static constexpr float EXPLOSION_IMPULSE_PER_MASS = 2.0f;

    explicit RoverPartBehavior(std::uint8_t ticks = engine::TickNone) : Behaviour(ticks) {}

    RoverBehavior* Master() const { return master.Get(); }
    void SetMaster(RoverBehavior* value);
    const RoverPart* Data() const { return data; }
    void SetData(const RoverPart* value) { data = value; }
    /// The point the part sits on; nullptr for the body and while loose.
    game::SnapPoint* SnapPoint() const { return snapPoint.Get(); }
    void SetSnapPoint(game::SnapPoint* value) { snapPoint = value; }
    engine::Rigidbody2D* Rigidbody() const { return rigidbodyRef.Get(); }

    engine::Ref<engine::Rigidbody2D> rigidbodyRef;
    /// Grows a little past full size and settles, like card popping open; shrinks straight away.
    engine::Curve partSpawnCurve{{{0.0f, 0.0f, 0.0f, 2.5f}, {0.7f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    engine::Curve partDissapearCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Collider3D> pickableCollidier;
    std::vector<engine::Ref<engine::Object>> visualsObjects;
    engine::Vec3 rigidbodyStartPosition{0.0f};
    engine::Quat rigidbodyStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Object> rigidbodyParent;
    engine::Vec3 startPos{0.0f};

    /// Mounts the part on `newMaster` at `point` (nullptr for the body): it rises SPAWN_DEPTH out of the
    /// point while growing from nothing, and its rigid body is taken out of the simulation and put back in
    /// its start pose. The pick collider is switched on again, so a part a level once fixed on the body
    /// (which switched it off) can be picked up when the player mounts it later.
    virtual void Connect(const RoverPart* newData, RoverBehavior* newMaster, game::SnapPoint* point);
    /// Takes the part off its rover (which forgets it) and off its parent; `immediately` switches it off
    /// at once, otherwise it shrinks away over DISAPPEAR_DURATION first.
    virtual void Disconect(bool immediately);
    virtual void OnButtonPressed() {}
    virtual void OnButtonReleased() {}
    virtual void OnButtonClick() {}
    /// Lets the rigid body loose, off the rover, pushed away from the rover's position.
    virtual void Explode();

    /// Ends a rise still running: the part stands on its point at full size. The launch calls it, since a
    /// wheel's body simulated under a parent that still moves and grows is torn off its joint.
    void SettleOnPoint();

    void SetLayer(PhysicsLayer layer);
    void DisablePickableCollider();

protected:
    void OnCreate() override;

private:
    void KillAnimations();

    engine::Ref<RoverBehavior> master;
    const RoverPart* data = nullptr;
    engine::Ref<game::SnapPoint> snapPoint;
    // The running grow, rise or shrink; a new one stops them, so a shrink that ends late cannot switch
    // off a part that its pool has handed out again.
    std::shared_ptr<TweenCase> scaleCase;
    std::shared_ptr<TweenCase> moveCase;
};

class BodyPartBehavior : public RoverPartBehavior {
public:
    std::vector<engine::Ref<game::SnapPoint>> snapPoints;
    engine::Ref<engine::Object> centerOfMass;
    engine::Ref<engine::Collider2D> roverCollider;

    const std::vector<engine::Ref<game::SnapPoint>>& SnapPoints() const { return snapPoints; }
    engine::Object* CenterOfMass() const { return centerOfMass.Get(); }

    /// The base step, then the rover drives on the body's collider again and every snap point is prepared
    /// and offered.
    void Connect(const RoverPart* newData, RoverBehavior* newMaster, game::SnapPoint* point) override;
    /// The base step, then the rover stops driving on the body's collider.
    void Explode() override;
    /// Withdraws every snap point (they shrink away and stop being targets).
    void HideSlots();
    /// Switches every snap point's object off.
    void DisableSnapPoints();
};

}  // namespace game
