// The draw order decides what blends over what: opaque first (near to far), then transparent far to near.

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/context.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/primitives.h"

namespace engine {
namespace {

TEST(DrawListTest, OpaqueItemsDrawNearToFarThenTransparentOnesFarToNearThenLaterQueues) {
    Context context;
    auto mesh = primitives::Quad();
    Material opaque(shaders::Unlit());
    Material glass(shaders::Unlit());
    glass.SetBlend(BlendMode::Alpha);
    Material overlay(shaders::Unlit());
    overlay.SetBlend(BlendMode::Alpha);
    overlay.SetRenderQueue(4000);
    EXPECT_FALSE(glass.DepthWrite());

    DrawList list;
    list.Clear(glm::translate(Mat4(1.0f), Vec3(0, 0, 10)));  // a camera at z = -10
    auto at = [](float z) { return glm::translate(Mat4(1.0f), Vec3(0, 0, z)); };
    list.AddMesh(overlay, nullptr, mesh, at(0));  // 0
    list.AddMesh(glass, nullptr, mesh, at(5));    // 1
    list.AddMesh(opaque, nullptr, mesh, at(5));   // 2
    list.AddMesh(glass, nullptr, mesh, at(20));   // 3
    list.AddMesh(opaque, nullptr, mesh, at(-5));  // 4
    list.AddMesh(opaque, nullptr, mesh, at(-5));  // 5: a tie keeps submission order
    list.Sort();

    std::vector<std::uint32_t> order;
    for (const DrawItem& item : list.Items()) order.push_back(item.sequence);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{4, 5, 2, 3, 1, 0}));
    EXPECT_FLOAT_EQ(list.Items()[0].depth, 5.0f);
}

}  // namespace
}  // namespace engine
