/*
 * Gives track tests a ready object and a vector comparison with a tolerance. MakeTrack overwrites
 * filter and collider on each call, so they refer to the newest track, while references returned
 * earlier still name their own renderers.
 */
#pragma once
/// A track object as the "Cardboard" template makes it: mesh filter, polygon collider, ground renderer.

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/mesh.h"
#include "game/track/ground_renderer.h"

namespace game {

class TrackFixture : public testing::Test {
protected:
    GroundRenderer& MakeTrack(const GroundRenderer::Settings& settings, const engine::Vec3& position = {}) {
        engine::Object* object = engine::Object::Create("Cardboard");
        object->GetTransform().SetPosition(position);
        filter = &object->AddComponent<engine::MeshFilter>();
        collider = &object->AddComponent<engine::PolygonCollider2D>();
        return object->AddComponent<GroundRenderer>(settings);
    }

    // Empty handles put the inner control points on the anchors, so the curve between two such
    // anchors is a straight line.
    static GroundPoint Anchor(float x, float y, float z = 0.0f) { return GroundPoint{{x, y, z}, {}, {}}; }

    // Exists before the test body runs, and so before MakeTrack creates an object.
    engine::Context context;
    engine::MeshFilter* filter = nullptr;
    engine::PolygonCollider2D* collider = nullptr;
};

inline void ExpectNear(const engine::Vec3& got, const engine::Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
    EXPECT_NEAR(got.z, expected.z, tolerance);
}

}  // namespace game
