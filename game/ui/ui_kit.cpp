/*
 * Assembles page elements out of engine components. Element creates the object with its placed
 * RectTransform, and Panel and Label add a component to that object, while Button and IconIn make
 * child elements of their own. Builders return a reference to what they added, so callers can go
 * on adjusting it.
 */
#include "game/ui/ui_kit.h"

#include <algorithm>

#include "engine/ui/shadow.h"

namespace game::ui_kit {

using engine::Color;
using engine::Object;
using engine::Vec2;

engine::Canvas& OverlayCanvas(Object& root, int sortOrder) {
    auto& canvas = root.AddComponent<engine::Canvas>(sortOrder);
    root.AddComponent<engine::CanvasScaler>().screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    return canvas;
}

engine::RectTransform& Element(Object* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object* object = Object::Create(name, parent);
    auto& rect = object->AddComponent<engine::RectTransform>();
    rect.Place(anchor, position, size);
    return rect;
}

engine::UIImage& Panel(engine::RectTransform& rect, Color color, float radius) {
    auto& image = rect.GetObject().AddComponent<engine::UIImage>(color, false);
    image.cornerRadius = radius;
    return image;
}

engine::Text& Label(engine::RectTransform& rect, const std::string& content, float size, Color color,
                    engine::FontStyle style) {
    auto& text = rect.GetObject().AddComponent<engine::Text>(content, size, color);
    text.style = style;
    return text;
}

engine::Button& Button(engine::RectTransform& rect, const Look& look, float radius) {
    Object* object = &rect.GetObject();
    auto& edge = Element(object, "Edge", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    edge.StretchToParent();
    // Shifted after stretching, so the edge keeps the full size of the element and only its lower
    // 12 units show beneath the face.
    edge.anchoredPosition = {0.0f, -BUTTON_EDGE_DEPTH};
    Panel(edge, look.edge, radius);
    edge.GetObject().AddComponent<engine::Shadow>(palette::DROP, Vec2(0.0f, -10.0f), 16.0f);
    // Created after the edge, because later children draw on top.
    auto& face = Element(object, "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    face.StretchToParent();
    Panel(face, look.face, radius).raycastTarget = true;
    return face.GetObject().AddComponent<engine::Button>();
}

engine::UIImage& IconIn(engine::RectTransform& parent, engine::IconPainter icon, float size, Color color) {
    auto& rect = Element(&parent.GetObject(), "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
    auto& image = rect.GetObject().AddComponent<engine::UIImage>(color, false);
    image.SetIcon(icon);
    return image;
}

void FadeToward(engine::CanvasGroup& group, float goal, float step) {
    // Exact comparison works because the clamping below lands on the goal itself: from 0.9 toward
    // 1 with a step of 0.25, the result is 1, not 1.15. The step must not be negative.
    if (group.alpha == goal) return;
    group.SetAlpha(group.alpha < goal ? std::min(goal, group.alpha + step) : std::max(goal, group.alpha - step));
}

}  // namespace game::ui_kit
