/*
 * Builds the room's props as models made of boxes, prisms, frustums and lathed shapes. Each model
 * function fills a local ModelBuilder, where Paint gives the mesh builder for a named colour, and
 * ends with Build; the template functions at the bottom wrap the results under their template
 * names. The camera looks from the -z side, so a smaller z is nearer to it. Shelves, the TV set
 * and the table lamp stand on y = 0 and extend towards +z, while pieces for the wall start at z =
 * 0 and come forward into -z. Flat details are layered by small steps in z, which must stay
 * distinct or the surfaces would fight for the same pixels.
 */
#include "game/look/decor_models.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/object.h"
#include "game/look/furniture.h"
#include "game/look/model.h"
#include "game/look/palette.h"

namespace game::look {

namespace {

using engine::Vec2;
using engine::Vec3;

/// A frame of four bars around a `width` x `height` opening centred at (0, centreY), `bar` wide,
/// from z = -depth to 0.
void AddFrame(MeshBuilder& frame, float width, float height, float centreY, float bar, float depth) {
    // The top and bottom bars take in the corners and the side bars fill only the height between
    // them, so the four meet without overlapping. For a 2.2 x 1.6 opening with 0.16 bars, outerW
    // is 2.52 and the top bar is centred at 0.88, so its lower edge lies at 0.8, exactly on the
    // opening.
    const float outerW = width + bar * 2.0f;
    frame.AddBox({0.0f, centreY + (height + bar) * 0.5f, -depth * 0.5f}, {outerW, bar, depth});
    frame.AddBox({0.0f, centreY - (height + bar) * 0.5f, -depth * 0.5f}, {outerW, bar, depth});
    frame.AddBox({-(width + bar) * 0.5f, centreY, -depth * 0.5f}, {bar, height, depth});
    frame.AddBox({(width + bar) * 0.5f, centreY, -depth * 0.5f}, {bar, height, depth});
}

/// A flat panel of `outline` (x, y) at depth z, facing the camera, a hair thick.
void AddPanel(MeshBuilder& paint, std::span<const Vec2> outline, float z) {
    paint.AddPrism(outline, z - 0.01f, z);
}

/// Rolling hills under a sun, on a sky panel `width` x `height` centred at (0, centreY), at depth z.
void AddLandscape(ModelBuilder& model, float width, float height, float centreY, float z) {
    const float l = -width * 0.5f, r = width * 0.5f, b = centreY - height * 0.5f, t = centreY + height * 0.5f;
    const std::array<Vec2, 4> sky{{{l, b}, {r, b}, {r, t}, {l, t}}};
    AddPanel(model.Paint("Sky", palette::SKY), sky, z);
    // Wide panels get four hills, others two. The picture's landscape is 1.9 x 1.3, below the
    // limit of 2.34, and gets two; the pano's is 6.9 x 1.7, above 3.06, and gets four.
    const int hills = width > height * 1.8f ? 4 : 2;
    for (int i = 0; i < hills; ++i) {
        const float centre = l + width * (static_cast<float>(i) + 0.5f) / hills;
        // A hill reaches 0.8 of its share of the width to either side of its centre, so neighbours
        // overlap and no sky shows between their feet. The outer hills would run past the panel,
        // which is why the outline below is clamped to l and r.
        const float spread = width / hills * 0.8f;
        const float peak = b + height * (i % 2 == 0 ? 0.55f : 0.42f);
        const std::array<Vec2, 5> hill{{{std::max(l, centre - spread), b},
                                        {std::min(r, centre + spread), b},
                                        {std::min(r, centre + spread * 0.5f), b + (peak - b) * 0.75f},
                                        {centre, peak},
                                        {std::max(l, centre - spread * 0.5f), b + (peak - b) * 0.75f}}};
        // Even hills are the near ones. Their panel spans z - 0.03 to z - 0.02, the far hills' z -
        // 0.02 to z - 0.01 and the sky's z - 0.01 to z, so each layer starts where the one behind
        // it ends.
        AddPanel(model.Paint(i % 2 == 0 ? "Hill" : "Hill Far", i % 2 == 0 ? palette::LEAF : palette::MINT), hill,
                 z - 0.01f * static_cast<float>(2 - i % 2));
    }
    const std::vector<Vec2> sun = RegularPolygon({r - width * 0.22f, t - height * 0.28f}, height * 0.13f, 10);
    // The sun's lowest point is 0.59 of the height above the bottom edge and the highest peak is
    // at 0.55, so the two do not cross.
    AddPanel(model.Paint("Sun", palette::SUNNY), sun, z - 0.015f);
}

Model StackedShelfModel() {
    ModelBuilder shelf;
    constexpr float W = 2.6f, H = 4.2f, D = 1.1f, SIDE = 0.14f;
    // This reference is used again after Paint has been called for the back, so it has to stay
    // valid while further paints are added.
    MeshBuilder& wood = shelf.Paint("Wood", palette::WOOD);
    wood.AddBox({-(W - SIDE) * 0.5f, H * 0.5f, D * 0.5f}, {SIDE, H, D});
    wood.AddBox({(W - SIDE) * 0.5f, H * 0.5f, D * 0.5f}, {SIDE, H, D});
    shelf.Paint("Back", palette::WOOD_PALE).AddBox({0.0f, H * 0.5f, D - 0.04f}, {W - SIDE * 2.0f, H, 0.08f});
    for (int level = 0; level < 4; ++level) {
        // Four boards are spread evenly from y = 0.1 to H - 0.1, with centres at 0.1, 1.43, 2.77
        // and 4.1.
        const float y = 0.1f + level * (H - 0.2f) / 3.0f;
        wood.AddBox({0.0f, y, D * 0.5f}, {W - SIDE * 2.0f, 0.14f, D});
    }
    // The distance from one board to the next, about 1.33. The lowest board's upper face is at 0.1
    // + 0.07 = 0.17, so 0.17 plus a multiple of this is where things stand. Changing the board
    // thickness or spacing means changing these heights too.
    const float inside = (H - 0.2f) / 3.0f;
    AddBooks(shelf, -W * 0.5f + 0.2f, W * 0.5f - 0.2f, 0.17f, 0.2f, 21u);
    AddPottedPlant(shelf, -0.6f, 0.17f + inside, D * 0.5f, 0.8f);
    shelf.Paint("Box", palette::CORAL).AddBox({0.5f, 0.17f + inside + 0.3f, D * 0.5f}, {0.8f, 0.6f, 0.7f});
    AddBooks(shelf, -W * 0.5f + 0.2f, W * 0.5f - 0.9f, 0.17f + inside * 2.0f, 0.2f, 22u);
    return shelf.Build();
}

Model LowShelfModel() {
    ModelBuilder shelf;
    constexpr float W = 3.4f, H = 1.4f, D = 1.2f;
    MeshBuilder& wood = shelf.Paint("Wood", palette::WOOD_PALE);
    wood.AddBox({0.0f, H - 0.07f, D * 0.5f}, {W, 0.14f, D});
    // This board spans y = 0.16 to 0.28. The legs below are 0.16 high to meet its underside, and
    // the basket and books start from 0.28.
    wood.AddBox({0.0f, 0.22f, D * 0.5f}, {W - 0.2f, 0.12f, D});
    for (float x : {-1.0f, 0.0f, 1.0f}) wood.AddBox({x * (W * 0.5f - 0.07f), H * 0.5f + 0.1f, D * 0.5f}, {0.14f, H - 0.2f, D});
    shelf.Paint("Back", palette::WOOD).AddBox({0.0f, H * 0.5f + 0.1f, D - 0.04f}, {W - 0.2f, H - 0.2f, 0.08f});
    MeshBuilder& legs = shelf.Paint("Legs", palette::WOOD_DARK);
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {0.15f, D - 0.15f}) legs.AddFrustum({x * (W * 0.5f - 0.15f), 0.0f, z}, 0.06f, 0.08f, 0.16f, 6);
    }
    shelf.Paint("Basket", palette::MINT).AddBox({-0.85f, 0.28f + 0.3f, D * 0.5f}, {1.2f, 0.6f, 0.9f});
    AddBooks(shelf, 0.2f, W * 0.5f - 0.3f, 0.28f, 0.2f, 31u);
    AddPottedPlant(shelf, 1.0f, H, D * 0.5f, 0.7f);
    return shelf.Build();
}

Model TvSetModel() {
    ModelBuilder tv;
    constexpr float W = 3.2f, H = 1.9f, STAND = 1.2f;
    MeshBuilder& wood = tv.Paint("Stand", palette::WOOD);
    wood.AddBox({0.0f, STAND - 0.08f, 0.6f}, {W + 0.6f, 0.16f, 1.2f});
    wood.AddBox({0.0f, 0.15f, 0.6f}, {W + 0.4f, 0.1f, 1.1f});
    for (float x : {-1.0f, 1.0f}) wood.AddBox({x * (W * 0.5f + 0.15f), STAND * 0.5f, 0.6f}, {0.14f, STAND, 1.1f});
    MeshBuilder& body = tv.Paint("Body", palette::INK);
    // The body begins 0.1 above the stand, the gap being filled by the foot added next. It spans y
    // = 1.3 to 3.2, and its front face is at z = 0.49.
    body.AddBox({0.0f, STAND + 0.1f + H * 0.5f, 0.6f}, {W, H, 0.22f});
    body.AddBox({0.0f, STAND + 0.05f, 0.6f}, {0.9f, 0.1f, 0.5f});
    // These edges leave the same 0.12 margin on all four sides of the body: b is 1.42 against 1.3,
    // and t is 3.08 against 3.2.
    const float l = -W * 0.5f + 0.12f, r = W * 0.5f - 0.12f, b = STAND + 0.22f, t = STAND + H - 0.02f;
    const std::array<Vec2, 4> screen{{{l, b}, {r, b}, {r, t}, {l, t}}};
    // The screen's front, at z = 0.48, stands 0.01 proud of the body, while its back is sunk into
    // it. The glare lies directly on that front.
    tv.Paint("Screen", palette::SCREEN).AddPrism(screen, 0.48f, 0.5f);
    // A glare across the screen's corner.
    const std::array<Vec2, 4> glare{{{l + 0.25f, t - 0.15f}, {l + 0.75f, t - 0.15f}, {l + 0.35f, b + 0.5f}, {l + 0.2f, b + 0.75f}}};
    tv.Paint("Glare", engine::Color::FromBytes(86, 108, 146)).AddPrism(glare, 0.47f, 0.48f);
    return tv.Build();
}

/// A framed landscape on a backing board: the picture and the pano differ only in size and colours.
Model FramedLandscapeModel(float width, float height, const engine::Color& frame, float frameWidth,
                           float frameDepth, const engine::Color& backing, float inset) {
    ModelBuilder picture;
    AddFrame(picture.Paint("Frame", frame), width, height, 0.0f, frameWidth, frameDepth);
    picture.Paint("Backing", backing).AddBox({0.0f, 0.0f, -0.03f}, {width, height, 0.06f});
    // The sky starts just in front of the backing, whose front is at -0.06, and the nearest hills
    // end at -0.10. Both frames are deeper than that, 0.14 and 0.12, so the landscape stays
    // recessed; a shallower frame would let the hills stick out. Half of `inset` shows as a margin
    // on each side.
    AddLandscape(picture, width - inset, height - inset, 0.0f, -0.07f);
    return picture.Build();
}

Model PictureModel() { return FramedLandscapeModel(2.2f, 1.6f, palette::WOOD_DARK, 0.16f, 0.14f, palette::PAPER_WHITE, 0.3f); }

Model PanoModel() { return FramedLandscapeModel(7.0f, 1.8f, palette::PAPER_WHITE, 0.14f, 0.12f, palette::WOOD_PALE, 0.1f); }

Model WallClockModel() {
    ModelBuilder clock;
    // The profile is given as (radius, z) pairs and spun about the z axis, from the centre of the
    // front to the outer edge at the wall. The face at -0.24 sits just in front of the rim's flat
    // part at -0.22.
    const std::array<Vec2, 4> rim{{{0.0f, -0.22f}, {0.9f, -0.22f}, {0.95f, -0.1f}, {0.95f, 0.0f}}};
    clock.Paint("Rim", palette::TOMATO).AddLatheZ(rim, 24);
    clock.Paint("Face", palette::PAPER_WHITE).AddDisc({0.0f, 0.0f}, 0.8f, -0.24f, 24);
    MeshBuilder& ink = clock.Paint("Hands", palette::INK);
    for (int hour = 0; hour < 12; ++hour) {
        const float size = hour % 3 == 0 ? 0.16f : 0.08f;
        // The mark is always added at the top of the dial, and the placement turns it about the
        // clock's centre. Each call replaces the previous placement, so the angle is absolute:
        // hour 3 uses 90 degrees.
        ink.SetPlacement(Place({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, hour * 30.0f}));
        ink.AddBox({0.0f, 0.66f, -0.26f}, {0.05f, size, 0.02f});
    }
    // Both hands are boxes that start at the centre and point up, then get turned. Marks, short
    // hand and long hand occupy successive z ranges, -0.27 to -0.25, -0.29 to -0.27 and -0.31 to
    // -0.29, so they do not cut into each other.
    ink.SetPlacement(Place({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -60.0f}));
    ink.AddBox({0.0f, 0.22f, -0.28f}, {0.07f, 0.44f, 0.02f});
    ink.SetPlacement(Place({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 150.0f}));
    ink.AddBox({0.0f, 0.3f, -0.3f}, {0.05f, 0.6f, 0.02f});
    // Clears the long hand's turn, so that anything added to `ink` afterwards is not rotated with
    // it.
    ink.SetPlacement(engine::Mat4(1.0f));
    const std::array<Vec2, 3> pin{{{0.0f, -0.34f}, {0.07f, -0.34f}, {0.07f, -0.25f}}};
    clock.Paint("Pin", palette::SUNNY).AddLatheZ(pin, 8);
    return clock.Build();
}

Model TableLampModel() {
    ModelBuilder lamp;
    lamp.Paint("Base", palette::NAVY).AddFrustum({0.0f, 0.0f, 0.4f}, 0.28f, 0.36f, 0.7f, 10);
    // The neck starts at 0.7, where the base ends, and runs up to 1.05, past the height of 0.9 at
    // which the shade is placed.
    lamp.Paint("Neck", palette::STEEL).AddFrustum({0.0f, 0.7f, 0.4f}, 0.05f, 0.05f, 0.35f, 6);
    AddLampShade(lamp, {0.0f, 0.9f, 0.4f}, 0.55f, 0.6f, palette::PAPER_WHITE);
    return lamp.Build();
}

Model WallLampModel() {
    ModelBuilder lamp;
    lamp.Paint("Plate", palette::WOOD).AddBox({0.0f, 0.0f, -0.05f}, {0.5f, 0.95f, 0.1f});
    // The arm runs from z = -0.075 to -1.025: it begins inside the plate, so no gap shows, and
    // ends close to the shade's axis at -1.05.
    lamp.Paint("Arm", palette::STEEL).AddBox({0.0f, 0.1f, -0.55f}, {0.1f, 0.1f, 0.95f});
    AddLampShade(lamp, {0.0f, -0.2f, -1.05f}, 0.5f, 0.65f, palette::SUNNY);
    return lamp.Build();
}

Model DoorModel() {
    ModelBuilder door;
    constexpr float W = 2.4f, H = 5.0f;
    // Centring the frame at half the height puts the opening at y = 0 to 5, so the bottom bar lies
    // below y = 0.
    AddFrame(door.Paint("Frame", palette::PAPER_WHITE), W, H, H * 0.5f, 0.22f, 0.2f);
    MeshBuilder& leaf = door.Paint("Door", palette::WOOD);
    leaf.AddBox({0.0f, H * 0.5f, -0.08f}, {W, H, 0.12f});
    MeshBuilder& panels = door.Paint("Panels", palette::WOOD_PALE);
    for (float y : {H * 0.27f, H * 0.7f}) {
        // The lower panels span y = 0.5 to 2.2 and the upper ones 2.5 to 4.5; the test on y picks
        // the height for each row. Their backs lie on the leaf's front at z = -0.14.
        for (float x : {-1.0f, 1.0f}) panels.AddBox({x * W * 0.22f, y, -0.16f}, {W * 0.32f, H * (y < H * 0.5f ? 0.34f : 0.4f), 0.04f});
    }
    const std::array<Vec2, 3> knob{{{0.0f, -0.3f}, {0.12f, -0.26f}, {0.09f, -0.14f}}};
    // A lathe turns about the builder's own z axis, so the placement has to carry the knob to the
    // door's edge. It is set last because the frame, leaf and panels belong in the unmoved
    // position.
    door.SetPlacement(Place({W * 0.38f, H * 0.48f, 0.0f}));
    door.Paint("Knob", palette::SUNNY).AddLatheZ(knob, 10);
    return door.Build();
}

Model WindowModel() {
    ModelBuilder window;
    constexpr float W = 3.0f, H = 3.4f;
    const float l = -W * 0.5f, r = W * 0.5f, b = -H * 0.5f, t = H * 0.5f;
    const std::array<Vec2, 4> glass{{{l, b}, {r, b}, {r, t}, {l, t}}};
    window.Paint("Sky", GlowMaterial(engine::Color::FromBytes(186, 222, 246))).AddPrism(glass, -0.02f, 0.0f);
    const std::array<Vec2, 3> cloud{{{l + 0.3f, t - 0.9f}, {l + 1.3f, t - 0.9f}, {l + 0.8f, t - 0.55f}}};
    window.Paint("Cloud", GlowMaterial(palette::PAPER_WHITE)).AddPrism(cloud, -0.03f, -0.02f);
    MeshBuilder& frame = window.Paint("Frame", palette::PAPER_WHITE);
    AddFrame(frame, W, H, 0.0f, 0.2f, 0.2f);
    frame.AddBox({0.0f, 0.0f, -0.08f}, {0.1f, H, 0.1f});
    frame.AddBox({0.0f, 0.0f, -0.08f}, {W, 0.1f, 0.1f});
    // The sill sits just under the frame's lower bar and reaches forward to z = -0.5, beyond the
    // curtains.
    frame.AddBox({0.0f, b - 0.25f, -0.25f}, {W + 0.8f, 0.12f, 0.5f});
    MeshBuilder& curtains = window.Paint("Curtains", palette::CORAL);
    for (float side : {-1.0f, 1.0f}) {
        for (int fold = 0; fold < 3; ++fold) {
            // Folds step inwards by 0.25 and are 0.26 wide, so neighbours overlap slightly. On the
            // right they are centred at 1.6, 1.35 and 1.1, covering about half a unit of the
            // glass. The middle fold hangs 0.06 nearer the camera, which gives the cloth its
            // relief and keeps the overlapping fronts off one plane.
            const float x = side * (W * 0.5f + 0.1f - fold * 0.25f);
            curtains.AddBox({x, 0.25f, -0.35f - (fold % 2) * 0.06f}, {0.26f, H + 0.9f, 0.08f});
        }
    }
    window.Paint("Rail", palette::WOOD_DARK).AddBox({0.0f, t + 0.5f, -0.35f}, {W + 1.4f, 0.12f, 0.12f});
    return window.Build();
}

}  // namespace

engine::TemplateBuilder StackedShelfTemplate() { return ModelTemplate("StackedShelf", StackedShelfModel()); }
engine::TemplateBuilder LowShelfTemplate() { return ModelTemplate("LowShelf", LowShelfModel()); }
engine::TemplateBuilder TvSetTemplate() { return ModelTemplate("TVSet", TvSetModel()); }
engine::TemplateBuilder PictureTemplate() { return ModelTemplate("Picture", PictureModel()); }
engine::TemplateBuilder WallClockTemplate() { return ModelTemplate("WallClock", WallClockModel()); }
// The string is the template's name and need not match the function's, as "Lamp2" shows. Renaming
// one means updating the content that refers to it.
engine::TemplateBuilder TableLampTemplate() { return ModelTemplate("Lamp2", TableLampModel()); }
engine::TemplateBuilder WallLampTemplate() { return ModelTemplate("WallLamp", WallLampModel()); }
engine::TemplateBuilder DoorTemplate() { return ModelTemplate("Door", DoorModel()); }
engine::TemplateBuilder PanoTemplate() { return ModelTemplate("Pano", PanoModel()); }
engine::TemplateBuilder WindowTemplate() { return ModelTemplate("Window", WindowModel()); }

}  // namespace game::look
