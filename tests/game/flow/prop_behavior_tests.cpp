// The props the rover knocks over, re-armed each time a level places them: cups and road-block pieces back
// at rest and held still, the road block's intact look shown again, the drawers pulled out anew.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody_3d.h"
#include "game/flow/bedside_drawer_behavior.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/flow/cup_pyramid_behavior.h"
#include "game/flow/knock.h"
#include "game/flow/prop_templates.h"
#include "game/flow/road_block_behavior.h"
#include "game/level/physics_helper.h"
#include "game/rover/rover_behavior.h"

namespace {

using engine::Vec3;

// Builds a small prop database whose entries name three bare models, then lets
// RegisterPropTemplates add the workings. A test takes an instance by the model's name, disturbs
// it and calls Init, as a new placement would.
class PropBehaviorTest : public ::testing::Test {
protected:
    PropBehaviorTest() {
        // Stand-ins for the look's models: the children the workings are hung on, nothing drawn.
        context.templates.Register("Pyramid Model", [] {
            // Cups stand at local x 0, 0.6 and 1.2, all at height 0.3. The pyramid test expects
            // cup 1 back at exactly (0.6, 0.3, 0).
            engine::Object* pyramid = engine::Object::Create("CupPyramid");
            for (int i = 0; i < 3; ++i) {
                engine::Object::Create("Cup " + std::to_string(i), pyramid)
                    ->GetTransform()
                    .SetLocalPosition({0.6f * static_cast<float>(i), 0.3f, 0.0f});
            }
            return pyramid;
        });
        context.templates.Register("Block Model", [] {
            // All the children share the local position (0,1,0), so the test can hold each piece
            // against one rest position.
            engine::Object* block = engine::Object::Create("RoadBlock");
            for (const char* name : {"Visuals", "Leg L", "Leg R", "Board L", "Board R"}) {
                engine::Object::Create(name, block)->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
            }
            return block;
        });
        context.templates.Register("Drawer Model", [] {
            engine::Object* drawer = engine::Object::Create("BadsideDrawer");
            // Both shelves start at z = 0.7, the lower bound the drawer test allows, while x = 0.1
            // must survive every Init.
            engine::Object::Create("upperShelf", drawer)->GetTransform().SetLocalPosition({0.1f, 1.2f, 0.7f});
            engine::Object::Create("lowerShelf", drawer)->GetTransform().SetLocalPosition({0.1f, 0.5f, 0.7f});
            return drawer;
        });
        levels.prop = {{game::Item::CupPyramid, "Pyramid Model"},
                       {game::Item::RoadBlock, "Block Model"},
                       {game::Item::BadsideDrawer, "Drawer Model"}};
        // Comes last, once the models are registered and levels.prop names them. Copies made under
        // those same names then carry the behaviours that the tests fetch.
        game::RegisterPropTemplates(context.templates, levels, {});
    }

    engine::Object* Copy(const char* name) { return context.templates.Get(name).Instantiate(); }
    // Steps are a sixtieth of a second, so Frames(30) simulates half a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) context.loop.RunFrame(1.0f / 60.0f);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::Context context;
    engine::LogCapture log;
    game::LevelDatabase levels;
};

TEST_F(PropBehaviorTest, ACupPyramidPutsItsFallenCupsBackAndHoldsThemStill) {
    engine::Object* pyramid = Copy("Pyramid Model");
    auto* behaviour = pyramid->GetComponent<game::CupPyramidBehavior>();
    ASSERT_NE(behaviour, nullptr);
    ASSERT_EQ(behaviour->cups.size(), 3u);
    ASSERT_NE(behaviour->trigger.Get(), nullptr);
    // Away from the origin, local and world positions differ: cup 1 is at 0.6 inside the pyramid
    // and at 10.6 in the world, and both are checked at the end.
    pyramid->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    Frames(1);

    // Sets up what Init has to undo: the trigger off and every cup loose.
    behaviour->trigger->SetEnabled(false);
    for (const auto& cup : behaviour->cups) game::Release(*cup);
    Frames(30);
    engine::Rigidbody3D& fallen = *behaviour->cups[1];
    // Proves that the cup really left its place, from 0.3 to below 0. Without this the checks
    // after Init could pass on a cup that never moved.
    EXPECT_LT(fallen.GetTransform().LocalPosition().y, 0.0f) << "a released cup falls";

    behaviour->Init();
    EXPECT_TRUE(behaviour->trigger->Enabled());
    EXPECT_EQ(fallen.GetTransform().LocalPosition(), Vec3(0.6f, 0.3f, 0.0f));
    EXPECT_TRUE(fallen.IsKinematic());
    EXPECT_FALSE(fallen.UseGravity());
    // A restored position alone is not enough: another half second shows that no leftover speed or
    // gravity carries the cup off again.
    Frames(30);
    EXPECT_EQ(fallen.GetTransform().LocalPosition(), Vec3(0.6f, 0.3f, 0.0f)) << "held still after Init";
    EXPECT_EQ(fallen.GetTransform().Position(), Vec3(10.6f, 0.3f, 0.0f));
}

TEST_F(PropBehaviorTest, ARoadBlockPlacedAgainShowsItsIntactLookWithItsHiddenPiecesOffAndInPlace) {
    engine::Object* block = Copy("Block Model");
    auto* behaviour = block->GetComponent<game::RoadBlockBehavior>();
    ASSERT_NE(behaviour, nullptr);
    ASSERT_EQ(behaviour->parts.size(), 4u);
    ASSERT_EQ(behaviour->partsToHide.size(), 2u);
    ASSERT_EQ(behaviour->visuals.size(), 1u);
    for (const auto& hidden : behaviour->partsToHide) EXPECT_FALSE(hidden->GetObject().ActiveSelf());

    // Knocked apart, as a hit leaves it.
    behaviour->visuals[0]->SetActive(false);
    // Every part is switched on and let loose, so Init has to both put the pieces back and switch
    // the hidden ones off again.
    for (const auto& piece : behaviour->parts) {
        piece->GetObject().SetActive(true);
        game::Release(*piece);
    }
    Frames(30);

    behaviour->Init();
    EXPECT_TRUE(behaviour->visuals[0]->ActiveSelf());
    for (const auto& hidden : behaviour->partsToHide) EXPECT_FALSE(hidden->GetObject().ActiveSelf());
    for (const auto& piece : behaviour->parts) {
        // Exact equality holds because the rest position is set anew, not reached by simulation.
        EXPECT_EQ(piece->GetTransform().LocalPosition(), Vec3(0.0f, 1.0f, 0.0f)) << piece->GetObject().Name();
        EXPECT_TRUE(piece->IsKinematic());
    }
}

TEST_F(PropBehaviorTest, DrawersStandOutByANewAmountWithinTheirBoundsEachPlacement) {
    engine::Object* drawer = Copy("Drawer Model");
    auto* behaviour = drawer->GetComponent<game::BedsideDrawerBehavior>();
    ASSERT_NE(behaviour, nullptr);
    engine::Transform& upper = behaviour->upperShelf->GetTransform();
    // The shelf's z before the first placement. Each pass compares against the one before it, so a
    // value that is drawn once and then kept would be noticed.
    float previous = upper.LocalPosition().z;
    int changed = 0;
    for (int i = 0; i < 20; ++i) {
        behaviour->Init();
        for (engine::Object* shelf : {behaviour->upperShelf.Get(), behaviour->lowerShelf.Get()}) {
            const Vec3 at = shelf->GetTransform().LocalPosition();
            EXPECT_GE(at.z, 0.7f);
            EXPECT_LE(at.z, 2.88f);
            EXPECT_FLOAT_EQ(at.x, 0.1f);
        }
        changed += upper.LocalPosition().z != previous;
        previous = upper.LocalPosition().z;
    }
    // Twenty placements may include one that repeats the previous amount, as a random draw can.
    EXPECT_GE(changed, 19);
    // The two shelves must not share one draw.
    EXPECT_NE(upper.LocalPosition().z, behaviour->lowerShelf->GetTransform().LocalPosition().z);
}

// Each row gives a speed, the impulse expected against the rover and the factor on the throw. At
// speed 5 the brake is 0.5, which goes with an impulse of 2.5 and a boost of 1.5. From speed 10 on
// the brake is 0 and the boost stays at 2. At rest the brake is 1, but there is no motion to take
// away.
TEST_F(PropBehaviorTest, AKnockBrakesASlowRoverAndThrowsNearPiecesHarderTheFasterItCame) {
    engine::Object* roverObject = engine::Object::Create("Rover");
    roverObject->SetLayer(static_cast<int>(game::PhysicsLayer::Rover));
    auto& body = roverObject->AddComponent<engine::Rigidbody2D>();
    auto& collider = roverObject->AddComponent<engine::BoxCollider2D>();
    auto& rover = roverObject->AddComponent<game::RoverBehavior>();
    engine::Object* pieceObject = engine::Object::Create("Piece");
    pieceObject->AddComponent<engine::BoxCollider3D>();
    auto& piece = pieceObject->AddComponent<engine::Rigidbody3D>();
    Frames(1);

    const struct {
        float speed, brakeImpulse, boost;
    } cases[] = {{5.0f, 2.5f, 1.5f}, {10.0f, 0.0f, 2.0f}, {15.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        // Position, velocity and recorded forces are reset for each case. With the rover at the
        // origin the piece's x is its distance, and forces[0] can only come from this case's Brake
        // call.
        roverObject->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        body.SetVelocity({c.speed, 0.0f});
        rover.forces.clear();
        const game::Knock knock = game::Knock::Brake(rover, collider, 0.25f, 0.0f);
        // A missing force counts as a push of zero, so the cases that expect 0 pass whether Brake
        // adds nothing or adds an empty force.
        const float pushed = rover.forces.empty() ? 0.0f : glm::length(rover.forces[0].force);
        EXPECT_NEAR(pushed, c.brakeImpulse, 1e-4f);
        if (!rover.forces.empty()) {
            EXPECT_EQ(rover.forces[0].mode, engine::ForceMode::Impulse);
            EXPECT_LE(rover.forces[0].force.x, 0.0f) << "against the motion";
        }
        // Runs in a straight line from 2 at brake 0 to 1 at brake 1, so a boost of 1.5 requires a
        // brake of 0.5.
        EXPECT_NEAR(2.0f + (1.0f - 2.0f) * knock.brake, c.boost, 1e-4f);

        // A piece 3 units off gets near = 0.4; one 5 or more units off gets nothing.
        for (const float distance : {3.0f, 5.0f}) {
            pieceObject->GetTransform().SetPosition({distance, 0.0f, 0.0f});
            // Clears the speed of the previous throw, so the length measured below is that of this
            // throw alone.
            piece.SetVelocity(engine::Vec3(0.0f));
            knock.Throw(piece, 0.0f);
            // At speed 5 and distance 3 this is 5 * 0.4 * 1.5 = 3, divided by the mass. At
            // distance 5 the middle factor is 0 and the piece must stay at rest, though still not
            // kinematic.
            const float expected = c.speed * engine::InverseLerp(5.0f, 0.0f, distance) * c.boost / piece.Mass();
            EXPECT_NEAR(glm::length(piece.Velocity()), expected, 1e-3f) << distance;
            EXPECT_FALSE(piece.IsKinematic());
        }
    }
}

}  // namespace

