/*
 * Builds the room's props and wraps them as templates. The model functions make the meshes and
 * materials once, when a template function is called; the closure it returns then creates objects
 * that share them. Simple props go through ModelTemplate, while the cup pyramid, road block and
 * bedside drawer lay out several named children themselves. The size constants are used both for
 * the shapes and for placing them, so the two stay in step.
 */
#include "game/look/prop_models.h"

#include <array>
#include <string>

#include "engine/core/object.h"
#include "game/look/furniture.h"
#include "game/look/model.h"
#include "game/look/palette.h"

namespace game::look {

namespace {

using engine::Vec3;

// Cup pyramid: upturned paper cups, three, two, one.
constexpr float CUP_HEIGHT = 0.55f, CUP_MOUTH = 0.27f, CUP_BASE = 0.19f, CUP_GAP = 0.58f;

// Centred on its own middle, with the wide mouth at the bottom. The rim and the band follow the
// cup's slope a little outside it: at the band's foot the cup's radius is 0.22 and the band's
// 0.24.
Model CupModel() {
    ModelBuilder cup;
    const float half = CUP_HEIGHT * 0.5f;
    cup.Paint("Cup", palette::TOMATO).AddFrustum({0.0f, -half, 0.0f}, CUP_MOUTH, CUP_BASE, CUP_HEIGHT, 12);
    cup.Paint("Cup Rim", palette::PAPER_WHITE)
        .AddFrustum({0.0f, -half - 0.01f, 0.0f}, CUP_MOUTH + 0.015f, CUP_MOUTH * 0.93f + 0.015f, 0.09f, 12);
    cup.Paint("Cup Band", palette::PAPER_WHITE)
        .AddFrustum({0.0f, half * 0.25f, 0.0f}, CUP_BASE + 0.05f, CUP_BASE + 0.035f, 0.08f, 12);
    return cup.Build();
}

// Road block: an A-frame barrier with a red and white board.
constexpr float BOARD_WIDTH = 1.8f, BOARD_HEIGHT = 0.42f, BOARD_Y = 0.95f, LEG_HEIGHT = 1.3f;

// Splits any width into four equal stripes, red first from -x: a width of 1.8 gives stripes of
// 0.45, the first from x = -0.9 to -0.45. Painting by two names gathers them into two meshes.
Model BoardModel(float width) {
    ModelBuilder board;
    constexpr int STRIPES = 4;
    const float stripe = width / STRIPES;
    for (int i = 0; i < STRIPES; ++i) {
        const std::array<engine::Vec2, 4> slant{{{-width * 0.5f + stripe * i, -BOARD_HEIGHT * 0.5f},
                                                 {-width * 0.5f + stripe * (i + 1), -BOARD_HEIGHT * 0.5f},
                                                 {-width * 0.5f + stripe * (i + 1), BOARD_HEIGHT * 0.5f},
                                                 {-width * 0.5f + stripe * i, BOARD_HEIGHT * 0.5f}}};
        board.Paint(i % 2 == 0 ? "Board Red" : "Board White", i % 2 == 0 ? palette::TOMATO : palette::PAPER_WHITE)
            .AddPrism(slant, -0.06f, 0.06f);
    }
    return board.Build();
}

Model LegModel() {
    ModelBuilder leg;
    MeshBuilder& wood = leg.Paint("Leg", palette::PAPER_WHITE);
    wood.AddBox({0.0f, 0.0f, -0.25f}, {0.1f, LEG_HEIGHT, 0.08f}, {-12.0f, 0.0f, 0.0f});
    wood.AddBox({0.0f, 0.0f, 0.25f}, {0.1f, LEG_HEIGHT, 0.08f}, {12.0f, 0.0f, 0.0f});
    // The foot's underside is at y = -0.65, half of LEG_HEIGHT below the origin, so a leg placed
    // at that height stands on y = 0.
    leg.Paint("Foot", palette::INK).AddBox({0.0f, -LEG_HEIGHT * 0.5f + 0.04f, 0.0f}, {0.16f, 0.08f, 0.8f});
    return leg.Build();
}

// Bedside drawer.
// Deep enough that a drawer standing out as far as it goes still has its back end inside.
constexpr float CABINET_WIDTH = 2.2f, CABINET_HEIGHT = 2.1f, CABINET_DEPTH = 2.4f;
// The depth is CABINET_DEPTH less the back panel's 0.1, so a shut drawer ends just at the panel.
// The height has to stay below the openings, which are 0.78 (lower) and 0.76 (upper).
constexpr float DRAWER_HEIGHT = 0.72f, DRAWER_DEPTH = 2.3f;

// Stands on y = 0 with its front at z = 0 and its depth running towards +z.
Model CabinetModel() {
    ModelBuilder cabinet;
    // BedsideDrawerTemplate repeats this 0.22 to find the drawers' heights, so change both
    // together.
    constexpr float LEG = 0.22f;
    const float body = CABINET_HEIGHT - LEG;
    MeshBuilder& wood = cabinet.Paint("Wood", palette::WOOD_PALE);
    // Sides, back, bottom and top, leaving two openings for the drawers at the front.
    wood.AddBox({-CABINET_WIDTH * 0.5f + 0.06f, LEG + body * 0.5f, CABINET_DEPTH * 0.5f}, {0.12f, body, CABINET_DEPTH});
    wood.AddBox({CABINET_WIDTH * 0.5f - 0.06f, LEG + body * 0.5f, CABINET_DEPTH * 0.5f}, {0.12f, body, CABINET_DEPTH});
    // Narrower by the two side panels of 0.12, so it fits between them.
    wood.AddBox({0.0f, LEG + body * 0.5f, CABINET_DEPTH - 0.05f}, {CABINET_WIDTH - 0.24f, body, 0.1f});
    wood.AddBox({0.0f, LEG + 0.06f, CABINET_DEPTH * 0.5f}, {CABINET_WIDTH - 0.24f, 0.12f, CABINET_DEPTH});
    // The divider between the drawers, centred at y = 1.16; the openings run from 0.34 to 1.12 and
    // from 1.2 to 1.96.
    wood.AddBox({0.0f, LEG + body * 0.5f, CABINET_DEPTH * 0.5f}, {CABINET_WIDTH - 0.24f, 0.08f, CABINET_DEPTH});
    // Overhangs by 0.08 at the front and both sides but ends flush with the back: its z runs from
    // -0.08 to 2.4.
    cabinet.Paint("Top", palette::WOOD).AddBox({0.0f, CABINET_HEIGHT - 0.07f, CABINET_DEPTH * 0.5f - 0.04f},
                                                {CABINET_WIDTH + 0.16f, 0.14f, CABINET_DEPTH + 0.08f});
    MeshBuilder& legs = cabinet.Paint("Legs", palette::WOOD_DARK);
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {0.2f, CABINET_DEPTH - 0.2f}) {
            legs.AddFrustum({x * (CABINET_WIDTH * 0.5f - 0.18f), 0.0f, z}, 0.07f, 0.1f, LEG, 6);
        }
    }
    AddPottedPlant(cabinet, 0.55f, CABINET_HEIGHT, CABINET_DEPTH * 0.5f, 0.7f);
    return cabinet.Build();
}

/// A drawer in its own frame: the front panel's inner face at z = 0, +z towards the camera once the
/// "Drawers" pivot has turned it round.
Model DrawerModel() {
    ModelBuilder drawer;
    drawer.Paint("Front", palette::MINT)
        .AddBox({0.0f, 0.0f, 0.05f}, {CABINET_WIDTH - 0.3f, DRAWER_HEIGHT, 0.1f});
    // Lower and narrower than the front panel, so the panel hides it from the front.
    drawer.Paint("Box", palette::WOOD_PALE)
        .AddBox({0.0f, -0.04f, -DRAWER_DEPTH * 0.5f}, {CABINET_WIDTH - 0.4f, DRAWER_HEIGHT - 0.16f, DRAWER_DEPTH});
    drawer.Paint("Knob", palette::SUNNY).AddBox({0.0f, 0.05f, 0.15f}, {0.34f, 0.1f, 0.1f});
    return drawer.Build();
}

// Lamp: a floor lamp on a round foot.
Model FloorLampModel() {
    ModelBuilder lamp;
    MeshBuilder& metal = lamp.Paint("Stand", palette::TEAL);
    // The foot, pole and shade share the axis x = 0, z = 0.6, so move them together. With a radius
    // of 0.45 the foot stays in front of z = 0.15.
    metal.AddFrustum({0.0f, 0.0f, 0.6f}, 0.45f, 0.38f, 0.12f, 10);
    metal.AddFrustum({0.0f, 0.12f, 0.6f}, 0.05f, 0.05f, 3.0f, 6);
    AddLampShade(lamp, {0.0f, 2.75f, 0.6f}, 0.6f, 0.75f, palette::SUNNY);
    return lamp.Build();
}

// SHELF_TOP is the height at which the things on the shelf are placed.
constexpr float SHELF_WIDTH = 3.0f, SHELF_DEPTH = 1.1f, SHELF_TOP = 0.14f;

Model ShelfModel() {
    ModelBuilder shelf;
    AddShelfBoard(shelf, SHELF_WIDTH, SHELF_DEPTH, SHELF_TOP);
    AddPottedPlant(shelf, -0.8f, SHELF_TOP, SHELF_DEPTH * 0.5f, 0.8f);
    shelf.Paint("Box", palette::SKY).AddBox({0.5f, SHELF_TOP + 0.3f, SHELF_DEPTH * 0.5f}, {0.8f, 0.6f, 0.7f});
    // The lid's underside is at 0.59 above SHELF_TOP and the box's top at 0.6, so they overlap
    // slightly and no gap shows.
    shelf.Paint("Box Lid", palette::NAVY).AddBox({0.5f, SHELF_TOP + 0.63f, SHELF_DEPTH * 0.5f}, {0.86f, 0.08f, 0.76f});
    return shelf.Build();
}

// The seed goes to AddBooks alone; the board does not depend on it.
Model ShelfWithBooksModel(unsigned seed) {
    ModelBuilder shelf;
    AddShelfBoard(shelf, SHELF_WIDTH, SHELF_DEPTH, SHELF_TOP);
    AddBooks(shelf, -SHELF_WIDTH * 0.5f + 0.15f, SHELF_WIDTH * 0.5f - 0.5f, SHELF_TOP, 0.15f, seed);
    return shelf.Build();
}

}  // namespace

engine::TemplateBuilder CupPyramidTemplate() {
    return [cup = CupModel()] {
        engine::Object* pyramid = engine::Object::Create("CupPyramid");
        int index = 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3 - row; ++column) {
                // Centres each row: x is -0.58, 0 and 0.58 in the bottom row, -0.29 and 0.29 in
                // the next, and 0 at the top. CUP_GAP is a little more than the rim's width of
                // 0.57, so neighbours don't touch.
                const float x = (static_cast<float>(column) - (2.0f - row) * 0.5f) * CUP_GAP;
                // Cups have their origin at mid-height, hence the extra half: rows are at 0.275,
                // 0.825 and 1.375.
                const float y = CUP_HEIGHT * (static_cast<float>(row) + 0.5f);
                AddModelChild(*pyramid, "Cup " + std::to_string(index++), cup, {x, y, 0.0f});
            }
        }
        return pyramid;
    };
}

engine::TemplateBuilder RoadBlockTemplate() {
    // The half board has four stripes too, each half as wide as the full board's.
    return [board = BoardModel(BOARD_WIDTH), half = BoardModel(BOARD_WIDTH * 0.5f), leg = LegModel()] {
        engine::Object* block = engine::Object::Create("RoadBlock");
        AddModelChild(*block, "Visuals", board, {0.0f, BOARD_Y, 0.0f});
        for (float side : {-1.0f, 1.0f}) {
            const bool left = side < 0.0f;
            AddModelChild(*block, left ? "Leg L" : "Leg R", leg, {side * BOARD_WIDTH * 0.4f, LEG_HEIGHT * 0.5f, 0.0f});
            // Half boards are 0.9 wide and centred at -0.45 and 0.45, so they meet at x = 0 and
            // together cover the same width as the full board.
            AddModelChild(*block, left ? "Board L" : "Board R", half, {side * BOARD_WIDTH * 0.25f, BOARD_Y, 0.0f});
        }
        return block;
    };
}

engine::TemplateBuilder BedsideDrawerTemplate() {
    return [cabinet = CabinetModel(), drawer = DrawerModel()] {
        engine::Object* root = engine::Object::Create("BadsideDrawer");
        AddModelChild(*root, "Cabinet", cabinet);
        // Turned round, so a drawer's local z grows towards the camera; shut drawers sit flush.
        engine::Object* drawers = engine::Object::Create("Drawers", root);
        drawers->GetTransform().SetLocalPosition({0.0f, 0.0f, DRAWER_SHUT_Z});
        drawers->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        const float legs = 0.22f, body = CABINET_HEIGHT - legs;
        // The pivot's half turn negates local z, so this DRAWER_SHUT_Z cancels the pivot's own and
        // the drawer's origin lands at z = 0 of the root. At 0.72 of the body height the upper
        // front spans y = 1.21 to 1.93, and at 0.27 the lower one 0.37 to 1.09, both inside their
        // openings.
        AddModelChild(*drawers, "upperShelf", drawer, {0.0f, legs + body * 0.72f, DRAWER_SHUT_Z});
        AddModelChild(*drawers, "lowerShelf", drawer, {0.0f, legs + body * 0.27f, DRAWER_SHUT_Z});
        return root;
    };
}

// The model is built during this call, not when the template is run.
engine::TemplateBuilder LampTemplate() { return ModelTemplate("Lamp", FloorLampModel()); }

engine::TemplateBuilder ShelfTemplate() { return ModelTemplate("Shelf", ShelfModel()); }

engine::TemplateBuilder ShelfWithBooksTemplate(unsigned seed) {
    return ModelTemplate("ShelfWithBooks", ShelfWithBooksModel(seed));
}

}  // namespace game::look
