/*
 * Drives one PolygonCollider2D through its path and offset setters, checking after each call what
 * is stored and whether the change count moved.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/object.h"

namespace engine {
namespace {

TEST(PolygonCollider2DTest, PathsAreKeptAsGivenAndEveryChangeIsCounted) {
    Context context;
    auto& collider = Object::Create("Shape")->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(collider.PathCount(), 0);
    auto changes = collider.ChangeCount();
    // Moves its baseline on every call, so ask once after each edit; a second call in a row would
    // say false.
    auto changed = [&] {
        const bool bumped = collider.ChangeCount() != changes;
        changes = collider.ChangeCount();
        return bumped;
    };

    const std::vector<Vec2> clockwise = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    collider.SetPath(2, clockwise);  // past the end: the list grows with empty paths
    EXPECT_TRUE(changed());
    ASSERT_EQ(collider.PathCount(), 3);
    EXPECT_TRUE(collider.GetPath(0).empty());
    EXPECT_EQ(collider.GetPath(2), clockwise);  // winding is not touched

    // A negative index is refused: no path is added and the count stays put.
    collider.SetPath(-1, clockwise);
    EXPECT_FALSE(changed());
    EXPECT_EQ(collider.PathCount(), 3);

    collider.SetPoints({{5, 5}, {6, 5}, {6, 6}});
    EXPECT_TRUE(changed());
    ASSERT_EQ(collider.PathCount(), 1);
    EXPECT_EQ(collider.GetPath(0).size(), 3u);

    // A negative count acts as zero and drops the one path left by SetPoints.
    collider.SetPathCount(-4);
    EXPECT_TRUE(changed());
    EXPECT_EQ(collider.PathCount(), 0);

    collider.SetOffset({0.5f, -2});
    EXPECT_TRUE(changed());
    EXPECT_EQ(collider.Offset(), Vec2(0.5f, -2));
}

}  // namespace
}  // namespace engine
