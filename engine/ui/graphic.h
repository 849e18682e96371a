#pragma once
/// The base of everything a canvas draws (images, texts). A graphic is drawn while it is enabled on an
/// object active in the hierarchy under an enabled canvas, filling its object's RectTransform.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/ui_batch.h"

namespace engine {

/// What a graphic needs to draw itself once.
struct UiDrawContext {
    UiBatch* batch = nullptr;
    /// The element's rectangle, canvas units.
    UiRect rect;
    /// Canvas units to screen pixels, element scales included.
    UiMatrix toScreen;
    /// Pixels per canvas unit of the canvas itself, element scales left out: the size pictures are
    /// rasterised at, so that a pop-in animation does not rasterise a new picture every frame.
    float pixelsPerUnit = 1.0f;
    /// Extra blur of the edges, canvas units (shadows).
    float softness = 0.0f;
};

class Graphic : public Behaviour {
public:
    /// Linear RGBA, each channel 0..1; alpha 0 draws nothing.
    Color color;
    /// Whether the graphic catches pointer input (and so hides it from elements beneath).
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// Multiplies `color` when drawn; buttons set it for their pressed and disabled looks.
    Color stateTint = Color::White();

    /// Draws the graphic in `tint` (its colour, state and group opacity already applied by the canvas).
    virtual void Draw(const UiDrawContext& context, const Color& tint) = 0;

protected:
    Graphic(const Color& tint, bool catchesInput) : color(tint), raycastTarget(catchesInput) {}
};

/// Channel-wise product, for tints.
constexpr Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
