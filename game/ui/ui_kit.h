#pragma once
/// The house style of the game's pages, shared by the screens and the UI gallery: the palette and the
/// few builders every page is made of (an element, a rounded panel, a bold label, a raised "3D" button
/// with a darker edge and a soft drop shadow, an icon). Sizes are canvas units of the 1080 x 1920
/// reference, so a page built with them scales with the screen.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_shapes.h"

namespace game::ui_kit {

namespace palette {
inline constexpr engine::Color SKY = engine::Color::FromBytes(94, 190, 244);
inline constexpr engine::Color SKY_DEEP = engine::Color::FromBytes(60, 150, 226);
inline constexpr engine::Color CARD = engine::Color::FromBytes(255, 255, 255, 240);
inline constexpr engine::Color INK = engine::Color::FromBytes(52, 58, 84);
inline constexpr engine::Color INK_SOFT = engine::Color::FromBytes(120, 128, 156);
inline constexpr engine::Color GREEN = engine::Color::FromBytes(110, 210, 80);
inline constexpr engine::Color GREEN_DARK = engine::Color::FromBytes(58, 150, 52);
inline constexpr engine::Color ORANGE = engine::Color::FromBytes(255, 164, 46);
inline constexpr engine::Color ORANGE_DARK = engine::Color::FromBytes(214, 112, 20);
inline constexpr engine::Color BLUE = engine::Color::FromBytes(72, 158, 250);
inline constexpr engine::Color BLUE_DARK = engine::Color::FromBytes(40, 104, 196);
inline constexpr engine::Color RED = engine::Color::FromBytes(244, 92, 84);
inline constexpr engine::Color RED_DARK = engine::Color::FromBytes(184, 52, 52);
inline constexpr engine::Color PURPLE = engine::Color::FromBytes(156, 110, 242);
inline constexpr engine::Color PURPLE_DARK = engine::Color::FromBytes(104, 66, 190);
inline constexpr engine::Color TRACK = engine::Color::FromBytes(222, 228, 240);
// A disabled button: the button darkens its face by its disabled tint, so the edge starts darker still.
inline constexpr engine::Color MIST = engine::Color::FromBytes(196, 202, 214);
inline constexpr engine::Color MIST_DARK = engine::Color::FromBytes(104, 110, 126);
inline constexpr engine::Color DROP = engine::Color(0.05f, 0.1f, 0.25f, 0.22f);
/// The translucent dark pill behind counters on the sky.
inline constexpr engine::Color PILL = engine::Color(0.0f, 0.1f, 0.3f, 0.35f);
}  // namespace palette

/// A button's face colour and the darker edge below it.
struct Look {
    engine::Color face;
    engine::Color edge;
};

/// The canvas's reference width (a portrait phone's), the margin pages keep from the screen's edges, and the
/// size of the round corner buttons (home, restart, settings, close).
inline constexpr float REFERENCE_WIDTH = 1080.0f;
inline constexpr float EDGE_MARGIN = 50.0f;
inline constexpr float ROUND_BUTTON = 112.0f;
/// How tall the in-game page's bottom strips are: the tray, and the part buttons' panel.
inline constexpr float BOTTOM_PANEL_HEIGHT = 300.0f;

/// The strip along the bottom edge that a docked banner advert takes: the pages keep their bottom controls
/// (the tray, the part buttons, the play buttons) above it, and the placeholder banner is this tall.
inline constexpr float BANNER_SAFE_HEIGHT = 150.0f;

/// How far a raised button's edge shows below its face.
inline constexpr float BUTTON_EDGE_DEPTH = 12.0f;

/// A root canvas on `root` drawn at `sortOrder`, expanding from the reference (the canvas is at least the
/// reference in both directions, so whatever fits the reference fits every shape of screen, and follows the
/// window as it is resized).
engine::Canvas& OverlayCanvas(engine::Object& root, int sortOrder);
/// A new element under `parent`, anchored and pivoted at `anchor` (fractions of the parent).
engine::RectTransform& Element(engine::Object* parent, const char* name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size);
/// A rounded image filling the element.
engine::UIImage& Panel(engine::RectTransform& rect, engine::Color color, float radius);
engine::Text& Label(engine::RectTransform& rect, const std::string& content, float size, engine::Color color,
                    engine::FontStyle style = engine::FontStyle::Bold);
/// A rounded "3D" button on `rect`: a face over a darker edge that shows below it, a soft drop shadow
/// under both. The button sits on the child "Face".
engine::Button& Button(engine::RectTransform& rect, const Look& look, float radius);
/// A square icon of `size` centred in `parent`.
engine::UIImage& IconIn(engine::RectTransform& parent, engine::IconPainter icon, float size,
                        engine::Color color = engine::Color::White());
/// Moves the group's alpha toward `goal` by at most `step`: a fade driven frame by frame, which ends right
/// whatever interrupts it, since each frame starts from where the group is.
void FadeToward(engine::CanvasGroup& group, float goal, float step);

}  // namespace game::ui_kit
