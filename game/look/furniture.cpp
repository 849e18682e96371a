/*
 * Adds ready-made pieces to a ModelBuilder the caller owns: each function asks it for a named
 * paint and appends boxes, frustums or single faces to the mesh builder it gets back. Positions
 * count in the frame of the builder's current placement. Only the book row changes that placement,
 * and it puts the old one back after each book. The functions share no state of their own.
 */
#include "game/look/furniture.h"

#include <array>
#include <cmath>
#include <string>

#include "game/look/palette.h"
#include "game/look/procedural.h"

namespace game::look {

namespace {
using engine::Vec3;
constexpr std::array<engine::Color, 7> BOOK_COLOURS{palette::TOMATO, palette::SKY,   palette::SUNNY,
                                                    palette::MINT,   palette::LILAC, palette::NAVY,
                                                    palette::CORAL};
}  // namespace

void AddShelfBoard(ModelBuilder& model, float width, float depth, float topY) {
    constexpr float THICK = 0.14f;
    model.Paint("Wood", palette::WOOD).AddBox({0.0f, topY - THICK * 0.5f, depth * 0.5f}, {width, THICK, depth});
    MeshBuilder& brackets = model.Paint("Brackets", palette::WOOD_DARK);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (width * 0.5f - 0.35f);
        const std::array<engine::Vec2, 3> outline{{{0.0f, topY - THICK}, {0.0f, topY - THICK - depth * 0.7f},
                                                    {depth * 0.85f, topY - THICK}}};
        // The bracket's triangle stands in the y-z plane, against the wall: turn the x-y outline about y.
        std::array<engine::Vec3, 3> front{}, back{};
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // Outline x counts from the wall forwards, so it is taken off the depth: with depth 1
            // the right angle lies at z = 1 and the tip at z = 0.15, short of the board's front
            // edge.
            const float z = depth - outline[i].x;
            front[i] = {x - 0.06f, outline[i].y, z};
            back[i] = {x + 0.06f, outline[i].y, z};
        }
        brackets.AddFace(front, {-1, 0, 0});
        brackets.AddFace(back, {1, 0, 0});
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t j = (i + 1) % 3;
            const std::array<engine::Vec3, 4> side4{front[i], front[j], back[j], back[i]};
            const engine::Vec3 centre = (front[0] + front[1] + front[2] + back[0] + back[1] + back[2]) / 6.0f;
            // The hint's x part does no harm, because these three faces have normals without an x
            // part.
            brackets.AddFace(side4, (front[i] + front[j]) * 0.5f - centre);
        }
    }
}

void AddBooks(ModelBuilder& model, float fromX, float toX, float baseY, float frontZ, std::uint32_t seed) {
    constexpr float LEAN_DEGREES = 16.0f;
    constexpr float LEAN_RADIANS = LEAN_DEGREES * 3.14159265f / 180.0f;
    const float leanSin = std::sin(LEAN_RADIANS), leanCos = std::cos(LEAN_RADIANS);
    const engine::Mat4 outer = model.Placement();
    float x = fromX;
    bool leaned = true;  // the first book has nothing to lean on
    // The row ends at the first book that would pass toX, even if a narrower one might still fit.
    // A range too short for the first book stays empty.
    for (std::int32_t i = 0;; ++i) {
        const float thick = 0.14f + 0.14f * procedural::Hash01(i, 0, seed);
        const float tall = 0.75f + 0.45f * procedural::Hash01(i, 1, seed);
        const float deep = 0.7f + 0.2f * procedural::Hash01(i, 2, seed);
        // Now and then a book leans left on its upright neighbour (never on a leaning one): its top-left corner touches it and its
        // bottom-right corner stands on the shelf.
        const bool leans = !leaned && procedural::Hash01(i, 4, seed) > 0.85f;
        leaned = leans;
        // Half the width the turned book takes up. With 0.2 thick and 1.0 tall, 0.1 * cos 16 + 0.5
        // * sin 16 is about 0.234, so it needs 0.468 of shelf instead of 0.2; centreY follows the
        // same way, about 0.508 above baseY.
        const float halfSpan = leans ? thick * 0.5f * leanCos + tall * 0.5f * leanSin : thick * 0.5f;
        if (x + halfSpan * 2.0f > toX) break;
        const float centreY = leans ? baseY + thick * 0.5f * leanSin + tall * 0.5f * leanCos : baseY + tall * 0.5f;
        const Vec3 turn(0.0f, 0.0f, leans ? LEAN_DEGREES : 0.0f);
        const std::uint32_t colour = procedural::Hash(i, 3, seed) % BOOK_COLOURS.size();
        model.Paint("Book " + std::to_string(colour), BOOK_COLOURS[colour])
            .AddBox({x + halfSpan, centreY, frontZ + deep * 0.5f}, {thick, tall, deep}, turn);
        // A pale band across the spine, turned with the book.
        model.SetPlacement(outer * Place({x + halfSpan, centreY, frontZ}, turn));
        model.Paint("Book Bands", palette::PAPER_WHITE).AddBox({0.0f, tall * 0.22f, -0.005f}, {thick * 0.8f, 0.06f, 0.01f});
        // The next book is placed in the caller's frame, so this book's own frame must not stay
        // set.
        model.SetPlacement(outer);
        x += halfSpan * 2.0f + (leans ? 0.05f : 0.015f);
    }
}

void AddPottedPlant(ModelBuilder& model, float x, float baseY, float z, float size) {
    model.Paint("Pot", palette::CLAY).AddFrustum({x, baseY, z}, size * 0.26f, size * 0.34f, size * 0.42f, 8);
    MeshBuilder& leaves = model.Paint("Leaves", palette::LEAF);
    // A top radius of 0 turns both leaf shapes into cones; this one starts at the pot's rim.
    leaves.AddFrustum({x, baseY + size * 0.42f, z}, size * 0.42f, 0.0f, size * 0.9f, 7, 10.0f);
    leaves.AddFrustum({x - size * 0.2f, baseY + size * 0.45f, z - 0.05f}, size * 0.28f, 0.0f, size * 0.6f, 6, 40.0f);
}

void AddLampShade(ModelBuilder& model, const engine::Vec3& base, float bottomRadius, float height,
                  const engine::Color& color) {
    // Open at both ends and seen from below as well as from the side, so both faces are drawn.
    auto shade = PaperMaterial(color);
    shade->SetCull(engine::CullMode::Off);
    // The last argument leaves out the end caps, which would shut in the bulb: it spans 10 to 55
    // percent of the shade's height.
    model.Paint("Shade", std::move(shade)).AddFrustum(base, bottomRadius, bottomRadius * 0.62f, height, 10, 18.0f, false);
    model.Paint("Bulb", GlowMaterial(palette::GLOW))
        .AddFrustum(base + engine::Vec3(0.0f, height * 0.1f, 0.0f), bottomRadius * 0.3f, bottomRadius * 0.22f,
                    height * 0.45f, 8);
}

}  // namespace game::look
