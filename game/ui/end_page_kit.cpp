/*
 * Supplies page pieces of two kinds. The icon functions work out a colour for a single point from
 * signed distances, negative inside a shape, while the others assemble ui_kit elements and
 * components under a given parent and return references into that tree for the page to animate and
 * wire up.
 */
#include "game/ui/end_page_kit.h"

#include <algorithm>

#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/sdf.h"
#include "engine/ui/shadow.h"

namespace game::end_page_kit {

using engine::Color;
using engine::Object;
using engine::Vec2;
using namespace engine::sdf;
namespace palette = ui_kit::palette;

namespace {

constexpr float RIBBON_SIZE_X = 880.0f;
constexpr float RIBBON_SIZE_Y = 170.0f;
constexpr float RIBBON_RADIUS = 46.0f;
constexpr float TITLE_FONT = 88.0f;
constexpr int LIGHT_RAYS = 12;
constexpr Color LIGHT = Color(1.0f, 0.94f, 0.7f, 1.0f);

}  // namespace

Color AdvertIcon(const Vec2& p, float pixel) {
    const float screen = Box(p, {0.0f, 0.06f}, {0.86f, 0.62f}, 0.2f);
    const float stand = Box(p, {0.0f, -0.74f}, {0.36f, 0.07f}, 0.07f);
    // Taking 0.03 off the distance grows the triangle by that much and rounds its corners. Cut
    // then removes it from the screen, so the play mark is a hole, not a second colour.
    const float play = Triangle(p, {-0.2f, 0.36f}, {0.34f, 0.06f}, {-0.2f, -0.24f}) - 0.03f;
    return engine::icons::Mono(Union(Cut(screen, play), stand), pixel);
}

Color LightBurst(const Vec2& p, float pixel) {
    const float radius = glm::length(p);
    // The plane is folded into 12 sectors of 30 degrees, so one wedge stands for all the rays. It
    // is 0.4 wide at a distance of 1.1, about 21 degrees, which leaves a gap of about 9 between
    // neighbours.
    const float ray = Triangle(Repeat(p, LIGHT_RAYS), {0.0f, 0.0f}, {-0.2f, 1.1f}, {0.2f, 1.1f});
    const float fade = std::clamp(1.0f - radius, 0.0f, 1.0f);
    const float glow = std::clamp(1.0f - radius / 0.7f, 0.0f, 1.0f);
    // The stronger of ray and glow wins instead of their sum, so alpha stays at or below 0.7. At
    // radius 0.35 the glow gives 0.7 * 0.25 = 0.175 and a fully covered ray 0.45 * 0.65 = 0.29;
    // beyond 0.7 only rays are left, and at 1 nothing is.
    const float alpha = std::max(Coverage(ray, pixel) * 0.45f * fade, 0.7f * glow * glow);
    return LIGHT.WithAlpha(alpha);
}

engine::RectTransform& Centred(Object* parent, const char* name, Vec2 centre, Vec2 size) {
    return ui_kit::Element(parent, name, {0.5f, 0.5f}, centre, size);
}

engine::CanvasGroup& DimmedBackdrop(Object* page, Color tint) {
    auto& veil = ui_kit::Element(page, "Background", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    veil.StretchToParent();
    veil.bleeds = true;
    veil.GetObject().AddComponent<engine::UIImage>(tint, true);
    return veil.GetObject().AddComponent<engine::CanvasGroup>();
}

engine::RectTransform& RibbonTitle(Object* page, const char* name, const char* title,
                                   const ui_kit::Look& look, Vec2 centre) {
    auto& ribbon = Centred(page, name, centre, {RIBBON_SIZE_X, RIBBON_SIZE_Y});
    // Edge and face both fill the ribbon, but the edge sits lower and is added first, so the face
    // covers all but its bottom strip, which reads as the ribbon's thickness.
    auto& edge = ui_kit::Element(&ribbon.GetObject(), "Edge", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    edge.StretchToParent();
    edge.anchoredPosition = {0.0f, -ui_kit::BUTTON_EDGE_DEPTH};
    ui_kit::Panel(edge, look.edge, RIBBON_RADIUS);
    edge.GetObject().AddComponent<engine::Shadow>(palette::DROP, Vec2(0.0f, -12.0f), 22.0f);
    auto& face = ui_kit::Element(&ribbon.GetObject(), "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    face.StretchToParent();
    ui_kit::Panel(face, look.face, RIBBON_RADIUS);
    auto& caption = ui_kit::Element(&ribbon.GetObject(), "Title", {0.5f, 0.5f}, {0.0f, 4.0f},
                                    {RIBBON_SIZE_X - 60.0f, RIBBON_SIZE_Y});
    ui_kit::Label(caption, title, TITLE_FONT, Color::White());
    caption.GetObject().AddComponent<engine::Shadow>(Color(0.0f, 0.0f, 0.0f, 0.25f), Vec2(0.0f, -6.0f));
    return ribbon;
}

TextButton NoThanksButton(Object* page, Vec2 centre) {
    TextButton made;
    made.rect = &Centred(page, "NoThanks", centre, {520.0f, 110.0f});
    Object* object = &made.rect->GetObject();
    made.text = &ui_kit::Label(*made.rect, "No thanks", 54.0f, Color(1.0f, 1.0f, 1.0f, 0.85f));
    // The whole line takes the touch, not only the letters' pixels.
    made.text->raycastTarget = true;
    made.button = &object->AddComponent<engine::Button>();
    made.group = &object->AddComponent<engine::CanvasGroup>();
    return made;
}

}  // namespace game::end_page_kit
