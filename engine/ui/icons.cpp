/*
 * Each painter maps a point in a square of roughly -1..1 (y up) to a colour, and `pixel` sets how
 * soft the edge is. The shapes are signed distances, negative inside, joined with Union and
 * hollowed with Cut. The helpers in the unnamed namespace return bare distances, so a caller can
 * join or cut them further before Mono turns the result into white with alpha. Coin builds up
 * coloured layers instead.
 */
#include "engine/ui/icons.h"

namespace engine::icons {
namespace {

using namespace sdf;

// The cone is 0.48 high at its left edge and 1.24 at its right. Taking 0.05 off the distance grows
// the outline by that much and rounds the corners.
float Speaker(const Vec2& p) {
    const Vec2 cone[4] = {{-0.62f, -0.24f}, {-0.62f, 0.24f}, {-0.08f, 0.62f}, {-0.08f, -0.62f}};
    return Polygon(p, cone) - 0.05f;
}

float Phone(const Vec2& p) {
    // The absolute value turns the solid box into its outline, and 0.07 on either side makes that
    // a band 0.14 wide. The outer edge therefore lies at x 0.41, not 0.34.
    const float body = std::abs(Box(p, {0, 0}, {0.34f, 0.6f}, 0.12f)) - 0.07f;
    return Union(body, Segment(p, {-0.08f, -0.42f}, {0.08f, -0.42f}, 0.05f));
}

float Shake(const Vec2& p) {
    // Two zigzags beside the phone: |x| folds the right one onto the left.
    const Vec2 q(std::abs(p.x), p.y);
    // The strokes are written for positive x only. They begin at 0.55 - 0.05 = 0.5, which clears
    // the phone's outer edge at 0.41.
    const float near = Union(Segment(q, {0.55f, 0.3f}, {0.68f, 0.12f}, 0.05f),
                             Union(Segment(q, {0.68f, 0.12f}, {0.55f, -0.06f}, 0.05f),
                                   Segment(q, {0.55f, -0.06f}, {0.68f, -0.24f}, 0.05f)));
    return near;
}

// Points right and is symmetric about the x axis. The four arrow icons turn the point rather than
// the shape, so a change here shows in all of them.
float Arrow(const Vec2& p) {
    const float shaft = Segment(p, {-0.62f, 0.0f}, {0.5f, 0.0f}, 0.11f);
    const float head = Union(Segment(p, {0.6f, 0.0f}, {0.12f, 0.48f}, 0.11f),
                             Segment(p, {0.6f, 0.0f}, {0.12f, -0.48f}, 0.11f));
    return Union(shaft, head);
}

}  // namespace

Color Play(const Vec2& p, float pixel) {
    // The corners lie 0.12 inside the wanted outline, because the subtraction pushes every side
    // out again: the left edge ends at x -0.48.
    return Mono(Triangle(p, {-0.36f, -0.5f}, {-0.36f, 0.5f}, {0.52f, 0.0f}) - 0.12f, pixel);
}

Color Home(const Vec2& p, float pixel) {
    const float roof = Triangle(p, {-0.72f, 0.02f}, {0.0f, 0.7f}, {0.72f, 0.02f}) - 0.07f;
    const float walls = Box(p, {0.0f, -0.32f}, {0.5f, 0.4f}, 0.07f);
    // Reaches down to y -0.76, just past the walls' lower edge at -0.72, so the cut leaves the
    // doorway open at the bottom.
    const float door = Box(p, {0.0f, -0.5f}, {0.15f, 0.26f}, 0.05f);
    return Mono(Cut(Union(roof, walls), door), pixel);
}

Color Restart(const Vec2& p, float pixel) {
    constexpr float START = 0.7f;  // the ring runs clockwise from here round to just short of the top
    const float ring = Arc(p, {0, 0}, 0.54f, 0.1f, START, 2.0f * PI - 0.25f);
    const Vec2 out(std::sin(START), std::cos(START));
    const Vec2 along(std::cos(START), -std::sin(START));  // clockwise along the ring at its start
    // Angles run clockwise from the top, hence (sin, cos) for the outward direction. The base sits
    // 0.1 inside the ring so that head and ring overlap, and the tip lands 0.42 - 0.1 = 0.32
    // before the ring's start, in the gap at the top.
    const Vec2 base = out * 0.54f + along * 0.1f;
    const float head = Triangle(p, base - along * 0.42f, base + out * 0.3f, base - out * 0.3f) - 0.03f;
    return Mono(Union(ring, head), pixel);
}

Color Gear(const Vec2& p, float pixel) {
    // Folds the plane into eight equal sectors, so the single tooth at the top appears every 45
    // degrees. The tooth starts at y 0.52, inside the disc of radius 0.6, which leaves no seam.
    // The disc and the hole use the unfolded point.
    const Vec2 q = Repeat(p, 8);
    const float tooth = Box(q, {0.0f, 0.7f}, {0.14f, 0.18f}, 0.05f);
    const float body = Circle(p, {0, 0}, 0.6f);
    return Mono(Cut(Union(body, tooth), Circle(p, {0, 0}, 0.24f)), pixel);
}

Color SoundOn(const Vec2& p, float pixel) {
    const Vec2 centre(-0.1f, 0.0f);
    // Both arcs are centred on about a quarter turn clockwise from the top, so they open to the
    // right, away from the cone.
    const float waves =
        Union(Arc(p, centre, 0.36f, 0.065f, 0.8f, 2.35f), Arc(p, centre, 0.64f, 0.065f, 0.75f, 2.4f));
    return Mono(Union(Speaker(p), waves), pixel);
}

Color SoundOff(const Vec2& p, float pixel) {
    const float cross = Union(Segment(p, {0.2f, 0.25f}, {0.68f, -0.25f}, 0.07f),
                              Segment(p, {0.2f, -0.25f}, {0.68f, 0.25f}, 0.07f));
    return Mono(Union(Speaker(p), cross), pixel);
}

Color VibrationOn(const Vec2& p, float pixel) {
    return Mono(Union(Phone(p), Shake(p)), pixel);
}

Color VibrationOff(const Vec2& p, float pixel) {
    const float slash = Segment(p, {-0.62f, 0.62f}, {0.62f, -0.62f}, 0.07f);
    // The same line as the slash but wider. It is cut out before the slash is added, which leaves
    // 0.18 - 0.07 = 0.11 clear on each side; cutting last would remove the slash too.
    const float gap = Segment(p, {-0.62f, 0.62f}, {0.62f, -0.62f}, 0.18f);
    return Mono(Union(Cut(Union(Phone(p), Shake(p)), gap), slash), pixel);
}

Color Lock(const Vec2& p, float pixel) {
    const float body = Box(p, {0.0f, -0.28f}, {0.5f, 0.4f}, 0.1f);
    // A half ring over the top with two straight legs. The legs run down to y 0, below the body's
    // top edge at 0.12, so the parts join.
    const float shackle = Union(Arc(p, {0.0f, 0.2f}, 0.3f, 0.08f, -0.5f * PI, 0.5f * PI),
                                Union(Segment(p, {-0.3f, 0.2f}, {-0.3f, 0.0f}, 0.08f),
                                      Segment(p, {0.3f, 0.2f}, {0.3f, 0.0f}, 0.08f)));
    const float keyhole =
        Union(Circle(p, {0.0f, -0.2f}, 0.11f), Segment(p, {0.0f, -0.2f}, {0.0f, -0.44f}, 0.05f));
    return Mono(Cut(Union(body, shackle), keyhole), pixel);
}

Color Coin(const Vec2& p, float pixel) {
    // Layers go from back to front, so their order matters. The first disc sits 0.08 lower than
    // the second and shows only as a crescent along the bottom.
    Paint paint;
    paint.Layer(Circle(p, {0.0f, -0.04f}, 0.86f), pixel, Color::FromBytes(196, 118, 18));  // the coin's edge
    paint.Layer(Circle(p, {0.0f, 0.04f}, 0.86f), pixel, Color::FromBytes(255, 196, 42));
    paint.Layer(Circle(p, {0.0f, 0.04f}, 0.64f), pixel, Color::FromBytes(240, 160, 30));
    paint.Layer(Circle(p, {0.0f, 0.06f}, 0.6f), pixel, Color::FromBytes(255, 205, 60));
    const Vec2 star[10] = {{0.0f, 0.46f},  {0.11f, 0.19f},  {0.4f, 0.18f},  {0.18f, 0.0f},  {0.26f, -0.3f},
                           {0.0f, -0.13f}, {-0.26f, -0.3f}, {-0.18f, 0.0f}, {-0.4f, 0.18f}, {-0.11f, 0.19f}};
    // The star's corners are relative to its own centre, so the point is shifted by the 0.04 that
    // the coin's face is raised.
    paint.Layer(Polygon(p - Vec2(0.0f, 0.04f), star) - 0.03f, pixel, Color::FromBytes(255, 240, 170));
    // Negative angles run anticlockwise from the top, which puts the shine at the upper left, on
    // the rim between radius 0.64 and 0.86.
    paint.Layer(Arc(p, {0.0f, 0.04f}, 0.74f, 0.035f, -1.3f, -0.35f), pixel, Color(1, 1, 1, 0.7f));  // shine
    return paint.color;
}

Color ArrowRight(const Vec2& p, float pixel) {
    return Mono(Arrow(p), pixel);
}
Color ArrowLeft(const Vec2& p, float pixel) {
    return Mono(Arrow(-p), pixel);
}
Color ArrowUp(const Vec2& p, float pixel) {
    // A quarter turn of the point: (0, 0.6) becomes (0.6, 0), the arrow's tip. ArrowDown turns the
    // other way, so there (0, -0.6) is the tip.
    return Mono(Arrow(Vec2(p.y, -p.x)), pixel);
}
Color ArrowDown(const Vec2& p, float pixel) {
    return Mono(Arrow(Vec2(-p.y, p.x)), pixel);
}

Color Check(const Vec2& p, float pixel) {
    // The two strokes share the end point (-0.18, -0.38), so the round ends merge into a clean
    // corner.
    return Mono(Union(Segment(p, {-0.56f, 0.02f}, {-0.18f, -0.38f}, 0.12f),
                      Segment(p, {-0.18f, -0.38f}, {0.6f, 0.44f}, 0.12f)),
                pixel);
}

Color Close(const Vec2& p, float pixel) {
    return Mono(Union(Segment(p, {-0.5f, -0.5f}, {0.5f, 0.5f}, 0.12f),
                      Segment(p, {-0.5f, 0.5f}, {0.5f, -0.5f}, 0.12f)),
                pixel);
}

}  // namespace engine::icons
