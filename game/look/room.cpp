#include "game/look/room.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/builtin_assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "game/look/model.h"
#include "game/look/procedural.h"
#include "game/look/wall_materials.h"
#include "game/look/walls_behaviour.h"

namespace game::look {

namespace {

using engine::Color;
using engine::Vec3;
using procedural::Mix;
using procedural::Shade;

/// World units one tile of wall pattern covers.
constexpr float WALL_TILE = 4.0f;
/// World units one tile of floor covers; it holds FLOOR_PLANKS planks side by side.
constexpr float FLOOR_TILE = 6.0f;
constexpr int FLOOR_PLANKS = 8;
constexpr int FLOOR_TEXTURE_SIZE = 512;
/// Space between the deepest placed prop's front and the back wall: a wall shelf's depth, so shelves
/// touch the wall and deeper furniture stands against it (its hidden back reaching into the wall).
constexpr float WALL_GAP = 1.15f;
constexpr float SKIRTING_HEIGHT = 0.7f, SKIRTING_DEPTH = 0.18f;

constexpr Color WALL_CREAM = Color::FromBytes(240, 226, 200);
constexpr Color OAK = Color::FromBytes(222, 176, 126);
constexpr Color OAK_DARK = Color::FromBytes(172, 122, 80);
constexpr Color SKIRTING = Color::FromBytes(250, 244, 232);

/// Warm oak planks running along x, with staggered end joints, grain and a tone per plank.
Color FloorAt(float u, float v) {
    const float plankWidth = 1.0f / FLOOR_PLANKS;
    const int plank = static_cast<int>(std::floor(v / plankWidth));
    const float across = v / plankWidth - static_cast<float>(plank);
    // Each plank is half a tile long; every row's joints move by a hashed fraction.
    const float offset = procedural::Hash01(plank, 0, 5u);
    const float along = (u + offset) * 2.0f;
    const float inPlank = along - std::floor(along);
    const int piece = static_cast<int>(std::floor(along)) % 2;
    const float tone = procedural::Hash01(plank, piece, 9u) - 0.5f;
    const float grain = procedural::TilingNoise(u * 48.0f, v * 6.0f, 48, 6, 13u) - 0.5f;
    Color wood = Shade(Mix(OAK, OAK_DARK, 0.35f + 0.6f * tone * tone), 1.0f + 0.12f * grain + 0.08f * tone);
    const float texel = 1.0f / FLOOR_TEXTURE_SIZE;
    const float seam = std::min({across * plankWidth, (1.0f - across) * plankWidth,
                                 inPlank * 0.5f, (1.0f - inPlank) * 0.5f});
    return Mix(Shade(OAK_DARK, 0.7f), wood, procedural::SmoothStep(texel * 0.5f, texel * 2.0f, seam));
}

std::shared_ptr<engine::Material> MakeFloorMaterial() {
    // Drawn when first shown: a headless run never draws it.
    auto texture = std::make_shared<engine::Texture>(FLOOR_TEXTURE_SIZE, FLOOR_TEXTURE_SIZE, DrawFloor);
    texture->SetFilter(engine::FilterMode::Trilinear);
    auto material = std::make_shared<engine::Material>(engine::shaders::Lit());
    material->SetTexture(engine::properties::MAIN_TEX, std::move(texture));
    return material;
}

engine::MeshRenderer& AddSurface(engine::Object& room, const char* name, const MeshBuilder& shape,
                                 std::shared_ptr<engine::Material> material) {
    engine::Object* object = engine::Object::Create(name, &room);
    object->AddComponent<engine::MeshFilter>().SetMesh(shape.Build());
    auto& renderer = object->AddComponent<engine::MeshRenderer>();
    renderer.SetMaterial(std::move(material));
    return renderer;
}

MeshBuilder Wall(const std::array<Vec3, 4>& corners, const Vec3& inward) {
    MeshBuilder shape;
    shape.SetUvScale(1.0f / WALL_TILE);
    shape.AddFace(corners, inward);
    return shape;
}

}  // namespace

engine::Image DrawFloor() {
    engine::Image image(FLOOR_TEXTURE_SIZE, FLOOR_TEXTURE_SIZE);
    for (int y = 0; y < FLOOR_TEXTURE_SIZE; ++y) {
        for (int x = 0; x < FLOOR_TEXTURE_SIZE; ++x) {
            image.SetPixel(x, y, FloorAt((static_cast<float>(x) + 0.5f) / FLOOR_TEXTURE_SIZE,
                                         (static_cast<float>(y) + 0.5f) / FLOOR_TEXTURE_SIZE));
        }
    }
    return image;
}

RoomLayout EncloseLevels(std::span<const Level> levels) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    float minX = INF, maxX = -INF, minY = INF, maxY = -INF, maxZ = 0.0f;
    auto include = [&](const Vec3& point) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    };
    for (const Level& level : levels) {
        include(level.finishPosition);
        for (const CardboardSave& track : level.cardboards) {
            for (const GroundPoint& point : track.points) include(track.position + point.position);
        }
        for (const PropSave& prop : level.itemSaves) {
            include(prop.position);
            maxZ = std::max(maxZ, prop.position.z);
        }
    }
    RoomLayout layout;
    if (minX > maxX) return layout;
    layout.left = minX - 14.0f;
    layout.right = maxX + 16.0f;
    layout.floorY = minY - 4.5f;
    layout.top = maxY + 18.0f;
    layout.backZ = std::max(4.0f, maxZ + WALL_GAP);
    return layout;
}

void ApplyRoomLight() {
    engine::RenderSettings& light = engine::GetRenderSettings();
    // A warm lamp from the upper left, in front of the scene, and a bright warm fill, so nothing falls
    // into grey shadow: soft like daylight in a room with cream walls.
    light.lightDirection = {0.5f, -0.7f, 0.55f};
    light.lightColor = Color(1.0f, 0.93f, 0.82f);
    light.lightIntensity = 0.38f;
    light.skyColor = Color(0.92f, 0.89f, 0.84f);
    light.groundColor = Color(0.66f, 0.6f, 0.56f);
}

Vec3 FloorTriggerPosition(const RoomLayout& layout) {
    return {(layout.left + layout.right) * 0.5f, layout.floorY + 0.5f, 0.0f};
}

engine::Vec2 FloorTriggerSize(const RoomLayout& layout) { return {layout.right - layout.left, 1.0f}; }

engine::Object* BuildRoom(const RoomLayout& layout) {
    const float l = layout.left, r = layout.right, b = layout.floorY, t = layout.top;
    const float zb = layout.backZ, zf = layout.frontZ;
    ApplyRoomLight();
    engine::Object* room = engine::Object::Create("Room");
    auto& walls = room->AddComponent<WallsBehaviour>();
    const auto cream = MakeWallMaterial(WallMaterial{WALL_CREAM, "plain", WALL_CREAM});

    walls.wallRenderers.emplace_back(
        &AddSurface(*room, "Back Wall", Wall({{{l, b, zb}, {r, b, zb}, {r, t, zb}, {l, t, zb}}}, {0, 0, -1}), cream));
    walls.wallRenderers.emplace_back(
        &AddSurface(*room, "Left Wall", Wall({{{l, b, zf}, {l, b, zb}, {l, t, zb}, {l, t, zf}}}, {1, 0, 0}), cream));
    walls.wallRenderers.emplace_back(
        &AddSurface(*room, "Right Wall", Wall({{{r, b, zb}, {r, b, zf}, {r, t, zf}, {r, t, zb}}}, {-1, 0, 0}), cream));

    MeshBuilder floor;
    floor.SetUvScale(1.0f / FLOOR_TILE);
    const std::array<Vec3, 4> floorCorners{{{l, b, zf}, {r, b, zf}, {r, b, zb}, {l, b, zb}}};
    floor.AddFace(floorCorners, {0, 1, 0});
    AddSurface(*room, "Floor", floor, MakeFloorMaterial());

    // The board stands a little proud of each wall, with a bevelled top catching the light.
    MeshBuilder skirting;
    const float h = SKIRTING_HEIGHT, d = SKIRTING_DEPTH;
    skirting.AddBox({(l + r) * 0.5f, b + h * 0.5f, zb - d * 0.5f}, {r - l, h, d});
    skirting.AddBox({l + d * 0.5f, b + h * 0.5f, (zf + zb) * 0.5f}, {d, h, zb - zf});
    skirting.AddBox({r - d * 0.5f, b + h * 0.5f, (zf + zb) * 0.5f}, {d, h, zb - zf});
    skirting.AddBox({(l + r) * 0.5f, b + h + 0.04f, zb - d * 0.3f}, {r - l, 0.08f, d * 0.6f});
    AddSurface(*room, "Skirting", skirting, PaperMaterial(SKIRTING));

    engine::Object* trigger = engine::Object::Create(FLOOR_TRIGGER_CHILD, room);
    trigger->GetTransform().SetLocalPosition(FloorTriggerPosition(layout));
    return room;
}

}  // namespace game::look
