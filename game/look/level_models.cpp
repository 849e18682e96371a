/*
 * Builds the meshes and materials of the coin, the track tape, the finish gate and its ribbon, and
 * wraps them into template builders. The model functions run once, when a template function is
 * called; the lambda it returns holds the finished models and creates a fresh object tree from
 * them on each call. The gate, the ribbon and the short posts share GATE_HALF_WIDTH, so the ribbon
 * spans either pair of posts.
 */
#include "game/look/level_models.h"

#include <array>

#include "engine/core/object.h"
#include "engine/render/builtin_assets.h"
#include "game/look/model.h"
#include "game/look/palette.h"

namespace game::look {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int COIN_SIDES = 20;
constexpr float COIN_HEIGHT = 0.62f;  // the disc's centre above the track's surface

// Profile points are radius and z, listed from the camera side to the back, because AddLatheZ caps
// the first ring towards -z and the last towards +z. The rim ends at radius 0.31 and so gets flat
// caps at z = -0.055 and 0.055. Each lighter disc reaches radius 0 on its outer side and needs no
// cap there; its inner ring at 0.05 is hidden inside the rim.
Model CoinModel() {
    ModelBuilder coin;
    // The rim with its bevels in gold, closed by flat faces; on each face a raised disc, lighter.
    const std::array<Vec2, 5> rim{{{0.31f, -0.055f}, {0.40f, -0.03f}, {0.42f, 0.0f}, {0.40f, 0.03f}, {0.31f, 0.055f}}};
    coin.Paint("Rim", palette::GOLD).AddLatheZ(rim, COIN_SIDES);
    const std::array<Vec2, 3> frontDisc{{{0.0f, -0.075f}, {0.22f, -0.075f}, {0.25f, -0.05f}}};
    const std::array<Vec2, 3> backDisc{{{0.25f, 0.05f}, {0.22f, 0.075f}, {0.0f, 0.075f}}};
    MeshBuilder& face = coin.Paint("Face", palette::GOLD_LIGHT);
    face.AddLatheZ(frontDisc, COIN_SIDES);
    face.AddLatheZ(backDisc, COIN_SIDES);
    return coin.Build();
}

/// A soft dark patch on the track under the coin, so it reads as hovering just above the cardboard.
Model CoinShadowModel() {
    constexpr float HALF_X = 0.42f, HALF_Z = 0.34f;
    auto material = std::make_shared<engine::Material>(engine::shaders::Unlit());
    material->SetBlend(engine::BlendMode::Alpha);
    material->SetColor(engine::properties::COLOR, engine::Color(0.35f, 0.2f, 0.08f, 0.45f));
    material->SetTexture(engine::properties::MAIN_TEX, engine::textures::SoftDisc());
    // The quad's planar coordinates run over -HALF ... HALF; stretch and shift them onto the disc's 0 ... 1.
    material->SetVector(engine::properties::MAIN_TEX_ST, {0.5f / HALF_X, 0.5f / HALF_Z, 0.5f, 0.5f});
    ModelBuilder shadow;
    // Lies 0.02 above the surface, so it does not share a depth with the track's top and flicker.
    const std::array<Vec3, 4> quad{{{-HALF_X, 0.02f, -HALF_Z}, {HALF_X, 0.02f, -HALF_Z}, {HALF_X, 0.02f, HALF_Z}, {-HALF_X, 0.02f, HALF_Z}}};
    shadow.Paint("Shadow", std::move(material)).AddFace(quad, {0, 1, 0});
    return shadow.Build();
}

Model TapeModel(const TrackSize& track) {
    constexpr float STRIP = 0.36f, THICK = 0.025f, OVERLAP = 0.08f;
    const float front = -track.width * 0.5f;
    ModelBuilder tape;
    MeshBuilder& strip = tape.Paint("Tape", palette::TAPE);
    strip.AddBox({0.0f, THICK * 0.5f, 0.0f}, {STRIP, THICK, track.width + OVERLAP * 2.0f});
    // Hangs down the camera side, flush with the end of the strip on top: for a track of 1.6 by
    // 0.4, z runs from -0.88 to -0.855 and y from 0.025 down to -0.425.
    strip.AddBox({0.0f, -track.height * 0.5f, front - OVERLAP + THICK * 0.5f},
                 {STRIP, track.height + THICK * 2.0f, THICK});
    // A torn edge line: a thin darker band along each side of the strip.
    MeshBuilder& edge = tape.Paint("Tape Edge", palette::TAPE_EDGE);
    for (float side : {-1.0f, 1.0f}) {
        edge.AddBox({side * (STRIP * 0.5f - 0.02f), THICK + 0.002f, 0.0f},
                    {0.04f, 0.004f, track.width + OVERLAP * 2.0f});
    }
    return tape.Build();
}

// Heights count from the finish root, so the posts run from y = -0.5 to 3.7.
constexpr float GATE_HALF_WIDTH = 1.5f, GATE_HEIGHT = 4.2f, GATE_Z = 1.3f, GROUND = -0.5f;

Model GateModel() {
    ModelBuilder gate;
    MeshBuilder& posts = gate.Paint("Posts", palette::PAPER_WHITE);
    MeshBuilder& stripes = gate.Paint("Post Stripes", palette::TOMATO);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * GATE_HALF_WIDTH;
        // The turn of 22.5 degrees points a flat side of the octagon at the camera instead of an
        // edge.
        posts.AddFrustum({x, GROUND, GATE_Z}, 0.12f, 0.12f, GATE_HEIGHT, 8, 22.5f);
        for (int band = 0; band < 4; ++band) {
            stripes.AddFrustum({x, GROUND + 0.35f + band * 0.7f, GATE_Z}, 0.13f, 0.13f, 0.3f, 8, 22.5f);
        }
        posts.AddFrustum({x, GROUND - 0.02f, GATE_Z}, 0.3f, 0.22f, 0.16f, 8, 22.5f);
    }
    // The chequered band across the top, two rows of squares facing the camera.
    constexpr int COLUMNS = 12, ROWS = 2;
    const float square = GATE_HALF_WIDTH * 2.0f / COLUMNS;
    // Squares are 0.25 wide, so the band runs from y = 3.0 to 3.5 and leaves 0.2 of post above it.
    const float bandBottom = GROUND + GATE_HEIGHT - 0.2f - square * ROWS;
    MeshBuilder& dark = gate.Paint("Chequer Dark", palette::INK);
    MeshBuilder& light = gate.Paint("Chequer Light", palette::PAPER_WHITE);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            MeshBuilder& paint = (row + column) % 2 == 0 ? dark : light;
            paint.AddBox({-GATE_HALF_WIDTH + square * (column + 0.5f), bandBottom + square * (row + 0.5f), GATE_Z},
                         {square, square, 0.12f});
        }
    }
    // A pennant on the right post.
    const float top = GROUND + GATE_HEIGHT;
    // The posts reference is used again after later Paint calls, so Paint has to keep earlier
    // references valid.
    posts.AddFrustum({GATE_HALF_WIDTH, top, GATE_Z}, 0.05f, 0.05f, 0.9f, 6);
    const std::array<Vec2, 3> pennant{{{GATE_HALF_WIDTH, top + 0.9f}, {GATE_HALF_WIDTH, top + 0.4f},
                                       {GATE_HALF_WIDTH + 0.8f, top + 0.65f}}};
    gate.Paint("Pennant", palette::SUNNY).AddPrism(pennant, GATE_Z - 0.03f, GATE_Z + 0.03f);
    return gate.Build();
}

Model FinishTapeModel() {
    ModelBuilder tape;
    constexpr int PIECES = 10;
    const float piece = GATE_HALF_WIDTH * 2.0f / PIECES;
    MeshBuilder& red = tape.Paint("Ribbon Red", palette::TOMATO);
    MeshBuilder& white = tape.Paint("Ribbon White", palette::PAPER_WHITE);
    for (int i = 0; i < PIECES; ++i) {
        // A gentle sag towards the middle, so the ribbon reads as stretched cloth.
        const float x = -GATE_HALF_WIDTH + piece * (i + 0.5f);
        // A parabola, 0 at the posts: the outermost pieces, 1.35 from the middle, drop 0.023 and
        // the innermost, at 0.15, drop 0.119. The pieces stay level, but each step between them is
        // smaller than their height of 0.16, so they still meet.
        const float sag = 0.12f * (1.0f - (x / GATE_HALF_WIDTH) * (x / GATE_HALF_WIDTH));
        (i % 2 == 0 ? red : white).AddBox({x, -sag, 0.0f}, {piece, 0.16f, 0.04f});
    }
    return tape.Build();
}

}  // namespace

engine::TemplateBuilder CoinTemplate() {
    return [model = CoinModel(), shadow = CoinShadowModel()] {
        engine::Object* coin = engine::Object::Create("Coin");
        AddModelChild(*coin, "Visuals", model, {0.0f, COIN_HEIGHT, 0.0f});
        // The shadow goes on the root, so turning "Visuals" leaves it flat on the track.
        AttachModel(*coin, shadow);
        return coin;
    };
}

engine::TemplateBuilder TapeTemplate(const TrackSize& track) { return ModelTemplate("Tape", TapeModel(track)); }

engine::TemplateBuilder FinishTemplate() {
    return [gate = GateModel(), tape = FinishTapeModel()] {
        engine::Object* finish = engine::Object::Create("Finish");
        AttachModel(*finish, gate);
        // The root is 0.5 above the track, so 0.6 puts the ribbon 1.1 above it, as high as in
        // FinishTapeTemplate. The 0.15 towards the camera keeps it clear of the posts.
        AddModelChild(*finish, "Finish Tape", tape, {0.0f, 0.6f, GATE_Z - 0.15f});
        engine::Object::Create("Finish Point", finish);
        return finish;
    };
}

engine::TemplateBuilder FinishTapeTemplate() {
    ModelBuilder posts;
    MeshBuilder& white = posts.Paint("Posts", palette::PAPER_WHITE);
    for (float side : {-1.0f, 1.0f}) {
        white.AddFrustum({side * GATE_HALF_WIDTH, 0.0f, 0.0f}, 0.08f, 0.08f, 1.3f, 8, 22.5f);
        white.AddFrustum({side * GATE_HALF_WIDTH, 0.0f, 0.0f}, 0.22f, 0.16f, 0.12f, 8, 22.5f);
    }
    // Inside the lambda, posts names the built model, not the ModelBuilder above.
    return [posts = posts.Build(), tape = FinishTapeModel()] {
        engine::Object* finishTape = engine::Object::Create("FinishTape");
        AttachModel(*finishTape, posts);
        AddModelChild(*finishTape, "Ribbon", tape, {0.0f, 1.1f, 0.0f});
        return finishTape;
    };
}

}  // namespace game::look
