/*
 * Builds the rover's parts from boxes, prisms, frustums and lathed rounds of fixed proportions.
 * Each model function fills a ModelBuilder of its own and returns the built pieces, while the snap
 * marker comes straight from a MeshBuilder and the indicator is computed pixel by pixel. Nothing
 * is kept between calls. Pieces made by separate functions line up only through shared numbers:
 * PART_FRONT_Z, WHEEL_WIDTH, SPIKE_COUNT and the positions in the header.
 */
#include "game/look/part_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/look/mesh_builder.h"
#include "game/look/palette.h"

namespace game::look {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr engine::Color CARDBOARD = engine::Color::FromBytes(205, 160, 108);
constexpr engine::Color CARDBOARD_EDGE = engine::Color::FromBytes(172, 128, 82);
constexpr float BODY_WIDTH = 2.2f, BODY_HEIGHT = 0.9f, BODY_DEPTH = 1.0f;
constexpr float WHEEL_WIDTH = 0.3f;
constexpr int WHEEL_SIDES = 14;
// Shared by the studs and the spikes: ten of each stand 36 degrees apart, the spikes from 0 and
// the studs from 18. Separate counts would let them run into each other.
constexpr int SPIKE_COUNT = 10;

}  // namespace

Model RoverBodyModel() {
    ModelBuilder body;
    body.Paint("Box", CARDBOARD).AddBox(Vec3(0.0f), {BODY_WIDTH, BODY_HEIGHT, BODY_DEPTH});
    // The two top flaps, folded back a little, and the cut edges of the box.
    MeshBuilder& flaps = body.Paint("Flaps", CARDBOARD_EDGE);
    // The opposite turns lift the inner ends of the flaps by about 0.04 (0.525 times the sine of 4
    // degrees) and dip the outer ends into the box.
    flaps.AddBox({-0.55f, BODY_HEIGHT * 0.5f + 0.03f, 0.0f}, {1.05f, 0.04f, BODY_DEPTH * 0.96f}, {0.0f, 0.0f, 4.0f});
    flaps.AddBox({0.55f, BODY_HEIGHT * 0.5f + 0.03f, 0.0f}, {1.05f, 0.04f, BODY_DEPTH * 0.96f}, {0.0f, 0.0f, -4.0f});
    MeshBuilder& tape = body.Paint("Tape", palette::TAPE);
    tape.AddBox({0.0f, BODY_HEIGHT * 0.5f + 0.06f, 0.0f}, {0.32f, 0.03f, BODY_DEPTH + 0.02f});
    tape.AddBox({0.0f, 0.0f, -BODY_DEPTH * 0.5f - 0.01f}, {0.32f, BODY_HEIGHT, 0.02f});
    // A window with a frame on the front, a headlight at the nose.
    body.Paint("Frame", palette::PAPER_WHITE).AddBox({0.62f, 0.08f, -BODY_DEPTH * 0.5f - 0.015f}, {0.7f, 0.42f, 0.02f});
    // Layers on the front need different depths or they flicker: the box ends at z = -0.5, the
    // frame's face is at -0.525 and the window's at -0.54. The window is 0.12 smaller each way,
    // which leaves a border of 0.06.
    body.Paint("Window", palette::SKY).AddBox({0.62f, 0.08f, -BODY_DEPTH * 0.5f - 0.03f}, {0.58f, 0.3f, 0.02f});
    body.Paint("Light", palette::SUNNY)
        .AddBox({BODY_WIDTH * 0.5f + 0.02f, 0.12f, -0.25f}, {0.04f, 0.16f, 0.22f});
    body.Paint("Sticker", palette::TOMATO).AddDisc({-0.62f, 0.05f}, 0.16f, -BODY_DEPTH * 0.5f - 0.03f, 10);
    return body.Build();
}

Model WheelModel(float radius, bool studded) {
    ModelBuilder wheel;
    const float front = PART_FRONT_Z - WHEEL_WIDTH * 0.5f, back = PART_FRONT_Z + WHEEL_WIDTH * 0.5f;
    const std::array<Vec2, 4> tyre{{{radius * 0.86f, front},
                                    {radius, front + 0.05f},
                                    {radius, back - 0.05f},
                                    {radius * 0.86f, back}}};
    wheel.Paint("Tyre", palette::INK).AddLatheZ(tyre, WHEEL_SIDES);
    // The tyre's front is closed by a flat cap at z = -0.7, so the hub starts 0.02 nearer the
    // camera to be seen at all.
    const std::array<Vec2, 2> hub{{{radius * 0.5f, front - 0.02f}, {radius * 0.5f, back}}};
    wheel.Paint("Hub", studded ? palette::CLAY : palette::STEEL).AddLatheZ(hub, WHEEL_SIDES / 2);
    if (studded) {
        MeshBuilder& studs = wheel.Paint("Studs", palette::PAPER_WHITE);
        for (int i = 0; i < SPIKE_COUNT; ++i) {
            // Between the places the spikes come out, so both show once they are out.
            const float angle = 2.0f * 3.14159265f * (static_cast<float>(i) + 0.5f) / SPIKE_COUNT;
            const Vec2 out{std::cos(angle), std::sin(angle)};
            const Vec2 side{-out.y, out.x};
            // The base corners sit at 0.9 of the radius, inside the tyre: the flats of a 14-sided
            // tyre lie at about 0.975 of it, so a base at the full radius would show a gap. The
            // tip stands 0.07 out, well short of a spike's 0.2.
            const std::array<Vec2, 3> stud{
                {out * (radius * 0.9f) - side * 0.06f, out * (radius + 0.07f), out * (radius * 0.9f) + side * 0.06f}};
            studs.AddPrism(stud, front + 0.02f, back - 0.02f);
        }
    }
    // A stripe across the hub shows the wheel turning.
    wheel.Paint("Hub Stripe", palette::TAPE).AddBox({0.0f, 0.0f, front - 0.03f}, {radius * 0.9f, 0.07f, 0.02f});
    return wheel.Build();
}

Model WheelStrutModel(float radius) {
    ModelBuilder strut;
    const float length = radius + 0.1f;
    MeshBuilder& steel = strut.Paint("Strut", palette::STEEL);
    // The upright starts at the axle (y = 0) and stands at z = -0.76, in front of the hub's face
    // at -0.72. The second box runs back over the wheel from its top end.
    steel.AddBox({0.0f, length * 0.5f, PART_FRONT_Z - WHEEL_WIDTH * 0.5f - 0.06f}, {0.1f, length, 0.05f});
    steel.AddBox({0.0f, length, PART_FRONT_Z}, {0.14f, 0.08f, WHEEL_WIDTH + 0.14f});
    return strut.Build();
}

Model WheelSpikesModel(float radius) {
    ModelBuilder spikes;
    MeshBuilder& steel = spikes.Paint("Spikes", palette::PAPER_WHITE);
    const float front = PART_FRONT_Z - WHEEL_WIDTH * 0.3f, back = PART_FRONT_Z + WHEEL_WIDTH * 0.3f;
    for (int i = 0; i < SPIKE_COUNT; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / SPIKE_COUNT;
        const Vec2 out{std::cos(angle), std::sin(angle)};
        const Vec2 side{-out.y, out.x};
        const std::array<Vec2, 3> spike{
            {out * (radius * 0.92f) - side * 0.07f, out * (radius + 0.2f), out * (radius * 0.92f) + side * 0.07f}};
        // Only 0.18 deep against the tyre's 0.3, so the spikes come out of the middle of the
        // tread.
        steel.AddPrism(spike, front, back);
    }
    return spikes.Build();
}

Model FanHousingModel() {
    ModelBuilder fan;
    const Vec3 axis = {FAN_BLADES_POSITION.x, 0.0f, FAN_BLADES_POSITION.z};
    MeshBuilder& tube = fan.Paint("Tube", palette::MINT);
    tube.AddFrustum(axis, 0.36f, 0.36f, 0.26f, 14, 0.0f, false);
    // The tube's inside and its rim, which show when the fan leans towards the camera.
    MeshBuilder& inside = fan.Paint("Tube Inside", palette::TEAL);
    const std::vector<Vec2> around = RegularPolygon(Vec2(0.0f), 1.0f, 14);
    for (std::size_t i = 0; i < around.size(); ++i) {
        // The modulo joins the last corner to the first. Without it the ring would lack its
        // closing face.
        const Vec2 a = around[i], b = around[(i + 1) % around.size()];
        const auto at = [&axis](Vec2 direction, float radius, float height) {
            return axis + Vec3(direction.x * radius, height, direction.y * radius);
        };
        const std::array<Vec3, 4> wall{at(a, 0.33f, 0.0f), at(b, 0.33f, 0.0f), at(b, 0.33f, 0.26f), at(a, 0.33f, 0.26f)};
        // The second argument points from the middle of the face to the axis at half height, so
        // the face is wound to be seen from inside the tube. Facing outwards, it would be culled
        // in just the view it is made for.
        inside.AddFace(wall, axis + Vec3(0.0f, 0.13f, 0.0f) - (wall[0] + wall[2]) * 0.5f);
        const std::array<Vec3, 4> rim{at(a, 0.33f, 0.26f), at(b, 0.33f, 0.26f), at(b, 0.36f, 0.26f), at(a, 0.36f, 0.26f)};
        tube.AddFace(rim, Vec3(0.0f, 1.0f, 0.0f));
    }
    // Half its length is 0.35, between the inner radius 0.33 and the outer 0.36, so the ends
    // disappear in the thickness of the tube.
    fan.Paint("Grille", palette::TEAL).AddBox(axis + Vec3(0.0f, 0.02f, 0.0f), {0.7f, 0.03f, 0.05f});
    MeshBuilder& stand = fan.Paint("Stand", palette::STEEL);
    // Spans from the origin to the tube's axis. The width is negated because FAN_BLADES_POSITION.x
    // is negative (-0.42); a fan moved to positive x would give a negative size here.
    stand.AddBox({FAN_BLADES_POSITION.x * 0.5f, 0.12f, FAN_BLADES_POSITION.z}, {-FAN_BLADES_POSITION.x, 0.08f, 0.08f});
    stand.AddBox({-0.02f, 0.12f, FAN_BLADES_POSITION.z}, {0.05f, 0.3f, 0.3f});
    return fan.Build();
}

// A blade's corners reach about 0.306 from the centre, while the flats of the tube's inside lie at
// about 0.322. Longer or wider blades must stay below that to turn freely.
Model FanBladesModel() {
    ModelBuilder blades;
    MeshBuilder& paper = blades.Paint("Blades", palette::PAPER_WHITE);
    for (int i = 0; i < 4; ++i) {
        paper.AddBox({0.0f, 0.0f, 0.0f}, {0.6f, 0.12f, 0.02f}, {20.0f, 0.0f, 45.0f + 90.0f * static_cast<float>(i)});
    }
    const std::array<Vec2, 2> cap{{{0.07f, -0.05f}, {0.07f, 0.05f}}};
    blades.Paint("Cap", palette::TOMATO).AddLatheZ(cap, 8);
    return blades.Build();
}

Model RocketModel() {
    ModelBuilder rocket;
    // Round about x: turned along z, then laid down.
    rocket.SetPlacement(Place({0.45f, 0.0f, PART_FRONT_Z + 0.25f}, {0.0f, 90.0f, 0.0f}));
    // The quarter turn maps the lathe's z to +x, shifted by 0.45: the tip at -0.5 lands at x =
    // -0.05, and the nozzle's end at 0.6 lands at 1.05, the x of ROCKET_NOZZLE. Change the two
    // together.
    const std::array<Vec2, 4> shell{{{0.0f, -0.5f}, {0.12f, -0.34f}, {0.17f, -0.12f}, {0.17f, 0.42f}}};
    rocket.Paint("Shell", palette::TOMATO).AddLatheZ(shell, 12);
    const std::array<Vec2, 3> nozzle{{{0.13f, 0.42f}, {0.2f, 0.6f}, {0.14f, 0.6f}}};
    rocket.Paint("Nozzle", palette::STEEL).AddLatheZ(nozzle, 12);
    // Only 0.005 wider than the shell, so it needs the same 12 sides. With 8, its flats would sink
    // to about 0.162, below the shell's.
    const std::array<Vec2, 2> band{{{0.175f, -0.02f}, {0.175f, 0.08f}}};
    rocket.Paint("Band", palette::PAPER_WHITE).AddLatheZ(band, 12);
    rocket.SetPlacement(Place({0.45f, 0.0f, PART_FRONT_Z + 0.25f}));
    MeshBuilder& fins = rocket.Paint("Fins", palette::NAVY);
    const std::array<Vec2, 3> upper{{{0.2f, 0.15f}, {0.55f, 0.15f}, {0.6f, 0.38f}}};
    // The upper fin mirrored, with its last two points swapped so that the outline still runs
    // counter-clockwise.
    const std::array<Vec2, 3> lower{{{0.2f, -0.15f}, {0.6f, -0.38f}, {0.55f, -0.15f}}};
    fins.AddPrism(upper, -0.03f, 0.03f);
    fins.AddPrism(lower, -0.03f, 0.03f);
    return rocket.Build();
}

Model RocketFlameModel() {
    ModelBuilder flame;
    // Round about x: the lathe's z laid along x.
    flame.SetPlacement(Place(Vec3(0.0f), {0.0f, 90.0f, 0.0f}));
    // White-hot at the nozzle, yellow, then an orange tongue to the tip.
    constexpr float L = ROCKET_FLAME_LENGTH;
    const std::array<Vec2, 3> core{{{0.0f, -0.02f}, {0.12f, 0.0f}, {0.15f, 0.08f}}};
    flame.Paint("Core", GlowMaterial(palette::GLOW)).AddLatheZ(core, 10);
    // Each part begins on the ring where the one before ends, here radius 0.15 at 0.08, then 0.13
    // at 0.24. Move both ends together or the flame splits.
    const std::array<Vec2, 2> hot{{{0.15f, 0.08f}, {0.13f, 0.3f * L}}};
    flame.Paint("Hot", GlowMaterial(palette::SUNNY)).AddLatheZ(hot, 10);
    const std::array<Vec2, 3> tongue{{{0.13f, 0.3f * L}, {0.07f, 0.7f * L}, {0.0f, L}}};
    flame.Paint("Tongue", GlowMaterial(palette::CORAL)).AddLatheZ(tongue, 10);
    return flame.Build();
}

Model WingsBaseModel() {
    ModelBuilder base;
    base.Paint("Stand", palette::WOOD_DARK).AddBox({0.0f, -0.12f, PART_FRONT_Z + 0.3f}, {0.42f, 0.24f, 0.36f});
    // Lies at the y and z of LEFT_WING_HINGE and RIGHT_WING_HINGE and reaches x = 0.23 each way,
    // past their 0.16.
    base.Paint("Hinge", palette::STEEL).AddBox({0.0f, -0.3f, PART_FRONT_Z + 0.3f}, {0.46f, 0.08f, 0.12f});
    return base.Build();
}

Model WingModel(bool left) {
    ModelBuilder wing;
    const float side = left ? -1.0f : 1.0f;
    // A centre at 0.6 with a width of 1.2 puts the inner edge at x = 0, so turning the wing about
    // its own origin swings it on the hinge. Only the centre changes sign for the left wing; the
    // size must stay positive.
    wing.Paint("Wing", palette::SUNNY).AddBox({side * 0.6f, 0.0f, 0.0f}, {1.2f, 0.05f, 0.5f});
    MeshBuilder& feathers = wing.Paint("Feathers", palette::PAPER_WHITE);
    for (int i = 0; i < 3; ++i) {
        const float x = side * (0.55f + 0.28f * static_cast<float>(i));
        // Overlaps the wing's rear edge by 0.03 and is thinner than the wing, so the overlap stays
        // hidden inside it.
        feathers.AddBox({x, 0.0f, 0.3f}, {0.24f, 0.04f, 0.16f});
    }
    wing.Paint("Spar", palette::WOOD_DARK).AddBox({side * 0.6f, 0.03f, -0.2f}, {1.2f, 0.06f, 0.06f});
    return wing.Build();
}

Model GearModel() {
    ModelBuilder gear;
    const std::array<Vec2, 2> disc{{{0.09f, -0.02f}, {0.09f, 0.02f}}};
    gear.Paint("Cog", palette::STEEL).AddLatheZ(disc, 8);
    MeshBuilder& teeth = gear.Paint("Teeth", palette::INK);
    for (int i = 0; i < 4; ++i) {
        // Each bar crosses the centre and shows at both ends, so four bars 45 degrees apart make
        // eight teeth, standing 0.03 out of the disc.
        teeth.AddBox(Vec3(0.0f), {0.24f, 0.04f, 0.03f}, {0.0f, 0.0f, 45.0f * static_cast<float>(i)});
    }
    return gear.Build();
}

std::shared_ptr<engine::Mesh> SnapMarkerMesh() {
    MeshBuilder marker;
    const std::array<Vec2, 3> button{{{0.0f, PART_FRONT_Z - 0.04f}, {0.1f, PART_FRONT_Z - 0.04f}, {0.13f, PART_FRONT_Z}}};
    marker.AddLatheZ(button, 12);
    return marker.Build();
}

std::shared_ptr<engine::Texture> SnapIndicatorTexture() {
    constexpr int SIZE = 64;
    auto texture = std::make_shared<engine::Texture>(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) / SIZE * 2.0f - 1.0f, (static_cast<float>(y) + 0.5f) / SIZE * 2.0f - 1.0f};
            const float r = glm::length(p);
            const float pixel = 2.0f / SIZE;
            // Coverage of a band [from, to] of radii, one pixel soft at its edges.
            const auto band = [r, pixel](float from, float to) {
                // Each factor is 0.5 exactly on its edge and runs from 0 to 1 over one pixel. A
                // negative `from` holds the first factor at 1, as r is never below 0, which turns
                // the band into a filled disc.
                return std::clamp((r - from) / pixel + 0.5f, 0.0f, 1.0f) * std::clamp((to - r) / pixel + 0.5f, 0.0f, 1.0f);
            };
            // The maximum, not the sum, keeps the dot over the faint disc at 1 instead of 1.35.
            // The ring has faded out by about 0.976, before the nearest border pixel at 0.984, so
            // the picture's edge is transparent.
            const float alpha = std::max({band(0.72f, 0.96f), band(-1.0f, 0.34f), 0.35f * band(-1.0f, 0.72f)});
            // White even where alpha is 0, so filtering between pixels blends only the alpha and
            // leaves no dark rim.
            texture->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->SetWrap(engine::WrapMode::Clamp);
    return texture;
}

}  // namespace game::look
