#pragma once
/// An image: fills its element's rectangle with a colour, a sprite, a rounded shape or an icon.
///
/// - Flat: `cornerRadius` 0 and no sprite or icon: a rectangle of `color`.
/// - Rounded: `cornerRadius` > 0 (canvas units; clamped to half the shorter side, so a large value makes a
///   pill or a disc). Drawn nine-sliced from the atlas, crisp at any size.
/// - Sprite: a texture (or part of one) stretched over the rectangle.
/// - Icon: an icon painter (engine/ui/icons.h), drawn square, centred, as large as the rectangle allows.
/// `fillMethod` and `fillAmount` show only part of the image: from the left edge, or clockwise from the
/// top about the centre (cooldown rings). The image catches pointer input while `raycastTarget` is set,
/// which is how a full-screen panel blocks input beneath it.

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_shapes.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    /// The part of the texture shown, in texture coordinates.
    UiRect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

enum class FillMethod { None, Horizontal, Radial360 };

class UIImage : public Graphic {
public:
    explicit UIImage(Color tint = Color::White(), bool catchesInput = true) : Graphic(tint, catchesInput) {}

    float cornerRadius = 0.0f;
    std::shared_ptr<Sprite> sprite;
    IconPainter icon = nullptr;
    FillMethod fillMethod = FillMethod::None;
    /// 0..1 of the image shown when `fillMethod` is not None.
    float fillAmount = 1.0f;

    void SetIcon(IconPainter painter) { icon = painter; }
    void SetFillAmount(float amount) { fillAmount = amount; }

    void Draw(const UiDrawContext& context, const Color& tint) override;

private:
    void DrawRounded(const UiDrawContext& context, const UiRect& screen, const Color& tint);
    void DrawIcon(const UiDrawContext& context, const UiRect& screen, const Color& tint);
};

}  // namespace engine
