/*
 * Draws a square icon from signed-distance shapes and saves it as PNG at several sizes. AppIcon
 * answers for a single point: it stacks coloured shapes in a Paint from back to front, so the
 * order of its calls is the order of overlap. WriteAppIcons calls it once per pixel, at the
 * pixel's centre, and passes the pixel's width along with the point.
 */
#include "app/app_icon.h"

#include <system_error>

#include "engine/render/image.h"
#include "engine/ui/sdf.h"

namespace app {

using engine::Color;
using engine::Vec2;
using namespace engine::sdf;

Color AppIcon(const Vec2& p, float pixel) {
    Paint paint;
    paint.Layer(Box(p, {0.0f, 0.0f}, {0.94f, 0.94f}, 0.26f), pixel, Color::FromBytes(236, 214, 178));  // the wall
    // Spans y from -0.94 to -0.5, so its square lower corners stick out of the tile's round ones
    // until the erase below.
    paint.Layer(Box(p, {0.0f, -0.72f}, {0.94f, 0.22f}), pixel, Color::FromBytes(176, 128, 78));  // the floor
    // The tile's bottom edge keeps its round corners: the floor is cut back to the tile.
    paint.Erase(-Box(p, {0.0f, 0.0f}, {0.94f, 0.94f}, 0.26f), pixel);
    paint.Layer(Box(p, {0.02f, -0.06f}, {0.58f, 0.2f}, 0.06f), pixel, Color::FromBytes(150, 98, 52));  // shadow
    paint.Layer(Box(p, {0.0f, -0.02f}, {0.58f, 0.2f}, 0.06f), pixel, Color::FromBytes(205, 150, 88));   // body
    paint.Layer(Box(p, {0.0f, 0.1f}, {0.5f, 0.03f}, 0.02f), pixel, Color::FromBytes(226, 178, 118));    // fold
    paint.Layer(Box(p, {0.2f, 0.28f}, {0.2f, 0.12f}, 0.05f), pixel, Color::FromBytes(190, 136, 78));    // cabin
    paint.Layer(Box(p, {0.24f, 0.29f}, {0.1f, 0.06f}, 0.03f), pixel, Color::FromBytes(150, 205, 230));  // window
    for (const float x : {-0.36f, 0.36f}) {
        const Vec2 hub(x, -0.32f);
        paint.Layer(Circle(p, hub, 0.25f), pixel, Color::FromBytes(58, 52, 48));  // tyre
        paint.Layer(Circle(p, hub, 0.13f), pixel, Color::FromBytes(214, 206, 196));
        paint.Layer(Circle(p, hub, 0.05f), pixel, Color::FromBytes(120, 110, 100));
    }
    const Vec2 coin(-0.38f, 0.5f);
    paint.Layer(Circle(p, coin + Vec2(0.0f, -0.025f), 0.22f), pixel, Color::FromBytes(196, 118, 18));
    paint.Layer(Circle(p, coin, 0.22f), pixel, Color::FromBytes(255, 196, 42));
    paint.Layer(Circle(p, coin, 0.14f), pixel, Color::FromBytes(240, 160, 30));
    paint.Layer(Arc(p, coin, 0.17f, 0.02f, -1.3f, -0.35f), pixel, Color(1, 1, 1, 0.7f));
    return paint.color;
}

bool WriteAppIcons(const std::filesystem::path& folder, const std::string& name, std::span<const int> sizes) {
    engine::Image image;
    for (const int size : sizes) {
        const std::filesystem::path dir = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        // `ec` keeps this from throwing; a folder that could not be made shows when WritePng
        // fails.
        std::filesystem::create_directories(dir, ec);
        image.Resize(size, size);
        // The picture is 2 units across: at size 16 a pixel is 0.125 wide and the centres run from
        // -0.9375 to 0.9375.
        const float pixel = 2.0f / static_cast<float>(size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                image.SetPixel(x, y, AppIcon({(x + 0.5f) * pixel - 1.0f, (y + 0.5f) * pixel - 1.0f}, pixel));
            }
        }
        if (!image.WritePng(dir / (name + ".png"))) return false;
    }
    return true;
}

}  // namespace app
