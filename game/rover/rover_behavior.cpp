/*
 * Takes the rover from assembly through a run to the reset. SetBody comes first, since parts mount
 * on the body's snap points; PlacePart and PlacePartPermanent add parts, Drive starts the run,
 * Finish or Crash ends it, and ResetRover clears up. Pushes collect in `forces` and are spent by
 * OnPhysicsStep while isRunning is set. A finish clears isRunning, whereas a crash leaves it set
 * and marks isCrashed, so code that must stop at a crash has to test both.
 */
#include "game/rover/rover_behavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world_2d.h"
#include "game/core/audio/controller.h"
#include "game/core/audio/vibration.h"
#include "game/core/tween/transform.h"
#include "game/core/tween/tween.h"
#include "game/level/physics_helper.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/snap_point.h"
#include "game/rover/wheel_part_behavior.h"
#include "game/track/ground_renderer.h"
#include "game/view/camera_controller.h"

namespace game {

namespace {

engine::Vec2 Planar(const engine::Vec3& v) {
    return {v.x, v.y};
}

}  // namespace

// Searches by number because position and number can differ once SetBody has dropped the points
// that are not offered.
SnapPoint* RoverBehavior::AvailableSnapPoint(int id) const {
    for (SnapPoint* point : availableSnapPoints) {
        if (point && point->Id() == id) return point;
    }
    return nullptr;
}

void RoverBehavior::OnCreate() {
    rigidbodyRef = GetComponent<engine::Rigidbody2D>();
    isRunning = false;
    airResistanceMult = 1.0f;
    gravity = engine::Vec2(0.0f, -1.0f) * GRAVITY_ACCELERATION;
}

// While the rover is not running the queue is not spent, and Drive empties it, so pushes made
// before a launch have no effect.
void RoverBehavior::AddForce(engine::Vec2 force, engine::Vec2 position, engine::ForceMode mode) {
    forces.push_back({force, true, position, mode});
}

void RoverBehavior::AddForce(engine::Vec2 force, engine::ForceMode mode) {
    forces.push_back({force, false, engine::Vec2(0.0f), mode});
}

void RoverBehavior::OnPhysicsStep() {
    if (!isRunning) return;
    // Wheels go first, so whatever they queue is applied in this same step.
    for (WheelPartBehavior* wheel : wheels) wheel->DriveUpdate();
    engine::Rigidbody2D& rigidbody = *rigidbodyRef;
    const engine::Vec2 velocity = rigidbody.Velocity();
    const float speed = glm::length(velocity);
    // At rest there is no direction to brake against, and dividing by a speed of 0 would give NaN.
    if (speed > 0.0f) {
        // Drag grows with the square of the speed: at speed 10 and the default 0.1 it is 100 * 0.1
        // = 10 against the motion, or 3 while the multiplier is cut to 0.3.
        AddForce(-(velocity / speed) * speed * speed * airResistanceMultiplier * airResistanceMult,
                 engine::ForceMode::Force);
    }
    // Read before ApplyForces, so the damping below answers the turning the step began with,
    // whatever the queue adds.
    const float angularVelocity = rigidbody.AngularVelocity();
    // Multiplied by the mass so that a heavy rover falls at the same rate as a light one.
    AddForce(gravity * rigidbody.Mass(), engine::ForceMode::Force);
    ApplyForces();
    rigidbody.AddTorque(-angularVelocity * torqueResistanceMultiplier);
    KeepTrackDepth();
    const engine::Vec2 current = rigidbody.Velocity();
    // Speed 10 gives 100 / 200 = 0.5 and so a camera offset of 1.05; from about 14.1 upwards it
    // stays at 1.1.
    const float speedFactor = std::clamp(glm::dot(current, current) / FULL_SPEED_SQUARED, 0.0f, 1.0f);
    CameraController::SetOffset(1.0f + CAMERA_ZOOM_AT_FULL_SPEED * speedFactor);
    WatchForStall();
}

void RoverBehavior::WatchForStall() {
    // Steps keep coming after a crash, since isRunning is still set then.
    if (isCrashed) return;
    const engine::Rigidbody2D& rigidbody = *rigidbodyRef;
    // The remainder folds full turns away into -180 to 180: a rotation of 350 counts as 10 degrees
    // from upright, and 540 as 180, on the roof.
    const float tilt = std::abs(std::remainder(rigidbody.Rotation(), 360.0f));
    const bool stuck = glm::length(rigidbody.Velocity()) < stall.restSpeed || tilt > stall.roofTilt;
    // A single step that is not stuck starts the count over.
    stalledFor = stuck ? stalledFor + engine::Context::Current().time.DeltaTime() : 0.0f;
    if (stalledFor >= stall.seconds) Crash();
}

void RoverBehavior::ApplyForces() {
    engine::Rigidbody2D& rigidbody = *rigidbodyRef;
    for (const ForceData& entry : forces) {
        if (entry.withPosition) {
            rigidbody.AddForceAtPosition(entry.force, entry.position, entry.mode);
        } else {
            rigidbody.AddForce(entry.force, entry.mode);
        }
    }
    forces.clear();
}

// Changes z alone and leaves x and y to the physics. With no ground in reach, or ground without a
// GroundRenderer, both the depth and `nearest` stay as they were.
void RoverBehavior::KeepTrackDepth() {
    engine::Transform& transform = GetTransform();
    const engine::Vec3 position = transform.Position();
    engine::Collider2D* ground = engine::PhysicsWorld2D::Current().OverlapCircle(
        Planar(position), GROUND_SEARCH_RADIUS, PhysicsHelper::GetLayerMask(PhysicsLayer::Ground));
    if (!ground) return;
    const GroundRenderer* track = ground->GetComponent<GroundRenderer>();
    if (!track) return;
    nearest = track->GetNearestPoint(position);
    if (nearest.z != position.z) transform.SetPosition({position.x, position.y, nearest.z});
}

void RoverBehavior::SetBody(BodyPartBehavior* bodyPart, const RoverPart* data, const std::vector<int>& activeSlots) {
    GetTransform().SetRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    body = bodyPart;
    availableSnapPoints.clear();
    // A null body takes the old one off the record and leaves no points on offer.
    if (!body) return;
    body->SetLayer(PhysicsLayer::Default);
    engine::Transform& bodyTransform = body->GetTransform();
    bodyTransform.SetParent(&GetTransform(), false);
    bodyTransform.SetLocalPosition(engine::Vec3(0.0f));
    bodyTransform.SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    body->Connect(data, this, nullptr);
    if (body->CenterOfMass()) {
        rigidbodyRef->SetCenterOfMass(Planar(body->CenterOfMass()->GetTransform().LocalPosition()));
    }
    for (const engine::Ref<SnapPoint>& snap : body->SnapPoints()) availableSnapPoints.push_back(snap.Get());
    for (std::size_t i = 0; i < availableSnapPoints.size(); ++i) {
        SnapPoint& snap = *availableSnapPoints[i];
        // The number is the point's index in the body's own list, which is how PlacePartPermanent
        // finds it, so it must be given before the list is thinned below.
        snap.SetId(static_cast<int>(i));
        snap.MakeRed();
        snap.EnableCollider();
        snap.SetActive(true);
    }
    // The test also switches off the points it removes: with three points and active slots 0 and
    // 2, point 1 is disabled and dropped.
    std::erase_if(availableSnapPoints, [&activeSlots](SnapPoint* snap) {
        if (std::find(activeSlots.begin(), activeSlots.end(), snap->Id()) != activeSlots.end()) return false;
        snap->DisableCollider();
        snap->SetActive(false);
        return true;
    });
}

void RoverBehavior::Mount(RoverPartBehavior& part, const RoverPart& partData, SnapPoint& point) {
    part.GetTransform().SetParent(&GetTransform());
    part.Connect(&partData, this, &point);
}

// `partSource` must be set by now, as an empty std::function throws when called. The snap point is
// hidden but stays in availableSnapPoints.
RoverPartBehavior* RoverBehavior::PlacePart(const RoverPart& partData, SnapPoint& snap) {
    RoverPartBehavior* part = partSource(partData);
    snap.SetActive(false);
    Mount(*part, partData, snap);
    AddWheel(*part, partData);
    parts.push_back(part);
    part->SetLayer(PhysicsLayer::Default);
    return part;
}

// Call after SetBody, with `pointId` an index into the body's full list of snap points, not into
// the offered ones.
void RoverBehavior::PlacePartPermanent(const RoverPart& partData, int pointId) {
    RoverPartBehavior* part = partSource(partData);
    SnapPoint& point = *body->SnapPoints()[static_cast<std::size_t>(pointId)];
    point.DisableCollider();
    point.SetActive(false);
    Mount(*part, partData, point);
    part->SetLayer(PhysicsLayer::Default);
    AddWheel(*part, partData);
    parts.push_back(part);
    part->DisablePickableCollider();
    // Changes nothing if the level did not offer this point anyway.
    std::erase(availableSnapPoints, &point);
}

void RoverBehavior::AddWheel(RoverPartBehavior& part, const RoverPart& partData) {
    if (partData.Type() != RoverPartType::Wheel) return;
    if (auto* wheel = dynamic_cast<WheelPartBehavior*>(&part)) wheels.push_back(wheel);
}

// A part that is no wheel, or is already forgotten, is simply not found, so a repeated call
// changes nothing.
void RoverBehavior::Disconect(RoverPartBehavior& part) {
    std::erase(wheels, &part);
    std::erase(parts, &part);
}

void RoverBehavior::SetWheelsSimulated(bool simulated) {
    for (WheelPartBehavior* wheel : wheels) {
        if (wheel->Rigidbody()) wheel->Rigidbody()->SetSimulated(simulated);
    }
}

void RoverBehavior::Drive() {
    for (RoverPartBehavior* part : parts) part->SettleOnPoint();
    rigidbodyRef->SetSimulated(true);
    rigidbodyRef->SetVelocity(engine::Vec2(0.0f));
    rigidbodyRef->SetAngularVelocity(0.0f);
    SetWheelsSimulated(true);
    isRunning = true;
    isCrashed = false;
    ++launches;
    stalledFor = 0.0f;
    // Emptied before the launch kick is queued; the other way round the kick would be lost.
    forces.clear();
    AddForce(Planar(GetTransform().Right()) * LAUNCH_IMPULSE, engine::ForceMode::Impulse);
    for (RoverPartBehavior* part : parts) part->SetLayer(PhysicsLayer::RoverVisuals);
    if (body) {
        body->SetLayer(PhysicsLayer::RoverVisuals);
        body->HideSlots();
    }
    airResistanceMult = 1.0f;
}

bool RoverBehavior::Finish(engine::Transform& finishPoint) {
    if (!isRunning || isCrashed) return false;
    // Physics lets go first, or it would work against the glide, which moves and turns the
    // transform itself.
    rigidbodyRef->SetSimulated(false);
    SetWheelsSimulated(false);
    engine::Transform& transform = GetTransform();
    DOMove(transform, finishPoint.Position(), FINISH_GLIDE_DURATION, false, TweenType::PhysicsStep)
        ->SetEasing(Ease::Type::SineOut);
    DORotate(transform, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f), FINISH_GLIDE_DURATION, false, TweenType::PhysicsStep)
        ->SetEasing(Ease::Type::SineOut);
    isRunning = false;
    isFinished = true;
    return true;
}

void RoverBehavior::OnTriggerEnter2D(engine::Collider2D& other) {
    if (PhysicsHelper::CompareLayer(other.GetObject(), PhysicsLayer::Floor)) Crash();
}

void RoverBehavior::Crash() {
    // Several of the rover's colliders may enter the floor in one step, and a finished rover is done.
    if (!isRunning || isCrashed) return;
    isCrashed = true;
    // Taken before the body leaves the simulation, so the parts get the speed of the last moving
    // step.
    const engine::Vec2 carried = rigidbodyRef->Velocity();
    rigidbodyRef->SetSimulated(false);
    for (RoverPartBehavior* part : parts) BreakOff(*part, carried);
    if (body) BreakOff(*body, carried);
    Vibration::Vibrate(AudioController::Vibrations().longVibration);
    AudioController::PlaySound(AudioController::Sounds().loseSound, 1.0f, 1.0f);
    OnCrashed.Invoke();
    gameOverCase_ = Tween::DelayedCall(CRASH_PAGE_DELAY, [self = engine::Ref<RoverBehavior>(this)] {
        if (!self) return;
        // Let go before the event, so a handler that calls ResetRover finds no delay left to kill.
        self->gameOverCase_.reset();
        self->OnGameOver.Invoke();
    });
}

void RoverBehavior::BreakOff(RoverPartBehavior& part, engine::Vec2 carried) {
    engine::Rigidbody2D* shell = part.Rigidbody();
    // Asked before Explode, which may itself set the shell loose. A shell already simulated, such
    // as a driven wheel's, has its own motion and must not get the rover's speed on top.
    const bool wasLoose = shell && shell->Simulated();
    part.Explode();
    // Added to the explosion's kick, not put in its place: a kick of (0, 3) on a rover moving at
    // (8, 0) gives (8, 3).
    if (shell && !wasLoose) shell->SetVelocity(shell->Velocity() + carried);
}

void RoverBehavior::ResetRover() {
    // The finish glide among them, which would carry the next level's rover back to the old finish.
    Tween::KillTweensOf(GetObject());
    // A reset before the crash's page came (a restart, the home button) drops it.
    KillIfActive(gameOverCase_);
    gameOverCase_.reset();
    isFinished = false;
    rigidbodyRef->SetSimulated(false);
    // Goes through the wheel list, so it has to come before wheels.clear().
    SetWheelsSimulated(false);
    wheels.clear();
    // A copy, because the rover's own Disconect erases from `parts`, which would break a loop over
    // that list if a part reports back while it is taken off.
    const std::vector<RoverPartBehavior*> mounted = parts;
    for (RoverPartBehavior* part : mounted) part->Disconect(true);
    parts.clear();
    GetTransform().SetPosition(engine::Vec3(0.0f));
    // A crashed run is still running; the next level starts assembling, which is idle.
    isRunning = false;
    isCrashed = false;
}

}  // namespace game
