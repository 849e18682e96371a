/*
 * Simulates rigid bodies in a Bullet world and answers ray tests against their colliders. A
 * collider on or below an active body becomes a child of that body's compound shape; any other
 * gets a static collision object of its own. Step carries moved transforms and changed colliders
 * into Bullet, rebuilds the compounds marked dirty, simulates, and writes the poses back. Change
 * counts and dirty flags link these stages, so unchanged shapes are not rebuilt. Bullet holds
 * plain pointers to shapes and objects that the components own, so these must leave the world or
 * the compound before they are freed.
 */
#include "engine/physics/physics_world_3d.h"

#include <algorithm>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/rigidbody_3d.h"

namespace engine {

namespace {

ContextStatic<PhysicsWorld3D> currentWorld;

// Collision objects say through their user index what their user pointer is.
constexpr int BODY_OBJECT = 1;
constexpr int STATIC_COLLIDER_OBJECT = 2;

const Object& OwnerObject(const btCollisionObject& object) {
    if (object.getUserIndex() == BODY_OBJECT)
        return static_cast<const Rigidbody3D*>(object.getUserPointer())->GetObject();
    return static_cast<const Collider3D*>(object.getUserPointer())->GetObject();
}

// Walks up from the object itself, so the nearest active body wins. A disabled one is passed over,
// and its colliders go to the next body above or become static when there is none.
Rigidbody3D* OwningBody(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (Rigidbody3D* body = at->GetComponent<Rigidbody3D>(); body && body->IsActiveAndEnabled())
            return body;
    }
    return nullptr;
}

btTransform PoseOf(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

bool NearlySame(const Vec3& a, const Vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-5f)));
}

// q and -q are the same rotation, hence the absolute value. The dot product is the cosine of half
// the angle between the two, so turns below about 0.16 degrees count as the same.
bool NearlySame(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

/// Bullet's pools hold 4,096 contact manifolds and as many pair algorithms, and their free lists are written
/// through at once: four megabytes touched page by page, a third of a headless process's memory faults.
/// A scene's props touch in tens of pairs; past the pools Bullet takes the heap, so a bigger scene still
/// plays the same.
constexpr int POOLED_PAIRS = 256;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = POOLED_PAIRS;
    info.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_PAIRS;
    return info;
}

}  // namespace

struct PhysicsWorld3D::Impl : btOverlapFilterCallback {
    Impl()
        : configuration(PoolSizes()), dispatcher(&configuration),
          world(&dispatcher, &broadphase, &solver, &configuration) {
        world.getPairCache()->setOverlapFilterCallback(this);
    }

    // Bullet asks this when two broad-phase boxes meet. The callback replaces Bullet's own group
    // and mask test, so that test is repeated here first; it keeps static colliders from pairing
    // with each other. For a body the layer is that of the body's object, not of its colliders'
    // objects.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
            (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
            return false;
        }
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        return matrix.Collides(OwnerObject(*first).Layer(), OwnerObject(*second).Layer());
    }

    void SyncCollider(Collider3D& collider);
    void Detach(Collider3D& collider);
    void RebuildShape(Rigidbody3D& body);
    void ApplyBodyState(Rigidbody3D& body);
    void PullPoses();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Keeps pointers to the four members above, so it must stay declared after them: made last,
    // destroyed first.
    btDiscreteDynamicsWorld world;
    LayerCollisionMatrix matrix;
    std::vector<Rigidbody3D*> bodies;
    std::vector<Collider3D*> colliders;
    bool attachmentsDirty = false;
    std::uint64_t seenParentChanges = 0;
    std::uint64_t nextSequence = 0;
};

PhysicsWorld3D::PhysicsWorld3D() : impl_(std::make_unique<Impl>()), loop_(Context::Current().loop) {
    loop_.AddStepper(this);
}

PhysicsWorld3D::~PhysicsWorld3D() {
    loop_.RemoveStepper(this);
}

PhysicsWorld3D& PhysicsWorld3D::Current() {
    return currentWorld.Get();
}

Vec3 PhysicsWorld3D::Gravity() const {
    return FromBt(impl_->world.getGravity());
}

// Bullet's setGravity passes over sleeping bodies. Sending each body through ApplyBodyState gives
// it the gravity its useGravity_ calls for and wakes it unless it is kinematic, which never
// sleeps.
void PhysicsWorld3D::SetGravity(const Vec3& gravity) {
    impl_->world.setGravity(ToBt(gravity));
    for (Rigidbody3D* body : impl_->bodies) impl_->ApplyBodyState(*body);
}

void PhysicsWorld3D::SetCollisionMatrix(const LayerCollisionMatrix& matrix) {
    impl_->matrix = matrix;
}

// ---- membership ----------------------------------------------------------------------------------

void PhysicsWorld3D::Add(Rigidbody3D& body) {
    body.shape_ = std::make_unique<btCompoundShape>();
    // With no motion state given, Bullet keeps the pose in the body's world transform, where
    // PullPoses reads it.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, body.shape_.get());
    body.body_ = std::make_unique<btRigidBody>(info);
    const Transform& transform = body.GetTransform();
    body.body_->setWorldTransform(PoseOf(transform.Position(), transform.Rotation()));
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(BODY_OBJECT);
    body.body_->setLinearVelocity(ToBt(body.velocity_));
    body.body_->setAngularVelocity(ToBt(glm::radians(body.angularVelocity_)));
    body.body_->setDamping(body.drag_, body.angularDrag_);
    body.seenTransformChange_ = transform.ChangeCount();
    body.sequence_ = ++impl_->nextSequence;
    body.shapeDirty_ = true;
    impl_->ApplyBodyState(body);
    impl_->bodies.push_back(&body);
    impl_->attachmentsDirty = true;
}

// Colliders are detached while the compound still exists, and the body leaves the world before it
// and its shape are freed. The velocities are kept so that a later Add resumes with them; a body
// already removed is left alone.
void PhysicsWorld3D::Remove(Rigidbody3D& body) {
    if (!body.body_) return;
    for (Collider3D* collider : impl_->colliders) {
        if (collider->attached_ == &body) impl_->Detach(*collider);
    }
    body.velocity_ = FromBt(body.body_->getLinearVelocity());
    body.angularVelocity_ = glm::degrees(FromBt(body.body_->getAngularVelocity()));
    if (body.inWorld_) impl_->world.removeRigidBody(body.body_.get());
    body.inWorld_ = false;
    body.body_.reset();
    body.shape_.reset();
    std::erase(impl_->bodies, &body);
    impl_->attachmentsDirty = true;
}

void PhysicsWorld3D::Add(Collider3D& collider) {
    collider.needsAttach_ = true;
    // The complement never equals the count, so the first SyncCollider is sure to build a shape.
    collider.builtShapeChange_ = ~collider.changeCount_;
    impl_->colliders.push_back(&collider);
    impl_->SyncCollider(collider);  // at once, so rays cast before the next step see it
    if (collider.attached_) impl_->RebuildShape(*collider.attached_);
}

// Detach comes first because the compound or the static object still points at the shape freed
// next.
void PhysicsWorld3D::Remove(Collider3D& collider) {
    impl_->Detach(collider);
    collider.shape_.reset();
    std::erase(impl_->colliders, &collider);
}

void PhysicsWorld3D::Readd(Rigidbody3D& body) {
    impl_->ApplyBodyState(body);
}

// ---- synchronisation -----------------------------------------------------------------------------

void PhysicsWorld3D::Impl::Detach(Collider3D& collider) {
    // Undoes either form of attachment and marks the former body for a rebuild, since its inertia
    // depended on the lost child. needsAttach_ stays set until SyncCollider has looked for an
    // owner again.
    if (collider.attached_) {
        collider.attached_->shapeDirty_ = true;
        if (collider.shape_ && collider.attached_->shape_)
            collider.attached_->shape_->removeChildShape(collider.shape_.get());
    }
    if (collider.staticObject_) {
        world.removeCollisionObject(collider.staticObject_.get());
        collider.staticObject_.reset();
    }
    collider.attached_ = nullptr;
    collider.needsAttach_ = true;
}

// Finds the owner, then builds the shape, then places it. The order matters: the placement is
// relative to the owner, and a new static object needs the finished shape.
void PhysicsWorld3D::Impl::SyncCollider(Collider3D& collider) {
    const Transform& transform = collider.GetTransform();
    const bool moved = transform.ChangeCount() != collider.seenTransformChange_;
    collider.seenTransformChange_ = transform.ChangeCount();
    if (!moved && !collider.needsAttach_ && collider.builtShapeChange_ == collider.changeCount_) return;

    if (collider.needsAttach_) {
        Rigidbody3D* owner = OwningBody(collider.GetObject());
        // Acts when the owner changed, or when a collider without a body has no static object yet.
        // A collider that finds the same owner again keeps its place in the compound.
        if (owner != collider.attached_ || (!owner && !collider.staticObject_)) {
            Detach(collider);
            collider.attached_ = owner;
            if (owner) owner->shapeDirty_ = true;
        }
        collider.needsAttach_ = false;
    }
    // The scale is built into the shape and its sign dropped, so a mirrored (-2, 1, 1) is built as
    // (2, 1, 1).
    const Vec3 scale = glm::abs(transform.LossyScale());
    if (collider.builtShapeChange_ != collider.changeCount_ || !NearlySame(scale, collider.builtScale_)) {
        // The compound holds only a pointer to the child, so the old shape is taken out before the
        // assignment below frees it.
        if (collider.attached_ && collider.shape_)
            collider.attached_->shape_->removeChildShape(collider.shape_.get());
        collider.shape_ = collider.MakeShape(scale);
        collider.shape_->setUserPointer(&collider);
        collider.builtShapeChange_ = collider.changeCount_;
        collider.builtScale_ = scale;
        if (collider.attached_) collider.attached_->shapeDirty_ = true;
        if (collider.staticObject_) collider.staticObject_->setCollisionShape(collider.shape_.get());
    }

    Vec3 position = transform.TransformPoint(collider.Center());
    Quat rotation = transform.Rotation();
    // A compound wants poses relative to its body. With the body at (10, 0, 0) turned 90 degrees
    // about z and the collider's centre at (10, 2, 0), the offset (0, 2, 0) turns back to (2, 0,
    // 0).
    if (collider.attached_) {
        const Transform& bodyTransform = collider.attached_->GetTransform();
        const Quat toBody = glm::inverse(bodyTransform.Rotation());
        position = toBody * (position - bodyTransform.Position());
        rotation = toBody * rotation;
    }
    const bool placed =
        NearlySame(position, collider.placedPosition_) && NearlySame(rotation, collider.placedRotation_);
    collider.placedPosition_ = position;
    collider.placedRotation_ = rotation;
    if (collider.attached_) {
        // A collider that moves along with its body keeps its relative pose, so ordinary motion
        // causes no rebuild.
        if (!placed) collider.attached_->shapeDirty_ = true;
        return;
    }
    if (!collider.staticObject_) {
        collider.staticObject_ = std::make_unique<btCollisionObject>();
        collider.staticObject_->setCollisionShape(collider.shape_.get());
        collider.staticObject_->setUserPointer(&collider);
        collider.staticObject_->setUserIndex(STATIC_COLLIDER_OBJECT);
        collider.staticObject_->setWorldTransform(PoseOf(position, rotation));
        world.addCollisionObject(collider.staticObject_.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    } else {
        collider.staticObject_->setWorldTransform(PoseOf(position, rotation));
        // Refits the broad-phase box, so that it matches a new pose or a new shape.
        world.updateSingleAabb(collider.staticObject_.get());
    }
}

// Empties the compound from the back and refills it from the placements SyncCollider stored, so
// colliders must be synchronised first. ApplyBodyState follows because the inertia depends on the
// children.
void PhysicsWorld3D::Impl::RebuildShape(Rigidbody3D& body) {
    btCompoundShape& compound = *body.shape_;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (Collider3D* collider : colliders) {
        if (collider->attached_ != &body || !collider->shape_) continue;
        compound.addChildShape(PoseOf(collider->placedPosition_, collider->placedRotation_),
                               collider->shape_.get());
    }
    body.shapeDirty_ = false;
    ApplyBodyState(body);
}

// The body is out of the world while its mass and flags change, because Bullet decides its filter
// groups when it is added. inWorld_ keeps a body that is not yet in the world from being removed.
void PhysicsWorld3D::Impl::ApplyBodyState(Rigidbody3D& body) {
    btRigidBody& simulated = *body.body_;
    if (body.inWorld_) world.removeRigidBody(&simulated);
    int flags = simulated.getCollisionFlags();
    if (body.kinematic_) {
        simulated.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        simulated.setMassProps(0.0f, btVector3(0, 0, 0));
        simulated.setLinearVelocity(btVector3(0, 0, 0));
        simulated.setAngularVelocity(btVector3(0, 0, 0));
        // Keeps the body awake for good. The other branch needs the forced call as well, since
        // Bullet's plain setter does not leave this state.
        simulated.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        simulated.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        if (body.shape_->getNumChildShapes() > 0) {
            body.shape_->calculateLocalInertia(body.mass_, inertia);
        } else {
            // To Bullet, zero inertia means a body that cannot be turned. A mass of 2 gives 0.2
            // about each axis.
            inertia.setValue(0.1f * body.mass_, 0.1f * body.mass_,
                             0.1f * body.mass_);  // a shapeless body still turns
        }
        simulated.setMassProps(body.mass_, inertia);
        simulated.forceActivationState(ACTIVE_TAG);
        simulated.activate(true);
    }
    // Set before the body is added, because on adding Bullet gives world gravity only to bodies
    // without this flag.
    const int bodyFlags = simulated.getFlags();
    simulated.setFlags(body.useGravity_ ? bodyFlags & ~BT_DISABLE_WORLD_GRAVITY
                                        : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    simulated.updateInertiaTensor();
    world.addRigidBody(&simulated);  // picks the broad-phase groups of the new kind and sets world gravity
    // The flag only stops the world from setting gravity; a value from an earlier call would stay
    // on the body.
    if (!body.useGravity_) simulated.setGravity(btVector3(0, 0, 0));
    body.inWorld_ = true;
}

void PhysicsWorld3D::Step(float seconds) {
    Impl& impl = *impl_;
    // PullPoses records the change counts after its own writes, so a differing count here means a
    // change made since. Waking the body matters: one left asleep would hang at its new place.
    for (Rigidbody3D* body : impl.bodies) {
        const Transform& transform = body->GetTransform();
        if (transform.ChangeCount() == body->seenTransformChange_) continue;
        body->seenTransformChange_ = transform.ChangeCount();
        const btTransform pose = PoseOf(transform.Position(), transform.Rotation());
        body->body_->setWorldTransform(pose);
        body->body_->setInterpolationWorldTransform(pose);
        body->body_->activate(true);
    }
    // Owning bodies change only when bodies come or go or something is re-parented (as in the 2D world).
    const std::uint64_t parentChanges = Context::Current().world.ParentChanges();
    if (impl.attachmentsDirty || parentChanges != impl.seenParentChanges) {
        impl.attachmentsDirty = false;
        impl.seenParentChanges = parentChanges;
        for (Collider3D* collider : impl.colliders) collider->needsAttach_ = true;
    }
    // All colliders are synchronised before any rebuild, so a body with several changed colliders
    // is rebuilt once.
    for (Collider3D* collider : impl.colliders) impl.SyncCollider(*collider);
    for (Rigidbody3D* body : impl.bodies) {
        if (body->shapeDirty_) impl.RebuildShape(*body);
    }
    // With zero substeps Bullet advances by exactly the given seconds in one step, instead of
    // saving time up for a fixed rate of its own.
    impl.world.stepSimulation(seconds, 0);
    impl.PullPoses();
}

// Moving a parent carries its children along, so bodies are sorted by depth and one below another
// gets its own world pose after the parent's write. Ties go by sequence_, the order in which
// bodies were added. Kinematic bodies are skipped because their transforms drive them, not the
// other way round.
void PhysicsWorld3D::Impl::PullPoses() {
    auto depth = [](const Rigidbody3D* body) {
        int levels = 0;
        for (const Transform* at = body->GetTransform().Parent(); at; at = at->Parent()) ++levels;
        return levels;
    };
    std::sort(bodies.begin(), bodies.end(), [&](const Rigidbody3D* a, const Rigidbody3D* b) {
        const int da = depth(a), db = depth(b);
        return da != db ? da < db : a->sequence_ < b->sequence_;
    });
    for (Rigidbody3D* body : bodies) {
        if (body->kinematic_ || !body->body_->isActive()) continue;
        const btTransform& pose = body->body_->getWorldTransform();
        Transform& transform = body->GetTransform();
        transform.SetPosition(FromBt(pose.getOrigin()));
        transform.SetRotation(FromBt(pose.getRotation()));
    }
    // Recorded only after the last write, since moving a parent may count as a change in the
    // transforms below it. The next step then does not take these writes for moves by game code.
    for (Rigidbody3D* body : bodies) body->seenTransformChange_ = body->GetTransform().ChangeCount();
    for (Collider3D* collider : colliders)
        collider->seenTransformChange_ = collider->GetTransform().ChangeCount();
}

// ---- ray tests -----------------------------------------------------------------------------------

bool PhysicsWorld3D::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers,
                             RaycastHit& hit) const {
    if (maxDistance <= 0.0f || glm::length(direction) == 0.0f) return false;
    // Accepting a hit lowers m_closestHitFraction, and Bullet then leaves out farther ones, so the
    // collider stored last is the nearest.
    struct Nearest : btCollisionWorld::RayResultCallback {
        LayerMask layers = 0;
        Collider3D* collider = nullptr;
        btVector3 normal;
        bool needsCollision(btBroadphaseProxy*) const override {
            return true;
        }  // layers decide, per collider
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const btCollisionObject& object = *result.m_collisionObject;
            Collider3D* candidate = nullptr;
            if (object.getUserIndex() == STATIC_COLLIDER_OBJECT) {
                candidate = static_cast<Collider3D*>(object.getUserPointer());
            } else if (result.m_localShapeInfo) {
                // A body's compound: Bullet names the child it hit by its index.
                const auto* compound = static_cast<const btCompoundShape*>(object.getCollisionShape());
                candidate = static_cast<Collider3D*>(
                    compound->getChildShape(result.m_localShapeInfo->m_triangleIndex)->getUserPointer());
            }
            // Returning the old fraction ignores the hit without shortening the ray, so a wanted
            // collider behind it can still be found. The layer tested is the collider's own, even
            // inside a body.
            if (!candidate || (layers & LayerBit(candidate->GetObject().Layer())) == 0)
                return m_closestHitFraction;
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = &object;
            collider = candidate;
            normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
            return result.m_hitFraction;
        }
    } nearest;
    nearest.layers = layers;
    const Vec3 to = origin + glm::normalize(direction) * maxDistance;
    impl_->world.rayTest(ToBt(origin), ToBt(to), nearest);
    if (!nearest.collider) return false;
    hit.collider = nearest.collider;
    hit.rigidbody = nearest.collider->AttachedRigidbody();
    // The fraction runs from 0 at the origin to 1 at maxDistance: 0.25 on a ray of length 10 is a
    // distance of 2.5.
    hit.distance = nearest.m_closestHitFraction * maxDistance;
    hit.point = origin + glm::normalize(direction) * hit.distance;
    hit.normal = glm::normalize(FromBt(nearest.normal));
    return true;
}

}  // namespace engine
