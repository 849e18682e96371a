/*
 * Runs a Box2D world for the engine's 2D components and turns its contact callbacks into trigger
 * calls. A component and its Box2D counterpart point at each other, the latter through its user
 * data, which is how callbacks and queries get from a fixture to its collider. BeginContact and
 * EndContact count touching fixtures per pair of colliders, and new pairs wait in a list until
 * Step has simulated and pulled the poses. The membership lists hold raw pointers, so a component
 * has to be removed before it is destroyed.
 */
#include "engine/physics/physics_world_2d.h"

#include <algorithm>
#include <mutex>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world_2d_impl.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"

namespace engine {

namespace {
ContextStatic<PhysicsWorld2D> currentWorld;

/// Box2D fills its process-wide table of contact makers at the first contact it makes, without a guard:
/// worlds stepping on two threads at once would both fill it. The first world fills it, once.
struct ContactMakers : b2Contact {
    // Deriving from b2Contact opens its protected table and flag. call_once makes a second thread
    // wait until the table is complete, and the flag keeps Box2D from filling it again.
    static void FillOnce() {
        static std::once_flag filled;
        std::call_once(filled, [] {
            if (s_initialized) return;
            InitializeRegisters();
            s_initialized = true;
        });
    }
};
}  // namespace

PhysicsWorld2D::Impl::Impl() : world(b2Vec2(0.0f, -9.81f)) {
    ContactMakers::FillOnce();
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    // Room for the triggers a scene touches at once, so the first entries of a run do not grow the lists.
    pairs.reserve(TRIGGER_ROOM);
    entries.reserve(TRIGGER_ROOM);
    delivering.reserve(TRIGGER_ROOM);
}

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>()), loop_(Context::Current().loop) {
    loop_.AddStepper(this);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    loop_.RemoveStepper(this);
}

PhysicsWorld2D& PhysicsWorld2D::Current() {
    return currentWorld.Get();
}

Vec2 PhysicsWorld2D::Gravity() const {
    return FromB2(impl_->world.GetGravity());
}

void PhysicsWorld2D::SetGravity(const Vec2& gravity) {
    impl_->world.SetGravity(ToB2(gravity));
}

const LayerCollisionMatrix& PhysicsWorld2D::CollisionMatrix() const {
    return impl_->matrix;
}

// Refilter flags a fixture's contacts for filtering and touches its proxies, so the next step both
// drops pairs the new matrix forbids and finds pairs it now allows.
void PhysicsWorld2D::SetCollisionMatrix(const LayerCollisionMatrix& matrix) {
    impl_->matrix = matrix;
    for (Collider2D* collider : impl_->colliders) {
        for (b2Fixture* fixture : collider->fixtures_) fixture->Refilter();
    }
}

// The box query yields candidates by their bounds; each is then tested by layer and by exact
// shape. Returning true from ReportFixture goes on to the next fixture, false ends the query.
Collider2D* PhysicsWorld2D::OverlapCircle(const Vec2& center, float radius, LayerMask layers) const {
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        b2Transform at;
        LayerMask layers = 0;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* collider = ColliderOf(fixture);
            if ((layers & LayerBit(collider->GetObject().Layer())) == 0) return true;
            if (!b2TestOverlap(&circle, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform())) {
                return true;
            }
            found = collider;
            return false;
        }
    } query;
    query.circle.m_radius = radius;
    query.at.Set(ToB2(center), 0.0f);
    query.layers = layers;
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2(radius));
    box.upperBound = ToB2(center + Vec2(radius));
    impl_->world.QueryAABB(&query, box);
    return query.found;
}

// Entries come last because behaviours may create or destroy bodies, which Box2D does not allow
// while it steps, and so that they see this step's poses.
void PhysicsWorld2D::Step(float seconds) {
    impl_->PushTransforms();
    impl_->world.Step(seconds, 8, 3);
    impl_->PullPoses();
    impl_->DeliverTriggerEntries();
}

// ---- membership ----------------------------------------------------------------------------------

void PhysicsWorld2D::Add(Rigidbody2D& body) {
    Transform& transform = body.GetTransform();
    const Vec3 position = transform.Position();
    const Vec3 right = transform.Right();
    b2BodyDef def;
    def.type = body.type_ == BodyType2D::Static      ? b2_staticBody
               : body.type_ == BodyType2D::Kinematic ? b2_kinematicBody
                                                     : b2_dynamicBody;
    def.position.Set(position.x, position.y);
    // The angle is read off the world right axis: (0, 1) gives atan2(1, 0), a quarter turn.
    def.angle = std::atan2(right.y, right.x);
    def.linearVelocity = ToB2(body.velocity_);
    def.angularVelocity = glm::radians(body.angularVelocity_);
    def.linearDamping = body.drag_;
    def.angularDamping = body.angularDrag_;
    def.gravityScale = body.gravityScale_;
    def.enabled = body.simulated_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.body_ = impl_->world.CreateBody(&def);
    body.seenTransformChange_ = transform.ChangeCount();
    body.sequence_ = ++impl_->nextSequence;
    body.ApplyMass();
    impl_->bodies.push_back(&body);
    impl_->attachmentsDirty = true;  // colliders below may now belong to this body
}

void PhysicsWorld2D::Remove(Rigidbody2D& body) {
    if (!body.body_) return;
    // Must come before DestroyBody, which frees the fixtures still on the body: SayGoodbye does
    // nothing for fixtures, so a collider would keep dangling pointers in fixtures_.
    impl_->DetachColliders(body);
    // Kept so that a later Add starts the body with the speed it had.
    body.velocity_ = FromB2(body.body_->GetLinearVelocity());
    body.angularVelocity_ = glm::degrees(body.body_->GetAngularVelocity());
    impl_->world.DestroyBody(body.body_);  // its joints say goodbye through the destruction listener
    body.body_ = nullptr;
    std::erase(impl_->bodies, &body);
    impl_->attachmentsDirty = true;
}

void PhysicsWorld2D::Add(Collider2D& collider) {
    collider.needsAttach_ = true;
    impl_->colliders.push_back(&collider);
    // Built at once, so a collider switched on between steps is there for queries made before the next.
    impl_->SyncCollider(collider);
}

// Fixtures go first, while the collider is still whole: destroying a touching fixture makes Box2D
// call EndContact, which reads the collider back from it. ForgetPairsOf then drops any pair left
// over, so no raw pointer to the collider stays in the list.
void PhysicsWorld2D::Remove(Collider2D& collider) {
    impl_->DestroyFixtures(collider);
    impl_->ForgetPairsOf(collider);
    std::erase(impl_->colliders, &collider);
}

void PhysicsWorld2D::Add(WheelJoint2D& joint) {
    joint.dirty_ = true;
    impl_->joints.push_back(&joint);
}

void PhysicsWorld2D::Remove(WheelJoint2D& joint) {
    impl_->DestroyJoint(joint);
    std::erase(impl_->joints, &joint);
}

// ---- Box2D callbacks -----------------------------------------------------------------------------

bool PhysicsWorld2D::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return matrix.Collides(ColliderOf(a)->GetObject().Layer(), ColliderOf(b)->GetObject().Layer());
}

void PhysicsWorld2D::Impl::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (!a->IsSensor() && !b->IsSensor()) return;
    // When both are sensors, fixture A's collider counts as the trigger and B's as the other, so
    // such a contact is recorded once, not once each way.
    Collider2D* trigger = ColliderOf(a->IsSensor() ? a : b);
    Collider2D* other = ColliderOf(a->IsSensor() ? b : a);
    // A collider of three pieces entering a one-piece trigger gets here three times: the first
    // adds the pair and its entry, the others raise fixturePairs to 3, and EndContact drops the
    // pair when the third piece has left.
    for (TouchingPair& pair : pairs) {
        if (pair.trigger == trigger && pair.other == other) {
            ++pair.fixturePairs;
            return;
        }
    }
    pairs.push_back({trigger, other, 1});
    entries.push_back({trigger, other});
}

void PhysicsWorld2D::Impl::EndContact(b2Contact* contact) {
    // The sensor flags may have changed since the contact began, so look the pair up both ways.
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        TouchingPair& pair = pairs[i];
        if ((pair.trigger == a && pair.other == b) || (pair.trigger == b && pair.other == a)) {
            if (--pair.fixturePairs == 0) {
                pair = pairs.back();
                pairs.pop_back();
            }
            return;
        }
    }
}

// Box2D calls this when destroying a body takes a joint with it, not for joints destroyed
// directly. The joint is freed right after, so the pointer is cleared, and dirty_ asks for a new
// one.
void PhysicsWorld2D::Impl::SayGoodbye(b2Joint* joint) {
    auto* owner = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer);
    owner->joint_ = nullptr;
    owner->dirty_ = true;
}

void PhysicsWorld2D::Impl::ForgetPairsOf(const Collider2D& collider) {
    std::erase_if(pairs, [&](const TouchingPair& pair) {
        return pair.trigger == &collider || pair.other == &collider;
    });
}

// ---- trigger entries -----------------------------------------------------------------------------

void PhysicsWorld2D::TellBehaviours(Object& object, Collider2D& other) {
    // Index loop: a call-in may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.Components()[i].get());
        if (behaviour && behaviour->IsActiveAndEnabled()) behaviour->OnTriggerEnter2D(other);
    }
}

void PhysicsWorld2D::Impl::DeliverTriggerEntries() {
    // Delivered from a second list: call-ins may switch colliders, which records nothing new until the next
    // step.
    delivering.swap(entries);
    for (const Entry& entry : delivering) {
        Collider2D* trigger = entry.trigger.Get();
        Collider2D* other = entry.other.Get();
        // A collider switched off by an earlier call-in of this step hears no more.
        if (!trigger || !other || !trigger->IsActiveAndEnabled() || !other->IsActiveAndEnabled()) continue;
        Object& triggerObject = trigger->GetObject();
        Object& otherObject = other->GetObject();
        TellBehaviours(triggerObject, *other);
        if (&otherObject != &triggerObject) TellBehaviours(otherObject, *trigger);
        // The body's object hears too unless it was told above: a collider on a child of the body
        // gives one call for the child and one for the body.
        if (Rigidbody2D* body = other->AttachedRigidbody()) {
            Object& bodyObject = body->GetObject();
            if (&bodyObject != &otherObject && &bodyObject != &triggerObject)
                TellBehaviours(bodyObject, *trigger);
        }
    }
    // Has to end empty, because the next swap makes this the list that new entries are recorded
    // in.
    delivering.clear();
}

}  // namespace engine
