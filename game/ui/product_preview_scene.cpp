#include "game/ui/product_preview_scene.h"

#include <array>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/look/furniture.h"
#include "game/look/mesh_builder.h"
#include "game/look/model.h"
#include "game/look/palette.h"
#include "game/look/wall_materials.h"

namespace game {

namespace {

using engine::Vec3;
namespace palette = look::palette;

/// Half the corner's width and depth, and its walls' height (world units).
constexpr float HALF = 1.5f;
constexpr float HEIGHT = 3.0f;
/// World units one repeat of the wall pattern covers: two repeats across each wall.
constexpr float WALL_TILE = 1.5f;
/// The camera stands in the room, looking into the corner from the right.
constexpr Vec3 CAMERA_AT{4.3f, 3.7f, -5.0f};
constexpr Vec3 LOOKS_AT{-0.15f, 0.9f, 0.25f};
constexpr float FIELD_OF_VIEW = 44.0f;
/// The picture's background is the preview window's, fully see-through, so silhouettes blend softly.
constexpr engine::Color CLEAR{0.9f, 0.95f, 1.0f, 0.0f};

void SetLayerBelow(engine::Object& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.GetTransform().Children())
        SetLayerBelow(child->GetObject(), layer);
}

engine::MeshRenderer& AddWall(engine::Object& parent, const char* name, const std::array<Vec3, 4>& corners,
                              const Vec3& inward, std::shared_ptr<engine::Material> material) {
    look::MeshBuilder shape;
    shape.SetUvScale(1.0f / WALL_TILE);
    shape.AddFace(corners, inward);
    engine::Object* wall = engine::Object::Create(name, &parent);
    wall->AddComponent<engine::MeshFilter>().SetMesh(shape.Build());
    auto& renderer = wall->AddComponent<engine::MeshRenderer>();
    renderer.SetMaterial(std::move(material));
    return renderer;
}

look::Model Furnishing() {
    look::ModelBuilder model;
    // The floor as a slab, so the diorama shows its thickness at the front edges.
    model.Paint("Floor", palette::WOOD_PALE).AddBox({0.0f, -0.12f, 0.0f}, {2.0f * HALF, 0.24f, 2.0f * HALF});
    look::MeshBuilder& skirting = model.Paint("Skirting", palette::PAPER_WHITE);
    skirting.AddBox({0.0f, 0.16f, HALF - 0.05f}, {2.0f * HALF, 0.32f, 0.1f});
    skirting.AddBox({-HALF + 0.05f, 0.16f, 0.0f}, {0.1f, 0.32f, 2.0f * HALF});
    // The walls' top edges, as if cut from card.
    look::MeshBuilder& rim = model.Paint("Rim", palette::PAPER_WHITE);
    rim.AddBox({0.0f, HEIGHT + 0.04f, HALF + 0.05f}, {2.0f * HALF + 0.2f, 0.08f, 0.1f});
    rim.AddBox({-HALF - 0.05f, HEIGHT + 0.04f, 0.0f}, {0.1f, 0.08f, 2.0f * HALF + 0.2f});

    constexpr float SHELF_DEPTH = 0.36f;
    model.SetPlacement(look::Place({0.25f, 0.0f, HALF - SHELF_DEPTH}));
    look::AddShelfBoard(model, 1.5f, SHELF_DEPTH, 1.9f);
    look::AddBooks(model, -0.6f, 0.35f, 1.9f, 0.04f, 17u);
    model.SetPlacement(engine::Mat4(1.0f));
    look::AddPottedPlant(model, 0.75f, 0.0f, 0.85f, 0.9f);
    return model.Build();
}

}  // namespace

ProductPreviewScene BuildProductPreviewScene(int pixels) {
    ProductPreviewScene scene;
    scene.root = engine::Object::Create("ProductPreviewScene");
    scene.root->GetTransform().SetPosition(PRODUCT_PREVIEW_ORIGIN);

    scene.model = engine::Object::Create("Corner", scene.root);
    // Plain white until the first product is put on.
    const auto blank = look::MakeWallMaterial(WallMaterial{});
    const float h = HALF;
    scene.dressing.skin.emplace_back(&AddWall(*scene.model, "Back Wall",
                                              {{{-h, 0, h}, {h, 0, h}, {h, HEIGHT, h}, {-h, HEIGHT, h}}},
                                              {0, 0, -1}, blank));
    scene.dressing.skin.emplace_back(&AddWall(*scene.model, "Left Wall",
                                              {{{-h, 0, -h}, {-h, 0, h}, {-h, HEIGHT, h}, {-h, HEIGHT, -h}}},
                                              {1, 0, 0}, blank));
    look::AttachModel(*scene.model, Furnishing());

    engine::Object* flat = engine::Object::Create("Picture", scene.root);
    flat->GetTransform().SetLocalPosition(LOOKS_AT);
    scene.flat = &flat->AddComponent<engine::SpriteRenderer>();
    scene.flat->SetSize({2.0f, 2.0f});

    engine::Object* lens = engine::Object::Create("PreviewCamera", scene.root);
    lens->GetTransform().SetLocalPosition(CAMERA_AT);
    lens->GetTransform().LookAt(PRODUCT_PREVIEW_ORIGIN + LOOKS_AT);
    scene.camera = &lens->AddComponent<engine::Camera>();
    scene.camera->SetFieldOfView(FIELD_OF_VIEW);
    scene.camera->SetClipPlanes(0.1f, 30.0f);
    scene.camera->SetCullingMask(1u << PRODUCT_PREVIEW_LAYER);
    scene.camera->SetBackgroundColor(CLEAR);
    scene.camera->SetDepth(-10.0f);
    scene.picture = std::make_shared<engine::RenderTarget>(pixels, pixels);
    scene.camera->SetTargetTexture(scene.picture);

    SetLayerBelow(*scene.root, PRODUCT_PREVIEW_LAYER);
    return scene;
}

}  // namespace game
