#pragma once
/// RoverBehavior: the one rover of the game scene, a scene object with a 2D rigid body that carries the
/// level's body part and the player's parts. Everything that pushes the rover (wheels, boosters, props)
/// queues a force here; every physics step while it runs the rover adds its air resistance and its own
/// gravity, applies the queue in order, damps its turning, keeps to the depth of the track under it and
/// widens the camera with its speed. It also carries out the steps of a run: assembling, launching,
/// finishing, crashing on the floor and being cleared for the next level.
///
/// Hooks the scene assembly sets, since the pieces they reach sit above the rover:
/// - `partSource`: hands out a working part of a kind from the level pools (the level controller's
///   PoolsHandler.GetRoverPartBehavior), switched on. PlacePart and PlacePartPermanent call it first.
/// - `OnCrashed`: raised once per run at the crash, after the parts exploded, the vibration and the sound
///   (the part buttons go).
/// - `OnGameOver`: raised CRASH_PAGE_DELAY after the crash, unless the rover is reset first, where the
///   in-game page gives way to the game-over page: the player sees the rover break apart first.
///
/// At the crash the rover's body stops where it is, the camera with it; the parts fly apart under
/// physics, each loose shell carrying on with the rover's velocity besides its explosion kick.
///
/// The rover's body gets no world gravity (its template sets the gravity scale to 0): `Gravity` is the
/// gravity it falls by. Wheels and flying parts fall under the world's gravity.
///
/// A run that can no longer finish ends as a crash: slower than `stall.restSpeed`, or tilted past
/// `stall.roofTilt` (lying on its roof), for `stall.seconds` of running in a row (content, game-scene.json).
///
/// A run ends once: a second floor trigger (several colliders can reach the floor in one step), a crash
/// after the finish and a finish after a crash are all ignored.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/tween/case.h"
#include "game/level/level_records.h"

namespace game {

class BodyPartBehavior;
class RoverPartBehavior;
class SnapPoint;
class WheelPartBehavior;

/// One queued force (or impulse), in world axes.
struct ForceData {
    engine::Vec2 force{0.0f};
    bool withPosition = false;    ///< acts at `position`; otherwise at the centre of mass
    engine::Vec2 position{0.0f};  ///< world point, when withPosition
    engine::ForceMode mode = engine::ForceMode::Force;
};

/// When a running rover counts as stuck, and how long it may stay so before the run ends.
struct StallSettings {
    /// Seconds of running in a row spent at rest or on the roof.
    float seconds = 3.0f;
    /// Speed (units per second) below which the rover is at rest.
    float restSpeed = 0.2f;
    /// Degrees from upright past which the rover lies on its roof.
    float roofTilt = 120.0f;
};

class RoverBehavior : public engine::Behaviour {
public:
    /// The rover steps after the parts, so what they queue in a step is applied in the same step.
    static constexpr int PHYSICS_ORDER = 100;
    static constexpr float GRAVITY_ACCELERATION = 9.81f;
    /// The kick along the rover's right direction in the first step after the launch.
    static constexpr float LAUNCH_IMPULSE = 5.0f;
    /// Radius around the rover in which the track whose depth it keeps is looked for.
    static constexpr float GROUND_SEARCH_RADIUS = 2.0f;
    /// Squared speed at which the camera is widest (and a wheel's suspension stiffest).
    static constexpr float FULL_SPEED_SQUARED = 200.0f;
    static constexpr float CAMERA_ZOOM_AT_FULL_SPEED = 0.1f;
    /// How long the rover glides onto the finish point.
    static constexpr float FINISH_GLIDE_DURATION = 0.5f;
    /// From the crash to OnGameOver: the break-apart plays under a still camera.
    static constexpr float CRASH_PAGE_DELAY = 1.0f;

    RoverBehavior() : Behaviour(engine::TickPhysicsStep, PHYSICS_ORDER) {}

    float airResistanceMultiplier = 0.1f;
    float torqueResistanceMultiplier = 0.1f;
    engine::Ref<engine::Rigidbody2D> rigidbodyRef;
    std::vector<WheelPartBehavior*> wheels;
    std::vector<RoverPartBehavior*> parts;
    engine::Vec3 nearest{0.0f};
    StallSettings stall;
    std::vector<SnapPoint*> availableSnapPoints;
    std::vector<ForceData> forces;

    /// Set by the scene assembly: a working part of that kind from the level pools, switched on.
    std::function<RoverPartBehavior*(const RoverPart&)> partSource;
    /// Raised at the crash, and when the game-over page should replace the in-game page (file comment).
    engine::Event<> OnCrashed;
    engine::Event<> OnGameOver;

    engine::Rigidbody2D* Rigidbody() const { return rigidbodyRef.Get(); }
    BodyPartBehavior* Body() const { return body; }
    void SetBody(BodyPartBehavior* value) { body = value; }
    bool IsRunning() const { return isRunning; }
    bool IsCrashed() const { return isCrashed; }
    /// Reached the finish in this run (until the next ResetRover).
    bool IsFinished() const { return isFinished; }
    /// Counts the launches: a run is known by its number, even when a reset and the next launch fall
    /// between two looks at the rover.
    int Launches() const { return launches; }
    engine::Vec2 Acceleration() const { return acceleration; }
    void SetAcceleration(engine::Vec2 value) { acceleration = value; }
    engine::Vec2 Gravity() const { return gravity; }
    void SetGravity(engine::Vec2 value) { gravity = value; }
    const std::vector<SnapPoint*>& AvailableSnapPoints() const { return availableSnapPoints; }
    /// The offered snap point numbered `id`, or nullptr when the level does not offer it.
    SnapPoint* AvailableSnapPoint(int id) const;
    float AirResistanceMult() const { return airResistanceMult; }
    void SetAirResistanceMult(float value) { airResistanceMult = value; }

    /// Queue a force acting at a world point / at the centre of mass; the next running step applies it.
    void AddForce(engine::Vec2 force, engine::Vec2 position, engine::ForceMode mode);
    void AddForce(engine::Vec2 force, engine::ForceMode mode);

    /// Mounts the level's body and offers the snap points whose numbers are in `activeSlots`.
    void SetBody(BodyPartBehavior* bodyPart, const RoverPart* data, const std::vector<int>& activeSlots);
    /// Mounts a part the player dropped on `snap`; the point stays available for another part.
    RoverPartBehavior* PlacePart(const RoverPart& partData, SnapPoint& snap);
    /// Mounts a part the level fixes on the body's snap point `pointId`; that point is no longer offered.
    void PlacePartPermanent(const RoverPart& partData, int pointId);
    /// Forgets a part taken off.
    void Disconect(RoverPartBehavior& part);
    /// Launches: everything into the simulation, the queue emptied and the launch kick queued.
    void Drive();
    /// Ends the run at `finishPoint`: the rover glides there and stops. Returns false, changing nothing,
    /// when the run has already ended (finished or crashed), so the finish is reached once.
    bool Finish(engine::Transform& finishPoint);
    /// Clears the rover for the next level: parts off at once, back to the origin, not running (a crashed
    /// run still counted as running).
    void ResetRover();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ApplyForces();
    void KeepTrackDepth();
    void Crash();
    /// Counts the steps the rover is stuck and ends the run once it has been for `stall.seconds`.
    void WatchForStall();
    /// Lets `part` fly apart; a shell that was held still takes the rover's last velocity `carried` along.
    static void BreakOff(RoverPartBehavior& part, engine::Vec2 carried);
    void SetWheelsSimulated(bool simulated);
    void Mount(RoverPartBehavior& part, const RoverPart& partData, SnapPoint& point);
    void AddWheel(RoverPartBehavior& part, const RoverPart& partData);

    BodyPartBehavior* body = nullptr;
    bool isRunning = false;
    bool isCrashed = false;
    bool isFinished = false;
    int launches = 0;
    engine::Vec2 acceleration{0.0f};
    engine::Vec2 gravity{0.0f};
    float airResistanceMult = 1.0f;
    float stalledFor = 0.0f;
    std::shared_ptr<TweenCase> gameOverCase_;
};

}  // namespace game
