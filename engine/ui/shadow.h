#pragma once
/// A shadow under its object's graphic: the same picture in `effectColor`, moved by `effectDistance`
/// (canvas units, y up: a negative y drops it below) and, for images, blurred over `softness` units and
/// grown by `spread` units on each side. Drawn just before the graphic, so it lies beneath it only.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Shadow : public Component {
public:
    explicit Shadow(Color tint = Color(0, 0, 0, 0.35f), Vec2 distance = Vec2(0.0f, -8.0f), float blur = 0.0f)
        : effectColor(tint), effectDistance(distance), softness(blur) {}

    Color effectColor;
    Vec2 effectDistance;
    float softness = 0.0f;
    float spread = 0.0f;
    bool enabled = true;
};

}  // namespace engine
