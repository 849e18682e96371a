#pragma once
/// The engine's icon kit: plain white shapes (tint them with the image's colour) plus a gold coin, drawn by
/// code at whatever pixel size they are shown at. Give one to an image with UIImage::SetIcon.

#include "engine/ui/sdf.h"
#include "engine/ui/ui_shapes.h"

namespace engine::icons {

Color Play(const Vec2& p, float pixel);
Color Home(const Vec2& p, float pixel);
Color Restart(const Vec2& p, float pixel);
Color Gear(const Vec2& p, float pixel);
Color SoundOn(const Vec2& p, float pixel);
Color SoundOff(const Vec2& p, float pixel);
Color VibrationOn(const Vec2& p, float pixel);
Color VibrationOff(const Vec2& p, float pixel);
Color Lock(const Vec2& p, float pixel);
/// Gold, in its own colours (leave the image white).
Color Coin(const Vec2& p, float pixel);
Color ArrowLeft(const Vec2& p, float pixel);
Color ArrowRight(const Vec2& p, float pixel);
Color ArrowUp(const Vec2& p, float pixel);
Color ArrowDown(const Vec2& p, float pixel);
Color Check(const Vec2& p, float pixel);
Color Close(const Vec2& p, float pixel);

/// White at the coverage of distance `d`: what a one-colour icon returns.
inline Color Mono(float d, float pixel) {
    return Color(1, 1, 1, sdf::Coverage(d, pixel));
}

}  // namespace engine::icons
