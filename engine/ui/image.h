#pragma once
/// An image: a coloured rectangle filling its element's rectangle (a sprite comes with the UI toolkit).
///
/// Plain data for now: the renderer draws it with `color` (alpha included); the pointer dispatcher lets it
/// catch presses while `raycastTarget` is set, which is how a full-screen panel blocks input beneath it.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Image : public Component {
public:
    explicit Image(Color tint = Color::White(), bool catchesInput = true)
        : color(tint), raycastTarget(catchesInput) {}

    /// Linear RGBA, each channel 0..1; alpha 0 draws nothing.
    Color color;
    /// Whether the image catches pointer input (and so hides it from elements beneath).
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace engine
